#!/usr/bin/env python3
"""Where the page's one column begins, in each engine Debian ships: from the
first pixel narrower than the form with its margins (the media queries in
max-width, which older browsers read too, and which holds at its width).

    web_page_support_test.py --page build-web/dremolan.html [--engines chromium,firefox,webkit]
"""

import argparse
import os
import sys
import unittest

import web_engines

ARGS = None
# The width of the form's layout with the page's margins, in CSS pixels, from
# the form's own size and the body's margins.
FORM_WIDTH = """
var form = document.getElementById('Form1'), body = getComputedStyle(document.body);
var rem = parseFloat(getComputedStyle(document.documentElement).fontSize);
return parseFloat(form.style.getPropertyValue('--width')) * rem +
       parseFloat(body.marginLeft) + parseFloat(body.marginRight);
"""
ONE_COLUMN = "return getComputedStyle(document.getElementById('Form1')).display === 'grid'"


class SupportTest(unittest.TestCase):
    def setUp(self):
        self.browser = None

    def tearDown(self):
        if self.browser:
            self.browser.quit()

    def start(self, engine, width):
        if self.browser:
            self.browser.quit()
        self.browser = web_engines.start(engine, width, 420)
        return self.browser

    def test_one_column_begins_a_pixel_below_the_width_of_the_form(self):
        for engine in ARGS.engines:
            browser = self.start(engine, 640)
            browser.open_page(ARGS.page)
            width = browser.run(FORM_WIDTH)
            self.assertEqual(width, int(width), "the form is no whole number of pixels wide")
            for viewport, one_column in ((int(width), False), (int(width) - 1, True)):
                with self.subTest(engine=engine, width=viewport):
                    browser = self.start(engine, viewport)
                    browser.open_page(ARGS.page)
                    self.assertEqual(browser.run("return innerWidth"), viewport)
                    self.assertEqual(browser.run(ONE_COLUMN), one_column)


def main():
    global ARGS
    parser = argparse.ArgumentParser()
    parser.add_argument("--page", required=True)
    parser.add_argument("--engines", default=",".join(web_engines.ENGINES))
    ARGS, rest = parser.parse_known_args()
    ARGS.engines = ARGS.engines.split(",")
    unittest.main(argv=[sys.argv[0]] + rest, verbosity=2)


if __name__ == "__main__":
    main()
