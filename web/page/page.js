// The page over the engine (naming-engine.js): each control passes its event to the engine and
// shows the texts the engine changed. Nothing here judges a name.
"use strict";

(function () {
  const control = (name) => document.querySelector(`[name="${name}"]`);
  const form = document.querySelector("form.judge");
  let engine = null;
  // Each field's text when the engine last took it: an input method may end its composition
  // with an input event after compositionend, which must not run the handler a second time.
  const taken = {};
  // The longest text a field takes (UTF-16 units; the fields' maxlength): more than the form
  // needs to see that it is too long.
  const FIELD_MAX_LENGTH = 20;

  // The result box holds one block per line, and only the blocks in view are laid out: a
  // candidate list is some 200 lines of up to 3,000 characters. Each block's height is guessed
  // from its length until it is laid out, so that few blocks seem to be in view. Its text
  // (textContent, value) is the result's, line ends included.
  function showResult(text) {
    const box = control("result");
    const lines = text.match(/[^\n]*\n|[^\n]+$/g) || [];
    const perLine = Math.max(16, Math.floor(box.clientWidth / 9)); // characters of a line, at least
    box.scrollTop = 0; // before the new text: no layout is forced here
    box.replaceChildren(...lines.map((line) => {
      const block = document.createElement("span");
      block.textContent = line;
      if (line.length > perLine) block.style.containIntrinsicBlockSize = `auto ${Math.ceil(line.length / perLine) * 1.5}em`;
      return block;
    }));
  }

  function show(names) {
    for (const name of names) {
      const text = engine.text(name);
      if (name === "result") showResult(text);
      else if (control(name).value !== text) control(name).value = text;
    }
    control("given2").disabled = !engine.isGiven2Enabled();
    control("double").checked = engine.isDoubleNameTicked();
    for (const field of NAMING_FIELDS) taken[field] = control(field).value;
  }

  // A field's text is cut here, before the module: past two characters the form says 长度异常
  // whatever follows, and a pasted megabyte would only cost the module seconds to say it.
  function capped(text) {
    if (text.length <= FIELD_MAX_LENGTH) return text;
    const end = FIELD_MAX_LENGTH - (/[\ud800-\udbff]/.test(text[FIELD_MAX_LENGTH - 1]) ? 1 : 0);
    return text.slice(0, end);
  }

  function take(field) {
    let text = control(field).value;
    if (text.length > FIELD_MAX_LENGTH) control(field).value = text = capped(text);
    if (text === taken[field]) return;
    const changed = engine.type(field, text);
    if (changed) show(changed);
  }

  for (const field of NAMING_FIELDS) {
    const input = control(field);
    // The letters of a composition are no text yet: the field is described when it ends.
    input.addEventListener("input", (event) => { if (!event.isComposing) take(field); });
    input.addEventListener("compositionend", () => take(field));
  }
  control("double").addEventListener("change", (event) => show(engine.setDoubleName(event.target.checked)));
  // Enter in a field submits the form: 查询.
  form.addEventListener("submit", (event) => {
    event.preventDefault();
    show(engine.query());
    // The print sheet's heading: the name the report is of.
    const name = control("surname").value + control("given1").value + (control("double").checked ? control("given2").value : "");
    control("judge-print-name").textContent = `${name} 五格分析`;
  });
  control("help").addEventListener("click", () => { control("judge-print-name").textContent = "帮助"; }, true);
  control("help").addEventListener("click", () => {
    show(engine.help());
  });

  // The views, as tabs: the arrow keys move between them.
  const tabs = Array.from(document.querySelectorAll('[role="tab"]'));
  function select(tab) {
    for (const other of tabs) {
      const selected = other === tab;
      other.setAttribute("aria-selected", String(selected));
      other.tabIndex = selected ? 0 : -1;
      document.getElementById(other.getAttribute("aria-controls")).hidden = !selected;
    }
  }
  for (const tab of tabs) {
    tab.addEventListener("click", () => select(tab));
    tab.addEventListener("keydown", (event) => {
      const step = { ArrowRight: 1, ArrowLeft: -1 }[event.key];
      if (!step) return;
      const next = tabs[(tabs.indexOf(tab) + step + tabs.length) % tabs.length];
      select(next);
      next.focus();
    });
  }
  select(tabs[0]);

  // The single file carries the module's .wasm inline; the page's folder has it beside the page.
  const embedded = document.getElementById("engine-wasm");
  const options = {};
  if (embedded) {
    const bytes = atob(embedded.textContent);
    options.wasmBinary = new Uint8Array(bytes.length);
    for (let i = 0; i < bytes.length; ++i) options.wasmBinary[i] = bytes.charCodeAt(i);
  }
  NamingEngine.load(createNamingModule, options).then(
    (loaded) => {
      engine = loaded;
      for (const element of form.elements) element.disabled = false;
      show(NAMING_TEXTS);
      performance.mark("vuvuvive-ready");
      document.documentElement.dataset.ready = "true";
    },
    () => { control("result").textContent = "无法载入取名引擎：这个浏览器运行不了本页的计算部分（WebAssembly），请换用新版的浏览器"; });
})();
