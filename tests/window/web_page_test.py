#!/usr/bin/env python3
"""The calculator page as a person uses it: real key presses and clicks in
one of the three engines (web_engines.py), from file://, once with an English
and once with a Turkish browser language. Runs the shared request table
(printed by request_cases_json) and saves screenshots at device scale factors
1 and 1.5. What only Chromium's own protocol can check (the accessibility
tree, scripts run before the page's own) is checked in Chromium alone.

    web_page_test.py --page build-web/dremolan.html --cases request_cases_json.js
                     [--engine chromium|firefox|webkit] [--screenshots DIR]
"""

import argparse
import functools
import json
import os
import subprocess
import sys
import time
import unittest

from selenium.webdriver.common.keys import Keys

import web_engines

ARGS = None
CASES = []
PIPE_SIZES = [
    '6.2  (1/8", DN 6)', '8.8  (1/4", DN 8)', '12.5  (3/8", DN 10)', '16.0  (1/2", DN 15)',
    '21.6  (3/4", DN 20)', '27.2  (1", DN 25)', '35.9  (1 1/4", DN 32)', '41.8  (1 1/2", DN 40)',
    '53.0  (2", DN 50)', '68.8  (2 1/2", DN 65)', '80.8  (3", DN 80)', '105.3  (4", DN 100)',
    '130.0  (5", DN 125)', '155.4  (6", DN 150)',
]
PRESSURES = [" " + (str(h // 2) if h % 2 == 0 else str(h // 2) + ".5") for h in range(6, 33)]
ENTRIES = ["Text1", "Text2", "Combo1", "Combo2"]


def start_browser(language, scale=1, prefs=None, **settings):
    """Headless Chromium's selenium driver, for the checks that need its own
    protocol; prefs are more of its preferences (font sizes)."""
    browser = web_engines.start("chromium", language=language, scale=scale, settings=prefs, **settings)
    browser.driver.browser = browser
    return browser.driver


def quit_browser(driver):
    driver.browser.quit()


def open_page(driver, page):
    """Loads the page and waits until the program has shown the form."""
    driver.browser.open_page(page)


def chromium_only(why):
    """Skips a test, or a class's tests, in the other engines: a check made
    through Chromium's own protocol (why)."""
    def skip_elsewhere():
        if ARGS.engine != "chromium":
            raise unittest.SkipTest("Chromium only: " + why)

    def mark(test):
        if isinstance(test, type):
            set_up = test.setUpClass.__func__
            test.setUpClass = classmethod(lambda cls: (skip_elsewhere(), set_up(cls)))
            return test

        @functools.wraps(test)
        def checked(self):
            skip_elsewhere()
            return test(self)
        return checked
    return mark


class PageTest(unittest.TestCase):
    language = "en-US"
    separator = "."

    @classmethod
    def setUpClass(cls):
        cls.browser = web_engines.start(ARGS.engine, language=cls.language)
        cls.driver = getattr(cls.browser, "driver", None)

    @classmethod
    def tearDownClass(cls):
        cls.browser.quit()

    def setUp(self):
        self.browser.open_page(ARGS.page)

    def js(self, script, *args):
        return self.browser.run(script, *args)

    def attr(self, element_id, name):
        return self.js("return document.getElementById(arguments[0]).getAttribute(arguments[1])",
                       element_id, name)

    def value(self, element_id):
        return self.js("return document.getElementById(arguments[0]).value", element_id)

    def click(self, element_id):
        self.browser.click("#" + element_id)

    def press(self, *keys):
        self.browser.press(*keys)

    def send_keys(self, element_id, *keys):
        """Keys typed into an entry, at the end of its text, as WebDriver's
        Element Send Keys types them."""
        self.js("var e = document.getElementById(arguments[0]); e.focus();"
                "e.setSelectionRange(e.value.length, e.value.length)", element_id)
        self.press(*keys)

    def focused_id(self):
        return self.js("return document.activeElement.id")

    def type_into(self, element_id, text):
        self.click(element_id)
        self.press(Keys.CONTROL, "a", Keys.NULL, Keys.DELETE, text)

    def paste_into(self, element_id, text):
        # As a paste arrives: the whole text at once, in place of the
        # selection, through the browser's editing (which keeps to a
        # maxlength where there is one).
        self.click(element_id)
        self.press(Keys.CONTROL, "a")
        self.js("document.execCommand('insertText', false, arguments[0])", text)

    def result(self):
        return self.js("var e = document.getElementById('Label10');"
                       "return [e.textContent, getComputedStyle(e).color];")

    def dialog(self):
        """The texts of the dialogs shown."""
        return self.js("return Array.from(document.querySelectorAll('dialog'), d => d.innerText)")

    def expected_text(self, shown):
        return shown.replace(".", self.separator)

    # The first show and the lists.
    def test_starts_empty_with_the_focus_in_the_flow_entry(self):
        self.assertEqual(self.focused_id(), "Text1")
        for entry in ENTRIES:
            self.assertEqual(self.value(entry), "", entry)
        self.assertEqual(self.result()[0], "")
        self.assertEqual(self.js("return document.title"), "Dremolan")
        self.assertTrue(self.js("return document.querySelector('link[rel=icon]').href"
                                ".startsWith('data:image/png;base64,')"))

    def test_lists_hold_the_catalogue_and_the_pressures_unsorted(self):
        for combo, items in (("Combo1", PIPE_SIZES), ("Combo2", PRESSURES)):
            self.assertEqual(self.attr(combo, "role"), "combobox")
            self.assertEqual(self.attr(combo, "aria-expanded"), "false")
            list_id = self.attr(combo, "aria-controls")
            texts = self.js("return Array.from(document.querySelectorAll("
                            "'#' + arguments[0] + ' [role=option]'), o => o.textContent)", list_id)
            self.assertEqual(texts, items)
            self.assertTrue(self.js("return document.getElementById(arguments[0]).hidden", list_id))
            self.assertEqual(self.js("return document.querySelector('#' + arguments[0] + ' + button')"
                                     ".getAttribute('tabindex')", combo), "-1")

    def test_labels_name_their_entries_by_the_desktop_captions(self):
        names = {"Text1": "Serbest Hava Debisi :", "Text2": "Boru Uzunluğu :",
                 "Combo1": "Boru İç Çapı :", "Combo2": "Giriş Basıncı :"}
        for entry, caption in names.items():
            label = self.js("return document.querySelector('label[for=' + arguments[0] + ']')"
                            ".textContent", entry)
            self.assertEqual(label, caption)
        self.assertEqual(self.js("var b = document.getElementById('Command1');"
                                 "return [b.localName, b.innerText]"), ["button", "Hesapla"])
        self.assertIn("efektif", self.attr("Label12", "title"))
        self.assertEqual(self.js("return document.querySelectorAll('#Frame1 svg line').length"), 3)

    def test_tab_goes_through_the_entries_and_the_button(self):
        for expected in ["Text2", "Combo1", "Combo2", "Command1"]:
            self.press(Keys.TAB)
            self.assertEqual(self.focused_id(), expected)

    def test_enter_in_an_entry_changes_nothing(self):
        for entry in ENTRIES:
            self.type_into(entry, "7")
            self.press(Keys.ENTER)
            self.assertEqual(self.value(entry), "7", entry)
        self.assertEqual(self.result()[0], "")
        self.assertEqual(self.dialog(), [])

    def test_picking_an_item_puts_its_whole_text_in_the_field(self):
        # Alt+Down opens the list; the arrows move in it; Enter takes the item.
        self.click("Combo1")
        self.press(Keys.ALT, Keys.ARROW_DOWN)
        self.assertEqual(self.attr("Combo1", "aria-expanded"), "true")
        self.assertFalse(self.js("return document.getElementById('Combo1-list').hidden"))
        self.press(Keys.ARROW_DOWN * 9, Keys.ENTER)
        self.assertEqual(self.value("Combo1"), '53.0  (2", DN 50)')
        self.assertEqual(self.attr("Combo1", "aria-expanded"), "false")
        # The button beside the field opens it too, and a click takes an item.
        self.js("document.querySelector('#Combo2 + button').click()")
        self.assertEqual(self.attr("Combo2", "aria-expanded"), "true")
        self.click("Combo2-list-8")
        self.assertEqual(self.value("Combo2"), " 7")
        self.send_keys("Text1", "10")
        self.type_into("Text2", "100")
        self.click("Command1")
        self.assertEqual(self.result(), [self.expected_text("0.199"), "rgb(128, 0, 0)"])

    def test_typed_text_stays_as_typed(self):
        self.type_into("Combo1", "5")
        self.assertEqual(self.value("Combo1"), "5")
        self.assertEqual(self.js("return document.querySelectorAll('#Combo1-list [role=option]')"
                                 ".length"), 14)

    # The shared request table, by mouse and by keyboard.
    def test_requests_show_the_graded_loss(self):
        for number, case in enumerate(CASES):
            with self.subTest(case=case):
                self.type_into("Text1", case["flow"])
                self.type_into("Text2", case["length"])
                self.type_into("Combo1", case["diameter"])
                self.type_into("Combo2", case["pressure"])
                if number % 2 == 0:
                    self.click("Command1")
                else:
                    self.press(Keys.TAB)
                    self.assertEqual(self.focused_id(), "Command1")
                    self.press(Keys.SPACE if number % 4 == 1 else Keys.ENTER)
                text, color = self.result()
                self.assertEqual(text, self.expected_text(case["shown"]))
                self.assertEqual(color, "rgb(%d, %d, %d)" % tuple(case["color"]))
                words = self.js("var id = document.getElementById('Label10')"
                                ".getAttribute('aria-describedby');"
                                "return document.getElementById(id).textContent")
                self.assertIn(" " + text + " bar", words)
                self.assertIn(case["grade"], words)
                self.assertEqual(self.dialog(), [])

    def test_a_pasted_text_of_forty_thousand_characters_is_read_whole(self):
        # The number is at the very end, after zeros: a cut text would read
        # as 0 and show 0.0.
        for entry, number, shown, color in (("Text1", "05", "0.055", "rgb(0, 128, 128)"),
                                            ("Text2", "0200", "0.397", "rgb(128, 0, 0)"),
                                            ("Combo1", "068.8", "0.054", "rgb(0, 128, 128)"),
                                            ("Combo2", "05", "0.278", "rgb(128, 0, 0)")):
            with self.subTest(entry=entry):
                for typed, text in zip(ENTRIES, ["10", "100", "53", "7"]):
                    self.type_into(typed, text)
                pasted = "0" * (40000 - len(number)) + number
                self.paste_into(entry, pasted)
                self.assertEqual(self.js("return document.getElementById(arguments[0]).value",
                                         entry), pasted)
                self.click("Command1")
                self.assertEqual(self.result(), [self.expected_text(shown), color])
                self.assertEqual(self.dialog(), [])

    def test_failure_shows_the_message_and_leaves_the_result(self):
        case = CASES[0]
        for entry, key in zip(ENTRIES, ["flow", "length", "diameter", "pressure"]):
            self.type_into(entry, case[key])
        self.click("Command1")
        before = self.result()
        self.type_into("Text1", "-5")
        for close_with_escape in (True, False):
            self.click("Command1")
            dialogs = self.dialog()
            self.assertEqual(len(dialogs), 1)
            self.assertIn("Geçersiz değer", dialogs[0])
            self.assertEqual(self.focused_id(), "")  # the dialog's button
            self.assertEqual(self.js("return document.activeElement.textContent"), "Tamam")
            if close_with_escape:
                self.press(Keys.ESCAPE)
            else:
                self.browser.click("dialog button")
            self.assertEqual(self.dialog(), [])
            self.assertEqual(self.focused_id(), "Command1")
            self.assertEqual(self.result(), before)
        # The page goes on.
        self.type_into("Text1", "10")
        self.type_into("Combo1", "68.8")
        self.click("Command1")
        self.assertEqual(self.result(), [self.expected_text("0.054"), "rgb(0, 128, 128)"])

    def calculate(self, flow):
        self.type_into("Text1", flow)
        self.type_into("Text2", "100")
        self.type_into("Combo1", "53")
        self.type_into("Combo2", "7")
        self.click("Command1")

    def test_a_result_too_wide_for_its_box_is_elided_and_whole_in_its_texts(self):
        self.calculate("100000")
        text = self.result()[0]
        self.assertGreater(len(text), 8)
        box = self.js("var e = document.getElementById('Label10'); var s = getComputedStyle(e);"
                      "return [e.scrollWidth > e.clientWidth, s.textOverflow, s.overflowX, e.title];")
        self.assertEqual(box[:3], [True, "ellipsis", "hidden"])
        self.assertIn(text, box[3])

    # Heard as well as seen: the accessibility tree as Chromium hands it to a
    # screen reader.
    def ax_node(self, selector):
        """The accessibility node of the element that selector finds."""
        document = self.driver.execute_cdp_cmd("DOM.getDocument", {"depth": 0})
        found = self.driver.execute_cdp_cmd("DOM.querySelector", {
            "nodeId": document["root"]["nodeId"], "selector": selector})
        self.assertNotEqual(found["nodeId"], 0, selector)
        backend = self.driver.execute_cdp_cmd("DOM.describeNode", {
            "nodeId": found["nodeId"]})["node"]["backendNodeId"]
        for node in self.driver.execute_cdp_cmd("Accessibility.getFullAXTree", {})["nodes"]:
            if node.get("backendDOMNodeId") == backend:
                return node
        self.fail("no accessibility node for " + selector)

    @staticmethod
    def ax(node, field):
        return node.get(field, {}).get("value", "")

    @chromium_only("the accessibility tree")
    def test_entries_are_named_by_their_captions_and_described_by_their_units(self):
        rows = [("Text1", "Serbest Hava Debisi :", "m3/dk"), ("Text2", "Boru Uzunluğu :", "m"),
                ("Combo1", "Boru İç Çapı :", "mm"), ("Combo2", "Giriş Basıncı :", "bar (efektif)")]
        for entry, name, unit in rows:
            node = self.ax_node("#" + entry)
            self.assertEqual(self.ax(node, "name"), name, entry)
            self.assertEqual(self.ax(node, "description"), unit, entry)
        for combo, name in (("Combo1", "Boru İç Çapı listesi"), ("Combo2", "Giriş Basıncı listesi")):
            self.assertEqual(self.ax(self.ax_node("#%s + button" % combo), "name"), name)
        # Read in document order, each row is its caption, its entry, its unit.
        order = self.js("return Array.from(document.querySelectorAll('.form [id]'), e => e.id)")
        rows_read = [i for i in order if i in
                     ("Label1", "Text1", "Label5", "Label2", "Text2", "Label6",
                      "Label3", "Combo1", "Label7", "Label4", "Combo2", "Label8")]
        self.assertEqual(rows_read, ["Label1", "Text1", "Label5", "Label2", "Text2", "Label6",
                                     "Label3", "Combo1", "Label7", "Label4", "Combo2", "Label8"])

    @chromium_only("the accessibility tree")
    def test_one_hidden_heading_names_the_window(self):
        headings = [n for n in self.driver.execute_cdp_cmd("Accessibility.getFullAXTree", {})["nodes"]
                    if self.ax(n, "role") == "heading" and not n.get("ignored")]
        self.assertEqual([self.ax(n, "name") for n in headings], ["Dremolan"])
        size = self.js("var r = document.querySelector('h1').getBoundingClientRect();"
                       "return [document.querySelectorAll('h1').length, r.width, r.height];")
        self.assertEqual(size[0], 1)
        self.assertLessEqual(size[1] * size[2], 1)

    @chromium_only("the accessibility tree")
    def test_the_result_is_an_output_named_by_its_frame(self):
        self.assertEqual(self.js("return document.getElementById('Label10').localName"), "output")
        self.type_into("Text1", "10")
        self.type_into("Text2", "100")
        self.type_into("Combo1", "53")
        self.type_into("Combo2", "7")
        self.click("Command1")
        node = self.ax_node("#Label10")
        self.assertEqual(self.ax(node, "name"), "Basınç Kaybı")
        self.assertIn("çok yüksek", self.ax(node, "description"))
        # Said once, by the live region, not again by the box.
        self.assertEqual(self.attr("Label10", "aria-live"), "off")

    def test_the_live_region_is_emptied_and_refilled_after_every_press(self):
        self.assertEqual(self.js("return document.querySelectorAll('[role=status]').length"), 1)
        if ARGS.engine == "chromium":  # the role as Chromium's accessibility tree hands it on
            self.assertEqual(self.ax(self.ax_node("[role=status]"), "role"), "status")
        # Every text the region holds, in turn.
        self.js("window.heard = []; var r = document.querySelector('[role=status]');"
                "new MutationObserver(function() { heard.push(r.textContent); })"
                ".observe(r, {childList: true, characterData: true, subtree: true});")
        self.type_into("Text1", "10")
        self.type_into("Text2", "100")
        self.type_into("Combo1", "53")
        self.type_into("Combo2", "7,5")
        for _ in range(2):
            self.click("Command1")
            self.wait_for("return document.querySelector('[role=status]').textContent !== ''")
        self.type_into("Combo2", "14")
        self.click("Command1")
        self.wait_for("return heard.length >= 5 && heard[heard.length - 1] !== ''")
        heard = [t for t in self.js("return heard")]
        above = ("Basınç kaybı %s bar: çok yüksek, %s bar sınırının üstünde. Uyarı: Giriş Basıncı "
                 "7,5 yazıldı, 7 olarak okundu; ondalık ayırıcı noktadır."
                 % (self.expected_text("0.199"), self.expected_text("0.1")))
        within = ("Basınç kaybı %s bar: kabul edilebilir, %s bar sınırı içinde."
                  % (self.expected_text("0.099"), self.expected_text("0.1")))
        self.assertEqual(heard, [above, "", above, "", within])
        self.assertEqual(self.focused_id(), "Command1")
        # A failed press says nothing of its own: its dialog speaks.
        self.type_into("Text1", "-5")
        self.click("Command1")
        self.assertEqual(len(self.dialog()), 1)
        time.sleep(0.3)
        self.assertEqual(self.js("return heard.length"), 5)

    def wait_for(self, script, tries=100):
        for _ in range(tries):
            if self.js(script):
                return
            time.sleep(0.02)
        self.fail("waited in vain for: " + script)


class TurkishPageTest(PageTest):
    language = "tr-TR"
    separator = ","

    def test_reads_the_separator_from_the_browser_language(self):
        self.assertEqual(self.js("return navigator.language"), "tr-TR")


# Run in the page before its own scripts: the program's WebAssembly is held
# back until the test calls letProgramGo(), so that the page is certainly
# not ready while the test presses keys and buttons.
HOLD_PROGRAM = """
var instantiate = WebAssembly.instantiate;
var held = new Promise(function(resolve) { window.letProgramGo = resolve; });
WebAssembly.instantiate = function() {
  var args = arguments;
  return held.then(function() { return instantiate.apply(WebAssembly, args); });
};
"""

# Fills the entries and clicks Hesapla as soon as the button is in the page,
# noting whether the program was ready then.
CLICK_AT_ONCE = """
new MutationObserver(function(records, observer) {
  var button = document.getElementById('Command1');
  if (!button) return;
  observer.disconnect();
  var values = %s;
  Object.keys(values).forEach(function(id) { document.getElementById(id).value = values[id]; });
  window.readyAtClick = document.documentElement.dataset.ready === 'true';
  button.click();
}).observe(document, {childList: true, subtree: true});
"""

# Notes, frame by frame from the form's arrival until the program is ready,
# each change in what the page shows: whether the form is drawn, the message
# that the program cannot run, and the words that it is starting.
WATCH_START = """
window.shown = [];
requestAnimationFrame(function watch() {
  var seen = ['Form1', 'unavailable', 'starting'].filter(function(id) {
    var e = document.getElementById(id), style = e && getComputedStyle(e);
    return style && style.display !== 'none' && style.visibility === 'visible';
  }).join(' ');
  if (document.getElementById('Form1') && shown[shown.length - 1] !== seen) shown.push(seen);
  if (document.documentElement.dataset.ready !== 'true') requestAnimationFrame(watch);
});
"""


def contrast(first, second):
    """WCAG's contrast ratio of two colours as CSS computes them, rgb(…)."""
    def luminance(colour):
        channels = [int(c) / 255 for c in colour[colour.index("(") + 1:-1].split(",")[:3]]
        r, g, b = [c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4 for c in channels]
        return 0.2126 * r + 0.7152 * g + 0.0722 * b
    lighter, darker = sorted((luminance(first), luminance(second)), reverse=True)
    return (lighter + 0.05) / (darker + 0.05)


class ResultBorderTest(unittest.TestCase):
    """The result box is white in either colour scheme, and its frame stands
    out from it (3:1, WCAG's measure for a control's edge)."""

    def test_the_border_stands_out_from_the_box_in_either_scheme(self):
        for scheme in ("light", "dark"):
            with self.subTest(scheme=scheme):
                browser = web_engines.start(ARGS.engine, scheme=scheme)
                try:
                    browser.open_page(ARGS.page)
                    for entry, text in zip(ENTRIES, ["10", "100", "53", "7"]):
                        browser.click("#" + entry)
                        browser.press(text)
                    browser.click("#Command1")
                    dark, border, background, color = browser.run(
                        "var s = getComputedStyle(document.getElementById('Label10'));"
                        "return [matchMedia('(prefers-color-scheme: dark)').matches,"
                        " s.borderTopColor, s.backgroundColor, s.color];")
                    self.assertEqual(dark, scheme == "dark", "the scheme took no effect")
                    self.assertEqual([background, color], ["rgb(255, 255, 255)", "rgb(128, 0, 0)"])
                    self.assertGreaterEqual(contrast(border, background), 3, border)
                    if ARGS.screenshots:
                        browser.screenshot(os.path.join(ARGS.screenshots, "page-%s-%s.png" % (ARGS.engine, scheme)))
                finally:
                    browser.quit()


@chromium_only("scripts run before the page's own")
class EarlyPressTest(unittest.TestCase):
    """The page is drawn before its program is ready: what is pressed then is
    answered once it is, as it would have been after."""

    language, separator = PageTest.language, PageTest.separator
    setUpClass = PageTest.__dict__["setUpClass"]
    tearDownClass = PageTest.__dict__["tearDownClass"]
    js, attr, value, click, press = PageTest.js, PageTest.attr, PageTest.value, PageTest.click, PageTest.press
    send_keys, focused_id, type_into = PageTest.send_keys, PageTest.focused_id, PageTest.type_into
    result, expected_text, wait_for = PageTest.result, PageTest.expected_text, PageTest.wait_for

    def open_with(self, source, page=None):
        script = self.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": source})
        try:
            self.driver.get("file://" + os.path.abspath(page or ARGS.page))
        finally:
            self.driver.execute_cdp_cmd("Page.removeScriptToEvaluateOnNewDocument",
                                        {"identifier": script["identifier"]})

    def ready(self):
        return self.js("return document.documentElement.dataset.ready === 'true'")

    def let_go(self):
        self.assertFalse(self.ready())
        self.js("letProgramGo()")
        self.wait_for("return document.documentElement.dataset.ready === 'true'")

    def test_hesapla_pressed_before_ready_shows_the_result(self):
        for number, case in enumerate(CASES[:4]):
            with self.subTest(case=case):
                self.open_with(HOLD_PROGRAM)
                for entry, key in zip(ENTRIES, ["flow", "length", "diameter", "pressure"]):
                    self.click(entry)
                    self.press(case[key])
                if number % 2 == 0:
                    self.click("Command1")
                else:
                    self.press(Keys.TAB, Keys.SPACE)
                self.assertEqual(self.result()[0], "")
                self.let_go()
                self.wait_for("return document.getElementById('Label10').textContent !== ''")
                text, color = self.result()
                self.assertEqual(text, self.expected_text(case["shown"]))
                self.assertEqual(color, "rgb(%d, %d, %d)" % tuple(case["color"]))
                self.assertEqual(self.focused_id(), "Command1")
                self.assertEqual([self.value(e) for e in ENTRIES],
                                 [case[k] for k in ["flow", "length", "diameter", "pressure"]])

    def test_hesapla_clicked_as_soon_as_it_is_there_is_answered(self):
        case = CASES[0]
        values = dict(zip(ENTRIES, [case[k] for k in ["flow", "length", "diameter", "pressure"]]))
        self.open_with(CLICK_AT_ONCE % json.dumps(values))
        self.wait_for("return document.documentElement.dataset.ready === 'true' &&"
                      " document.getElementById('Label10').textContent !== ''")
        self.assertFalse(self.js("return window.readyAtClick"))
        self.assertEqual(self.result()[0], self.expected_text(case["shown"]))

    def test_a_list_opened_before_ready_is_open_once_ready(self):
        # By its button: the list opens and the focus goes to its entry.
        self.open_with(HOLD_PROGRAM)
        self.wait_for("return document.activeElement.id === 'Text1'")
        self.js("document.querySelector('#Combo2 + button').click()")
        self.let_go()
        self.wait_for("return document.getElementById('Combo2').getAttribute('aria-expanded') === 'true'")
        self.assertFalse(self.js("return document.getElementById('Combo2-list').hidden"))
        self.assertEqual(self.focused_id(), "Combo2")
        # By the keyboard: Down opens it, Down again moves in it, Enter takes
        # the item, and the focus stays where the user put it.
        self.open_with(HOLD_PROGRAM)
        self.click("Combo1")
        self.press(Keys.ARROW_DOWN, Keys.ARROW_DOWN, Keys.ARROW_DOWN, Keys.ENTER)
        self.assertEqual(self.value("Combo1"), "")
        self.let_go()
        self.wait_for("return document.getElementById('Combo1').value !== ''")
        self.assertEqual(self.value("Combo1"), PIPE_SIZES[1])
        self.assertEqual(self.attr("Combo1", "aria-expanded"), "false")
        self.assertEqual(self.focused_id(), "Combo1")
        # Enter in an entry changes nothing, before as after.
        self.open_with(HOLD_PROGRAM)
        self.send_keys("Text2", "7", Keys.ENTER)
        self.let_go()
        self.assertEqual(self.focused_id(), "Text2")
        self.assertEqual(self.value("Text2"), "7")
        self.assertEqual(self.result()[0], "")
        self.assertEqual(self.js("return document.querySelectorAll('[aria-expanded=true]').length"), 0)

    def test_a_slow_start_keeps_the_form_and_says_it_is_starting(self):
        # A slow device: the program held until the words are there, then
        # compiled and started with the processor twenty times slower.
        self.driver.execute_cdp_cmd("Emulation.setCPUThrottlingRate", {"rate": 20})
        try:
            self.open_with(WATCH_START + HOLD_PROGRAM)
            self.wait_for("return shown.indexOf('Form1 starting') >= 0", tries=500)
            self.js("letProgramGo()")
            self.wait_for("return document.documentElement.dataset.ready === 'true'", tries=1500)
        finally:
            self.driver.execute_cdp_cmd("Emulation.setCPUThrottlingRate", {"rate": 1})
        self.assertEqual(self.js("return shown"), ["Form1", "Form1 starting", "Form1"])

    def test_the_page_runs_without_decompression_streams(self):
        self.open_with("delete window.DecompressionStream;")
        self.wait_for("return document.documentElement.dataset.ready === 'true'")
        self.assertIsNone(self.js("return window.DecompressionStream || null"))
        self.type_into("Text1", "10")
        self.type_into("Text2", "100")
        self.type_into("Combo1", "53")
        self.type_into("Combo2", "7")
        self.click("Command1")
        self.assertEqual(self.result(), [self.expected_text("0.199"), "rgb(128, 0, 0)"])


class ScaleTest(unittest.TestCase):
    """Every caption fits its control at device scale factors 1 and 1.5."""

    def test_captions_fit_at_both_scales(self):
        # WebKit's driver sets no device scale.
        for scale in (1, 1.5) if ARGS.engine != "webkit" else (1,):
            browser = web_engines.start(ARGS.engine, scale=scale)
            try:
                browser.open_page(ARGS.page)
                for entry, text in (("Text1", "10"), ("Text2", "100"),
                                    ("Combo1", '53.0  (2", DN 50)'), ("Combo2", " 7")):
                    browser.click("#" + entry)
                    browser.press(text)
                browser.click("#Command1")
                overflowing = browser.run(
                    "return Array.from(document.querySelectorAll('.label, button, .frame-title'))"
                    ".filter(e => e.id !== 'Label10' && e.offsetParent !== null &&"
                    " (e.scrollWidth > e.clientWidth + 0 || e.scrollHeight > e.clientHeight + 1))"
                    ".map(e => e.id || e.textContent)")
                self.assertEqual(overflowing, [], "scale %s" % scale)
                if ARGS.screenshots:
                    os.makedirs(ARGS.screenshots, exist_ok=True)
                    browser.screenshot(os.path.join(ARGS.screenshots, "page-%s-%s.png" % (ARGS.engine, scale)))
            finally:
                browser.quit()


def parse_arguments(required=()):
    """The page, the shared request table (printed by request_cases_json under
    node), where screenshots go, and the options in required, as (name, help);
    the rest is for unittest."""
    parser = argparse.ArgumentParser()
    parser.add_argument("--page", required=True)
    parser.add_argument("--cases", required=True, help="request_cases_json.js, run with node")
    parser.add_argument("--screenshots")
    parser.add_argument("--engine", choices=web_engines.ENGINES, default="chromium")
    for name, text in required:
        parser.add_argument(name, required=True, help=text)
    args, rest = parser.parse_known_args()
    # The engines' tests run side by side, each may be the first to save one.
    if args.screenshots:
        os.makedirs(args.screenshots, exist_ok=True)
    cases = json.loads(subprocess.run(["node", args.cases], check=True, capture_output=True,
                                      text=True).stdout)
    if not cases:
        raise SystemExit("no request cases")
    return args, cases, [sys.argv[0]] + rest


def main():
    global ARGS, CASES
    ARGS, CASES, argv = parse_arguments()
    unittest.main(argv=argv, verbosity=2)


if __name__ == "__main__":
    main()
