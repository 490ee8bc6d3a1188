#!/usr/bin/python3
"""The page in the run's browser (page_driver: headless Chromium, or WebKit), driven as a user
drives it: real key events, an input method's composition (in Chromium, the DevTools Protocol's
Input.imeSetComposition, then Input.insertText; in WebKit the commit alone), clicks and the
keyboard. After every action of each list every text on the page equals what the Linux
naming-cli shows (a text box holds LF where the report has CR LF, and a field shows a character
as typed where the form holds "?" because GBK cannot hold it). The single file runs from
file:// with the network off and requests nothing; the folder runs served over http. Screenshots
at 1280 and 390 pixels wide go to SCREENSHOTS; on a phone the birth date's calendar shows its whole date;
the chooser's legends stand beside their fields at either width.
  page_test.py NAMING_CLI DIST VERSION ACTION_LISTS SCREENSHOTS
"""
import functools
import http.server
import os
import subprocess
import sys
import threading

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

from page_driver import NO_CDP, WEBKIT, browser, console_errors, phone, screenshot, set_offline

TEXTS = ["surname", "given1", "given2", "result", "surname-info", "given1-info", "given2-info"]
FAILURES = []


def check(condition, what):
    if not condition:
        FAILURES.append(what)
        print("FAIL: " + what)
    return condition


def open_page(driver, url):
    driver.get(url)
    WebDriverWait(driver, 20).until(lambda d: d.execute_script("return document.documentElement.dataset.ready"))


def cli_forms(cli, actions):
    """naming-cli's form before and after each action: {key: text}, the texts with LF line ends."""
    lines = ["show"] + [x for action in actions for x in (action, "show")]
    out = subprocess.run([cli], input="\n".join(lines) + "\n", capture_output=True, text=True, check=True).stdout
    forms = []
    unescape = {"\\": "\\", "r": "\r", "n": "\n", "0": "\0", "t": "\t"}
    for line in out.split("\n"):
        if "\t" not in line:
            continue
        key, value = line.split("\t", 1)
        key = key.replace("_info", "-info")
        if key == "double":
            forms.append({})
        text, i = [], 0
        while i < len(value):
            if value[i] == "\\" and value[i + 1] in "xu":
                # A control character, shown as \xNN or \uNNNN so that it cannot act on a terminal.
                width = 2 if value[i + 1] == "x" else 4
                text.append(chr(int(value[i + 2:i + 2 + width], 16)))
                i += 2 + width
            elif value[i] == "\\":
                text.append(unescape[value[i + 1]])
                i += 2
            else:
                text.append(value[i])
                i += 1
        forms[-1][key] = "".join(text).replace("\r\n", "\n")
    return forms


def page_form(driver):
    return driver.execute_script(
        "const f = {}; for (const n of arguments[0]) f[n] = document.querySelector(`[name='${n}']`).value;"
        "f.double = document.querySelector('[name=double]').checked ? 'on' : 'off';"
        "f.given2Enabled = !document.querySelector('[name=given2]').disabled; return f;", TEXTS)


def outside_gbk_as_question_marks(text):
    """A field keeps the text as typed, where the form holds "?" for each character that GBK
    cannot hold."""
    def held(c):
        try:
            c.encode("gbk")
            return c
        except UnicodeEncodeError:
            return "?"
    return "".join(held(c) for c in text)


def difference(got, want):
    if got["double"] != want["double"]:
        return f"double is {got['double']}, naming-cli {want['double']}"
    if got["given2Enabled"] != (want["double"] == "on"):
        return "given2 is enabled while double is off, or the other way round"
    for name in TEXTS:
        got[name] = got[name].replace("\r\n", "\n")
        if got[name] != want[name] and outside_gbk_as_question_marks(got[name]) != want[name]:
            return f"{name} is {got[name][:80]!r}, naming-cli {want[name][:80]!r}"
    return ""


def select_all(driver, element):
    element.click()
    ActionChains(driver).key_down(Keys.CONTROL).send_keys("a").key_up(Keys.CONTROL).perform()


def compose(driver, element, text, name):
    """Types `text` through an input method: pinyin letters composed first, then committed. WebKit's
    driver can compose nothing (and types no character beyond the first 65,536): there the text is
    committed alone, inserted as one edit as an input method's commit is."""
    if WEBKIT:
        driver.execute_script("document.execCommand('insertText', false, arguments[0])", text)
        return
    before = driver.find_element(By.NAME, name + "-info").get_attribute("value")
    for letters in ("z", "zi"):
        driver.execute_cdp_cmd("Input.imeSetComposition",
                               {"text": letters, "selectionStart": len(letters), "selectionEnd": len(letters)})
    during = driver.find_element(By.NAME, name + "-info").get_attribute("value")
    check(during == before, f"{name}: the composition's letters were described: {during!r}")
    driver.execute_cdp_cmd("Input.insertText", {"text": text})


def act(driver, action, by_keyboard):
    verb, _, rest = action.partition(" ")
    if verb in ("type", "clear"):
        name, _, text = rest.partition(" ")
        element = driver.find_element(By.NAME, name)
        select_all(driver, element)
        if verb == "clear":
            element.send_keys(Keys.BACKSPACE)
        elif len(text) == 1 and text.isascii():
            element.send_keys(text)  # a key of the keyboard
        else:
            compose(driver, element, text, name)
    elif verb == "double":
        box = driver.find_element(By.NAME, "double")
        if box.is_selected() != (rest == "on"):
            box.send_keys(Keys.SPACE) if by_keyboard else box.click()
    elif verb == "query":
        if by_keyboard:
            driver.find_element(By.NAME, "surname").send_keys(Keys.ENTER)  # Enter in a field
        else:
            driver.find_element(By.NAME, "query").click()
    elif verb == "help":
        driver.find_element(By.NAME, "help").click()
    else:
        raise ValueError(action)


def run_lists(driver, url, cli, lists, as_held=lambda action: action):
    """as_held(action): the action as the form receives it, when the page cuts its text."""
    for number, actions in enumerate(lists):
        open_page(driver, url)
        forms = cli_forms(cli, [as_held(action) for action in actions])
        steps = [("the opening form", forms[0])] + list(zip(actions, forms[1:]))
        for i, (action, want) in enumerate(steps):
            if i > 0:
                act(driver, action, by_keyboard=number % 2 == 1)
            why = difference(page_form(driver), want)
            if not check(not why, f"{' | '.join(actions)[:100]}: after {action[:40]}: {why}"):
                break


def requests_made(driver):
    return driver.execute_script("return performance.getEntriesByType('resource').map(e => e.name)")


def check_no_errors(driver, what):
    errors = console_errors(driver)
    if errors is None:
        print(f"skipped: {what}'s logged errors: WebKit's driver keeps no log of the page")
    else:
        check(errors == [], f"{what} logged errors: {errors}")


def serve(folder):
    class Quiet(http.server.SimpleHTTPRequestHandler):
        def log_message(self, *args):
            pass

    handler = functools.partial(Quiet, directory=folder)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def main():
    cli, dist, version, table, shots = sys.argv[1:]
    os.makedirs(shots, exist_ok=True)
    lists = [line.rstrip("\n").split("\t") for line in open(table, encoding="utf-8") if line.strip() and not line.startswith("#")]
    single = "file://" + os.path.abspath(os.path.join(dist, f"vuvuvive-{version}.html"))
    folder = os.path.join(dist, f"vuvuvive-{version}-web")
    server = serve(folder)
    url = f"http://127.0.0.1:{server.server_address[1]}/"

    if WEBKIT:
        print(f"skipped: the input method's composing letters ({NO_CDP}); its commit is inserted as one edit")
    driver = browser(1280, 900, console=True)
    try:
        # The single file, from disk, with the network off (in WebKit, with its policy alone).
        if not set_offline(driver, True):
            print(f"skipped: the single file with the network off ({NO_CDP}): its policy is checked")
        run_lists(driver, single, cli, lists)
        # A megabyte pasted into the surname field: the field takes its first 20 characters (its
        # maxlength), which the form finds too long as it would the megabyte.
        run_lists(driver, single, cli, [["type surname " + "孙" * (1 << 19), "query"]],
                  as_held=lambda action: action[:len("type surname ") + 20] if action.startswith("type ") else action)
        check(requests_made(driver) == [], f"the single file made requests: {requests_made(driver)}")
        check_no_errors(driver, "the single file")
        # Its policy refuses any request the page might try.
        refused = driver.execute_async_script(
            "const done = arguments[1]; fetch(arguments[0]).then(() => done('fetched'), () => done('refused'))", url)
        check(refused == "refused", "the single file's policy let a request through")
        console_errors(driver)  # the refusal's own
        open_page(driver, single)
        screenshot(driver, shots, "web-1280.png")
        driver.find_element(By.NAME, "query").click()
        screenshot(driver, shots, "web-1280-report.png")
        driver.get("about:blank")
        driver.get(single + "#choose")
        WebDriverWait(driver, 30).until(lambda d: d.execute_script(
            "const v = document.getElementById('view-choose'); return !!v && v.dataset.ready === 'true'"))
        check_legends_beside_their_fields(driver, 1280)
        set_offline(driver, False)
        # The folder, served: it fetches its own engine files, and nothing else.
        run_lists(driver, url, cli, lists[:4])
        # (the 起名 view fetches the .wasm once more, for its worker and its own module, and the
        # lines of the classics and the traditional characters that it hands them; the browser, the
        # app's manifest and an icon)
        fetched = sorted(set(name.removeprefix(url) for name in requests_made(driver)))
        engine = ["vuvuvive-engine.js", "vuvuvive-engine.wasm", "vuvuvive-poetry-lines.txt", "vuvuvive-traditional.txt"]
        check(set(engine) <= set(fetched) <= set(engine + ["manifest.webmanifest", "vuvuvive-192.png", "vuvuvive-512.png"]),
              f"the folder fetched {fetched}")
        check_no_errors(driver, "the folder")
    finally:
        driver.quit()

    on_a_phone(single, shots)
    server.shutdown()
    print(f"page: {len(lists)} action lists, {'all as naming-cli' if not FAILURES else f'{len(FAILURES)} failures'}")
    sys.exit(1 if FAILURES else 0)


# The calendar's field beside the birth date: its width, and the width its own text takes
# (null where it is hidden).
PICKER_WIDTHS = """
const picker = document.querySelector('[name=c-birth-picker]');
if (getComputedStyle(picker).display === 'none') return null;
const shown = picker.getBoundingClientRect().width;
picker.style.width = 'max-content';
const own = picker.getBoundingClientRect().width;
picker.style.width = '';
return [shown, own];
"""


# Each of the chooser's legends (名, 性别 …) and its first field: where they stand.
LEGENDS = """
return Array.from(document.querySelectorAll('#view-choose fieldset > legend')).map((legend) => {
  const a = legend.getBoundingClientRect(), b = legend.nextElementSibling.getBoundingClientRect();
  return [legend.textContent.trim(), a.right, (a.top + a.bottom) / 2, b.left, (b.top + b.bottom) / 2];
});
"""


def check_legends_beside_their_fields(driver, width):
    """A legend stands on its first field's line, left of it, as a row's label does (WebKit lays a
    legend out above its fields unless it is taken out of the flow)."""
    for text, right, middle, left, field_middle in driver.execute_script(LEGENDS):
        check(right <= left and abs(middle - field_middle) <= 4,
              f"at {width} pixels {text} is not beside its first field: its middle at {middle:.0f}, the field's at {field_middle:.0f}")


def on_a_phone(single, shots):
    """A phone's width: the same page, laid out for it (in WebKit, in a frame that wide)."""
    driver = browser(500, 844, console=True)  # headless Chromium's narrowest window; the phone is emulated
    try:
        with phone(driver, single) as shoot:
            WebDriverWait(driver, 20).until(lambda d: d.execute_script("return document.documentElement.dataset.ready"))
            width = driver.execute_script("return document.documentElement.scrollWidth")
            check(width <= 390, f"the page is {width} pixels wide on a 390-pixel screen")
            shoot(shots, "web-390.png")
            select_all(driver, driver.find_element(By.NAME, "given2"))
            driver.find_element(By.NAME, "given2").send_keys(Keys.BACKSPACE)
            driver.find_element(By.NAME, "given1").send_keys(Keys.ENTER)
            shoot(shots, "web-390-list.png")
        with phone(driver, single + "#choose") as shoot:
            WebDriverWait(driver, 30).until(lambda d: d.execute_script(
                "const v = document.getElementById('view-choose'); return !!v && v.dataset.ready === 'true'"))
            width = driver.execute_script("return document.documentElement.scrollWidth")
            check(width <= 390, f"起名 is {width} pixels wide on a 390-pixel screen")
            check_legends_beside_their_fields(driver, 390)
            # On a phone the birth date has a calendar beside it, whose field shows the whole of its date.
            widths = driver.execute_script(PICKER_WIDTHS)
            check(widths is not None, "no calendar beside the birth date on a phone")
            if widths:
                check(widths[0] >= widths[1] - 0.5, f"the calendar's field is {widths[0]:.0f} pixels wide, its date {widths[1]:.0f}")
            shoot(shots, "web-choose-birth-390.png")
    finally:
        driver.quit()


main()
