// The reference calendar's answers, for CalendarReferenceCheck to compare with ours, one line each:
//   chart DATE TIME YEAR MONTH DAY-SAME DAY-NEXT HOUR HIDDEN GODS HIDDEN-GODS NAYIN
//                                                      for random birth times from 1900 to 2100,
//                                                      the day pillar by sect 2 (晚子时 is the
//                                                      same day's) and by sect 1 (the next day's);
//                                                      then by sect 1, pillar by pillar between
//                                                      commas: the hidden stems (戊乙癸), the
//                                                      stems' ten gods (the day's 日主), the
//                                                      hidden stems' ten gods (比肩/正官/正财)
//                                                      and the 纳音
//   jie YEAR K DATE TIME                               every 节 of 1900 to 2100, K = 0 (小寒) .. 11 (大雪)
// Times are Beijing time. Usage: node reference.js LUNAR_JAVASCRIPT_DIR [CHARTS]
'use strict';
const { Solar } = require(require('path').resolve(process.argv[2]));
const charts = Number(process.argv[3] || 20000);

const jie = ['小寒', '立春', '惊蛰', '清明', '立夏', '芒种', '小暑', '立秋', '白露', '寒露', '立冬', '大雪'];
const lines = [];
const pad = (n) => String(n).padStart(2, '0');
const stamp = (s) => `${s.getYear()}-${pad(s.getMonth())}-${pad(s.getDay())} ${pad(s.getHour())}:${pad(s.getMinute())}:${pad(s.getSecond())}`;

// The same times on every run: a 32-bit linear congruential generator.
let state = 20240522;
const next = (n) => {
  state = (Math.imul(state, 1103515245) + 12345) >>> 0;
  return Math.floor((state / 4294967296) * n);
};
const first = Date.UTC(1900, 0, 1) / 1000, last = Date.UTC(2100, 11, 31, 23, 59, 59) / 1000;
const times = [];
for (let i = 0; i < charts; ++i) {
  // Every eighth time falls in 23:00-24:00, so that both schools of 晚子时 are seen often.
  let t = new Date((first + next(last - first + 1)) * 1000);
  if (i % 8 === 0) t = new Date(Date.UTC(t.getUTCFullYear(), t.getUTCMonth(), t.getUTCDate(), 23, next(60), next(60)));
  times.push(t);
}
// In order, so that the reference computes each lunar year once rather than for every time.
times.sort((a, b) => a - b);
for (const t of times) {
  const solar = Solar.fromYmdHms(t.getUTCFullYear(), t.getUTCMonth() + 1, t.getUTCDate(), t.getUTCHours(),
                                 t.getUTCMinutes(), t.getUTCSeconds());
  const chart = solar.getLunar().getEightChar();
  chart.setSect(2);
  const same = chart.getDay();
  chart.setSect(1);
  const pillars = ['Year', 'Month', 'Day', 'Time'];
  const each = (get, join) => pillars.map((p) => { const v = chart[`get${p}${get}`](); return join === undefined ? v : v.join(join); }).join(',');
  lines.push(['chart', stamp(solar), chart.getYear(), chart.getMonth(), same, chart.getDay(), chart.getTime(),
              each('HideGan', ''), each('ShiShenGan'), each('ShiShenZhi', '/'), each('NaYin')].join(' '));
}
for (let year = 1900; year <= 2100; ++year) {
  const table = Solar.fromYmd(year, 7, 1).getLunar().getJieQiTable();
  jie.forEach((name, k) => lines.push(['jie', year, k, stamp(table[name])].join(' ')));
}
process.stdout.write(lines.join('\n') + '\n');
