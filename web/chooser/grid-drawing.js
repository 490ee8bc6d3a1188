// The five grids drawn as the books draw them, from the engine's layout (GridDrawing.cpp): the
// name's characters in a column with their stroke counts, the added 1 beside a single surname
// or a single given character, and a bracket per grid joining what it sums, labelled with its
// number and luck class. SVG made here; no picture file.
"use strict";

const SVG_NS = "http://www.w3.org/2000/svg";
const DRAWING_ROW = 56;

function svgElement(name, attributes, text) {
  const element = document.createElementNS(SVG_NS, name);
  for (const [key, value] of Object.entries(attributes)) element.setAttribute(key, String(value));
  if (text !== undefined) element.textContent = text;
  return element;
}

// details: {row, drawing} as the engine gives them for a whole name.
function drawGrids({ row, drawing }) {
  const characters = Array.from(row.name);
  const places = drawing.column.length;
  // 天格, 人格, 地格 on the right, joining neighbours; 总格 and 外格 on the left, each further out.
  const left = drawing.grids.filter((g) => g.grid === "总格" || g.grid === "外格");
  const right = drawing.grids.filter((g) => !left.includes(g));
  const columnX = 230, width = 480, top = 8;
  const height = top + places * DRAWING_ROW + 8;
  const svg = svgElement("svg", {
    viewBox: `0 0 ${width} ${height}`, role: "img", class: "grid-drawing",
    "aria-label": row.name + " 五格：" + drawing.grids.map((g) => `${g.grid}${g.number}${g.luck}`).join("，"),
  });
  const y = (place) => top + place * DRAWING_ROW + DRAWING_ROW / 2;
  drawing.column.forEach((place, i) => {
    const character = place.added ? "" : characters[i - drawing.surname];
    const group = svgElement("g", { class: place.added ? "added" : "character" });
    if (place.added) {
      group.append(svgElement("text", { x: columnX, y: y(i) + 7, "text-anchor": "middle", class: "added-one" }, "1"));
    } else {
      group.append(
        svgElement("rect", { x: columnX - 22, y: y(i) - 22, width: 44, height: 44, rx: 6, class: "box" }),
        svgElement("text", { x: columnX, y: y(i) + 9, "text-anchor": "middle", class: "character" }, character),
        svgElement("text", { x: columnX + 30, y: y(i) + 6, class: "strokes" }, String(place.strokes)));
    }
    svg.append(group);
  });
  const bracket = (grid, side, depth) => {
    const first = y(grid.members[0]) - 14, last = y(grid.members[grid.members.length - 1]) + 14;
    const x0 = side > 0 ? columnX + 56 + depth * 80 : columnX - 34 - depth * 80;
    const x1 = x0 + side * 12;
    const path = `M ${x0} ${first} H ${x1} V ${last} H ${x0}` +
      grid.members.slice(1, -1).map((m) => ` M ${x0} ${y(m)} H ${x1}`).join("");
    const luck = LUCK_CLASS[grid.luck] || "luck";
    const group = svgElement("g", { class: "bracket " + luck, "data-grid": grid.grid });
    const labelX = x1 + side * 6, labelY = (first + last) / 2;
    const anchor = side > 0 ? "start" : "end";
    group.append(
      svgElement("path", { d: path, class: "bracket-line" }),
      svgElement("text", { x: labelX, y: labelY - 2, "text-anchor": anchor, class: "grid-name" }, `${grid.grid} ${grid.number}`),
      svgElement("text", { x: labelX, y: labelY + 16, "text-anchor": anchor, class: "grid-luck" }, grid.luck));
    svg.append(group);
  };
  right.forEach((grid, i) => bracket(grid, 1, i % 2));
  left.forEach((grid, i) => bracket(grid, -1, i));
  return svg;
}
