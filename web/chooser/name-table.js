// The chooser's results: a table that scrolls through every name found, however many, with only
// the rows on screen in the page. Rows come from the bridge a page at a time; a row not yet here
// shows its place and fills in when its page arrives.
"use strict";

// A row's height in pixels: the style sheet's --row-height, taller on a phone's two lines.
function tableRowHeight(box) {
  return parseFloat(getComputedStyle(box).getPropertyValue("--row-height")) || 40;
}
// Browsers cap an element's height (Chromium near 33 million pixels): past this the scroll
// position maps onto the rows in proportion.
const TABLE_MAX_HEIGHT = 8000000;
const GRID_KEYS = [["heaven", "天"], ["person", "人"], ["earth", "地"], ["total", "总"], ["outer", "外"]];
// In 繁 the engine writes 险灾 in traditional characters.
const LUCK_CLASS = { "大吉": "luck-great", "次吉": "luck-fair", "险灾": "luck-bad", "險災": "luck-bad" };

class NameTable {
  // box: the scrolling element; onChoose(row) when a row is chosen; onStar(row) on its ★;
  // isStarred(name); head: the column heads, which follow the box's sideways scrolling.
  constructor(box, { onChoose, onStar, isStarred, head }) {
    this.box = box;
    this.onChoose = onChoose;
    this.onStar = onStar;
    this.isStarred = isStarred;
    this.count = 0;
    this.bridge = null;
    this.spacer = document.createElement("div");
    this.spacer.className = "table-spacer";
    this.body = document.createElement("div");
    this.body.className = "table-rows";
    this.body.setAttribute("role", "rowgroup");
    box.append(this.spacer, this.body);
    this.rowHeight = tableRowHeight(box);
    box.addEventListener("scroll", () => {
      if (head) head.scrollLeft = box.scrollLeft;
      this.draw();
    }, { passive: true });
    new ResizeObserver(() => {
      this.rowHeight = tableRowHeight(box);
      this.spacer.style.height = Math.min(this.count * this.rowHeight, TABLE_MAX_HEIGHT) + "px";
      this.draw();
    }).observe(box);
    this.body.addEventListener("click", (event) => {
      const element = event.target.closest("[data-index]");
      if (!element) return;
      const row = this.bridge && this.bridge.row(Number(element.dataset.index));
      if (!row) return;
      this.active = Number(element.dataset.index);
      this.markActive();
      if (event.target.closest("[data-star]")) {
        this.onStar(row);
        this.box.focus({ preventScroll: true }); // the ★ clicked is drawn anew
      } else {
        this.onChoose(row);
      }
    });
    // The table is one stop of the Tab key: the arrows move the active row within it, Enter
    // chooses that row, Space stars it, and Tab goes on past the table.
    this.active = -1;
    box.addEventListener("keydown", (event) => this.key(event));
    box.addEventListener("focus", () => {
      if (this.active < 0 && this.count > 0) this.activate(this.firstRow().index);
      else this.markActive();
    });
  }

  key(event) {
    if (event.target !== this.box || this.count === 0 || event.altKey || event.ctrlKey || event.metaKey) return;
    const page = Math.max(1, Math.floor(this.box.clientHeight / this.rowHeight) - 1);
    const step = { ArrowDown: 1, ArrowUp: -1, PageDown: page, PageUp: -page }[event.key];
    let next = null;
    if (step) next = Math.max(0, this.active + step);
    else if (event.key === "Home") next = 0;
    else if (event.key === "End") next = this.count - 1;
    if (next !== null) {
      event.preventDefault();
      this.activate(Math.min(this.count - 1, next));
      return;
    }
    if (event.key !== "Enter" && event.key !== " ") return;
    event.preventDefault();
    const row = this.active >= 0 && this.bridge && this.bridge.row(this.active);
    if (!row) return;
    if (event.key === " ") this.onStar(row);
    else this.onChoose(row, { byKeyboard: true });
  }

  // Makes row `index` the active one and scrolls it into view.
  activate(index) {
    this.active = index;
    const visible = Math.max(1, Math.floor(this.box.clientHeight / this.rowHeight));
    const { index: first } = this.firstRow();
    if (index < first || index >= first + visible) {
      const top = index < first ? index : index - visible + 1;
      const full = this.count * this.rowHeight;
      if (full <= TABLE_MAX_HEIGHT) {
        this.box.scrollTop = top * this.rowHeight;
      } else {
        const range = TABLE_MAX_HEIGHT - this.box.clientHeight;
        this.box.scrollTop = range * top / Math.max(1, this.count - visible);
      }
    }
    this.draw();
  }

  // The active row marked, and named to screen readers as the grid's active descendant.
  markActive() {
    let marked = null;
    for (const element of this.body.children) {
      const on = Number(element.dataset.index) === this.active;
      element.classList.toggle("active", on);
      if (on) marked = element;
    }
    if (marked) this.box.setAttribute("aria-activedescendant", marked.id);
    else this.box.removeAttribute("aria-activedescendant");
  }

  show(bridge, count) {
    this.bridge = bridge;
    this.count = count;
    this.body.replaceChildren(); // a new search's rows, even where the names are the same
    this.rowHeight = tableRowHeight(this.box); // rows with their lines are taller on a phone
    this.spacer.style.height = Math.min(count * this.rowHeight, TABLE_MAX_HEIGHT) + "px";
    this.box.scrollTop = 0;
    this.box.setAttribute("aria-rowcount", String(count));
    this.active = count > 0 && document.activeElement === this.box ? 0 : -1;
    this.firstShown = false;
    // The last page too, before it is needed: a jump to the end then draws at once.
    if (count > 0) bridge.page(Math.floor((count - 1) / ROWS_PER_PAGE));
    this.draw();
  }

  // The first row on screen and how far it sits above the top.
  firstRow() {
    const visible = Math.ceil(this.box.clientHeight / this.rowHeight);
    const full = this.count * this.rowHeight;
    if (full <= TABLE_MAX_HEIGHT) {
      return { index: Math.floor(this.box.scrollTop / this.rowHeight), offset: this.box.scrollTop % this.rowHeight };
    }
    const range = TABLE_MAX_HEIGHT - this.box.clientHeight;
    const share = range > 0 ? Math.min(1, this.box.scrollTop / range) : 0;
    return { index: Math.round(share * Math.max(0, this.count - visible)), offset: 0 };
  }

  draw() {
    const { index, offset } = this.firstRow();
    const visible = Math.ceil(this.box.clientHeight / this.rowHeight) + 1;
    const end = Math.min(this.count, index + visible);
    this.body.style.transform = `translateY(${this.box.scrollTop - offset}px)`;
    const wanted = new Set();
    for (let i = index; i < end; ++i) wanted.add(Math.floor(i / ROWS_PER_PAGE));
    for (const page of wanted) {
      if (this.bridge && !this.bridge.loaded.has(page)) {
        this.bridge.page(page).then((rows) => { if (rows) this.draw(); });
      }
    }
    // A row already on screen stays as it is, unless it has come since or its star changed: the
    // element under the pointer or the keyboard's focus is not swapped while the table scrolls.
    const shown = new Map();
    for (const element of this.body.children) shown.set(element.dataset.key, element);
    const elements = [];
    for (let i = index; i < end; ++i) {
      const row = this.bridge && this.bridge.row(i);
      const key = `${i}|${row ? row.name : ""}|${row ? this.isStarred(row.name) : ""}|${this.rowHeight}`;
      const element = shown.get(key) || this.rowElement(i, row);
      element.dataset.key = key;
      elements.push(element);
    }
    const children = this.body.children;
    if (elements.length !== children.length || elements.some((element, i) => children[i] !== element)) {
      this.body.replaceChildren(...elements);
    }
    this.markActive();
    // For the bench: when the first page of a search is on screen, and which rows are drawn.
    if (!this.firstShown && this.count > 0 && this.bridge.row(0) && index === 0) {
      this.firstShown = true;
      performance.mark("vuvuvive-chooser-first-rows");
    }
    this.box.dataset.drawn = end > index && this.bridge && this.bridge.row(end - 1) ? String(end - 1) : "";
  }

  rowElement(index, row) {
    const element = document.createElement("div");
    element.className = "table-row";
    element.setAttribute("role", "row");
    element.setAttribute("aria-rowindex", String(index + 1));
    element.id = "c-row-" + index;
    element.dataset.index = String(index);
    element.style.height = this.rowHeight + "px";
    if (!row) {
      element.classList.add("loading");
      const place = document.createElement("span");
      place.setAttribute("role", "gridcell");
      place.textContent = (index + 1).toLocaleString("en-US");
      element.append(place);
      return element;
    }
    element.dataset.name = row.name;
    const cell = (className, text) => {
      const span = document.createElement("span");
      span.className = className;
      span.setAttribute("role", "gridcell");
      span.textContent = text;
      return span;
    };
    // The ★ in a cell of its own, out of the Tab order: Space stars the active row.
    const starCell = document.createElement("span");
    starCell.setAttribute("role", "gridcell");
    starCell.className = "star-cell";
    const star = document.createElement("button");
    star.type = "button";
    star.tabIndex = -1;
    star.className = "star";
    star.dataset.star = row.name;
    const starred = this.isStarred(row.name);
    star.textContent = starred ? "★" : "☆";
    star.setAttribute("aria-pressed", String(starred));
    star.setAttribute("aria-label", (starred ? "已收藏 " : "收藏 ") + row.name);
    // A name the family should think twice about is marked; the mark's title and label hold its
    // cautions, the analysis each in full.
    const name = cell("c-name", row.name);
    const cautions = cautionsOf(row);
    if (cautions.length) {
      const mark = document.createElement("span");
      mark.className = "caution-mark";
      mark.textContent = "⚠";
      mark.title = cautions.join("\n");
      mark.setAttribute("role", "img");
      mark.setAttribute("aria-label", "提醒：" + cautionText(row));
      name.append(mark);
    }
    starCell.append(star);
    element.append(
      starCell,
      name,
      cell("c-pinyin", row.pinyin_tones.join(" ")),
      cell("c-strokes", row.strokes.join("·")));
    for (const [key, label] of GRID_KEYS) {
      const grid = cell("c-grid", "");
      if (row[key] !== null) {
        grid.textContent = row[key] + " " + row[key + "_luck"];
        grid.classList.add(LUCK_CLASS[row[key + "_luck"]] || "luck");
        grid.title = label + "格";
        grid.dataset.label = label;
      }
      element.append(grid);
    }
    const sancai = cell("c-sancai", row.sancai + " ");
    const relations = document.createElement("small");
    relations.textContent = row.sancai_relations.join(" ");
    sancai.append(relations);
    element.append(
      cell("c-tones", soundText(row)),
      cell("c-elements", row.elements.join("")),
      sancai,
      cell("c-rank", row.common_rank.map((rank) => rank === null ? "—" : rank).join("·")));
    // A line per character; cut short on a phone, whole in the title and the analysis.
    const lines = meaningLines(row);
    const meaning = cell("c-meaning", "");
    meaning.append(...lines.map((line) => {
      const span = document.createElement("span");
      span.textContent = line;
      return span;
    }));
    meaning.title = lines.join("\n");
    element.append(meaning);
    if (row.source_line) {
      const source = cell("c-source", "");
      source.append(markedLine(row.source_line, row.source_marks));
      source.title = sourceTitle(row);
      element.append(source);
    }
    return element;
  }
}
