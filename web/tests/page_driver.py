"""Headless Chromium as the page's browser tests and the web benches start it, and what the tests
do on the page through it. The tests import it from beside them; tools/bench_web*.py put this
folder on their path.
"""
import os

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait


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
    """The network off, or on again, for every request the page makes (-1: no throttling)."""
    driver.execute_cdp_cmd("Network.enable", {})
    driver.execute_cdp_cmd("Network.emulateNetworkConditions",
                           {"offline": offline, "latency": 0, "downloadThroughput": -1, "uploadThroughput": -1})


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

    def shortlisted(self):
        return [e.get_attribute("data-shortlisted") for e in self.driver.find_elements(By.CSS_SELECTOR, "[data-shortlisted]")]
