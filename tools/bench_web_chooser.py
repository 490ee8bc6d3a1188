#!/usr/bin/python3
"""The 起名 view's speed targets, measured in the run's browser (page_driver: headless Chromium, or
WebKit) on the single-file page from file://, a figure line each (tools/bench_web_figures.py).
  bench_web_chooser.py PAGE_HTML   (tools/bench-web runs it after bench_web.py)
"""
import os
import statistics
import sys

from selenium.webdriver.support.ui import WebDriverWait

# The browser as the page's tests start it, from beside them.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "web", "tests"))
from page_driver import WEBKIT, browser

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from bench_web_figures import figure

FRAME_MS = 16.7
RUNS = 7


def main():
    driver = browser(language=None)
    try:
        driver.get("file://" + os.path.abspath(sys.argv[1]) + "#choose")
        wait = WebDriverWait(driver, 60, poll_frequency=0.01)
        wait.until(lambda d: d.execute_script("return document.getElementById('view-choose').dataset.ready === 'true'"))
        # One search: from the choice's last input to the first page of rows drawn; and the
        # worker's own time to find and sort every name.
        search = """
            const [surname, chars, done] = [arguments[0], arguments[1], arguments[arguments.length - 1]];
            const root = document.getElementById('view-choose');
            root.querySelector(`[name="c-chars"][value="${chars}"]`).checked = true;
            performance.clearMarks('vuvuvive-chooser-first-rows');
            const field = root.querySelector('[name="c-surname"]');
            field.value = surname;
            const started = performance.now();
            field.dispatchEvent(new InputEvent('input', {bubbles: true, data: surname}));
            const check = () => {
              const mark = performance.getEntriesByName('vuvuvive-chooser-first-rows')[0];
              if (!mark) return requestAnimationFrame(check);
              const count = root.querySelector('[name="c-count"]');
              // The frame after the rows went in: they are painted then.
              requestAnimationFrame(() => done([mark.startTime - started, Number(count.dataset.took)]));
            };
            check();"""
        found, shown = [], []
        for i in range(RUNS):
            # Another surname between runs, so that each run is a new search.
            driver.execute_async_script(search, "李", "common")
            first, took = driver.execute_async_script(search, "孙", "common")
            shown.append(first)
            found.append(took)
        # Scrolling to the last of the 1.4 million rows: from the scroll's event in its frame to that row
        # drawn, which must be in the same frame: a row that waits for a later one counts the wait.
        scroll = """
            const done = arguments[arguments.length - 1];
            const box = document.querySelector('[name="c-table"]');
            const count = Number(document.querySelector('[name="c-count"]').dataset.count);
            box.scrollTop = 0;
            requestAnimationFrame(() => requestAnimationFrame(() => {
              let started = 0;
              box.addEventListener('scroll', () => { started = performance.now(); }, {once: true, capture: true});
              box.addEventListener('scroll', () => {
                const check = () => {
                  if (box.dataset.drawn === String(count - 1)) return done(performance.now() - started);
                  requestAnimationFrame(check);
                };
                check();
              }, {once: true});
              box.scrollTop = box.scrollHeight;
            }));"""
        scrolled = [driver.execute_async_script(scroll) for _ in range(RUNS)]
        # A key into the surname while the search of every name (ten million) runs: its
        # description is written in the key's own handler.
        typing = """
            const done = arguments[arguments.length - 1];
            const root = document.getElementById('view-choose');
            root.querySelector('[name="c-chars"][value="all"]').checked = true;
            const field = root.querySelector('[name="c-surname"]');
            field.value = '孙';
            field.dispatchEvent(new InputEvent('input', {bubbles: true, data: '孙'}));
            setTimeout(() => {
              const info = root.querySelector('[name="c-surname-info"]');
              const started = performance.now();
              field.value = '李';
              field.dispatchEvent(new InputEvent('input', {bubbles: true, data: '李'}));
              const took = performance.now() - started;
              const searching = root.dataset.searching === 'true';
              requestAnimationFrame(() => done([took, info.textContent, searching]));
            }, 50);"""
        keys = []
        for _ in range(RUNS):
            took, info, searching = driver.execute_async_script(typing)
            assert info.startswith("李(") and searching, (info, searching)
            keys.append(took)
            wait.until(lambda d: d.execute_script(
                "return document.querySelector('[name=\"c-count\"]').dataset.state === 'done'"))
        # The last key of a birth time to its chart drawn beside the filters and the elements
        # ticked: within that key's frame (the search it starts is the worker's).
        birth = """
            const [minute, done] = [arguments[0], arguments[arguments.length - 1]];
            const root = document.getElementById('view-choose');
            root.querySelector('[name="c-birth-date"]').value = '2000-01-01';
            const field = root.querySelector('[name="c-birth-time"]');
            field.value = '08:3';
            performance.clearMarks('vuvuvive-chart-shown');
            const started = performance.now();
            field.value = '08:3' + minute;
            field.dispatchEvent(new InputEvent('input', {bubbles: true, data: minute}));
            const chart = root.querySelector('[name="c-chart"]');
            const shown = !chart.hidden && chart.getBoundingClientRect().height > 0; // laid out
            const mark = performance.getEntriesByName('vuvuvive-chart-shown')[0];
            const took = performance.now() - started;
            requestAnimationFrame(() => done([took, shown && Boolean(mark)]));"""
        charts = []
        for i in range(RUNS):
            took, drawn = driver.execute_async_script(birth, str(i))
            assert drawn, "the chart was not drawn in the key's own handler"
            charts.append(took)
            wait.until(lambda d: d.execute_script(
                "return document.querySelector('[name=\"c-count\"]').dataset.state === 'done'"))
    finally:
        driver.quit()

    def verdict(name, values, limit):
        return figure(name, statistics.median(values), limit, "WebKit's clock counts whole milliseconds" if WEBKIT else "")

    results = [
        verdict("chooser_all_common_found_ms", found, 400),
        verdict("chooser_first_100_shown_ms", shown, 100),
        verdict("chooser_scroll_to_last_ms", scrolled, FRAME_MS),
        verdict("chooser_key_while_searching_ms", keys, FRAME_MS),
        verdict("chooser_birth_chart_ms", charts, FRAME_MS),
    ]
    return 0 if all(results) else 1


if __name__ == "__main__":
    sys.exit(main())
