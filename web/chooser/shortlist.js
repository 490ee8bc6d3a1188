// The family's shortlist: names kept with ★ and an optional note, in the browser's storage so
// that they survive closing the page; exported as CSV (UTF-8 with a byte-order mark, so that
// Excel reads it as Chinese) and as JSON, and imported from that JSON. A removal can be undone
// once. Each entry keeps the row the engine gave for its name.
"use strict";

const SHORTLIST_KEY = "vuvuvive.shortlist";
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

class Shortlist {
  // storage: the browser's storage, or null when it is refused (the list then lives in memory);
  // rowsOf(names): the engine's rows of whole names, null for each that is none.
  constructor(storage, rowsOf) {
    this.storage = storage;
    this.rowsOf = rowsOf;
    this.entries = []; // {name, note, row}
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
      this.storage.setItem(SHORTLIST_KEY, JSON.stringify(this.entries.map(({ name, note }) => ({ name, note }))));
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

  load() {
    let stored = [];
    try {
      stored = JSON.parse((this.storage && this.storage.getItem(SHORTLIST_KEY)) || "[]");
    } catch (error) {
      stored = [];
    }
    this.entries = this.valid(Array.isArray(stored) ? stored.slice(0, SHORTLIST_MAX_NAMES) : []).entries;
  }

  // The entries of a list that name a whole name, once each, their rows from the engine.
  valid(list) {
    const entries = [], skipped = [];
    this.check(list, entries, skipped);
    return { entries, skipped };
  }

  // Items of a list, their rows asked of the engine at once: each one's entry joins `entries`
  // (once), or its name `skipped`.
  check(items, entries, skipped) {
    const nameOf = (item) => (item && typeof item.name === "string" ? item.name.trim().slice(0, 8) : "");
    const rows = this.rowsOf(items.map(nameOf));
    const seen = new Set(entries.map((e) => e.name));
    items.forEach((item, i) => {
      const row = rows[i];
      if (!row) {
        skipped.push(nameOf(item) || "（没有名字的一项）");
      } else if (!seen.has(row.name)) {
        seen.add(row.name);
        const note = item && typeof item.note === "string" ? item.note.slice(0, NOTE_MAX_LENGTH) : "";
        entries.push({ name: row.name, note, row });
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

  // The items of an exported JSON text (a list of {name, note}), or a message in the page's
  // words when the text is no such export.
  static importItems(text) {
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

  toCsv() {
    const header = ["姓名", "备注", "拼音", "笔画", "天格", "人格", "地格", "总格", "外格",
      "天格吉凶", "人格吉凶", "地格吉凶", "总格吉凶", "外格吉凶", "五行", "常用字序", "大吉数",
      "带调拼音", "平仄", "音律", "三才", "三才生克", "出处", "出处句", "性别倾向", "各字性别", "寓意", "提醒"];
    const field = (value) => {
      const text = value === null || value === undefined ? "" : String(value);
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

if (typeof module !== "undefined") module.exports = { Shortlist, pageStorage };
