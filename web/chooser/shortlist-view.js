// The shortlist as its own list: each name with its note, up to four side by side, export,
// import, a print view, and one undo of the last removal.
"use strict";

const COMPARE_LIMIT = 4;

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
    this.part("s-import").addEventListener("change", (event) => this.import(event.target.files[0]));
    this.part("s-print").addEventListener("click", () => this.print());
    this.part("s-undo").addEventListener("click", () => shortlist.undo());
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

  async import(file) {
    if (!file) return;
    const message = this.part("s-message");
    try {
      const { added, skipped } = this.shortlist.importJson(await file.text());
      message.textContent = `已导入 ${added} 个名字` + (skipped.length ? `，跳过 ${skipped.length} 个无法识别的：${skipped.join("、")}` : "");
    } catch (error) {
      message.textContent = "无法导入：" + (error instanceof SyntaxError ? "文件不是 JSON" : error.message);
    }
    this.part("s-import").value = "";
  }

  print() {
    document.documentElement.classList.add("printing-shortlist");
    const done = () => {
      document.documentElement.classList.remove("printing-shortlist");
      window.removeEventListener("afterprint", done);
    };
    window.addEventListener("afterprint", done);
    window.print();
  }

  draw() {
    const list = this.part("s-list");
    const entries = this.shortlist.entries;
    for (const name of Array.from(this.compared)) if (!this.shortlist.has(name)) this.compared.delete(name);
    this.part("s-count").textContent = entries.length ? `（${entries.length}）` : "";
    this.part("s-empty").hidden = entries.length > 0;
    const items = entries.map((entry) => this.item(entry));
    list.replaceChildren(...items);
    const removed = this.shortlist.removed;
    const undo = this.part("s-undo");
    undo.hidden = !removed;
    undo.textContent = removed ? `撤销移除 ${removed.entry.name}` : "";
    this.part("s-message").textContent = this.shortlist.saveError || this.part("s-message").textContent;
    this.drawCompare();
  }

  item(entry) {
    const li = document.createElement("li");
    li.dataset.shortlisted = entry.name;
    const compare = document.createElement("input");
    compare.type = "checkbox";
    compare.checked = this.compared.has(entry.name);
    compare.disabled = !compare.checked && this.compared.size >= COMPARE_LIMIT;
    compare.setAttribute("aria-label", "并排比较 " + entry.name);
    compare.addEventListener("change", () => {
      if (compare.checked) this.compared.add(entry.name);
      else this.compared.delete(entry.name);
      this.draw();
    });
    const name = document.createElement("button");
    name.type = "button";
    name.className = "s-name";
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
    note.addEventListener("change", () => this.shortlist.setNote(entry.name, note.value));
    const remove = document.createElement("button");
    remove.type = "button";
    remove.className = "s-remove";
    remove.textContent = "移除";
    remove.setAttribute("aria-label", "移除 " + entry.name);
    remove.addEventListener("click", () => this.shortlist.remove(entry.name));
    li.append(compare, name, pinyin, meaning, cautions, note, remove);
    return li;
  }

  drawCompare() {
    const box = this.part("s-compare");
    const entries = this.shortlist.entries.filter((e) => this.compared.has(e.name));
    box.hidden = entries.length === 0;
    const columns = entries.map(({ name, note, row }) => {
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
    });
    box.replaceChildren(...columns);
  }
}
