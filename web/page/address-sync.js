// The address follows the page: what the shown view holds is written into the address as the
// family types (history.replaceState, so that the back button does not walk every key), and an
// address opened, reloaded or edited puts its state back into the view (page-address.js reads
// it). What an address holds that cannot be used is said above the views, item by item; the
// rest is used.
"use strict";

const AddressSync = (() => {
  // The address to put back once its view is ready: the one the page was opened with (the tabs'
  // start rewrites it before the views are ready), or the latest edited before then.
  let waiting = location.hash;
  const live = { judge: false, choose: false }; // a view's state was put back: it may be written
  let judgedAtStart = false; // 测名 was judged by the address before the chooser's module came
  let chooser = null; // the ChooserView once started
  let judgeTouched = false; // the family has typed into 测名 since the page opened
  let timer = 0;
  // After the last change, so that a burst of keys writes the address once (the browser also
  // ignores more than a few hundred address changes in ten seconds).
  const WRITE_DELAY_MS = 100;

  const $ = (selector, root = document) => root.querySelector(selector);
  const shownView = () => ($("#view-choose").hidden ? "judge" : "choose");

  // The notice of what the address could not give, above the views.
  const notice = document.createElement("div");
  notice.className = "address-info";
  notice.setAttribute("name", "address-info");
  notice.setAttribute("role", "alert");
  notice.hidden = true;
  $("main").prepend(notice);

  function tell(refused) {
    notice.hidden = refused.length === 0;
    notice.dataset.refused = refused.map((r) => r.key).join(" ");
    if (notice.hidden) return notice.replaceChildren();
    const heading = document.createElement("p");
    heading.textContent = "这个地址有几处用不上，其余的已照它打开：";
    const list = document.createElement("ul");
    list.append(...refused.map(({ key, message, quote }) => {
      const item = document.createElement("li");
      item.dataset.key = key;
      item.textContent = message;
      // What the address held, in a quote of its own: set apart from the sentence, its direction
      // its own (dir), and as it was in 繁 too.
      if (quote !== null) {
        const held = document.createElement("span");
        held.className = "address-held";
        const q = document.createElement("q");
        q.dir = "ltr";
        q.dataset.scriptKept = "";
        q.textContent = quote;
        held.append("地址里写的是 ", q);
        item.append(held);
      }
      return item;
    }));
    const close = document.createElement("button");
    close.type = "button";
    close.textContent = "知道了";
    close.addEventListener("click", () => tell([]));
    notice.replaceChildren(heading, list, close);
  }

  // 测名: its three fields and its 复名 box.
  const judgeForm = $("form.judge");
  const judgeField = (name) => $(`[name="${name}"]`, judgeForm);

  function readJudge() {
    return { surname: judgeField("surname").value, given1: judgeField("given1").value,
      given2: judgeField("given2").value, double: judgeField("double").checked };
  }

  // Each field is typed as the family would, so that the engine describes it, then 查询.
  function applyJudge(judge) {
    const box = judgeField("double");
    if (box.checked !== judge.double) {
      box.checked = judge.double;
      box.dispatchEvent(new Event("change", { bubbles: true }));
    }
    for (const name of ["surname", "given1", "given2"]) {
      const field = judgeField(name);
      if (field.disabled || field.value === judge[name]) continue;
      field.value = judge[name];
      field.dispatchEvent(new Event("input", { bubbles: true }));
    }
    judgeForm.requestSubmit();
  }

  // 起名: every field of the choice, by the address's keys.
  const SEX = { any: "不限", boy: "男", girl: "女" };
  const END = { level: "平", oblique: "仄" };

  function readChoice(root) {
    const field = (name) => $(`[name="${name}"]`, root);
    const picked = (name) => ($(`[name="${name}"]:checked`, root) || {}).value;
    const ticked = (name) => Array.from(root.querySelectorAll(`[name="${name}"]:checked`), (box) => box.value);
    const on = (name) => (field(name).checked ? "1" : "");
    const choice = {
      surname: field("c-surname").value.trim(), given: picked("c-length") === "single" ? "1" : "2",
      gender: SEX[picked("c-sex")], element: ticked("c-element").join(""),
      date: field("c-birth-date").value.trim(), time: field("c-birth-time").value.trim(),
      longitude: field("c-longitude").value.trim(), latezi: field("c-late-zi").value,
      varied: on("c-varied-tones"), end: END[field("c-end-tone").value] || "", sancai: on("c-sancai"),
      from: ticked("c-from").join(","), chars: picked("c-chars"), exclude: field("c-exclude").value,
      allwords: on("c-all-words"), strokes: picked("c-strokes"),
    };
    const fixed = field("c-fixed").value.trim();
    if (fixed) choice[field("c-place").value === "second" ? "second" : "first"] = fixed;
    return choice;
  }

  // The fields the address names take its values, the others their opening ones; then the
  // birth's chart (which ticks elements of its own), the address's elements and one search.
  function applyChoice(view, choice) {
    const root = view.root;
    const field = (name) => $(`[name="${name}"]`, root);
    const pick = (name, value) => { const box = $(`[name="${name}"][value="${value}"]`, root); if (box) box.checked = true; };
    const key = (name) => (choice[name] !== undefined ? choice[name] : PageAddress.DEFAULTS[name] || "");
    const tick = (name, values) => root.querySelectorAll(`[name="${name}"]`).forEach((box) => { box.checked = values.includes(box.value); });
    field("c-surname").value = key("surname");
    pick("c-length", key("given") === "1" ? "single" : "double");
    field("c-fixed").value = choice.first || choice.second || "";
    field("c-place").value = choice.second ? "second" : "first";
    pick("c-sex", Object.keys(SEX).find((k) => SEX[k] === key("gender")));
    field("c-birth-date").value = key("date");
    field("c-birth-time").value = key("time");
    field("c-longitude").value = key("longitude");
    // A link that holds the birth was sent with the box ticked: it stays so.
    field("c-birth-link").checked = Boolean(choice.date || choice.time || choice.longitude);
    field("c-late-zi").value = key("latezi");
    field("c-varied-tones").checked = key("varied") === "1";
    field("c-end-tone").value = Object.keys(END).find((k) => END[k] === key("end")) || "";
    field("c-sancai").checked = key("sancai") === "1";
    tick("c-from", key("from").split(","));
    pick("c-chars", key("chars"));
    field("c-exclude").value = key("exclude");
    field("c-all-words").checked = key("allwords") === "1";
    pick("c-strokes", key("strokes"));
    tick("c-element", []);
    view.birthChanged();
    if (choice.element !== undefined) tick("c-element", Array.from(choice.element));
    view.search();
  }

  // The choice as the address holds it: the birth only when the family ticked 链接包含生辰, since
  // the browser's history keeps every address written.
  function addressChoice(root) {
    const choice = readChoice(root);
    if (!$('[name="c-birth-link"]', root).checked) {
      for (const key of ["date", "time", "longitude"]) delete choice[key];
    }
    return choice;
  }

  function write() {
    clearTimeout(timer);
    timer = 0;
    const view = shownView();
    if (!live[view]) return;
    const hash = view === "judge" ? PageAddress.formatJudge(readJudge()) : PageAddress.formatChoice(addressChoice(chooser.root));
    if (location.hash !== hash) history.replaceState(history.state, "", hash);
  }

  function changed(event) {
    if (event && event.isComposing) return; // an input method's letters are no text yet
    // (a submit counts not: requestSubmit's own is trusted too, and 查询 changes no field)
    if (event && event.isTrusted && event.type !== "submit" && judgeForm.contains(event.target)) judgeTouched = true;
    clearTimeout(timer);
    timer = setTimeout(write, WRITE_DELAY_MS);
  }

  // What the address asks of a view that is ready for it; returns the refusals. The address
  // is then written again from the view, without what it refused.
  function restore(hash, view) {
    const works = chooser ? chooser.details.sourceWorks() : undefined;
    const address = PageAddress.parse(hash, { works });
    if (address.view === "judge" && view === "judge" && address.judge) applyJudge(address.judge);
    if (address.view === "choose" && view === "choose") applyChoice(chooser, address.choice);
    if (hash.replace(/^#/, "") !== "") changed();
    return address.refused;
  }

  for (const type of ["input", "change", "compositionend", "submit"]) judgeForm.addEventListener(type, changed);
  for (const type of ["input", "change", "compositionend"]) $("form.chooser").addEventListener(type, changed);
  // A tab chosen, by click or key, writes the address of the view it shows.
  let shown = shownView();
  new MutationObserver(() => {
    if (shownView() === shown) return;
    shown = shownView();
    changed();
  }).observe($("#view-choose"), { attributes: true, attributeFilter: ["hidden"] });
  // An address edited by hand, or a link to this page followed from within it.
  const viewOf = (hash) => PageAddress.view(hash) || "judge";
  window.addEventListener("hashchange", () => {
    const view = viewOf(location.hash);
    if (!live[view]) {
      waiting = location.hash;
      return;
    }
    waiting = null;
    tell(restore(location.hash, view));
  });

  // 测名 is ready once its engine is: the address's name is typed and judged.
  const judgeReady = () => {
    if (live.judge) return;
    live.judge = true;
    if (waiting === null || viewOf(waiting) !== "judge") return;
    judgedAtStart = Boolean(PageAddress.parse(waiting).judge);
    tell(restore(waiting, "judge"));
    waiting = null;
  };
  if (document.documentElement.dataset.ready) judgeReady();
  else {
    const observer = new MutationObserver(() => {
      if (!document.documentElement.dataset.ready) return;
      observer.disconnect();
      judgeReady();
    });
    observer.observe(document.documentElement, { attributes: true, attributeFilter: ["data-ready"] });
  }

  return {
    // The 起名 view has started (chooser-main.js): the address's choice is put back.
    chooserStarted(view) {
      chooser = view;
      live.choose = true;
      if (waiting !== null && viewOf(waiting) === "choose") {
        tell(restore(waiting, "choose"));
        waiting = null;
      } else if (judgedAtStart && !judgeTouched) {
        // 测名's name was judged before the chooser's module, which draws its grids, was there.
        judgeForm.requestSubmit();
      }
    },
    readChoice,
    readJudge,
  };
})();
