// The chooser's worker: searches in its own copy of the engine module, so that the page goes on
// taking keys and scrolling while it runs. The page ends a worker whose search it no longer
// wants and starts another; a worker answers each message in turn.
//   {wasm}                 load the module from these bytes; answers {ready}
//   {id, choose: choice, firstRows}
//                          answers {id, count, note, took, first: the first rows' JSON text},
//                          or {id, field, message}
//   {id, rows: [start, n]} answers {id, start, rows: "JSON text"}
"use strict";

// Runs inside the worker: the page writes its source, after the module's and ChooserEngine's,
// into the worker's script.
function chooserWorkerMain() {
  let chooser = null;
  const waiting = [];

  function answer(message) {
    const id = message.id;
    if (message.choose) {
      const started = performance.now();
      const found = chooser.choose(message.choose);
      const took = performance.now() - started;
      // The first page comes with the count: the table needs it at once.
      const first = found.count ? chooser.rowsText(0, message.firstRows) : "[]";
      postMessage(Object.assign({ id, took, first }, found));
    } else if (message.rows) {
      postMessage({ id, start: message.rows[0], rows: chooser.rowsText(message.rows[0], message.rows[1]) });
    }
  }

  onmessage = (event) => {
    const message = event.data;
    if (message.wasm) {
      createNamingModule({ wasmBinary: message.wasm }).then((module) => {
        chooser = new ChooserEngine(module);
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
