// What a judged row says of a name beyond its grids' report: the pinyin with tone marks, the
// tone pattern and its marks (同调, 双声, 叠韵), the 三才 and how its elements act on each other,
// and, for a name drawn from the classics, the poem and the line with the name's characters
// marked; each given character's meaning in a name and whether boys or girls are given it; what a
// family should know before choosing it (提醒: a word it sounds like, a plain word it is, a
// character read two ways). For a compound surname, whose name the 测名 form does not hold, the
// grids too, with their luck classes and tags as judge gives them. All of it is the engine's row,
// laid out.
"use strict";

// The line with the characters at `marks` (their places in it) in <mark>.
function markedLine(line, marks) {
  const span = document.createElement("span");
  span.className = "source-line";
  const marked = new Set(marks || []);
  for (const [i, character] of Array.from(line).entries()) {
    if (marked.has(i)) {
      const mark = document.createElement("mark");
      mark.textContent = character;
      span.append(mark);
    } else {
      span.append(character);
    }
  }
  return span;
}

// 诗经·关雎, 唐诗三百首·静夜思（李白）.
function sourceTitle(row) {
  return `${row.source_work}·${row.source_title}` + (row.source_author ? `（${row.source_author}）` : "");
}

// How names use a character today (the lexicon's 男, 女, 中), and the lean of a whole name.
const GENDER_USE = { "男": "男孩常用", "女": "女孩常用", "中": "男女皆宜" };
const NAME_LEAN = { "男": "男孩的名字", "女": "女孩的名字", "中": "男女皆宜" };

// The given characters with their meanings (null where the lexicon has none) and gender use: the
// row holds one of each per given character, which a compound surname's name has after two.
// A row kept from before the engine knew meanings has none.
function givenMeanings(row) {
  const meanings = row.meanings || [];
  const characters = Array.from(row.name);
  const first = characters.length - meanings.length;
  return meanings.map((meaning, i) => ({ character: characters[first + i], meaning, gender: (row.char_genders || [])[i] }));
}

// 浩：浩大广阔，气魄宏伟, one per given character.
function meaningLines(row) {
  return givenMeanings(row).map(({ character, meaning }) => `${character}：${meaning === null ? "—" : meaning}`);
}

// The row's cautions, each whole as the engine words it; a row kept from before the engine gave
// them has none.
function cautionsOf(row) {
  return row.cautions || [];
}

// 谐音：肚子疼；多音字：乐 lè / yuè.
function cautionText(row) {
  return cautionsOf(row).join("；");
}

function soundText(row) {
  return row.tone_pattern + (row.sound_marks.length ? "，" + row.sound_marks.join("、") : "");
}

// A <dl> of the row's facts; `withGrids` adds the five grids.
function nameFacts(row, { withGrids = false, boy = false } = {}) {
  const list = document.createElement("dl");
  list.className = "facts";
  const add = (term, ...values) => {
    const dt = document.createElement("dt");
    dt.textContent = term;
    const dd = document.createElement("dd");
    dd.append(...values);
    list.append(dt, dd);
    return dd;
  };
  if (withGrids) {
    for (const [key, label] of GRID_KEYS) {
      if (row[key] === null) continue;
      const luck = document.createElement("span");
      luck.className = LUCK_CLASS[row[key + "_luck"]] || "luck";
      luck.textContent = `${row[key]} ${row[key + "_luck"]}`;
      const shown = boy ? row[key + "_tags"].filter((tag) => !WOMEN_ONLY_TAGS.includes(tag)) : row[key + "_tags"];
      const tags = shown.length ? "　" + shown.join(" ") : "";
      add(label + "格", luck, tags).dataset.grid = label + "格";
    }
    add("劫数", row.calamity);
  }
  if (cautionsOf(row).length) {
    const dd = add("提醒", cautionText(row));
    dd.dataset.fact = "cautions";
    dd.className = "caution";
  }
  add("拼音", row.pinyin_tones.join(" ")).dataset.fact = "pinyin";
  add("平仄", soundText(row)).dataset.fact = "tones";
  add("三才", `${row.sancai}：${row.sancai_relations.join("，")}`).dataset.fact = "sancai";
  for (const { character, meaning, gender } of givenMeanings(row)) {
    const use = GENDER_USE[gender] ? `（${GENDER_USE[gender]}）` : "";
    const dd = add(character, meaning === null ? "未收寓意" : meaning, use);
    dd.dataset.fact = "meaning";
    dd.dataset.character = character;
  }
  if (row.gender) add("性别", NAME_LEAN[row.gender] || row.gender).dataset.fact = "gender";
  const note = document.createElement("dd");
  note.className = "muted facts-note";
  note.textContent = `三才取天格、人格、地格之数的末位配五行（${row.sancai}），与字本身的五行（${row.elements.join("")}）不是一回事`;
  list.append(document.createElement("dt"), note);
  if (row.source_line) {
    const where = add("出处", sourceTitle(row), document.createElement("br"), markedLine(row.source_line, row.source_marks));
    where.dataset.fact = "source";
    if (row.source_count > 1) where.append(`（共 ${row.source_count} 句有这两个字）`);
  }
  return list;
}

// The words of the analyses, one line each, beside the drawing in both views.
const LEGEND = [
  ["大吉", "这一格的数是吉数"],
  ["次吉", "吉数，但不如大吉"],
  ["险灾", "这一格的数不吉；起名时人格、地格、总格、外格都避开险灾数"],
  ["五行", "字的五行，跟着字走（孙 金）"],
  ["三才", "天格、人格、地格三个数按末位配五行（1、2 木，3、4 火，5、6 土，7、8 金，9、0 水），不是字的五行；再看前一个生、克还是同于后一个"],
  ["平仄", "一声、二声为平，三声、四声为仄，轻声为轻；同调是三个字一个声调"],
  ["劫数", "天格、人格、地格里带多劫运的数不到两个为一生平安，有两个或三个为消灾安生"],
];

function termLegend() {
  const list = document.createElement("dl");
  list.className = "legend";
  list.setAttribute("aria-label", "用语说明");
  for (const [term, meaning] of LEGEND) {
    const dt = document.createElement("dt");
    dt.textContent = term;
    dt.className = LUCK_CLASS[term] || "";
    const dd = document.createElement("dd");
    dd.textContent = meaning;
    list.append(dt, dd);
  }
  return list;
}

// The tags of the grids that concern a woman only: with 男 chosen the chooser leaves them out
// of its analysis (the 测名 view's report keeps them).
// (and in 繁, as the engine writes them in traditional characters)
const WOMEN_ONLY_TAGS = ["女性寡运", "妇女德行优良运", "女性寡運", "婦女德行優良運"];

function withoutWomenOnlyTags(text) {
  let kept = text;
  for (const tag of WOMEN_ONLY_TAGS) kept = kept.split(tag + " ").join("").split(tag).join("");
  return kept;
}
