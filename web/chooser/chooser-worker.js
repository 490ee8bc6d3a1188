// The chooser's worker: searches in its own copy of the engine module, so that the page goes on
// taking keys and scrolling while it runs. The page ends a worker whose search it no longer
// wants and starts another; a worker answers each message in turn.
//   {wasm, poetry, traditional}
//                          load the module from these bytes and hand it the lines of the
//                          classics and the text of traditional characters (GBK bytes, or null);
//                          answers {ready}
//   {id, choose: choice, firstRows}
//                          answers {id, found} now and then while it searches (how many so far),
//                          then {id, count, note, sourced, took, first: the first rows' JSON text,
//                          firstMarks: their marks' JSON text}, or {id, field, message}
//   {id, rows: [start, n]} answers {id, start, rows: "JSON text", marks: "JSON text"}
"use strict";

// Runs inside the worker: the page writes its source, after the module's and ChooserEngine's,
// into the worker's script.
function chooserWorkerMain() {
  let chooser = null;
  const waiting = [];

  // How often the page hears of a search's progress: often enough to see it move.
  const PROGRESS_MS = 100;

  function answer(message) {
    const id = message.id;
    if (message.choose) {
      const started = performance.now();
      let told = started;
      const found = chooser.choose(message.choose, (count) => {
        const now = performance.now();
        if (now - told < PROGRESS_MS) return;
        told = now;
        postMessage({ id, found: count });
      });
      const took = performance.now() - started;
      // The first page comes with the count: the table needs it at once.
      const first = found.count ? chooser.rowsText(0, message.firstRows) : "[]";
      const firstMarks = found.count ? chooser.marksText(0, message.firstRows) : "[]";
      postMessage(Object.assign({ id, took, first, firstMarks }, found));
    } else if (message.rows) {
      const [start, count] = message.rows;
      postMessage({ id, start, rows: chooser.rowsText(start, count), marks: chooser.marksText(start, count) });
    }
  }

  onmessage = (event) => {
    const message = event.data;
    if (message.wasm) {
      createNamingModule({ wasmBinary: message.wasm }).then((module) => {
        chooser = new ChooserEngine(module);
        if (message.poetry) chooser.usePoetryLines(message.poetry);
        if (message.traditional) chooser.useTraditionalChars(message.traditional);
        postMessage({ ready: true });
        waiting.splice(0).forEach(answer);
      }, (error) => postMessage({ failed: String(error) }));
    } else if (!chooser) {
      waiting.push(message);
    } else {
      answer(message);
    }
  };
}
