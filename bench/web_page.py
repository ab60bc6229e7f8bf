#!/usr/bin/env python3
"""Size and start of the web page, side by side with a static page.

    bench/web_page.py build-web/dremolan.html [rounds] [--compare other/dremolan.html ...]
                      [--cpu-slowdown RATE] [--floor] [--control]

Prints the bytes of the page and everything it loads; then, round by round in
one headless Chromium, our page and a static HTML page with the same controls
and no script (its twin, made from the ready page), loaded in turn:

- warm rounds: about:blank between loads, so every load after the first runs
  in the same renderer process, with its caches;
- cold rounds: a page of another origin (a local http server) between loads,
  so every load gets a fresh renderer process, as on a user's first open
  (checked round by round through the renderer's isolate).

For each load: first paint (the first frame that shows text of the form, as
the browser says it reached the screen: in steps of 4 ms) and the start of
that frame's paint phase (in steps of 0.1 ms, some milliseconds before), and,
for our page, ready (controls shown, lists filled, focus in Text1, and
painted) and how long after its paint phase the program was ready; then the
time from a click on Hesapla to the next frame, which shows the result.
Medians, quartiles and extremes of the times and of the per-round ratios
against the twin. Each --compare adds another build of the page to
every round, with the per-round ratios of ours against it. --cpu-slowdown
slows the browser's CPU down by Chromium's own throttling, as on a slower
device (for the static twin too). --floor adds the twin with our page's
scripts in it as inert text (type text/plain): what the bytes alone cost a
page that runs nothing, the floor of any one-file page of this size.
--control adds a copy of the twin: how far two pages that are the same differ
in these rounds.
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

# Runs in every document before its own scripts: marks the moment the
# program says the page is ready, as it sets data-ready on the root element
# (web_dom.js), so that the page itself marks nothing. The root's own
# setAttribute is wrapped as soon as the parser has made the root, before
# any of the page's scripts runs; nothing else is slowed down.
MARK_READY = """
new MutationObserver(function(records, observer) {
  var root = document.documentElement;
  if (!root) return;
  observer.disconnect();
  var set = root.setAttribute;
  root.setAttribute = function(name, value) {
    set.call(this, name, value);
    if (name === 'data-ready' && !performance.getEntriesByName('dremolan-ready').length) {
      performance.mark('dremolan-ready');
    }
  };
}).observe(document, {childList: true});
"""

FIRST_PAINT = """
var done = arguments[arguments.length - 1];
// The frame's time on screen (in steps of 4 ms) and the start of its paint
// phase (in steps of 0.1 ms; Chromium 145 and later, else the former).
var found = function(entries) {
  var form = entries.filter(e => e.identifier === 'form');
  var least = what => Math.min.apply(null, form.map(what));
  return form.length ? [least(e => e.renderTime || e.loadTime), least(e => e.paintTime || e.renderTime)] : 0;
};
new PerformanceObserver(function(list, observer) {
  var times = found(list.getEntries());
  if (times) { observer.disconnect(); done(times); }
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
    for source in [MARK_FORM, MARK_READY]:
        driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": source})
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


def inert_floor(page, twin, scratch):
    """The twin with our page's scripts in it as text that nothing runs."""
    with open(page, encoding="utf-8") as source:
        scripts = re.findall(r"<script>(.*?)</script>", source.read(), flags=re.DOTALL)
    with open(twin, encoding="utf-8") as source:
        html = source.read()
    inert = "".join('<script type="text/plain">' + text + "</script>" for text in scripts)
    path = os.path.join(scratch, "floor.html")
    with open(path, "w", encoding="utf-8") as out:
        out.write(html.replace("</body>", inert + "</body>", 1))
    return path


def isolate(driver):
    return driver.execute_cdp_cmd("Runtime.getIsolateId", {})["id"]


def load(driver, path, between, scripted):
    """One load after a page `between`; its times and whether its renderer was new."""
    driver.get(between)
    before = isolate(driver)
    driver.get("file://" + path)
    fresh = isolate(driver) != before
    times = dict(zip(["paint", "phase"], driver.execute_async_script(FIRST_PAINT)))
    if scripted:
        ready = wait(driver, READY)
        times["ready"] = max(ready, times["paint"])
        times["after"] = ready - times["phase"]
        click, shown = driver.execute_async_script(CLICK)
        if not shown.strip():
            raise SystemExit("the click on Hesapla showed no result")
        times["click"] = click
    return times, fresh


def spread(values, unit=" ms", digits=1):
    quartiles = statistics.quantiles(values, n=4, method="inclusive") if len(values) > 1 else [values[0]] * 3
    f = "%." + str(digits) + "f"
    return (("median " + f + "%s (quartiles " + f + "–" + f + ", range " + f + "–" + f + ")")
            % (quartiles[1], unit, quartiles[0], quartiles[2], min(values), max(values)))


def ratio_line(label, rows, others, what, other_what):
    ratios = [r[what] / o[other_what] for r, o in zip(rows, others)]
    print("      %-28s %s" % (label, spread(ratios, "", 2)))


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
    twin = results["static"]
    print("  static: first paint " + spread([r["paint"] for r in twin]))
    print("         paint phase " + spread([r["phase"] for r in twin]))
    for name, label in [("control", "control (a copy of static)"), ("floor", "floor (static with our bytes inert)")]:
        if name in results:
            rows = results[name]
            print("  %s: first paint %s" % (label, spread([r["paint"] for r in rows])))
            print("      %-28s %s" % ("paint phase", spread([r["phase"] for r in rows])))
            ratio_line(name + " / static's", rows, twin, "paint", "paint")
            ratio_line("paint phase / static's", rows, twin, "phase", "phase")
    for name, _, scripted in pages:
        if not scripted:
            continue
        rows = results[name]
        print("  %s:" % name)
        for what, label in [("paint", "first paint"), ("phase", "paint phase"), ("ready", "ready"),
                            ("after", "ready after the paint phase"), ("click", "click to next frame")]:
            print("      %-28s %s" % (label, spread([r[what] for r in rows])))
        ratio_line("first paint / static's", rows, twin, "paint", "paint")
        ratio_line("paint phase / static's", rows, twin, "phase", "phase")
        ratio_line("ready / static's first paint", rows, twin, "ready", "paint")
        if name != "ours":
            for what in ["paint", "phase", "ready", "click"]:
                ratio_line("ours / this, %s" % what, results["ours"], rows, what, what)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("page")
    parser.add_argument("rounds", nargs="?", type=int, default=30)
    parser.add_argument("--compare", action="append", default=[],
                        help="another build of the page, in the same rounds (repeatable)")
    parser.add_argument("--modes", default="warm,cold", help="warm, cold or both (default)")
    parser.add_argument("--floor", action="store_true",
                        help="also the static page with our page's scripts in it as inert text")
    parser.add_argument("--control", action="store_true",
                        help="also a copy of the static page: how far two loads of one page differ")
    parser.add_argument("--cpu-slowdown", type=float, default=1,
                        help="Chromium's CPU throttling rate, for a slower device (default 1: none)")
    args = parser.parse_args()
    page = os.path.abspath(args.page)
    print_size("page size", page)
    for other in args.compare:
        print_size(other, os.path.abspath(other))

    scratch = tempfile.mkdtemp(prefix="dremolan-bench-")
    server = serve(scratch)
    driver = browser()
    if args.cpu_slowdown != 1:
        # Kept by the browser for every renderer of the tab, new ones too.
        driver.execute_cdp_cmd("Emulation.setCPUThrottlingRate", {"rate": args.cpu_slowdown})
        print("CPU slowed down %g times" % args.cpu_slowdown)
    try:
        twin = static_twin(driver, page, scratch)
        pages = [("ours", page, True), ("static", twin, False)]
        if args.control:
            control = os.path.join(scratch, "control.html")
            shutil.copyfile(twin, control)
            pages.append(("control", control, False))
        if args.floor:
            pages.append(("floor", inert_floor(page, twin, scratch), False))
        pages += [(other, os.path.abspath(other), True) for other in args.compare]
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
