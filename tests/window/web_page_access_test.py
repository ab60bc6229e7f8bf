#!/usr/bin/env python3
"""The calculator page for everyone who does not sit at a desktop with a mouse:
phones and tablets with touch, enlarged text, the keyboard alone, high
contrast, a browser that cannot run it, and axe-core's WCAG A and AA rules.

    web_page_access_test.py --page build-web/dremolan.html --cases request_cases_json.js
                            --axe node_modules/axe-core/axe.min.js [--screenshots DIR]
"""

import functools
import http.server
import os
import re
import shutil
import tempfile
import threading
import time
import unittest

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

from web_page_test import ENTRIES, open_page, parse_arguments, quit_browser, start_browser

ARGS = None
CASES = []
RED, CYAN = [128, 0, 0], [0, 128, 128]

# name, width, height, device scale, touch, whether the form keeps its own layout
VIEWPORTS = [
    ("phone-360", 360, 740, 3, True, False),
    ("phone-390", 390, 844, 3, True, False),
    ("narrow-320", 320, 568, 1, False, False),
    ("tablet-768", 768, 1024, 1, False, True),
    ("desktop", 640, 420, 1, False, True),
    ("desktop-1.5", 640, 420, 1.5, False, True),
    # Touch screens wide enough for the form's layout at 16 px text or more.
    ("phone-landscape", 740, 360, 3, True, True),
    ("touch-1024", 1024, 768, 2, True, True),
]

# Every control's box in the viewport; the frame's controls apart from the
# others, as the frame holds them.
BOXES = """
var box = function(e) { var r = e.getBoundingClientRect();
                        return {id: e.id, left: r.left, top: r.top, right: r.right, bottom: r.bottom}; };
var frame = document.querySelector('.frame');
return {top: Array.from(document.querySelectorAll('.form > .placed')).map(box),
        frame: Array.from(frame.querySelectorAll(':scope > .placed:not(svg)')).map(box),
        width: document.documentElement.clientWidth, height: document.documentElement.clientHeight,
        scrollWidth: document.documentElement.scrollWidth,
        pixel: parseFloat(getComputedStyle(document.documentElement).fontSize) / 16,
        oneColumn: getComputedStyle(document.querySelector('.form')).display === 'grid'};
"""

# Drawn text that its box cuts: captions, units, the result, the buttons.
CLIPPED = """
return Array.from(document.querySelectorAll('.form .label, .form button'))
  .filter(e => e.scrollWidth > e.clientWidth || e.scrollHeight > e.clientHeight + 1)
  .map(e => e.id || e.className);
"""

# How many of a PNG's pixels are in each grade's colour, white, or ink, read
# back through a canvas.
COLOURS = """
var done = arguments[arguments.length - 1];
var image = new Image();
image.onload = function() {
  var canvas = document.createElement('canvas');
  canvas.width = image.width;
  canvas.height = image.height;
  var context = canvas.getContext('2d');
  context.drawImage(image, 0, 0);
  var data = context.getImageData(0, 0, image.width, image.height).data;
  var red = 0, cyan = 0, white = 0, ink = 0;
  // Ink: pixels far from the one just inside the top left corner.
  var corner = (2 * image.width + 2) * 4;
  for (var i = 0; i < data.length; i += 4) {
    var r = data[i], g = data[i + 1], b = data[i + 2];
    if (r > 96 && g < 48 && b < 48) ++red;
    if (r < 48 && g > 96 && b > 96 && Math.abs(g - b) < 24) ++cyan;
    if (r > 240 && g > 240 && b > 240) ++white;
    if (Math.abs(r - data[corner]) + Math.abs(g - data[corner + 1]) + Math.abs(b - data[corner + 2]) > 192) ++ink;
  }
  done({red: red, cyan: cyan, white: white, ink: ink});
};
image.src = 'data:image/png;base64,' + arguments[0];
"""


def overlapping(boxes, pixel=1):
    """Pairs of boxes that share more than a pixel each way: the window's own
    twips let two neighbours touch by one, which is more than one CSS pixel
    in a form drawn larger (pixel, in CSS pixels)."""
    pairs = []
    for i, a in enumerate(boxes):
        for b in boxes[i + 1:]:
            if (min(a["right"], b["right"]) - max(a["left"], b["left"]) > pixel and
                    min(a["bottom"], b["bottom"]) - max(a["top"], b["top"]) > pixel):
                pairs.append((a["id"], b["id"]))
    return pairs


def case_of_colour(colour):
    return next(case for case in CASES if case["color"] == colour and case["flow"])


class AccessTest(unittest.TestCase):
    """One browser, its viewport, pointer and colour scheme emulated."""

    @classmethod
    def setUpClass(cls):
        cls.driver = start_browser("tr-TR")

    @classmethod
    def tearDownClass(cls):
        quit_browser(cls.driver)

    def cdp(self, command, arguments=None):
        return self.driver.execute_cdp_cmd(command, arguments or {})

    def js(self, script, *args):
        return self.driver.execute_script(script, *args)

    def el(self, element_id):
        return self.driver.find_element(By.ID, element_id)

    def emulate(self, width=640, height=420, scale=1, touch=False, media=()):
        self.cdp("Emulation.setDeviceMetricsOverride",
                 {"width": width, "height": height, "deviceScaleFactor": scale, "mobile": touch})
        self.cdp("Emulation.setTouchEmulationEnabled", {"enabled": touch, "maxTouchPoints": 5 if touch else 1})
        self.cdp("Emulation.setEmulatedMedia", {"features": [{"name": n, "value": v} for n, v in media]})

    def tearDown(self):
        self.emulate()

    def fill(self, case):
        # As typed, whatever the entry held.
        for entry, key in zip(ENTRIES, ["flow", "length", "diameter", "pressure"]):
            self.js("arguments[0].value = ''", self.el(entry))
            self.el(entry).send_keys(case[key])

    def calculate(self, case):
        self.fill(case)
        self.js("document.getElementById('Command1').click()")
        self.assertIn(case["grade"], self.el("Label10").get_attribute("title"))

    def wait_for(self, script, what, *args):
        for _ in range(40):
            if self.js(script, *args):
                return
            time.sleep(0.025)
        self.fail(what)

    def tap(self, element):
        x, y = self.js("var r = arguments[0].getBoundingClientRect();"
                       "return [r.left + r.width / 2, r.top + r.height / 2]", element)
        self.cdp("Input.dispatchTouchEvent", {"type": "touchStart", "touchPoints": [{"x": x, "y": y}]})
        self.cdp("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})

    def screenshot(self, name):
        if ARGS.screenshots:
            os.makedirs(ARGS.screenshots, exist_ok=True)
            self.driver.save_screenshot(os.path.join(ARGS.screenshots, name + ".png"))

    # Phones, tablets, desktops.
    def test_every_viewport_shows_every_control_whole_and_apart(self):
        for name, width, height, scale, touch, own_layout in VIEWPORTS:
            with self.subTest(viewport=name):
                self.emulate(width, height, scale, touch)
                open_page(self.driver, ARGS.page)
                self.calculate(case_of_colour(RED))
                boxes = self.js(BOXES)
                self.assertEqual(boxes["oneColumn"], not own_layout)
                self.assertLessEqual(boxes["scrollWidth"], boxes["width"], "sideways scrolling")
                for box in boxes["top"] + boxes["frame"]:
                    self.assertTrue(box["left"] >= 0 and box["top"] >= 0 and box["right"] <= boxes["width"]
                                    and box["bottom"] <= boxes["height"], box)
                self.assertEqual(overlapping(boxes["top"], boxes["pixel"]), [])
                self.assertEqual(overlapping(boxes["frame"], boxes["pixel"]), [])
                self.screenshot("page-%s-light" % name)
                self.emulate(width, height, scale, touch, [("prefers-color-scheme", "dark")])
                self.screenshot("page-%s-dark" % name)
                if touch:
                    self.check_touch_targets()
                    self.pick_by_touch()

    def check_touch_targets(self):
        targets = self.js("return Array.from(document.querySelectorAll('.form input, .form button'))"
                          ".map(e => { var r = e.getBoundingClientRect();"
                          " return {id: e.id || e.getAttribute('aria-controls'), left: r.left, top: r.top,"
                          " right: r.right, bottom: r.bottom, size: parseFloat(getComputedStyle(e).fontSize),"
                          " keyboard: e.inputMode || e.type}; })")
        self.assertEqual(len(targets), 7)
        for target in targets:
            self.assertGreaterEqual(min(target["right"] - target["left"], target["bottom"] - target["top"]),
                                    24, target)
            self.assertGreaterEqual(target["size"], 16, target)
            # The text keyboard: a decimal one has only a comma in Turkish,
            # where the number reader stops.
            self.assertIn(target["keyboard"], ("text", "button"), target)
        self.assertEqual(overlapping(targets), [])

    def pick_by_touch(self):
        for combo, index in (("Combo1", 3), ("Combo2", 8)):
            self.tap(self.js("return document.querySelector('#' + arguments[0] + ' + button')", combo))
            self.wait_for("return !document.getElementById(arguments[0] + '-list').hidden",
                          "the list did not open", combo)
            heights = self.js("return Array.from(document.querySelectorAll('#%s-list [role=option]'))"
                              ".map(o => o.getBoundingClientRect().height)" % combo)
            self.assertGreaterEqual(min(heights), 24, combo)
            option = self.el("%s-list-%d" % (combo, index))
            self.js("arguments[0].scrollIntoView({block: 'nearest'})", option)
            text = option.get_attribute("textContent")
            self.tap(option)
            self.wait_for("return document.getElementById(arguments[0] + '-list').hidden",
                          "the list stayed open", combo)
            self.assertEqual(self.el(combo).get_attribute("value"), text)

    # The keyboard and the error dialog.
    def test_tab_out_of_an_open_list_reaches_the_next_control(self):
        open_page(self.driver, ARGS.page)
        self.assertEqual(self.js("return Array.from(document.querySelectorAll('[role=listbox]'))"
                                 ".map(l => l.tabIndex)"), [-1, -1])
        field = self.el("Combo2")
        field.click()
        field.send_keys(Keys.ALT, Keys.ARROW_DOWN)
        for _ in range(20):
            field.send_keys(Keys.ARROW_DOWN)  # far enough that the list scrolls
        self.assertGreater(self.js("return document.getElementById('Combo2-list').scrollTop"), 0)
        field.send_keys(Keys.TAB)
        self.assertEqual(self.js("return document.activeElement.id"), "Command1")
        self.assertTrue(self.js("return document.getElementById('Combo2-list').hidden"))

    def test_the_error_dialog_holds_the_focus_until_it_closes(self):
        open_page(self.driver, ARGS.page)
        self.fill(dict(case_of_colour(CYAN), flow="-5"))
        self.el("Command1").click()
        dialogs = "return Array.from(document.querySelectorAll('dialog')).map(d => d.matches(':modal'))"
        self.assertEqual(self.js(dialogs), [True])
        on_button = "return document.activeElement.textContent === 'Tamam'"
        self.assertTrue(self.js(on_button))
        # The page behind takes no focus, and a click on the dimmed page and
        # Shift+Tab leave the focus on the dialog's button, so that Enter
        # there closes it rather than pressing Hesapla again.
        self.js("document.getElementById('Command1').focus()")
        self.assertTrue(self.js(on_button))
        ActionChains(self.driver).move_by_offset(3, 3).click().perform()
        ActionChains(self.driver).move_by_offset(-3, -3).perform()
        self.assertTrue(self.js(on_button))
        self.assertEqual(self.js(dialogs), [True])
        ActionChains(self.driver).key_down(Keys.SHIFT).send_keys(Keys.TAB).key_up(Keys.SHIFT).perform()
        self.assertTrue(self.js(on_button))
        self.driver.switch_to.active_element.send_keys(Keys.TAB)
        self.assertTrue(self.js(on_button))
        self.driver.switch_to.active_element.send_keys(Keys.ENTER)
        self.assertEqual(self.js(dialogs), [])
        self.assertEqual(self.js("return document.activeElement.id"), "Command1")
        # Again, closed with Escape.
        self.driver.switch_to.active_element.send_keys(Keys.SPACE)
        self.assertEqual(self.js(dialogs), [True])
        self.driver.switch_to.active_element.send_keys(Keys.ESCAPE)
        self.assertEqual(self.js(dialogs), [])
        self.assertEqual(self.js("return document.activeElement.id"), "Command1")

    # Browsers that cannot run the program.
    def assert_message_stays(self, url):
        self.driver.get(url)
        message = self.el("unavailable")
        self.wait_for("return getComputedStyle(document.getElementById('unavailable')).visibility"
                      " === 'visible'", "no message")
        time.sleep(0.2)
        self.assertTrue(message.is_displayed())
        self.assertIn("çalıştıramıyor demektir", message.text)
        self.assertIn("JavaScript ve WebAssembly gerekir", message.text)
        self.assertIn("Ne yapmalı", message.text)
        self.assertIsNone(self.js("return document.documentElement.dataset.ready || null"))
        self.screenshot("page-unavailable")

    def test_a_browser_that_cannot_run_the_program_says_so(self):
        open_page(self.driver, ARGS.page)
        self.assertFalse(self.el("unavailable").is_displayed())
        script = self.cdp("Page.addScriptToEvaluateOnNewDocument", {"source": "delete window.WebAssembly;"})
        try:
            self.assert_message_stays("file://" + os.path.abspath(ARGS.page))
        finally:
            self.cdp("Page.removeScriptToEvaluateOnNewDocument", {"identifier": script["identifier"]})
        # The program stands inside the page: a copy without it, as if it
        # had been cut off or blocked.
        alone = tempfile.mkdtemp(prefix="dremolan-page-")
        try:
            with open(ARGS.page, encoding="utf-8") as page:
                html = page.read()
            without = re.sub(r"<script>.*?</script>", "", html, flags=re.DOTALL)
            self.assertLess(len(without), len(html) // 2, "the page holds no program")
            copy = os.path.join(alone, os.path.basename(ARGS.page))
            with open(copy, "w", encoding="utf-8") as page:
                page.write(without)
            self.assert_message_stays("file://" + copy)
        finally:
            shutil.rmtree(alone)

    def test_the_form_written_in_the_page_does_not_pass_for_working_without_its_program(self):
        url = "file://" + os.path.abspath(ARGS.page)
        # Without JavaScript the message stands at once, in place of the form.
        self.cdp("Emulation.setScriptExecutionDisabled", {"value": True})
        try:
            self.driver.get(url)
            self.assertTrue(self.el("unavailable").is_displayed())
            self.assertFalse(self.el("Form1").is_displayed())
        finally:
            self.cdp("Emulation.setScriptExecutionDisabled", {"value": False})
        # Without WebAssembly the form is drawn, and after a moment the
        # message takes its place, where it stood.
        script = self.cdp("Page.addScriptToEvaluateOnNewDocument", {"source": "delete window.WebAssembly;"})
        try:
            self.driver.get(url)
            top = "return document.getElementById(arguments[0]).getBoundingClientRect().top"
            form_top = self.js(top, "Form1")
            self.wait_for("return getComputedStyle(document.getElementById('unavailable')).visibility"
                          " === 'visible'", "no message")
            self.assertFalse(self.el("Form1").is_displayed())
            self.assertEqual(self.js(top, "Form1"), form_top)
            self.assertLess(self.js(top, "unavailable"), form_top + 1)
        finally:
            self.cdp("Page.removeScriptToEvaluateOnNewDocument", {"identifier": script["identifier"]})

    def test_over_http_the_page_is_the_only_request(self):
        asked = []

        class Handler(http.server.SimpleHTTPRequestHandler):
            def log_message(self, *args):
                asked.append(self.path)

        folder = os.path.dirname(os.path.abspath(ARGS.page))
        server = http.server.ThreadingHTTPServer(
            ("127.0.0.1", 0), functools.partial(Handler, directory=folder))
        threading.Thread(target=server.serve_forever, daemon=True).start()
        try:
            self.driver.get("http://127.0.0.1:%d/%s" % (server.server_port, os.path.basename(ARGS.page)))
            self.wait_for("return document.documentElement.dataset.ready === 'true'", "not ready")
            time.sleep(0.5)  # a browser asks for an icon after the page has loaded
        finally:
            server.shutdown()
            server.server_close()
        self.assertEqual(asked, ["/dremolan.html"])

    # High contrast.
    def pixels(self, element):
        return self.driver.execute_async_script(COLOURS, element.screenshot_as_base64)

    def test_forced_colours_keep_the_grade_and_the_list_arrow(self):
        open_page(self.driver, ARGS.page)
        arrow = "return document.querySelector('#Combo1 + button')"
        ink = self.pixels(self.js(arrow))["ink"]
        self.emulate(media=[("forced-colors", "active")])
        open_page(self.driver, ARGS.page)
        self.assertTrue(self.js("return matchMedia('(forced-colors: active)').matches"))
        # The arrow as drawn without forced colours, not the whole box of
        # the borders it is drawn with.
        self.assertAlmostEqual(self.pixels(self.js(arrow))["ink"], ink, delta=8)
        counts = {}
        for colour in (RED, CYAN):
            self.calculate(case_of_colour(colour))
            counts[tuple(colour)] = self.pixels(self.el("Label10"))
        red, cyan = counts[tuple(RED)], counts[tuple(CYAN)]
        self.assertTrue(red["red"] > 0 and red["cyan"] == 0, red)
        self.assertTrue(cyan["cyan"] > 0 and cyan["red"] == 0, cyan)
        for grade in (red, cyan):
            self.assertGreater(grade["white"], 0)

    # axe-core, in the page's six states.
    def run_axe(self):
        result = self.driver.execute_async_script(
            "var done = arguments[arguments.length - 1];"
            "axe.run(document, {runOnly: {type: 'tag', values: ['wcag2a', 'wcag2aa', 'wcag21a',"
            " 'wcag21aa', 'wcag22aa']}, resultTypes: ['violations']})"
            ".then(r => done(r.violations.map(v => v.id + ': ' + v.nodes.map(n => n.target).join(' '))),"
            " e => done(['axe failed: ' + e]));")
        return result

    def axe_source(self):
        if not hasattr(AccessTest, "axe"):
            with open(ARGS.axe, encoding="utf-8") as source:
                AccessTest.axe = source.read()
        return AccessTest.axe

    def test_axe_finds_no_wcag_violation(self):
        states = [
            ("first show", lambda: None),
            ("too high", lambda: self.calculate(case_of_colour(RED))),
            ("within the limit", lambda: self.calculate(case_of_colour(CYAN))),
            ("pipe list open", lambda: self.el("Combo1").send_keys(Keys.ALT, Keys.ARROW_DOWN)),
            ("pressure list open", lambda: self.el("Combo2").send_keys(Keys.ALT, Keys.ARROW_DOWN)),
            ("error dialog", lambda: (self.fill(dict(case_of_colour(CYAN), flow="-5")),
                                      self.js("document.getElementById('Command1').click()"))),
        ]
        for scheme, width, height, scale, touch in (("light", 640, 420, 1, False),
                                                    ("dark", 640, 420, 1, False),
                                                    ("light", 360, 740, 3, True)):
            self.emulate(width, height, scale, touch, [("prefers-color-scheme", scheme)])
            open_page(self.driver, ARGS.page)
            self.js(self.axe_source())
            for state, reach in states:
                with self.subTest(scheme=scheme, width=width, state=state):
                    reach()
                    self.assertEqual(self.run_axe(), [])
                    if touch and state in ("pipe list open", "error dialog"):
                        self.screenshot("page-phone-360-" + state.replace(" ", "-"))


class EnlargedTextTest(unittest.TestCase):
    """The browser's font settings: the page follows the default size, and
    text that a minimum size enlarges beyond its boxes gets one column."""

    # name, preferences, window width, whether the form keeps its own layout
    SETTINGS = [
        ("minimum 24 px", {"webkit.webprefs.minimum_font_size": 24}, 640, False),
        ("minimum 24 px, default 32 px", {"webkit.webprefs.minimum_font_size": 24,
                                          "webkit.webprefs.default_font_size": 32}, 640, False),
        ("default 32 px", {"webkit.webprefs.default_font_size": 32}, 1000, True),
    ]

    def test_no_caption_or_result_is_cut(self):
        for name, prefs, width, own_layout in self.SETTINGS:
            with self.subTest(settings=name):
                driver = start_browser("tr-TR", prefs=prefs)
                try:
                    driver.set_window_size(width, 700)
                    open_page(driver, ARGS.page)
                    case = case_of_colour(RED)
                    for entry, key in zip(ENTRIES, ["flow", "length", "diameter", "pressure"]):
                        driver.find_element(By.ID, entry).send_keys(case[key])
                    driver.find_element(By.ID, "Command1").click()
                    self.assertEqual(driver.execute_script(CLIPPED), [])
                    boxes = driver.execute_script(BOXES)
                    self.assertEqual(boxes["oneColumn"], not own_layout)
                    self.assertLessEqual(boxes["scrollWidth"], boxes["width"])
                    if own_layout:
                        # The form's width in rem, at a root font of 32 px.
                        self.assertAlmostEqual(driver.execute_script(
                            "var form = document.querySelector('.form');"
                            "return form.offsetWidth / parseFloat(form.style.getPropertyValue('--width'))"),
                            32, delta=0.1)
                    if ARGS.screenshots:
                        driver.save_screenshot(os.path.join(
                            ARGS.screenshots, "page-text-%s.png" % name.replace(" ", "").replace(",", "-")))
                finally:
                    quit_browser(driver)


def main():
    global ARGS, CASES
    ARGS, CASES, argv = parse_arguments([("--axe", "axe.min.js of axe-core")])
    unittest.main(argv=argv, verbosity=2)


if __name__ == "__main__":
    main()
