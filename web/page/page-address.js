// The page's address holds what the family judged or chose, so that a reload or a link sent to
// someone opens the same name or the same search. This file only reads and writes the address's
// text: pure functions over plain objects, which node loads too (module.exports below). Nothing
// read from an address is ever run or put into the page as markup; each value is checked here
// against what its field can hold, and what fails is refused alone, with the page's words.
//
//   #judge=孙行者          测名 with 孙 行 者 (复名) and 查询 pressed; 李白 is a 单名; "_" stands for an
//                          empty field: 孙行_ asks for the second character's candidates
//   #choose                起名 with its opening choice
//   #choose?surname=李&gender=女&…   起名 with these choices (KEYS below), the others as they open
//   #zh-Hant, #zh-Hans     the page in traditional or simplified characters (script-switch.js),
//                          测名 as it opens
"use strict";

const PageAddress = (() => {
  const ELEMENTS = "金木水火土";
  const HAN = /^\p{Script=Han}$/u;
  // A value longer than this, before decoding, is refused unread: a character is nine bytes
  // percent-encoded, and no field holds more than 200 characters.
  const RAW_LIMIT = 2048;
  // No more items than this are looked at: there are 18 keys.
  const ITEM_LIMIT = 32;
  // The birth fields take what a family types: digits (full-width too), the marks between them,
  // the words of a Chinese date and time, and the sign and degree sign of a longitude.
  const BIRTH = /^[0-9０-９\-/.:：年月日时点分 +°]*$/u;

  const characters = (text) => Array.from(text);
  const allHan = (text) => characters(text).every((c) => HAN.test(c));
  const once = (text) => new Set(characters(text)).size === characters(text).length;
  const among = (values) => (text) => values.includes(text);
  const flag = among(["1"]);

  // Each key of a #choose address: the field's label (in refusals), what it may hold, and why
  // not. The order is the order format() writes them in.
  const KEYS = {
    surname: { label: "姓", valid: (v) => characters(v).length <= 2 && allHan(v), why: "只能是一两个汉字" },
    given: { label: "名的字数", valid: among(["1", "2"]), why: "只能是 1（单名）或 2（复名）" },
    first: { label: "固定字", valid: (v) => characters(v).length === 1 && allHan(v), why: "只能是一个汉字" },
    second: { label: "固定字", valid: (v) => characters(v).length === 1 && allHan(v), why: "只能是一个汉字" },
    gender: { label: "性别", valid: among(["男", "女", "不限"]), why: "只能是 男、女 或 不限" },
    element: { label: "五行", valid: (v) => characters(v).every((c) => ELEMENTS.includes(c)) && once(v),
      why: "只能是金木水火土中的字，每个至多一次" },
    date: { label: "出生日期", valid: (v) => characters(v).length <= 32 && BIRTH.test(v), why: "只能是日期的数字和符号" },
    time: { label: "出生时间", valid: (v) => characters(v).length <= 32 && BIRTH.test(v), why: "只能是时间的数字和符号" },
    longitude: { label: "出生地经度", valid: (v) => characters(v).length <= 32 && BIRTH.test(v), why: "只能是经度的数字" },
    latezi: { label: "晚子时", valid: among(["next", "same"]), why: "只能是 next（算次日）或 same（算当日）" },
    varied: { label: "不要同调", valid: flag, why: "只能是 1" },
    end: { label: "末字平仄", valid: among(["平", "仄"]), why: "只能是 平 或 仄" },
    sancai: { label: "三才不要相克", valid: flag, why: "只能是 1" },
    from: { label: "出处", valid: (v, works) => validWorks(v, works), why: "只能是本页的出处作品，用逗号隔开，每部至多一次" },
    chars: { label: "用字", valid: among(["common", "all"]), why: "只能是 common（常用字）或 all（全部字典用字）" },
    exclude: { label: "不用的字", valid: (v) => characters(v).length <= 200 && characters(v).every((c) => HAN.test(c) || /[\s,，、]/u.test(c)),
      why: "只能是汉字（至多 200 个），可用空格、逗号或顿号隔开" },
    allwords: { label: "也用这些字", valid: flag, why: "只能是 1" },
    strokes: { label: "笔画", valid: among(["traditional", "written"]), why: "只能是 traditional（按繁体）或 written（按字形）" },
  };
  // The opening value of each key that has one: format() leaves it out.
  const DEFAULTS = { surname: "孙", given: "2", gender: "不限", latezi: "next", chars: "common", strokes: "traditional" };

  function validWorks(text, works) {
    if (text === "") return true;
    const list = text.split(",");
    return new Set(list).size === list.length &&
      list.every((work) => (works ? works.includes(work) : work !== "" && allHan(work)));
  }

  // Characters that would act rather than show: C0, DEL and C1 controls, the marks and
  // embeddings that turn the direction of text around (U+202E turns a sentence back to front),
  // the line and paragraph separators and the byte-order mark. A quote writes them as naming-cli
  // does: \n, \r, \t, \0, \x1b, \u202e.
  const UNSHOWN = /[\u0000-\u001f\u007f-\u009f\u061c\u200e\u200f\u2028-\u202e\u2066-\u2069\ufeff\\]/g;
  const NAMED = { "\\": "\\\\", "\n": "\\n", "\r": "\\r", "\t": "\\t", "\0": "\\0" };
  const QUOTE_LENGTH = 16;

  // A piece of the address as a refusal quotes it: its first 16 characters (then "…"), each
  // control written out, a backslash as "\\" so that what was typed as "\x1b" stays apart.
  function quoted(text) {
    const shown = characters(text.slice(0, 4 * QUOTE_LENGTH));
    const cut = shown.length > QUOTE_LENGTH;
    return shown.slice(0, QUOTE_LENGTH).join("").replace(UNSHOWN, (c) => {
      const code = c.charCodeAt(0);
      return NAMED[c] || (code < 0x80 ? "\\x" + code.toString(16).padStart(2, "0") : "\\u" + code.toString(16).padStart(4, "0"));
    }) + (cut ? "…" : "");
  }

  // A refusal: the page's sentence, and apart from it the piece of the address it is about
  // (null for none), which the page shows in a quote of its own, never within the sentence.
  function refusal(key, label, message, quote = null) {
    return { key, label, message: label ? `地址中的“${label}”无法使用：${message}` : message, quote };
  }

  function decode(text) {
    try {
      return decodeURIComponent(text);
    } catch (error) {
      return null; // a lone "%" or bytes that are not UTF-8
    }
  }

  // #judge=…: the three fields of 测名 and its 复名 box, or a refusal.
  function parseJudge(raw, refused) {
    const label = "测名的姓名";
    if (raw.length > RAW_LIMIT) {
      refused.push(refusal("judge", label, "太长，没有使用"));
      return null;
    }
    const text = decode(raw);
    const places = text === null ? [] : characters(text);
    if (text === null || places.length < 2 || places.length > 3 || !places.every((c) => c === "_" || HAN.test(c))) {
      refused.push(refusal("judge", label, "只能是两三个汉字（单名两个，复名三个；空着的字写作 _）",
        text === null ? null : quoted(text)));
      return null;
    }
    const [surname, given1, given2] = places.map((c) => (c === "_" ? "" : c));
    return { surname, given1, given2: given2 || "", double: places.length === 3 };
  }

  // #choose?…: the keys that may be used, each checked alone.
  function parseChoice(query, works, refused) {
    const choice = {};
    if (query === "") return choice;
    const items = query.split("&", ITEM_LIMIT + 1);
    if (items.length > ITEM_LIMIT) {
      items.pop();
      refused.push(refusal("", "", `地址中的选项太多，只用了前 ${ITEM_LIMIT} 项`));
    }
    for (const item of items) {
      if (item === "") continue;
      const equals = item.indexOf("=");
      const rawKey = equals < 0 ? item : item.slice(0, equals);
      const rawValue = equals < 0 ? "" : item.slice(equals + 1);
      const key = rawKey.length <= 32 ? decode(rawKey) : null;
      if (key === null || !Object.prototype.hasOwnProperty.call(KEYS, key)) {
        refused.push(refusal(key || "", "", "地址中的一项不是本页的选项，没有使用", quoted(key === null ? rawKey : key)));
        continue;
      }
      const { label, valid, why } = KEYS[key];
      if (equals < 0) {
        refused.push(refusal(key, label, "没有写值（应为 " + key + "=…）"));
      } else if (rawValue.length > RAW_LIMIT) {
        refused.push(refusal(key, label, "太长，没有使用"));
      } else if (Object.prototype.hasOwnProperty.call(choice, key) ||
                 ((key === "first" || key === "second") && ("first" in choice || "second" in choice))) {
        refused.push(refusal(key, label, "写了不止一次，只用了第一个"));
      } else {
        const value = decode(rawValue);
        if (value === null) refused.push(refusal(key, label, "不是能读的文字（百分号编码有误）"));
        else if (!valid(value, works)) refused.push(refusal(key, label, why, quoted(value)));
        else choice[key] = value;
      }
    }
    return choice;
  }

  // The address's fragment (location.hash, with or without its "#") as
  //   {view: "judge", "choose" or null, judge: {surname, given1, given2, double} or null,
  //    choice: {key: value} of the valid KEYS given (empty for none) or null, refused: [{key, label, message}]}
  // `works`, when given, are the works 出处 may name; without it any name of Chinese characters passes.
  function parse(hash, { works } = {}) {
    const text = typeof hash === "string" ? hash.replace(/^#/, "") : "";
    const result = { view: null, judge: null, choice: null, refused: [] };
    if (text === "" || text === "zh-Hant" || text === "zh-Hans") return result;
    const judge = /^judge(=|$)/.exec(text);
    const choose = /^choose(\?|$)/.exec(text);
    if (judge) {
      result.view = "judge";
      if (judge[1]) result.judge = parseJudge(text.slice(judge[0].length), result.refused);
    } else if (choose) {
      result.view = "choose";
      result.choice = parseChoice(text.slice(choose[0].length), works, result.refused);
    } else {
      result.refused.push(refusal("", "", "地址中的这段不是本页的地址，打开的是测名", quoted(decode(text.slice(0, RAW_LIMIT)) || text)));
    }
    return result;
  }

  // Which view an address opens, without reading the rest: at the page's start.
  function view(hash) {
    return /^#?judge(=|$)/.test(hash) ? "judge" : /^#?choose(\?|$)/.test(hash) ? "choose" : null;
  }

  const encode = (text) => encodeURIComponent(text).replace(/%2C/g, ",");

  // The address of 测名's fields: {surname, given1, given2, double}. A field that does not hold
  // one Chinese character is written as empty.
  function formatJudge({ surname, given1, given2, double }) {
    const place = (text) => (characters(text || "").length === 1 && HAN.test(text) ? text : "_");
    return "#judge=" + encode(place(surname) + place(given1) + (double ? place(given2) : ""));
  }

  // The address of a choice ({key: value} as parse gives it): the keys that differ from the
  // opening choice, in KEYS' order. The elements are written whenever a birth time is, since
  // the birth's chart ticks elements of its own when the address is read.
  function formatChoice(choice) {
    const items = [];
    for (const key of Object.keys(KEYS)) {
      const value = choice[key];
      if (value === undefined || value === null) continue;
      const birth = key === "element" && (choice.date || choice.time || choice.longitude);
      if (value === (DEFAULTS[key] !== undefined ? DEFAULTS[key] : "") && !birth) continue;
      items.push(key + "=" + encode(value));
    }
    return "#choose" + (items.length ? "?" + items.join("&") : "");
  }

  return { parse, view, formatJudge, formatChoice, quoted, KEYS, DEFAULTS, ELEMENTS, RAW_LIMIT, ITEM_LIMIT, QUOTE_LENGTH };
})();

if (typeof module !== "undefined") module.exports = PageAddress;
