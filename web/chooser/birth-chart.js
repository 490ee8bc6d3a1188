// The birth chart beside the chooser's filters, as naming-cli bazi gives it: the four pillars,
// the element of each of their eight characters, the count of each element and the missing
// ones. Only the calendar is shown: which elements to favour is the family's choice.
"use strict";

const PILLAR_NAMES = ["年柱", "月柱", "日柱", "时柱"];

function drawBirthChart(chart) {
  const heading = document.createElement("h2");
  heading.textContent = "生辰八字";
  const table = document.createElement("table");
  const row = (cells, tag, className) => {
    const tr = document.createElement("tr");
    if (className) tr.className = className;
    for (const text of cells) {
      const cell = document.createElement(tag);
      cell.textContent = text;
      tr.append(cell);
    }
    table.append(tr);
  };
  // A date with no time: the hour's pillar is unknown, and none of its elements is counted.
  const hourKnown = chart.pillars[3] !== null;
  row(PILLAR_NAMES, "th");
  row(chart.pillars.map((pillar) => pillar === null ? "未知" : pillar), "td", "c-chart-pillars");
  row(chart.pillars.map((pillar, i) => pillar === null ? "—" : chart.elements[2 * i] + chart.elements[2 * i + 1]), "td",
    "c-chart-elements");
  const counts = document.createElement("p");
  counts.textContent = Object.entries(chart.counts).map(([element, count]) => `${element} ${count}`).join(" · ");
  const missing = document.createElement("p");
  missing.className = "c-missing";
  missing.setAttribute("name", "c-missing");
  missing.textContent = (chart.missing.length ? "五行缺" + chart.missing.join("") : "五行不缺") + (hourKnown ? "" : "（不计时柱）");
  const notes = document.createElement("p");
  notes.className = "muted";
  notes.textContent = `生肖${chart.zodiac}（以${chart.zodiac_from}为界）；` +
    (hourKnown ? `晚子时算${chart.late_zi === "next" ? "次日" : "当日"}` : "没填时间：时柱不排，日柱按当天，不用真太阳时") +
    (chart.solar_time ? `；日柱、时柱按真太阳时 ${chart.solar_time}` : "");
  return [heading, table, counts, missing, notes];
}
