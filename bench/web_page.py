#!/usr/bin/env python3
"""Size and start of the web page, side by side with a static page.

    bench/web_page.py build-web/dremolan.html [rounds] [--compare other/dremolan.html]

Prints the bytes of the page and everything it loads; then, round by round in
one headless Chromium, our page and a static HTML page with the same controls
and no script (its twin, made from the ready page), loaded in turn:

- warm rounds: about:blank between loads, so every load after the first runs
  in the same renderer process, with its caches;
- cold rounds: a page of another origin (a local http server) between loads,
  so every load gets a fresh renderer process, as on a user's first open
  (checked round by round through the renderer's isolate).

For each load: first paint (the first frame that shows text of the form) and,
for our page, ready (controls shown, lists filled, focus in Text1, and
painted); then the time from a click on Hesapla to the next frame, which shows
the result. Medians, quartiles and extremes of the times and of the per-round
ratios against the twin. With --compare another build of the page takes part
in every round too, and its ratios against ours are printed.
"""

import argparse
import functools
import http.server
import os
import re
import shutil
import statistics
import tempfile
import threading
import time

from selenium import webdriver
from selenium.webdriver.chrome.options import Options
from selenium.webdriver.chrome.service import Service

# Runs in every document before its own scripts: marks each element of the
# form for element timing as it is inserted (by the parser or by script), so
# the first paint of the form's text is reported, whatever else the page
# paints before (a message shown until the program is ready).
MARK_FORM = """
new MutationObserver(function(records) {
  records.forEach(function(record) {
    record.addedNodes.forEach(function(node) {
      if (node.nodeType !== 1 || !node.closest('main')) return;
      [node].concat(Array.from(node.querySelectorAll('*'))).forEach(function(e) {
        e.setAttribute('elementtiming', 'form');
      });
    });
  });
}).observe(document, {childList: true, subtree: true});
"""

FIRST_PAINT = """
var done = arguments[arguments.length - 1];
var found = function(entries) {
  var times = entries.filter(e => e.identifier === 'form').map(e => e.renderTime || e.loadTime);
  return times.length ? Math.min.apply(null, times) : 0;
};
new PerformanceObserver(function(list, observer) {
  var time = found(list.getEntries());
  if (time) { observer.disconnect(); done(time); }
}).observe({type: 'element', buffered: true});
"""

READY = ("var m = performance.getEntriesByName('dremolan-ready');"
         "return m.length ? m[0].startTime : 0")

CLICK = """
var done = arguments[arguments.length - 1];
['Text1', 'Text2', 'Combo1', 'Combo2'].forEach((id, i) =>
  document.getElementById(id).value = ['10', '100', '53', '7'][i]);
var start = performance.now();
document.getElementById('Command1').click();
requestAnimationFrame(() => done([performance.now() - start,
  document.getElementById('Label10').textContent]));
"""


def browser():
    options = Options()
    options.binary_location = shutil.which("chromium") or shutil.which("chromium-browser")
    for argument in ["--headless=new", "--disable-gpu", "--disable-quic", "--no-first-run",
                     "--disable-background-networking", "--disable-component-update",
                     "--disable-sync", "--window-size=640,420"]:
        options.add_argument(argument)
    if hasattr(os, "geteuid") and os.geteuid() == 0:
        options.add_argument("--no-sandbox")
    driver = webdriver.Chrome(service=Service(shutil.which("chromedriver")), options=options)
    driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": MARK_FORM})
    driver.set_script_timeout(10)
    return driver


def wait(driver, script):
    for _ in range(2000):
        value = driver.execute_script(script)
        if value:
            return value
        time.sleep(0.005)
    raise SystemExit("timed out: " + script)


def loaded_files(page):
    """The page and the scripts beside it that it loads."""
    with open(page, encoding="utf-8") as source:
        html = source.read()
    folder = os.path.dirname(page)
    return [page] + [os.path.join(folder, src) for src in re.findall(r'<script[^>]*\bsrc="([^"]+)"', html)]


def print_size(name, page):
    files = loaded_files(page)
    size = sum(os.path.getsize(path) for path in files)
    print("%s: %d bytes (%s)" % (name, size, " + ".join(
        "%s %d" % (os.path.basename(p), os.path.getsize(p)) for p in files)))


class Blank(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


def serve(folder):
    with open(os.path.join(folder, "blank.html"), "w", encoding="utf-8") as out:
        out.write('<!DOCTYPE html><html lang="en"><head><link rel="icon" href="data:,">'
                  '<title>Another origin</title></head><body></body></html>')
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), functools.partial(Blank, directory=folder))
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def static_twin(driver, page, scratch):
    """The ready page's own elements and styles, without any script."""
    driver.get("file://" + page)
    wait(driver, "return document.documentElement.dataset.ready")
    html = driver.execute_script(
        "var copy = document.documentElement.cloneNode(true);"
        "copy.querySelectorAll('script, noscript, [elementtiming]').forEach(e => {"
        "  if (e.matches('script, noscript')) e.remove(); else e.removeAttribute('elementtiming'); });"
        "return '<!DOCTYPE html>' + copy.outerHTML;")
    path = os.path.join(scratch, "static.html")
    with open(path, "w", encoding="utf-8") as out:
        out.write(html)
    return path


def isolate(driver):
    return driver.execute_cdp_cmd("Runtime.getIsolateId", {})["id"]


def load(driver, path, between, scripted):
    """One load after a page `between`; its times and whether its renderer was new."""
    driver.get(between)
    before = isolate(driver)
    driver.get("file://" + path)
    fresh = isolate(driver) != before
    times = {"paint": driver.execute_async_script(FIRST_PAINT)}
    if scripted:
        times["ready"] = max(wait(driver, READY), times["paint"])
        click, shown = driver.execute_async_script(CLICK)
        if not shown.strip():
            raise SystemExit("the click on Hesapla showed no result")
        times["click"] = click
    return times, fresh


def spread(values, unit=" ms", digits=1):
    quartiles = statistics.quantiles(values, n=4) if len(values) > 1 else [values[0]] * 3
    f = "%." + str(digits) + "f"
    return (("median " + f + "%s (quartiles " + f + "–" + f + ", range " + f + "–" + f + ")")
            % (quartiles[1], unit, quartiles[0], quartiles[2], min(values), max(values)))


def run(driver, mode, between, pages, rounds):
    """Rounds of one mode; the order of the pages turns from round to round."""
    results = {name: [] for name, _, _ in pages}
    fresh_loads = 0
    for number in range(rounds + 1):
        shift = number % len(pages)
        for name, path, scripted in pages[shift:] + pages[:shift]:
            times, fresh = load(driver, path, between, scripted)
            if number == 0:
                continue  # warms the browser and the disk caches
            fresh_loads += fresh
            results[name].append(times)
    print("\n%s: %d rounds, %d of %d loads in a new renderer process"
          % (mode, rounds, fresh_loads, rounds * len(pages)))
    twin = [r["paint"] for r in results["static"]]
    for name, _, scripted in pages:
        rows = results[name]
        label = "  %-8s" % name
        print(label + "first paint " + spread([r["paint"] for r in rows]))
        if not scripted:
            continue
        print(label + "ready       " + spread([r["ready"] for r in rows]))
        print(label + "click to next frame " + spread([r["click"] for r in rows]))
        for what in ["paint", "ready"]:
            ratios = [r[what] / t for r, t in zip(rows, twin)]
            print(label + "%-6s / static first paint, per round: %s"
                  % (what, spread(ratios, "", 2)))
    if "compare" in results:
        for what in ["paint", "ready", "click"]:
            ratios = [o[what] / c[what] for o, c in zip(results["ours"], results["compare"])]
            print("  ours / compare, %-6s per round: %s" % (what, spread(ratios, "", 2)))


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("page")
    parser.add_argument("rounds", nargs="?", type=int, default=30)
    parser.add_argument("--compare", help="another build of the page, in the same rounds")
    parser.add_argument("--modes", default="warm,cold", help="warm, cold or both (default)")
    args = parser.parse_args()
    page = os.path.abspath(args.page)
    print_size("page size", page)
    if args.compare:
        print_size("compare size", os.path.abspath(args.compare))

    scratch = tempfile.mkdtemp(prefix="dremolan-bench-")
    server = serve(scratch)
    driver = browser()
    try:
        pages = [("ours", page, True), ("static", static_twin(driver, page, scratch), False)]
        if args.compare:
            pages.append(("compare", os.path.abspath(args.compare), True))
        elsewhere = "http://127.0.0.1:%d/blank.html" % server.server_address[1]
        for mode in args.modes.split(","):
            run(driver, mode, {"warm": "about:blank", "cold": elsewhere}[mode], pages, args.rounds)
    finally:
        driver.quit()
        server.shutdown()
        shutil.rmtree(scratch, ignore_errors=True)
    print("\ngoals: cold ready ≤ 1.3 and first paint ≤ 1.1 of the static page, warm ready ≤ 1.1,"
          " at most 133,120 bytes, click to next frame ≤ 16.7 ms at the median")


if __name__ == "__main__":
    main()
