#!/usr/bin/python3
"""The web page's speed targets, measured in the run's browser (page_driver: headless Chromium, or
WebKit) on the single file from disk; a figure line each (tools/bench_web_figures.py).
  bench_web.py DIST VERSION [NO_POETRY_DIST]
NO_POETRY_DIST holds the same page without the lines of the classics (make_web_page.py --no-poetry): what the
text adds to the opening is measured on both pages opened in turn, at the CPU slowed four times.
"""
import gzip
import os
import statistics
import sys

from selenium.webdriver.support.ui import WebDriverWait

# The browser as the page's tests start it, from beside them.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "web", "tests"))
from page_driver import NO_CDP, WEBKIT, browser

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from bench_web_figures import figure, unmeasured

LOADS = 7
# The pairs of openings, with and without the poetry text, that measure what the text costs.
POETRY_PAIRS = 21


# WebKit's clock counts whole milliseconds.
COARSE = "WebKit's clock counts whole milliseconds" if WEBKIT else ""


def opening_ms(driver, url):
    """Navigation start to the module instantiated and the opening name described."""
    driver.get(url)
    WebDriverWait(driver, 30).until(lambda d: d.execute_script("return document.documentElement.dataset.ready"))
    return driver.execute_script("return performance.getEntriesByName('vuvuvive-ready')[0].startTime")


def ready_ms(driver, url):
    """The median of LOADS openings."""
    return statistics.median(opening_ms(driver, url) for _ in range(LOADS))


def poetry_cost_ms(driver, url, no_poetry_url):
    """The median of POETRY_PAIRS differences, each of two openings one after the other, with the
    poetry text and without it, and the medians of both pages' openings. On a shared machine the
    load changes from second to second: within a pair it falls on both pages alike, while the
    difference of the two medians is two loads' difference too (it moved by 90 ms from run to run
    at a load of 4). Every other pair opens the page without the text first, so that what one
    opening leaves to the next (the old page's memory to free) weighs on neither page more."""
    pairs = []
    for i in range(POETRY_PAIRS):
        if i % 2:
            without = opening_ms(driver, no_poetry_url)
            pairs.append((opening_ms(driver, url), without))
        else:
            pairs.append((opening_ms(driver, url), opening_ms(driver, no_poetry_url)))
    return (statistics.median(a - b for a, b in pairs), statistics.median(a for a, _ in pairs),
            statistics.median(b for _, b in pairs))


def gzip_kb(folder):
    """The .wasm and .js, gzip-compressed."""
    size = 0
    for name in ("vuvuvive-engine.wasm", "vuvuvive-engine.js"):
        with open(os.path.join(folder, name), "rb") as f:
            size += len(gzip.compress(f.read(), 9))
    return size / 1024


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


def page_url(dist, version):
    return "file://" + os.path.abspath(os.path.join(dist, f"vuvuvive-{version}.html"))


def main():
    if len(sys.argv) not in (3, 4):
        sys.exit(__doc__)
    dist, version = sys.argv[1:3]
    no_poetry_dist = sys.argv[3] if len(sys.argv) == 4 else None
    url = page_url(dist, version)
    folder = os.path.join(dist, f"vuvuvive-{version}-web")
    driver = browser(1280, 900, language=None)
    try:
        figure("web_ready_ms", ready_ms(driver, url), 120)
        if WEBKIT:
            why = f"{NO_CDP} to slow the CPU"
            unmeasured("web_ready_cpu_4x_ms", 400, why)
            if no_poetry_dist:
                unmeasured("web_poetry_ready_cpu_4x_ms", 100, why)
        else:
            driver.execute_cdp_cmd("Emulation.setCPUThrottlingRate", {"rate": 4})
            figure("web_ready_cpu_4x_ms", ready_ms(driver, url), 400)
            if no_poetry_dist:
                cost, with_text, without = poetry_cost_ms(driver, url, page_url(no_poetry_dist, version))
                print(f"poetry text: ready at CPU 4x {with_text:.0f} ms with it, {without:.0f} ms without "
                      f"(medians of {POETRY_PAIRS} openings each, in pairs)")
                figure("web_poetry_ready_cpu_4x_ms", cost, 100)
            driver.execute_cdp_cmd("Emulation.setCPUThrottlingRate", {"rate": 1})
        # 馕 is accepted at the end of the dictionary, 龍 refused after a search of all of it.
        figure("web_keystroke_ms", driver.execute_script(MEASURE, "surname", ["馕", "龍"], 200), 2, COARSE)
        # The longest candidate list: a surname of 15 strokes alone.
        driver.execute_script(MEASURE, "surname", ["刘"], 1)
        for field in ("given1", "given2"):
            driver.execute_script(MEASURE, field, [""], 1)
        figure("web_longest_list_ms", driver.execute_script(QUERY, 30), 16, COARSE)
        result = driver.execute_script("return document.querySelector('[name=result]').value.length")
        if result < 30000:
            sys.exit(f"bench_web.py: the longest list has {result} characters only")
    finally:
        driver.quit()
    size = gzip_kb(folder)
    if no_poetry_dist:
        without = gzip_kb(os.path.join(no_poetry_dist, f"vuvuvive-{version}-web"))
        print(f"poetry text: .wasm and .js gzip-compressed {size:.0f} KB with it, {without:.0f} KB without")
    figure("web_wasm_js_gzip_kb", size, 400)


main()
