#!/usr/bin/env python3
"""Writes the two forms of the web page from web/page/ and the linked engine module.

  make_web_page.py MODULE_DIR DIST_DIR VERSION
    DIST_DIR/vuvuvive-VERSION-web/  index.html, vuvuvive-engine.js, vuvuvive-engine.wasm, LICENSE
    DIST_DIR/vuvuvive-VERSION.html  one file: the page, the module and its .wasm (as base64) inline

Both carry a content-security policy in the page itself. The single file may request nothing at
all; the folder may fetch its own engine files from where it is served, and nothing else. Inline
scripts and the style sheet are allowed by their hashes, and the module may be compiled
('wasm-unsafe-eval'); no other code runs.
"""
import base64
import hashlib
import os
import shutil
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
PAGE = os.path.join(ROOT, "web", "page")
CHOOSER = os.path.join(ROOT, "web", "chooser")
# The 起名 view's scripts, in the order they need each other.
CHOOSER_SCRIPTS = ["chooser-engine.js", "chooser-worker.js", "chooser-bridge.js", "name-table.js", "name-facts.js",
                   "birth-chart.js", "grid-drawing.js", "shortlist.js", "shortlist-view.js", "chooser-view.js",
                   "chooser-main.js"]


def read(path):
    with open(path, encoding="utf-8") as f:
        return f.read()


def digest(text):
    return "'sha256-" + base64.b64encode(hashlib.sha256(text.encode("utf-8")).digest()).decode() + "'"


def inline(text, what):
    if "</script" in text.lower() or "<!--" in text:
        sys.exit(f"make_web_page.py: {what} cannot stand inside a script element")
    return text


def page(version, engine_tag, engine_inline, policy_sources):
    style = read(os.path.join(PAGE, "page.css")) + read(os.path.join(CHOOSER, "chooser.css"))
    script = inline(read(os.path.join(ROOT, "web", "naming-engine.js")) + read(os.path.join(PAGE, "page.js")) +
                    "".join(read(os.path.join(CHOOSER, name)) for name in CHOOSER_SCRIPTS),
                    "the page's script")
    scripts = [script] + ([engine_inline] if engine_inline else [])
    policy = "; ".join([
        "default-src 'none'",
        "script-src " + " ".join(policy_sources["script"] + [digest(s) for s in scripts] + ["'wasm-unsafe-eval'"]),
        "style-src " + digest(style),
        "img-src data:",
        # The chooser's worker, made from the page's own module script.
        "worker-src blob:",
        *policy_sources["other"],
        "base-uri 'none'",
        "form-action 'none'",
    ])
    html = read(os.path.join(PAGE, "index.html"))
    licence = read(os.path.join(ROOT, "LICENSE")).replace("--", "- -").strip()
    for key, value in [("@LICENSE@", licence), ("@POLICY@", policy), ("@STYLE@", style), ("@VERSION@", version),
                       ("@ENGINE@", engine_tag), ("@SCRIPT@", script),
                       ("@CHOOSER@", read(os.path.join(CHOOSER, "chooser.html")).rstrip("\n"))]:
        html = html.replace(key, value)
    return html


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    module_dir, dist, version = sys.argv[1:]
    folder = os.path.join(dist, f"vuvuvive-{version}-web")
    if os.path.isdir(folder):
        shutil.rmtree(folder)
    os.makedirs(folder)
    for name in ("vuvuvive-engine.js", "vuvuvive-engine.wasm"):
        shutil.copyfile(os.path.join(module_dir, name), os.path.join(folder, name))
    shutil.copyfile(os.path.join(ROOT, "LICENSE"), os.path.join(folder, "LICENSE"))
    served = page(version, '<script src="vuvuvive-engine.js"></script>', None,
                  {"script": ["'self'"], "other": ["connect-src 'self'"]})
    with open(os.path.join(folder, "index.html"), "w", encoding="utf-8") as f:
        f.write(served)

    engine = inline(read(os.path.join(module_dir, "vuvuvive-engine.js")), "the engine module")
    with open(os.path.join(module_dir, "vuvuvive-engine.wasm"), "rb") as f:
        wasm = base64.b64encode(f.read()).decode()
    # A data block, not a script: page.js hands its bytes to the module.
    tags = f'<script type="application/octet-stream" id="engine-wasm">{wasm}</script>\n<script>{engine}</script>'
    single = page(version, tags, engine, {"script": [], "other": []})
    with open(os.path.join(dist, f"vuvuvive-{version}.html"), "w", encoding="utf-8") as f:
        f.write(single)
    print(f"make_web_page.py: {folder}/ and {dist}/vuvuvive-{version}.html")


main()
