#!/usr/bin/python3
"""The web page's speed targets, measured in headless Chromium on the single file from disk;
one line each, as naming-bench prints them: "target NAME MEASURED LIMIT ok|FAIL".
  bench_web.py DIST VERSION
"""
import gzip
import os
import statistics
import sys

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.support.ui import WebDriverWait

LOADS = 7


def verdict(name, measured, limit):
    print(f"target {name} {measured:.3g} <={limit:g} {'ok' if measured <= limit else 'FAIL'}")


def browser():
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    options.add_argument("--headless=new")
    if os.geteuid() == 0:
        options.add_argument("--no-sandbox")
    options.add_argument("--disable-dev-shm-usage")  # a container's /dev/shm is often too small
    options.add_argument("--window-size=1280,900")
    return webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)


def ready_ms(driver, url):
    """Navigation start to the module instantiated and the opening name described, the median of
    LOADS openings."""
    times = []
    for _ in range(LOADS):
        driver.get(url)
        WebDriverWait(driver, 30).until(lambda d: d.execute_script("return document.documentElement.dataset.ready"))
        times.append(driver.execute_script("return performance.getEntriesByName('vuvuvive-ready')[0].startTime"))
    return statistics.median(times)


# In the page: the median time of `runs` events, each from its dispatch to its handler's end
# (description or result box written) and the layout that shows it.
MEASURE = """
const [field, texts, runs] = arguments;
const input = document.querySelector(`[name='${field}']`);
const times = [];
for (let i = 0; i < runs; ++i) {
  input.value = texts[i % texts.length];
  const start = performance.now();
  input.dispatchEvent(new InputEvent('input', {bubbles: true, inputType: 'insertText'}));
  document.querySelector(`[name='${field}-info']`).offsetHeight;
  times.push(performance.now() - start);
}
times.sort((a, b) => a - b);
return times[times.length >> 1];
"""

QUERY = """
const runs = arguments[0];
const query = document.querySelector('[name=query]');
const help = document.querySelector('[name=help]');
const result = document.querySelector('[name=result]');
const times = [];
for (let i = 0; i < runs; ++i) {
  help.click(); // another text in the box, so that 查询 fills it anew
  result.scrollHeight;
  const start = performance.now();
  query.click();
  result.scrollHeight; // the layout of the filled box
  times.push(performance.now() - start);
}
times.sort((a, b) => a - b);
return times[times.length >> 1];
"""


def main():
    dist, version = sys.argv[1:]
    url = "file://" + os.path.abspath(os.path.join(dist, f"vuvuvive-{version}.html"))
    folder = os.path.join(dist, f"vuvuvive-{version}-web")
    driver = browser()
    try:
        verdict("web_ready_ms", ready_ms(driver, url), 500)
        driver.execute_cdp_cmd("Emulation.setCPUThrottlingRate", {"rate": 4})
        verdict("web_ready_cpu_4x_ms", ready_ms(driver, url), 1500)
        driver.execute_cdp_cmd("Emulation.setCPUThrottlingRate", {"rate": 1})
        # 馕 is accepted at the end of the dictionary, 龍 refused after a search of all of it.
        verdict("web_keystroke_ms", driver.execute_script(MEASURE, "surname", ["馕", "龍"], 200), 2)
        # The longest candidate list: a surname of 15 strokes alone.
        driver.execute_script(MEASURE, "surname", ["刘"], 1)
        for field in ("given1", "given2"):
            driver.execute_script(MEASURE, field, [""], 1)
        verdict("web_longest_list_ms", driver.execute_script(QUERY, 30), 16)
        result = driver.execute_script("return document.querySelector('[name=result]').value.length")
        if result < 30000:
            sys.exit(f"bench_web.py: the longest list has {result} characters only")
    finally:
        driver.quit()
    size = 0
    for name in ("vuvuvive-engine.wasm", "vuvuvive-engine.js"):
        with open(os.path.join(folder, name), "rb") as f:
            size += len(gzip.compress(f.read(), 9))
    verdict("web_wasm_js_gzip_kb", size / 1024, 400)


main()
