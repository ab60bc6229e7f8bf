#!/usr/bin/env python3
"""The page on a phone, 360 px wide, in one of the three engines
(web_engines.py): at 200 % text every entry shows its number and the open
lists their items whole, a list's items are targets a finger hits, and the
result box is as high before the first result as after it. WebKitGTK has no
touch screen under X: there the one column comes from the narrow window.

    web_page_phone_test.py --page build-web/dremolan.html --cases request_cases_json.js
                           [--engine chromium|firefox|webkit] [--screenshots DIR]
"""

import os
import unittest

import web_engines
import web_page_test
from web_page_test import ENTRIES, PIPE_SIZES, PRESSURES

# What each entry holds: the widest numbers of the catalogue and of the
# pressures, and a pressure typed with a comma.
TYPED = {"Text1": "10", "Text2": "100", "Combo1": "155.4", "Combo2": "7,5"}

# Entries whose text is wider than the entry; list items cut by the list or
# the screen, and the list's right edge against the page's.
CLIPPED = """
var width = document.documentElement.clientWidth;
var cut = arguments[0].filter(id => { var e = document.getElementById(id); return e.scrollWidth > e.clientWidth; });
document.querySelectorAll('[role=listbox]:not([hidden])').forEach(list => {
  if (list.getBoundingClientRect().right > width) cut.push(list.id);
  list.querySelectorAll('[role=option]').forEach(o => {
    if (o.scrollWidth > o.clientWidth || o.getBoundingClientRect().right > width) cut.push(o.id);
  });
});
return cut;
"""

RESULT_HEIGHT = "return document.getElementById('Label10').getBoundingClientRect().height"


class PhoneTest(unittest.TestCase):
    font_px = None

    @classmethod
    def setUpClass(cls):
        cls.browser = web_engines.start(ARGS.engine, 360, 740, touch=ARGS.engine in web_engines.TOUCH,
                                        font_px=cls.font_px)

    @classmethod
    def tearDownClass(cls):
        cls.browser.quit()

    def setUp(self):
        self.browser.open_page(ARGS.page)
        self.assertEqual(self.browser.run("return getComputedStyle(document.querySelector('.form')).display"),
                         "grid", "not the one column")

    def open_list(self, combo):
        self.browser.tap("#%s + button" % combo)
        self.browser.wait_for("return !document.getElementById(arguments[0]).hidden", "the list did not open",
                              combo + "-list")

    def screenshot(self, name):
        if ARGS.screenshots:
            os.makedirs(ARGS.screenshots, exist_ok=True)
            self.browser.screenshot(os.path.join(ARGS.screenshots, "page-%s-%s.png" % (ARGS.engine, name)))


class EnlargedTextTest(PhoneTest):
    """A default font of 32 px, as a phone's 200 % text."""

    font_px = 32

    def test_entries_and_open_lists_show_their_texts_whole(self):
        for entry in ENTRIES:
            self.browser.click("#" + entry)
            self.browser.press(TYPED[entry])
        self.assertEqual([self.browser.run("return document.getElementById(arguments[0]).value", e)
                          for e in ENTRIES], [TYPED[e] for e in ENTRIES])
        self.assertEqual(self.browser.run(CLIPPED, ENTRIES), [])
        for combo, items in (("Combo1", PIPE_SIZES), ("Combo2", PRESSURES)):
            with self.subTest(combo=combo):
                self.open_list(combo)
                self.assertEqual(self.browser.run("return Array.from(document.querySelectorAll("
                                                  "'#' + arguments[0] + '-list [role=option]'), o => o.textContent)",
                                                  combo), items)
                self.assertEqual(self.browser.run(CLIPPED, []), [])
                self.screenshot("phone-200-%s-open" % combo)
                self.browser.press(web_engines.ESCAPE)

    def test_the_result_box_is_as_high_before_the_first_result_as_after(self):
        before = self.browser.run(RESULT_HEIGHT)
        for entry in ENTRIES:
            self.browser.click("#" + entry)
            self.browser.press(TYPED[entry])
        self.browser.click("#Command1")
        self.browser.wait_for("return document.getElementById('Label10').textContent !== ''")
        self.assertEqual(self.browser.run(RESULT_HEIGHT), before)
        self.screenshot("phone-200")


class ListTargetTest(PhoneTest):
    """The browser's own font size: a list's items at least 44 px high."""

    def test_list_items_are_at_least_44_px_high(self):
        for combo in ("Combo1", "Combo2"):
            with self.subTest(combo=combo):
                self.open_list(combo)
                heights = self.browser.run("return Array.from(document.querySelectorAll("
                                           "'#' + arguments[0] + '-list [role=option]'),"
                                           " o => o.getBoundingClientRect().height)", combo)
                self.assertGreaterEqual(min(heights), 44)
                self.browser.press(web_engines.ESCAPE)


def main():
    global ARGS
    ARGS, _, argv = web_page_test.parse_arguments()
    unittest.main(argv=argv, verbosity=2)


if __name__ == "__main__":
    main()
