"""The page in the three engines Debian ships, behind one small interface:
Chromium through chromedriver, Firefox ESR through its own WebDriver BiDi
(Debian has no geckodriver) and WebKitGTK through WebKitWebDriver on an X
display of its own.

    browser = web_engines.start("firefox", 360, 740, touch=True, font_px=32)
    browser.open_page("build-web/dremolan.html")
    browser.run("return document.title")      # a function body; promises are awaited
    browser.press("7", Keys.TAB)               # as typed: Ctrl, Shift, Alt held to the end
    browser.click("#Command1")
    browser.screenshot("page.png")
    browser.quit()

What each engine is given for each setting:
- the viewport: Chromium's device metrics, Firefox's browsingContext.setViewport,
  WebKit's window (sized so that its inner size is the one asked for; no
  device scale).
- touch: Chromium's touch emulation; Firefox's preferences for a coarse,
  hoverless primary pointer with touch events; WebKit has no setting for it
  under X, so a WebKit browser asked for touch is refused (TOUCH).
- the default font size: Chromium's and Firefox's preference; WebKitGTK's
  own setting through MiniBrowser's settings file.
- the colour scheme: Chromium's emulated media, Firefox's content colour
  scheme preference, MiniBrowser's dark mode.
- the language: the browser's language preference; WebKit takes the
  process's locale.
"""

import base64
import json
import os
import shutil
import socket
import subprocess
import tempfile
import time

ENGINES = ("chromium", "firefox", "webkit")
# The engines whose pointer can be made a touch screen's.
TOUCH = ("chromium", "firefox")

NULL, SHIFT, CONTROL, ALT, META = "\ue000", "\ue008", "\ue009", "\ue00a", "\ue03d"
MODIFIERS = (SHIFT, CONTROL, ALT, META)


def find_program(names):
    for name in names:
        path = shutil.which(name)
        if path:
            return path
    raise SystemExit("no %s on PATH" % " or ".join(names))


def key_events(keys):
    """The key downs and ups that keys type, as WebDriver's Element Send Keys
    does: a modifier stays down until NULL or the end."""
    events, held = [], []
    for key in "".join(keys):
        if key == NULL:
            events += [("keyUp", k) for k in reversed(held)]
            held = []
        elif key in MODIFIERS:
            if key in held:
                held.remove(key)
                events.append(("keyUp", key))
            else:
                held.append(key)
                events.append(("keyDown", key))
        else:
            events += [("keyDown", key), ("keyUp", key)]
    return events + [("keyUp", k) for k in reversed(held)]


def free_port():
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


class Browser:
    """What every engine does alike; the engines below write the rest."""

    engine = None

    def __init__(self, width, height, touch, font_px, language, scheme, scale):
        self.width, self.height, self.touch = width, height, touch
        self.font_px, self.language, self.scheme, self.scale = font_px, language, scheme, scale
        self.profile = tempfile.mkdtemp(prefix="dremolan-%s-" % self.engine)

    def open_page(self, path, ready=True):
        """Loads a page (a path or a URL) and, unless ready is false, waits
        until the program has shown the form."""
        self.navigate(path if "://" in path else "file://" + os.path.abspath(path))
        if ready:
            self.wait_for("return document.documentElement.dataset.ready === 'true'", "the page did not get ready")

    def wait_for(self, script, what=None, *args):
        for _ in range(200):
            if self.run(script, *args):
                return
            time.sleep(0.025)
        raise AssertionError(what or "waited in vain for: " + script)

    def center(self, selector):
        return self.run("var e = document.querySelector(arguments[0]);"
                        "e.scrollIntoView({block: 'nearest', inline: 'nearest'});"
                        "var r = e.getBoundingClientRect();"
                        "return [Math.round(r.left + r.width / 2), Math.round(r.top + r.height / 2)]", selector)

    def quit(self):
        try:
            self.stop()
        finally:
            shutil.rmtree(self.profile, ignore_errors=True)


class Selenium(Browser):
    """Chromium and WebKitGTK: selenium drives both."""

    def navigate(self, url):
        self.driver.get(url)

    def run(self, script, *args):
        return self.driver.execute_script(script, *args)

    def press(self, *keys):
        from selenium.webdriver.common.action_chains import ActionChains
        actions = ActionChains(self.driver)
        for kind, key in key_events(keys):
            (actions.key_down if kind == "keyDown" else actions.key_up)(key)
        actions.perform()

    def click(self, selector):
        from selenium.webdriver.common.by import By
        self.driver.find_element(By.CSS_SELECTOR, selector).click()

    def tap(self, selector):
        self.click(selector)

    def screenshot(self, path):
        self.driver.save_screenshot(path)

    def stop(self):
        self.driver.quit()


class Chromium(Selenium):
    engine = "chromium"

    def __init__(self, *settings):
        super().__init__(*settings)
        from selenium import webdriver
        from selenium.webdriver.chrome.options import Options
        from selenium.webdriver.chrome.service import Service
        options = Options()
        options.binary_location = os.environ.get("CHROMIUM", find_program(["chromium", "chromium-browser"]))
        for argument in ["--headless=new", "--disable-gpu", "--disable-quic", "--no-first-run",
                         "--disable-background-networking", "--disable-component-update",
                         "--disable-sync", "--window-size=%d,%d" % (self.width, self.height),
                         "--lang=" + self.language, "--force-device-scale-factor=%s" % self.scale,
                         "--user-data-dir=" + self.profile]:
            options.add_argument(argument)
        # Chromium refuses to start as root with its sandbox on.
        if hasattr(os, "geteuid") and os.geteuid() == 0:
            options.add_argument("--no-sandbox")
        prefs = {"intl.accept_languages": self.language}
        if self.font_px:
            prefs["webkit.webprefs.default_font_size"] = self.font_px
        options.add_experimental_option("prefs", prefs)
        self.driver = webdriver.Chrome(service=Service(find_program(["chromedriver"])), options=options)
        self.cdp("Emulation.setLocaleOverride", {"locale": self.language})
        self.cdp("Emulation.setDeviceMetricsOverride", {"width": self.width, "height": self.height,
                                                        "deviceScaleFactor": self.scale, "mobile": self.touch})
        if self.touch:
            self.cdp("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 5})
        if self.scheme != "light":
            self.cdp("Emulation.setEmulatedMedia",
                     {"features": [{"name": "prefers-color-scheme", "value": self.scheme}]})

    def cdp(self, command, arguments=None):
        return self.driver.execute_cdp_cmd(command, arguments or {})

    def tap(self, selector):
        if not self.touch:
            return self.click(selector)
        x, y = self.center(selector)
        self.cdp("Input.dispatchTouchEvent", {"type": "touchStart", "touchPoints": [{"x": x, "y": y}]})
        self.cdp("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})


class WebKit(Selenium):
    """WebKitGTK's MiniBrowser, driven by WebKitWebDriver, on an Xvfb of its
    own (WebKitGTK draws through GTK, which needs a display)."""

    engine = "webkit"
    MINIBROWSER = ("/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser",
                   "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.0/MiniBrowser")

    def __init__(self, *settings):
        super().__init__(*settings)
        if self.touch:
            raise ValueError("WebKitGTK has no touch screen to emulate under X")
        from selenium import webdriver
        from selenium.webdriver.webkitgtk.options import Options
        self.start_display()
        options = Options()
        options.binary_location = next((p for p in self.MINIBROWSER if os.path.exists(p)), self.MINIBROWSER[0])
        # MiniBrowser waits for the driver only when told so.
        options.add_argument("--automation")
        if self.scheme == "dark":
            options.add_argument("--dark-mode")
        if self.font_px:
            settings_file = os.path.join(self.profile, "settings.ini")
            with open(settings_file, "w", encoding="utf-8") as out:
                out.write("[websettings]\ndefault-font-size=%d\n" % self.font_px)
            options.add_argument("--config=" + settings_file)
        # MiniBrowser's toolbar would keep its window at least 447 px wide:
        # its buttons and address entry drawn as small as GTK lets them be.
        gtk = os.path.join(self.profile, "gtk-3.0")
        os.makedirs(gtk)
        with open(os.path.join(gtk, "gtk.css"), "w", encoding="utf-8") as out:
            out.write("* { min-width: 0; min-height: 0; padding: 0; margin: 0; font-size: 1px; }\n")
        locale = self.language.replace("-", "_") + ".UTF-8"
        environment = dict(os.environ, DISPLAY=self.display, LANG=locale, LC_ALL=locale,
                           LANGUAGE=self.language.replace("-", "_"), GDK_BACKEND="x11",
                           XDG_CONFIG_HOME=self.profile)
        # Started here rather than by selenium, whose WebKitGTK driver takes
        # no environment.
        port = free_port()
        self.service = subprocess.Popen([find_program(["WebKitWebDriver"]), "--port=%d" % port],
                                        env=environment, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        for _ in range(200):
            try:
                socket.create_connection(("127.0.0.1", port)).close()
                break
            except OSError:
                time.sleep(0.025)
        self.driver = webdriver.Remote("http://127.0.0.1:%d" % port, options=options)
        self.resize(self.width, self.height)

    def start_display(self):
        read, write = os.pipe()
        self.xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-noreset", "-nolisten", "tcp",
                                      "-screen", "0", "1600x1200x24"], pass_fds=(write,),
                                     stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write)
        with os.fdopen(read) as number:
            self.display = ":" + number.readline().strip()
        if self.display == ":":
            self.xvfb.kill()
            raise RuntimeError("Xvfb did not start")

    def resize(self, width, height):
        # The window's frame and whatever MiniBrowser draws round the page.
        self.driver.set_window_size(width, height)
        for _ in range(3):
            inner = self.run("return [innerWidth, innerHeight]")
            if inner == [width, height]:
                return
            size = self.driver.get_window_size()
            self.driver.set_window_size(size["width"] + width - inner[0], size["height"] + height - inner[1])
            time.sleep(0.1)

    def stop(self):
        try:
            super().stop()
        finally:
            for process in (self.service, self.xvfb):
                process.kill()
                process.wait()


class Firefox(Browser):
    """Firefox ESR over its WebDriver BiDi, on a websocket."""

    engine = "firefox"

    def __init__(self, *settings):
        super().__init__(*settings)
        import websocket
        prefs = {
            "intl.accept_languages": self.language + ", " + self.language.split("-")[0],
            "browser.shell.checkDefaultBrowser": False, "browser.startup.page": 0,
            "browser.startup.homepage_override.mstone": "ignore", "datareporting.policy.dataSubmissionEnabled": False,
            "toolkit.telemetry.reportingpolicy.firstRun": False, "app.update.disabledForTesting": True,
            "browser.aboutwelcome.enabled": False, "remote.prefs.recommended": True,
            # 0 dark, 1 light: what prefers-color-scheme reads in the page.
            "layout.css.prefers-color-scheme.content-override": 0 if self.scheme == "dark" else 1,
        }
        if self.font_px:
            prefs["font.size.variable.x-western"] = self.font_px
        # A phone's finger: a coarse pointer that cannot hover, with touch
        # events; else a mouse (fine, hovering), which headless Firefox
        # would not see by itself.
        pointer = 1 if self.touch else 2 | 4
        prefs.update({"dom.w3c_touch_events.enabled": 1 if self.touch else 0,
                      "ui.primaryPointerCapabilities": pointer, "ui.allPointerCapabilities": pointer})
        with open(os.path.join(self.profile, "user.js"), "w", encoding="utf-8") as out:
            for name, value in prefs.items():
                out.write("user_pref(%s, %s);\n" % (json.dumps(name), json.dumps(value)))
        port = free_port()
        self.process = subprocess.Popen(
            [os.environ.get("FIREFOX", find_program(["firefox-esr", "firefox"])), "--headless", "--no-remote",
             "--remote-debugging-port=%d" % port, "--profile", self.profile, "about:blank"],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, env=dict(os.environ, MOZ_HEADLESS="1"))
        self.next_id = 0
        for _ in range(200):
            try:
                self.socket = websocket.create_connection("ws://127.0.0.1:%d/session" % port,
                                                          suppress_origin=True)
                break
            except (OSError, websocket.WebSocketException):
                if self.process.poll() is not None:
                    raise RuntimeError("Firefox did not start")
                time.sleep(0.05)
        else:
            self.process.kill()
            raise RuntimeError("Firefox's WebDriver BiDi did not answer")
        self.command("session.new", {"capabilities": {}})
        self.context = self.command("browsingContext.getTree", {})["contexts"][0]["context"]
        self.command("browsingContext.setViewport", {
            "context": self.context, "viewport": {"width": self.width, "height": self.height},
            "devicePixelRatio": self.scale})

    def command(self, method, params):
        self.next_id += 1
        self.socket.send(json.dumps({"id": self.next_id, "method": method, "params": params}))
        while True:
            message = json.loads(self.socket.recv())
            if message.get("id") != self.next_id:
                continue  # an event
            if message.get("type") == "error":
                raise RuntimeError("%s: %s: %s" % (method, message.get("error"), message.get("message")))
            return message["result"]

    def navigate(self, url):
        self.command("browsingContext.navigate", {"context": self.context, "url": url, "wait": "complete"})

    @staticmethod
    def local(value):
        if value is None:
            return {"type": "null"}
        if isinstance(value, bool):
            return {"type": "boolean", "value": value}
        if isinstance(value, (int, float)):
            return {"type": "number", "value": value}
        if isinstance(value, str):
            return {"type": "string", "value": value}
        if isinstance(value, (list, tuple)):
            return {"type": "array", "value": [Firefox.local(v) for v in value]}
        return {"type": "object", "value": [[k, Firefox.local(v)] for k, v in value.items()]}

    @staticmethod
    def remote(value):
        kind, inner = value["type"], value.get("value")
        if kind in ("undefined", "null"):
            return None
        if kind == "number" and isinstance(inner, str):
            return float(inner.replace("Infinity", "inf"))  # NaN, -0, ±Infinity
        if kind == "array":
            return [Firefox.remote(v) for v in inner]
        if kind == "object":
            return {k if isinstance(k, str) else Firefox.remote(k): Firefox.remote(v) for k, v in inner}
        if kind in ("node", "window", "function"):
            return value
        return inner

    def run(self, script, *args):
        result = self.command("script.callFunction", {
            "functionDeclaration": "async function() {\n%s\n}" % script, "awaitPromise": True,
            "arguments": [self.local(a) for a in args], "target": {"context": self.context},
            "resultOwnership": "none", "serializationOptions": {"maxObjectDepth": 8}})
        if result["type"] == "exception":
            raise RuntimeError("script failed: %s" % result["exceptionDetails"].get("text"))
        return self.remote(result["result"])

    def actions(self, source):
        self.command("input.performActions", {"context": self.context, "actions": [source]})

    def press(self, *keys):
        self.actions({"type": "key", "id": "keyboard",
                      "actions": [{"type": kind, "value": key} for kind, key in key_events(keys)]})

    def pointer(self, selector, kind):
        x, y = self.center(selector)
        self.actions({"type": "pointer", "id": kind, "parameters": {"pointerType": kind},
                      "actions": [{"type": "pointerMove", "x": x, "y": y},
                                  {"type": "pointerDown", "button": 0}, {"type": "pointerUp", "button": 0}]})
        self.command("input.releaseActions", {"context": self.context})

    def click(self, selector):
        self.pointer(selector, "mouse")

    def tap(self, selector):
        self.pointer(selector, "touch" if self.touch else "mouse")

    def screenshot(self, path):
        data = self.command("browsingContext.captureScreenshot", {"context": self.context})["data"]
        with open(path, "wb") as out:
            out.write(base64.b64decode(data))

    def stop(self):
        try:
            self.command("session.end", {})
            self.socket.close()
        except Exception:  # the browser has gone already
            pass
        finally:
            self.process.terminate()
            try:
                self.process.wait(10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()


def start(engine, width=640, height=420, touch=False, font_px=None, language="tr-TR", scheme="light", scale=1):
    """A browser of engine (one of ENGINES) with a viewport of width × height
    CSS pixels, a touch screen's pointer or a mouse, a default font size in
    pixels or the engine's own, the language and the colour scheme ("light"
    or "dark") given."""
    kinds = {"chromium": Chromium, "firefox": Firefox, "webkit": WebKit}
    return kinds[engine](width, height, touch, font_px, language, scheme, scale)
