// The birth chart beside the chooser's filters, as naming-cli bazi gives it: the four pillars,
// the element of each of their eight characters, their ten gods, hidden stems and 纳音, the count
// of each element and the missing ones; the day master's strength by 扶抑 with its three parts,
// and the elements 扶抑 and 补缺 favour side by side, the one the chooser follows chosen by the
// family; for a date alone, the twelve 时辰 folded under a line. Neither method is called right.
"use strict";

const PILLAR_NAMES = ["年柱", "月柱", "日柱", "时柱"];
const FAVOUR_METHODS = [["fuyi", "扶抑"], ["buque", "补缺"]];
// Each term the panel uses, in a line.
const BIRTH_LEGEND = [
  ["日主", "日柱的天干，代表本人；其余各字都按它来看"],
  ["十神", "各天干、藏干对日主的关系：比肩劫财（同五行）、食神伤官（日主所生）、正偏财（日主所克）、正官七杀（克日主）、正偏印（生日主）"],
  ["藏干", "地支里藏的天干：本气最重，其次中气、余气"],
  ["纳音", "六十甲子两两一组配的五行名，如甲子乙丑海中金；只作参考，不计入强弱"],
  ["得令", "月支的五行与日主相同（旺）或生日主（相）得 20 分，否则（休、囚、死）0 分"],
  ["得地", "四个地支各 10 分，分给藏干：只有本气 10，或本气 7、中气 3，或 6、3、余气 1；藏干与日主同五行或生日主，就得它的分（满分 40）"],
  ["得势", "年、月、时三个天干，与日主同五行或生日主的各 10 分（满分 30）"],
  ["强弱", "三项之和占 90 分的百分比：高于 55 为身强，低于 45 为身弱，其间为中和"],
  ["扶抑", "身弱取生扶日主的五行（印、比劫），身强取克、泄、耗日主的五行（官杀、食伤、财），中和不偏取"],
  ["补缺", "取八字里缺的五行，即“缺什么补什么”"],
  ["其他", "调候（看季节寒暖）、格局等流派另有取法：两法并列，哪个都不算定论，由家人选择"],
];

// A row under its label (a header of the row); the row of the pillars' names has an empty corner.
function birthRow(table, label, cells, tag, className) {
  const tr = document.createElement("tr");
  if (className) tr.className = className;
  const head = document.createElement(label ? "th" : "td");
  head.textContent = label;
  if (label) head.scope = "row";
  tr.append(head);
  for (const text of cells) {
    const cell = document.createElement(tag);
    cell.textContent = text;
    tr.append(cell);
  }
  table.append(tr);
}

function paragraph(text, className) {
  const p = document.createElement("p");
  if (className) p.className = className;
  p.textContent = text;
  return p;
}

// "身弱 40 分：得令 0/20（死）· 得地 16/40 · 得势 20/30".
function strengthText(s) {
  return `${s.verdict} ${s.score} 分：得令 ${s.de_ling}/${s.de_ling_of}（${s.season}）· 得地 ${s.de_di}/${s.de_di_of}` +
    ` · 得势 ${s.de_shi}/${s.de_shi_of}`;
}

const favouredText = (elements, none) => (elements.length ? elements.join("") : none);

// The two methods side by side, each a choice of what the chooser follows.
function methodChoice(chart, method, onMethod, hourKnown) {
  const box = document.createElement("fieldset");
  box.className = "c-favour";
  const legend = document.createElement("legend");
  legend.textContent = hourKnown ? "喜用五行（选名按所选一法勾选五行）" : "喜用五行（十二时辰都成立的）";
  box.append(legend);
  for (const [key, name] of FAVOUR_METHODS) {
    const label = document.createElement("label");
    const input = document.createElement("input");
    input.type = "radio";
    input.name = "c-favour";
    input.value = key;
    input.checked = key === method;
    input.addEventListener("change", () => onMethod(key));
    const text = document.createElement("span");
    const elements = chart.favoured[key];
    const none = key === "fuyi" ? (hourKnown ? "中和，不偏取" : "没有各时辰都喜的") : (hourKnown ? "五行不缺" : "没有各时辰都缺的");
    text.textContent = `${name}：${favouredText(elements, none)}`;
    text.setAttribute("name", `c-favour-${key}`);
    label.append(input, text);
    box.append(label);
  }
  box.append(paragraph(chart.favoured.agree ? "两法一致。" : "两法不同：都列出，由您选择。", "muted"));
  return box;
}

// The twelve 时辰 of a date alone, folded under the line of what holds at all of them.
function twelveHours(chart) {
  const details = document.createElement("details");
  details.className = "c-hours";
  const summary = document.createElement("summary");
  const some = (key) => chart.favoured[`${key}_by_hour`].length ? `；随时辰而定：${chart.favoured[`${key}_by_hour`].join("")}` : "";
  summary.textContent = `时辰不详，按十二时辰各排一遍：扶抑各时辰都喜 ${favouredText(chart.favoured.fuyi, "无")}${some("fuyi")}`;
  details.append(summary);
  const table = document.createElement("table");
  const head = document.createElement("tr");
  for (const text of ["时辰", "时柱", "强弱", "扶抑", "补缺"]) {
    const th = document.createElement("th");
    th.textContent = text;
    head.append(th);
  }
  table.append(head);
  for (const hour of chart.hours) {
    const tr = document.createElement("tr");
    const cells = [`${hour.branch}时 ${hour.from}`, hour.pillar, `${hour.strength.verdict} ${hour.strength.score}`,
      favouredText(hour.fuyi, "—"), favouredText(hour.buque, "不缺")];
    for (const text of cells) {
      const td = document.createElement("td");
      td.textContent = text;
      tr.append(td);
    }
    table.append(tr);
  }
  details.append(table, paragraph("23:00 以后出生的，按“晚子时”的设置算作次日或当日，请填出生时间。", "muted"));
  return details;
}

function birthLegend() {
  const details = document.createElement("details");
  details.className = "c-birth-legend";
  const summary = document.createElement("summary");
  summary.textContent = "术语与算法";
  const list = document.createElement("dl");
  for (const [term, text] of BIRTH_LEGEND) {
    const dt = document.createElement("dt");
    dt.textContent = term;
    const dd = document.createElement("dd");
    dd.textContent = text;
    list.append(dt, dd);
  }
  details.append(summary, list);
  return details;
}

// `method` is "fuyi" or "buque", the one the chooser follows; `onMethod(key)` when the family
// chooses the other.
function drawBirthChart(chart, method = "fuyi", onMethod = () => {}) {
  const heading = document.createElement("h2");
  heading.textContent = "生辰八字";
  const table = document.createElement("table");
  // A date with no time: the hour's pillar is unknown, and none of its elements is counted.
  const hourKnown = chart.pillars[3] !== null;
  const shown = (values, text) => values.map((value) => (value === null ? "—" : text(value)));
  birthRow(table, "", PILLAR_NAMES, "th");
  birthRow(table, "十神", shown(chart.ten_gods.stems, (god) => god), "td", "c-chart-gods");
  birthRow(table, "八字", chart.pillars.map((pillar) => pillar === null ? "未知" : pillar), "td", "c-chart-pillars");
  birthRow(table, "五行", chart.pillars.map((pillar, i) => pillar === null ? "—" : chart.elements[2 * i] + chart.elements[2 * i + 1]), "td",
    "c-chart-elements");
  birthRow(table, "藏干", shown(chart.hidden_stems, (stems) => stems.join("")), "td", "c-chart-hidden");
  // The ten gods of the hidden stems above them.
  birthRow(table, "十神", shown(chart.ten_gods.hidden_stems, (gods) => gods.join(" ")), "td", "c-chart-hidden-gods");
  birthRow(table, "纳音", shown(chart.nayin, (nayin) => nayin), "td", "c-chart-nayin");
  const counts = paragraph(Object.entries(chart.counts).map(([element, count]) => `${element} ${count}`).join(" · "));
  const missing = paragraph((chart.missing.length ? "五行缺" + chart.missing.join("") : "五行不缺") + (hourKnown ? "" : "（不计时柱）"),
    "c-missing");
  missing.setAttribute("name", "c-missing");
  const master = paragraph(`日主 ${chart.day_master}${chart.day_master_element}` +
    (hourKnown ? `，${strengthText(chart.strength)}` : "：强弱要看时辰"), "c-strength");
  master.setAttribute("name", "c-strength");
  const notes = paragraph(`生肖${chart.zodiac}（以${chart.zodiac_from}为界）；` +
    (hourKnown ? `晚子时算${chart.late_zi === "next" ? "次日" : "当日"}` : "没填时间：时柱不排，日柱按当天，不用真太阳时") +
    (chart.solar_time ? `；日柱、时柱按真太阳时 ${chart.solar_time}` : ""), "muted");
  const parts = [heading, table, counts, missing, master, methodChoice(chart, method, onMethod, hourKnown)];
  if (!hourKnown) parts.push(twelveHours(chart));
  return [...parts, notes, birthLegend()];
}

// What the chosen name's analysis says of the chart: which given characters carry an element the
// method favours (`favoured` as the engine answers it; null when the method favours none).
function favouredLine(followed, favoured) {
  if (!favoured) return `八字喜用（${followed.method}）：不偏取哪一行，名字的五行不论。`;
  const each = favoured.characters.map((c) => `${c.character}（${c.element}）${c.favoured ? "合" : "不合"}`).join("、");
  return `八字喜用（${followed.method}）${favoured.elements}：${each}` +
    (favoured.all ? "，都合。" : "。");
}
