// The engine module as the page uses it (README.md): one form, driven by what the user does.
// Every rule is the engine's; this file only moves UTF-16 texts in and out of the module.
"use strict";

// The seven texts of the form, in the order of the module's text indexes.
const NAMING_TEXTS = ["surname", "given1", "given2", "result", "surname-info", "given1-info", "given2-info"];
const NAMING_FIELDS = ["surname", "given1", "given2"];

class NamingEngine {
  // createModule: the factory of vuvuvive-engine.js (createNamingModule); options may hand it
  // its .wasm as bytes ({wasmBinary}), else it fetches vuvuvive-engine.wasm beside the .js.
  static async load(createModule, options = {}) {
    return new NamingEngine(await createModule(options));
  }

  constructor(module) {
    this.module = module;
    this.decoder = new TextDecoder("utf-16le");
  }

  // The field's text becomes `text` and its change handler runs. Returns the names of the texts
  // the handler changed (the field itself only if the handler rewrote it), or null when the
  // field cannot take the text (disabled, or longer than a field holds).
  type(field, text) {
    const index = NAMING_FIELDS.indexOf(field);
    if (index < 0) throw new RangeError("no field " + field);
    const at = this.module._vuvu_input(text.length) >> 1;
    const units = this.module.HEAPU16; // after the call: the memory may have grown
    for (let i = 0; i < text.length; ++i) units[at + i] = text.charCodeAt(i);
    const changed = this.module._vuvu_type(index);
    return changed < 0 ? null : this.names(changed);
  }

  // The 复名 box gets that state and its click handler runs.
  setDoubleName(ticked) { return this.names(this.module._vuvu_set_double_name(ticked ? 1 : 0)); }
  query() { return this.names(this.module._vuvu_query()); }
  help() { return this.names(this.module._vuvu_help()); }

  text(name) {
    const index = NAMING_TEXTS.indexOf(name);
    if (index < 0) throw new RangeError("no text " + name);
    const at = this.module._vuvu_text(index) >> 1;
    const length = this.module._vuvu_text_length();
    return this.decoder.decode(this.module.HEAPU16.subarray(at, at + length));
  }

  isDoubleNameTicked() { return this.module._vuvu_double_name_ticked() !== 0; }
  isGiven2Enabled() { return this.module._vuvu_given2_enabled() !== 0; }

  names(changed) { return NAMING_TEXTS.filter((_, i) => changed & (1 << i)); }
}

if (typeof module !== "undefined") module.exports = { NamingEngine, NAMING_TEXTS, NAMING_FIELDS };
