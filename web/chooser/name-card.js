// The card a family sends of a name: the name in large type with its pinyin, each character's
// reading, element and strokes (and a given character's meaning and use in names), the five grids drawn
// with their verdicts, the sound, the 三才, its cautions, the line it comes from, and the page's name; or the
// shortlist's names side by side. Laid out here as a list of shapes by pure functions (node
// loads them: module.exports below), then painted on a canvas in the page's own fonts. The card
// is the same whatever the screen: 1080 pixels wide, as tall as it needs, light.
"use strict";

const NameCard = (() => {
  const WIDTH = 1080;
  const MARGIN = 64;
  const COLOURS = { page: "#faf7f2", text: "#1d1b19", muted: "#5f5a54", line: "#c9c4bd", accent: "#b3261e",
    box: "#ffffff", "大吉": "#1b7a36", "次吉": "#8a6d00", "险灾": "#b3261e", "險災": "#b3261e" };
  const SITE = "vuvuvive 五格取名";
  const FOOTNOTE = "五格按康熙笔画计算，仅供参考";
  const GRIDS = [["heaven", "天格"], ["person", "人格"], ["earth", "地格"], ["total", "总格"], ["outer", "外格"]];
  const CLOSING = "）)，,。.、；;：:！!？?」』”’";
  // How names use a character today, as the lexicon marks it.
  const GENDER_USE = { "男": "男孩常用", "女": "女孩常用", "中": "男女皆宜" };

  // The given characters' meanings and uses, one per given character (a row kept before the
  // engine knew meanings has none): [{character, meaning (null where the lexicon has none), use}].
  function givenMeanings(row) {
    const meanings = Array.isArray(row.meanings) ? row.meanings : [];
    const characters = Array.from(row.name);
    const first = characters.length - meanings.length;
    return meanings.map((meaning, i) => ({ character: characters[first + i], meaning,
      use: GENDER_USE[(row.char_genders || [])[i]] || "" }));
  }
  const meaningText = ({ meaning, use }, withUse = true) =>
    (meaning === null ? "未收寓意" : meaning) + (use && withUse ? `（${use}）` : "");

  // measure(text, size, weight): the width of a text in the card's font, in pixels.
  function text(items, value, x, y, { size, weight = 400, colour = COLOURS.text, align = "left", part } = {}) {
    items.push({ type: "text", text: value, x, y, size, weight, colour, align, part });
  }

  // Runs of {text, colour, weight} laid out a character at a time from x to maxX, a line every
  // `lineHeight` and at each "\n"; the first line's baseline is y. Answers the last baseline.
  function wrapped(items, runs, x, y, maxX, size, lineHeight, measure, part) {
    let at = x, baseline = y;
    for (const run of runs) {
      for (const character of Array.from(run.text)) {
        if (character === "\n") {
          at = x;
          baseline += lineHeight;
          continue;
        }
        const width = measure(character, size, run.weight || 400);
        // A closing mark ends its line rather than begin the next.
        if (at + width > maxX && at > x && !CLOSING.includes(character)) {
          at = x;
          baseline += lineHeight;
        }
        text(items, character, at, baseline, { size, weight: run.weight || 400, colour: run.colour || COLOURS.text, part });
        at += width;
      }
    }
    return baseline;
  }

  // A line of the classics with the name's characters (at `marks`) in the accent's colour.
  function sourceRuns(line, marks) {
    const marked = new Set(marks || []);
    return Array.from(line).map((character, i) => (marked.has(i)
      ? { text: character, colour: COLOURS.accent, weight: 700 } : { text: character, colour: COLOURS.text }));
  }

  function sourceTitleText(row) {
    return `${row.source_work}·${row.source_title}` + (row.source_author ? `（${row.source_author}）` : "");
  }

  function soundLine(row) {
    return row.tone_pattern + (row.sound_marks && row.sound_marks.length ? "，" + row.sound_marks.join("、") : "");
  }

  function frame(items, height) {
    items.unshift({ type: "rect", x: 0, y: 0, w: WIDTH, h: height, fill: COLOURS.page, part: "background" },
      { type: "rect", x: 0, y: 0, w: WIDTH, h: 12, fill: COLOURS.accent });
  }

  function footer(items, y) {
    items.push({ type: "path", lines: [[[MARGIN, y], [WIDTH - MARGIN, y]]], stroke: COLOURS.line, width: 2 });
    text(items, FOOTNOTE, MARGIN, y + 48, { size: 24, colour: COLOURS.muted });
    return y + 84;
  }

  // The five grids as the page draws them (grid-drawing.js), twice as large: the characters in
  // a column with their strokes, the added 1, and a bracket per grid with its number and verdict.
  function gridDrawing(items, characters, drawing, top) {
    const scale = 2, row = 56 * scale, columnX = WIDTH / 2 - 20;
    const y = (place) => top + place * row + row / 2;
    drawing.column.forEach((place, i) => {
      if (place.added) {
        text(items, "1", columnX, y(i) + 14, { size: 40, colour: COLOURS.muted, align: "center", part: "grids" });
        return;
      }
      items.push({ type: "rect", x: columnX - 44, y: y(i) - 44, w: 88, h: 88, fill: COLOURS.box, stroke: COLOURS.line,
        radius: 12, part: "grids" });
      text(items, characters[i - drawing.surname], columnX, y(i) + 18, { size: 52, align: "center", part: "grids" });
      text(items, String(place.strokes), columnX + 60, y(i) + 12, { size: 30, colour: COLOURS.muted, part: "grids" });
    });
    const outer = drawing.grids.filter((g) => g.grid === "总格" || g.grid === "外格");
    const inner = drawing.grids.filter((g) => !outer.includes(g));
    const bracket = (grid, side, depth) => {
      const first = y(grid.members[0]) - 28, last = y(grid.members[grid.members.length - 1]) + 28;
      const x0 = side > 0 ? columnX + 112 + depth * 160 : columnX - 68 - depth * 160;
      const x1 = x0 + side * 24;
      const colour = COLOURS[grid.luck] || COLOURS.text;
      const lines = [[[x0, first], [x1, first], [x1, last], [x0, last]],
        ...grid.members.slice(1, -1).map((m) => [[x0, y(m)], [x1, y(m)]])];
      items.push({ type: "path", lines, stroke: colour, width: 4, part: "grids" });
      const labelX = x1 + side * 12, middle = (first + last) / 2, align = side > 0 ? "left" : "right";
      text(items, `${grid.grid} ${grid.number}`, labelX, middle - 4, { size: 28, weight: 600, align, part: "grids" });
      text(items, grid.luck, labelX, middle + 32, { size: 28, weight: 600, colour, align, part: "grids" });
    };
    inner.forEach((grid, i) => bracket(grid, 1, i % 2));
    outer.forEach((grid, i) => bracket(grid, -1, i));
    return top + drawing.column.length * row;
  }

  // The card of one name. card: {row, drawing} as the engine gives a whole name (the row may
  // carry source_* and source_marks from the table).
  // Answers {width, height, items, parts: {name: {x, y, w, h}}}.
  function layoutName({ row, drawing }, measure) {
    const items = [];
    const characters = Array.from(row.name);
    const meanings = givenMeanings(row);
    text(items, SITE, MARGIN, 76, { size: 30, weight: 600, colour: COLOURS.accent, part: "site" });

    // The name, each character under its pinyin.
    const cell = 190, nameLeft = (WIDTH - cell * characters.length) / 2, nameTop = 196;
    characters.forEach((character, i) => {
      const x = nameLeft + cell * i + cell / 2;
      text(items, row.pinyin_tones[i] || "", x, 168, { size: 40, colour: COLOURS.muted, align: "center", part: "pinyin" });
      text(items, character, x, nameTop + 136, { size: 150, weight: 600, align: "center", part: "name" });
    });
    const parts = { name: { x: nameLeft, y: nameTop, w: cell * characters.length, h: 170 } };

    // A line per character: its reading, element and strokes, and its meaning in a name.
    let y = nameTop + 250;
    characters.forEach((character, i) => {
      const given = meanings[i - (characters.length - meanings.length)];
      const meaning = given ? meaningText(given) : "";
      text(items, character, MARGIN, y, { size: 40, weight: 600 });
      text(items, row.pinyin_tones[i] || row.pinyin[i] || "", MARGIN + 72, y, { size: 32, colour: COLOURS.muted });
      text(items, `五行 ${row.elements[i]}`, MARGIN + 260, y, { size: 32 });
      text(items, `${row.strokes[i]} 画`, MARGIN + 420, y, { size: 32 });
      if (meaning) y = wrapped(items, [{ text: meaning }], MARGIN + 540, y, WIDTH - MARGIN, 32, 44, measure, "meaning");
      y += 58;
    });

    const gridsTop = y + 8;
    y = gridDrawing(items, characters, drawing, gridsTop) + 40;
    parts.grids = { x: MARGIN, y: gridsTop, w: WIDTH - 2 * MARGIN, h: y - 40 - gridsTop };

    // The sound, the 三才 and the line of the classics.
    const fact = (label, runs, part) => {
      text(items, label, MARGIN, y, { size: 32, colour: COLOURS.muted });
      const last = wrapped(items, runs, MARGIN + 110, y, WIDTH - MARGIN, 32, 46, measure, part);
      if (part) parts[part] = { x: MARGIN + 110, y: y - 36, w: WIDTH - 2 * MARGIN - 110, h: last - y + 48 };
      y = last + 56;
    };
    fact("三才", [{ text: `${row.sancai}：${row.sancai_relations.join("，")}` }]);
    fact("平仄", [{ text: soundLine(row) }]);
    fact("劫数", [{ text: row.calamity }]);
    // What the family should know before sending it: the name's cautions, in the accent's colour.
    if (row.cautions && row.cautions.length) fact("提醒", [{ text: row.cautions.join("；"), colour: COLOURS.accent }], "cautions");
    if (row.source_line) fact("出处", [{ text: sourceTitleText(row) + "\n", colour: COLOURS.muted }, ...sourceRuns(row.source_line, row.source_marks)],
      "source");
    const height = footer(items, y);
    frame(items, height);
    return { width: WIDTH, height, items, parts };
  }

  // The card of the shortlist's names side by side (up to four): entries [{name, note, row}].
  function layoutComparison(entries, measure) {
    const items = [];
    const gap = 24, columns = entries.length;
    const columnWidth = (WIDTH - 2 * MARGIN - gap * (columns - 1)) / columns;
    text(items, SITE + " · 名字比较", MARGIN, 76, { size: 30, weight: 600, colour: COLOURS.accent, part: "site" });
    const top = 112;
    const parts = {};
    let bottom = top;
    entries.forEach(({ name, note, row }, column) => {
      const left = MARGIN + column * (columnWidth + gap), right = left + columnWidth - 16;
      const nameSize = Math.min(88, Math.floor((columnWidth - 32) / Math.max(2, Array.from(name).length)));
      let y = top + 24 + nameSize;
      text(items, name, left + 16, y, { size: nameSize, weight: 600, part: "name-" + column });
      parts["name-" + column] = { x: left, y: top + 12, w: columnWidth, h: nameSize + 28 };
      y = wrapped(items, [{ text: (row.pinyin_tones || row.pinyin).join(" "), colour: COLOURS.muted }], left + 16, y + 44,
        right, 26, 34, measure) + 44;
      const line = (label, runs) => {
        text(items, label, left + 16, y, { size: 24, colour: COLOURS.muted });
        y = wrapped(items, runs, left + 88, y, right, 26, 34, measure) + 40;
      };
      line("笔画", [{ text: row.strokes.join("·") }]);
      for (const [key, label] of GRIDS) {
        if (row[key] === null || row[key] === undefined) continue;
        line(label, [{ text: `${row[key]} ` }, { text: row[key + "_luck"], colour: COLOURS[row[key + "_luck"]], weight: 600 }]);
      }
      line("五行", [{ text: row.elements.join("") }]);
      const meanings = givenMeanings(row);
      if (meanings.length) line("寓意", [{ text: meanings.map((m) => `${m.character}：${meaningText(m, false)}`).join("\n") }]);
      line("劫数", [{ text: row.calamity }]);
      if (row.cautions && row.cautions.length) line("提醒", [{ text: row.cautions.join("；"), colour: COLOURS.accent }]);
      // Rows kept before the page knew tones and 三才 have neither.
      if (row.tone_pattern) {
        line("平仄", [{ text: soundLine(row) }]);
        line("三才", [{ text: `${row.sancai} ${row.sancai_relations.join("，")}` }]);
      }
      if (row.source_line) line("出处", [{ text: sourceTitleText(row) + "\n", colour: COLOURS.muted }, ...sourceRuns(row.source_line, row.source_marks)]);
      if (note) line("备注", [{ text: note }]);
      items.push({ type: "rect", x: left, y: top, w: columnWidth, h: 0, fill: COLOURS.box, stroke: COLOURS.line, radius: 12,
        part: "background", under: true });
      bottom = Math.max(bottom, y);
    });
    // Each column's box as tall as the tallest, under its text.
    const boxes = items.filter((item) => item.under);
    for (const box of boxes) {
      box.h = bottom - top;
      delete box.under;
    }
    parts.bottom = bottom;
    const height = footer(items, bottom + 40);
    const rest = items.filter((item) => !boxes.includes(item));
    items.length = 0;
    items.push(...boxes, ...rest);
    frame(items, height);
    return { width: WIDTH, height, items, parts };
  }

  // The file's name: vuvuvive-孙行者.png, vuvuvive-孙行者-孙悟空.png.
  function fileName(names) {
    return "vuvuvive-" + names.map((name) => name.replace(/[\\/:*?"<>|\s\u0000-\u001f]/g, "_")).join("-") + ".png";
  }

  // Paints a layout on a 2D context in the font family given (the page's own). With `only`, the
  // shapes of that part alone, on what lies under every part (the "background" part): the
  // reference the tests compare with.
  function paint(context, layout, family, only) {
    for (const item of layout.items) {
      if (only && item.part !== only && item.part !== "background") continue;
      if (item.type === "rect") {
        context.beginPath();
        if (item.radius && context.roundRect) context.roundRect(item.x, item.y, item.w, item.h, item.radius);
        else context.rect(item.x, item.y, item.w, item.h);
        context.fillStyle = item.fill;
        context.fill();
        if (item.stroke) {
          context.lineWidth = 2;
          context.strokeStyle = item.stroke;
          context.stroke();
        }
      } else if (item.type === "text") {
        context.font = `${item.weight} ${item.size}px ${family}`;
        context.fillStyle = item.colour;
        context.textAlign = item.align;
        context.textBaseline = "alphabetic";
        context.fillText(item.text, item.x, item.y);
      } else if (item.type === "path") {
        context.beginPath();
        for (const points of item.lines) {
          context.moveTo(points[0][0], points[0][1]);
          for (const [x, y] of points.slice(1)) context.lineTo(x, y);
        }
        context.lineWidth = item.width;
        context.strokeStyle = item.stroke;
        context.lineCap = "round";
        context.lineJoin = "round";
        context.stroke();
      }
    }
  }

  // A measure over a 2D context's own text metrics.
  function measurer(context, family) {
    return (value, size, weight) => {
      context.font = `${weight} ${size}px ${family}`;
      return context.measureText(value).width;
    };
  }

  return { WIDTH, COLOURS, SITE, layoutName, layoutComparison, fileName, paint, measurer };
})();

if (typeof module !== "undefined") module.exports = NameCard;
