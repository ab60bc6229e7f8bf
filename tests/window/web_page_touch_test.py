#!/usr/bin/env python3
"""The calculator page where no hover shows a tool tip and where the screen is
low, in each engine Debian ships: the result's words in sight, the result on
the screen after Hesapla, an open list on the screen. A touch screen where the
engine can be given one (web_engines.TOUCH); one column from a narrow window
and a low window with a mouse everywhere.

    web_page_touch_test.py --page build-web/dremolan.html [--engines chromium,firefox,webkit]
                           [--screenshots DIR]
"""

import argparse
import os
import sys
import unittest

import web_engines

ARGS = None
WARNING = "Uyarı: Giriş Basıncı 7,5 yazıldı, 7 olarak okundu; ondalık ayırıcı noktadır."
# Too high a loss, with the pressure typed with a comma.
ENTRIES = {"Text1": "10", "Text2": "100", "Combo1": "21.6", "Combo2": "7,5"}

# Each line of an element's text: its box, and whether the element is on top
# at its middle (nothing covers or clips it there).
LINES = """
var e = document.getElementById(arguments[0]), range = document.createRange();
range.selectNodeContents(e);
return Array.from(range.getClientRects()).map(r => ({top: r.top, bottom: r.bottom, left: r.left,
  right: r.right, hit: document.elementFromPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2) === e}));
"""
# Whether every element of the ids given is inside the viewport top to bottom.
INSIDE = """
return arguments[0].every(id => { var r = document.getElementById(id).getBoundingClientRect();
                                  return r.top >= 0 && r.bottom <= innerHeight; });
"""


class TouchTest(unittest.TestCase):
    """Each case in a browser of its own, with its viewport and pointer."""

    def setUp(self):
        self.browser = None

    def tearDown(self):
        if self.browser:
            self.browser.quit()

    def start(self, engine, width, height, touch):
        if self.browser:
            self.browser.quit()
        self.browser = web_engines.start(engine, width, height, touch=touch)
        self.browser.open_page(ARGS.page)
        return self.browser

    def cases(self, table):
        """The engines by the cases of table whose pointer each can have."""
        for engine in ARGS.engines:
            for name, width, height, touch, *rest in table:
                if touch and engine not in web_engines.TOUCH:
                    continue
                with self.subTest(engine=engine, viewport=name):
                    yield self.start(engine, width, height, touch), name, touch, rest

    def calculate(self, browser, touch):
        browser.run("for (var id in arguments[0]) document.getElementById(id).value = arguments[0][id];",
                    ENTRIES)
        (browser.tap if touch else browser.click)("#Command1")
        browser.wait_for("return document.getElementById('Label10').title !== ''", "no result")

    def screenshot(self, browser, name):
        if ARGS.screenshots:
            os.makedirs(ARGS.screenshots, exist_ok=True)
            browser.screenshot(os.path.join(ARGS.screenshots, "page-%s-%s.png" % (browser.engine, name)))

    def test_the_result_words_stand_under_the_box_where_no_hover_shows_them(self):
        table = [("phone-360", 360, 740, True, True), ("phone-landscape", 740, 360, True, True),
                 ("narrow-360", 360, 740, False, True), ("desktop", 640, 420, False, False)]
        for browser, name, touch, (shown,) in self.cases(table):
            self.calculate(browser, touch)
            words = browser.run("var e = document.getElementById('Label10-words');"
                                "return {text: e.textContent, title: document.getElementById('Label10').title,"
                                " hidden: e.getAttribute('aria-hidden'), drawn: e.getClientRects().length > 0,"
                                " size: parseFloat(getComputedStyle(e).fontSize)}")
            self.assertEqual(words["drawn"], shown, words)
            if not shown:
                continue
            # The tool tip's words, read once: in the result's description.
            self.assertEqual(words["text"], words["title"])
            self.assertIn(WARNING, words["text"])
            self.assertEqual(words["hidden"], "true")
            self.assertGreaterEqual(words["size"], 16)
            lines = browser.run(LINES, "Label10-words")
            self.assertGreater(len(lines), 1, "the words do not wrap")
            for line in lines:
                self.assertTrue(line["hit"] and line["top"] >= 0 and line["bottom"] <= browser.height
                                and line["left"] >= 0 and line["right"] <= browser.width, line)
            self.screenshot(browser, name + "-words")

    def test_the_result_is_on_the_screen_after_hesapla(self):
        # The form's layout in a landscape phone; one column longer than the
        # screen, Hesapla at its foot and the result under it, elsewhere.
        table = [("phone-landscape", 740, 360, True, False), ("one column, touch", 640, 360, True, True),
                 ("one column, low window", 360, 300, False, True)]
        for browser, name, touch, (below,) in self.cases(table):
            browser.run("document.getElementById('Command1').scrollIntoView({block: 'end'})")
            self.assertEqual(not browser.run(INSIDE, ["Frame1"]), below)
            self.calculate(browser, touch)
            browser.wait_for(INSIDE, "the result is off the screen", ["Frame1", "Label10-words"])

    def test_an_open_list_stays_on_the_screen(self):
        table = [("phone-landscape", 740, 360, True), ("low window", 640, 250, False)]
        for browser, name, touch, _ in self.cases(table):
            for combo in ("Combo1", "Combo2"):
                button = "#%s + button" % combo
                (browser.tap if touch else browser.click)(button)
                browser.wait_for("return !document.getElementById(arguments[0]).hidden", "the list did not open",
                                 combo + "-list")
                items = browser.run("var list = document.getElementById(arguments[0]);"
                                    "var first = list.firstElementChild.getBoundingClientRect();"
                                    "list.scrollTop = list.scrollHeight;"
                                    "var last = list.lastElementChild.getBoundingClientRect();"
                                    "return [first.top, last.bottom, innerHeight]", combo + "-list")
                self.assertTrue(items[0] >= 0 and items[1] <= items[2], (combo, items))
                self.screenshot(browser, "%s-%s-open" % (name.replace(" ", "-"), combo))
                (browser.tap if touch else browser.click)(button)


def main():
    global ARGS
    parser = argparse.ArgumentParser()
    parser.add_argument("--page", required=True)
    parser.add_argument("--engines", default=",".join(web_engines.ENGINES))
    parser.add_argument("--screenshots")
    ARGS, rest = parser.parse_known_args()
    ARGS.engines = ARGS.engines.split(",")
    unittest.main(argv=[sys.argv[0]] + rest, verbosity=2)


if __name__ == "__main__":
    main()
