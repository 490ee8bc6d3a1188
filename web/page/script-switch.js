// The page in simplified or traditional characters, 简 or 繁: the switch in the header, kept in
// the browser (localStorage) and opened by #zh-Hant (or #zh-Hans) in the address. In 繁 every text
// of the page is shown in traditional characters: the page's own texts as OpenCC's s2twp wrote
// them when the page was built, then read and corrected by hand (PAGE_HANT, written by
// make_web_page.py), the engine's texts as the engine writes them in traditional characters. What
// the user types is never changed. Views that show the engine's texts hear of a switch by the
// event "vuvuvive-script" on the document.
"use strict";

const PageScript = (function () {
  const KEY = "vuvuvive-script";
  // The runs of characters that the page's texts are looked up by, as make_web_page.py cuts them.
  const RUN = /[\u3400-\u9fff\u3000-\u303f\uff01-\uff5e…—·“”]+/g;
  const ATTRIBUTES = ["placeholder", "aria-label", "title"];
  const phrases = new Map(Object.entries(typeof PAGE_HANT === "undefined" ? {} : PAGE_HANT.phrases));
  const characters = new Map(Object.entries(typeof PAGE_HANT === "undefined" ? {} : PAGE_HANT.characters));
  // The page puts texts together (按 + 繁体 + 计笔画): within a run the longest text of the page
  // that stands at each place is looked up, by its first character.
  const byFirst = new Map();
  for (const phrase of phrases.keys()) {
    if (phrase.length < 2) continue; // a character alone only where it stands alone: 台 stays in 台灣
    const first = phrase[0];
    if (!byFirst.has(first)) byFirst.set(first, []);
    byFirst.get(first).push(phrase);
  }
  for (const list of byFirst.values()) list.sort((a, b) => b.length - a.length);
  // What each node showed in 简, for the way back: text nodes and attributes.
  const texts = new Map(); // Text -> its simplified text
  const attributes = new Map(); // Element -> Map(attribute -> its simplified value)
  let hant = false;
  let observer = null;
  const title = document.title;

  function convertRun(run) {
    const whole = phrases.get(run);
    if (whole !== undefined) return whole;
    let shown = "";
    for (let at = 0; at < run.length;) {
      const phrase = (byFirst.get(run[at]) || []).find((p) => run.startsWith(p, at));
      if (phrase) {
        shown += phrases.get(phrase);
        at += phrase.length;
      } else {
        shown += characters.get(run[at]) ?? run[at];
        at += 1;
      }
    }
    return shown;
  }

  function convert(text) {
    return text.replace(RUN, convertRun);
  }

  // Text the user typed stays as typed; so does what the engine wrote in traditional characters.
  function skipped(node) {
    const element = node.nodeType === Node.ELEMENT_NODE ? node : node.parentElement;
    return !element || element.closest("script, style, textarea, [data-script-kept]") !== null;
  }

  function convertText(node) {
    if (skipped(node)) return;
    const original = texts.has(node) ? texts.get(node) : node.data;
    const shown = convert(original);
    texts.set(node, original);
    if (node.data !== shown) node.data = shown;
  }

  function convertAttributes(element) {
    if (skipped(element)) return;
    for (const name of ATTRIBUTES) {
      if (!element.hasAttribute(name)) continue;
      const kept = attributes.get(element) || new Map();
      const original = kept.has(name) ? kept.get(name) : element.getAttribute(name);
      kept.set(name, original);
      attributes.set(element, kept);
      const shown = convert(original);
      if (element.getAttribute(name) !== shown) element.setAttribute(name, shown);
    }
  }

  function convertTree(root) {
    if (root.nodeType === Node.TEXT_NODE) return convertText(root);
    if (root.nodeType !== Node.ELEMENT_NODE) return;
    convertAttributes(root);
    for (const element of root.querySelectorAll("*")) convertAttributes(element);
    const walker = document.createTreeWalker(root, NodeFilter.SHOW_TEXT);
    for (let node = walker.nextNode(); node; node = walker.nextNode()) convertText(node);
  }

  // A text the page itself changes while in 繁 is its new simplified text.
  function changed(records) {
    for (const record of records) {
      if (record.type === "characterData") {
        const node = record.target;
        if (texts.has(node) && node.data === convert(texts.get(node))) continue; // our own change
        texts.delete(node);
        convertText(node);
      } else if (record.type === "attributes") {
        const kept = attributes.get(record.target);
        const value = record.target.getAttribute(record.attributeName);
        if (kept && kept.has(record.attributeName) && value === convert(kept.get(record.attributeName))) continue;
        if (kept) kept.delete(record.attributeName);
        convertAttributes(record.target);
      } else {
        record.addedNodes.forEach(convertTree);
      }
    }
    // Nodes no longer in the page are forgotten.
    if (texts.size > 20000) for (const node of texts.keys()) if (!node.isConnected) texts.delete(node);
  }

  function restore() {
    for (const [node, original] of texts) if (node.isConnected && node.data !== original) node.data = original;
    for (const [element, kept] of attributes)
      for (const [name, original] of kept) if (element.getAttribute(name) !== original) element.setAttribute(name, original);
    texts.clear();
    attributes.clear();
  }

  function apply(traditional) {
    if (observer) observer.disconnect();
    observer = null;
    hant = traditional;
    document.documentElement.lang = hant ? "zh-Hant-TW" : "zh-CN";
    if (hant) {
      convertTree(document.body);
      document.title = convert(title);
      observer = new MutationObserver(changed);
      observer.observe(document.body, { subtree: true, childList: true, characterData: true, attributes: true,
        attributeFilter: ATTRIBUTES });
    } else {
      restore();
      document.title = title;
    }
    for (const button of document.querySelectorAll("[data-script]"))
      button.setAttribute("aria-pressed", String((button.dataset.script === "hant") === hant));
  }

  function chosen() {
    if (location.hash === "#zh-Hant" || location.hash === "#zh-Hans") {
      // Kept, as the switch keeps it: the page's address soon holds what the views hold instead.
      try {
        localStorage.setItem(KEY, location.hash === "#zh-Hant" ? "hant" : "hans");
      } catch (error) { /* for this page only */ }
      return location.hash === "#zh-Hant";
    }
    try {
      return localStorage.getItem(KEY) === "hant";
    } catch (error) {
      return false;
    }
  }

  function choose(traditional) {
    try {
      localStorage.setItem(KEY, traditional ? "hant" : "hans");
    } catch (error) { /* kept for this page only */ }
    if (location.hash === "#zh-Hant" || location.hash === "#zh-Hans")
      history.replaceState(null, "", traditional ? "#zh-Hant" : "#zh-Hans");
    if (traditional === hant) return;
    apply(traditional);
    document.dispatchEvent(new CustomEvent("vuvuvive-script", { detail: { hant } }));
  }

  const api = {
    get hant() { return hant; },
    convert,
    choose,
    // Set by the 起名 view once its engine is ready: the engine's own writing in traditional
    // characters (engineText), and the names it reads that the 测名 form does not hold.
    engine: null,
    // An engine text as 繁 shows it: in the engine's traditional characters once it is ready.
    engineText(text) {
      if (!hant) return text;
      return api.engine ? api.engine.traditionalText(text) : convert(text);
    },
  };

  document.addEventListener("click", (event) => {
    const button = event.target.closest("[data-script]");
    if (button) choose(button.dataset.script === "hant");
  });
  window.addEventListener("hashchange", () => {
    if (location.hash === "#zh-Hant" || location.hash === "#zh-Hans") choose(location.hash === "#zh-Hant");
  });
  // The page's script stands after its body: the texts are there to convert before they are drawn.
  apply(chosen());
  return api;
})();
