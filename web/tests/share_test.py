#!/usr/bin/python3
"""The served folder as an app, the address that holds the page's state and the card, in the run's
browser (page_driver: headless Chromium, or WebKit) against a server this test starts on 127.0.0.1, and against the Linux naming-cli:
the service worker registers, the page reloads and works with the server gone, the manifest
passes Chromium's installability check, a new version is offered and taken; each documented
address restores its view, a hostile one is refused item by item; each card's PNG, decoded here,
has its name's pixels where the page's own drawing of the name alone puts them, at 1280 and 390
pixels wide.
  share_test.py NAMING_CLI DIST VERSION MODULE_DIR SCREENSHOT_DIR
"""
import base64
import functools
import http.server
import json
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import threading
import unittest
import zlib
from urllib.parse import quote

from selenium.webdriver.common.by import By

import page_driver

CLI, DIST, VERSION, MODULE_DIR, SCREENSHOTS = sys.argv[1:6] if len(sys.argv) >= 6 else (None,) * 5
ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


def decode_png(data):
    """(width, height, rows of RGBA bytes) of an 8-bit RGB or RGBA PNG without interlace."""
    assert data[:8] == b"\x89PNG\r\n\x1a\n", "not a PNG"
    at, idat, header = 8, [], None
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat.append(body)
        at += 12 + length
    width, height, depth, colour, _, _, interlace = header
    assert depth == 8 and colour in (2, 6) and interlace == 0, header
    channels = 4 if colour == 6 else 3
    raw = zlib.decompress(b"".join(idat))
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        if kind == 1:
            for i in range(channels, stride):
                line[i] = (line[i] + line[i - channels]) & 255
        elif kind == 2:
            line = bytearray((a + b) & 255 for a, b in zip(line, previous))
        elif kind == 3:
            for i in range(stride):
                line[i] = (line[i] + ((line[i - channels] if i >= channels else 0) + previous[i]) // 2) & 255
        elif kind == 4:
            for i in range(stride):
                a = line[i - channels] if i >= channels else 0
                b, c = previous[i], previous[i - channels] if i >= channels else 0
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        if channels == 3:
            line = bytearray(b"".join(bytes(line[i:i + 3]) + b"\xff" for i in range(0, stride, 3)))
        rows.append(line)
        previous = line if channels == 4 else bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
    return width, height, rows


def png_size(data):
    assert data[:8] == b"\x89PNG\r\n\x1a\n"
    return struct.unpack(">II", data[16:24])


def cli(*args, text=None):
    return subprocess.run([CLI, *args], input=text and text.encode(), check=True, capture_output=True).stdout.decode()


def cli_result(actions):
    """The result box after the actions, as naming-cli gives it."""
    return cli(text="\n".join(actions + ["result"]) + "\n")


def names(args, limit):
    return json.loads(cli("names", *args, "--format", "json", "--limit", str(limit)))


def names_count(args):
    return cli("names", *args, "--limit", "0").count("\n") - 1


class Server:
    """A static server of one folder on 127.0.0.1, stopped and started again on the same port."""

    def __init__(self, folder):
        self.folder = folder
        self.port = 0
        self.start()

    def start(self):
        class Quiet(http.server.SimpleHTTPRequestHandler):
            def log_message(self, *args):
                pass

        self.server = http.server.ThreadingHTTPServer(("127.0.0.1", self.port), functools.partial(Quiet, directory=self.folder))
        self.port = self.server.server_address[1]
        threading.Thread(target=self.server.serve_forever, daemon=True).start()

    def stop(self):
        self.server.shutdown()
        self.server.server_close()

    @property
    def url(self):
        return f"http://127.0.0.1:{self.port}/"


def served_copy():
    """The folder to serve, a copy: the update test writes a new version into it."""
    folder = tempfile.mkdtemp()
    shutil.copytree(os.path.join(DIST, f"vuvuvive-{VERSION}-web"), folder, dirs_exist_ok=True)
    return folder


class Page(unittest.TestCase, page_driver.Page):
    """What every class here does with its browser."""

    def script(self, text, *args):
        return self.driver.execute_script(text, *args)

    def open(self, url, chooser=True):
        """Any address, the served folder's or the single file's; the 测名 view ready, and the
        起名 view too unless `chooser` is false."""
        self.load(url)
        self.wait(lambda d: self.script("return document.documentElement.dataset.ready === 'true'"))
        if chooser:
            self.wait_chooser()

    def address(self):
        return self.script("return decodeURIComponent(location.hash)")

    def judge_form(self):
        return self.script("return AddressSync.readJudge()")

    def choice(self):
        return self.script("return AddressSync.readChoice(document.getElementById('view-choose'))")

    def refused(self):
        """The keys of the address's items the page refused, as its notice lists them."""
        notice = self.control("address-info")
        return [item.get_attribute("data-key") for item in notice.find_elements(By.TAG_NAME, "li")] \
            if notice.is_displayed() else []

    def result(self):
        return self.control("result").get_attribute("textContent")

    def assert_no_errors(self):
        errors = page_driver.console_errors(self.driver)
        with self.subTest("the page's logged errors"):
            if errors is None:
                self.skipTest("WebKit's driver keeps no log of the page")
            self.assertEqual(errors, [])


class Served(Page):
    """A class of tests with a browser of its own and a copy of the folder served to it;
    `downloads`, where the browser saves what the page hands it."""
    downloads = None

    @classmethod
    def setUpClass(cls):
        cls.folder = served_copy()
        cls.server = Server(cls.folder)
        cls.driver = page_driver.browser(console=True, downloads=cls.downloads)

    @classmethod
    def tearDownClass(cls):
        cls.driver.quit()
        cls.server.stop()
        shutil.rmtree(cls.folder)


class ServedApp(Served):
    """The folder served: installable, kept for use offline, updated when a new version is served."""

    def caches(self):
        """{cache name: [kept paths]} of the page's origin."""
        return self.driver.execute_async_script("""
            const done = arguments[0];
            caches.keys().then((keys) => Promise.all(keys.map((key) => caches.open(key).then((cache) => cache.keys())
              .then((requests) => [key, requests.map((r) => new URL(r.url).pathname.slice(1)).sort()]))))
              .then((entries) => done(Object.fromEntries(entries)));""")

    def controlled(self):
        self.wait(lambda d: self.script("return document.documentElement.dataset.serviceWorker === 'registered'"))
        self.wait(lambda d: self.script("return Boolean(navigator.serviceWorker.controller)"))

    def test_installs_works_offline_and_takes_a_new_version(self):
        self.open(self.server.url)
        self.controlled()
        with self.subTest("Chromium's installability check and its reading of the manifest"):
            if page_driver.WEBKIT:
                self.skipTest(page_driver.NO_CDP)
            self.assertEqual(self.driver.execute_cdp_cmd("Page.getInstallabilityErrors", {})["installabilityErrors"], [])
            manifest = self.driver.execute_cdp_cmd("Page.getAppManifest", {})
            self.assertEqual(manifest["errors"], [])
            data = json.loads(manifest["data"])
            self.assertEqual((data["name"], data["display"], data["start_url"]), ("五格取名", "standalone", "./"))
            self.assertRegex(data["theme_color"], "^#[0-9a-f]{6}$")
            for icon in data["icons"]:
                with open(os.path.join(self.folder, icon["src"]), "rb") as f:
                    self.assertEqual("%dx%d" % png_size(f.read()), icon["sizes"])
            self.assertEqual(sorted(icon["sizes"] for icon in data["icons"]), ["192x192", "512x512"])
        # The worker keeps every file of the folder but itself, in a cache named by the version.
        kept = self.caches()
        self.assertEqual(list(kept), [name for name in kept if name.startswith(f"vuvuvive-{VERSION}-")])
        self.assertEqual(len(kept), 1)
        self.assertEqual(list(kept.values())[0], sorted(set(os.listdir(self.folder)) - {"vuvuvive-sw.js"}))
        self.assert_no_errors()

        # The server gone, the page reloads and works: 测名 and 起名 from the kept files.
        self.server.stop()
        try:
            self.open(self.server.url + "#judge=" + quote("李白"))
            self.assertEqual(self.result(), cli_result(["type surname 李", "double off", "type given1 白", "query"]))
            self.open(self.server.url + "#choose?" + "surname=" + quote("王") + "&given=1&gender=" + quote("女"))
            self.assertEqual(self.wait_found(), f"共 {names_count(['王', '--single', '--girl']):,} 个名字")
            self.assertEqual(self.script("return document.querySelector('.table-row[data-name]').dataset.name"),
                             names(["王", "--single", "--girl"], 1)[0]["name"])
        finally:
            self.server.start()

        # A new version served: fetched beside the old one, offered, and taken on 重新载入.
        new_version = VERSION + ".1"
        built = tempfile.mkdtemp()
        try:
            subprocess.run(["/usr/bin/python3", os.path.join(ROOT, "tools", "make_web_page.py"), MODULE_DIR, built, new_version],
                           check=True, capture_output=True)
            shutil.rmtree(self.folder)
            shutil.copytree(os.path.join(built, f"vuvuvive-{new_version}-web"), self.folder)
        finally:
            shutil.rmtree(built)
        self.open(self.server.url, chooser=False)
        self.assertIn(f"vuvuvive {VERSION}", self.script("return document.querySelector('footer').textContent"),
                      "the old version stays until the family takes the new one")
        self.wait(lambda d: self.script("return document.documentElement.dataset.update === 'waiting'"))
        self.assertEqual(self.control("update-info").text.split("\n")[0], "本页有新版本，已下载好。")
        self.control("update").click()
        self.wait(lambda d: f"vuvuvive {new_version}" in self.script("return document.querySelector('footer').textContent"))
        self.wait(lambda d: self.script("return document.documentElement.dataset.ready === 'true'"))
        self.wait(lambda d: list(self.caches()) and all(name.startswith(f"vuvuvive-{new_version}-") for name in self.caches()))
        self.assertEqual(len(self.caches()), 1, "the old version's cache is gone")

    def test_the_single_file_has_no_manifest_and_no_worker(self):
        with open(os.path.join(DIST, f"vuvuvive-{VERSION}.html"), encoding="utf-8") as f:
            single = f.read()
        for text in ('rel="manifest"', "vuvuvive-sw.js", "manifest-src", "serviceWorker"):
            self.assertNotIn(text, single)
        self.open("file://" + os.path.abspath(os.path.join(DIST, f"vuvuvive-{VERSION}.html")) + "#judge=" + quote("李白"))
        self.assertEqual(self.result(), cli_result(["type surname 李", "double off", "type given1 白", "query"]))


# Each address a family may send, what the page then holds, and the same as names' options.
CHOICES = [
    ("surname=李&gender=女", {"surname": "李", "gender": "女"}, ["李", "--girl"]),
    ("surname=王&given=1&gender=男&chars=all&element=金", {"surname": "王", "given": "1", "gender": "男", "chars": "all",
                                                          "element": "金"}, ["王", "--single", "--boy", "--chars", "all", "--element", "金"]),
    ("surname=李&first=文&gender=女", {"surname": "李", "first": "文", "gender": "女"}, ["李", "--first", "文", "--girl"]),
    ("surname=孙&second=月&from=唐诗三百首&varied=1", {"second": "月", "from": "唐诗三百首", "varied": "1"},
     ["孙", "--second", "月", "--from", "唐诗三百首", "--varied-tones"]),
    ("surname=孙&end=仄&sancai=1&exclude=一子&allwords=1", {"end": "仄", "sancai": "1", "exclude": "一子", "allwords": "1"},
     ["孙", "--end-oblique", "--sancai", "--exclude", "一子", "--all-words"]),
    ("surname=欧阳&given=1&end=平&from=诗经,楚辞", {"surname": "欧阳", "given": "1", "end": "平", "from": "诗经,楚辞"},
     ["欧阳", "--single", "--end-level", "--from", "诗经,楚辞"]),
    # A birth time ticks the elements its chart favours by 扶抑 (2000-01-01 08:30 is 中和: all five);
    # the address's own elements are those ticked after.
    ("element=&date=2000-01-01&time=08:30", {"date": "2000-01-01", "time": "08:30", "element": ""}, ["孙"]),
    ("element=水&date=2000-01-01&time=23:30&longitude=87.6&latezi=same",
     {"date": "2000-01-01", "time": "23:30", "longitude": "87.6", "latezi": "same", "element": "水"}, ["孙", "--element", "水"]),
    ("date=2000-01-01&time=08:30", {"date": "2000-01-01", "time": "08:30", "element": "金木水火土"},
     ["孙", "--birth", "2000-01-01 08:30"]),
    # A traditional surname, counted as written.
    ("surname=陳&strokes=written", {"surname": "陳", "strokes": "written"}, ["陳", "--strokes", "written"]),
]
OPENING = {"surname": "孙", "given": "2", "gender": "不限", "element": "", "date": "", "time": "", "longitude": "",
           "latezi": "next", "varied": "", "end": "", "sancai": "", "from": "", "chars": "common", "exclude": "", "allwords": "",
           "strokes": "traditional"}


def encoded(query):
    return "&".join("=".join(quote(part, safe=",") for part in item.split("=", 1)) for item in query.split("&"))


class Addresses(Served):
    def test_each_address_restores_its_view(self):
        judges = [
            ("孙悟空", ["type given1 悟", "type given2 空", "query"], True),
            ("李白", ["type surname 李", "double off", "type given1 白", "query"], False),
            ("孙_者", ["clear given1", "query"], True),
            ("张三_", ["type surname 张", "type given1 三", "clear given2", "query"], True),
        ]
        for name, actions, double in judges:
            with self.subTest(judge=name):
                self.open(self.server.url + "#judge=" + quote(name))
                self.assertEqual(self.control("view-judge").get_attribute("aria-selected"), "true")
                self.assertEqual(self.result(), cli_result(actions))
                self.assertEqual(self.judge_form()["double"], double)
                self.assertEqual(self.address(), "#judge=" + name)
                self.assertEqual(self.refused(), [])
                whole = "_" not in name
                self.assertEqual(self.control("card", "#view-judge").is_displayed(), whole, "a card for a whole name only")
        for query, fields, args in CHOICES:
            with self.subTest(choose=query):
                self.open(self.server.url + "#choose?" + encoded(query))
                self.assertEqual(self.control("view-choose").get_attribute("aria-selected"), "true")
                self.assertEqual(self.choice(), {**OPENING, **fields})
                self.assertEqual(self.wait_found(), f"共 {names_count(args):,} 个名字")
                first = names(args, 3)
                self.assertEqual([e.get_attribute("data-name") for e in self.driver.find_elements(
                    By.CSS_SELECTOR, ".table-row[data-name]")][:3], [r["name"] for r in first])
                self.assertEqual(self.refused(), [])
        self.assert_no_errors()

    def test_the_address_follows_the_page_as_the_family_types(self):
        self.open(self.server.url + "#choose")
        start = self.script("return history.length")
        self.type_into("c-surname", "李")
        self.driver.find_element(By.CSS_SELECTOR, '[name="c-sex"][value="girl"]').click()
        self.driver.find_element(By.CSS_SELECTOR, '[name="c-from"][value="诗经"]').click()
        self.wait(lambda d: self.address() == "#choose?surname=李&gender=女&from=诗经")
        self.control("view-judge").click()
        self.wait(lambda d: self.address() == "#judge=孙行者")
        self.type_into("given1", "悟")
        self.wait(lambda d: self.address() == "#judge=孙悟者")
        self.control("double").click()
        self.wait(lambda d: self.address() == "#judge=孙悟")
        self.assertEqual(self.script("return history.length"), start, "no entry of history per key")
        # Reloaded, the page is as it was.
        self.driver.refresh()
        self.wait(lambda d: self.script("return document.documentElement.dataset.ready === 'true'"))
        self.assertEqual(self.judge_form(), {"surname": "孙", "given1": "悟", "given2": "者", "double": False})
        self.assertEqual(self.result(), cli_result(["type given1 悟", "double off", "query"]))
        # An address edited by hand takes effect at once.
        self.script("location.hash = arguments[0]", "#choose?" + encoded("surname=王&given=1"))
        self.wait(lambda d: self.control("view-choose").get_attribute("aria-selected") == "true")
        self.wait(lambda d: self.choice() == {**OPENING, "surname": "王", "given": "1"})
        self.assertEqual(self.wait_found(), f"共 {names_count(['王', '--single']):,} 个名字")

    def test_a_hostile_address_is_refused_item_by_item(self):
        trap = "window.hostile = (window.hostile || 0) + 1"
        cases = [
            ("#choose?surname=" + quote(f'<img src=x onerror="{trap}">') + "&foo=" + quote(f"<script>{trap}</script>") +
             "&gender=" + quote("女"), ["surname", "foo"], {"gender": "女"}, "#choose?gender=女"),
            ("#choose?" + quote("__proto__") + "=1&constructor=2&given=1&given=2&exclude=" + quote("<b>") + "&chars=all",
             ["__proto__", "constructor", "given", "exclude"], {"given": "1", "chars": "all"}, "#choose?given=1&chars=all"),
            ("#choose?surname=%E5%AD&from=" + quote("离骚") + "&element=" + quote("金木"), ["surname", "from"],
             {"element": "金木"}, "#choose?element=金木"),
            # A megabyte and a half (more than two is more than the browser opens).
            ("#choose?surname=" + "%E5%AD%99" * 170000 + "&given=1", ["surname"], {"given": "1"}, "#choose?given=1"),
            ("#judge=" + quote(f"<script>{trap}</script>"), ["judge"], None, "#judge=孙行者"),
            ("#" + quote(f"<svg onload={trap}>"), [""], None, "#judge=孙行者"),
        ]
        for hash, keys, kept, rewritten in cases:
            with self.subTest(hash=hash[:80]):
                self.open(self.server.url + hash)
                self.assertEqual(self.refused(), keys)
                items = self.driver.find_elements(By.CSS_SELECTOR, '[name="address-info"] li')
                self.assertEqual(len(items), len(keys))
                self.assertTrue(all(item.text.startswith("地址中的") for item in items))
                if kept is not None:
                    self.assertEqual(self.choice(), {**OPENING, **kept})
                else:
                    self.assertEqual(self.judge_form(), {"surname": "孙", "given1": "行", "given2": "者", "double": True})
                self.assertEqual(self.address(), rewritten, "the address keeps only what the page could use")
                self.assertIsNone(self.script("return window.hostile"))
                self.assertEqual(self.driver.find_elements(By.CSS_SELECTOR, "main img, main script, main svg:not(.grid-drawing)"), [])
        # Ten megabytes: more than the browser opens, so given to the page open (a link within it).
        self.open(self.server.url + "#choose")
        self.script("location.hash = '#choose?surname=' + '%E5%AD%99'.repeat(10 * 1024 * 1024 / 9) + '&gender=%E5%A5%B3'")
        self.wait(lambda d: self.refused() == ["surname"])
        self.assertEqual(self.choice(), {**OPENING, "gender": "女"})
        self.wait(lambda d: self.address() == "#choose?gender=女")
        # 知道了 puts the notice away.
        self.driver.find_element(By.CSS_SELECTOR, '[name="address-info"] button').click()
        self.assertFalse(self.control("address-info").is_displayed())
        self.assert_no_errors()


class Cards(Served):
    """生成图片 at a desktop's width and a phone's: the PNG saved (or shared) is the page's drawing."""

    @classmethod
    def setUpClass(cls):
        cls.downloads = tempfile.mkdtemp()
        super().setUpClass()

    @classmethod
    def tearDownClass(cls):
        super().tearDownClass()
        shutil.rmtree(cls.downloads)

    def card(self, button):
        """Clicks a 生成图片 button: the PNG's name and bytes, and the layout the page drew."""
        path, data = self.downloaded(button, self.downloads, ".png")
        return os.path.basename(path), data, self.script("return CardShare.last.layout")

    def reference(self, part, box):
        """The page's drawing of one part of the latest card alone, on what lies under every part:
        the RGBA rows of `box`, and the box around every pixel the part changes."""
        drawn = self.script("""
            const [part, box] = arguments;
            const canvas = CardShare.canvas(CardShare.last.layout, part);
            const context = canvas.getContext("2d");
            const all = context.getImageData(0, 0, canvas.width, canvas.height).data;
            const under = CardShare.canvas(CardShare.last.layout, "background").getContext("2d")
              .getImageData(0, 0, canvas.width, canvas.height).data;
            let top = canvas.height, bottom = -1, left = canvas.width, right = -1;
            for (let y = 0; y < canvas.height; ++y) {
              for (let x = 0; x < canvas.width; ++x) {
                const at = (y * canvas.width + x) * 4;
                if (all[at] === under[at] && all[at + 1] === under[at + 1] && all[at + 2] === under[at + 2]) continue;
                top = Math.min(top, y); bottom = Math.max(bottom, y); left = Math.min(left, x); right = Math.max(right, x);
              }
            }
            const pixels = context.getImageData(box.x, box.y, box.w, box.h).data;
            let text = "";
            for (let i = 0; i < pixels.length; i += 8192) text += String.fromCharCode(...pixels.subarray(i, i + 8192));
            return {ink: [left, top, right, bottom], pixels: btoa(text)};""", part, box)
        pixels = base64.b64decode(drawn["pixels"])
        stride = box["w"] * 4
        return [pixels[y * stride:(y + 1) * stride] for y in range(box["h"])], drawn["ink"]

    def check_card(self, data, layout, parts, what):
        width, height, rows = decode_png(data)
        self.assertEqual((width, height), (layout["width"], layout["height"]), what)
        self.assertEqual((width, height), (1080, layout["height"]))
        for part in parts:
            whole = layout["parts"][part]
            box = {"x": int(whole["x"]), "y": int(whole["y"]), "w": int(whole["w"]), "h": int(whole["h"])}
            alone, (left, top, right, bottom) = self.reference(part, box)
            x0, x1, y0, y1 = box["x"] * 4, (box["x"] + box["w"]) * 4, box["y"], box["y"] + box["h"]
            # Where the part belongs the card has the part's pixels, and there are many of them.
            differ = [y0 + y for y, (row, own) in enumerate(zip(rows[y0:y1], alone)) if bytes(row[x0:x1]) != own]
            self.assertEqual(differ, [], f"{what}: {part}'s rows that differ from its drawing alone")
            ink = sum(1 for r in rows[y0:y1] for i in range(x0, x1, 4) if r[i] + r[i + 1] + r[i + 2] < 3 * 160)
            characters = [t for t in layout["items"] if t.get("part") == part and t["type"] == "text"]
            self.assertGreater(ink, sum(t["size"] * len(t["text"]) for t in characters), f"{what}: {part} is drawn")
            # And nowhere else: drawn alone, the part leaves the rest of the card blank.
            self.assertTrue(box["x"] <= left and right < box["x"] + box["w"] and box["y"] <= top and bottom < box["y"] + box["h"],
                            f"{what}: {part} drawn at {(left, top, right, bottom)}, out of its box {box}")
        return rows

    def test_cards_at_1280_and_390_pixels(self):
        for width in (1280, 390):
            with self.subTest(width=width):
                self.at_width(width)

    def at_width(self, width):
        if width == 1280:
            self.cards(width)
            return
        with page_driver.narrow(self.driver, width, 844):
            self.cards(width)

    def cards(self, width):
        # 测名's analysis.
        self.open(self.server.url + "#judge=" + quote("孙悟空"))
        self.wait(lambda d: self.control("card", "#view-judge").is_displayed())
        name, data, layout = self.card(self.control("card", "#view-judge"))
        self.assertEqual(name, "vuvuvive-孙悟空.png")
        judged = self.check_card(data, layout, ["name"], "测名")
        self.assertEqual(self.control("card-info", "#view-judge").text, "已保存图片 vuvuvive-孙悟空.png")
        self.assertLessEqual(self.script("return document.documentElement.scrollWidth"), width)
        os.makedirs(SCREENSHOTS, exist_ok=True)
        page_driver.screenshot(self.driver, SCREENSHOTS, f"web-share-judge-{width}.png")
        with open(os.path.join(SCREENSHOTS, page_driver.shot_name(f"web-card-{width}.png")), "wb") as f:
            f.write(data)

        # 起名's chosen name, one from the classics: its line is on the card.
        self.open(self.server.url + "#choose?" + encoded("surname=李&from=诗经"))
        self.script("localStorage.clear()")
        self.open(self.server.url + "#choose?" + encoded("surname=李&from=诗经"))
        row = names(["李", "--from", "诗经"], 1)[0]
        self.wait(lambda d: d.find_elements(By.CSS_SELECTOR, ".table-row[data-name]"))[0].click()
        name, data, layout = self.card(self.control("card", "#view-choose .chosen"))
        self.assertEqual(name, f"vuvuvive-{row['name']}.png")
        chosen = self.check_card(data, layout, ["name", "source"], "起名")
        self.assertEqual("".join(t["text"] for t in layout["items"] if t.get("part") == "source" and t["type"] == "text"),
                         f"{row['source_work']}·{row['source_title']}" + row["source_line"])
        self.assertNotEqual(judged[250:350], chosen[250:350], "another name, other pixels")

        # Handed to the share sheet where the browser shares files: the same PNG.
        self.script("""
            window.shared = null;
            navigator.canShare = (data) => Boolean(data.files && data.files.length);
            navigator.share = (data) => data.files[0].arrayBuffer().then((bytes) => {
              let text = ""; new Uint8Array(bytes).forEach((b) => { text += String.fromCharCode(b); });
              window.shared = {name: data.files[0].name, type: data.files[0].type, title: data.title, bytes: btoa(text)};
            });""")
        self.control("card", "#view-choose .chosen").click()
        shared = self.wait(lambda d: self.script("return window.shared"))
        self.assertEqual((shared["name"], shared["type"]), (f"vuvuvive-{row['name']}.png", "image/png"))
        self.assertEqual(decode_png(base64.b64decode(shared["bytes"]))[2], chosen)
        self.assertEqual(self.control("card-info", "#view-choose").text, f"已把 vuvuvive-{row['name']}.png 交给分享")
        self.script("delete navigator.canShare; delete navigator.share;")

        # The shortlist's comparison.
        rows = names(["李", "--from", "诗经"], 3)
        for kept in rows:
            self.driver.find_element(By.CSS_SELECTOR, f'[data-star="{kept["name"]}"]').click()
        self.assertFalse(self.control("card", ".compare-card").is_displayed(), "no comparison, no card of it")
        for i in range(3):
            self.driver.find_elements(By.CSS_SELECTOR, '[data-shortlisted] input[type="checkbox"]')[i].click()
        name, data, layout = self.card(self.control("card", ".compare-card"))
        self.assertEqual(name, "vuvuvive-" + "-".join(r["name"] for r in rows) + ".png")
        self.check_card(data, layout, ["name-0", "name-1", "name-2"], "比较")
        with open(os.path.join(SCREENSHOTS, page_driver.shot_name(f"web-card-compare-{width}.png")), "wb") as f:
            f.write(data)
        page_driver.screenshot(self.driver, SCREENSHOTS, f"web-share-choose-{width}.png")
        self.script("localStorage.clear()")
        self.assert_no_errors()


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1] + sys.argv[6:], verbosity=2)
