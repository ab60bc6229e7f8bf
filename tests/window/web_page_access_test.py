#!/usr/bin/env python3
"""The calculator page for everyone who does not sit at a desktop with a mouse:
phones and tablets with touch, enlarged text, the keyboard alone, high
contrast, a browser that cannot run it, and axe-core's WCAG A and AA rules,
in one of the three engines (web_engines.py). What needs Chromium's own
protocol (forced colours, script turned off, minimum font sizes) is checked
in Chromium alone; WebKitGTK has no touch screen under X, so the touch
screens are left out there.

    web_page_access_test.py --page build-web/dremolan.html --cases request_cases_json.js
                            --axe node_modules/axe-core/axe.min.js
                            [--engine chromium|firefox|webkit] [--screenshots DIR]
"""

import contextlib
import functools
import http.server
import json
import os
import re
import shutil
import tempfile
import threading
import time
import unittest

from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

import web_engines
import web_page_test
from web_page_test import ENTRIES, chromium_only, open_page, parse_arguments, quit_browser, start_browser

ARGS = None
CASES = []
RED, CYAN = [128, 0, 0], [0, 128, 128]
# What the build writes beside the page, which makes it an app.
APP_FILES = {"/dremolan.webmanifest", "/dremolan-worker.js", "/dremolan.svg", "/dremolan-192.png",
             "/dremolan-512.png"}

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
    in a form drawn larger (pixel, in CSS pixels), and Firefox rounds each
    edge to a sixtieth of one."""
    pixel += 1 / 60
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
        cls.browser = web_engines.start(ARGS.engine)

    @classmethod
    def tearDownClass(cls):
        cls.browser.quit()

    @property
    def driver(self):
        return self.browser.driver

    def cdp(self, command, arguments=None):
        return self.driver.execute_cdp_cmd(command, arguments or {})

    def js(self, script, *args):
        return self.browser.run(script, *args)

    def emulate(self, width=640, height=420, scale=1, touch=False, scheme="light"):
        self.browser.emulate(width, height, scale, touch, scheme)

    def open(self):
        self.browser.open_page(ARGS.page)

    def tearDown(self):
        self.emulate()

    def fill(self, case):
        # As typed, whatever the entry held.
        for entry, key in zip(ENTRIES, ["flow", "length", "diameter", "pressure"]):
            self.js("var e = document.getElementById(arguments[0]); e.value = ''; e.focus()", entry)
            self.browser.press(case[key])

    def calculate(self, case):
        self.fill(case)
        self.js("document.getElementById('Command1').click()")
        self.assertIn(case["grade"], self.js("return document.getElementById('Label10').title"))

    def wait_for(self, script, what, *args):
        self.browser.wait_for(script, what, *args)

    def screenshot(self, name):
        if ARGS.screenshots:
            os.makedirs(ARGS.screenshots, exist_ok=True)
            self.browser.screenshot(os.path.join(ARGS.screenshots, "%s-%s.png" % (name, ARGS.engine)))

    # Phones, tablets, desktops.
    def test_every_viewport_shows_every_control_whole_and_apart(self):
        for name, width, height, scale, touch, own_layout in VIEWPORTS:
            if touch and ARGS.engine not in web_engines.TOUCH:
                continue
            with self.subTest(viewport=name):
                self.emulate(width, height, scale, touch)
                self.open()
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
                if ARGS.engine == "chromium":  # Chromium switches the scheme of a page shown
                    self.emulate(width, height, scale, touch, "dark")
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
            self.browser.tap("#%s + button" % combo)
            self.wait_for("return !document.getElementById(arguments[0] + '-list').hidden",
                          "the list did not open", combo)
            heights = self.js("return Array.from(document.querySelectorAll('#%s-list [role=option]'))"
                              ".map(o => o.getBoundingClientRect().height)" % combo)
            self.assertGreaterEqual(min(heights), 24, combo)
            option = "%s-list-%d" % (combo, index)
            text = self.js("return document.getElementById(arguments[0]).textContent", option)
            self.browser.tap("#" + option)
            self.wait_for("return document.getElementById(arguments[0] + '-list').hidden",
                          "the list stayed open", combo)
            self.assertEqual(self.js("return document.getElementById(arguments[0]).value", combo), text)

    # The keyboard and the error dialog.
    def test_tab_out_of_an_open_list_reaches_the_next_control(self):
        self.open()
        self.assertEqual(self.js("return Array.from(document.querySelectorAll('[role=listbox]'))"
                                 ".map(l => l.tabIndex)"), [-1, -1])
        self.browser.click("#Combo2")
        self.browser.press(Keys.ALT, Keys.ARROW_DOWN)
        self.browser.press(Keys.ARROW_DOWN * 20)  # far enough that the list scrolls
        self.assertGreater(self.js("return document.getElementById('Combo2-list').scrollTop"), 0)
        self.browser.press(Keys.TAB)
        self.assertEqual(self.js("return document.activeElement.id"), "Command1")
        self.assertTrue(self.js("return document.getElementById('Combo2-list').hidden"))

    def test_the_error_dialog_holds_the_focus_until_it_closes(self):
        self.open()
        self.fill(dict(case_of_colour(CYAN), flow="-5"))
        self.browser.click("#Command1")
        dialogs = "return Array.from(document.querySelectorAll('dialog')).map(d => d.matches(':modal'))"
        self.assertEqual(self.js(dialogs), [True])
        on_button = "return document.activeElement.textContent === 'Tamam'"
        self.assertTrue(self.js(on_button))
        # The page behind takes no focus, and a click on the dimmed page and
        # Shift+Tab leave the focus on the dialog's button, so that Enter
        # there closes it rather than pressing Hesapla again.
        self.js("document.getElementById('Command1').focus()")
        self.assertTrue(self.js(on_button))
        self.browser.click_at(3, 3)
        self.assertTrue(self.js(on_button))
        self.assertEqual(self.js(dialogs), [True])
        self.browser.press(Keys.SHIFT, Keys.TAB)
        self.assertTrue(self.js(on_button))
        self.browser.press(Keys.TAB)
        self.assertTrue(self.js(on_button))
        self.browser.press(Keys.ENTER)
        self.assertEqual(self.js(dialogs), [])
        self.assertEqual(self.js("return document.activeElement.id"), "Command1")
        # Again, closed with Escape.
        self.browser.press(Keys.SPACE)
        self.assertEqual(self.js(dialogs), [True])
        self.browser.press(Keys.ESCAPE)
        self.assertEqual(self.js(dialogs), [])
        self.assertEqual(self.js("return document.activeElement.id"), "Command1")

    # Heard with Orca: in Firefox it speaks an element added to a live region,
    # not bare text, in Chromium neither but a change of the focused control's
    # description; of the error dialog it reads in Firefox only the focused
    # button, which the dialog's title and message therefore describe.
    def accessible(self, selector):
        root = self.cdp("DOM.getDocument", {"depth": 0})["root"]["nodeId"]
        node = self.cdp("DOM.querySelector", {"nodeId": root, "selector": selector})["nodeId"]
        self.assertNotEqual(node, 0, selector)
        found = self.cdp("Accessibility.getPartialAXTree", {"nodeId": node, "fetchRelatives": False})
        return [found["nodes"][0].get(field, {}).get("value", "") for field in ("role", "name", "description")]

    @chromium_only("the accessibility tree as Chromium hands it over")
    def test_the_words_are_a_new_paragraph_and_describe_hesapla_and_the_dialog_its_button(self):
        self.open()
        case = case_of_colour(RED)
        self.fill(case)
        self.js("document.getElementById('Command1').focus()")
        for press in ("first", "repeat"):
            self.browser.press(Keys.SPACE)
            self.wait_for("return document.querySelector('[role=status] p')", "no words")
            words = self.js("var r = document.querySelector('[role=status]');"
                            "return [r.children.length, r.textContent]")
            self.assertEqual(words[0], 1, press)
            self.assertIn(case["grade"], words[1])
            self.assertEqual(self.accessible("[role=status] p")[0], "paragraph", press)
            self.assertEqual(self.accessible("#Command1"), ["button", "Hesapla", words[1]], press)
        # Away from Hesapla, the words describe it no longer; an entry keeps
        # its unit.
        self.browser.click("#Combo2")
        self.assertEqual(self.accessible("#Command1")[2], "")
        self.assertEqual(self.accessible("#Combo2")[2], "bar (efektif)")
        self.fill(dict(case, flow="-5"))
        self.browser.click("#Command1")
        message = " ".join(self.js("return document.querySelector('dialog p').textContent").split())
        self.assertIn("negatif", message)
        self.assertEqual(self.accessible("dialog")[:2], ["dialog", "Dremolan"])
        self.assertEqual(self.accessible("dialog button"), ["button", "Tamam", "Dremolan " + message])
        self.assertEqual(self.js("return document.activeElement.textContent"), "Tamam")

    # Browsers that cannot run the program.
    def shown(self, element_id):
        """Whether an element is drawn: in the layout and visible."""
        return self.js("var e = document.getElementById(arguments[0]);"
                       "return e.getClientRects().length > 0 && getComputedStyle(e).visibility === 'visible'",
                       element_id)

    def assert_message_stays(self, url):
        self.browser.open_page(url, ready=False)
        self.wait_for("return getComputedStyle(document.getElementById('unavailable')).visibility"
                      " === 'visible'", "no message")
        time.sleep(0.2)
        self.assertTrue(self.shown("unavailable"))
        message = self.js("return document.getElementById('unavailable').innerText")
        self.assertIn("çalıştıramıyor demektir", message)
        self.assertIn("JavaScript ve WebAssembly gerekir", message)
        self.assertIn("Ne yapmalı", message)
        self.assertIsNone(self.js("return document.documentElement.dataset.ready || null"))
        self.screenshot("page-unavailable")

    def test_a_browser_that_cannot_run_the_program_says_so(self):
        self.open()
        self.assertFalse(self.shown("unavailable"))
        with open(ARGS.page, encoding="utf-8") as page:
            html = page.read()
        program = html.rindex("<script>")
        # The program stands inside the page: a copy without it, as if it
        # had been cut off or blocked, and a copy cut off inside it.
        without = re.sub(r"<script>.*?</script>", "", html, flags=re.DOTALL)
        self.assertLess(len(without), len(html) // 2, "the page holds no program")
        # what the browser lacks or refuses (a script run before the page's
        # own, in Chromium), the page's text
        cases = [
            ("no WebAssembly", "delete window.WebAssembly;", html),
            ("WebAssembly refused",
             "WebAssembly.instantiate = function() { return Promise.reject(new TypeError('refused')); };",
             html),
            ("without its scripts", None, without),
            ("cut off in its program", None, html[:(program + len(html)) // 2]),
        ]
        alone = tempfile.mkdtemp(prefix="dremolan-page-")
        try:
            for name, source, text in cases:
                if source and ARGS.engine != "chromium":
                    continue
                with self.subTest(case=name):
                    copy = os.path.join(alone, name.replace(" ", "-") + ".html")
                    with open(copy, "w", encoding="utf-8") as page:
                        page.write(text)
                    script = source and self.cdp("Page.addScriptToEvaluateOnNewDocument", {"source": source})
                    try:
                        self.assert_message_stays("file://" + copy)
                    finally:
                        if script:
                            self.cdp("Page.removeScriptToEvaluateOnNewDocument",
                                     {"identifier": script["identifier"]})
        finally:
            shutil.rmtree(alone)

    @chromium_only("script turned off, and scripts run before the page's own")
    def test_the_form_written_in_the_page_does_not_pass_for_working_without_its_program(self):
        url = "file://" + os.path.abspath(ARGS.page)
        # Without JavaScript the message stands at once, in place of the form.
        self.cdp("Emulation.setScriptExecutionDisabled", {"value": True})
        try:
            self.driver.get(url)
            self.assertTrue(self.shown("unavailable"))
            self.assertFalse(self.shown("Form1"))
        finally:
            self.cdp("Emulation.setScriptExecutionDisabled", {"value": False})
        # Without WebAssembly the form is drawn, and the message takes its
        # place, where it stood.
        script = self.cdp("Page.addScriptToEvaluateOnNewDocument", {"source": "delete window.WebAssembly;"})
        try:
            self.driver.get(url)
            top = "return document.getElementById(arguments[0]).getBoundingClientRect().top"
            form_top = self.js(top, "Form1")
            self.wait_for("return getComputedStyle(document.getElementById('unavailable')).visibility"
                          " === 'visible'", "no message")
            self.assertFalse(self.shown("Form1"))
            self.assertEqual(self.js(top, "Form1"), form_top)
            self.assertLess(self.js(top, "unavailable"), form_top + 1)
        finally:
            self.cdp("Page.removeScriptToEvaluateOnNewDocument", {"identifier": script["identifier"]})

    @contextlib.contextmanager
    def served(self):
        """The page's folder on a web server of this machine: its port and
        the paths asked for."""
        asked = []

        class Handler(http.server.SimpleHTTPRequestHandler):
            def log_message(self, *args):
                asked.append(self.path)

        folder = os.path.dirname(os.path.abspath(ARGS.page))
        server = http.server.ThreadingHTTPServer(
            ("127.0.0.1", 0), functools.partial(Handler, directory=folder))
        threading.Thread(target=server.serve_forever, daemon=True).start()
        try:
            yield server.server_port, asked
        finally:
            server.shutdown()
            server.server_close()

    def test_over_http_the_page_asks_for_nothing_but_its_app_files(self):
        with self.served() as (port, asked):
            self.browser.open_page("http://127.0.0.1:%d/%s" % (port, os.path.basename(ARGS.page)))
            time.sleep(0.5)  # a browser asks for an icon after the page has loaded
        # The page first; its service worker may ask for it again, to keep it.
        self.assertEqual(asked[0], "/dremolan.html")
        self.assertLessEqual(set(asked), APP_FILES | {"/dremolan.html"})

    @chromium_only("the manifest, installability and the network turned off")
    def test_served_over_http_from_this_machine_it_installs_and_opens_offline(self):
        with self.served() as (port, asked):
            self.driver.get("http://localhost:%d/dremolan.html" % port)
            self.wait_for("return navigator.serviceWorker.controller !== null", "no service worker")
            kept = self.js("return caches.open('dremolan').then(c => c.keys())"
                           ".then(keys => keys.map(r => new URL(r.url).pathname))")
            self.assertLessEqual(APP_FILES - {"/dremolan-worker.js"}, set(kept))
            manifest = self.cdp("Page.getAppManifest")
            self.assertEqual(manifest["errors"], [])
            app = json.loads(manifest["data"])
            self.assertEqual({k: app[k] for k in ("name", "short_name", "lang", "start_url", "display")},
                             {"name": "Dremolan", "short_name": "Dremolan", "lang": "tr",
                              "start_url": "dremolan.html", "display": "standalone"})
            self.assertEqual([i["sizes"] for i in app["icons"]], ["192x192", "512x512", "any"])
            # Each icon as large as it says.
            for icon in app["icons"][:2]:
                size = self.js("var image = new Image(); image.src = arguments[0];"
                               "return image.decode().then(() => image.naturalWidth + 'x' + image.naturalHeight,"
                               " () => 'none');", icon["src"])
                self.assertEqual(size, icon["sizes"])
            self.assertEqual(self.cdp("Page.getInstallabilityErrors")["installabilityErrors"], [])
        # No server and no network: the page opens and calculates.
        self.cdp("Network.enable")
        offline = {"latency": 0, "downloadThroughput": -1, "uploadThroughput": -1}
        self.cdp("Network.emulateNetworkConditions", dict(offline, offline=True))
        try:
            self.driver.refresh()
            self.wait_for("return document.documentElement.dataset.ready === 'true'", "not ready")
            self.calculate(case_of_colour(RED))
        finally:
            self.cdp("Network.emulateNetworkConditions", dict(offline, offline=False))
            self.cdp("Network.disable")
            self.driver.get("about:blank")
            self.cdp("Storage.clearDataForOrigin", {"origin": "http://localhost:%d" % port, "storageTypes": "all"})

    @chromium_only("the browser's console")
    def test_opened_as_a_file_the_page_logs_no_error(self):
        self.driver.get_log("browser")
        self.open()
        self.calculate(case_of_colour(RED))
        self.assertEqual(self.driver.get_log("browser"), [])
        self.assertIsNone(self.js("return document.querySelector('link[rel=manifest]')"))

    # High contrast.
    def pixels(self, element):
        return self.driver.execute_async_script(COLOURS, element.screenshot_as_base64)

    @chromium_only("forced colours")
    def test_forced_colours_keep_the_grade_and_the_list_arrow(self):
        self.open()
        arrow = "return document.querySelector('#Combo1 + button')"
        ink = self.pixels(self.js(arrow))["ink"]
        self.cdp("Emulation.setEmulatedMedia", {"features": [{"name": "forced-colors", "value": "active"}]})
        self.open()
        self.assertTrue(self.js("return matchMedia('(forced-colors: active)').matches"))
        # The arrow as drawn without forced colours, not the whole box of
        # the borders it is drawn with.
        self.assertAlmostEqual(self.pixels(self.js(arrow))["ink"], ink, delta=8)
        counts = {}
        for colour in (RED, CYAN):
            self.calculate(case_of_colour(colour))
            counts[tuple(colour)] = self.pixels(self.driver.find_element(By.ID, "Label10"))
        red, cyan = counts[tuple(RED)], counts[tuple(CYAN)]
        self.assertTrue(red["red"] > 0 and red["cyan"] == 0, red)
        self.assertTrue(cyan["cyan"] > 0 and cyan["red"] == 0, cyan)
        for grade in (red, cyan):
            self.assertGreater(grade["white"], 0)

    # axe-core, in the page's six states.
    def run_axe(self, scheme):
        # WebKitGTK's dark theme draws a button dark, but computes its
        # ButtonFace as the light theme's grey, under white text: axe reads
        # the computed colours.
        rules = {"color-contrast": {"enabled": False}} if ARGS.engine == "webkit" and scheme == "dark" else {}
        return self.js(
            "return axe.run(document, {runOnly: {type: 'tag', values: ['wcag2a', 'wcag2aa', 'wcag21a',"
            " 'wcag21aa', 'wcag22aa']}, rules: arguments[0], resultTypes: ['violations']})"
            ".then(r => r.violations.map(v => v.id + ': ' + v.nodes.map(n => n.target).join(' ')),"
            " e => ['axe failed: ' + e]);", rules)

    def open_list(self, combo):
        # Focused as a key press finds it, under the other list if that is open.
        self.js("document.getElementById(arguments[0]).focus()", combo)
        self.browser.press(Keys.ALT, Keys.ARROW_DOWN)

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
            ("pipe list open", lambda: self.open_list("Combo1")),
            ("pressure list open", lambda: self.open_list("Combo2")),
            ("error dialog", lambda: (self.fill(dict(case_of_colour(CYAN), flow="-5")),
                                      self.js("document.getElementById('Command1').click()"))),
        ]
        for scheme, width, height, scale, touch in (("light", 640, 420, 1, False),
                                                    ("dark", 640, 420, 1, False),
                                                    ("light", 360, 740, 3, True)):
            # WebKit's phone is one column by its width alone.
            self.emulate(width, height, scale, touch and ARGS.engine in web_engines.TOUCH, scheme)
            self.open()
            self.js(self.axe_source())
            for state, reach in states:
                with self.subTest(scheme=scheme, width=width, state=state):
                    reach()
                    self.assertEqual(self.run_axe(scheme), [])
                    if touch and state in ("pipe list open", "error dialog"):
                        self.screenshot("page-phone-360-" + state.replace(" ", "-"))


@chromium_only("minimum font sizes")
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
                driver = start_browser("tr-TR", prefs=prefs, width=width, height=700)
                try:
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
    web_page_test.ARGS = ARGS
    unittest.main(argv=argv, verbosity=2)


if __name__ == "__main__":
    main()
