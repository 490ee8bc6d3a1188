#!/usr/bin/env python3
"""Writes the two forms of the web page from web/page/ and the linked engine module.

  make_web_page.py MODULE_DIR DIST_DIR VERSION [--no-poetry]
    DIST_DIR/vuvuvive-VERSION-web/  index.html, vuvuvive-engine.js, vuvuvive-engine.wasm,
                                    vuvuvive-poetry-lines.txt, LICENSE
    DIST_DIR/vuvuvive-VERSION.html  one file: the page, the module and its .wasm (as base64) inline,
                                    and the lines of the classics (as base64) at its end

The lines of the classics (data/poetry_lines.txt) are apart from the module, which is handed
them when the chooser starts: the page opens without reading them. --no-poetry leaves them out
(tools/bench-web measures what they cost the page's opening).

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


def page(version, engine_tag, engine_inline, policy_sources, poetry_tag=""):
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
                       ("@ENGINE@", engine_tag), ("@SCRIPT@", script), ("@POETRY@", poetry_tag),
                       ("@CHOOSER@", read(os.path.join(CHOOSER, "chooser.html")).rstrip("\n"))]:
        html = html.replace(key, value)
    return html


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
                  {"script": ["'self'"], "other": ["connect-src 'self'"]})
    with open(os.path.join(folder, "index.html"), "w", encoding="utf-8") as f:
        f.write(served)

    engine = inline(read(os.path.join(module_dir, "vuvuvive-engine.js")), "the engine module")
    with open(os.path.join(module_dir, "vuvuvive-engine.wasm"), "rb") as f:
        wasm = base64.b64encode(f.read()).decode()
    # A data block, not a script: page.js hands its bytes to the module.
    tags = f'<script type="application/octet-stream" id="engine-wasm">{wasm}</script>\n<script>{engine}</script>'
    # At the end of the file: the page's script runs before the parser reaches them.
    poetry_tag = "" if poetry is None else \
        f'<script type="application/octet-stream" id="poetry-lines">{base64.b64encode(poetry).decode()}</script>'
    single = page(version, tags, engine, {"script": [], "other": []}, poetry_tag)
    with open(os.path.join(dist, f"vuvuvive-{version}.html"), "w", encoding="utf-8") as f:
        f.write(single)
    print(f"make_web_page.py: {folder}/ and {dist}/vuvuvive-{version}.html")


main()
