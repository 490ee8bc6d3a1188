#!/usr/bin/python3
"""The 起名 view of the single-file page in headless Chromium, from file:// with the network off,
driven through real key events and clicks, against the Linux naming-cli of the same build.
  chooser_test.py NAMING_CLI PAGE_HTML SCREENSHOT_DIR
"""
import csv
import io
import json
import os
import subprocess
import sys
import tempfile
import unittest

from selenium import webdriver
from selenium.common.exceptions import TimeoutException
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

CLI, PAGE, SCREENSHOTS = sys.argv[1:4] if len(sys.argv) >= 4 else (None, None, None)

# Each case: what the user chooses on the page, and the same as names' options. The first case's
# count (a million and a half) is left to the bench's page: names would print every row.
CASES = [
    ({"surname": "孙"}, ["孙"]),
    ({"surname": "孙", "length": "single"}, ["孙", "--single"]),
    ({"surname": "李", "fixed": "文", "sex": "girl"}, ["李", "--first", "文", "--girl"]),
    ({"surname": "王", "fixed": "明", "chars": "all"}, ["王", "--first", "明", "--chars", "all"]),
    ({"surname": "王", "fixed": "明", "place": "second", "chars": "all"}, ["王", "--second", "明", "--chars", "all"]),
    ({"surname": "孙", "elements": "金", "sex": "girl", "exclude": "一子"},
     ["孙", "--element", "金", "--girl", "--exclude", "一子"]),
    ({"surname": "孙", "length": "single", "allWords": True}, ["孙", "--single", "--all-words"]),
    ({"surname": "张", "length": "single", "chars": "all", "elements": "金"},
     ["张", "--single", "--chars", "all", "--element", "金"]),
]
FIRST_ROWS = 12


def names(args, limit):
    out = subprocess.run([CLI, "names", *args, "--format", "json", "--limit", str(limit)],
                         check=True, capture_output=True, text=True).stdout
    return json.loads(out)


def names_count(args):
    out = subprocess.run([CLI, "names", *args, "--limit", "0"], check=True, capture_output=True).stdout
    return out.count(b"\n") - 1


def names_refusal(args):
    run = subprocess.run([CLI, "names", *args], capture_output=True, text=True)
    assert run.returncode == 2, run
    return run.stderr.strip()


class ChooserPage(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.downloads = tempfile.mkdtemp()
        options = webdriver.ChromeOptions()
        options.binary_location = "/usr/bin/chromium"
        # (a container's /dev/shm is often too small; the sandbox refuses to run as root)
        for argument in ("--headless=new", "--disable-dev-shm-usage", "--lang=zh-CN", "--window-size=1280,1000") + (
                ("--no-sandbox",) if os.geteuid() == 0 else ()):
            options.add_argument(argument)
        cls.driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
        cls.driver.execute_cdp_cmd("Network.enable", {})
        cls.driver.execute_cdp_cmd("Network.emulateNetworkConditions", {
            "offline": True, "latency": 0, "downloadThroughput": 0, "uploadThroughput": 0})
        cls.driver.execute_cdp_cmd("Browser.setDownloadBehavior", {"behavior": "allow", "downloadPath": cls.downloads})
        cls.url = "file://" + os.path.abspath(PAGE)

    @classmethod
    def tearDownClass(cls):
        cls.driver.quit()

    def setUp(self):
        self.open()

    def open(self, hash="#choose"):
        self.driver.get("about:blank")  # a new document, not a jump within this one
        self.driver.get(self.url + hash)
        self.wait(lambda d: d.execute_script("return document.getElementById('view-choose').dataset.ready === 'true'"))
        self.wait_found()

    def wait(self, condition, seconds=30):
        return WebDriverWait(self.driver, seconds, poll_frequency=0.02).until(condition)

    def control(self, name):
        return self.driver.find_element(By.CSS_SELECTOR, f'[name="{name}"]')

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

    def choose(self, settings):
        """Sets every field of the choice; those not in `settings` to their opening values."""
        self.pick("c-length", settings.get("length", "double"))
        self.pick("c-sex", settings.get("sex", "any"))
        self.pick("c-chars", settings.get("chars", "common"))
        for box in self.driver.find_elements(By.CSS_SELECTOR, '[name="c-element"]'):
            if box.is_selected() != (box.get_attribute("value") in settings.get("elements", "")):
                box.click()
        place = self.control("c-place")
        if place.is_enabled():
            place.send_keys("名的第二个字" if settings.get("place") == "second" else "名的第一个字")
        if self.control("c-fixed").is_enabled():
            self.type_into("c-fixed", settings.get("fixed", ""))
        if self.control("c-all-words").is_selected() != settings.get("allWords", False):
            self.control("c-all-words").click()
        self.type_into("c-exclude", settings.get("exclude", ""))
        self.type_into("c-surname", settings["surname"])
        return self.wait_found()

    def page_rows(self, count):
        return self.driver.execute_script(
            "const b = window.vuvuviveChooser.bridge; return Promise.all([0, 1].map((p) => b.page(p)))"
            ".then(() => Array.from({length: arguments[0]}, (_, i) => b.row(i)).filter(Boolean));", count)

    def test_rows_and_count_are_those_of_names(self):
        for settings, args in CASES:
            with self.subTest(args=args):
                text = self.choose(settings)
                first = names(args, FIRST_ROWS)
                if args != ["孙"]:
                    self.assertEqual(text, f"共 {names_count(args):,} 个名字")
                self.assertEqual(self.page_rows(FIRST_ROWS), first)
                rows = lambda d: [e.get_attribute("data-name") for e in d.find_elements(By.CSS_SELECTOR, ".table-row[data-name]")]
                shown = self.wait(lambda d: rows(d) or None) if first else rows(self.driver)
                self.assertEqual(shown, [r["name"] for r in names(args, len(shown))] if shown else [])

    def test_the_characters_left_out_are_named_beside_the_field(self):
        note = self.control("c-exclude-note").text
        self.assertIn("姓本身的字", note)
        left_out = note.split("：", 1)[1]
        self.assertGreater(len(left_out), 0)
        # None of them is chosen unless all words are asked for.
        self.choose({"surname": "孙", "length": "single", "chars": "all"})
        shown = set(r["name"][1] for r in self.page_rows(200))
        self.assertEqual(shown & set(left_out), set())

    def test_refusals_are_shown_beside_their_field(self):
        self.choose({"surname": "龍"})
        self.assertEqual(self.control("c-surname-info").text,
                         names_refusal(["龍"]).removeprefix("naming-cli: names: surname: "))
        self.assertEqual(self.driver.find_elements(By.CSS_SELECTOR, ".table-row[data-name]"), [])
        self.choose({"surname": "孙", "fixed": "龍"})
        self.assertEqual(self.control("c-fixed-info").text,
                         names_refusal(["孙", "--first", "龍"]).removeprefix("naming-cli: names: --first: "))
        self.choose({"surname": "孙", "fixed": "行", "exclude": "行"})
        self.assertEqual(self.control("c-choice-info").text,
                         names_refusal(["孙", "--first", "行", "--exclude", "行"]).removeprefix("naming-cli: names: "))

    def test_a_chosen_name_has_the_judge_views_analysis_and_drawing(self):
        for settings in ({"surname": "孙"}, {"surname": "孙", "length": "single"}):
            self.choose(settings)
            row = self.wait(lambda d: d.find_elements(By.CSS_SELECTOR, ".table-row[data-name]"))[2]
            name = row.get_attribute("data-name")
            row.click()
            report = self.control("c-report").get_attribute("value")
            drawing = self.control("c-drawing").get_attribute("innerHTML")
            self.assertIn("<svg", drawing)
            self.control("view-judge").click()
            double = self.control("double")
            if double.is_selected() != (len(name) == 3):
                double.click()
            for field, character in zip(("surname", "given1", "given2"), name):
                self.type_into(field, character)
            self.control("query").click()
            judged = self.control("result").get_attribute("value").replace("\r\n", "\n")
            self.assertEqual(report, judged)
            self.assertEqual(self.control("judge-drawing").get_attribute("innerHTML"), drawing)
            self.control("view-choose").click()

    def test_the_drawing_labels_each_grid(self):
        self.choose({"surname": "孙"})
        row = self.wait(lambda d: d.find_elements(By.CSS_SELECTOR, ".table-row[data-name]"))[0]
        row.click()
        judged = names(["孙"], 1)[0]
        labels = [e.text for e in self.driver.find_elements(By.CSS_SELECTOR, '[name="c-drawing"] .grid-name')]
        self.assertEqual(sorted(labels), sorted(f"{g}格 {judged[k]}" for g, k in
                                                (("天", "heaven"), ("人", "person"), ("地", "earth"),
                                                 ("总", "total"), ("外", "outer"))))
        added = self.driver.find_elements(By.CSS_SELECTOR, '[name="c-drawing"] .added-one')
        self.assertEqual([e.text for e in added], ["1"], "one 1, beside the single surname")

    def downloaded(self, button, suffix):
        for old in os.listdir(self.downloads):
            os.remove(os.path.join(self.downloads, old))
        self.control(button).click()
        path = self.wait(lambda d: next((os.path.join(self.downloads, f) for f in os.listdir(self.downloads)
                                         if f.endswith(suffix)), None))
        with open(path, "rb") as f:
            return path, f.read()

    def shortlisted(self):
        return [e.get_attribute("data-shortlisted") for e in self.driver.find_elements(By.CSS_SELECTOR, "[data-shortlisted]")]

    def test_the_shortlist_survives_a_reload_exports_and_imports(self):
        self.driver.execute_script("localStorage.clear()")
        self.open()
        self.choose({"surname": "孙"})
        rows = names(["孙"], 3)
        for row in rows[:2]:
            self.driver.find_element(By.CSS_SELECTOR, f'[data-star="{row["name"]}"]').click()
        note = self.driver.find_element(By.CSS_SELECTOR, f'[data-shortlisted="{rows[0]["name"]}"] .s-note')
        note.send_keys("奶奶喜欢, \"好听\"", Keys.TAB)
        self.open()
        self.assertEqual(self.shortlisted(), [rows[0]["name"], rows[1]["name"]])
        self.assertEqual(self.driver.find_element(By.CSS_SELECTOR, f'[data-shortlisted="{rows[0]["name"]}"] .s-note')
                         .get_attribute("value"), "奶奶喜欢, \"好听\"")
        self.assertEqual(self.driver.find_element(By.CSS_SELECTOR, f'[data-star="{rows[0]["name"]}"]').text, "★")

        _, data = self.downloaded("s-export-csv", ".csv")
        self.assertTrue(data.startswith(b"\xef\xbb\xbf"), "a byte-order mark for Excel")
        table = list(csv.reader(io.StringIO(data[3:].decode("utf-8"))))
        self.assertEqual([line[:2] for line in table[1:]], [[rows[0]["name"], "奶奶喜欢, \"好听\""], [rows[1]["name"], ""]])
        self.assertEqual(table[1][4:9], [str(rows[0][k]) for k in ("heaven", "person", "earth", "total", "outer")])
        json_path, data = self.downloaded("s-export-json", ".json")
        exported = json.loads(data)
        self.assertEqual([(n["name"], n["note"]) for n in exported["names"]],
                         [(rows[0]["name"], "奶奶喜欢, \"好听\""), (rows[1]["name"], "")])
        self.assertEqual(exported["names"][1]["row"], rows[1])

        # Removing asks nothing; one undo brings the name back where it was.
        self.driver.find_element(By.CSS_SELECTOR, f'[data-shortlisted="{rows[0]["name"]}"] .s-remove').click()
        self.assertEqual(self.shortlisted(), [rows[1]["name"]])
        self.control("s-undo").click()
        self.assertEqual(self.shortlisted(), [rows[0]["name"], rows[1]["name"]])
        self.assertFalse(self.control("s-undo").is_displayed())

        self.driver.execute_script("localStorage.clear()")
        self.open()
        self.assertEqual(self.shortlisted(), [])
        self.control("s-import").send_keys(json_path)
        self.wait(lambda d: len(self.shortlisted()) == 2)
        self.assertEqual(self.shortlisted(), [rows[0]["name"], rows[1]["name"]])
        self.open()
        self.assertEqual(self.driver.find_element(By.CSS_SELECTOR, f'[data-shortlisted="{rows[0]["name"]}"] .s-note')
                         .get_attribute("value"), "奶奶喜欢, \"好听\"")

    def test_four_names_side_by_side(self):
        self.driver.execute_script("localStorage.clear()")
        self.open()
        self.choose({"surname": "孙"})
        rows = names(["孙"], 5)
        for row in rows:
            self.driver.find_element(By.CSS_SELECTOR, f'[data-star="{row["name"]}"]').click()
        for i in range(4):  # the list is drawn again after each
            self.driver.find_elements(By.CSS_SELECTOR, '[data-shortlisted] input[type="checkbox"]')[i].click()
        boxes = self.driver.find_elements(By.CSS_SELECTOR, '[data-shortlisted] input[type="checkbox"]')
        self.assertFalse(boxes[4].is_enabled(), "a fifth cannot join")
        columns = self.driver.find_elements(By.CSS_SELECTOR, '[name="s-compare"] .s-column')
        self.assertEqual([c.text.split("\n")[1] for c in columns], [r["name"] for r in rows[:4]])
        self.driver.execute_script("localStorage.clear()")

    def test_typing_goes_on_while_every_name_is_searched(self):
        self.choose({"surname": "孙", "chars": "all"})
        self.pick("c-chars", "common")
        self.pick("c-chars", "all")  # a search of ten million names runs now
        self.assertEqual(self.control("c-count").get_attribute("data-state"), "searching")
        self.type_into("c-surname", "李")
        self.assertTrue(self.control("c-surname-info").text.startswith("李("))
        self.assertEqual(self.control("c-count").get_attribute("data-state"), "searching")
        self.assertRegex(self.wait_found(), r"^共 [0-9,]+ 个名字$")
        self.assertEqual(self.page_rows(FIRST_ROWS), names(["李", "--chars", "all"], FIRST_ROWS))

    def test_the_address_chooses_the_view(self):
        self.open("")
        self.assertTrue(self.driver.find_element(By.ID, "view-choose").get_attribute("hidden"))
        self.assertFalse(self.driver.find_element(By.ID, "view-judge").get_attribute("hidden"))
        self.open("#choose")
        self.assertFalse(self.driver.find_element(By.ID, "view-choose").get_attribute("hidden"))

    def test_screenshots(self):
        self.driver.execute_script("localStorage.clear()")
        self.open()
        self.choose({"surname": "孙"})
        rows = names(["孙"], 2)
        for row in rows:
            self.driver.find_element(By.CSS_SELECTOR, f'[data-star="{row["name"]}"]').click()
        self.driver.find_elements(By.CSS_SELECTOR, ".table-row[data-name]")[0].click()
        os.makedirs(SCREENSHOTS, exist_ok=True)
        height = self.driver.execute_script("return document.documentElement.scrollHeight")
        self.driver.set_window_size(1280, min(height + 140, 4000))
        self.driver.save_screenshot(os.path.join(SCREENSHOTS, "web-choose-1280.png"))
        # A phone, emulated: headless Chromium's window is no narrower than 500 pixels.
        self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                                    {"width": 390, "height": 2400, "deviceScaleFactor": 1, "mobile": True})
        try:
            self.wait(lambda d: d.execute_script("return innerWidth") == 390)
            width = self.driver.execute_script("return document.documentElement.scrollWidth")
            self.assertLessEqual(width, 390, "the view fits a 390-pixel screen")
            self.driver.save_screenshot(os.path.join(SCREENSHOTS, "web-choose-390.png"))
        finally:
            self.driver.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})
        self.driver.set_window_size(1280, 1000)
        self.driver.execute_script("localStorage.clear()")


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1] + sys.argv[4:], verbosity=2)
