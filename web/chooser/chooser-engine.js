// The chooser's functions of the engine module (ChooserBinding.cpp), for the worker that searches
// and for the page that shows one chosen name. Every rule is the engine's; this file only moves
// UTF-8 texts in and out of the module and parses its JSON answers.
"use strict";

// The worker's script holds this class's source alone: it keeps what it needs inside.
class ChooserEngine {
  // The texts of a choice, in the order of the module's slots, and its switches; then the slots
  // of a birth time.
  static TEXTS = ["surname", "fixed", "elements", "excluded", "from"];
  static FLAGS = { double: 1, fixedSecond: 2, girl: 4, allCharacters: 8, elementsChosen: 16, allWords: 32,
    variedTones: 64, endLevel: 128, endOblique: 256, sancai: 512, boy: 1024, written: 2048, traditional: 4096 };
  static BIRTH_TEXTS = { date: 5, time: 6, longitude: 7 };

  constructor(module) {
    this.module = module;
    this.encoder = new TextEncoder();
    this.decoder = new TextDecoder();
  }

  put(slot, text) {
    const bytes = this.encoder.encode(text);
    const at = this.module._vuvu_choice_input(slot, bytes.length);
    this.module.HEAPU8.set(bytes, at); // after the call: the memory may have grown
  }

  answer() {
    const at = this.module._vuvu_chooser_text();
    return this.decoder.decode(this.module.HEAPU8.subarray(at, at + this.module._vuvu_chooser_text_length()));
  }

  // choice: {surname, double, fixed, fixedSecond, girl, boy, allCharacters, elements: "木水" or "", excluded,
  // allWords, variedTones, endTone: "level", "oblique" or "", sancai, from: works as "诗经,楚辞" or "",
  // written: counted 按字形 (else 按繁体), traditional: rows in traditional characters}.
  // Answers {count, note, sourced} or {field, message} (names' words for a choice it cannot
  // search). While it searches, onFound(count) hears now and then how many it has found.
  choose(choice, onFound) {
    ChooserEngine.TEXTS.forEach((name, slot) => this.put(slot, choice[name] || ""));
    let flags = 0;
    if (choice.double) flags |= ChooserEngine.FLAGS.double;
    if (choice.fixedSecond) flags |= ChooserEngine.FLAGS.fixedSecond;
    if (choice.girl) flags |= ChooserEngine.FLAGS.girl;
    if (choice.boy) flags |= ChooserEngine.FLAGS.boy;
    if (choice.allCharacters) flags |= ChooserEngine.FLAGS.allCharacters;
    if (choice.elements) flags |= ChooserEngine.FLAGS.elementsChosen;
    if (choice.allWords) flags |= ChooserEngine.FLAGS.allWords;
    if (choice.variedTones) flags |= ChooserEngine.FLAGS.variedTones;
    if (choice.endTone === "level") flags |= ChooserEngine.FLAGS.endLevel;
    if (choice.endTone === "oblique") flags |= ChooserEngine.FLAGS.endOblique;
    if (choice.sancai) flags |= ChooserEngine.FLAGS.sancai;
    flags |= ChooserEngine.wayFlags(choice);
    this.module.onFound = onFound;
    try {
      this.module._vuvu_choose(flags);
    } finally {
      this.module.onFound = undefined;
    }
    return JSON.parse(this.answer());
  }

  // The flags of a way of counting and writing: {written, traditional}.
  static wayFlags(way) {
    return (way && way.written ? ChooserEngine.FLAGS.written : 0) |
      (way && way.traditional ? ChooserEngine.FLAGS.traditional : 0);
  }

  // Rows [start, start + count) of the last search as names' JSON text.
  rowsText(start, count) {
    this.module._vuvu_found_rows(start, count);
    return this.answer();
  }

  // For the same rows, where each name's given characters stand in its line: a JSON text of one
  // array of character places a row (empty for a search without lines).
  marksText(start, count) {
    this.module._vuvu_found_marks(start, count);
    return this.answer();
  }

  // The lines of the classics, GBK bytes in the built-in text's format: the module has none of
  // its own.
  usePoetryLines(bytes) {
    const at = this.module._vuvu_poetry_input(bytes.length);
    this.module.HEAPU8.set(bytes, at);
    this.module._vuvu_use_poetry_lines();
  }

  // The text of traditional characters, GBK bytes in the built-in format: the module has none
  // of its own; before any name is read with it.
  useTraditionalChars(bytes) {
    const at = this.module._vuvu_traditional_input(bytes.length);
    this.module.HEAPU8.set(bytes, at);
    this.module._vuvu_use_traditional_chars();
  }

  // A character described as the 测名 view describes one, counted and written as `way` says
  // ({written, traditional}): {text, form: whether the 测名 form holds it and counts it so}, or
  // null when it is no character the engine knows.
  describe(character, way) {
    this.put(0, character);
    this.module._vuvu_describe(ChooserEngine.wayFlags(way));
    return JSON.parse(this.answer());
  }

  // An engine text in traditional characters, as the rows write theirs: each dictionary character
  // in its traditional form, one of Big5's own as it is (吉凶).
  traditionalText(text, way) {
    this.put(0, text);
    this.module._vuvu_traditional_text(ChooserEngine.wayFlags(way));
    const converted = JSON.parse(this.answer());
    return converted === null ? text : converted;
  }

  // The works that names can be drawn from, in their order (none before usePoetryLines).
  sourceWorks() {
    this.module._vuvu_source_works();
    return JSON.parse(this.answer());
  }

  // birth: {date: "2000-01-01", time: "08:30", longitude: "" or degrees east, lateZiSameDay}.
  // Answers the chart as naming-cli bazi --format json prints it, or {field, message}.
  birthChart(birth) {
    for (const [name, slot] of Object.entries(ChooserEngine.BIRTH_TEXTS)) this.put(slot, birth[name] || "");
    this.module._vuvu_birth_chart(birth.lateZiSameDay ? 1 : 0);
    return JSON.parse(this.answer());
  }

  // The characters a search leaves out unless it takes all words: those no one names a child with.
  unnamedCharacters() {
    this.module._vuvu_unnamed_characters();
    return JSON.parse(this.answer());
  }

  // The judged rows of many names at once, in their order: null for one that is no whole name.
  rows(names) {
    this.put(0, names.map((name) => name.replace(/\n/g, " ")).join("\n"));
    this.module._vuvu_name_rows();
    return JSON.parse(this.answer());
  }

  // {row, drawing, report} of a whole name, or null when it is not one; report is null for a
  // name the 测名 form does not hold (a compound surname, a character outside its dictionary, a
  // count it counts otherwise). Read, counted and written as `way` says ({written, traditional}).
  // With `favoured` (elements, "火土"), details.favoured says which given characters carry one.
  details(name, way, favoured) {
    this.put(0, name);
    if (favoured) this.put(2, favoured);
    this.module._vuvu_name_details(ChooserEngine.wayFlags(way) | (favoured ? 16 : 0));
    const details = JSON.parse(this.answer());
    return details.row ? details : null;
  }
}

if (typeof module !== "undefined") module.exports = { ChooserEngine };
