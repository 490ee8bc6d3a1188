// The engine module under node, driven through naming-engine.js: after every action of each list
// each of the seven texts and the 复名 state equal what the Linux naming-cli shows.
//   node engine_test.js NAMING_CLI ENGINE_JS ACTION_LISTS
"use strict";
const fs = require("fs");
const path = require("path");
const { execFileSync } = require("child_process");
const { NamingEngine, NAMING_TEXTS } = require(path.join(__dirname, "..", "naming-engine.js"));

const [cli, engineJs, table] = process.argv.slice(2);
process.setMaxListeners(0); // each module instance listens for its own errors

// naming-cli's show, one action after another: a list of {key: text} forms.
function cliForms(actions) {
  const lines = ["show"];
  for (const action of actions) lines.push(action, "show");
  const input = lines.join("\n") + "\n"; // a megabyte is more than one argument may be
  const out = execFileSync(cli, [], { input, encoding: "utf8", maxBuffer: 1 << 28 });
  const forms = [];
  for (const line of out.split("\n")) {
    const tab = line.indexOf("\t");
    if (tab < 0) continue;
    const key = line.slice(0, tab).replace("_info", "-info");
    if (key === "double") forms.push({});
    forms[forms.length - 1][key] = line.slice(tab + 1).replace(/\\(x[0-9a-f]{2}|u[0-9a-f]{4}|.)/g, (_, c) =>
        c.length > 1 ? String.fromCharCode(parseInt(c.slice(1), 16))
                     : ({ "\\": "\\", r: "\r", n: "\n", "0": "\0", t: "\t" })[c]);
  }
  return forms;
}

function act(engine, action) {
  const [verb, field, ...rest] = action.split(" ");
  if (verb === "type") return engine.type(field, rest.join(" "));
  if (verb === "clear") return engine.type(field, "");
  if (verb === "double") return engine.setDoubleName(field === "on");
  if (verb === "query") return engine.query();
  if (verb === "help") return engine.help();
  throw new Error("unknown action " + action);
}

// Where the page's form differs from naming-cli's, in words; "" when it does not.
function difference(engine, want) {
  const got = engine.isDoubleNameTicked() ? "on" : "off";
  if (got !== want.double) return `double is ${got}, naming-cli ${want.double}`;
  if (engine.isGiven2Enabled() !== engine.isDoubleNameTicked()) return "given2 enabled while double is not";
  for (const name of NAMING_TEXTS) {
    const text = engine.text(name);
    if (text !== want[name]) return `${name} is ${JSON.stringify(text.slice(0, 80))}, naming-cli ${JSON.stringify(want[name].slice(0, 80))}`;
  }
  return "";
}

async function main() {
  const createModule = require(path.resolve(engineJs));
  const lists = fs.readFileSync(table, "utf8").split("\n").filter((l) => l && !l.startsWith("#")).map((l) => l.split("\t"));
  // A megabyte pasted into the surname, and the same with characters GBK cannot hold.
  lists.push(["type surname " + "孙".repeat(1 << 19), "query"], ["type given1 " + "😀".repeat(1 << 18), "query"]);
  let failed = 0;
  for (const actions of lists) {
    const engine = await NamingEngine.load(createModule);
    const forms = cliForms(actions);
    const steps = [["the opening form", forms[0]], ...actions.map((a, i) => [a, forms[i + 1]])];
    for (const [i, [action, want]] of steps.entries()) {
      if (i > 0 && act(engine, action) === null) {
        console.log(`FAIL: ${actions.join(" | ").slice(0, 100)}: ${action} refused`);
        failed++;
        break;
      }
      const why = difference(engine, want);
      if (why) {
        console.log(`FAIL: ${actions.join(" | ").slice(0, 100)}: after ${action.slice(0, 40)}: ${why}`);
        failed++;
        break;
      }
    }
  }
  console.log(`engine module: ${lists.length - failed} of ${lists.length} action lists as naming-cli`);
  process.exit(failed ? 1 : 0);
}

main();
