#!/usr/bin/python3
"""The page's worst action: how long the page stops answering for the heaviest things a user can
do to it, in the run's browser (page_driver: headless Chromium, or WebKit) on the single-file page
from file://, a figure line (tools/bench_web_figures.py) after one `action ENGINE NAME MS` line each.
  bench_web_trust.py PAGE_HTML   (tools/bench-web runs it after the other two)

Each action is timed from its event to the next frame painted after it (what the page does in
the event's handler, then its style and layout), and the longest task of the main thread while
it goes on counts too (the Long Tasks API reports each over 50 ms; WebKit has none, and there
the longest time between two frames stands for it): an import checked a slice at a time ends long
after it began, but never stops the page for long. The figure of an action is
the median of its runs; the target is the worst action's. VUVU_BENCH_RUNS sets the runs (5).
First, for scale and outside the target, the browser alone: the same 16 MB inserted into a bare
field with a maxlength on a blank page, which every paste above pays before the page sees it.
"""
import json
import os
import statistics
import sys
import tempfile

from selenium.webdriver.support.ui import WebDriverWait

# The browser as the page's tests start it, from beside them.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "web", "tests"))
from page_driver import ENGINE, WEBKIT, browser

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from bench_web_figures import figure

RUNS = int(os.environ.get("VUVU_BENCH_RUNS", "5"))
LIMIT_MS = 100

# Runs `action` (a function body given `done`), timing from its start to the frame after it; and
# the longest task while it runs until `finished()` holds.
# (The action is written into the script: the page's policy allows no eval.)
MEASURE = """
const done = arguments[arguments.length - 1];
const prepared = (ACTION);
const finished = (FINISHED);
let longest = 0;
const observer = new PerformanceObserver((list) => {
  for (const entry of list.getEntries()) longest = Math.max(longest, entry.duration);
});
// Without the Long Tasks API, the longest time between two frames once the action's own frame
// is painted: a task that stops the page stops its frames.
const tasks = PerformanceObserver.supportedEntryTypes.includes("longtask");
let frames = false, last = 0;
const gap = (now) => {
  if (!frames) return;
  longest = Math.max(longest, now - last);
  last = now;
  requestAnimationFrame(gap);
};
// Two frames after the action is prepared (a field focused and scrolled to, as the user had it).
requestAnimationFrame(() => requestAnimationFrame(() => setTimeout(() => {
  if (tasks) observer.observe({type: "longtask"});
  const started = performance.now();
  prepared.run();
  requestAnimationFrame(() => setTimeout(() => {
    const frame = performance.now() - started;
    if (!tasks) {
      frames = true;
      last = performance.now();
      requestAnimationFrame(gap);
    }
    const check = () => {
      if (!finished()) return setTimeout(check, 20);
      // The observer hears of a task once it has ended.
      setTimeout(() => { observer.disconnect(); frames = false; done([frame, longest]); }, 100);
    };
    check();
  }, 0));
}, 0)));
"""


def paste(character, field):
    """A paste as the browser does it (the editing command a paste runs: beforeinput, the field's
    maxlength, input) into the field of this selector, of 16 MB of a character made before the
    clock starts."""
    return """{text: 'TEXT'.repeat(16 << 20), field: (() => {
          const f = document.querySelector('FIELD'); f.focus(); f.select(); return f; })(),
        run() { document.execCommand('insertText', false, this.text); }}""".replace("TEXT", character).replace("FIELD", field)


# What says a search was refused.
REFUSED = "() => document.querySelector('[name=\"c-count\"]').dataset.state === 'refused'"

# The browser's own part of a paste: the text into a bare field of a blank page, to the next frame.
BROWSER_ALONE = """
const done = arguments[arguments.length - 1];
document.body.innerHTML = '<input maxlength="200">';
const field = document.querySelector('input');
field.focus();
const text = '好'.repeat(16 << 20);
requestAnimationFrame(() => requestAnimationFrame(() => setTimeout(() => {
  const started = performance.now();
  document.execCommand('insertText', false, text);
  requestAnimationFrame(() => setTimeout(() => done(performance.now() - started), 0));
}, 0)));
"""

# Each action: a JavaScript object with run(), made beforehand (the text to paste is made before
# the clock starts), and what says it is over.
ACTIONS = [
    ("paste_16mb_judge_surname", paste("孙", "[name=surname]"),
     "() => document.querySelector('[name=\"surname-info\"]').value === '长度异常'", "#"),
    ("paste_16mb_chooser_surname", paste("孙", "[name=c-surname]"), REFUSED, "#choose"),
    ("paste_16mb_birth_date", paste("2", "[name=c-birth-date]"),
     "() => document.querySelector('[name=\"c-birth-info\"]').textContent !== ''", "#choose"),
    ("paste_16mb_excluded", paste("一", "[name=c-exclude]"), REFUSED, "#choose"),
    ("import_16mb_file",
     """{file: new File(['{' + ' '.repeat(16 << 20) + '}'], 'big.json'), run() {
          window.vuvuviveChooser.shortlistView.import(this.file); }}""",
     "() => document.querySelector('[name=\"s-message\"]').textContent.startsWith('没有导入')", "#choose"),
    ("import_10000_names",
     """{file: new File([window.benchShortlist], 'names.json'), run() {
          window.vuvuviveChooser.shortlistView.import(this.file); }}""",
     "() => document.querySelector('[name=\"s-message\"]').textContent.startsWith('已导入')", "#choose"),
    ("paste_16mb_note", paste("好", ".s-note"),
     "() => document.querySelector('.s-note').value.length === 200", "#choose"),
]


def main():
    driver = browser(language=None)
    driver.set_script_timeout(300)
    url = "file://" + os.path.abspath(sys.argv[1])
    figures = {}
    try:
        wait = WebDriverWait(driver, 120, poll_frequency=0.01)
        alone = []
        for _ in range(RUNS):
            driver.get("about:blank")
            alone.append(driver.execute_async_script(BROWSER_ALONE))
        print(f"browser {ENGINE} 16mb_into_a_bare_field {statistics.median(alone):.3g} ms (not the page's: in each paste)", flush=True)
        for name, action, finished, address in ACTIONS:
            runs = []
            for _ in range(RUNS):
                driver.get("about:blank")
                driver.get(url + address)
                wait.until(lambda d: d.execute_script(
                    "const v = document.getElementById('view-choose'); return !!v && v.dataset.ready === 'true'"
                    " && document.querySelector('[name=\"c-count\"]').dataset.state === 'done'"))
                driver.execute_script("localStorage.clear()")
                if name == "import_10000_names":
                    # Ten thousand names of the whole dictionary, the most an import takes.
                    driver.execute_async_script(
                        "const done = arguments[0]; const b = window.vuvuviveChooser.bridge;"
                        "const pages = Array.from({length: 100}, (_, p) => p);"
                        "document.querySelector('[name=\"c-chars\"][value=\"all\"]').click();"
                        "const ready = () => document.querySelector('[name=\"c-count\"]').dataset.state === 'done'"
                        "  ? Promise.all(pages.map((p) => b.page(p))).then((rows) => {"
                        "      window.benchShortlist = JSON.stringify({format: 'vuvuvive-shortlist', version: 1,"
                        "        names: rows.flat().map((r) => ({name: r.name, note: ''}))}); done(); })"
                        "  : setTimeout(ready, 20);"
                        "setTimeout(ready, 50);")
                if name == "paste_16mb_note":
                    # A kept name with its note, and the page quiet again.
                    driver.execute_async_script("document.querySelector('[data-star]').click();"
                                                "setTimeout(arguments[0], 500)")
                runs.append(driver.execute_async_script(MEASURE.replace("ACTION", action).replace("FINISHED", finished)))
            frame = statistics.median(r[0] for r in runs)
            longest = statistics.median(r[1] for r in runs)
            figures[name] = max(frame, longest)
            print(f"action {ENGINE} {name} {figures[name]:.3g} (to the next frame {frame:.3g} ms, longest task {longest:.3g} ms)", flush=True)
    finally:
        driver.quit()
    worst = max(figures, key=figures.get)
    ok = figure("web_worst_action_ms", figures[worst], LIMIT_MS,
                worst + ("; the longest time between two frames for the longest task, and WebKit's clock counts whole "
                         "milliseconds" if WEBKIT else ""))
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
