// 生成图片: the card of a name (under either view's analysis) or of the shortlist's comparison,
// drawn by name-card.js on a canvas, made a PNG and handed to the system's share sheet where the
// browser can share files (a phone's), else saved as vuvuvive-NAME.png. Nothing is sent by the
// page itself.
"use strict";

const CardShare = (() => {
  const family = () => getComputedStyle(document.documentElement).fontFamily;

  function layout(kind, data) {
    const measure = NameCard.measurer(document.createElement("canvas").getContext("2d"), family());
    return kind === "name" ? NameCard.layoutName(data, measure) : NameCard.layoutComparison(data, measure);
  }

  // The card painted on a canvas of its own size; with `only`, that part of it alone.
  function canvas(cardLayout, only) {
    const element = document.createElement("canvas");
    element.width = cardLayout.width;
    element.height = cardLayout.height;
    // In 繁 the card's texts too are shown in traditional characters (a character is as wide in either).
    const shown = !PageScript.hant ? cardLayout : { ...cardLayout,
      items: cardLayout.items.map((item) => (item.type === "text" ? { ...item, text: PageScript.convert(item.text) } : item)) };
    NameCard.paint(element.getContext("2d"), shown, family(), only);
    return element;
  }

  function save(blob, fileName) {
    const url = URL.createObjectURL(blob);
    const link = document.createElement("a");
    link.href = url;
    link.download = fileName;
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(url), 1000);
  }

  // Draws the card, then shares or saves it; says which beside the button.
  async function send(kind, data, names, info) {
    const cardLayout = layout(kind, data);
    const fileName = NameCard.fileName(names);
    CardShare.last = { layout: cardLayout, fileName };
    info.textContent = "正在生成图片…";
    try {
      const blob = await new Promise((resolve, reject) =>
        canvas(cardLayout).toBlob((made) => (made ? resolve(made) : reject(new Error("画布没有生成图片"))), "image/png"));
      const file = new File([blob], fileName, { type: "image/png" });
      if (navigator.canShare && navigator.canShare({ files: [file] })) {
        try {
          await navigator.share({ files: [file], title: names.join("、") + " · " + NameCard.SITE });
          info.textContent = `已把 ${fileName} 交给分享`;
          return;
        } catch (error) {
          if (error.name === "AbortError") {
            info.textContent = "已取消分享";
            return;
          }
          // Sharing refused (no share target, say): the file is saved instead.
        }
      }
      save(blob, fileName);
      info.textContent = `已保存图片 ${fileName}`;
    } catch (error) {
      info.textContent = "无法生成图片：" + error.message;
    }
  }

  // A 生成图片 button with the line that says what became of the card.
  function actions(where, onClick) {
    const box = document.createElement("div");
    box.className = "card-actions";
    const button = document.createElement("button");
    button.type = "button";
    button.name = "card";
    button.textContent = "生成图片";
    const info = document.createElement("output");
    info.setAttribute("name", "card-info");
    info.setAttribute("aria-live", "polite");
    button.addEventListener("click", () => onClick(info));
    box.append(button, info);
    where.after(box);
    return box;
  }

  let judgeActions = null;
  let judged = null;

  return {
    last: null, // the latest card's layout and file name, for the browser tests

    // The three buttons, once the 起名 view has started (chooser-main.js).
    start(view) {
      const details = (row) => ({ row, drawing: view.details.details(row.name).drawing });
      actions(view.root.querySelector(".chosen h2"), (info) => {
        if (view.chosenRow) send("name", details(view.chosenRow), [view.chosenRow.name], info);
      });
      const compare = actions(view.root.querySelector('[name="s-compare"]'), (info) => {
        const entries = view.shortlist.entries.filter((entry) => view.shortlistView.compared.has(entry.name));
        if (entries.length) send("comparison", entries, entries.map((entry) => entry.name), info);
      });
      compare.querySelector("button").textContent = "比较生成图片";
      compare.classList.add("compare-card");
      judgeActions = actions(document.querySelector('[name="judge-facts"]'), (info) => {
        if (judged) send("name", judged, [judged.row.name], info);
      });
      judgeActions.hidden = !judged;
    },

    // 测名's 查询 gave these details of a whole name, or none (a list of candidates, 帮助).
    judged(found) {
      judged = found;
      if (!judgeActions) return;
      judgeActions.hidden = !found;
      judgeActions.querySelector("output").textContent = "";
    },

    layout,
    canvas,
  };
})();
