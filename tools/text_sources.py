"""What the generators of the built-in texts share: their options over chinese-poetry, the
conversion to simplified characters, the stroke dictionary's characters and how figures print.
Standard library only.
"""
import argparse
import os
import subprocess
import sys


def source_arguments(doc, *sources):
    """The options of a generator: a folder or file for each of its sources, the stroke
    dictionary and the folder its text goes to; a caller adds any other before parsing."""
    ap = argparse.ArgumentParser(description=doc.splitlines()[0])
    for source in sources:
        ap.add_argument(f"--{source}", required=True)
    ap.add_argument("--dict", required=True)
    ap.add_argument("--out", required=True)
    return ap


def poetry_arguments(doc):
    """The options of a generator that reads the chinese-poetry package."""
    ap = source_arguments(doc, "poetry")
    ap.add_argument("--opencc", default="opencc")
    return ap.parse_args()


def write_text(folder, name, text, figures):
    """Writes a built-in text in GBK into `folder` and prints the figures tools/README.md quotes."""
    with open(os.path.join(folder, name), "wb") as fh:
        fh.write(text.encode("gbk"))
    print("\n".join(figures))


def simplified(texts, opencc, program):
    """Each text in simplified characters, converted one per line in a single call."""
    if any("\n" in t for t in texts):
        sys.exit(f"{program}: a text holds a line break")
    out = subprocess.run([opencc, "-c", "t2s.json"], input="".join(t + "\n" for t in texts),
                         capture_output=True, text=True, encoding="utf-8", check=True).stdout
    lines = out.split("\n")[:len(texts)]
    if len(lines) != len(texts):
        sys.exit(f"{program}: opencc did not give one line for each text")
    return lines


def dictionary_characters(path):
    """The characters of the stroke dictionary (GBK)."""
    with open(path, "rb") as fh:
        text = fh.read().decode("gbk")
    return {token[0] for token in text.split() if len(token) > 1 and token[1] == "("}


def number(n):
    return f"{n:,}"
