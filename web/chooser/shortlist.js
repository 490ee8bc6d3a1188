// The family's shortlist: names kept with ★ and an optional note, in the browser's storage so
// that they survive closing the page; exported as CSV (UTF-8 with a byte-order mark, so that
// Excel reads it as Chinese) and as JSON, and imported from that JSON. A removal can be undone
// once. Each entry keeps the row the engine gave for its name.
"use strict";

const SHORTLIST_KEY = "vuvuvive.shortlist";
const SHORTLIST_FORMAT = "vuvuvive-shortlist";

class Shortlist {
  // rowOf(name): the engine's row of a whole name, or null when it is none.
  constructor(storage, rowOf) {
    this.storage = storage;
    this.rowOf = rowOf;
    this.entries = []; // {name, note, row}
    this.removed = null; // {entry, at}: what one undo brings back
    this.listeners = [];
    this.load();
  }

  onChange(listener) { this.listeners.push(listener); }

  changed() {
    try {
      this.storage.setItem(SHORTLIST_KEY, JSON.stringify(this.entries.map(({ name, note }) => ({ name, note }))));
      this.saveError = "";
    } catch (error) {
      this.saveError = "收藏未能存入本机：" + error.message;
    }
    for (const listener of this.listeners) listener();
  }

  load() {
    let stored = [];
    try {
      stored = JSON.parse(this.storage.getItem(SHORTLIST_KEY) || "[]");
    } catch (error) {
      stored = [];
    }
    this.entries = this.valid(Array.isArray(stored) ? stored : []).entries;
  }

  // The entries of a list that name a whole name, once each, their rows from the engine.
  valid(list) {
    const entries = [], skipped = [];
    for (const item of list) {
      const name = item && typeof item.name === "string" ? item.name.trim() : "";
      const row = name ? this.rowOf(name) : null;
      if (!row) {
        skipped.push(name || JSON.stringify(item));
      } else if (!entries.some((e) => e.name === row.name)) {
        entries.push({ name: row.name, note: typeof item.note === "string" ? item.note : "", row });
      }
    }
    return { entries, skipped };
  }

  has(name) { return this.entries.some((e) => e.name === name); }
  entry(name) { return this.entries.find((e) => e.name === name); }

  add(row, note = "") {
    if (this.has(row.name)) return;
    this.entries.push({ name: row.name, note, row });
    this.changed();
  }

  setNote(name, note) {
    const entry = this.entry(name);
    if (!entry || entry.note === note) return;
    entry.note = note;
    this.changed();
  }

  remove(name) {
    const at = this.entries.findIndex((e) => e.name === name);
    if (at < 0) return;
    this.removed = { entry: this.entries[at], at };
    this.entries.splice(at, 1);
    this.changed();
  }

  undo() {
    if (!this.removed) return;
    const { entry, at } = this.removed;
    this.removed = null;
    if (!this.has(entry.name)) this.entries.splice(Math.min(at, this.entries.length), 0, entry);
    this.changed();
  }

  toJson() {
    return JSON.stringify({
      format: SHORTLIST_FORMAT, version: 1,
      names: this.entries.map(({ name, note, row }) => ({ name, note, row })),
    }, null, 2) + "\n";
  }

  // The names of an exported JSON text join the list (a name already there keeps its note).
  // Answers {added, skipped}; throws on a text that is not such an export.
  importJson(text) {
    const data = JSON.parse(text);
    const list = Array.isArray(data) ? data : data && data.format === SHORTLIST_FORMAT ? data.names : null;
    if (!Array.isArray(list)) throw new Error("不是 vuvuvive 导出的收藏");
    const { entries, skipped } = this.valid(list);
    let added = 0;
    for (const entry of entries) {
      if (this.has(entry.name)) continue;
      this.entries.push(entry);
      ++added;
    }
    this.changed();
    return { added, skipped };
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

if (typeof module !== "undefined") module.exports = { Shortlist };
