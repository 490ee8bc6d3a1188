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

  // In 繁 a character that the form does not hold (陳), or counts otherwise than the 起名 view's
  // choice of counting, is not given to the form: the 起名 view's engine describes it, and 查询
  // judges the name with it. Each such field's text.
  const held = {};

  function show(names) {
    for (const name of names) {
      const text = engine.text(name);
      if (name === "result") showResult(PageScript.engineText(text));
      else if (name.endsWith("-info")) {
        const shown = PageScript.engineText(text);
        if (!held[name.slice(0, -5)] && control(name).value !== shown) control(name).value = shown;
      } else if (control(name).value !== text) control(name).value = text;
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
    const described = PageScript.hant && PageScript.engine && text ? PageScript.engine.describe(text) : null;
    if (described && !described.form) {
      held[field] = text;
      taken[field] = text;
      control(field + "-info").value = described.text;
      return;
    }
    delete held[field];
    const changed = engine.type(field, text);
    if (changed) show(changed);
  }

  // 查询 of a name that holds such a character: the 起名 view's engine judges it; its grids,
  // sound and 三才 are drawn under the result, as after every 查询.
  function judgeHeld() {
    const fields = engine.isDoubleNameTicked() ? NAMING_FIELDS : NAMING_FIELDS.slice(0, 2);
    if (!PageScript.hant || !PageScript.engine || !fields.some((field) => held[field])) return false;
    const name = fields.map((field) => control(field).value).join("");
    const found = PageScript.engine.details(name);
    showResult(found ? found.report || `${found.row.name}：按${PageScript.engine.way().written ? "字形" : "繁体"}计笔画 ` +
      `${found.row.strokes.join("、")}，测名的表单不收这个名字，它的五格、音律和三才见下。\n`
      : "请把姓和名都填上能识别的汉字。\n");
    return true;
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
    if (!judgeHeld()) show(engine.query());
    // The print sheet's heading: the name the report is of.
    const name = control("surname").value + control("given1").value + (control("double").checked ? control("given2").value : "");
    control("judge-print-name").textContent = `${name} 五格分析`;
  });
  control("help").addEventListener("click", () => { control("judge-print-name").textContent = "帮助"; }, true);
  // 简 or 繁: the engine's texts anew; a character held back from the form in 繁 is given to it
  // in 简, which refuses it as the window does.
  const rewrite = () => {
    if (!engine) return;
    for (const field of NAMING_FIELDS) {
      if (!held[field] && !(PageScript.hant && PageScript.engine && control(field).value)) continue;
      delete held[field];
      taken[field] = undefined;
      take(field);
    }
    show(NAMING_TEXTS.filter((name) => !NAMING_FIELDS.includes(name)));
  };
  document.addEventListener("vuvuvive-script", rewrite);
  document.addEventListener("vuvuvive-engine", () => { if (PageScript.hant) rewrite(); });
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
