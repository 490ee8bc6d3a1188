// The chooser's functions of the engine module (ChooserBinding.cpp), for the worker that searches
// and for the page that shows one chosen name. Every rule is the engine's; this file only moves
// UTF-8 texts in and out of the module and parses its JSON answers.
"use strict";

// The worker's script holds this class's source alone: it keeps what it needs inside.
class ChooserEngine {
  // The texts of a choice, in the order of the module's slots, and its switches.
  static TEXTS = ["surname", "fixed", "elements", "excluded"];
  static FLAGS = { double: 1, fixedSecond: 2, girl: 4, allCharacters: 8, elementsChosen: 16, allWords: 32 };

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

  // choice: {surname, double, fixed, fixedSecond, girl, allCharacters, elements: "木水" or "", excluded}.
  // Answers {count, note} or {field, message} (names' words for a choice it cannot search).
  choose(choice) {
    ChooserEngine.TEXTS.forEach((name, slot) => this.put(slot, choice[name] || ""));
    let flags = 0;
    if (choice.double) flags |= ChooserEngine.FLAGS.double;
    if (choice.fixedSecond) flags |= ChooserEngine.FLAGS.fixedSecond;
    if (choice.girl) flags |= ChooserEngine.FLAGS.girl;
    if (choice.allCharacters) flags |= ChooserEngine.FLAGS.allCharacters;
    if (choice.elements) flags |= ChooserEngine.FLAGS.elementsChosen;
    if (choice.allWords) flags |= ChooserEngine.FLAGS.allWords;
    this.module._vuvu_choose(flags);
    return JSON.parse(this.answer());
  }

  // Rows [start, start + count) of the last search as names' JSON text.
  rowsText(start, count) {
    this.module._vuvu_found_rows(start, count);
    return this.answer();
  }

  // The characters a search leaves out unless it takes all words: those no one names a child with.
  unnamedCharacters() {
    this.module._vuvu_unnamed_characters();
    return JSON.parse(this.answer());
  }

  // {row, drawing, report} of a whole name, or null when it is not one.
  details(name) {
    this.put(0, name);
    this.module._vuvu_name_details();
    const details = JSON.parse(this.answer());
    return details.row ? details : null;
  }
}

if (typeof module !== "undefined") module.exports = { ChooserEngine };
