// Property tests of the page's shortlist file: what 导出 writes (JSON, and CSV for Excel) reads
// back as the same names, notes and rows; an import of any text never throws and is all or
// nothing: it joins whole names once each, or it refuses with the page's own message and leaves
// the list as it was, also when the storage cannot keep it. The rows come from the page's engine
// module, as on the page.
//   node shortlist_properties.js NODE_MODULES ENGINE_JS [RUNS]
// NODE_MODULES holds fast-check (tools/property-check install), ENGINE_JS is the module that
// tools/build-web built. RUNS (default 300) is the number of cases of each property.
"use strict";
const fs = require("fs");
const path = require("path");
const vm = require("vm");

const [nodeModules, engineJs, runsText] = process.argv.slice(2);
const fc = require(path.resolve(nodeModules, "fast-check"));
const runs = Number(runsText || 300);
const chooser = path.join(__dirname, "..", "..", "web", "chooser");

// The page's scripts as the page runs them, one after the other in one global scope: the
// shortlist, its view (whose import writes the page's message), and the table's grid names and
// the facts' texts that the CSV uses.
for (const file of ["name-table.js", "name-facts.js", "shortlist.js", "shortlist-view.js", "chooser-engine.js"])
  vm.runInThisContext(fs.readFileSync(path.join(chooser, file), "utf8"), { filename: file });
const { Shortlist, ShortlistView, ChooserEngine, shortlistKey } =
  vm.runInThisContext("({ Shortlist, ShortlistView, ChooserEngine, shortlistKey })");

// The browser's storage, in memory; `full` refuses every write as a full storage does.
class MemoryStorage {
  constructor(full = false) {
    this.items = new Map();
    this.full = full;
  }
  getItem(key) { return this.items.has(key) ? this.items.get(key) : null; }
  setItem(key, value) {
    if (this.full) throw new Error("QuotaExceededError: the quota has been exceeded");
    this.items.set(key, String(value));
  }
}

// The view's import alone, on stand-ins for its two controls: the message it shows.
async function importMessage(shortlist, text) {
  const parts = { "s-message": { textContent: "", dataset: {} }, "s-import": { value: "C:\\fakepath\\x.json" } };
  const view = Object.create(ShortlistView.prototype);
  view.shortlist = shortlist;
  view.part = (name) => parts[name];
  await view.import(new Blob([text]));
  return parts["s-message"].textContent;
}

// A CSV text as Excel reads it: fields split at commas, quoted ones with "" for a quote.
function readCsv(text) {
  const rows = [];
  let row = [], field = "", quoted = false;
  for (let i = 0; i < text.length; ++i) {
    const c = text[i];
    if (quoted) {
      if (c === '"' && text[i + 1] === '"') field += text[++i];
      else if (c === '"') quoted = false;
      else field += c;
    } else if (c === '"' && field === "") quoted = true;
    else if (c === ",") { row.push(field); field = ""; }
    else if (c === "\r" && text[i + 1] === "\n") { row.push(field); rows.push(row); row = []; field = ""; ++i; }
    else field += c;
  }
  if (field !== "" || row.length) throw new Error("the CSV does not end with a line break");
  return rows;
}

function fail(what, detail) {
  throw new Error(what + (detail === undefined ? "" : ": " + JSON.stringify(detail).slice(0, 400)));
}

const same = (a, b) => JSON.stringify(a) === JSON.stringify(b);

async function main() {
  const createModule = require(path.resolve(engineJs));
  // The page hands the module its .wasm as bytes too.
  const wasmBinary = fs.readFileSync(path.resolve(engineJs).replace(/\.js$/, ".wasm"));
  const engine = new ChooserEngine(await createModule({ wasmBinary }));
  // The page asks the module for many rows at once; rowOf asks it for one.
  const rowsOf = (names) => engine.rows(names);
  const rows = new Map();
  const rowOf = (name) => {
    if (!rows.has(name)) rows.set(name, rowsOf([name])[0]);
    return rows.get(name);
  };

  // Whole names of the dictionary: surnames single and compound, one or two given characters.
  const surnames = ["孙", "李", "王", "欧阳", "上官", "司马", "张"];
  const given = Array.from("行者悟空嘉思文华明玉婉儿修一乙丁龘");
  const wholeName = fc.tuple(fc.constantFrom(...surnames), fc.constantFrom(...given),
    fc.option(fc.constantFrom(...given), { nil: "" })).map(([s, a, b]) => s + a + b)
    .filter((name) => rowOf(name) !== null);
  // Notes as a family types or pastes them: any characters, quotes, commas and line breaks.
  // Some begin as a spreadsheet's formula does, or behind the "'" that the CSV puts before one.
  const formula = fc.tuple(fc.constantFrom("", "'", "''"), fc.constantFrom("=", "+", "-", "@", "\t", "\r"), fc.string())
    .map((parts) => parts.join(""));
  const note = fc.oneof(fc.string(), fc.string({ unit: "grapheme" }), fc.constantFrom("", "\"a,b\"\r\n", "好名字，\n第二行", " ",
    "=HYPERLINK(\"http://example.com\",\"看\")", "'=1+1", "@SUM(A1)", "-1", "'"), formula,
    fc.string({ minLength: 190, maxLength: 260 }));
  // Names that are not whole names: wrong lengths, other characters, blanks around real names.
  const otherName = fc.oneof(fc.string(), fc.string({ unit: "grapheme", maxLength: 6 }),
    wholeName.map((name) => " \u3000\t" + name + "\n"), fc.constantFrom("孙", "欧阳", "孙行者孙行", "Smith", "孙 行者"));
  const item = fc.oneof(
    fc.record({ name: fc.oneof(wholeName, otherName), note: fc.oneof(note, fc.jsonValue()) }, { requiredKeys: [] }),
    fc.jsonValue());
  const exportOf = (list) => JSON.stringify({ format: "vuvuvive-shortlist", version: 1, names: list });

  // A list as the family keeps it: names added with ★, a note typed into its field (which keeps
  // 200 characters of it), some removed again.
  const kept = fc.array(fc.tuple(wholeName, note, fc.boolean()), { maxLength: 12 }).map((adds) => {
    const list = new Shortlist(new MemoryStorage(), rowsOf);
    for (const [name, text, removed] of adds) {
      list.add(rowOf(name));
      list.setNote(name, text);
      if (removed) list.remove(name);
    }
    return list;
  });

  const properties = [
    ["导出 JSON reads back as the same list", fc.asyncProperty(kept, async (list) => {
      const text = list.toJson();
      const back = new Shortlist(new MemoryStorage(), rowsOf);
      const message = await importMessage(back, text);
      if (message !== `已导入 ${list.entries.length} 个名字`) fail("the import of an export says", message);
      if (!same(back.entries, list.entries)) fail("the export read back is another list", { text, back: back.entries });
      // And the list kept in storage reads back the same when the page opens again.
      const reopened = new Shortlist(back.storage, rowsOf);
      if (!same(reopened.entries, list.entries)) fail("the stored list reads back as another", reopened.entries);
    })],
    ["导出 CSV holds each name and note", fc.property(kept, (list) => {
      const text = list.toCsv();
      if (!text.startsWith("\ufeff")) fail("the CSV has no byte-order mark");
      const table = readCsv(text.slice(1));
      if (table.length !== list.entries.length + 1) fail("the CSV has another number of lines", table.length);
      // No cell is read as a formula; the "'" before one is the export's, taken away on reading.
      const read = (cell) => (/^'+[=+\-@\t\r]/.test(cell) ? cell.slice(1) : cell);
      table.slice(1).forEach((fields, i) => {
        const { name, note: text } = list.entries[i];
        if (fields.length !== table[0].length || fields[0] !== name || read(fields[1]) !== text)
          fail("a CSV line is not its entry", { fields, name, text });
        const formula = fields.find((cell) => /^[=+\-@\t\r]/.test(cell));
        if (formula !== undefined) fail("a CSV cell is a spreadsheet's formula", { fields, formula });
      });
    })],
    ["导出 CSV imported reads back as the same names and notes", fc.asyncProperty(kept, async (list) => {
      const back = new Shortlist(new MemoryStorage(), rowsOf);
      const message = await importMessage(back, list.toCsv());
      if (message !== `已导入 ${list.entries.length} 个名字`) fail("the import of a CSV export says", message);
      if (!same(back.entries, list.entries)) fail("the CSV read back is another list", { csv: list.toCsv(), back: back.entries });
    })],
    ["a stored list keeps what the page cannot read aside, and saves it again", fc.property(
      fc.array(fc.oneof(wholeName.map((name) => ({ name })), item), { maxLength: 12 }), wholeName, (stored, added) => {
        const storage = new MemoryStorage();
        const key = shortlistKey("/home/family/vuvuvive.html");
        storage.setItem(key, JSON.stringify(stored));
        const list = new Shortlist(storage, rowsOf, key);
        const unread = stored.filter((it) => {
          const name = it && typeof it.name === "string" ? it.name.trim() : "";
          return !name || !rowOf(name);
        });
        if (list.asideCount < unread.length) fail("a stored item the page cannot read was dropped", { stored, aside: list.aside });
        if (list.has(added.name)) list.remove(added); else list.add(rowOf(added));
        const saved = JSON.parse(storage.getItem(key));
        for (const it of unread)
          if (!saved.some((s) => same(s, it))) fail("a save wrote over an item kept aside", { stored, saved });
        const reopened = new Shortlist(storage, rowsOf, key);
        if (reopened.asideCount !== list.asideCount) fail("what was kept aside is not there when the page opens again", reopened.aside);
        if (!same(JSON.parse(list.asideJson()).names, list.aside.items)) fail("the export of what is kept aside is not it");
      })],
    ["a stored text that is no list is kept as it was, not saved over", fc.property(
      fc.oneof(fc.string(), fc.jsonValue().map((v) => JSON.stringify(v))), wholeName, (text, added) => {
        let value;
        try { value = JSON.parse(text); } catch (error) { value = undefined; }
        if (Array.isArray(value) || text === "") return;
        const storage = new MemoryStorage();
        const key = shortlistKey("/srv/app/index.html");
        storage.setItem(key, text);
        const list = new Shortlist(storage, rowsOf, key);
        list.add(rowOf(added));
        if (!JSON.parse(storage.getItem(key + ":unread")).includes(text)) fail("a stored text was saved over", { text });
        const reopened = new Shortlist(storage, rowsOf, key);
        if (reopened.asideCount !== 1 || reopened.entries.length !== 1) fail("the text kept aside is not counted once", reopened.aside);
        if (!JSON.parse(reopened.asideJson()).unread.includes(text)) fail("the export of what is kept aside lacks the text");
      })],
    ["each copy keeps its list under its own key, and one with none yet reads the key pages wrote before", fc.property(
      fc.array(wholeName, { minLength: 1, maxLength: 5 }), wholeName, (before, added) => {
        const storage = new MemoryStorage();
        storage.setItem("vuvuvive.shortlist", JSON.stringify(before.map((name) => ({ name, note: "旧" }))));
        const one = new Shortlist(storage, rowsOf, shortlistKey("/a/"));
        const other = new Shortlist(storage, rowsOf, shortlistKey("/b/vuvuvive-1.html"));
        const old = [...new Set(before)];
        if (!same(one.entries.map((e) => e.name), old) || !same(other.entries.map((e) => e.name), old))
          fail("a copy did not read the list kept before", { before, one: one.entries });
        one.remove(old[0]);
        one.add(rowOf(added));
        const again = new Shortlist(storage, rowsOf, shortlistKey("/b/vuvuvive-1.html"));
        if (!same(again.entries.map((e) => e.name), old)) fail("one copy's save changed another's list", again.entries);
        if (!same(new Shortlist(storage, rowsOf, shortlistKey("/a/index.html")).entries, one.entries))
          fail("a folder and its index.html are not one copy");
        if (storage.getItem("vuvuvive.shortlist") !== JSON.stringify(before.map((name) => ({ name, note: "旧" }))))
          fail("the list kept before was written over");
      })],
    ["an import of any text never throws, and takes all of it or nothing with the page's message", fc.asyncProperty(
      kept, fc.oneof(fc.string(), fc.string({ unit: "binary" }), fc.jsonValue().map((v) => JSON.stringify(v)),
        fc.array(item).map(exportOf), fc.array(item).map((l) => JSON.stringify(l)),
        fc.record({ format: fc.oneof(fc.constant("vuvuvive-shortlist"), fc.string()), names: fc.jsonValue() })
          .map((v) => JSON.stringify(v))),
      async (list, text) => {
        const before = JSON.stringify(list.entries);
        const message = await importMessage(list, text);
        const imported = /^已导入 \d+ 个名字(（另有 \d+ 个已在收藏中）)?$/.test(message);
        if (!imported && !/^没有导入：[^\r\n]+$/.test(message)) fail("an import's message is not the page's", { text, message });
        // Refused, the list is as it was; taken, it was joined without changing what it held.
        if (!imported && JSON.stringify(list.entries) !== before) fail("a refused import changed the list", { text, message });
        const held = JSON.parse(before);
        if (!same(list.entries.slice(0, held.length), held)) fail("an import changed the list it joined", { text, entries: list.entries });
        const names = list.entries.map((e) => e.name);
        if (new Set(names).size !== names.length) fail("a name is in the list twice", names);
        for (const e of list.entries)
          if (!same(e.row, rowOf(e.name)) || typeof e.note !== "string") fail("an entry is not the engine's row", e);
      })],
    ["an import takes each whole name once with its note, or refuses naming what is not one", fc.asyncProperty(
      fc.array(item, { maxLength: 12 }), async (items) => {
        const list = new Shortlist(new MemoryStorage(), rowsOf);
        const message = await importMessage(list, exportOf(items));
        const wanted = [], skipped = [];
        for (const it of items) {
          const name = it && typeof it.name === "string" ? it.name.trim() : "";
          const row = name ? rowOf(name) : null;
          if (!row) skipped.push(it);
          else if (!wanted.some((w) => w.name === row.name)) wanted.push({ name: row.name, note: typeof it.note === "string" ? it.note.slice(0, 200) : "" });
        }
        if (skipped.length) {
          if (!message.startsWith(`没有导入：有 ${skipped.length} 项`) || list.entries.length)
            fail("an import with names that are none took some or did not count them", { items, message });
        } else if (message !== `已导入 ${wanted.length} 个名字` ||
                   !same(list.entries.map(({ name, note: n }) => ({ name, note: n })), wanted)) {
          fail("the import took other names", { items, message, entries: list.entries });
        }
      })],
    ["a list whose storage is full refuses an import and stays as it was", fc.asyncProperty(
      fc.array(wholeName, { minLength: 1, maxLength: 5 }), async (names) => {
        const list = new Shortlist(new MemoryStorage(true), rowsOf);
        const message = await importMessage(list, exportOf(names.map((name) => ({ name }))));
        if (!message.startsWith("没有导入：") || list.entries.length) fail("an import into a full storage", { message, entries: list.entries });
        if (!list.saveError) fail("a save that failed is not said");
      })],
    ["a page whose storage is refused takes an import and says it is not kept", fc.asyncProperty(
      fc.array(wholeName, { minLength: 1, maxLength: 5 }), async (names) => {
        const list = new Shortlist(null, rowsOf);
        const message = await importMessage(list, exportOf(names.map((name) => ({ name }))));
        if (list.entries.length !== new Set(names).size || !message.includes("只在本页开着时有效"))
          fail("an import without storage", { message, entries: list.entries });
      })],
  ];

  let failed = 0;
  for (const [name, property] of properties) {
    try {
      await fc.assert(property, { numRuns: runs });
      console.log(`ok: ${name}`);
    } catch (error) {
      ++failed;
      console.log(`FAIL: ${name}\n${error.message}`);
    }
  }
  console.log(`${properties.length - failed} passed, ${failed} failed`);
  process.exit(failed ? 1 : 0);
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
