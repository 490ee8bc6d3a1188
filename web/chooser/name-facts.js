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
function nameFacts(row, { withGrids = false } = {}) {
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
      const tags = row[key + "_tags"].length ? "　" + row[key + "_tags"].join(" ") : "";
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
  if (row.source_line) {
    const where = add("出处", sourceTitle(row), document.createElement("br"), markedLine(row.source_line, row.source_marks));
    where.dataset.fact = "source";
    if (row.source_count > 1) where.append(`（共 ${row.source_count} 句有这两个字）`);
  }
  return list;
}
