// The family's shortlist: names kept with ★ and an optional note, in the browser's storage so
// that they survive closing the page; exported as CSV (UTF-8 with a byte-order mark, so that
// Excel reads it as Chinese) and as JSON, and imported from that JSON. A removal can be undone
// once. Each entry keeps the row the engine gave for its name.
"use strict";

// The list's key in the browser's storage, one for each copy of the page: every file opened
// from disk shares one storage, and so do the folders served from one origin, so the key names
// the copy's own path (a folder and its index.html are one copy). A copy that has no list yet
// reads what the page kept before keys named their copy, so that a list survives the upgrade.
const SHORTLIST_KEY = "vuvuvive.shortlist";
function shortlistKey(path) {
  return SHORTLIST_KEY + ":" + String(path).replace(/\/index\.html$/, "/");
}
const SHORTLIST_FORMAT = "vuvuvive-shortlist";
// An import is refused before it is read past these: a shortlist of a family is some names, and
// a larger file is no export of this page. docs/web.md states them.
const SHORTLIST_MAX_NAMES = 10000;
const SHORTLIST_MAX_FILE_BYTES = 1024 * 1024;
const NOTE_MAX_LENGTH = 200;

// The browser's storage for the page, or null where the browser refuses it (site data blocked):
// then merely touching localStorage throws.
function pageStorage() {
  try {
    const storage = window.localStorage;
    storage.getItem(SHORTLIST_KEY);
    return storage;
  } catch (error) {
    return null;
  }
}

// Why the list cannot be kept, in the page's words; the browser's own text is English.
const SAVE_FAILED = "收藏没能存入本机（浏览器的存储已满，或不许本页存储）：这次的改动只在本页开着时有效，" +
  "关闭或刷新就会丢失，请先点“导出 JSON”保存。";
const NOT_KEPT = "浏览器不许本页存储数据：收藏只在本页开着时有效，关闭或刷新就会丢失，请点“导出 JSON”保存。";

// A CSV cell that a spreadsheet would read as a formula (or whose first character it would drop)
// is written behind a "'", as spreadsheet makers advise; so is one that already begins with "'"
// before such a character, so that an import takes the "'" away from exactly those it added.
const CSV_FORMULA = /^'*[=+\-@\t\r]/;
const csvCell = (text) => (CSV_FORMULA.test(text) ? "'" + text : text);
const csvCellRead = (cell) => (/^'+[=+\-@\t\r]/.test(cell) ? cell.slice(1) : cell);
// An exported CSV begins with these two columns; an import reads them and leaves the rest,
// which the engine gives again for each name.
const CSV_HEADER = ["姓名", "备注"];

class Shortlist {
  // storage: the browser's storage, or null when it is refused (the list then lives in memory);
  // rowsOf(names): the engine's rows of whole names, null for each that is none; key: this copy's
  // key in the storage (shortlistKey of its path).
  constructor(storage, rowsOf, key = SHORTLIST_KEY) {
    this.storage = storage;
    this.rowsOf = rowsOf;
    this.key = key;
    this.entries = []; // {name, note, row}
    // What was kept but cannot be read now (a name the engine refuses, text that is no list):
    // never dropped, saved again with the list, and exported on its own.
    this.aside = { items: [], texts: [] };
    this.removed = null; // {entry, at}: what one undo brings back
    this.listeners = [];
    this.saveError = storage ? "" : NOT_KEPT;
    this.load();
  }

  onChange(listener) { this.listeners.push(listener); }

  // Writes the list to storage; false, with saveError set, when it cannot.
  save() {
    if (!this.storage) {
      this.saveError = NOT_KEPT;
      return false;
    }
    try {
      const kept = this.entries.map(({ name, note }) => ({ name, note }));
      this.storage.setItem(this.key, JSON.stringify(kept.concat(this.aside.items)));
      this.saveError = "";
      return true;
    } catch (error) {
      this.saveError = SAVE_FAILED;
      return false;
    }
  }

  // The list changed: saved, and its views drawn. The change stays on screen even when it could
  // not be saved; saveError says so.
  changed() {
    const saved = this.save();
    for (const listener of this.listeners) listener();
    return saved;
  }

  // The key beside the list's that keeps stored texts that are no list, so that the list's next
  // save does not write over them.
  get unreadKey() { return this.key + ":unread"; }

  load() {
    if (!this.storage) return;
    const read = (key) => {
      try {
        return this.storage.getItem(key);
      } catch (error) {
        return null;
      }
    };
    let text = read(this.key);
    if (text === null) text = read(SHORTLIST_KEY);
    let stored = null;
    try {
      stored = JSON.parse(text || "[]");
    } catch (error) {
      stored = null;
    }
    try {
      const texts = JSON.parse(read(this.unreadKey) || "[]");
      if (Array.isArray(texts)) this.aside.texts = texts.filter((t) => typeof t === "string");
    } catch (error) {
      // what cannot be read here either stays where it is, unwritten
    }
    if (!Array.isArray(stored)) {
      // Kept as it is before anything is saved over it (a text read from the old key is not
      // written over, but it is the same list: it is kept aside too).
      if (!this.aside.texts.includes(text)) {
        this.aside.texts.push(text);
        try {
          this.storage.setItem(this.unreadKey, JSON.stringify(this.aside.texts));
        } catch (error) {
          // a full storage: the list's key is then not written either
        }
      }
      return;
    }
    const entries = [];
    this.check(stored.slice(0, SHORTLIST_MAX_NAMES), entries, [], this.aside.items);
    this.aside.items.push(...stored.slice(SHORTLIST_MAX_NAMES));
    this.entries = entries;
  }

  // How many kept items cannot be read now.
  get asideCount() { return this.aside.items.length + this.aside.texts.length; }

  // What cannot be read, as a file of its own: the items as an export's names, the texts as
  // they were stored.
  asideJson() {
    return JSON.stringify({ format: SHORTLIST_FORMAT, version: 1, names: this.aside.items, unread: this.aside.texts }, null, 2) + "\n";
  }

  // The entries of a list that name a whole name, once each, their rows from the engine.
  valid(list) {
    const entries = [], skipped = [];
    this.check(list, entries, skipped);
    return { entries, skipped };
  }

  // Items of a list, their rows asked of the engine at once: each one's entry joins `entries`
  // (once), or its name `skipped`; with `aside`, the item itself joins it too, and so does an
  // item whose name is already there with another note (a stored list is never cut down).
  check(items, entries, skipped, aside) {
    const nameOf = (item) => (item && typeof item.name === "string" ? item.name.trim().slice(0, 8) : "");
    const rows = this.rowsOf(items.map(nameOf));
    const seen = new Map(entries.map((e) => [e.name, e]));
    items.forEach((item, i) => {
      const row = rows[i];
      const note = item && typeof item.note === "string" ? item.note.slice(0, NOTE_MAX_LENGTH) : "";
      if (!row) {
        skipped.push(nameOf(item) || "（没有名字的一项）");
        if (aside) aside.push(item);
      } else if (!seen.has(row.name)) {
        const entry = { name: row.name, note, row };
        seen.set(row.name, entry);
        entries.push(entry);
      } else if (aside && note && seen.get(row.name).note !== note) {
        aside.push(item);
      }
    });
  }

  // By name, kept with the entries: a list of thousands is looked up at every row drawn.
  has(name) { return this.byName().has(name); }
  entry(name) { return this.byName().get(name); }
  byName() {
    if (!this.names || this.namesOf !== this.entries || this.namesCount !== this.entries.length || this.namesStale) {
      this.names = new Map(this.entries.map((e) => [e.name, e]));
      this.namesOf = this.entries;
      this.namesCount = this.entries.length;
      this.namesStale = false;
    }
    return this.names;
  }

  add(row, note = "") {
    if (this.has(row.name)) return;
    if (this.entries.length >= SHORTLIST_MAX_NAMES) {
      this.saveError = `收藏最多 ${SHORTLIST_MAX_NAMES.toLocaleString("en-US")} 个名字`;
      for (const listener of this.listeners) listener();
      return;
    }
    this.entries.push({ name: row.name, note, row });
    this.namesStale = true;
    this.changed();
  }

  setNote(name, note) {
    const entry = this.entry(name);
    if (!entry || entry.note === note) return;
    entry.note = note.slice(0, NOTE_MAX_LENGTH);
    this.changed();
  }

  remove(name) {
    const at = this.entries.findIndex((e) => e.name === name);
    if (at < 0) return;
    this.removed = { entry: this.entries[at], at };
    this.entries.splice(at, 1);
    this.namesStale = true;
    this.changed();
  }

  undo() {
    if (!this.removed) return;
    const { entry, at } = this.removed;
    this.removed = null;
    if (!this.has(entry.name)) this.entries.splice(Math.min(at, this.entries.length), 0, entry);
    this.namesStale = true;
    this.changed();
  }

  toJson() {
    return JSON.stringify({
      format: SHORTLIST_FORMAT, version: 1,
      names: this.entries.map(({ name, note, row }) => ({ name, note, row })),
    }, null, 2) + "\n";
  }

  // The items of an exported JSON or CSV text (a list of {name, note}), or a message in the
  // page's words when the text is no such export.
  static importItems(text) {
    if (text.replace(/^\ufeff/, "").startsWith(CSV_HEADER.join(","))) return Shortlist.csvItems(text);
    let data;
    try {
      data = JSON.parse(text);
    } catch (error) {
      return { message: "这个文件不是 JSON 文本，不是本页导出的收藏" };
    }
    const list = Array.isArray(data) ? data : data && data.format === SHORTLIST_FORMAT ? data.names : null;
    if (!Array.isArray(list)) return { message: "这个文件不是本页导出的收藏" };
    if (list.length > SHORTLIST_MAX_NAMES) {
      return { message: `这个文件有 ${list.length.toLocaleString("en-US")} 个名字，一次最多导入 ${SHORTLIST_MAX_NAMES.toLocaleString("en-US")} 个` };
    }
    return { items: list };
  }

  // Checked entries join the list all at once (a name already there keeps its note) and are
  // saved; when the save fails the list is as it was and the answer says so. {added, saved}.
  addAll(entries) {
    const before = this.entries.slice();
    let added = 0;
    const names = new Set(before.map((e) => e.name));
    for (const entry of entries) {
      if (names.has(entry.name)) continue;
      names.add(entry.name);
      this.entries.push(entry);
      ++added;
    }
    this.namesStale = true;
    if (this.entries.length > SHORTLIST_MAX_NAMES) {
      this.entries = before;
      this.namesStale = true;
      return { added: 0, saved: false, tooMany: true };
    }
    if (this.storage && !this.save()) {
      this.entries = before;
      this.namesStale = true;
      for (const listener of this.listeners) listener();
      return { added: 0, saved: false };
    }
    this.changed();
    return { added, saved: Boolean(this.storage) };
  }

  // The names and notes of an exported CSV text (RFC 4180: quoted cells, "" for a quote, CR LF
  // or LF between lines), each cell without the "'" its export put before it.
  static csvItems(text) {
    const rows = [];
    let row = [], cell = "", quoted = false, after = false;
    const end = () => { row.push(cell); cell = ""; after = false; };
    for (let i = text.charCodeAt(0) === 0xfeff ? 1 : 0; i < text.length; ++i) {
      const c = text[i];
      if (quoted) {
        if (c !== '"') cell += c;
        else if (text[i + 1] === '"') cell += text[++i];
        else { quoted = false; after = true; }
      } else if (c === ",") end();
      else if (c === "\n" || (c === "\r" && text[i + 1] === "\n")) {
        if (c === "\r") ++i;
        end();
        rows.push(row);
        row = [];
        if (rows.length > SHORTLIST_MAX_NAMES + 1) break;
      } else if (after) return { message: "这个 CSV 文件的引号不成对，不是本页导出的收藏" };
      else if (c === '"' && cell === "") quoted = true;
      else cell += c;
    }
    if (quoted) return { message: "这个 CSV 文件的引号不成对，不是本页导出的收藏" };
    if (cell !== "" || row.length) { end(); rows.push(row); }
    const names = rows.slice(1).filter((r) => r.length > 1 || r[0] !== "");
    if (names.length > SHORTLIST_MAX_NAMES) {
      return { message: `这个文件超过 ${SHORTLIST_MAX_NAMES.toLocaleString("en-US")} 个名字，一次最多导入 ${SHORTLIST_MAX_NAMES.toLocaleString("en-US")} 个` };
    }
    return { items: names.map((r) => ({ name: csvCellRead(r[0]), note: csvCellRead(r.length > 1 ? r[1] : "") })) };
  }

  toCsv() {
    const header = [...CSV_HEADER, "拼音", "笔画", "天格", "人格", "地格", "总格", "外格",
      "天格吉凶", "人格吉凶", "地格吉凶", "总格吉凶", "外格吉凶", "五行", "常用字序", "大吉数",
      "带调拼音", "平仄", "音律", "三才", "三才生克", "出处", "出处句", "性别倾向", "各字性别", "寓意", "提醒"];
    const field = (value) => {
      const text = csvCell(value === null || value === undefined ? "" : String(value));
      return /[",\r\n]/.test(text) ? '"' + text.replace(/"/g, '""') + '"' : text;
    };
    const lines = [header.map(field).join(",")];
    for (const { name, note, row } of this.entries) {
      const grids = GRID_KEYS.map(([key]) => row[key]);
      const lucks = GRID_KEYS.map(([key]) => row[key + "_luck"]);
      lines.push([name, note, row.pinyin.join(" "), row.strokes.join(" "), ...grids, ...lucks,
        row.elements.join(""), row.common_rank.map((r) => r === null ? "" : r).join(" "), row.very_lucky,
        (row.pinyin_tones || []).join(" "), row.tone_pattern, (row.sound_marks || []).join(" "), row.sancai,
        (row.sancai_relations || []).join(" "),
        row.source_work ? [row.source_work, row.source_title, row.source_author].filter(Boolean).join("·") : "",
        row.source_line, row.gender, (row.char_genders || []).join(" "), meaningLines(row).join("；"),
        cautionText(row)]
        .map(field).join(","));
    }
    return "\ufeff" + lines.join("\r\n") + "\r\n";
  }
}

if (typeof module !== "undefined") module.exports = { Shortlist, pageStorage, shortlistKey };
