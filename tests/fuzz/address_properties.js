// Property tests of the page's address (web/page/page-address.js): any text as the address's
// fragment is read without throwing, what it cannot use refused item by item in the page's words,
// the rest restored as it was written; a choice or a judged name that the page writes reads back
// the same, and what an address restores is written and read again unchanged.
//   node address_properties.js NODE_MODULES [RUNS]
// NODE_MODULES holds fast-check (tools/property-check install). RUNS (default 300) is the number
// of cases of each property.
"use strict";
const path = require("path");

const [nodeModules, runsText] = process.argv.slice(2);
const fc = require(path.resolve(nodeModules, "fast-check"));
const PageAddress = require(path.join(__dirname, "..", "..", "web", "page", "page-address.js"));
const runs = Number(runsText || 300);

const WORKS = ["诗经", "楚辞", "论语", "唐诗三百首", "宋词三百首"];
const KEYS = Object.keys(PageAddress.KEYS);
const parse = (hash) => PageAddress.parse(hash, { works: WORKS });
const same = (a, b) => JSON.stringify(a) === JSON.stringify(b);

function fail(what, detail) {
  throw new Error(what + ": " + JSON.stringify(detail).slice(0, 600));
}

// Chinese characters, of the dictionary and not, one outside the BMP (𠀀).
const han = fc.constantFrom(..."孙李王欧阳上官行者悟空嘉思文华明玉龘丁乙", "𠀀");
const hanText = (minLength, maxLength) => fc.array(han, { minLength, maxLength }).map((a) => a.join(""));
// A value that each key holds, as the page writes it.
const VALUES = {
  surname: hanText(0, 2),
  given: fc.constantFrom("1", "2"),
  first: hanText(1, 1),
  second: hanText(1, 1),
  gender: fc.constantFrom("男", "女", "不限"),
  element: fc.shuffledSubarray(Array.from(PageAddress.ELEMENTS)).map((a) => a.join("")),
  date: fc.stringMatching(/^[0-9０-９\-/.:：年月日时点分 +°]{0,32}$/u),
  time: fc.stringMatching(/^[0-9０-９:：点分 ]{0,32}$/u),
  longitude: fc.stringMatching(/^[0-9+\-.°]{0,32}$/),
  latezi: fc.constantFrom("next", "same"),
  varied: fc.constant("1"),
  end: fc.constantFrom("平", "仄"),
  sancai: fc.constant("1"),
  from: fc.shuffledSubarray(WORKS).map((a) => a.join(",")),
  chars: fc.constantFrom("common", "all"),
  exclude: fc.array(fc.oneof(han, fc.constantFrom(" ", ",", "，", "、")), { maxLength: 200 }).map((a) => a.join("")),
  allwords: fc.constant("1"),
};
// A choice as the chooser holds it: --first and --second are one fixed character.
const choice = fc.record(VALUES, { requiredKeys: [] }).map((c) => {
  if (c.first !== undefined) delete c.second;
  return c;
});
// What formatChoice writes of a choice, as parse gives it back: the values that are not the
// opening ones, and the elements whenever a birth time is written.
function written(c) {
  const kept = {};
  for (const [key, value] of Object.entries(c)) {
    const opening = PageAddress.DEFAULTS[key] !== undefined ? PageAddress.DEFAULTS[key] : "";
    if (value !== opening || (key === "element" && (c.date || c.time || c.longitude))) kept[key] = value;
  }
  return kept;
}
const sorted = (object) => Object.fromEntries(Object.entries(object).sort());

// Any text as a fragment: arbitrary, percent-encoded or not, of the page's keys or not.
const anyText = fc.oneof(fc.string(), fc.string({ unit: "binary" }), fc.string({ unit: "grapheme" }),
  fc.string({ unit: "grapheme", minLength: 40, maxLength: 3000 }),
  // controls and the marks that turn text around, among letters and backslashes
  fc.array(fc.constantFrom("\u202e", "\u202d", "\u2066", "\u2069", "\u200f", "\u061c", "\u2028", "\x1b", "\x07", "\r", "\0",
    "\x9b", "\ufeff", "\\", "a", "李"), { maxLength: 40 }).map((a) => a.join("")));
const item = fc.tuple(fc.oneof(fc.constantFrom(...KEYS), anyText), fc.oneof(anyText, ...Object.values(VALUES)),
  fc.constantFrom("encoded", "raw", "no value"))
  .map(([key, value, how]) => how === "no value" ? key : key + "=" + (how === "raw" ? value : encodeURIComponent(value)));
const hash = fc.oneof(anyText, anyText.map((t) => "#judge=" + t), anyText.map((t) => "#choose?" + t),
  fc.array(item, { maxLength: 40 }).map((items) => "#choose?" + items.join("&")),
  fc.tuple(hanText(0, 4), fc.constantFrom("", "_", "%", "%E5")).map(([t, x]) => "#judge=" + encodeURIComponent(t) + x));

// What would act rather than show: controls, bidi marks and embeddings, line separators, U+FEFF.
const UNSHOWN = /[\u0000-\u001f\u007f-\u009f\u061c\u200e\u200f\u2028-\u202e\u2066-\u2069\ufeff]/;
function checkRefusals(address, read) {
  for (const r of read.refused) {
    if (typeof r.message !== "string" || !r.message.startsWith("地址中的") || r.message.length > 100 ||
        UNSHOWN.test(r.message) || !r.message.isWellFormed())
      fail("a refusal is not one short line in the page's words", { address, r });
    // The piece quoted apart: at most 16 characters, each written out as 6 at most, and "…".
    if (r.quote !== null && (typeof r.quote !== "string" || UNSHOWN.test(r.quote) || !r.quote.isWellFormed() ||
        Array.from(r.quote).length > 16 * 6 + 1))
      fail("a refusal's quote is not a short line with every control written out", { address, r });
  }
}

const properties = [
  ["any address is read without throwing, each refusal in the page's words", fc.property(hash, (address) => {
    const read = parse(address);
    checkRefusals(address, read);
    if (PageAddress.view(address) !== read.view) fail("view and parse disagree on the view", { address, read });
    if (read.choice) {
      for (const [key, value] of Object.entries(read.choice))
        if (!PageAddress.KEYS[key].valid(value, WORKS)) fail("a value restored that its field cannot hold", { address, key, value });
      if ("first" in read.choice && "second" in read.choice) fail("both fixed characters restored", { address, read });
      // What it restored is written and read again as the same.
      const again = parse(PageAddress.formatChoice(read.choice));
      if (again.refused.length || !same(sorted(again.choice), sorted(written(read.choice))))
        fail("a restored choice does not read back after it is written", { address, choice: read.choice, again });
    }
    if (read.judge) {
      const again = parse(PageAddress.formatJudge(read.judge));
      if (again.refused.length || !same(again.judge, read.judge)) fail("a restored name does not read back", { address, read, again });
    }
  })],
  ["a choice the page writes reads back the same", fc.property(choice, (c) => {
    const address = PageAddress.formatChoice(c);
    const read = parse(address);
    if (read.view !== "choose" || read.refused.length || !same(sorted(read.choice), sorted(written(c))))
      fail("a written choice reads back as another", { c, address, read });
  })],
  ["a hostile item is refused alone and the rest of the choice kept", fc.property(choice, item, fc.nat(), (c, hostile, at) => {
    if (hostile === "" || hostile.includes("&")) return; // an empty item is none, an & two
    const items = PageAddress.formatChoice(c).replace(/^#choose\??/, "").split("&").filter(Boolean);
    const decode = (text) => {
      try {
        return decodeURIComponent(text);
      } catch (error) {
        return null;
      }
    };
    const key = decode(hostile.split("=")[0]);
    const value = hostile.includes("=") ? hostile.slice(hostile.indexOf("=") + 1) : null;
    // Only an item of its own: one of a key already written, or a fixed character beside the other, is a repeat.
    if (KEYS.includes(key) && (items.some((i) => i.split("=")[0] === key) ||
        ((key === "first" || key === "second") && items.some((i) => /^(first|second)=/.test(i))))) return;
    const decoded = value === null ? null : decode(value);
    if (KEYS.includes(key) && decoded !== null && PageAddress.KEYS[key].valid(decoded, WORKS)) return;
    items.splice(at % (items.length + 1), 0, hostile);
    const address = "#choose?" + items.join("&");
    const read = parse(address);
    checkRefusals(address, read);
    if (read.refused.length !== 1 || !same(sorted(read.choice), sorted(written(c))))
      fail("a hostile item took more than itself", { address, read, kept: written(c) });
  })],
  ["a judged name the page writes reads back the same", fc.property(hanText(0, 1), hanText(0, 1), hanText(0, 1), fc.boolean(),
    (surname, given1, given2, double) => {
      const address = PageAddress.formatJudge({ surname, given1, given2, double });
      const read = parse(address);
      if (read.view !== "judge" || read.refused.length || !same(read.judge, { surname, given1, given2: double ? given2 : "", double }))
        fail("a judged name reads back as another", { surname, given1, given2, double, address, read });
    })],
];

let failed = 0;
for (const [name, property] of properties) {
  try {
    fc.assert(property, { numRuns: runs });
    console.log(`ok: ${name}`);
  } catch (error) {
    ++failed;
    console.log(`FAIL: ${name}\n${error.message}`);
  }
}
console.log(`${properties.length - failed} passed, ${failed} failed`);
process.exit(failed ? 1 : 0);
