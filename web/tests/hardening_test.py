#!/usr/bin/python3
"""What another file, an address or a host cannot do to the page, in headless Chromium (one
browser for the file): copies of the single file opened from disk each keep their own shortlist,
and it says beside the list that other files opened from disk can read it; stored entries the page
cannot read are kept aside, counted, exported and never saved over; a note that a spreadsheet would
read as a formula is none in the CSV and reads back from it; the birth stays out of the address
unless 链接包含生辰 is ticked; a refusal quotes the address apart from its sentence, its controls
written out; the service worker keeps no file that is not its build's and leaves another folder's
cache alone. Texts in 简 and 繁; screenshots at 1280 and 390 pixels.
  hardening_test.py NAMING_CLI DIST VERSION MODULE_DIR SCREENSHOT_DIR
"""
import csv
import io
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time
import unittest
from urllib.parse import quote

from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

import page_driver
import share_test

CLI, DIST, VERSION, MODULE_DIR, SCREENSHOTS = sys.argv[1:6] if len(sys.argv) >= 6 else (None,) * 5
ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
driver = None
downloads = None


def setUpModule():
    global driver, downloads
    share_test.CLI, share_test.DIST, share_test.VERSION = CLI, DIST, VERSION
    downloads = tempfile.mkdtemp()
    driver = page_driver.chromium(console=True, downloads=downloads)


def tearDownModule():
    driver.quit()
    shutil.rmtree(downloads)


class Page(share_test.Page):
    @property
    def driver(self):
        return driver

    def hant(self, on):
        driver.find_element(By.CSS_SELECTOR, f'[data-script="{"hant" if on else "hans"}"]').click()
        self.wait(lambda d: (self.script("return document.documentElement.lang") == "zh-Hant-TW") == on)

    def severe(self):
        return page_driver.console_errors(driver)

    def text(self, name):
        return self.control(name).get_attribute("textContent").strip()

    def screenshots(self, what, shown):
        """The window at 1280 and 390 pixels wide, the control `shown` in the middle of it."""
        for width in (1280, 390):
            driver.set_window_size(width, 1000)
            self.script("arguments[0].scrollIntoView({block: 'center'})", self.control(shown))
            time.sleep(0.2)
            driver.save_screenshot(os.path.join(SCREENSHOTS, f"web-{what}-{width}.png"))
        driver.set_window_size(1280, 1000)

    def downloaded(self, name):
        """The text of the file the page handed the browser as `name`, once it is whole."""
        path = os.path.join(downloads, name)
        self.wait(lambda d: os.path.exists(path) and not os.path.exists(path + ".crdownload") and os.path.getsize(path))
        with open(path, encoding="utf-8-sig", newline="") as f:
            text = f.read()
        os.remove(path)
        return text

    def note(self, name):
        return driver.find_element(By.CSS_SELECTOR, f'[data-shortlisted="{name}"] [data-part="note"]')

    def star(self, names):
        for name in names:
            self.wait(lambda d: d.find_elements(By.CSS_SELECTOR, f'[data-star="{name}"]'))
            driver.find_element(By.CSS_SELECTOR, f'[data-star="{name}"]').click()


class SingleFile(Page):
    """Copies of the single file, each at a path of its own, opened from disk."""

    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.mkdtemp()
        single = os.path.join(DIST, f"vuvuvive-{VERSION}.html")
        cls.copies = {}
        for copy in ("a", "b", "c"):
            os.makedirs(os.path.join(cls.folder, copy))
            cls.copies[copy] = os.path.join(cls.folder, copy, f"vuvuvive-{VERSION}.html")
            shutil.copyfile(single, cls.copies[copy])

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.folder)

    def open_copy(self, copy, hash="#choose"):
        self.open("file://" + self.copies[copy] + hash)

    def setUp(self):
        self.open_copy("a")
        self.script("localStorage.clear()")
        self.open_copy("a")

    def tearDown(self):
        self.script("localStorage.clear()")
        self.assertEqual(self.severe(), [])

    def key(self):
        return self.script("return 'vuvuvive.shortlist:' + location.pathname")

    def test_each_copy_keeps_its_own_list_and_says_that_other_files_can_read_it(self):
        first, second, third = [row["name"] for row in share_test.names(["孙"], 3)]
        local = self.control("s-local")
        self.assertTrue(local.is_displayed())
        said = self.text("s-local")
        self.assertIn("同一个浏览器从磁盘打开的其他文件也能读到、改动这里的收藏", said)
        self.assertIn("网站上的本页", said)
        self.star([first, second])
        self.assertEqual(self.shortlisted(), [first, second])
        # Another copy opened from disk has its own list: it wrote over the first's before.
        self.open_copy("b")
        self.assertEqual(self.shortlisted(), [])
        self.star([third])
        self.open_copy("a")
        self.assertEqual(self.shortlisted(), [first, second])
        # A list kept before copies had keys of their own is read by a copy that has none yet.
        self.script("localStorage.setItem('vuvuvive.shortlist', JSON.stringify([{name: arguments[0], note: '旧'}]))", second)
        self.open_copy("c")
        self.assertEqual(self.shortlisted(), [second])
        self.assertEqual(self.note(second).get_attribute("value"), "旧")
        self.hant(True)
        try:
            shown = self.text("s-local")
            self.assertNotEqual(shown, said)
            self.assertIn("瀏覽器", shown)
            self.screenshots("local-file-note-hant", "s-local")
        finally:
            self.hant(False)
        self.screenshots("local-file-note", "s-local")

    def test_entries_the_page_cannot_read_are_kept_aside(self):
        first, second, third = [row["name"] for row in share_test.names(["孙"], 3)]
        key = self.key()
        stored = [{"name": first, "note": "好"}, {"name": "卨卨卨", "note": "旧名"}, 7, {"name": second}]
        self.script("localStorage.setItem(arguments[0], arguments[1])", key, json.dumps(stored, ensure_ascii=False))
        self.open_copy("a")
        self.assertEqual(self.shortlisted(), [first, second])
        self.assertTrue(self.control("s-aside").is_displayed())
        said = self.text("s-aside-text")
        self.assertTrue(said.startswith("另有 2 项收藏本页读不出"), said)
        # The next ★ saves the list and what it could not read.
        self.star([third])
        saved = json.loads(self.script("return localStorage.getItem(arguments[0])", key))
        self.assertEqual(saved, [{"name": first, "note": "好"}, {"name": second, "note": ""}, {"name": third, "note": ""},
                                 {"name": "卨卨卨", "note": "旧名"}, 7])
        self.control("s-export-aside").click()
        exported = json.loads(self.downloaded("vuvuvive-收藏-读不出的项.json"))
        self.assertEqual((exported["names"], exported["unread"]), ([{"name": "卨卨卨", "note": "旧名"}, 7], []))
        # A text that is no list is kept beside it, before the next save writes the list.
        self.script("localStorage.setItem(arguments[0], '[{\"name\": \"孙行\"')", key)
        self.open_copy("a")
        self.assertEqual(self.shortlisted(), [])
        self.assertTrue(self.text("s-aside-text").startswith("另有 1 项"))
        self.star([first])
        self.assertEqual(json.loads(self.script("return localStorage.getItem(arguments[0])", key + ":unread")),
                         ['[{"name": "孙行"'])
        self.open_copy("a")
        self.assertEqual(self.shortlisted(), [first])
        self.assertTrue(self.text("s-aside-text").startswith("另有 1 项"))
        self.hant(True)
        try:
            self.assertTrue(self.text("s-aside-text").startswith("另有 1 項收藏本頁讀不出"), self.text("s-aside-text"))
            self.assertEqual(self.text("s-export-aside"), "匯出讀不出的項")
            self.screenshots("shortlist-aside-hant", "s-aside")
        finally:
            self.hant(False)
        self.screenshots("shortlist-aside", "s-aside")

    def test_a_note_that_is_a_formula_is_none_in_the_csv_and_reads_back(self):
        name = share_test.names(["孙"], 1)[0]["name"]
        formula = '=HYPERLINK("http://example.com","看")'
        self.star([name])
        note = self.note(name)
        note.send_keys(formula, Keys.TAB)
        self.wait(lambda d: self.script("return vuvuviveChooser.shortlist.entries[0].note") == formula)
        self.control("s-export-csv").click()
        text = self.downloaded("vuvuvive-收藏.csv")
        rows = list(csv.reader(io.StringIO(text)))
        self.assertEqual(rows[1][:2], [name, "'" + formula])
        self.assertEqual([cell for row in rows for cell in row if cell[:1] in ("=", "+", "-", "@", "\t", "\r")], [])
        # The CSV imported into an empty list brings the note back as it was typed.
        self.script("localStorage.clear()")
        self.open_copy("a")
        path = os.path.join(self.folder, "list.csv")
        with open(path, "w", encoding="utf-8-sig", newline="") as f:
            f.write(text)
        self.control("s-import").send_keys(path)
        self.wait(lambda d: self.control("s-message").text == "已导入 1 个名字")
        self.assertEqual(self.note(name).get_attribute("value"), formula)

    def test_the_birth_stays_out_of_the_address_unless_ticked(self):
        history = self.script("return history.length")
        self.type_into("c-birth-date", "2000-01-01")
        self.type_into("c-birth-time", "08:30")
        self.type_into("c-longitude", "87.6")
        # The chart ticks the elements the birth lacks: those are written, the birth is not.
        self.wait(lambda d: "element=" in self.address())
        time.sleep(0.3)
        self.assertNotIn("2000", self.address())
        self.assertNotIn("87.6", self.address())
        box = self.control("c-birth-link")
        self.assertFalse(box.is_selected())
        box.click()
        self.wait(lambda d: "date=2000-01-01&time=08:30&longitude=87.6" in self.address())
        box.click()
        self.wait(lambda d: "date=" not in self.address())
        self.assertEqual(self.script("return history.length"), history)
        # A link sent with the birth opens with the box ticked, and keeps the birth.
        self.open_copy("a", "#choose?date=2000-01-01&time=08:30")
        self.assertTrue(self.control("c-birth-link").is_selected())
        self.wait(lambda d: "date=2000-01-01&time=08:30" in self.address())
        label = self.control("c-birth-link").find_element(By.XPATH, "..")
        said = label.text
        self.assertTrue(said.startswith("链接包含生辰"), said)
        self.hant(True)
        try:
            self.assertTrue(label.text.startswith("連結包含生辰"), label.text)
            self.screenshots("birth-link-hant", "c-birth-link")
        finally:
            self.hant(False)
        self.screenshots("birth-link", "c-birth-link")

    def test_a_refusal_quotes_the_address_apart_with_its_controls_written_out(self):
        self.open_copy("a", "#choose?surname=" + quote("\u202e孙行者悟") + "&" + quote("\u2066x\x1b") + "=1&gender=" + quote("女"))
        notice = self.control("address-info")
        self.assertTrue(notice.is_displayed())
        whole = notice.get_attribute("textContent")
        for c in "\u202e\u2066\x1b":
            self.assertNotIn(c, whole)
        items = notice.find_elements(By.TAG_NAME, "li")
        quotes = [item.find_element(By.TAG_NAME, "q") for item in items]
        self.assertEqual([q.get_attribute("textContent") for q in quotes], ["\\u202e孙行者悟", "\\u2066x\\x1b"])
        self.assertEqual([q.get_attribute("dir") for q in quotes], ["ltr", "ltr"])
        # The sentence is the page's alone: the quote stands after it, in a box of its own.
        sentences = [self.script("return arguments[0].firstChild.data", item) for item in items]
        self.assertEqual(sentences, ["地址中的“姓”无法使用：只能是一两个汉字", "地址中的一项不是本页的选项，没有使用"])
        self.assertEqual(self.choice()["gender"], "女")
        self.hant(True)
        try:
            sentence = self.script("return arguments[0].firstChild.data", items[0])
            self.assertEqual(sentence, "地址中的“姓”無法使用：只能是一兩個漢字")
            # What the address held is quoted as it was, not converted.
            self.assertEqual(quotes[0].get_attribute("textContent"), "\\u202e孙行者悟")
            self.screenshots("address-quote-hant", "address-info")
        finally:
            self.hant(False)
        self.screenshots("address-quote", "address-info")


class ServedFolders(Page):
    """Three folders of one origin: the build as it is (a, b) and one with a file served wrong."""

    @classmethod
    def setUpClass(cls):
        cls.root = tempfile.mkdtemp()
        built = os.path.join(DIST, f"vuvuvive-{VERSION}-web")
        for folder in ("a", "b", "wrong"):
            shutil.copytree(built, os.path.join(cls.root, folder))
        cls.server = share_test.Server(cls.root)

    @classmethod
    def tearDownClass(cls):
        cls.server.stop()
        shutil.rmtree(cls.root)

    def tearDown(self):
        self.assertEqual([m for m in self.severe() if "vuvuvive-sw.js" not in m], [])

    def caches(self):
        """{cache name: [kept paths]} of the origin."""
        return self.driver.execute_async_script("""
            const done = arguments[0];
            caches.keys().then((keys) => Promise.all(keys.map((key) => caches.open(key).then((cache) => cache.keys())
              .then((requests) => [key, requests.map((r) => new URL(r.url).pathname).sort()]))))
              .then((entries) => done(Object.fromEntries(entries)));""")

    def workers(self):
        """The states of this folder's registration: installing, waiting, active (null for none)."""
        return self.driver.execute_async_script("""
            const done = arguments[0];
            navigator.serviceWorker.getRegistration().then((r) => done(r ? [r.installing, r.waiting, r.active]
              .map((w) => w && w.state) : null));""")

    def kept(self, folder):
        return [name for name, paths in self.caches().items() if f"/{folder}/index.html" in paths]

    def test_a_file_served_wrong_is_never_kept(self):
        path = os.path.join(self.root, "wrong", "vuvuvive-traditional.txt")
        with open(path, "rb") as f:
            right = f.read()
        with open(path, "wb") as f:
            f.write(right + b"\n")
        self.open(self.server.url + "wrong/#judge=" + quote("李白"))
        self.wait(lambda d: self.script("return document.documentElement.dataset.serviceWorker === 'registered'"))
        # The install fails: no worker, no cache, and the page runs from the host as it is.
        self.wait(lambda d: self.workers() in (None, [None, None, None]))
        self.assertEqual(self.kept("wrong"), [])
        self.assertFalse(self.script("return Boolean(navigator.serviceWorker.controller)"))
        self.assertEqual(self.result(), share_test.cli_result(["type surname 李", "double off", "type given1 白", "query"]))
        # Served right, the same build installs.
        with open(path, "wb") as f:
            f.write(right)
        self.open(self.server.url + "wrong/")
        self.wait(lambda d: self.script("return Boolean(navigator.serviceWorker.controller)"))
        self.assertEqual(len(self.kept("wrong")), 1)

    def test_a_new_version_drops_its_own_folders_old_cache_alone(self):
        for folder in ("a", "b"):
            self.open(self.server.url + folder + "/")
            self.wait(lambda d: self.script("return Boolean(navigator.serviceWorker.controller)"))
        old_a, old_b = self.kept("a"), self.kept("b")
        self.assertEqual((len(old_a), len(old_b)), (1, 1))
        self.assertNotEqual(old_a, old_b, "each folder has a cache of its own")
        new_version = VERSION + ".2"
        built = tempfile.mkdtemp()
        try:
            subprocess.run(["/usr/bin/python3", os.path.join(ROOT, "tools", "make_web_page.py"), MODULE_DIR, built, new_version],
                           check=True, capture_output=True)
            shutil.rmtree(os.path.join(self.root, "a"))
            shutil.copytree(os.path.join(built, f"vuvuvive-{new_version}-web"), os.path.join(self.root, "a"))
        finally:
            shutil.rmtree(built)
        self.open(self.server.url + "a/", chooser=False)
        self.wait(lambda d: self.script("return document.documentElement.dataset.update === 'waiting'"))
        self.control("update").click()
        self.wait(lambda d: f"vuvuvive {new_version}" in self.script("return document.querySelector('footer').textContent"))
        self.wait(lambda d: self.kept("a") and all(name.startswith(f"vuvuvive-{new_version}-") for name in self.kept("a")))
        self.assertEqual(self.kept("b"), old_b, "the other folder's cache stays")
        # The other folder still opens from its cache with the host gone.
        self.server.stop()
        try:
            self.open(self.server.url + "b/#judge=" + quote("李白"))
            self.assertEqual(self.result(), share_test.cli_result(["type surname 李", "double off", "type given1 白", "query"]))
        finally:
            self.server.start()


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1] + sys.argv[6:], verbosity=2)
