// The 起名 view: the choice's fields, the count, the table of names, the chosen name's analysis
// with its grids drawn, and the shortlist. Each change of a field starts a new search in the
// worker; the search it replaces is ended. Nothing here judges a name: the engine does.
"use strict";

const ELEMENTS = ["金", "木", "水", "火", "土"];
// Where the engine's refusal of a choice is shown, by the field names' words name.
const REFUSAL_FIELD = { "surname": "c-surname-info", "--first": "c-fixed-info", "--second": "c-fixed-info",
  "--exclude": "c-exclude-info", "--element": "c-elements-info", "--from": "c-from-info" };
// The fields of the birth time: they tick the elements, and the search follows from that.
const BIRTH_FIELDS = ["c-birth-date", "c-birth-time", "c-longitude", "c-late-zi"];
// The most characters a field holds (its maxlength, and the cut of a text set past it): a surname
// or a fixed character past this is refused all the same, and 不用的字 past its limit is refused
// here, at once, not after a search of a pasted megabyte.
const CHOICE_MAX_LENGTH = 20;
const EXCLUDED_MAX_CHARACTERS = 200;
const BIRTH_MAX_LENGTH = 40;

// The text of a field cut to `most` UTF-16 units, a character never split.
function cappedText(text, most) {
  if (text.length <= most) return text;
  return text.slice(0, most - (/[\ud800-\udbff]/.test(text[most - 1]) ? 1 : 0));
}

class ChooserView {
  constructor(root, details, describer, bridge) {
    this.root = root;
    this.details = details; // ChooserEngine of the page, for the chosen name
    this.describer = describer; // NamingEngine over the same module: the surname's description
    this.bridge = bridge;
    this.control = (name) => root.querySelector(`[name="${name}"]`);
    // Where the browser refuses its storage the shortlist lives in memory, and says so.
    this.shortlist = new Shortlist(pageStorage(), (names) => details.rows(names), shortlistKey(location.pathname));
    this.table = new NameTable(this.control("c-table"), {
      onChoose: (row, how) => this.choose(row.name, row, how),
      onStar: (row) => this.toggleStar(row),
      isStarred: (name) => this.shortlist.has(name),
      head: root.querySelector(".table-head-box"),
    });
    // A kept name shows the line it came from, as its row was when it was kept.
    this.shortlistView = new ShortlistView(root.querySelector(".shortlist"), this.shortlist,
      (name) => this.choose(name, (this.shortlist.entries.find((e) => e.name === name) || {}).row));
    this.shortlist.onChange(() => {
      this.table.draw();
      if (this.chosenRow) this.showChosenStar();
      const info = this.control("c-save-info");
      info.textContent = this.shortlist.saveError;
      info.hidden = !this.shortlist.saveError;
    });
    this.control("c-save-info").textContent = this.shortlist.saveError;
    this.control("c-save-info").hidden = !this.shortlist.saveError;
    this.control("c-chosen-star").addEventListener("click", () => { if (this.chosenRow) this.toggleStar(this.chosenRow); });
    const unnamed = details.unnamedCharacters();
    // Some 1,700 characters: folded, so that they do not fill a phone's screen above the table.
    const list = document.createElement("details");
    const summary = document.createElement("summary");
    summary.textContent = `另外默认不用姓本身的字和 ${Array.from(unnamed).length} 个没人用来起名的字（点开查看）`;
    const characters = document.createElement("span");
    characters.setAttribute("name", "c-unnamed-list");
    characters.lang = "zh";
    characters.textContent = unnamed;
    list.append(summary, characters);
    this.control("c-exclude-note").replaceChildren(list);
    const works = this.control("c-works");
    const sourceWorks = details.sourceWorks();
    works.hidden = sourceWorks.length === 0; // a page built without the lines
    works.querySelector("small").before(...sourceWorks.map((work) => {
      const label = document.createElement("label");
      const box = document.createElement("input");
      box.type = "checkbox";
      box.name = "c-from";
      box.value = work;
      label.append(box, " " + work);
      return label;
    }));
    this.wire();
    // 简 or 繁: the rows and the chosen name's analysis are the engine's, written anew.
    document.addEventListener("vuvuvive-script", () => {
      this.search();
      if (this.chosenRow) this.choose(this.chosenRow.name, this.chosenRow.source_line ? this.chosenRow : undefined);
    });
    this.search();
  }

  // How names are counted (the choice beside 用字: 按繁体 or 按字形) and written (in traditional
  // characters in 繁).
  way() {
    const strokes = this.root.querySelector('[name="c-strokes"]:checked');
    return { written: Boolean(strokes) && strokes.value === "written", traditional: PageScript.hant };
  }

  wire() {
    const form = this.root.querySelector("form.chooser");
    // A phone's calendar writes the date into the field, which reads it as typed.
    const picker = this.control("c-birth-picker");
    picker.addEventListener("change", () => {
      if (!picker.value) return;
      this.control("c-birth-date").value = picker.value;
      this.birthChanged();
    });
    form.addEventListener("submit", (event) => event.preventDefault());
    for (const input of form.querySelectorAll("input[type=text], input:not([type])")) {
      const changed = BIRTH_FIELDS.includes(input.name) ? () => this.birthChanged() : () => this.search();
      // An input method's letters are no text yet: the search starts when the composition ends.
      input.addEventListener("input", (event) => { if (!event.isComposing) changed(); });
      input.addEventListener("compositionend", changed);
    }
    // (链接包含生辰 changes the address only: no search)
    for (const input of form.querySelectorAll("input[type=radio], input[type=checkbox]:not([name=c-birth-link]), select")) {
      input.addEventListener("change", () => (BIRTH_FIELDS.includes(input.name) ? this.birthChanged() : this.search()));
    }
  }

  // The chart of the birth time as typed, shown beside the filters; a chart ticks the elements
  // it lacks (all five when it lacks none) and searches again. What cannot be read is said
  // beside its field, and the elements stay as they were.
  birthChanged() {
    const value = (name) => {
      const field = this.control(name);
      if (field.value.length > BIRTH_MAX_LENGTH) field.value = cappedText(field.value, BIRTH_MAX_LENGTH);
      return field.value.trim();
    };
    const info = this.control("c-birth-info");
    const box = this.control("c-chart");
    const birth = { date: value("c-birth-date"), time: value("c-birth-time"), longitude: value("c-longitude"),
      lateZiSameDay: value("c-late-zi") === "same" };
    const chart = birth.date || birth.time || birth.longitude ? this.details.birthChart(birth) : null;
    const refused = chart && chart.message !== undefined;
    info.textContent = refused ? chart.message : "";
    if (refused) Object.assign(info.dataset, { refused: "true", field: chart.field });
    else ["refused", "field"].forEach((key) => delete info.dataset[key]);
    box.hidden = !chart || refused;
    // The method the elements follow: 扶抑 unless the family chose 补缺 in the panel.
    this.favour = this.favour || "fuyi";
    const onMethod = (key) => {
      this.favour = key;
      this.birthChanged();
    };
    box.replaceChildren(...(box.hidden ? [] : drawBirthChart(chart, this.favour, onMethod)));
    this.favoured = null;
    if (box.hidden) {
      if (this.chosenRow) this.choose(this.chosenRow.name, this.chosenRow.source_line ? this.chosenRow : undefined);
      return;
    }
    // What the method favours (for a date alone, at every hour); all five when it favours none.
    const favoured = chart.favoured[this.favour];
    this.favoured = { method: this.favour === "fuyi" ? "扶抑" : "补缺", elements: favoured.join("") };
    const wanted = favoured.length ? favoured : ELEMENTS;
    for (const element of this.root.querySelectorAll('[name="c-element"]')) element.checked = wanted.includes(element.value);
    performance.mark("vuvuvive-chart-shown");
    this.search();
    if (this.chosenRow) this.choose(this.chosenRow.name, this.chosenRow.source_line ? this.chosenRow : undefined);
  }

  choice() {
    // A surname or fixed character pasted past its field's maxlength is cut there, as typing is.
    for (const [name, most] of [["c-surname", CHOICE_MAX_LENGTH], ["c-fixed", CHOICE_MAX_LENGTH], ["c-exclude", 2 * EXCLUDED_MAX_CHARACTERS]]) {
      const field = this.control(name);
      if (field.value.length > most) field.value = cappedText(field.value, most);
    }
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
      boy: checked("c-sex") === "boy",
      allCharacters: checked("c-chars") === "all",
      elements: Array.from(this.root.querySelectorAll('[name="c-element"]:checked')).map((e) => e.value).join(""),
      excluded: value("c-exclude"),
      allWords: this.control("c-all-words").checked,
      variedTones: this.control("c-varied-tones").checked,
      endTone: value("c-end-tone"),
      sancai: this.control("c-sancai").checked,
      from: Array.from(this.root.querySelectorAll('[name="c-from"]:checked')).map((e) => e.value).join(","),
      ...this.way(),
    };
  }

  // A character of the surname described as the 测名 view describes it: by that view's own form
  // when it holds the character and counts it so, as the engine counts and writes it otherwise
  // (陳, which that form refuses; counted 按字形; in 繁). What neither knows, the form refuses in
  // its words.
  describe(text) {
    const way = this.way();
    const form = () => (this.describer.type("surname", text) ? this.describer.text("surname-info") : "");
    if (!way.written && !way.traditional) {
      const described = form();
      if (this.describer.text("surname")) return described;
    }
    const engine = this.details.describe(text, way);
    return engine ? engine.text : form();
  }

  search() {
    const choice = this.choice();
    for (const name of new Set(Object.values(REFUSAL_FIELD))) {
      this.control(name).textContent = "";
      delete this.control(name).dataset.refused;
    }
    this.control("c-choice-info").textContent = "";
    this.control("c-why").hidden = true;
    // The surname described as the 测名 view describes it, at once: the search may take a while.
    // A compound surname, which that view does not take, is described a character at a time;
    // the search says so if the two are no compound surname.
    const characters = Array.from(choice.surname);
    const described = (characters.length === 2 ? characters : [choice.surname]).map((text) => this.describe(text));
    this.control("c-surname-info").textContent = described.join(" ");
    const count = this.control("c-count");
    this.chosen = choice;
    this.searchStarted = performance.now();
    if (!choice.surname) {
      count.textContent = "请输入姓";
      this.table.show(this.bridge, 0);
      return;
    }
    // 不用的字 past its limit: refused at once (blanks and commas between the characters are free).
    const excluded = this.control("c-exclude").value;
    if (Array.from(excluded.replace(/[\s,，、]/g, "")).length > EXCLUDED_MAX_CHARACTERS) {
      this.bridge.stop(); // the search before, if it still runs, is no longer wanted
      this.found({ field: "--exclude", message: `不用的字最多填 ${EXCLUDED_MAX_CHARACTERS} 个，请删去一些` });
      return;
    }
    count.textContent = "正在查找…";
    count.dataset.state = "searching";
    delete count.dataset.found;
    this.root.dataset.searching = "true";
    this.bridge.choose(choice);
  }

  // How many names the latest search has found so far.
  progress(found) {
    const count = this.control("c-count");
    count.textContent = `正在查找… 已找到 ${found.toLocaleString("en-US")} 个名字`;
    count.dataset.found = String(found);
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
      this.root.classList.remove("sourced");
      this.table.show(this.bridge, 0);
      return;
    }
    count.textContent = `共 ${answer.count.toLocaleString("en-US")} 个名字`;
    // None found: which choice leaves none and why, and the one change that gives names.
    const why = this.control("c-why");
    why.textContent = answer.count === 0 && answer.note ? answer.note + (answer.change ? "。" + answer.change + "。" : "。") : "";
    why.hidden = !why.textContent;
    count.dataset.state = "done";
    count.dataset.count = String(answer.count);
    count.dataset.took = String(answer.took);
    this.root.classList.toggle("sourced", Boolean(answer.sourced));
    this.table.show(this.bridge, answer.count);
    performance.mark("vuvuvive-chooser-found");
  }

  // The analysis of a name: the 测名 view's report (for a single surname), its grids drawn, its
  // sound and 三才, and the line it comes from when `found` (its row in the table) has one.
  choose(name, found, { byKeyboard = false } = {}) {
    const details = this.details.details(name, this.way(), this.favoured ? this.favoured.elements : undefined);
    if (!details) return;
    const row = found && found.source_line ? Object.assign({}, details.row, found) : details.row;
    const box = this.root.querySelector(".chosen");
    box.hidden = false;
    this.control("c-chosen-name").textContent = details.row.name;
    const report = this.control("c-report");
    report.hidden = details.report === null;
    const note = this.control("c-report-note");
    note.hidden = details.report !== null;
    if (!this.compoundNote) this.compoundNote = note.textContent;
    note.textContent = details.compound ? this.compoundNote
      : "测名的表单只收字典里的字、按繁体的笔画：这个名字按上面的五格评定。";
    // With 男 chosen, what concerns a woman only is left out here (the 测名 view keeps it).
    const boy = this.root.querySelector('[name="c-sex"]:checked').value === "boy";
    const text = details.report === null ? "" : details.report.replace(/\r\n/g, "\n");
    report.value = boy ? withoutWomenOnlyTags(text) : text;
    const boyNote = this.control("c-boy-note");
    boyNote.hidden = !boy || report.value === text;
    this.control("c-drawing").replaceChildren(drawGrids(details), termLegend());
    this.control("c-facts").replaceChildren(nameFacts(row, { withGrids: details.report === null, boy }));
    const favoured = this.control("c-chosen-favoured");
    favoured.hidden = !this.favoured;
    favoured.textContent = this.favoured ? favouredLine(this.favoured, details.favoured) : "";
    const star = this.control("c-chosen-star");
    star.dataset.name = details.row.name;
    this.showChosenStar();
    this.chosenRow = row;
    // Chosen by Enter in the table: the keyboard goes on to the analysis.
    if (byKeyboard) this.control("c-chosen-heading").focus();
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
