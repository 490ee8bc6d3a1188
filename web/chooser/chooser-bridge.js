// The page's side of the chooser's worker. A search runs in a worker; a new choice while one
// runs ends that worker and hands the choice to a spare one, already loaded, so the page never
// waits for a search it no longer wants. Rows are asked for a page at a time and kept.
"use strict";

const ROWS_PER_PAGE = 100;

// The module's script and its .wasm as the page has them: inside the single file, or beside
// the page in its folder.
const EngineSource = {
  script() {
    const scripts = Array.from(document.scripts);
    const inline = scripts.find((s) => !s.src && s.textContent.includes("createNamingModule") && s.id !== "engine-wasm"
      && !s.textContent.includes("chooserWorkerMain"));
    if (inline) return inline.textContent;
    const external = scripts.find((s) => /vuvuvive-engine\.js$/.test(s.src));
    return "importScripts(" + JSON.stringify(external.src) + ");";
  },

  async wasm() {
    return (await EngineSource.bytes("engine-wasm", "vuvuvive-engine.wasm"));
  },

  // The lines of the classics that names are drawn from, apart from the module: the single file
  // holds them at its end, the folder beside the page. Null when the page was built without.
  async poetry() {
    if (document.readyState === "loading") await new Promise((resolve) => document.addEventListener("DOMContentLoaded", resolve));
    try {
      return await EngineSource.bytes("poetry-lines", "vuvuvive-poetry-lines.txt");
    } catch (error) {
      return null;
    }
  },

  // The text of traditional characters, apart from the module as the lines are.
  async traditional() {
    if (document.readyState === "loading") await new Promise((resolve) => document.addEventListener("DOMContentLoaded", resolve));
    try {
      return await EngineSource.bytes("traditional-chars", "vuvuvive-traditional.txt");
    } catch (error) {
      return null;
    }
  },

  // The bytes of a data block of the single file (base64), or of the file beside the page.
  async bytes(id, file) {
    const embedded = document.getElementById(id);
    if (!embedded) {
      if (document.getElementById("engine-wasm")) return null; // the single file, built without it
      const response = await fetch(file);
      if (!response.ok) throw new Error(file + ": " + response.status);
      return new Uint8Array(await response.arrayBuffer());
    }
    const text = atob(embedded.textContent);
    const bytes = new Uint8Array(text.length);
    for (let i = 0; i < text.length; ++i) bytes[i] = text.charCodeAt(i);
    return bytes;
  },
};

// A page of rows from the worker: names' row objects, each with the places of its given
// characters in its line (source_marks) when the search drew on the classics.
function parseRows(rowsText, marksText) {
  const rows = JSON.parse(rowsText);
  const marks = JSON.parse(marksText);
  rows.forEach((row, i) => { if (marks[i] && marks[i].length) row.source_marks = marks[i]; });
  return rows;
}

class ChooserBridge {
  // onFound({count, note, sourced, took} or {field, message}) for the latest choice only, and
  // onProgress(count) while it is searched.
  constructor(wasm, poetry, onFound, onProgress, traditional) {
    this.wasm = wasm;
    this.poetry = poetry;
    this.traditional = traditional;
    this.onFound = onFound;
    this.onProgress = onProgress || (() => {});
    const source = EngineSource.script() + "\n" + ChooserEngine.toString() + "\n(" + chooserWorkerMain.toString() + ")();\n";
    this.url = URL.createObjectURL(new Blob([source], { type: "text/javascript" }));
    this.nextId = 1;
    this.worker = null;     // holds the latest search's names
    this.busy = false;      // the worker still searches
    this.spare = this.start();
    this.pages = new Map(); // page number -> Promise of rows
    this.loaded = new Map(); // page number -> rows, once they came
    this.pending = new Map(); // id -> resolve
  }

  start() {
    const worker = new Worker(this.url);
    worker.onmessage = (event) => this.received(worker, event.data);
    worker.postMessage({ wasm: this.wasm, poetry: this.poetry, traditional: this.traditional });
    return worker;
  }

  // Searches the choice; the search it replaces is ended if it still runs.
  choose(choice) {
    if (this.busy || !this.worker) {
      if (this.worker) this.worker.terminate();
      this.worker = this.spare || this.start();
      this.spare = null;
      // The next spare after this key's frame: starting a worker is not this key's work.
      setTimeout(() => { if (!this.spare) this.spare = this.start(); }, 0);
    }
    for (const resolve of this.pending.values()) resolve(null);
    this.pending.clear();
    this.pages.clear();
    this.loaded.clear();
    this.busy = true;
    this.searchId = this.nextId++;
    this.worker.postMessage({ id: this.searchId, choose: choice, firstRows: ROWS_PER_PAGE });
  }

  // Ends the search that runs, if one does, and forgets the last one's rows: a choice refused
  // before it reached the worker.
  stop() {
    if (this.busy && this.worker) {
      this.worker.terminate();
      this.worker = null;
    }
    this.busy = false;
    this.searchId = this.nextId++;
    for (const resolve of this.pending.values()) resolve(null);
    this.pending.clear();
    this.pages.clear();
    this.loaded.clear();
  }

  received(worker, message) {
    if (worker !== this.worker) return;
    if (message.failed) {
      this.busy = false;
      this.onFound({ field: "", message: "无法载入取名引擎：这个浏览器运行不了本页的计算部分（WebAssembly），请换用新版的浏览器" });
    } else if (message.id === this.searchId && message.found !== undefined) {
      this.onProgress(message.found);
    } else if (message.id === this.searchId) {
      this.busy = false;
      if (message.first) {
        const rows = parseRows(message.first, message.firstMarks);
        this.loaded.set(0, rows);
        this.pages.set(0, Promise.resolve(rows));
      }
      this.onFound(message);
    } else if (this.pending.has(message.id)) {
      this.pending.get(message.id)(parseRows(message.rows, message.marks));
      this.pending.delete(message.id);
    }
  }

  // The rows of one page of the latest search (an array of names' row objects), or null when a
  // newer search made it moot.
  page(number) {
    if (!this.pages.has(number)) {
      const id = this.nextId++;
      const generation = this.searchId;
      this.pages.set(number, new Promise((resolve) => this.pending.set(id, resolve)).then((rows) => {
        if (rows && generation === this.searchId) this.loaded.set(number, rows);
        return rows;
      }));
      this.worker.postMessage({ id, rows: [number * ROWS_PER_PAGE, ROWS_PER_PAGE] });
    }
    return this.pages.get(number);
  }

  // The row at `index` if its page is here, else undefined.
  row(index) {
    const rows = this.loaded.get(Math.floor(index / ROWS_PER_PAGE));
    return rows && rows[index % ROWS_PER_PAGE];
  }
}
