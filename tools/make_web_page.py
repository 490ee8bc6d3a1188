#!/usr/bin/env python3
"""Writes the two forms of the web page from web/page/ and the linked engine module.

  make_web_page.py MODULE_DIR DIST_DIR VERSION [--no-poetry]
    DIST_DIR/vuvuvive-VERSION-web/  index.html, vuvuvive-engine.js, vuvuvive-engine.wasm,
                                    vuvuvive-poetry-lines.txt, vuvuvive-traditional.txt, LICENSE,
                                    and what makes it an app that installs and works offline:
                                    manifest.webmanifest, its icons vuvuvive-192.png and
                                    vuvuvive-512.png (drawn from res/icons/vuvuvive.svg) and the
                                    service worker vuvuvive-sw.js
    DIST_DIR/vuvuvive-VERSION.html  one file: the page, the module and its .wasm (as base64) inline,
                                    and the lines of the classics and the text of traditional
                                    characters (as base64) at its end

The lines of the classics (data/poetry_lines.txt) and the text of traditional characters
(data/traditional.txt) are apart from the module, which is handed them when the chooser starts:
the page opens without reading them. --no-poetry leaves the lines out (tools/bench-web measures
what they cost the page's opening).

The page's own texts in traditional characters, for its 繁 switch, are converted here with
OpenCC's s2twp (Taiwan's usage), run by run of characters, and then corrected where a reading of
them found fault (web/page/hant-corrections.tsv).

Both carry a content-security policy in the page itself. The single file may request nothing at
all; the folder may fetch its own files from where it is served (the engine's, the manifest and
its icons, the service worker), and nothing else. Inline scripts and the style sheet are allowed
by their hashes, and the module may be compiled ('wasm-unsafe-eval'); no other code runs. The
single file has no manifest and no worker: a page opened from disk can have neither.
"""
import base64
import glob
import hashlib
import json
import os
import re
import shutil
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
PAGE = os.path.join(ROOT, "web", "page")
CHOOSER = os.path.join(ROOT, "web", "chooser")
# The 起名 view's scripts, in the order they need each other.
CHOOSER_SCRIPTS = ["chooser-engine.js", "chooser-worker.js", "chooser-bridge.js", "name-table.js", "name-facts.js",
                   "birth-chart.js", "grid-drawing.js", "shortlist.js", "shortlist-view.js", "chooser-view.js",
                   "name-card.js", "card-share.js", "chooser-main.js"]
# The address that holds the views' state, read and written before the views start.
ADDRESS_SCRIPTS = ["page-address.js", "address-sync.js"]
# The installed app's: its name, colours and icons (res/icons/vuvuvive.svg drawn at each size).
APP_NAME = "五格取名"
THEME_COLOUR = "#b3261e"
BACKGROUND_COLOUR = "#faf7f2"
ICON_SIZES = [192, 512]
ICON_SOURCE = os.path.join(ROOT, "res", "icons", "vuvuvive.svg")


def read(path):
    with open(path, encoding="utf-8") as f:
        return f.read()


# A run of characters, as web/page/script-switch.js cuts a text to look it up.
RUN = re.compile("[\u3400-\u9fff\u3000-\u303f\uff01-\uff5e…—·“”]+")


def page_runs():
    """Every run of characters of the page's texts: its HTML and scripts, without their comments,
    the calendar's names that the birth chart shows, the characters that no one names a child with,
    which the chooser lists, and the works of the classics that it offers."""
    sources = sorted(glob.glob(os.path.join(PAGE, "*.html")) + glob.glob(os.path.join(PAGE, "*.js")) +
                     glob.glob(os.path.join(CHOOSER, "*.html")) + glob.glob(os.path.join(CHOOSER, "*.js")) +
                     [os.path.join(ROOT, "web", "naming-engine.js"), os.path.join(ROOT, "calendar", "CalendarNames.cpp")])
    runs = set()
    for path in sources:
        text = read(path)
        if not path.endswith(".html"):
            text = re.sub(r"/\*.*?\*/", "", text, flags=re.S)
            text = re.sub(r"(^|[\s;,{}()])//.*$", r"\1", text, flags=re.M)
        runs.update(RUN.findall(text))
    with open(os.path.join(ROOT, "data", "poetry_lines.txt"), "rb") as f:
        runs.update(line.split("\t")[0] for line in f.read().decode("gbk").split("\n") if "\t" in line)
    # The characters of the lexicon that no one names a child with (不宜), which the chooser lists.
    with open(os.path.join(ROOT, "data", "name_chars.txt"), "rb") as f:
        runs.add("".join(line[0] for line in f.read().decode("gbk").split("\n") if line.split(" ")[2:3] == ["不宜"]))
    return sorted(runs)


def hant_texts():
    """{"phrases": {run: its traditional text}, "characters": {character: its traditional one}},
    each only where they differ. A run is looked up whole; a text the page puts together at run
    time falls back to its characters, but a character of Big5 is never changed alone: it is a
    traditional character too (台, 云, 凶 stand as they are in 台灣, 吉凶)."""
    runs = page_runs()
    characters = sorted({c for run in runs for c in run})
    lines = runs + characters
    out = subprocess.run(["opencc", "-c", "s2twp.json"], input="".join(line + "\n" for line in lines),
                         capture_output=True, text=True, encoding="utf-8", check=True).stdout.split("\n")
    if len(out) < len(lines):
        sys.exit("make_web_page.py: opencc did not give one line for each text")
    converted = dict(zip(lines, out))
    corrections = {}
    for line in read(os.path.join(PAGE, "hant-corrections.tsv")).splitlines():
        if line and not line.startswith("#"):
            simplified, traditional = line.split("\t")
            corrections[simplified] = traditional
    phrases = {}
    for run in runs:
        shown = corrections.get(run, converted[run])
        if shown != run:
            phrases[run] = shown
    chars = {}
    for c in characters:
        try:
            c.encode("big5")
            continue
        except UnicodeError:
            pass
        if converted[c] != c and len(converted[c]) == 1:
            chars[c] = corrections.get(c, converted[c])
    return {"phrases": phrases, "characters": chars}


def digest(text):
    return "'sha256-" + base64.b64encode(hashlib.sha256(text.encode("utf-8")).digest()).decode() + "'"


def inline(text, what):
    if "</script" in text.lower() or "<!--" in text:
        sys.exit(f"make_web_page.py: {what} cannot stand inside a script element")
    return text


def page(version, engine_tag, engine_inline, policy_sources, hant, poetry_tag="", head="", served_script=""):
    style = read(os.path.join(PAGE, "page.css")) + read(os.path.join(CHOOSER, "chooser.css")) + \
        read(os.path.join(CHOOSER, "share.css"))
    script = inline("const PAGE_HANT = " + json.dumps(hant, ensure_ascii=False, sort_keys=True) + ";\n" +
                    read(os.path.join(ROOT, "web", "naming-engine.js")) + read(os.path.join(PAGE, "script-switch.js")) +
                    read(os.path.join(PAGE, "page.js")) +
                    "".join(read(os.path.join(PAGE, name)) for name in ADDRESS_SCRIPTS) +
                    "".join(read(os.path.join(CHOOSER, name)) for name in CHOOSER_SCRIPTS) + served_script,
                    "the page's script")
    scripts = [script] + ([engine_inline] if engine_inline else [])
    policy = "; ".join([
        "default-src 'none'",
        "script-src " + " ".join(policy_sources["script"] + [digest(s) for s in scripts] + ["'wasm-unsafe-eval'"]),
        "style-src " + digest(style),
        # (the folder's manifest icons)
        "img-src " + " ".join(["data:"] + policy_sources["image"]),
        # The chooser's worker, made from the page's own module script (and the folder's service worker).
        "worker-src " + " ".join(policy_sources["worker"] + ["blob:"]),
        *policy_sources["other"],
        "base-uri 'none'",
        "form-action 'none'",
    ])
    html = read(os.path.join(PAGE, "index.html"))
    licence = read(os.path.join(ROOT, "LICENSE")).replace("--", "- -").strip()
    for key, value in [("@LICENSE@", licence), ("@POLICY@", policy), ("@STYLE@", style), ("@VERSION@", version),
                       ("@ENGINE@", engine_tag), ("@SCRIPT@", script), ("@POETRY@", poetry_tag), ("@HEAD@", head),
                       ("@CHOOSER@", read(os.path.join(CHOOSER, "chooser.html")).rstrip("\n"))]:
        html = html.replace(key, value)
    return html


def write_app_files(folder, version):
    """The manifest, its icons and the service worker of the served folder; the worker's cache is
    named by the version and a digest of the files it keeps, so that any new build replaces it."""
    icons = []
    for size in ICON_SIZES:
        name = f"vuvuvive-{size}.png"
        subprocess.run(["rsvg-convert", "-w", str(size), "-h", str(size), "-o", os.path.join(folder, name), ICON_SOURCE],
                       check=True)
        icons.append({"src": name, "sizes": f"{size}x{size}", "type": "image/png", "purpose": "any"})
    manifest = {
        "name": APP_NAME, "short_name": APP_NAME, "description": "按五格笔画数理测名、起名；名字只在本机计算。",
        "lang": "zh-CN", "id": "./", "start_url": "./", "scope": "./", "display": "standalone",
        "theme_color": THEME_COLOUR, "background_color": BACKGROUND_COLOUR, "icons": icons,
    }
    with open(os.path.join(folder, "manifest.webmanifest"), "w", encoding="utf-8") as f:
        json.dump(manifest, f, ensure_ascii=False, indent=2)
        f.write("\n")
    files = sorted(os.listdir(folder))
    digest = hashlib.sha256()
    # Each file's own SHA-256 too: the worker keeps a file only when what it fetched is this.
    sums = {}
    for name in files:
        with open(os.path.join(folder, name), "rb") as f:
            content = f.read()
        digest.update(name.encode() + b"\0" + content)
        sums[name] = hashlib.sha256(content).hexdigest()
    worker = read(os.path.join(PAGE, "service-worker.js")) \
        .replace("@CACHE@", f"vuvuvive-{version}-{digest.hexdigest()[:12]}") \
        .replace("@FILES@", json.dumps(sums, indent=2))
    with open(os.path.join(folder, "vuvuvive-sw.js"), "w", encoding="utf-8") as f:
        f.write(worker)


def main():
    args = [a for a in sys.argv[1:] if a != "--no-poetry"]
    if len(args) != 3 or len(sys.argv) > 5:
        sys.exit(__doc__)
    module_dir, dist, version = args
    poetry = None
    if "--no-poetry" not in sys.argv:
        with open(os.path.join(ROOT, "data", "poetry_lines.txt"), "rb") as f:
            poetry = f.read()
    folder = os.path.join(dist, f"vuvuvive-{version}-web")
    if os.path.isdir(folder):
        shutil.rmtree(folder)
    os.makedirs(folder)
    for name in ("vuvuvive-engine.js", "vuvuvive-engine.wasm"):
        shutil.copyfile(os.path.join(module_dir, name), os.path.join(folder, name))
    shutil.copyfile(os.path.join(ROOT, "LICENSE"), os.path.join(folder, "LICENSE"))
    if poetry is not None:
        with open(os.path.join(folder, "vuvuvive-poetry-lines.txt"), "wb") as f:
            f.write(poetry)
    with open(os.path.join(ROOT, "data", "traditional.txt"), "rb") as f:
        traditional = f.read()
    with open(os.path.join(folder, "vuvuvive-traditional.txt"), "wb") as f:
        f.write(traditional)
    hant = hant_texts()
    served = page(version, '<script src="vuvuvive-engine.js"></script>', None,
                  {"script": ["'self'"], "worker": ["'self'"], "image": ["'self'"], "other": ["connect-src 'self'", "manifest-src 'self'"]},
                  hant,
                  head=f'<link rel="manifest" href="manifest.webmanifest">\n<meta name="theme-color" content="{THEME_COLOUR}">',
                  served_script=read(os.path.join(PAGE, "install.js")))
    with open(os.path.join(folder, "index.html"), "w", encoding="utf-8") as f:
        f.write(served)
    write_app_files(folder, version)

    engine = inline(read(os.path.join(module_dir, "vuvuvive-engine.js")), "the engine module")
    with open(os.path.join(module_dir, "vuvuvive-engine.wasm"), "rb") as f:
        wasm = base64.b64encode(f.read()).decode()
    # A data block, not a script: page.js hands its bytes to the module.
    tags = f'<script type="application/octet-stream" id="engine-wasm">{wasm}</script>\n<script>{engine}</script>'
    # At the end of the file: the page's script runs before the parser reaches them.
    poetry_tag = "" if poetry is None else \
        f'<script type="application/octet-stream" id="poetry-lines">{base64.b64encode(poetry).decode()}</script>\n'
    poetry_tag += \
        f'<script type="application/octet-stream" id="traditional-chars">{base64.b64encode(traditional).decode()}</script>'
    single = page(version, tags, engine, {"script": [], "worker": [], "image": [], "other": []}, hant, poetry_tag)
    with open(os.path.join(dist, f"vuvuvive-{version}.html"), "w", encoding="utf-8") as f:
        f.write(single)
    print(f"make_web_page.py: {folder}/ and {dist}/vuvuvive-{version}.html")


main()
