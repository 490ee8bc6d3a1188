// The 起名 view: the choice's fields, the count, the table of names, the chosen name's analysis
// with its grids drawn, and the shortlist. Each change of a field starts a new search in the
// worker; the search it replaces is ended. Nothing here judges a name: the engine does.
"use strict";

const ELEMENTS = ["金", "木", "水", "火", "土"];
// Where the engine's refusal of a choice is shown, by the field names' words name.
const REFUSAL_FIELD = { "surname": "c-surname-info", "--first": "c-fixed-info", "--second": "c-fixed-info",
  "--exclude": "c-exclude-info", "--element": "c-elements-info" };

class ChooserView {
  constructor(root, details, describer, bridge) {
    this.root = root;
    this.details = details; // ChooserEngine of the page, for the chosen name
    this.describer = describer; // NamingEngine over the same module: the surname's description
    this.bridge = bridge;
    this.control = (name) => root.querySelector(`[name="${name}"]`);
    this.shortlist = new Shortlist(localStorage, (name) => { const d = details.details(name); return d && d.row; });
    this.table = new NameTable(this.control("c-table"), {
      onChoose: (row) => this.choose(row.name),
      onStar: (row) => this.toggleStar(row),
      isStarred: (name) => this.shortlist.has(name),
    });
    this.shortlistView = new ShortlistView(root.querySelector(".shortlist"), this.shortlist, (name) => this.choose(name));
    this.shortlist.onChange(() => this.table.draw());
    const unnamed = details.unnamedCharacters();
    this.control("c-exclude-note").textContent =
      `另外默认不用姓本身的字和 ${Array.from(unnamed).length} 个没人用来起名的字：${unnamed}`;
    this.wire();
    this.search();
  }

  wire() {
    const form = this.root.querySelector("form.chooser");
    form.addEventListener("submit", (event) => event.preventDefault());
    for (const input of form.querySelectorAll("input[type=text], input:not([type])")) {
      // An input method's letters are no text yet: the search starts when the composition ends.
      input.addEventListener("input", (event) => { if (!event.isComposing) this.search(); });
      input.addEventListener("compositionend", () => this.search());
    }
    for (const input of form.querySelectorAll("input[type=radio], input[type=checkbox], select")) {
      input.addEventListener("change", () => this.search());
    }
  }

  choice() {
    const value = (name) => this.control(name).value;
    const checked = (name) => this.root.querySelector(`[name="${name}"]:checked`).value;
    const double = checked("c-length") === "double";
    this.control("c-fixed").disabled = !double;
    this.control("c-place").disabled = !double;
    return {
      surname: value("c-surname").trim(),
      double,
      fixed: double ? value("c-fixed").trim() : "",
      fixedSecond: value("c-place") === "second",
      girl: checked("c-sex") === "girl",
      allCharacters: checked("c-chars") === "all",
      elements: Array.from(this.root.querySelectorAll('[name="c-element"]:checked')).map((e) => e.value).join(""),
      excluded: value("c-exclude"),
      allWords: this.control("c-all-words").checked,
    };
  }

  search() {
    const choice = this.choice();
    for (const name of new Set(Object.values(REFUSAL_FIELD))) {
      this.control(name).textContent = "";
      delete this.control(name).dataset.refused;
    }
    this.control("c-choice-info").textContent = "";
    // The surname described as the 测名 view describes it, at once: the search may take a while.
    if (this.describer.type("surname", choice.surname)) {
      this.control("c-surname-info").textContent = this.describer.text("surname-info");
    }
    const count = this.control("c-count");
    this.chosen = choice;
    this.searchStarted = performance.now();
    if (!choice.surname) {
      count.textContent = "请输入姓";
      this.table.show(this.bridge, 0);
      return;
    }
    count.textContent = "正在查找…";
    count.dataset.state = "searching";
    this.root.dataset.searching = "true";
    this.bridge.choose(choice);
  }

  // The worker's answer to the latest choice.
  found(answer) {
    const count = this.control("c-count");
    delete this.root.dataset.searching;
    if (answer.message !== undefined) {
      const where = this.control(REFUSAL_FIELD[answer.field] || "c-choice-info");
      where.textContent = answer.message;
      where.dataset.refused = "true";
      count.textContent = "无法查找";
      count.dataset.state = "refused";
      this.table.show(this.bridge, 0);
      return;
    }
    count.textContent = `共 ${answer.count.toLocaleString("en-US")} 个名字` + (answer.note ? `（${answer.note}）` : "");
    count.dataset.state = "done";
    count.dataset.count = String(answer.count);
    count.dataset.took = String(answer.took);
    this.table.show(this.bridge, answer.count);
    performance.mark("vuvuvive-chooser-found");
  }

  choose(name) {
    const details = this.details.details(name);
    if (!details) return;
    const box = this.root.querySelector(".chosen");
    box.hidden = false;
    this.control("c-chosen-name").textContent = details.row.name;
    this.control("c-report").value = details.report.replace(/\r\n/g, "\n");
    this.control("c-drawing").replaceChildren(drawGrids(details));
    const star = this.control("c-chosen-star");
    star.dataset.name = details.row.name;
    this.showChosenStar();
    this.chosenRow = details.row;
  }

  showChosenStar() {
    const star = this.control("c-chosen-star");
    const starred = this.shortlist.has(star.dataset.name);
    star.textContent = starred ? "★ 已收藏" : "☆ 收藏";
    star.setAttribute("aria-pressed", String(starred));
  }

  toggleStar(row) {
    if (this.shortlist.has(row.name)) this.shortlist.remove(row.name);
    else this.shortlist.add(row);
  }
}
