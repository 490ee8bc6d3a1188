// The shortlist as its own list: each name with its note, up to four side by side, export,
// import, a print view, and one undo of the last removal.
"use strict";

const COMPARE_LIMIT = 4;
// Names checked by the engine at a time during an import, and how long new items are made for
// before the rest wait for the next task: the page draws its frames between slices, and a key
// typed while thousands are drawn is answered within a frame or two.
const IMPORT_SLICE = 200;
const DRAW_SLICE_MS = 8;
// A long list (an import brings up to ten thousand) is shown this many names at a time, more at
// a press of a button: a page drawing thousands of items stops for a tenth of a second each frame.
const SHOWN_STEP = 50;

class ShortlistView {
  constructor(root, shortlist, onChoose) {
    this.root = root;
    this.shortlist = shortlist;
    this.onChoose = onChoose;
    this.compared = new Set();
    this.part = (name) => root.querySelector(`[name="${name}"]`);
    shortlist.onChange(() => this.draw());
    this.part("s-export-csv").addEventListener("click", () =>
      this.save("vuvuvive-收藏.csv", shortlist.toCsv(), "text/csv;charset=utf-8"));
    this.part("s-export-json").addEventListener("click", () =>
      this.save("vuvuvive-收藏.json", shortlist.toJson(), "application/json"));
    this.part("s-export-aside").addEventListener("click", () =>
      this.save("vuvuvive-收藏-读不出的项.json", shortlist.asideJson(), "application/json"));
    // Opened from disk, the page shares its storage with every other file opened from disk.
    this.part("s-local").hidden = location.protocol !== "file:";
    this.part("s-import").addEventListener("change", (event) => this.import(event.target.files[0]));
    this.part("s-print").addEventListener("click", () => this.print());
    this.shown = SHOWN_STEP;
    this.part("s-more").addEventListener("click", () => {
      const first = this.shown;
      this.shown += SHOWN_STEP;
      this.draw();
      // The button goes with the last names: the focus goes to the first of those it brought.
      if (this.part("s-more").hidden) this.part("s-list").children[first].querySelector('[data-part="name"]').focus();
    });
    this.part("s-undo").addEventListener("click", () => {
      const name = shortlist.removed && shortlist.removed.entry.name;
      shortlist.undo();
      // The undo is hidden now: the focus goes to the name it brought back.
      const back = name && this.root.querySelector(`[data-shortlisted="${CSS.escape(name)}"] [data-part="name"]`);
      (back || this.part("s-heading-focus")).focus();
    });
    this.draw();
  }

  save(fileName, text, type) {
    const url = URL.createObjectURL(new Blob([text], { type }));
    const link = document.createElement("a");
    link.href = url;
    link.download = fileName;
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(url), 1000);
  }

  // An import is all or nothing: the file is checked for size first, each name by the engine
  // a slice at a time (the page goes on between slices), and the names join the list only when
  // every one is a name and the list can be kept.
  async import(file) {
    const input = this.part("s-import");
    if (!file || this.importing) return;
    const message = this.part("s-message");
    const say = (text, refused) => {
      message.textContent = text;
      if (refused) message.dataset.refused = "true";
      else delete message.dataset.refused;
    };
    this.importing = true;
    try {
      if (file.size > SHORTLIST_MAX_FILE_BYTES) {
        say(`没有导入：这个文件太大（超过 1 MB），不是本页导出的收藏；导出的收藏最多 ${SHORTLIST_MAX_NAMES.toLocaleString("en-US")} 个名字`, true);
        return;
      }
      const { items, message: refusal } = Shortlist.importItems(await file.text());
      if (refusal) {
        say("没有导入：" + refusal, true);
        return;
      }
      const entries = [], skipped = [];
      for (let at = 0; at < items.length; at += IMPORT_SLICE) {
        this.shortlist.check(items.slice(at, at + IMPORT_SLICE), entries, skipped);
        if (at + IMPORT_SLICE < items.length) {
          const checked = Math.min(items.length, at + IMPORT_SLICE);
          say(`正在导入… 已核对 ${checked.toLocaleString("en-US")} / ${items.length.toLocaleString("en-US")} 个名字`);
          await new Promise((resolve) => setTimeout(resolve, 0));
        }
      }
      if (skipped.length) {
        const shown = skipped.slice(0, 5).join("、") + (skipped.length > 5 ? " 等" : "");
        say(`没有导入：有 ${skipped.length.toLocaleString("en-US")} 项不是字典里的字组成的完整名字（${shown}），收藏没有改动`, true);
        return;
      }
      const result = this.shortlist.addAll(entries);
      const already = entries.length - result.added;
      const also = already ? `（另有 ${already.toLocaleString("en-US")} 个已在收藏中）` : "";
      if (result.tooMany) {
        say(`没有导入：收藏最多 ${SHORTLIST_MAX_NAMES.toLocaleString("en-US")} 个名字，加上这些就超过了，收藏没有改动`, true);
      } else if (result.saved) {
        say(`已导入 ${result.added.toLocaleString("en-US")} 个名字` + also);
      } else if (this.shortlist.storage) {
        say("没有导入：" + SAVE_FAILED.replace(/：.*$/, "") + "，收藏没有改动", true);
      } else {
        say(`已导入 ${result.added.toLocaleString("en-US")} 个名字${also}，但只在本页开着时有效：浏览器不许本页存储，请点“导出 JSON”保存`, true);
      }
    } finally {
      this.importing = false;
      input.value = "";
    }
  }

  // The shortlist's print sheet: every name with its grids, as the columns of a comparison, and
  // the legend of their words; only the sheet is printed.
  print() {
    const sheet = this.part("s-print-sheet");
    sheet.replaceChildren(...this.shortlist.entries.map((entry) => this.column(entry)), termLegend());
    document.documentElement.classList.add("printing-shortlist");
    const done = () => {
      document.documentElement.classList.remove("printing-shortlist");
      sheet.replaceChildren();
      window.removeEventListener("afterprint", done);
    };
    window.addEventListener("afterprint", done);
    window.print();
  }

  // more: the next slice of a list still being drawn, nothing else changed since the last.
  draw(more = false) {
    const list = this.part("s-list");
    const entries = this.shortlist.entries;
    for (const name of Array.from(this.compared)) if (!this.shortlist.has(name)) this.compared.delete(name);
    this.part("s-count").textContent = entries.length ? `（${entries.length}）` : "";
    this.part("s-empty").hidden = entries.length > 0;
    // Each name keeps its item while it is in the list, so that the keyboard's focus stays where
    // it is; when the focused name goes, the focus goes to the undo, so that it never falls to
    // the page.
    const focused = document.activeElement;
    const item = focused && list.contains(focused) ? focused.closest("[data-shortlisted]") : null;
    const at = item ? Array.from(list.children).indexOf(item) : -1;
    this.items = this.items || new Map();
    // With the whole list on screen, a name added (★) stays on screen with it.
    if (this.drawnCount <= this.shown && entries.length === this.drawnCount + 1) this.shown = Math.max(this.shown, entries.length);
    this.drawnCount = entries.length;
    const shown = Math.min(entries.length, this.shown);
    const moreButton = this.part("s-more");
    moreButton.hidden = shown === entries.length;
    moreButton.textContent = `再显示 ${Math.min(SHOWN_STEP, entries.length - shown)} 个（还有 ${(entries.length - shown).toLocaleString("en-US")} 个未显示）`;
    // New items a slice at a time: the rest in the next task.
    const until = performance.now() + DRAW_SLICE_MS;
    let making = true;
    const items = [];
    for (const entry of entries.slice(0, shown)) {
      const kept = this.items.get(entry.name);
      if (kept && kept.entry === entry) {
        if (!more) this.refresh(kept.li, entry);
        items.push(kept.li);
      } else if (making) {
        const li = this.item(entry);
        this.items.set(entry.name, { entry, li });
        items.push(li);
        making = performance.now() < until;
      }
    }
    if (items.length < shown && !this.drawLater) {
      this.drawLater = setTimeout(() => { this.drawLater = null; this.draw(true); }, 0);
    }
    for (const name of Array.from(this.items.keys())) if (!this.shortlist.has(name)) this.items.delete(name);
    // Items added at the end are appended; any other change puts the list in order anew.
    const children = list.children;
    let same = 0;
    while (same < items.length && same < children.length && children[same] === items[same]) ++same;
    if (same === children.length) list.append(...items.slice(same));
    else if (same < items.length || children.length !== items.length) list.replaceChildren(...items);
    const removed = this.shortlist.removed;
    const undo = this.part("s-undo");
    undo.hidden = !removed;
    undo.textContent = removed ? `撤销移除 ${removed.entry.name}` : "";
    const storage = this.part("s-storage");
    storage.textContent = this.shortlist.saveError;
    storage.hidden = !this.shortlist.saveError;
    const aside = this.shortlist.asideCount;
    this.part("s-aside").hidden = !aside;
    this.part("s-aside-text").textContent = aside ?
      `另有 ${aside.toLocaleString("en-US")} 项收藏本页读不出（名字本页不认，或存的不是收藏），仍留在本机，存收藏时不会删掉：` : "";
    this.drawCompare();
    if (item && !item.isConnected) {
      const next = items[Math.min(at, items.length - 1)];
      (!undo.hidden ? undo : next ? next.querySelector('[data-part="name"]') : this.part("s-heading-focus")).focus();
    }
  }

  // A kept item's controls as the list now is: its compare box (at most four), its note unless
  // it is being typed in.
  refresh(li, entry) {
    const { compare, note } = li.parts;
    const checked = this.compared.has(entry.name), disabled = !checked && this.compared.size >= COMPARE_LIMIT;
    if (compare.checked !== checked) compare.checked = checked;
    if (compare.disabled !== disabled) compare.disabled = disabled;
    if (document.activeElement !== note && note.value !== entry.note) note.value = entry.note;
  }

  item(entry) {
    const li = document.createElement("li");
    li.dataset.shortlisted = entry.name;
    const compare = document.createElement("input");
    compare.type = "checkbox";
    compare.setAttribute("aria-label", "并排比较 " + entry.name);
    compare.dataset.part = "compare";
    compare.addEventListener("change", () => {
      if (compare.checked) this.compared.add(entry.name);
      else this.compared.delete(entry.name);
      this.draw();
    });
    const name = document.createElement("button");
    name.type = "button";
    name.className = "s-name";
    name.dataset.part = "name";
    name.textContent = entry.name;
    name.addEventListener("click", () => this.onChoose(entry.name));
    const pinyin = document.createElement("span");
    pinyin.className = "s-pinyin";
    pinyin.textContent = (entry.row.pinyin_tones || entry.row.pinyin).join(" ");
    const meaning = document.createElement("span");
    meaning.className = "s-meaning";
    meaning.textContent = meaningLines(entry.row).join("；");
    const cautions = document.createElement("span");
    cautions.className = "s-cautions caution";
    cautions.textContent = cautionsOf(entry.row).length ? "提醒：" + cautionText(entry.row) : "";
    cautions.hidden = !cautionsOf(entry.row).length;
    const note = document.createElement("input");
    note.type = "text";
    note.className = "s-note";
    note.placeholder = "备注";
    note.value = entry.note;
    note.setAttribute("aria-label", entry.name + " 的备注");
    note.dataset.part = "note";
    note.maxLength = NOTE_MAX_LENGTH;
    const noteInfo = document.createElement("small");
    noteInfo.className = "s-note-info";
    noteInfo.setAttribute("aria-live", "polite");
    // A paste past the limit is cut there, and said.
    note.addEventListener("input", () => {
      const over = note.value.length > NOTE_MAX_LENGTH;
      if (over) note.value = note.value.slice(0, NOTE_MAX_LENGTH);
      noteInfo.textContent = over || note.value.length === NOTE_MAX_LENGTH ? `备注最多 ${NOTE_MAX_LENGTH} 个字，多出的没有留下` : "";
    });
    note.addEventListener("change", () => this.shortlist.setNote(entry.name, note.value));
    const remove = document.createElement("button");
    remove.type = "button";
    remove.className = "s-remove";
    remove.textContent = "移除";
    remove.setAttribute("aria-label", "移除 " + entry.name);
    remove.dataset.part = "remove";
    remove.addEventListener("click", () => this.shortlist.remove(entry.name));
    li.append(compare, name, pinyin, meaning, cautions, note, remove, noteInfo);
    li.parts = { compare, note };
    this.refresh(li, entry);
    return li;
  }

  drawCompare() {
    const box = this.part("s-compare");
    const entries = this.shortlist.entries.filter((e) => this.compared.has(e.name));
    box.hidden = entries.length === 0;
    box.replaceChildren(...entries.map((entry) => this.column(entry)));
  }

  // One name as a column: its grids with their luck and tags, elements, 劫数, sound, 三才, the
  // meanings of its characters, its line, cautions and note.
  column({ name, note, row }) {
    const column = document.createElement("div");
    column.className = "s-column";
    const lines = [["姓名", name], ["拼音", (row.pinyin_tones || row.pinyin).join(" ")], ["笔画", row.strokes.join("·")]];
    for (const [key, label] of GRID_KEYS) {
      if (row[key] === null) continue;
      lines.push([label + "格", `${row[key]} ${row[key + "_luck"]}`, LUCK_CLASS[row[key + "_luck"]],
        row[key + "_tags"].join(" ")]);
    }
    lines.push(["五行", row.elements.join("")], ["劫数", row.calamity]);
    // Rows kept before the page knew tones and 三才 have neither.
    if (row.tone_pattern) lines.push(["平仄", soundText(row)], ["三才", `${row.sancai} ${row.sancai_relations.join("，")}`]);
    for (const { character, meaning, gender } of givenMeanings(row)) {
      lines.push([character, meaning === null ? "未收寓意" : meaning, null, GENDER_USE[gender]]);
    }
    if (row.source_line) lines.push(["出处", sourceTitle(row), null, row.source_line]);
    if (cautionsOf(row).length) lines.push(["提醒", cautionText(row), "caution"]);
    lines.push(["备注", note]);
    for (const [label, value, luck, tags] of lines) {
      const line = document.createElement("div");
      const term = document.createElement("span");
      term.className = "s-term";
      term.textContent = label;
      const text = document.createElement("span");
      text.textContent = value;
      if (luck) text.className = luck;
      line.append(term, text);
      if (tags) {
        const small = document.createElement("small");
        small.textContent = tags;
        line.append(small);
      }
      column.append(line);
    }
    return column;
  }
}
