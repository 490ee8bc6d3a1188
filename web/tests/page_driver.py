"""The browser the page's browser tests and the web benches start, and what the tests do on the
page through it. The tests import it from beside them; tools/bench_web*.py put this folder on
their path.

One engine for the whole run, from VUVU_BROWSER: "chromium" (the default, headless) or "webkit"
(WebKitGTK's MiniBrowser driven by WebKitWebDriver, the engine of every browser on an iPhone,
in a display of its own: an Xvfb started with the first browser and stopped with the process).
"""
import atexit
import base64
import contextlib
import ctypes
import glob
import os
import signal
import subprocess
import unittest
import warnings

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait


ENGINE = os.environ.get("VUVU_BROWSER", "chromium")
if ENGINE not in ("chromium", "webkit"):
    raise SystemExit(f"VUVU_BROWSER is {ENGINE!r}: chromium or webkit")
WEBKIT = ENGINE == "webkit"
# Where WebKit has no way for a test to do what it does in Chromium, the reason, said once.
NO_CDP = "WebKit's driver has no DevTools Protocol"


def browser(width=1280, height=1000, language="zh-CN", prefs=None, console=False, downloads=None, offline=False):
    """The run's browser, as chromium() takes it. In WebKit prefs, console, downloads and offline
    have no driver command behind them: the tests that need them say so (see console_errors,
    downloaded, set_offline)."""
    if WEBKIT:
        return webkit(width, height, language)
    return chromium(width, height, language, prefs, console, downloads, offline)


def shot_name(name):
    """A screenshot's (or a saved picture's) file name "web-…", "webkit-…" in WebKit, so that the
    two engines' lie side by side."""
    return "webkit-" + name.removeprefix("web-") if WEBKIT else name


def screenshot(driver, folder, name):
    """Saves the window as folder/shot_name(name)."""
    os.makedirs(folder, exist_ok=True)
    driver.save_screenshot(os.path.join(folder, shot_name(name)))


_display = None


def _stop_display():
    global _display
    if _display:
        _display.terminate()
        _display.wait()
        _display = None


def display():
    """A throwaway X display (Xvfb) for WebKit's window; the same one for every browser of the
    process. Xvfb picks a free number itself and dies with the process, even one killed."""
    global _display
    if _display:
        return
    libc = ctypes.CDLL(None, use_errno=True)
    _display = subprocess.Popen(
        ["Xvfb", "-displayfd", "1", "-screen", "0", "1920x4200x24", "-nolisten", "tcp", "-noreset"],
        stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
        preexec_fn=lambda: libc.prctl(1, signal.SIGTERM))  # PR_SET_PDEATHSIG
    number = _display.stdout.readline().decode().strip()
    if not number.isdigit():
        raise RuntimeError("Xvfb did not start")
    os.environ["DISPLAY"] = ":" + number
    atexit.register(_stop_display)


def webkit(width=1280, height=1000, language="zh-CN"):
    """WebKitGTK's MiniBrowser in automation mode, its window this size (its narrowest is wider
    than a phone's, and WebKit's driver cannot emulate one: see narrow())."""
    display()
    # The page's language is the process's (WebKitGTK reads it from the environment).
    if language:
        os.environ["LANGUAGE"] = language.replace("-", "_")
    # (Xvfb shares no GPU buffers: the renderer that draws into them is left off from the start)
    os.environ.setdefault("WEBKIT_DISABLE_DMABUF_RENDERER", "1")
    options = webdriver.WebKitGTKOptions()
    options.binary_location = sorted(glob.glob("/usr/lib/*/webkit2gtk-4.*/MiniBrowser"))[-1]
    options.add_argument("--automation")
    with warnings.catch_warnings():  # (this selenium's WebKitGTK class uses its own deprecated arguments)
        warnings.simplefilter("ignore", DeprecationWarning)
        driver = webdriver.WebKitGTK(executable_path="/usr/bin/WebKitWebDriver", options=options)
    driver.set_window_size(width, height)
    return driver


def chromium(width=1280, height=1000, language="zh-CN", prefs=None, console=False, downloads=None, offline=False):
    """Headless Chromium with a window of this size. language: the page's, None for the browser's
    own; prefs: the profile's preferences (site data blocked, say); console: the page's messages
    kept for get_log("browser"); downloads: the folder a download is saved into, without asking;
    offline: the network off from the start."""
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    # (a container's /dev/shm is often too small; the sandbox refuses to run as root)
    arguments = ["--headless=new", "--disable-dev-shm-usage", f"--window-size={width},{height}"]
    arguments += [f"--lang={language}"] if language else []
    arguments += ["--no-sandbox"] if os.geteuid() == 0 else []
    for argument in arguments:
        options.add_argument(argument)
    if prefs:
        options.add_experimental_option("prefs", prefs)
    if console:
        options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
    driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
    if downloads:
        driver.execute_cdp_cmd("Browser.setDownloadBehavior", {"behavior": "allow", "downloadPath": downloads})
    if offline:
        set_offline(driver, True)
    return driver


def set_offline(driver, offline):
    """The network off, or on again, for every request the page makes (-1: no throttling). False
    in WebKit, which cannot: the page's policy is then all that keeps the single file off it."""
    if WEBKIT:
        return False
    driver.execute_cdp_cmd("Network.enable", {})
    driver.execute_cdp_cmd("Network.emulateNetworkConditions",
                           {"offline": offline, "latency": 0, "downloadThroughput": -1, "uploadThroughput": -1})
    return True


def console_errors(driver):
    """The page's errors logged since the last call; None in WebKit, whose driver keeps no log."""
    if WEBKIT:
        return None
    return [entry["message"] for entry in driver.get_log("browser") if entry["level"] == "SEVERE"]


@contextlib.contextmanager
def narrow(driver, pixels, height=900):
    """The page at a phone's width, emulated (headless Chromium's window is no narrower than 500
    pixels; `height`: a phone as tall, for a screenshot of more than one screen). In WebKit, whose
    window is no narrower than about 450 pixels and whose driver emulates no device, the test is
    skipped from here on, with the reason (phone() opens a page at a phone's width in both)."""
    if WEBKIT:
        raise unittest.SkipTest(f"a {pixels}-pixel screen: MiniBrowser's window is wider and {NO_CDP} to emulate one")
    driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                           {"width": pixels, "height": height, "deviceScaleFactor": 1, "mobile": True})
    try:
        WebDriverWait(driver, 30, poll_frequency=0.02).until(lambda d: d.execute_script("return innerWidth") == pixels)
        yield
    finally:
        driver.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})


@contextlib.contextmanager
def phone(driver, url, pixels=390, height=844):
    """Opens `url` on a phone's screen, `pixels` wide, and yields a function that saves a
    screenshot of it as screenshot() does. In Chromium the phone is emulated; in WebKit, whose
    window is wider and whose driver emulates nothing, the page is opened in a frame that wide on
    a page of its own, the driver working in the frame (the page's layout then follows the frame's
    width, though it is no phone's: no touch, no device's pixel ratio)."""
    if not WEBKIT:
        driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                               {"width": pixels, "height": height, "deviceScaleFactor": 1, "mobile": True})
        try:
            driver.get("about:blank")  # a new document, not a jump within this one
            driver.get(url)
            yield lambda folder, name: screenshot(driver, folder, name)
        finally:
            driver.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})
        return
    import tempfile
    with tempfile.TemporaryDirectory() as folder:
        holder = os.path.join(folder, "phone.html")
        with open(holder, "w", encoding="utf-8") as f:
            f.write(f"<!doctype html><meta charset=utf-8><style>body {{ margin: 0 }} iframe {{ border: 0; width: {pixels}px;"
                    f" height: {height}px }}</style><iframe src='{url}'></iframe>")
        driver.get("file://" + holder)
        frame = driver.find_element(By.TAG_NAME, "iframe")
        driver.switch_to.frame(frame)

        def shoot(folder, name):
            driver.switch_to.default_content()
            os.makedirs(folder, exist_ok=True)
            frame.screenshot(os.path.join(folder, shot_name(name)))
            driver.switch_to.frame(frame)

        try:
            yield shoot
        finally:
            driver.switch_to.default_content()


# In WebKit the page's saving of a file (a link with `download` to a blob) is caught in the page
# and the blob's bytes read there: WebKit's driver can neither set where a download goes nor wait
# for it. (The blob is kept as it is made: the single file's policy refuses a fetch of its URL.)
CATCH_DOWNLOAD = """
  window.vuvuviveDownloads = [];
  if (!window.vuvuviveBlobs) {
    window.vuvuviveBlobs = new Map();
    const make = URL.createObjectURL;
    URL.createObjectURL = function (blob) {
      const url = make.call(URL, blob);
      window.vuvuviveBlobs.set(url, blob);
      return url;
    };
    const click = HTMLAnchorElement.prototype.click;
    HTMLAnchorElement.prototype.click = function () {
      const blob = this.download && window.vuvuviveBlobs.get(this.href);
      if (!blob) return click.call(this);
      const name = this.download;
      blob.arrayBuffer().then((bytes) => {
        let text = "";
        const all = new Uint8Array(bytes);
        for (let i = 0; i < all.length; i += 8192) text += String.fromCharCode(...all.subarray(i, i + 8192));
        window.vuvuviveDownloads.push({name, bytes: btoa(text)});
      });
    };
  }"""


class Page:
    """What the tests do on the page over self.driver: self.url is the page's address without its
    view's, which open() adds."""
    url = None

    def load(self, url):
        self.driver.get("about:blank")  # a new document, not a jump within this one
        self.driver.get(url)

    def open(self, hash="#choose"):
        self.load(self.url + hash)
        self.wait_chooser()

    def wait_chooser(self):
        """Waits for the 起名 view's engine and its first search; the count that search shows."""
        # (a script error would end the wait: a document without the view is waited on as one not ready)
        self.wait(lambda d: d.execute_script(
            "const v = document.getElementById('view-choose'); return !!v && v.dataset.ready === 'true'"))
        return self.wait_found()

    def wait(self, condition, seconds=30):
        return WebDriverWait(self.driver, seconds, poll_frequency=0.02).until(condition)

    def control(self, name, scope=""):
        return self.driver.find_element(By.CSS_SELECTOR, f'{scope} [name="{name}"]'.strip())

    def wait_found(self):
        self.wait(lambda d: self.control("c-count").get_attribute("data-state") in ("done", "refused"))
        return self.control("c-count").text

    def type_into(self, name, text):
        field = self.control(name)
        field.send_keys(Keys.CONTROL, "a")
        field.send_keys(text if text else Keys.BACKSPACE)

    def pick(self, name, value):
        box = self.driver.find_element(By.CSS_SELECTOR, f'[name="{name}"][value="{value}"]')
        if not box.is_selected():
            box.click()

    def downloaded(self, button, folder, suffix):
        """Clicks `button` (an element) and waits for the file it saves into `folder`: its path and
        bytes. Chromium saves it there; in WebKit the page's own bytes are written there."""
        for old in os.listdir(folder):
            os.remove(os.path.join(folder, old))
        if WEBKIT:
            self.driver.execute_script(CATCH_DOWNLOAD)
            button.click()
            saved = self.wait(lambda d: d.execute_script("return window.vuvuviveDownloads.shift()"))
            path = os.path.join(folder, os.path.basename(saved["name"]))
            with open(path, "wb") as f:
                f.write(base64.b64decode(saved["bytes"]))
        else:
            button.click()
            path = self.wait(lambda d: next((os.path.join(folder, f) for f in os.listdir(folder) if f.endswith(suffix)), None))
        with open(path, "rb") as f:
            return path, f.read()

    def shortlisted(self):
        return [e.get_attribute("data-shortlisted") for e in self.driver.find_elements(By.CSS_SELECTOR, "[data-shortlisted]")]
