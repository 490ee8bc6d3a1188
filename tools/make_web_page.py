#!/usr/bin/env python3
"""Writes the two forms of the web page from web/page/ and the linked engine module.

  make_web_page.py MODULE_DIR DIST_DIR VERSION [--no-poetry]
    DIST_DIR/vuvuvive-VERSION-web/  index.html, vuvuvive-engine.js, vuvuvive-engine.wasm,
                                    vuvuvive-poetry-lines.txt, LICENSE, and what makes it an app
                                    that installs and works offline: manifest.webmanifest, its
                                    icons vuvuvive-192.png and vuvuvive-512.png (drawn from
                                    res/icons/vuvuvive.svg) and the service worker vuvuvive-sw.js
    DIST_DIR/vuvuvive-VERSION.html  one file: the page, the module and its .wasm (as base64) inline,
                                    and the lines of the classics (as base64) at its end

The lines of the classics (data/poetry_lines.txt) are apart from the module, which is handed
them when the chooser starts: the page opens without reading them. --no-poetry leaves them out
(tools/bench-web measures what they cost the page's opening).

Both carry a content-security policy in the page itself. The single file may request nothing at
all; the folder may fetch its own files from where it is served (the engine's, the manifest and
its icons, the service worker), and nothing else. Inline scripts and the style sheet are allowed
by their hashes, and the module may be compiled ('wasm-unsafe-eval'); no other code runs. The
single file has no manifest and no worker: a page opened from disk can have neither.
"""
import base64
import hashlib
import json
import os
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


def digest(text):
    return "'sha256-" + base64.b64encode(hashlib.sha256(text.encode("utf-8")).digest()).decode() + "'"


def inline(text, what):
    if "</script" in text.lower() or "<!--" in text:
        sys.exit(f"make_web_page.py: {what} cannot stand inside a script element")
    return text


def page(version, engine_tag, engine_inline, policy_sources, poetry_tag="", head="", served_script=""):
    style = read(os.path.join(PAGE, "page.css")) + read(os.path.join(CHOOSER, "chooser.css")) + \
        read(os.path.join(CHOOSER, "share.css"))
    script = inline(read(os.path.join(ROOT, "web", "naming-engine.js")) + read(os.path.join(PAGE, "page.js")) +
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
    for name in files:
        with open(os.path.join(folder, name), "rb") as f:
            digest.update(name.encode() + b"\0" + f.read())
    worker = read(os.path.join(PAGE, "service-worker.js")) \
        .replace("@CACHE@", f"vuvuvive-{version}-{digest.hexdigest()[:12]}") \
        .replace("@FILES@", json.dumps(files))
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
    served = page(version, '<script src="vuvuvive-engine.js"></script>', None,
                  {"script": ["'self'"], "worker": ["'self'"], "image": ["'self'"], "other": ["connect-src 'self'", "manifest-src 'self'"]},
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
        f'<script type="application/octet-stream" id="poetry-lines">{base64.b64encode(poetry).decode()}</script>'
    single = page(version, tags, engine, {"script": [], "worker": [], "image": [], "other": []}, poetry_tag)
    with open(os.path.join(dist, f"vuvuvive-{version}.html"), "w", encoding="utf-8") as f:
        f.write(single)
    print(f"make_web_page.py: {folder}/ and {dist}/vuvuvive-{version}.html")


main()
