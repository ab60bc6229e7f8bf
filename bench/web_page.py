#!/usr/bin/env python3
"""Size and readiness of the web page, side by side with a static page.

    bench/web_page.py build-web/dremolan.html [rounds]

Prints the bytes of the page and everything it loads; then, round by round in
one headless Chromium, the time until our page is ready (controls shown, lists
filled, focus in Text1) and until a static HTML page with the same controls and
no script has painted them, with the median of the per-round ratios; and the
time from a click on Hesapla to the next frame, which shows the result.
"""

import os
import shutil
import statistics
import sys
import tempfile
import time

from selenium import webdriver
from selenium.webdriver.chrome.options import Options
from selenium.webdriver.chrome.service import Service


def browser():
    options = Options()
    options.binary_location = shutil.which("chromium") or shutil.which("chromium-browser")
    for argument in ["--headless=new", "--disable-gpu", "--disable-quic", "--no-first-run",
                     "--disable-background-networking", "--disable-component-update",
                     "--disable-sync", "--window-size=640,420"]:
        options.add_argument(argument)
    if hasattr(os, "geteuid") and os.geteuid() == 0:
        options.add_argument("--no-sandbox")
    return webdriver.Chrome(service=Service(shutil.which("chromedriver")), options=options)


def wait(driver, script):
    for _ in range(400):
        value = driver.execute_script(script)
        if value:
            return value
        time.sleep(0.005)
    raise SystemExit("timed out: " + script)


def main():
    page = os.path.abspath(sys.argv[1])
    rounds = int(sys.argv[2]) if len(sys.argv) > 2 else 30
    folder = os.path.dirname(page)
    loaded = [page, os.path.join(folder, "dremolan.js")]
    size = sum(os.path.getsize(path) for path in loaded)
    print("page size: %d bytes (%s), limit 307200" % (size, " + ".join(
        "%s %d" % (os.path.basename(p), os.path.getsize(p)) for p in loaded)))

    driver = browser()
    scratch = tempfile.mkdtemp(prefix="dremolan-bench-")
    try:
        # The static twin: the ready page's own elements and styles, no script.
        driver.get("file://" + page)
        wait(driver, "return document.documentElement.dataset.ready")
        static_html = driver.execute_script(
            "var copy = document.documentElement.cloneNode(true);"
            "copy.querySelectorAll('script, noscript').forEach(e => e.remove());"
            "return '<!DOCTYPE html>' + copy.outerHTML;")
        static_page = os.path.join(scratch, "static.html")
        with open(static_page, "w", encoding="utf-8") as out:
            out.write(static_html)

        ours, static, ratios, clicks = [], [], [], []
        for number in range(rounds + 1):
            times = {}
            order = [("ours", page), ("static", static_page)]
            if number % 2:
                order.reverse()
            for name, path in order:
                driver.get("about:blank")
                driver.get("file://" + path)
                if name == "ours":
                    times[name] = wait(driver, "var m = performance.getEntriesByName('dremolan-ready');"
                                               "var p = performance.getEntriesByName('first-contentful-paint');"
                                               "return m.length && p.length && Math.max(m[0].startTime, p[0].startTime)")
                else:
                    times[name] = wait(driver, "var p = performance.getEntriesByName('first-contentful-paint');"
                                               "return p.length && p[0].startTime")
            driver.get("file://" + page)
            wait(driver, "return document.documentElement.dataset.ready")
            click = driver.execute_async_script(
                "var done = arguments[arguments.length - 1];"
                "['Text1', 'Text2', 'Combo1', 'Combo2'].forEach((id, i) =>"
                "  document.getElementById(id).value = ['10', '100', '53', '7'][i]);"
                "var start = performance.now();"
                "document.getElementById('Command1').click();"
                "requestAnimationFrame(() => done([performance.now() - start,"
                "  document.getElementById('Label10').textContent]));")
            if number == 0:
                continue  # warms the caches
            ours.append(times["ours"])
            static.append(times["static"])
            ratios.append(times["ours"] / times["static"])
            clicks.append(click[0])
    finally:
        driver.quit()
        shutil.rmtree(scratch, ignore_errors=True)

    print("%d rounds, alternating order" % rounds)
    print("ready, our page:   median %.1f ms" % statistics.median(ours))
    print("shown, static page: median %.1f ms" % statistics.median(static))
    print("ratio ours / static, per round: median %.2f (min %.2f, max %.2f), goal at most 1.5"
          % (statistics.median(ratios), min(ratios), max(ratios)))
    print("click on Hesapla to the next frame: median %.1f ms, max %.1f ms (one frame is 16.7 ms)"
          % (statistics.median(clicks), max(clicks)))


if __name__ == "__main__":
    main()
