// The page's address (page-address.js) and its card's layout (name-card.js) under node: what the
// README documents of the address reads and writes back the same, what a hostile address holds
// is refused item by item with the rest kept, and the card puts each part where it belongs.
//   node address_card_test.js
"use strict";
const test = require("node:test");
const assert = require("node:assert/strict");
const path = require("path");
const PageAddress = require(path.join(__dirname, "..", "page", "page-address.js"));
const NameCard = require(path.join(__dirname, "..", "chooser", "name-card.js"));

const WORKS = ["诗经", "楚辞", "论语", "唐诗三百首", "宋词三百首"];
const parse = (hash) => PageAddress.parse(hash, { works: WORKS });
const refusedKeys = (hash) => parse(hash).refused.map((r) => r.key);

test("the documented addresses read as their fields and are written back the same", () => {
  const judges = [
    ["#judge=孙行者", { surname: "孙", given1: "行", given2: "者", double: true }],
    ["#judge=李白", { surname: "李", given1: "白", given2: "", double: false }],
    ["#judge=孙_者", { surname: "孙", given1: "", given2: "者", double: true }],
    ["#judge=孙行_", { surname: "孙", given1: "行", given2: "", double: true }],
    ["#judge=__", { surname: "", given1: "", given2: "", double: false }],
  ];
  for (const [hash, judge] of judges) {
    const read = parse(encodeURI(hash));
    assert.deepEqual(read, { view: "judge", judge, choice: null, refused: [] }, hash);
    assert.equal(decodeURIComponent(PageAddress.formatJudge(judge)), hash);
  }
  const choices = [
    ["#choose", {}],
    ["#choose?surname=李&gender=女", { surname: "李", gender: "女" }],
    ["#choose?surname=欧阳&given=1&second=月&element=木水&varied=1&end=仄&sancai=1&from=诗经,楚辞&chars=all&exclude=一 子、丁&allwords=1",
      { surname: "欧阳", given: "1", second: "月", element: "木水", varied: "1", end: "仄", sancai: "1", from: "诗经,楚辞",
        chars: "all", exclude: "一 子、丁", allwords: "1" }],
    ["#choose?first=文&gender=男", { first: "文", gender: "男" }],
    ["#choose?element=&date=2024年3月15日&time=8点30&longitude=+116.4&latezi=same",
      { element: "", date: "2024年3月15日", time: "8点30", longitude: "+116.4", latezi: "same" }],
    ["#choose?surname=", { surname: "" }],
  ];
  for (const [hash, choice] of choices) {
    const read = parse(hash.replace(/[^\x21-\x7e]/g, encodeURIComponent));
    assert.deepEqual(read, { view: "choose", judge: null, choice, refused: [] }, hash);
    assert.equal(decodeURIComponent(PageAddress.formatChoice(choice)), hash);
  }
});

test("the opening values are left out of a written choice, the elements kept beside a birth", () => {
  const opening = { surname: "孙", given: "2", gender: "不限", element: "", date: "", time: "", longitude: "", latezi: "next",
    varied: "", end: "", sancai: "", from: "", chars: "common", exclude: "", allwords: "" };
  assert.equal(PageAddress.formatChoice(opening), "#choose");
  assert.equal(decodeURIComponent(PageAddress.formatChoice({ ...opening, date: "2000-01-01" })), "#choose?element=&date=2000-01-01");
  // A value with the separators in it stays one value.
  const exclude = "a&b=c%d#e?";
  assert.equal(PageAddress.parse(PageAddress.formatChoice({ exclude })).refused[0].key, "exclude");
  assert.equal(PageAddress.formatChoice({ exclude }).split("&").length, 1);
  // A field holding anything but one character is written as empty.
  assert.equal(decodeURIComponent(PageAddress.formatJudge({ surname: "欧阳", given1: "", given2: "修", double: true })), "#judge=__修");
  assert.equal(PageAddress.formatJudge({ surname: "a", given1: "<", given2: "行", double: false }), "#judge=__");
});

test("each item that cannot be used is refused alone, in the page's words, and the rest is kept", () => {
  const cases = [
    ["#choose?surname=<script>alert(1)</script>&gender=女", ["surname"], { gender: "女" }],
    ["#choose?surname=%3Cimg%20src%3Dx%20onerror%3Dalert(1)%3E", ["surname"], {}],
    ["#choose?foo=bar&surname=李&__proto__=1&constructor=x", ["foo", "__proto__", "constructor"], { surname: "李" }],
    ["#choose?given=3&gender=female&chars=some&latezi=yes&end=level", ["given", "gender", "chars", "latezi", "end"], {}],
    ["#choose?element=金金&from=诗经,诗经&first=文明", ["element", "from", "first"], {}],
    ["#choose?from=离骚", ["from"], {}],
    ["#choose?surname=李&surname=王", ["surname"], { surname: "李" }],
    ["#choose?first=文&second=明", ["second"], { first: "文" }],
    ["#choose?surname=%E5%AD&gender=%", ["surname", "gender"], {}],
    ["#choose?surname", ["surname"], {}],
    ["#choose?date=<b>&time=08:30;&longitude=javascript:1", ["date", "time", "longitude"], {}],
    ["#choose?varied=true&sancai=0&allwords=yes", ["varied", "sancai", "allwords"], {}],
    ["#choose?exclude=" + encodeURIComponent("一".repeat(201)), ["exclude"], {}],
  ];
  for (const [hash, keys, kept] of cases) {
    const read = parse(hash);
    assert.deepEqual(read.refused.map((r) => r.key), keys, hash);
    assert.deepEqual(read.choice, kept, hash);
    for (const { message } of read.refused) assert.match(message, /^地址中的/, hash);
  }
  assert.deepEqual(refusedKeys("#judge=<script>"), ["judge"]);
  assert.deepEqual(refusedKeys("#judge=孙行者悟"), ["judge"]);
  assert.deepEqual(refusedKeys("#judge=ab"), ["judge"]);
  assert.equal(parse("#judge=%E5").judge, null);
  // Not this page's address at all: said, and 测名 opens as it is.
  assert.deepEqual(parse("#<svg onload=alert(1)>"), { view: null, judge: null, choice: null,
    refused: [{ key: "", label: "", message: "地址中的这段不是本页的地址，打开的是测名", quote: "<svg onload=aler…" }] });
  assert.deepEqual(parse(""), { view: null, judge: null, choice: null, refused: [] });
});

test("a refusal quotes what it refused apart from its sentence: 16 characters, controls and bidi marks written out", () => {
  const cases = [
    // What the address held, the sentence, the quote.
    ["#choose?gender=%0A%1B" + "x".repeat(40), "地址中的“性别”无法使用：只能是 男、女 或 不限", "\\n\\x1b" + "x".repeat(14) + "…"],
    // U+202E would turn the page's own sentence around; U+2066..U+2069, U+200F, U+061C alike.
    ["#choose?surname=%E2%80%AE%E6%9D%8E", "地址中的“姓”无法使用：只能是一两个汉字", "\\u202e李"],
    ["#choose?" + encodeURIComponent("\u2066a\u200f") + "=1", "地址中的一项不是本页的选项，没有使用", "\\u2066a\\u200f"],
    ["#choose?gender=" + encodeURIComponent("\u061c\u2069\u0085\u007f\u2028\ufeff\t\r\0"), "地址中的“性别”无法使用：只能是 男、女 或 不限",
      "\\u061c\\u2069\\u0085\\x7f\\u2028\\ufeff\\t\\r\\0"],
    // A backslash typed stays apart from one the quote writes.
    ["#judge=" + encodeURIComponent("\\x1b\u202e"), "地址中的“测名的姓名”无法使用：只能是两三个汉字（单名两个，复名三个；空着的字写作 _）",
      "\\\\x1b\\u202e"],
    ["#" + encodeURIComponent("\u202e" + "李".repeat(20)), "地址中的这段不是本页的地址，打开的是测名", "\\u202e" + "李".repeat(15) + "…"],
  ];
  for (const [hash, message, quote] of cases) {
    const [refusal] = parse(hash).refused;
    assert.equal(refusal.message, message, hash);
    assert.equal(refusal.quote, quote, hash);
    assert.doesNotMatch(refusal.message + refusal.quote, /[\u0000-\u001f\u007f-\u009f\u061c\u200e\u200f\u202a-\u202e\u2066-\u2069]/, hash);
  }
  // What quotes nothing says so.
  assert.equal(parse("#choose?surname").refused[0].quote, null);
});

test("a huge address is refused unread, item by item", () => {
  const huge = "%E5%AD%99".repeat((10 << 20) / 9);
  const started = process.hrtime.bigint();
  const read = parse("#choose?surname=" + huge + "&gender=女&exclude=" + huge);
  const judged = parse("#judge=" + huge);
  const took = Number(process.hrtime.bigint() - started) / 1e6;
  assert.deepEqual(read.refused.map((r) => [r.key, r.message]), [
    ["surname", "地址中的“姓”无法使用：太长，没有使用"], ["exclude", "地址中的“不用的字”无法使用：太长，没有使用"]]);
  assert.deepEqual(read.choice, { gender: "女" });
  assert.deepEqual(judged.refused.map((r) => r.key), ["judge"]);
  // A huge key, a huge fragment of another page: quoted short.
  const junk = "%".repeat(10 << 20);
  assert.equal(parse("#choose?" + junk).refused[0].quote, "%".repeat(16) + "…");
  assert.equal(parse("#" + junk).refused[0].quote, "%".repeat(16) + "…");
  assert.ok(took < 5000, `reading 30 MB of address took ${took} ms`); // not a speed figure: a hang's guard
  // More items than the page has keys: the first are read, the rest said.
  const many = parse("#choose?" + Array.from({ length: 40 }, () => "gender=女").join("&"));
  assert.equal(many.refused.length, PageAddress.ITEM_LIMIT);
  assert.match(many.refused[0].message, /选项太多/);
});

// A measure of fixed widths: a character is as wide as its size, a Latin letter half.
const measure = (text, size) => Array.from(text).reduce((w, c) => w + (c.charCodeAt(0) < 0x2e80 ? size / 2 : size), 0);
const ROW = { name: "孙行者", strokes: [10, 6, 10], elements: ["金", "水", "火"], pinyin: ["sun", "xing", "zhe"],
  pinyin_tones: ["sūn", "xíng", "zhě"], tone_pattern: "平平仄", sound_marks: [], sancai: "木土土", sancai_relations: ["木克土", "比和"],
  calamity: "一生平安", heaven: 11, person: 16, earth: 16, total: 26, outer: 11, heaven_luck: "大吉", person_luck: "大吉",
  earth_luck: "大吉", total_luck: "险灾", outer_luck: "大吉", heaven_tags: [], person_tags: [], earth_tags: [], total_tags: [], outer_tags: [] };
const DRAWING = { surname: 1, column: [{ strokes: 1, added: true }, { strokes: 10 }, { strokes: 6 }, { strokes: 10 }],
  grids: [{ grid: "天格", number: 11, luck: "大吉", members: [0, 1] }, { grid: "人格", number: 16, luck: "大吉", members: [1, 2] },
    { grid: "地格", number: 16, luck: "大吉", members: [2, 3] }, { grid: "总格", number: 26, luck: "险灾", members: [1, 2, 3] },
    { grid: "外格", number: 11, luck: "大吉", members: [0, 3] }] };
const texts = (layout, part) => layout.items.filter((i) => i.type === "text" && (!part || i.part === part));
const inside = (item, box) => item.x >= box.x && item.x <= box.x + box.w && item.y >= box.y && item.y <= box.y + box.h;

test("the name's card: its name in its part, its grids with their verdicts, its line with the name marked", () => {
  const plain = NameCard.layoutName({ row: ROW, drawing: DRAWING }, measure);
  const names = texts(plain, "name");
  assert.deepEqual(names.map((t) => t.text), ["孙", "行", "者"]);
  for (const item of names) assert.ok(inside(item, plain.parts.name), JSON.stringify(item));
  assert.equal(plain.width, NameCard.WIDTH);
  assert.ok(texts(plain).every((t) => t.y < plain.height && t.x >= 0 && t.x <= plain.width), "everything on the card");
  const grids = texts(plain, "grids").map((t) => t.text);
  for (const label of ["天格 11", "人格 16", "地格 16", "总格 26", "外格 11", "险灾", "1"]) assert.ok(grids.includes(label), label);
  const lineAfter = (layout, label) => {
    const at = texts(layout).find((t) => t.text === label);
    return texts(layout).filter((t) => t.y === at.y && t.x > at.x).map((t) => t.text).join("");
  };
  assert.equal(lineAfter(plain, "三才"), "木土土：木克土，比和");
  assert.equal(lineAfter(plain, "平仄"), "平平仄");
  assert.equal(texts(plain, "source").length, 0);
  assert.equal(texts(plain).filter((t) => t.text === "出处").length, 0);

  const sourced = { ...ROW, name: "孙关雎", source_line: "关关雎鸠", source_work: "诗经", source_title: "关雎", source_author: null,
    source_marks: [0, 2], meanings: ["门闩，关口", null], char_genders: ["男", "中"], cautions: ["谐音：某词", "多音字：某"] };
  const card = NameCard.layoutName({ row: sourced, drawing: DRAWING }, measure);
  const line = texts(card, "source").filter((t) => t.colour !== NameCard.COLOURS.muted);
  assert.deepEqual(line.map((t) => [t.text, t.colour === NameCard.COLOURS.accent]),
    [["关", true], ["关", false], ["雎", true], ["鸠", false]]);
  assert.ok(card.height > plain.height, "the line and the meanings make the card taller");
  assert.equal(texts(card, "cautions").map((t) => t.text).join(""), "谐音：某词；多音字：某");
  // The meanings stand on the lines of the given characters, none on the surname's.
  const meaning = texts(card, "meaning");
  assert.equal(meaning.map((t) => t.text).join(""), "门闩，关口（男孩常用）未收寓意（男女皆宜）");
  const lineOf = (character) => texts(card).find((t) => t.text === character && t.size === 40 && t.x === 64).y;
  assert.equal(meaning[0].y, lineOf("关"));
  assert.equal(meaning[meaning.length - 1].y, lineOf("雎"));
});

test("the comparison's card: a column per name, each in its part, as tall as the tallest", () => {
  const rows = ["孙大师", "孙明应", "孙安希", "孙子涵"].map((name) => ({ ...ROW, name }));
  rows[1].source_line = "海上生明月".repeat(8); // a long line wraps inside its column
  rows[1].source_work = "唐诗三百首";
  rows[1].source_title = "望月怀远";
  const card = NameCard.layoutComparison(rows.map((row) => ({ name: row.name, note: "", row })), measure);
  rows.forEach((row, i) => {
    const part = card.parts["name-" + i];
    const [name] = texts(card, "name-" + i);
    assert.equal(name.text, row.name);
    assert.ok(inside(name, part));
    const column = texts(card).filter((t) => t.x >= part.x && t.x < part.x + part.w && t.y > part.y && t.y < card.parts.bottom);
    assert.ok(column.every((t) => t.x + measure(t.text, t.size) <= part.x + part.w + 1), "no text crosses into the next column");
  });
  const boxes = card.items.filter((i) => i.type === "rect" && i.fill === NameCard.COLOURS.box);
  assert.equal(boxes.length, 4);
  assert.equal(new Set(boxes.map((b) => b.h)).size, 1);
  assert.ok(boxes[0].y + boxes[0].h < card.height);
});

test("the card's file is named after its names", () => {
  assert.equal(NameCard.fileName(["孙行者"]), "vuvuvive-孙行者.png");
  assert.equal(NameCard.fileName(["孙行者", "欧阳修"]), "vuvuvive-孙行者-欧阳修.png");
  assert.equal(NameCard.fileName(["a/b\\c:d"]), "vuvuvive-a_b_c_d.png");
});
