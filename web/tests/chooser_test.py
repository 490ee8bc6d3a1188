#!/usr/bin/python3
"""The 起名 view of the single-file page in headless Chromium, from file:// with the network off,
driven through real key events and clicks, against the Linux naming-cli of the same build.
  chooser_test.py NAMING_CLI PAGE_HTML SCREENSHOT_DIR
"""
import contextlib
import csv
import io
import json
import os
import subprocess
import sys
import tempfile
import unittest

from selenium.common.exceptions import TimeoutException
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import Select

from page_driver import Page, browser, narrow, screenshot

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
    ({"surname": "孙", "variedTones": True, "endTone": "oblique", "sancai": True},
     ["孙", "--varied-tones", "--end-oblique", "--sancai"]),
    ({"surname": "王", "length": "single", "endTone": "level"}, ["王", "--single", "--end-level"]),
    ({"surname": "欧阳"}, ["欧阳"]),
    ({"surname": "上官", "length": "single", "sex": "girl"}, ["上官", "--single", "--girl"]),
    ({"surname": "孙", "from": ["诗经", "楚辞"]}, ["孙", "--from", "诗经,楚辞"]),
    ({"surname": "李", "length": "single", "from": ["论语"], "chars": "all"}, ["李", "--single", "--from", "论语", "--chars", "all"]),
    ({"surname": "孙", "from": ["唐诗三百首"], "fixed": "月", "place": "second", "variedTones": True},
     ["孙", "--from", "唐诗三百首", "--second", "月", "--varied-tones"]),
    ({"surname": "孙", "from": ["唐诗三百首"], "fixed": "月", "sancai": True},
     ["孙", "--from", "唐诗三百首", "--first", "月", "--sancai"]),
]
FIRST_ROWS = 12


# The columns the page's module gives without their texts (the Cantonese readings and English
# glosses, left out to keep its size): compared without them.
MODULE_WITHOUT = ("jyutping", "romanized", "glosses")


def without_module_texts(rows):
    for row in rows:
        for key in MODULE_WITHOUT:
            row.pop(key, None)
    return rows


def names(args, limit):
    out = subprocess.run([CLI, "names", *args, "--format", "json", "--limit", str(limit)],
                         check=True, capture_output=True, text=True).stdout
    return without_module_texts(json.loads(out))


def names_count(args):
    out = subprocess.run([CLI, "names", *args, "--limit", "0"], check=True, capture_output=True).stdout
    return out.count(b"\n") - 1


def judge(name):
    out = subprocess.run([CLI, "judge", "--format", "json", name], check=True, capture_output=True, text=True).stdout
    return json.loads(out)[0]


# How the page words the lexicon's 男, 女 and 中: a character's use, a whole name's lean.
GENDER_USE = {"男": "男孩常用", "女": "女孩常用", "中": "男女皆宜"}
NAME_LEAN = {"男": "男孩的名字", "女": "女孩的名字", "中": "男女皆宜"}


def meaning_lines(row):
    """The 寓意 a row's given characters have on the page, 字：寓意 each."""
    given = row["name"][len(row["name"]) - len(row["meanings"]):]
    return [f"{c}：{m if m is not None else '—'}" for c, m in zip(given, row["meanings"])]


def bazi(*args):
    out = subprocess.run([CLI, "bazi", *args, "--format", "json"], check=True, capture_output=True, text=True).stdout
    return json.loads(out)


def names_refusal(args):
    run = subprocess.run([CLI, "names", *args], capture_output=True, text=True)
    assert run.returncode == 2, run
    return run.stderr.strip()


class ChooserPage(unittest.TestCase, Page):
    @classmethod
    def setUpClass(cls):
        cls.downloads = tempfile.mkdtemp()
        cls.driver = browser(downloads=cls.downloads, offline=True)
        cls.url = "file://" + os.path.abspath(PAGE)

    @classmethod
    def tearDownClass(cls):
        cls.driver.quit()

    def setUp(self):
        self.open()

    def tearDown(self):
        # 繁, chosen by a test (or by #zh-Hant), is kept by the browser: no other test opens in it.
        self.driver.execute_script("localStorage.removeItem('vuvuvive-script')")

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
            # Chosen by its value: typed letters pick an option by WebKit's own type-ahead, which may
            # keep the one shown, and then no new search starts.
            Select(place).select_by_value("second" if settings.get("place") == "second" else "first")
        if self.control("c-fixed").is_enabled():
            self.type_into("c-fixed", settings.get("fixed", ""))
        for name in ("c-all-words", "c-varied-tones", "c-sancai"):
            wanted = settings.get({"c-all-words": "allWords", "c-varied-tones": "variedTones", "c-sancai": "sancai"}[name], False)
            if self.control(name).is_selected() != wanted:
                self.control(name).click()
        Select(self.control("c-end-tone")).select_by_value(settings.get("endTone", ""))
        for box in self.driver.find_elements(By.CSS_SELECTOR, '[name="c-from"]'):
            if box.is_selected() != (box.get_attribute("value") in settings.get("from", [])):
                box.click()
        self.type_into("c-exclude", settings.get("exclude", ""))
        self.type_into("c-surname", settings["surname"])
        return self.wait_found()

    def page_rows(self, count, marks=False):
        """The first rows of the page's search, as names prints them (and where each name stands in
        its line, with `marks`)."""
        rows = self.driver.execute_script(
            "const b = window.vuvuviveChooser.bridge; return Promise.all([0, 1].map((p) => b.page(p)))"
            ".then(() => Array.from({length: arguments[0]}, (_, i) => b.row(i)).filter(Boolean));", count)
        places = [row.pop("source_marks", None) for row in without_module_texts(rows)]
        return (rows, places) if marks else rows

    def shown_rows(self):
        return self.wait(lambda d: d.find_elements(By.CSS_SELECTOR, ".table-row[data-name]"))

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
        # Folded: the characters are in the page, not on screen until the note is opened.
        listed = self.control("c-unnamed-list")
        self.assertFalse(listed.is_displayed())
        left_out = listed.get_attribute("textContent")
        self.assertGreater(len(left_out), 1000)
        # None of them is chosen unless all words are asked for.
        self.choose({"surname": "孙", "length": "single", "chars": "all"})
        shown = set(r["name"][1] for r in self.page_rows(200))
        self.assertEqual(shown & set(left_out), set())

    def test_each_row_shows_its_sound_and_its_line_with_the_name_marked(self):
        for settings, args in ((s, a) for s, a in CASES if s.get("from") or s.get("variedTones")):
            with self.subTest(args=args):
                self.choose(settings)
                rows, places = self.page_rows(FIRST_ROWS, marks=True)
                for row, marks in zip(rows, places):
                    given = row["name"][len(row["name"]) - (2 if "--single" not in args else 1):]
                    if "--from" in args:
                        self.assertEqual("".join(row["source_line"][i] for i in marks), given, row)
                    else:
                        self.assertIsNone(marks)
                for element in self.shown_rows()[:FIRST_ROWS] if rows else []:
                    row = next(r for r in rows if r["name"] == element.get_attribute("data-name"))
                    cell = lambda name: element.find_element(By.CLASS_NAME, name).text
                    self.assertEqual(cell("c-pinyin"), " ".join(row["pinyin_tones"]))
                    self.assertEqual(cell("c-tones"), row["tone_pattern"] + ("，" + "、".join(row["sound_marks"])
                                                                             if row["sound_marks"] else ""))
                    self.assertEqual(cell("c-sancai"), row["sancai"] + " " + " ".join(row["sancai_relations"]))
                    marked = [m.text for m in element.find_elements(By.CSS_SELECTOR, ".c-source mark")]
                    if "--from" in args:
                        self.assertEqual(element.find_element(By.CLASS_NAME, "c-source").get_attribute("textContent"),
                                         row["source_line"])
                        self.assertEqual("".join(marked), row["name"][-len(marked):] if marked else "x", row)
                    else:
                        self.assertEqual(marked, [])

    def test_a_name_from_the_classics_shows_its_poem(self):
        self.choose({"surname": "孙", "from": ["诗经"]})
        row = names(["孙", "--from", "诗经"], 1)[0]
        self.shown_rows()[0].click()
        source = self.driver.find_element(By.CSS_SELECTOR, '[name="c-facts"] [data-fact="source"]').text
        self.assertIn(f"{row['source_work']}·{row['source_title']}", source)
        self.assertIn(row["source_line"], source)
        marked = "".join(m.text for m in self.driver.find_elements(By.CSS_SELECTOR, '[name="c-facts"] mark'))
        self.assertEqual(marked, row["name"][1:])
        # Kept, the name shows its line again when chosen from the shortlist.
        self.driver.execute_script("localStorage.clear()")
        self.control("c-chosen-star").click()
        self.choose({"surname": "孙"})
        self.driver.find_element(By.CSS_SELECTOR, f'[data-shortlisted="{row["name"]}"] .s-name').click()
        source = self.driver.find_element(By.CSS_SELECTOR, '[name="c-facts"] [data-fact="source"]').text
        self.assertIn(row["source_line"], source)
        self.driver.execute_script("localStorage.clear()")
        self.choose({"surname": "孙", "from": ["唐诗三百首"]})
        row = names(["孙", "--from", "唐诗三百首"], 1)[0]
        self.shown_rows()[0].click()
        source = self.driver.find_element(By.CSS_SELECTOR, '[name="c-facts"] [data-fact="source"]').text
        self.assertIn(f"（{row['source_author']}）", source, "a Tang poem names its poet")

    def test_a_compound_surnames_name_has_judges_grids(self):
        self.choose({"surname": "欧阳"})
        self.assertNotIn("长度异常", self.control("c-surname-info").text)
        element = self.shown_rows()[1]
        name = element.get_attribute("data-name")
        element.click()
        judged = judge(name)
        self.assertFalse(self.control("c-report").is_displayed(), "the form's report holds a single surname only")
        self.assertTrue(self.control("c-report-note").is_displayed())
        for key, label in (("heaven", "天格"), ("person", "人格"), ("earth", "地格"), ("total", "总格"), ("outer", "外格")):
            fact = self.driver.find_element(By.CSS_SELECTOR, f'[name="c-facts"] [data-grid="{label}"]').text
            self.assertEqual(fact.split("\u3000")[0], f"{judged[key]} {judged[key + '_luck']}")
            self.assertEqual(fact.split("\u3000")[1:], [" ".join(judged[key + "_tags"])] if judged[key + "_tags"] else [])
        labels = [e.text for e in self.driver.find_elements(By.CSS_SELECTOR, '[name="c-drawing"] .grid-name')]
        self.assertEqual(sorted(labels), sorted(f"{g} {judged[k]}" for k, g in (
            ("heaven", "天格"), ("person", "人格"), ("earth", "地格"), ("total", "总格"), ("outer", "外格"))))
        self.assertEqual(self.driver.find_elements(By.CSS_SELECTOR, '[name="c-drawing"] .added-one'), [],
                         "no 1 beside a compound surname and two given characters")
        # A single surname's name has the form's report again.
        self.choose({"surname": "孙"})
        self.shown_rows()[0].click()
        self.assertTrue(self.control("c-report").is_displayed())
        self.assertFalse(self.control("c-report-note").is_displayed())

    def birth(self, date, time, longitude="", late="next"):
        for name, text in (("c-birth-date", date), ("c-birth-time", time), ("c-longitude", longitude)):
            self.type_into(name, text)
        Select(self.control("c-late-zi")).select_by_value(late)
        return self.wait_found()

    def ticked(self):
        return "".join(e.get_attribute("value") for e in self.driver.find_elements(By.CSS_SELECTOR, '[name="c-element"]:checked'))

    def test_the_birth_chart_ticks_what_the_chosen_method_favours(self):
        self.choose({"surname": "孙"})
        cases = [
            (("2000-01-01", "00:00"), [], "next"),
            (("2000-01-01", "23:30"), [], "same"),
            (("2000-01-01", "23:30"), [], "next"),
            (("1985-06-15", "12:00", "87.6"), ["--longitude", "87.6"], "next"),
            (("2024-02-04", "16:30"), [], "next"),
            (("1990-05-15", "07:00"), [], "next"),  # 中和: 扶抑 favours none, all five are ticked
        ]
        for birth, options, late in cases:
            with self.subTest(birth=birth, late=late):
                text = self.birth(*birth, late=late)
                chart = bazi(birth[0], birth[1], *options, "--late-zi", late)
                pillars = [e.text for e in self.driver.find_elements(By.CSS_SELECTOR, ".c-chart-pillars td")]
                self.assertEqual(pillars, chart["pillars"])
                missing = self.control("c-missing").text
                self.assertEqual(missing, "五行缺" + "".join(chart["missing"]) if chart["missing"] else "五行不缺")
                s = chart["strength"]
                self.assertEqual(self.control("c-strength").text,
                                 f"日主 {chart['day_master']}{chart['day_master_element']}，{s['verdict']} {s['score']} 分："
                                 f"得令 {s['de_ling']}/20（{s['season']}）· 得地 {s['de_di']}/40 · 得势 {s['de_shi']}/30")
                gods = [e.text for e in self.driver.find_elements(By.CSS_SELECTOR, ".c-chart-gods td")]
                self.assertEqual(gods, chart["ten_gods"]["stems"])
                nayin = [e.text for e in self.driver.find_elements(By.CSS_SELECTOR, ".c-chart-nayin td")]
                self.assertEqual(nayin, chart["nayin"])
                fuyi = "".join(chart["favoured"]["fuyi"])
                self.assertEqual(self.ticked(), fuyi or "金木水火土")
                args = ["孙", "--birth", f"{birth[0]} {birth[1]}"] if not options and late == "next" else \
                    ["孙", "--element", ",".join(fuyi or "金木水火土")]
                self.assertEqual(text, f"共 {names_count(args):,} 个名字")
        # The family may follow 补缺 instead: the missing elements are ticked, as names --favour 补缺.
        self.birth("2024-03-15", "08:30")
        self.assertEqual(self.ticked(), "火土")
        self.driver.find_element(By.CSS_SELECTOR, '[name="c-favour"][value="buque"]').click()
        self.assertEqual(self.wait_found(), f"共 {names_count(['孙', '--birth', '2024-03-15 08:30', '--favour', '补缺']):,} 个名字")
        self.assertEqual(self.ticked(), "金水")
        self.assertTrue(self.driver.find_element(By.CSS_SELECTOR, '[name="c-favour"][value="buque"]').is_selected())
        # A chosen name says which of its given characters carry what the chart favours.
        row = self.shown_rows()[0]
        row.click()
        name = row.get_attribute("data-name")
        line = self.control("c-chosen-favoured").text
        self.assertTrue(line.startswith("八字喜用（补缺）金水：" + name[1] + "（"), line)
        # The family may change the ticks; the chart stays.
        self.driver.find_element(By.CSS_SELECTOR, '[name="c-element"][value="木"]').click()
        self.wait_found()
        self.assertIn("木", self.ticked())
        self.assertTrue(self.control("c-chart").is_displayed())

    def test_a_date_alone_shows_the_twelve_hours_folded(self):
        self.choose({"surname": "孙"})
        chart = bazi("2024-03-15")
        text = self.birth("2024-03-15", "")
        self.assertEqual(self.ticked(), "火土", "扶抑 favours 火土 at every hour")
        self.assertEqual(text, f"共 {names_count(['孙', '--birth', '2024-03-15']):,} 个名字")
        hours = self.driver.find_element(By.CSS_SELECTOR, ".c-hours")
        self.assertEqual(hours.find_element(By.TAG_NAME, "summary").text,
                         "时辰不详，按十二时辰各排一遍：扶抑各时辰都喜 火土")
        self.assertFalse(hours.find_element(By.TAG_NAME, "table").is_displayed(), "folded")
        hours.find_element(By.TAG_NAME, "summary").click()
        rows = hours.find_elements(By.CSS_SELECTOR, "tr")[1:]
        self.assertEqual([r.find_elements(By.TAG_NAME, "td")[1].text for r in rows], [h["pillar"] for h in chart["hours"]])
        self.assertEqual(rows[6].text.split(), ["午时", "11:00", "戊午", "身弱", "44", "火土", "金水"])

    def test_birth_chart_screenshots(self):
        self.driver.execute_script("localStorage.clear()")
        for hant, suffix in ((False, ""), (True, "-hant")):
            self.open("#zh-Hant" if hant else "")
            self.control("view-choose").click()
            self.choose({"surname": "李"})
            self.birth("2024-03-15", "08:30")
            self.shown_rows()[0].click()
            legend = self.driver.find_element(By.CSS_SELECTOR, ".c-birth-legend summary")
            legend.click()
            if hant:
                self.assertIn("得勢", self.control("c-strength").text)
                self.assertIn("傷官", self.driver.find_element(By.CSS_SELECTOR, ".c-birth-legend").text)
            self.whole_page_screenshot(f"web-bazi{suffix}-1280.png")
            with self.width(390, height=2600):
                width = self.driver.execute_script("return document.documentElement.scrollWidth")
                self.assertLessEqual(width, 390, "the birth chart fits a 390-pixel screen")
                self.driver.save_screenshot(os.path.join(SCREENSHOTS, f"web-bazi{suffix}-390.png"))
            self.birth("2024-03-15", "")
            self.driver.find_element(By.CSS_SELECTOR, ".c-hours summary").click()
            self.whole_page_screenshot(f"web-bazi-hours{suffix}-1280.png")
            with self.width(390, height=2600):
                self.driver.save_screenshot(os.path.join(SCREENSHOTS, f"web-bazi-hours{suffix}-390.png"))
            self.driver.execute_script("localStorage.clear()")

    def test_a_birth_time_that_cannot_be_read_is_said_beside_it(self):
        self.choose({"surname": "孙", "elements": "水"})
        cases = [
            (("2001-02-29", "12:00"), "date", "没有 2001-02-29 这一天（2001 年 2 月只有 28 天）"),
            (("1899-12-31", "12:00"), "date", "只能排 1900 年到 2100 年出生的八字"),
            (("2000-01-01", "24:00"), "time", "没有 24:00 这一时刻：一天从 00:00 到 23:59"),
            (("2000-01-01", "八点"), "time", "时间请写成 08:30、0830 或 8点30 这样：时、分，24 小时制；不知道时辰就空着"),
            (("2024-03-05", ""), "time", "这一天 10:23 交节，年柱、月柱要看出生在这之前还是之后：请填出生时间"),
            (("2000-01-01", "08:00", "200"), "longitude", "经度在 -180 到 180 度之间"),
        ]
        for birth, field, message in cases:
            with self.subTest(birth=birth):
                # At once: typed a key at a time, a date passes through dates that can be read.
                self.driver.execute_script(
                    "const [date, time, longitude] = arguments;"
                    "const field = (n) => document.querySelector(`[name=${n}]`);"
                    "field('c-birth-date').value = date; field('c-birth-time').value = time;"
                    "field('c-longitude').value = longitude;"
                    "field('c-longitude').dispatchEvent(new InputEvent('input', {bubbles: true}));",
                    *(birth + ("",) * (3 - len(birth))))
                info = self.control("c-birth-info")
                self.assertEqual((info.get_attribute("data-field"), info.text), (field, message))
                self.assertFalse(self.control("c-chart").is_displayed())
                self.assertEqual(self.ticked(), "水", "the elements stay as they were")
        self.birth("", "")
        self.assertEqual(self.control("c-birth-info").text, "")
        self.assertFalse(self.control("c-chart").is_displayed())

    def test_refusals_are_shown_beside_their_field(self):
        # Beside the field names refuses (names' own words are English, for scripts), in the
        # page's words.
        cases = [
            # 卨 is in neither the dictionary nor the text of traditional characters.
            ({"surname": "卨"}, "c-surname-info", "「卨」这个字不在字典中，请为姓换一个字", ["卨"]),
            ({"surname": "孙", "fixed": "卨"}, "c-fixed-info", "「卨」这个字不在字典中，请为固定字换一个字", ["孙", "--first", "卨"]),
            ({"surname": "孙", "exclude": "乂"}, "c-exclude-info", "「乂」不是字典里的字，也不是它们的繁体：没有名字用它，请从不用的字里删去",
             ["孙", "--exclude", "乂"]),
            ({"surname": "孙", "fixed": "行", "exclude": "行"}, "c-choice-info", "「行」既是固定字，又在不用的字里：请删去一处",
             ["孙", "--first", "行", "--exclude", "行"]),
        ]
        for settings, where, words, args in cases:
            with self.subTest(settings=settings):
                names_refusal(args)  # names refuses it too
                self.choose(settings)
                self.assertEqual(self.control(where).text, words)
                self.assertEqual(self.control("c-count").text, "无法查找")
                self.assertEqual(self.driver.find_elements(By.CSS_SELECTOR, ".table-row[data-name]"), [])

    def test_a_chosen_name_has_the_judge_views_analysis_and_drawing(self):
        for settings in ({"surname": "孙"}, {"surname": "孙", "length": "single"}):
            self.choose(settings)
            row = self.wait(lambda d: d.find_elements(By.CSS_SELECTOR, ".table-row[data-name]"))[2]
            name = row.get_attribute("data-name")
            row.click()
            report = self.control("c-report").get_attribute("value")
            drawing = self.control("c-drawing").get_attribute("innerHTML")
            self.assertIn("<svg", drawing)
            facts = self.judge_in_window(name)
            judged = self.control("result").get_attribute("value").replace("\r\n", "\n")
            self.assertEqual(report, judged)
            self.assertEqual(self.control("judge-drawing").get_attribute("innerHTML"), drawing)
            row = judge(name)
            fact = lambda key: facts.find_element(By.CSS_SELECTOR, f'[data-fact="{key}"]').text
            self.assertEqual(fact("pinyin"), " ".join(row["pinyin_tones"]))
            self.assertEqual(fact("tones"), row["tone_pattern"] + ("，" + "、".join(row["sound_marks"]) if row["sound_marks"] else ""))
            self.assertEqual(fact("sancai"), row["sancai"] + "：" + "，".join(row["sancai_relations"]))
            self.control("view-choose").click()

    @contextlib.contextmanager
    def width(self, pixels, height=900):
        """The page at this width: a phone's emulated, as headless Chromium's window is no narrower
        than 500 pixels (a phone as tall as `height`, for a screenshot of more than one screen)."""
        if pixels >= 500:
            yield
            return
        with narrow(self.driver, pixels, height):
            yield

    def whole_page_screenshot(self, file_name):
        """The page at 1280 pixels wide in a window as tall as the page (up to 4000 pixels), then
        the window as the other tests have it."""
        os.makedirs(SCREENSHOTS, exist_ok=True)
        height = self.driver.execute_script("return document.documentElement.scrollHeight")
        self.driver.set_window_size(1280, min(height + 140, 4000))
        screenshot(self.driver, SCREENSHOTS, file_name)
        self.driver.set_window_size(1280, 1000)

    def shown_names(self):
        return [e.get_attribute("data-name") for e in self.shown_rows()]

    def test_boy_and_girl_choose_as_names_does(self):
        for surname, length in (("孙", "double"), ("李", "double"), ("王", "single"), ("欧阳", "double")):
            for pixels in (1280, 390):
                with self.subTest(surname=surname, length=length, width=pixels), self.width(pixels):
                    lists = {}
                    for sex in ("any", "boy", "girl"):
                        self.choose({"surname": surname, "length": length, "sex": sex})
                        args = [surname] + (["--single"] if length == "single" else []) + \
                            {"any": [], "boy": ["--boy"], "girl": ["--girl"]}[sex]
                        first = names(args, FIRST_ROWS)
                        self.assertEqual(self.page_rows(FIRST_ROWS), first)
                        shown = self.wait(lambda d: self.shown_names() or None)
                        self.assertEqual(shown, [r["name"] for r in names(args, len(shown))])
                        other = {"boy": "女", "girl": "男"}.get(sex)
                        self.assertFalse([r["name"] for r in first if other in r["char_genders"]],
                                         "no character marked for the other sex")
                        lists[sex] = shown
                    self.assertNotEqual(lists["boy"], lists["girl"])

    def judge_in_window(self, name):
        """Types the name into the 测名 view and presses 查询; its facts."""
        self.control("view-judge").click()
        double = self.control("double")
        if double.is_selected() != (len(name) == 3):
            double.click()
        for field, character in zip(("surname", "given1", "given2"), name):
            self.type_into(field, character)
        self.control("query").click()
        return self.control("judge-facts")

    def assert_meanings(self, facts, row):
        """The facts under an analysis give each given character's meaning and use, and the lean."""
        shown = [(e.get_attribute("data-character"), e.text)
                 for e in facts.find_elements(By.CSS_SELECTOR, '[data-fact="meaning"]')]
        given = row["name"][len(row["name"]) - len(row["meanings"]):]
        self.assertEqual(shown, [(c, (m if m is not None else "未收寓意") + f"（{GENDER_USE[g]}）")
                                 for c, m, g in zip(given, row["meanings"], row["char_genders"])])
        self.assertEqual(facts.find_element(By.CSS_SELECTOR, '[data-fact="gender"]').text, NAME_LEAN[row["gender"]])
        for element in facts.find_elements(By.CSS_SELECTOR, '[data-fact="meaning"]'):
            self.assertTrue(element.is_displayed())
            self.assertLessEqual(element.get_property("scrollWidth"), element.get_property("clientWidth"),
                                 "whole in the analysis")

    def test_each_characters_meaning_is_shown_in_both_views(self):
        for pixels in (1280, 390):
            for settings in ({"surname": "孙"}, {"surname": "李", "length": "single", "sex": "girl"}, {"surname": "欧阳"}):
                with self.subTest(width=pixels, settings=settings), self.width(pixels):
                    self.control("view-choose").click()
                    self.choose(settings)
                    elements = self.shown_rows()[:6]
                    for element in elements:
                        row = judge(element.get_attribute("data-name"))
                        cell = element.find_element(By.CLASS_NAME, "c-meaning")
                        self.assertEqual([e.get_attribute("textContent") for e in cell.find_elements(By.TAG_NAME, "span")],
                                         meaning_lines(row))
                        self.assertEqual(cell.get_attribute("title"), "\n".join(meaning_lines(row)))
                        self.assertTrue(cell.is_displayed())
                        # On a phone the meanings share a line cut short; what is cut is in the analysis.
                        if pixels < 500:
                            self.assertEqual((cell.value_of_css_property("text-overflow"),
                                              cell.value_of_css_property("white-space")), ("ellipsis", "nowrap"))
                            line = float(cell.value_of_css_property("font-size").removesuffix("px")) * 2
                            self.assertLess(cell.rect["height"], line, "one line")
                            self.assertLessEqual(cell.rect["x"] + cell.rect["width"], element.rect["x"] + element.rect["width"])
                        self.assertLessEqual(cell.rect["y"] + cell.rect["height"], element.rect["y"] + element.rect["height"] + 1,
                                             "inside its row")
                    if pixels >= 500:
                        box = self.control("c-table")
                        self.assertLessEqual(box.get_property("scrollWidth"), box.get_property("clientWidth"),
                                             "the table's fifteen columns fit 1280 pixels")
                    chosen = self.shown_rows()[1]
                    name = chosen.get_attribute("data-name")
                    chosen.click()
                    self.assert_meanings(self.control("c-facts"), judge(name))
                    if len(name) - len(judge(name)["meanings"]) == 1:  # the form holds single surnames
                        self.assert_meanings(self.judge_in_window(name), judge(name))
            with self.subTest(width=pixels, name="孙亍"), self.width(pixels):
                # A character the lexicon has no meaning for says so.
                self.assert_meanings(self.judge_in_window("孙亍"), judge("孙亍"))
                self.control("view-choose").click()

    def assert_cautions(self, facts, row):
        """The facts under an analysis give every caution of the name in full, and nothing when none."""
        shown = facts.find_elements(By.CSS_SELECTOR, '[data-fact="cautions"]')
        if not row["cautions"]:
            self.assertEqual(shown, [], row["name"])
            return
        self.assertEqual(len(shown), 1, row["name"])
        self.assertEqual(shown[0].text, "；".join(row["cautions"]))
        self.assertEqual(shown[0].find_element(By.XPATH, "preceding-sibling::dt[1]").text, "提醒")
        self.assertTrue(shown[0].is_displayed())
        self.assertLessEqual(shown[0].get_property("scrollWidth"), shown[0].get_property("clientWidth"), "whole")

    def test_the_judge_view_shows_every_caution(self):
        for pixels in (1280, 390):
            for name in ("杜子腾", "李公公", "王乐", "孙行者", "王浩然"):
                with self.subTest(width=pixels, name=name), self.width(pixels):
                    row = judge(name)
                    self.assertEqual(bool(row["cautions"]), name not in ("王浩然",), row)
                    self.assert_cautions(self.judge_in_window(name), row)
            self.control("view-choose").click()

    def scroll_to(self, index):
        """The table scrolled so that row `index` is on screen; its element once its page is here."""
        # Past the height a browser allows, the scroll position maps onto the rows in proportion.
        self.driver.execute_script(
            "const [index, most] = arguments, table = window.vuvuviveChooser.table, box = table.box;"
            "const visible = Math.ceil(box.clientHeight / table.rowHeight);"
            "box.scrollTop = table.count * table.rowHeight <= most ? index * table.rowHeight"
            "  : index * (most - box.clientHeight) / (table.count - visible);",
            index, 8000000)
        return self.wait(lambda d: d.find_elements(By.CSS_SELECTOR, f'.table-row[data-index="{index}"][data-name]'))[0]

    def assert_marks(self, elements, rows):
        """Each row on screen is marked if and only if names' row has cautions, the mark holding them."""
        by_name = {r["name"]: r for r in rows}
        for element in elements:
            row = by_name[element.get_attribute("data-name")]
            marks = element.find_elements(By.CSS_SELECTOR, ".c-name .caution-mark")
            if not row["cautions"]:
                self.assertEqual(marks, [], row["name"])
                continue
            self.assertEqual(len(marks), 1, row["name"])
            self.assertEqual(marks[0].get_attribute("title"), "\n".join(row["cautions"]))
            self.assertEqual(marks[0].get_attribute("aria-label"), "提醒：" + "；".join(row["cautions"]))
            self.assertTrue(marks[0].is_displayed())
            cell = element.find_element(By.CLASS_NAME, "c-name")
            self.assertLessEqual(marks[0].rect["x"] + marks[0].rect["width"], cell.rect["x"] + cell.rect["width"] + 0.5,
                                 "the mark inside the name's cell")

    # Each case: the choice, names' options, and rows to scroll to that names cautions.
    CAUTION_CASES = [
        ({"surname": "孙", "allWords": True}, ["孙", "--all-words"], "谐音"),
        ({"surname": "王", "length": "single", "allWords": True}, ["王", "--single", "--all-words"], "是常用词"),
        ({"surname": "李", "allWords": True}, ["李", "--all-words"], "谐音"),
        ({"surname": "王", "length": "single"}, ["王", "--single"], "多音字"),
        ({"surname": "孙"}, ["孙"], None),
        # Four characters and the mark in the name's cell.
        ({"surname": "欧阳", "allWords": True}, ["欧阳", "--all-words"], "是常用词"),
    ]

    def test_the_table_marks_the_names_with_cautions(self):
        for pixels in (1280, 390):
            for settings, args, kind in self.CAUTION_CASES:
                with self.subTest(width=pixels, args=args), self.width(pixels):
                    self.control("view-choose").click()
                    self.choose(settings)
                    rows = names(args, 300)
                    page = self.page_rows(200)
                    self.assertEqual([r["cautions"] for r in page], [r["cautions"] for r in rows[:200]])
                    if "--all-words" not in args:
                        self.assertEqual([r["name"] for r in rows if any(c.startswith(("谐音", "是常用词"))
                                                                          for c in r["cautions"])], [],
                                         "without all words no name sounds or reads as a word")
                    self.assert_marks(self.shown_rows(), rows)
                    if pixels >= 500:
                        box = self.control("c-table")
                        self.assertLessEqual(box.get_property("scrollWidth"), box.get_property("clientWidth"),
                                             "the columns with the marks fit 1280 pixels")
                    cautioned = [i for i, r in enumerate(rows) if any(c.startswith(kind) for c in r["cautions"])] if kind else []
                    if kind:
                        self.assertTrue(cautioned, f"names gives {kind} among its first 300")
                    for index in cautioned[:3]:
                        element = self.scroll_to(index)
                        self.assert_marks(self.shown_rows(), rows)
                        self.assertTrue(element.find_elements(By.CSS_SELECTOR, ".caution-mark"))
                    if cautioned:
                        # The chosen name's analysis gives them in full.
                        element = self.scroll_to(cautioned[0])
                        element.click()
                        self.wait(lambda d: self.control("c-chosen-name").text == rows[cautioned[0]]["name"])
                        self.assert_cautions(self.control("c-facts"), rows[cautioned[0]])
        # The table with its marks and the chosen name's cautions, the whole page at each width.
        self.choose({"surname": "孙", "allWords": True})
        self.shown_rows()[0].click()
        self.whole_page_screenshot("web-choose-cautions-1280.png")
        with self.width(390, height=2400):
            # From the count down: on a phone the characters left out fill the screens above.
            self.driver.execute_script("document.querySelector('[name=\"c-count\"]').scrollIntoView()")
            screenshot(self.driver, SCREENSHOTS, "web-choose-cautions-390.png")

    def test_the_shortlist_and_its_exports_carry_the_cautions(self):
        self.driver.execute_script("localStorage.clear()")
        self.open()
        self.choose({"surname": "孙", "allWords": True})
        rows = names(["孙", "--all-words"], 3)
        self.assertTrue(rows[0]["cautions"] and not rows[1]["cautions"], rows[:2])
        for row in rows[:2]:
            self.driver.find_element(By.CSS_SELECTOR, f'[data-star="{row["name"]}"]').click()
        for pixels in (1280, 390):
            with self.subTest(width=pixels), self.width(pixels):
                for row in rows[:2]:
                    shown = self.driver.find_element(By.CSS_SELECTOR, f'[data-shortlisted="{row["name"]}"] .s-cautions')
                    self.assertEqual(shown.text, "提醒：" + "；".join(row["cautions"]) if row["cautions"] else "")
                    self.assertEqual(shown.is_displayed(), bool(row["cautions"]))
        for i in range(2):  # the list is drawn again after each
            self.driver.find_elements(By.CSS_SELECTOR, '[data-shortlisted] input[type="checkbox"]')[i].click()
        columns = self.driver.find_elements(By.CSS_SELECTOR, '[name="s-compare"] .s-column')
        for column, row in zip(columns, rows):
            lines = column.text.split("\n")
            self.assertEqual(lines[1], row["name"])
            if row["cautions"]:
                at = lines.index("提醒")
                self.assertEqual(lines[at + 1], "；".join(row["cautions"]))
            else:
                self.assertNotIn("提醒", lines)
        _, data = self.downloaded("s-export-csv", ".csv")
        table = list(csv.reader(io.StringIO(data[3:].decode("utf-8"))))
        self.assertEqual(table[0][-1], "提醒", "after the columns an older export had")
        self.assertEqual([(line[0], line[-1]) for line in table[1:]], [(r["name"], "；".join(r["cautions"])) for r in rows[:2]])
        _, data = self.downloaded("s-export-json", ".json")
        self.assertEqual([n["row"]["cautions"] for n in json.loads(data)["names"]], [r["cautions"] for r in rows[:2]])
        self.driver.execute_script("localStorage.clear()")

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
        return Page.downloaded(self, self.control(button), self.downloads, suffix)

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
        # The lean and the meanings come after the columns an older export had.
        self.assertEqual(table[0][:24], ["姓名", "备注", "拼音", "笔画", "天格", "人格", "地格", "总格", "外格",
                                         "天格吉凶", "人格吉凶", "地格吉凶", "总格吉凶", "外格吉凶", "五行", "常用字序",
                                         "大吉数", "带调拼音", "平仄", "音律", "三才", "三才生克", "出处", "出处句"])
        self.assertEqual(table[0][24:], ["性别倾向", "各字性别", "寓意", "提醒"])
        for line, row in zip(table[1:], rows):
            self.assertEqual(line[24:], [row["gender"], " ".join(row["char_genders"]), "；".join(meaning_lines(row)),
                                         "；".join(row["cautions"])])
        json_path, data = self.downloaded("s-export-json", ".json")
        exported = json.loads(data)
        self.assertEqual([(n["name"], n["note"]) for n in exported["names"]],
                         [(rows[0]["name"], "奶奶喜欢, \"好听\""), (rows[1]["name"], "")])
        # The module leaves the texts it does without as null; names gives them.
        self.assertEqual(without_module_texts([exported["names"][1]["row"]])[0], rows[1])
        self.assertEqual([n["row"]["meanings"] for n in exported["names"]], [r["meanings"] for r in rows[:2]])
        self.assertEqual([n["row"]["char_genders"] for n in exported["names"]], [r["char_genders"] for r in rows[:2]])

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
        for column, row in zip(columns, rows):
            lines = column.text.split("\n")
            for character, meaning, gender in zip(row["name"][1:], row["meanings"], row["char_genders"]):
                at = lines.index(character)
                self.assertEqual(lines[at:at + 3], [character, meaning, GENDER_USE[gender]], row["name"])
        for row in rows:
            shown = self.driver.find_element(By.CSS_SELECTOR, f'[data-shortlisted="{row["name"]}"] .s-meaning').text
            self.assertEqual(shown, "；".join(meaning_lines(row)))
        self.driver.execute_script("localStorage.clear()")

    def test_typing_goes_on_while_every_name_is_searched(self):
        self.choose({"surname": "孙", "chars": "all"})
        self.pick("c-chars", "common")
        self.pick("c-chars", "all")  # a search of ten million names runs now
        self.assertEqual(self.control("c-count").get_attribute("data-state"), "searching")
        # The count found so far, while it runs.
        found = self.wait(lambda d: self.control("c-count").get_attribute("data-found"))
        self.assertRegex(self.control("c-count").text, r"^正在查找… 已找到 [0-9,]+ 个名字$|^共 ")
        self.assertGreater(int(found), 0)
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

    # 繁: the page in traditional characters.

    def static_texts(self):
        """The texts of the page that no search or name changes: its header, the labels and hints of
        both views, its footer."""
        return self.driver.execute_script(
            "return Array.from(document.querySelectorAll('header, form.judge label, form.judge button, form.judge .scope, "
            "form.chooser legend, form.chooser label, form.chooser small, form.chooser option, footer, .table-head'))"
            ".map((e) => e.textContent.replace(/\\s+/g, ' ').trim())")

    def test_hant_shows_every_text_in_traditional_characters_and_is_kept(self):
        self.driver.execute_script("localStorage.clear()")
        self.open("")
        simplified = self.static_texts()
        self.control("script-hant").click()
        try:
            self.assertEqual(self.control("script-hant").get_attribute("aria-pressed"), "true")
            self.assertEqual(self.driver.execute_script("return document.documentElement.lang"), "zh-Hant-TW")
            traditional = self.static_texts()
            text = " ".join(traditional)
            # As s2twp wrote them when the page was built, and as they were read.
            for shown in ("測名", "起名", "簡", "繁", "複名", "查詢", "幫助", "名<第一個字>", "本版本只支援單姓單名或單姓複名",
                          "單名", "固定字", "性別", "女：不取帶女性寡運的數", "都不選即不限", "晚子時算次日", "不要同調",
                          "三才不要相克", "出處", "詩經", "楚辭", "論語", "用字", "全部字典用字", "筆畫", "按繁體",
                          "按字形", "杰 8 畫、云 4 畫、台 5 畫", "不用的字", "也用這些字", "總格", "常用字序",
                          "切記：起名不能過於教條，本工具僅供感興趣的人士以作參考", "名字只在本機計算，不發往任何地方。"):
                self.assertIn(shown, text)
            for simple in ("测名", "复名", "查询", "帮助", "单名", "性别", "诗经", "笔画", "总格", "这些字", "本机"):
                self.assertNotIn(simple, text)
            # Kept in the browser: the page opens in 繁 again.
            self.open("")
            self.assertEqual(self.static_texts(), traditional)
            self.control("script-hans").click()
            self.assertEqual(self.static_texts(), simplified, "简 restores every text as it was")
            self.open("#zh-Hant")
            self.assertEqual(self.static_texts(), traditional, "the address opens 繁")
        finally:
            self.driver.execute_script("localStorage.clear()")

    def test_hant_judges_a_name_in_traditional_characters(self):
        self.open("#zh-Hant")
        for field, character in zip(("surname", "given1", "given2"), "陳志明"):
            self.type_into(field, character)
        self.assertEqual([self.control(f + "-info").text for f in ("surname", "given1", "given2")],
                         ["陳(金)(chen、zhen) 16筆", "志(火)(zhi) 7筆", "明(火)(ming) 8筆"])
        self.control("query").click()
        self.assertTrue(self.control("result").text.startswith("陳志明：按繁體計筆畫 16、7、8"), self.control("result").text)
        row = json.loads(subprocess.run([CLI, "judge", "--traditional", "--format", "json", "陳志明"], check=True,
                                        capture_output=True, text=True).stdout)[0]
        facts = self.control("judge-facts")
        # (data-grid is the page's own name of the grid, as in 简)
        for key, label in (("heaven", "天格"), ("person", "人格"), ("earth", "地格"), ("total", "总格"), ("outer", "外格")):
            fact = facts.find_element(By.CSS_SELECTOR, f'[data-grid="{label}"]').text
            self.assertEqual(fact.split("\u3000")[0], f"{row[key]} {row[key + '_luck']}")
            self.assertEqual(fact.split("\u3000")[1:], [" ".join(row[key + "_tags"])] if row[key + "_tags"] else [])
        labels = sorted(e.text for e in self.driver.find_elements(By.CSS_SELECTOR, '[name="judge-drawing"] .grid-name'))
        self.assertEqual(labels, sorted(f"{g} {row[k]}" for k, g in (
            ("heaven", "天格"), ("person", "人格"), ("earth", "地格"), ("total", "總格"), ("outer", "外格"))))
        # Counted 按字形, the choice of the 起名 view: 杰 is 8, as written.
        self.control("view-choose").click()
        self.pick("c-strokes", "written")
        self.control("view-judge").click()
        for field, character in zip(("surname", "given1", "given2"), "周杰倫"):
            self.type_into(field, character)
        self.control("query").click()
        self.assertTrue(self.control("result").text.startswith("周杰倫：按字形計筆畫 8、8、10"), self.control("result").text)
        # In 简 the form takes its own characters alone, as the window does.
        self.control("script-hans").click()
        try:
            self.assertEqual(self.control("given2-info").text, "请输入常用汉字")
        finally:
            self.driver.execute_script("localStorage.clear()")

    def test_hant_searches_names_in_traditional_characters(self):
        self.open("#zh-Hant")
        self.control("view-choose").click()
        for settings, args in (({"surname": "陳"}, ["陳"]),
                               ({"surname": "歐陽", "length": "single"}, ["歐陽", "--single"]),
                               ({"surname": "陳", "fixed": "誌", "exclude": "華"}, ["陳", "--first", "誌", "--exclude", "華"])):
            with self.subTest(args=args):
                text = self.choose(settings)
                self.assertEqual(text, f"共 {names_count(args):,} 個名字")
                self.assertEqual(self.page_rows(FIRST_ROWS), names(args + ["--traditional"], FIRST_ROWS))
                self.assertEqual(self.control("c-surname-info").text.split(" ")[0],
                                 {"陳": "陳(金)(chen、zhen)", "歐陽": "歐(土)(ou)"}[settings["surname"]])
        self.pick("c-strokes", "written")
        self.wait_found()
        self.assertEqual(self.page_rows(FIRST_ROWS),
                         names(["陳", "--first", "誌", "--exclude", "華", "--traditional", "--strokes", "written"], FIRST_ROWS))
        self.pick("c-strokes", "traditional")
        self.choose({"surname": "陳"})
        element = self.shown_rows()[0]
        name = element.get_attribute("data-name")
        element.click()
        self.assertEqual(self.control("c-chosen-name").text, name)
        self.assertFalse(self.control("c-report").is_displayed(), "the form does not hold 陳")
        self.assertTrue(self.control("c-report-note").is_displayed())

    def test_hant_screenshots(self):
        self.driver.execute_script("localStorage.clear()")
        self.open("#zh-Hant")
        os.makedirs(SCREENSHOTS, exist_ok=True)
        for field, character in zip(("surname", "given1", "given2"), "陳志明"):
            self.type_into(field, character)
        self.control("query").click()
        screenshot(self.driver, SCREENSHOTS, "web-hant-judge-1280.png")
        self.control("view-choose").click()
        self.choose({"surname": "陳"})
        self.shown_rows()[0].click()
        self.whole_page_screenshot("web-hant-choose-1280.png")
        with self.width(390, height=2400):
            width = self.driver.execute_script("return document.documentElement.scrollWidth")
            self.assertLessEqual(width, 390, "繁 fits a 390-pixel screen")
            screenshot(self.driver, SCREENSHOTS, "web-hant-choose-390.png")
            self.control("view-judge").click()
            screenshot(self.driver, SCREENSHOTS, "web-hant-judge-390.png")

    def test_screenshots(self):
        self.driver.execute_script("localStorage.clear()")
        self.open()
        self.choose({"surname": "孙"})
        rows = names(["孙"], 2)
        for row in rows:
            self.driver.find_element(By.CSS_SELECTOR, f'[data-star="{row["name"]}"]').click()
        self.driver.find_elements(By.CSS_SELECTOR, ".table-row[data-name]")[0].click()
        self.whole_page_screenshot("web-choose-1280.png")
        with self.width(390, height=2400):
            width = self.driver.execute_script("return document.documentElement.scrollWidth")
            self.assertLessEqual(width, 390, "the view fits a 390-pixel screen")
            screenshot(self.driver, SCREENSHOTS, "web-choose-390.png")
        self.driver.execute_script("localStorage.clear()")


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1] + sys.argv[4:], verbosity=2)
