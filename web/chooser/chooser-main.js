// Starts the 起名 view once the page has its script: a module of its own for the chosen names'
// analyses, a worker for the searches, and the tab chosen by the address (#choose opens 起名,
// as the desktop entry does). Under the 测名 view's analysis it draws the same grids.
"use strict";

(function () {
  const root = document.getElementById("view-choose");
  const tab = document.querySelector('[name="view-choose"]');
  const judgeTab = document.querySelector('[name="view-judge"]');
  // (address-sync.js writes the shown view's state into the address and puts it back)
  const showHash = () => (PageAddress.view(location.hash) === "choose" ? tab : judgeTab).click();
  window.addEventListener("hashchange", showHash);
  showHash();

  // Behind the 测名 view, the chooser starts once that view is ready, so as not to slow it.
  const judgeReady = () => new Promise((resolve) => {
    if (PageAddress.view(location.hash) === "choose" || document.documentElement.dataset.ready) return resolve();
    const observer = new MutationObserver(() => {
      if (!document.documentElement.dataset.ready) return;
      observer.disconnect();
      resolve();
    });
    observer.observe(document.documentElement, { attributes: true, attributeFilter: ["data-ready"] });
  });

  judgeReady().then(() => Promise.all([EngineSource.wasm(), EngineSource.poetry(), EngineSource.traditional()]))
    .then(async ([wasm, poetry, traditional]) => {
    const module = await createNamingModule({ wasmBinary: wasm.slice() });
    const details = new ChooserEngine(module);
    if (poetry) details.usePoetryLines(poetry);
    if (traditional) details.useTraditionalChars(traditional);
    let view = null;
    const bridge = new ChooserBridge(wasm, poetry, (answer) => view && view.found(answer),
      (count) => view && view.progress(count), traditional);
    view = new ChooserView(root, details, new NamingEngine(module), bridge);
    window.vuvuviveChooser = view; // for the browser tests and the bench
    // 繁's engine: its texts in traditional characters, and the names the 测名 form does not hold,
    // read and counted as the 起名 view's choice of counting says.
    PageScript.engine = {
      traditionalText: (text) => details.traditionalText(text, view.way()),
      describe: (character) => details.describe(character, view.way()),
      details: (name) => details.details(name, view.way()),
      way: () => view.way(),
    };
    document.dispatchEvent(new CustomEvent("vuvuvive-engine"));
    root.dataset.ready = "true";

    // The 测名 view: after 查询, the grids of the whole name its fields hold, its sound and 三才.
    const judge = document.querySelector("form.judge");
    const drawing = document.createElement("div");
    drawing.className = "drawing judge-drawing";
    drawing.setAttribute("name", "judge-drawing");
    const facts = document.createElement("div");
    facts.className = "facts-box judge-facts";
    facts.setAttribute("name", "judge-facts");
    document.querySelector('[name="result"]').after(drawing, facts);
    judge.addEventListener("submit", () => {
      const field = (name) => document.querySelector(`[name="${name}"]`);
      const places = [field("surname").value, field("given1").value, ...(field("double").checked ? [field("given2").value] : [])];
      // A field left empty asks for its candidates: there is no whole name to draw.
      const found = places.every(Boolean) ? details.details(places.join(""), PageScript.hant ? view.way() : {}) : null;
      drawing.replaceChildren(...(found ? [drawGrids(found), termLegend()] : []));
      facts.replaceChildren(...(found ? [nameFacts(found.row, { withGrids: found.report === null })] : []));
      CardShare.judged(found);
    });
    CardShare.start(view);
    AddressSync.chooserStarted(view);
    // 帮助 replaces the analysis with the help text: the drawing and facts of the name before go too.
    document.querySelector('[name="help"]').addEventListener("click", () => {
      drawing.replaceChildren();
      facts.replaceChildren();
      CardShare.judged(null);
    });
  }, () => {
    root.querySelector('[name="c-count"]').textContent = "无法载入取名引擎：这个浏览器运行不了本页的计算部分（WebAssembly），请换用新版的浏览器";
  });
})();
