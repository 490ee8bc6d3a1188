#!/usr/bin/python3
"""What a family trusts the page with, in headless Chromium, the single file from file:// with the
network off: nothing lost when the browser refuses or fills its storage, an import all or
nothing, a pasted megabyte refused at once, every refusal in Chinese, why a search finds no name,
birth dates and times as people type them, the keyboard, axe-core's checks in both views at both
widths in both colour schemes, the legend and the explanations, the columns at 1280 pixels and
the labels on a phone, the print sheets, and 帮助.
  trust_test.py NAMING_CLI PAGE_HTML SOURCE_DIR
SOURCE_DIR's tools/axe-check hands the test its verified copy of axe-core (tools/install-deps
axe-check fetches it once).
"""
import json
import os
import re
import subprocess
import sys
import tempfile
import unittest

from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.support.ui import Select

import page_driver

CLI, PAGE, SOURCE = sys.argv[1:4] if len(sys.argv) >= 4 else (None, None, None)
# Latin letters in a message for a family: English, or a byte count's "bytes" (the names of the
# buttons it points to, 导出 JSON, and of the 1 MB limit aside).
class English:
    @staticmethod
    def search(text):
        return re.search(r"[A-Za-z]{2,}", text.replace("JSON", "").replace("MB", ""))


ENGLISH = English()


def bazi(*args):
    out = subprocess.run([CLI, "bazi", *args, "--format", "json"], check=True, capture_output=True, text=True).stdout
    return json.loads(out)


def names(args, limit):
    out = subprocess.run([CLI, "names", *args, "--format", "json", "--limit", str(limit)],
                         check=True, capture_output=True, text=True).stdout
    return json.loads(out)


def contrast(a, b):
    """The contrast ratio of two sRGB colours, (r, g, b) 0-255 each."""
    def luminance(c):
        channels = [x / 255 for x in c]
        channels = [x / 12.92 if x <= 0.04045 else ((x + 0.055) / 1.055) ** 2.4 for x in channels]
        return 0.2126 * channels[0] + 0.7152 * channels[1] + 0.0722 * channels[2]
    high, low = sorted((luminance(a), luminance(b)), reverse=True)
    return (high + 0.05) / (low + 0.05)


def rgb(css):
    return tuple(int(float(x)) for x in re.findall(r"[\d.]+", css)[:3])


class Page(page_driver.Page):
    """What the tests here do on the page beyond opening it and filling in its fields."""

    def paste(self, name, text_js):
        """A text made in the page (a JavaScript expression) put into the field at once, as a paste."""
        self.driver.execute_script(
            "const f = document.querySelector(`[name=${arguments[0]}]`); f.value = eval(arguments[1]);"
            "f.dispatchEvent(new InputEvent('input', {bubbles: true, inputType: 'insertFromPaste'}));", name, text_js)

    def star_first(self, count):
        rows = names(["孙"], count)
        self.wait(lambda d: d.find_elements(By.CSS_SELECTOR, f'[data-star="{rows[-1]["name"]}"]'))
        for row in rows:
            self.driver.find_element(By.CSS_SELECTOR, f'[data-star="{row["name"]}"]').click()
        return [row["name"] for row in rows]

    def active(self):
        return self.driver.switch_to.active_element

    def press(self, *keys):
        ActionChains(self.driver).send_keys(*keys).perform()

    def import_file(self, data, suffix=".json"):
        path = os.path.join(self.files, f"import-{len(os.listdir(self.files))}{suffix}")
        with open(path, "wb") as f:
            f.write(data if isinstance(data, bytes) else json.dumps(data, ensure_ascii=False).encode("utf-8"))
        self.control("s-import").send_keys(path)
        self.wait(lambda d: not self.control("s-message").text.startswith("正在导入") and self.control("s-message").text)
        return self.control("s-message").text

    def fill_storage(self):
        """Fills the page's storage to the browser's quota."""
        self.driver.execute_script(
            "localStorage.clear(); let i = 0; for (let size = 1 << 20; size >= 8;) {"
            "  try { localStorage.setItem('filler' + i++, 'x'.repeat(size)); } catch (e) { size >>= 1; } }")


class StorageBlocked(unittest.TestCase, Page):
    """The browser refuses the page its storage (site data blocked): touching localStorage throws."""

    @classmethod
    def setUpClass(cls):
        cls.driver = page_driver.chromium(prefs={"profile.default_content_setting_values.cookies": 2}, offline=True)
        cls.url = "file://" + os.path.abspath(PAGE)

    @classmethod
    def tearDownClass(cls):
        cls.driver.quit()

    def test_the_chooser_works_and_says_the_shortlist_is_not_kept(self):
        self.open()  # it would wait for ever at 正在载入…
        self.assertEqual(self.driver.execute_script(
            "try { localStorage.length; return ''; } catch (e) { return e.name; }"), "SecurityError")
        self.assertRegex(self.control("c-count").text, r"^共 [0-9,]+ 个名字$")
        storage = self.control("s-storage")
        self.assertTrue(storage.is_displayed())
        self.assertIn("收藏只在本页开着时有效", storage.text)
        self.assertIn("导出 JSON", storage.text)
        # ★ keeps the name in memory, and the export has it.
        kept = self.star_first(2)
        self.assertEqual(self.shortlisted(), kept)
        self.assertTrue(self.control("s-export-json").is_enabled())
        self.assertIsNone(ENGLISH.search(storage.text))


class TrustPage(unittest.TestCase, Page):
    @classmethod
    def setUpClass(cls):
        cls.driver = page_driver.chromium(offline=True)
        cls.files = tempfile.mkdtemp()
        cls.url = "file://" + os.path.abspath(PAGE)

    @classmethod
    def tearDownClass(cls):
        cls.driver.quit()

    def setUp(self):
        self.driver.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})
        self.driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"media": "", "features": []})
        self.open()
        self.driver.execute_script("localStorage.clear()")
        self.open()

    def tearDown(self):
        self.driver.execute_script("localStorage.clear()")

    # Nothing lost.

    def test_a_full_storage_is_said_and_the_change_stays(self):
        self.fill_storage()
        kept = self.star_first(1)
        # On screen as chosen, and said beside the table and the list, in Chinese.
        self.assertEqual(self.shortlisted(), kept)
        self.assertEqual(self.driver.find_element(By.CSS_SELECTOR, f'[data-star="{kept[0]}"]').text, "★")
        for name in ("c-save-info", "s-storage"):
            said = self.control(name)
            self.assertTrue(said.is_displayed(), name)
            self.assertIn("收藏没能存入本机", said.text)
            self.assertIsNone(ENGLISH.search(said.text), said.text)
        # An import into the full storage claims nothing and changes nothing.
        message = self.import_file({"format": "vuvuvive-shortlist", "version": 1, "names": [{"name": "孙仲伯", "note": ""}]})
        self.assertTrue(message.startswith("没有导入"), message)
        self.assertNotIn("已导入", message)
        self.assertEqual(self.shortlisted(), kept)
        # Room again: the next change is saved, and the warning goes.
        self.driver.execute_script("Object.keys(localStorage).filter((k) => k.startsWith('filler')).forEach((k) => localStorage.removeItem(k))")
        self.driver.find_element(By.CSS_SELECTOR, f'[data-star="{names(["孙"], 2)[1]["name"]}"]').click()
        self.assertFalse(self.control("s-storage").is_displayed())
        self.open()
        self.assertEqual(len(self.shortlisted()), 2)

    def test_an_import_is_all_or_nothing_and_checked_for_size_first(self):
        kept = self.star_first(1)
        good = [{"name": row["name"], "note": "好"} for row in names(["李"], 3)]
        cases = [
            # (卨 is in neither the dictionary nor the text of traditional characters, which has 龘)
            ({"format": "vuvuvive-shortlist", "names": good + [{"name": "卨卨卨"}]}, "没有导入：有 1 项不是"),
            ({"format": "vuvuvive-shortlist", "names": [{"name": "孙行"}] * 10001}, "没有导入：这个文件有 10,001 个名字"),
            (b"{" + b" " * (1 << 20) + b"}", "没有导入：这个文件太大（超过 1 MB）"),
            (b"\xef\xbb\xbfnot json", "没有导入：这个文件不是 JSON 文本"),
            ({"names": good}, "没有导入：这个文件不是本页导出的收藏"),
        ]
        for data, said in cases:
            with self.subTest(said=said):
                message = self.import_file(data)
                self.assertTrue(message.startswith(said), message)
                self.assertIsNone(ENGLISH.search(message), message)
                self.assertEqual(self.shortlisted(), kept, "nothing joined")
        self.assertEqual(self.import_file({"format": "vuvuvive-shortlist", "names": good}), "已导入 3 个名字")
        self.assertEqual(self.shortlisted(), kept + [g["name"] for g in good])
        self.open()
        self.assertEqual(len(self.shortlisted()), 4, "and kept")

    def test_a_long_import_goes_on_a_slice_at_a_time(self):
        rows = names(["孙", "--chars", "all"], 4000)
        self.driver.execute_script("window.importSaid = []; new MutationObserver(() => window.importSaid.push("
                                   "document.querySelector('[name=s-message]').textContent)).observe("
                                   "document.querySelector('[name=s-message]'), {childList: true, characterData: true, subtree: true})")
        message = self.import_file({"format": "vuvuvive-shortlist", "names": [{"name": r["name"]} for r in rows]})
        self.assertEqual(message, "已导入 4,000 个名字")
        said = self.driver.execute_script("return window.importSaid")
        self.assertTrue(any(s.startswith("正在导入… 已核对") for s in said), "the page was drawn between slices")
        # Shown fifty at a time: the list of thousands is not drawn whole.
        self.assertEqual(self.control("s-count").text, "（4000）")
        self.wait(lambda d: len(self.shortlisted()) == 50)
        self.assertEqual(self.shortlisted(), [r["name"] for r in rows[:50]])
        more = self.control("s-more")
        self.assertEqual(more.text, "再显示 50 个（还有 3,950 个未显示）")
        more.click()
        self.wait(lambda d: len(self.shortlisted()) == 100)
        self.assertEqual(self.shortlisted(), [r["name"] for r in rows[:100]])
        self.assertEqual(self.active().get_attribute("name"), "s-more", "the focus stays on the button")
        self.assertEqual(more.text, "再显示 50 个（还有 3,900 个未显示）")
        # Down to the last names: the button goes, the focus to the first of those it brought.
        self.driver.execute_script("window.vuvuviveChooser.shortlistView.shown = 3970;"
                                   "window.vuvuviveChooser.shortlistView.draw()")
        self.assertEqual(more.text, "再显示 30 个（还有 30 个未显示）")
        # (drawn a slice at a time: the button moves down until the last is drawn)
        self.wait(lambda d: len(self.shortlisted()) == 3970)
        more.click()
        self.assertFalse(more.is_displayed())
        self.wait(lambda d: len(self.shortlisted()) == 4000)
        self.assertEqual(self.active().text, rows[3970]["name"])

    # Huge input, refused at once.

    def test_a_pasted_megabyte_is_cut_at_the_field(self):
        self.open("")
        self.paste("surname", "'孙'.repeat(16 << 20)")
        self.assertEqual(self.control("surname").get_attribute("value"), "孙" * 20)
        self.assertEqual(self.control("surname-info").get_attribute("value"), "长度异常")
        self.control("query").click()
        self.assertTrue(self.control("result").text.startswith("长度错误"))
        self.open()
        self.paste("c-exclude", "'一'.repeat(16 << 20)")
        self.assertEqual(self.control("c-count").get_attribute("data-state"), "refused", "at once, not after a search")
        self.assertEqual(self.control("c-exclude-info").text, "不用的字最多填 200 个，请删去一些")
        self.paste("c-surname", "'孙'.repeat(16 << 20)")
        self.assertLessEqual(len(self.control("c-surname").get_attribute("value")), 20)
        self.paste("c-exclude", "''")
        self.assertIn("太长", self.wait_found() and self.control("c-surname-info").text)
        # A note: cut at its limit, and said.
        self.type_into("c-surname", "孙")
        self.wait_found()
        kept = self.star_first(1)
        self.driver.execute_script("const n = document.querySelector(`[data-shortlisted='${arguments[0]}'] .s-note`);"
                                   "n.value = '好'.repeat(16 << 20); n.dispatchEvent(new InputEvent('input', {bubbles: true}));"
                                   "n.dispatchEvent(new Event('change', {bubbles: true}));", kept[0])
        item = self.driver.find_element(By.CSS_SELECTOR, f'[data-shortlisted="{kept[0]}"]')
        self.assertEqual(len(item.find_element(By.CLASS_NAME, "s-note").get_attribute("value")), 200)
        self.assertEqual(item.find_element(By.CLASS_NAME, "s-note-info").text, "备注最多 200 个字，多出的没有留下")

    # In Chinese, with the reason.

    def test_every_refusal_of_the_chooser_is_in_the_pages_words(self):
        cases = [
            ({"c-surname": "Smith"}, "c-surname-info", "「Smith」不是汉字，请为姓填汉字（要用中文输入法）"),
            ({"c-surname": "😀"}, "c-surname-info", "「😀」不是字典里的汉字，请为姓换一个字"),
            ({"c-surname": "卨"}, "c-surname-info", "「卨」这个字不在字典中，请为姓换一个字"),
            ({"c-surname": "张王"}, "c-surname-info", "姓只填一个汉字，或欧阳、司马这样的复姓；「张王」不是复姓"),
            ({"c-surname": "孙" * 20}, "c-surname-info", "姓只填一个汉字，或欧阳、司马这样的复姓；「孙孙孙孙孙孙孙孙…」太长了"),
            ({"c-fixed": "ab"}, "c-fixed-info", "固定字只填一个汉字，「ab」不是一个字"),
            ({"c-fixed": "😀"}, "c-fixed-info", "「😀」不是字典里的汉字，请为固定字换一个字"),
            ({"c-exclude": "一a"}, "c-exclude-info", "「a」不是汉字：不用的字里请只填汉字，字与字之间可以空格或逗号隔开"),
            ({"c-fixed": "行", "c-exclude": "行"}, "c-choice-info", "「行」既是固定字，又在不用的字里：请删去一处"),
        ]
        for fields, where, words in cases:
            with self.subTest(fields=fields):
                for name in ("c-fixed", "c-exclude", "c-surname"):
                    self.driver.execute_script("document.querySelector(`[name=${arguments[0]}]`).value = arguments[1]",
                                               name, fields.get(name, "孙" if name == "c-surname" else ""))
                self.paste("c-surname", "document.querySelector('[name=c-surname]').value")
                self.wait_found()
                self.assertEqual(self.control(where).text, words)
                self.assertEqual(self.control("c-count").text, "无法查找")
        for date, time in (("01/01/2000", "08:30"), ("2000-01-01", "八点"), ("2001/2/29", "")):
            self.type_into("c-birth-date", date)
            self.type_into("c-birth-time", time)
            said = self.control("c-birth-info").text
            self.assertTrue(said, (date, time))
            self.assertIsNone(ENGLISH.search(said), said)

    def test_a_search_that_finds_no_name_says_why_and_what_gives_names(self):
        cases = [
            ("李", {"fixed": "思", "place": "second"}, "李姓、思作名的第二个字时，外格总是 10（险灾），没有名字能取。把思放在名的第一个字就有名字。"),
            ("李", {"fixed": "嘉", "sex": "girl"}, "选了“女”：李姓、嘉作名的第一个字时，人格总是 21，带女性寡运，没有名字能取。性别选“不限”就有名字。"),
            ("孙", {"fixed": "思", "place": "second"}, "孙姓、思作名的第二个字时，外格总是 10（险灾），没有名字能取。"),
        ]
        for surname, settings, why in cases:
            with self.subTest(surname=surname, settings=settings):
                self.pick("c-sex", settings.get("sex", "any"))
                self.control("c-place").send_keys("名的第二个字" if settings.get("place") == "second" else "名的第一个字")
                self.type_into("c-fixed", settings["fixed"])
                self.type_into("c-surname", surname)
                self.assertEqual(self.wait_found(), "共 0 个名字")
                self.assertEqual(self.control("c-why").text, why)
        # With names found, no reason is shown.
        self.type_into("c-fixed", "")
        self.pick("c-sex", "any")
        self.wait_found()
        self.assertFalse(self.control("c-why").is_displayed())

    # Birth dates and times as people type them.

    def chart(self):
        return [e.text for e in self.driver.find_elements(By.CSS_SELECTOR, ".c-chart-pillars td")]

    def birth(self, date, time):
        self.driver.execute_script(
            "const field = (n) => document.querySelector(`[name=${n}]`);"
            "field('c-birth-date').value = arguments[0]; field('c-birth-time').value = arguments[1];"
            "field('c-birth-time').dispatchEvent(new InputEvent('input', {bubbles: true}));", date, time)
        self.wait_found()

    def test_birth_dates_and_times_in_the_forms_people_type(self):
        want = bazi("2024-03-15", "08:30")["pillars"]
        for date in ("2024-03-15", "2024/3/15", "2024.3.15", "20240315", "2024年3月15日", "２０２４－０３－１５"):
            with self.subTest(date=date):
                self.birth(date, "08:30")
                self.assertEqual(self.control("c-birth-info").text, "")
                self.assertEqual(self.chart(), want)
        for time in ("08:30", "8:30", "0830", "8点30", "08：30", "０８：３０"):
            with self.subTest(time=time):
                self.birth("2024-03-15", time)
                self.assertEqual(self.chart(), want)
        self.birth("2024-03-15", "8点")
        self.assertEqual(self.chart(), bazi("2024-03-15", "08:00")["pillars"])
        # A date alone: three pillars, the hour's unknown and out of the missing elements.
        alone = bazi("2024-03-15")
        self.birth("2024-03-15", "")
        self.assertEqual(self.chart(), alone["pillars"][:3] + ["未知"])
        self.assertEqual(self.control("c-missing").text, "五行缺" + "".join(alone["missing"]) + "（不计时柱）")
        ticked = "".join(e.get_attribute("value") for e in self.driver.find_elements(By.CSS_SELECTOR, '[name="c-element"]:checked'))
        self.assertEqual(ticked, "".join(alone["favoured"]["fuyi"]) or "金木水火土", "what 扶抑 favours at every hour")
        # A phone's calendar writes its date into the field.
        self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                                    {"width": 390, "height": 844, "deviceScaleFactor": 1, "mobile": True})
        self.wait(lambda d: d.execute_script("return innerWidth") == 390)
        picker = self.control("c-birth-picker")
        self.assertTrue(picker.is_displayed())
        self.driver.execute_script("arguments[0].value = '2000-01-01'; arguments[0].dispatchEvent(new Event('change'))", picker)
        self.wait_found()
        self.assertEqual(self.control("c-birth-date").get_attribute("value"), "2000-01-01")
        self.assertEqual(self.chart()[:3], bazi("2000-01-01")["pillars"][:3])

    # The keyboard.

    def test_the_table_is_one_tab_stop_and_the_keyboard_is_never_lost(self):
        rows = names(["孙"], 3)
        self.wait(lambda d: d.find_elements(By.CSS_SELECTOR, ".table-row[data-name]"))
        # From the last control before the table: the fold of the characters left out.
        self.driver.execute_script("document.querySelector('[name=c-exclude-note] summary').focus()")
        self.press(Keys.TAB)
        self.assertEqual(self.active().get_attribute("name"), "c-table")
        self.press(Keys.TAB)
        self.assertEqual(self.active().get_attribute("name"), "s-export-csv", "one Tab past the whole table")
        ActionChains(self.driver).key_down(Keys.SHIFT).send_keys(Keys.TAB).key_up(Keys.SHIFT).perform()
        self.assertEqual(self.active().get_attribute("name"), "c-table")
        self.press(Keys.ARROW_DOWN, Keys.ARROW_DOWN)
        table = self.control("c-table")
        self.assertEqual(table.get_attribute("aria-activedescendant"), "c-row-2")
        # The keyboard's row is marked at 3:1 or more against the table, in both schemes.
        for scheme in ("light", "dark"):
            self.driver.execute_cdp_cmd("Emulation.setEmulatedMedia",
                                        {"features": [{"name": "prefers-color-scheme", "value": scheme}]})
            shadow, ground = self.driver.execute_script(
                "const row = document.getElementById('c-row-2'); return [getComputedStyle(row).boxShadow,"
                " getComputedStyle(document.querySelector('[name=c-table]')).backgroundColor]")
            self.assertGreaterEqual(contrast(rgb(shadow), rgb(ground)), 3, (scheme, shadow, ground))
        self.driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"features": []})
        # Space stars the row, Enter chooses it and goes on to its analysis.
        self.press(Keys.SPACE)
        self.assertEqual(self.shortlisted(), [rows[2]["name"]])
        self.assertEqual(self.active().get_attribute("name"), "c-table")
        self.press(Keys.ENTER)
        self.assertEqual(self.control("c-chosen-name").text, rows[2]["name"])
        self.assertEqual(self.active().get_attribute("name"), "c-chosen-heading")
        # A clicked ★ leaves the keyboard in the table.
        self.driver.find_element(By.CSS_SELECTOR, f'[data-star="{rows[0]["name"]}"]').click()
        self.assertEqual(self.active().get_attribute("name"), "c-table")
        # The shortlist: a compare box, a note, 移除 and its undo keep the focus.
        first = self.shortlisted()[0]
        item = lambda: self.driver.find_element(By.CSS_SELECTOR, f'[data-shortlisted="{first}"]')
        item().find_element(By.CSS_SELECTOR, '[data-part="compare"]').send_keys(Keys.SPACE)
        self.assertEqual(self.active().get_attribute("data-part"), "compare")
        self.assertTrue(self.active().is_selected())
        self.press(Keys.TAB, Keys.TAB)
        self.assertEqual(self.active().get_attribute("data-part"), "note")
        self.press("奶奶喜欢", Keys.TAB)
        self.assertEqual(self.active().get_attribute("data-part"), "remove")
        self.assertEqual(self.active().find_element(By.XPATH, "..").get_attribute("data-shortlisted"), first)
        self.press(Keys.ENTER)
        self.assertEqual(self.active().get_attribute("name"), "s-undo")
        self.press(Keys.ENTER)
        self.assertEqual(self.active().get_attribute("data-part"), "name")
        self.assertEqual(self.active().text, first)

    # axe-core.

    def test_axe_finds_no_violation_in_either_view(self):
        axe = subprocess.run([os.path.join(SOURCE, "tools", "axe-check"), "install", self.files], check=True,
                             capture_output=True, text=True).stdout.strip()
        with open(axe, encoding="utf-8") as f:
            script = f.read()
        self.star_first(2)
        self.driver.find_elements(By.CSS_SELECTOR, ".table-row[data-name]")[0].click()
        self.driver.find_element(By.CSS_SELECTOR, '.s-list input[type="checkbox"]').click()
        self.type_into("c-birth-date", "2000-01-01")
        self.wait_found()
        for width in (1280, 390):
            for scheme in ("light", "dark"):
                self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                                            {"width": width, "height": 900, "deviceScaleFactor": 1, "mobile": width < 500})
                self.driver.execute_cdp_cmd("Emulation.setEmulatedMedia",
                                            {"features": [{"name": "prefers-color-scheme", "value": scheme}]})
                for view in ("view-choose", "view-judge"):
                    with self.subTest(width=width, scheme=scheme, view=view):
                        self.control(view).click()
                        if view == "view-judge":
                            self.control("query").click()
                        if not self.driver.execute_script("return Boolean(window.axe)"):
                            self.driver.execute_script(script)  # the page's policy allows no eval
                        violations = self.driver.execute_async_script(
                            "const done = arguments[arguments.length - 1];"
                            "axe.run(document, {resultTypes: ['violations']}).then("
                            "  (r) => done(r.violations.map((v) => [v.id, v.impact, v.nodes.length,"
                            "    v.nodes.slice(0, 3).map((n) => n.target.join(' ') + ': ' + n.failureSummary)])),"
                            "  (e) => done([['axe failed', String(e)]]));")
                        self.assertEqual(violations, [])
        self.driver.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})

    # Explained.

    def test_the_legend_and_the_explanations(self):
        self.driver.find_elements(By.CSS_SELECTOR, ".table-row[data-name]")[0].click()
        terms = lambda where: [e.text for e in self.driver.find_elements(By.CSS_SELECTOR, f"{where} .legend dt")]
        for term in ("大吉", "次吉", "险灾", "三才", "平仄", "劫数"):
            self.assertIn(term, terms('[name="c-drawing"]'))
        self.assertIn("不是字的五行", self.driver.find_element(By.CSS_SELECTOR, '[name="c-drawing"] .legend').text)
        self.assertIn("三才取天格、人格、地格之数的末位配五行",
                      self.driver.find_element(By.CSS_SELECTOR, '[name="c-facts"] .facts-note').text)
        self.control("view-judge").click()
        self.control("query").click()
        self.wait(lambda d: terms('[name="judge-drawing"]'))
        self.assertIn("险灾", terms('[name="judge-drawing"]'))

    def test_a_boys_analysis_leaves_out_what_concerns_women_only(self):
        name = names(["孙", "--boy"], 1)[0]["name"]
        self.pick("c-sex", "boy")
        self.wait_found()
        self.wait(lambda d: d.find_elements(By.CSS_SELECTOR, f'.table-row[data-name="{name}"]'))[0].click()
        report = self.control("c-report").get_attribute("value")
        self.assertNotIn("妇女德行优良运", report)
        self.assertNotIn("女性寡运", report)
        self.assertTrue(self.control("c-boy-note").is_displayed())
        # The 测名 view keeps the report as it is.
        self.control("view-judge").click()
        self.control("query").click()  # the opening name, 孙行者
        self.assertIn("女性寡运", self.control("result").text)
        self.control("view-choose").click()
        self.pick("c-sex", "any")
        self.wait_found()
        self.driver.execute_script("window.vuvuviveChooser.choose(arguments[0])", name)
        self.assertIn("妇女德行优良运", self.control("c-report").get_attribute("value"))
        self.assertFalse(self.control("c-boy-note").is_displayed())

    def test_every_column_is_whole_at_1280_and_labelled_on_a_phone(self):
        for source in ([], ["诗经"]):
            with self.subTest(source=source):
                for box in self.driver.find_elements(By.CSS_SELECTOR, '[name="c-from"]'):
                    if box.is_selected() != (box.get_attribute("value") in source):
                        box.click()
                self.wait_found()
                self.wait(lambda d: d.find_elements(By.CSS_SELECTOR, ".table-row[data-name]"))
                cut = self.driver.execute_script(
                    "const box = document.querySelector('[name=c-table]');"
                    "const cut = box.scrollWidth > box.clientWidth ? ['the table scrolls sideways'] : [];"
                    "for (const cell of box.querySelectorAll('.table-row[data-name] > span'))"
                    "  if (cell.scrollWidth > cell.clientWidth + 1 || cell.scrollHeight > cell.clientHeight + 1)"
                    "    cut.push(cell.className + ': ' + cell.textContent);"
                    "return cut;")
                self.assertEqual(cut, [])
        self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                                    {"width": 390, "height": 844, "deviceScaleFactor": 1, "mobile": True})
        self.wait(lambda d: d.execute_script("return innerWidth") == 390)
        labels = self.driver.execute_script(
            "const row = document.querySelector('.table-row[data-name]'); const labels = {};"
            "for (const c of ['c-strokes', 'c-elements', 'c-rank', 'c-tones', 'c-sancai'])"
            "  labels[c] = getComputedStyle(row.querySelector('.' + c), '::before').content;"
            "return labels;")
        self.assertEqual(labels, {"c-strokes": '"笔画"', "c-elements": '"五行"', "c-rank": '"字序"', "c-tones": '"平仄"',
                                  "c-sancai": '"三才"'})
        # The drawing's labels are legible on a phone: 12 pixels at least.
        self.driver.find_elements(By.CSS_SELECTOR, ".table-row[data-name]")[0].click()
        smallest = self.driver.execute_script(
            "const svg = document.querySelector('[name=c-drawing] svg');"
            "const scale = svg.getBoundingClientRect().width / svg.viewBox.baseVal.width;"
            "return Math.min(...Array.from(svg.querySelectorAll('text'), (t) => parseFloat(getComputedStyle(t).fontSize) * scale))")
        self.assertGreaterEqual(smallest, 12)

    # Print.

    def shown_in_print(self, selector):
        return self.driver.execute_script(
            "return Array.from(document.querySelectorAll(arguments[0])).some((e) => e.getClientRects().length > 0"
            " && getComputedStyle(e).visibility !== 'hidden')", selector)

    def test_the_print_sheets(self):
        kept = self.star_first(2)
        # 测名: the name, the report, its drawing, the legend and facts; no 收藏 heading.
        self.control("view-judge").click()
        self.control("query").click()
        self.wait(lambda d: d.find_elements(By.CSS_SELECTOR, '[name="judge-drawing"] svg'))
        self.driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"media": "print"})
        for selector in ('[name="judge-print-name"]', '[name="result"]', '[name="judge-drawing"] svg',
                         '[name="judge-drawing"] .legend', '[name="judge-facts"] .facts'):
            self.assertTrue(self.shown_in_print(selector), selector)
        self.assertEqual(self.control("judge-print-name").get_attribute("textContent"), "孙行者 五格分析")
        for selector in ("#s-heading", "form.judge", "header"):
            self.assertFalse(self.shown_in_print(selector), selector)
        # The result's whole text is on the sheet, not a scrolled box's part.
        self.assertTrue(self.driver.execute_script(
            "const r = document.querySelector('[name=result]'); return r.scrollHeight <= r.clientHeight + 1"))
        self.driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"media": ""})
        # 打印 of the shortlist: every name with its grids, with no comparison chosen.
        self.control("view-choose").click()
        self.driver.execute_script("window.print = () => {}")
        self.control("s-print").click()
        self.driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"media": "print"})
        columns = self.driver.find_elements(By.CSS_SELECTOR, '[name="s-print-sheet"] .s-column')
        self.assertEqual([c.text.split("\n")[1] for c in columns], kept)
        for name, column in zip(kept, columns):
            row = names(["孙"], 2)[kept.index(name)]
            self.assertIn("人格", column.text)
            self.assertIn(f"{row['person']} {row['person_luck']}", column.text)
        self.assertFalse(self.shown_in_print(".table-box"))
        self.assertFalse(self.shown_in_print("#view-judge"))
        self.driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"media": ""})
        self.driver.execute_script("window.dispatchEvent(new Event('afterprint'))")

    def test_help_replaces_the_drawing_too(self):
        self.control("view-judge").click()
        self.control("query").click()
        self.wait(lambda d: d.find_elements(By.CSS_SELECTOR, '[name="judge-drawing"] svg'))
        self.control("help").click()
        self.assertEqual(self.control("judge-drawing").get_attribute("innerHTML"), "")
        self.assertEqual(self.control("judge-facts").get_attribute("innerHTML"), "")


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1] + sys.argv[4:], verbosity=2)
