#!/usr/bin/env python3
"""What the page asks of a browser, in each engine Debian ships: one column
from the first pixel narrower than the form with its margins (the media
queries in max-width, which older browsers read too), and the message that
the program cannot run when a copy of the page is cut off inside it.

    web_page_support_test.py --page build-web/dremolan.html [--engines chromium,firefox,webkit]
"""

import argparse
import os
import shutil
import sys
import tempfile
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

    def test_a_copy_cut_off_inside_its_program_says_it_cannot_run(self):
        with open(ARGS.page, encoding="utf-8") as page:
            html = page.read()
        program = html.rindex("<script>")
        folder = tempfile.mkdtemp(prefix="dremolan-cut-")
        try:
            cut = os.path.join(folder, "dremolan.html")
            with open(cut, "w", encoding="utf-8") as page:
                page.write(html[:(program + len(html)) // 2])
            for engine in ARGS.engines:
                with self.subTest(engine=engine):
                    browser = self.start(engine, 640)
                    browser.open_page(cut, ready=False)
                    browser.wait_for("return getComputedStyle(document.getElementById('unavailable'))"
                                     ".visibility === 'visible'", "no message")
                    self.assertEqual(browser.run(
                        "return getComputedStyle(document.getElementById('Form1')).visibility"), "hidden")
                    self.assertIn("çalıştıramıyor",
                                  browser.run("return document.getElementById('unavailable').textContent"))
        finally:
            shutil.rmtree(folder)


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
