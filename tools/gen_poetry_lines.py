#!/usr/bin/env python3
"""Builds the built-in GBK text of lines from the classics, from which names are drawn.

Inputs (see tools/README.md for where they come from and the method):
  --poetry DIR     the unpacked chinese-poetry package (the folder holding dist/)
  --opencc CMD     the opencc command (t2s.json is used)
  --dict FILE      the stroke dictionary (GBK), whose characters a line must hold two of
  --out DIR        where poetry_lines.txt is written
Standard library only.
"""
import json
import os
import re
import sys

from text_sources import dictionary_characters, number, poetry_arguments, simplified

# A line is the text between two of these marks (窈窕淑女).
LINE_BREAKS = "，。？！；：、“”‘’《》「」『』（）<>,.?!;:()\u3000 \n"
HAN = re.compile(r"[\u4e00-\u9fff]+")




def load(poetry, path):
    with open(os.path.join(poetry, path), encoding="utf-8") as fh:
        return json.load(fh)


def works(poetry, opencc):
    """(work, [(title, author, [paragraph])]) in the text's order, all in simplified characters."""
    shijing = [(p["title"], "", p["content"]) for p in load(poetry, "dist/shijing/shijing.json")]
    chuci = [(p["title"], p["author"], p["content"]) for p in load(poetry, "dist/chuci/chuci.json")]
    lunyu = [(p["chapter"], "", p["paragraphs"]) for p in load(poetry, "dist/lunyu/lunyu.json")]
    tang = []
    for group in load(poetry, "dist/mengxue/tangshisanbaishou.json")["content"]:
        for p in group["content"]:
            tang.append((p["subchapter"] or p["chapter"], p["author"], p["paragraphs"]))
    # The package holds 唐诗三百首 in traditional characters only.
    flat = [t for title, author, paragraphs in tang for t in [title, author] + paragraphs]
    flat = iter(simplified(flat, opencc, "gen_poetry_lines"))
    tang = [(next(flat), next(flat), [next(flat) for _ in paragraphs]) for _t, _a, paragraphs in tang]
    song = [(p["rhythmic"], p["author"], p["paragraphs"]) for p in load(poetry, "dist/songci/宋词三百首.json")]
    return [("诗经", shijing), ("楚辞", chuci), ("论语", lunyu), ("唐诗三百首", tang), ("宋词三百首", song)]




def encodable(text):
    try:
        text.encode("gbk")
        return True
    except UnicodeEncodeError:
        return False


def field(text):
    """A title or author as one field: no tab, no line break, the middle dot that GBK holds."""
    return re.sub(r"[\t\r\n]+", " ", text).replace("\u30fb", "\u00b7").strip()




def main():
    args = poetry_arguments(__doc__)

    in_dictionary = dictionary_characters(args.dict)
    out = []
    figures = []
    poems_in_all = lines_in_all = left_in_all = 0
    for work, poems in works(args.poetry, args.opencc):
        kept_poems = kept_lines = left_out = 0
        for title, author, paragraphs in poems:
            lines = []
            for paragraph in paragraphs:
                for line in re.split("[" + re.escape(LINE_BREAKS) + "]+", paragraph):
                    if not line:
                        continue
                    # A line of characters only, every one of them one that the text can hold.
                    if not HAN.fullmatch(line) or not encodable(line) or \
                            sum(c in in_dictionary for c in line) < 2:
                        left_out += 1
                        continue
                    lines.append(line)
            if not lines:
                continue
            header = f"{work}\t{field(title)}\t{field(author)}"
            if not encodable(header):
                sys.exit(f"gen_poetry_lines: GBK cannot hold the title or author of {header}")
            out.append(header)
            out += lines
            kept_poems += 1
            kept_lines += len(lines)
        figures.append(f"{work} {number(kept_poems)} ({number(kept_lines)} lines)")
        poems_in_all += kept_poems
        lines_in_all += kept_lines
        left_in_all += left_out
    text = "".join(line + "\n" for line in out)
    data = text.encode("gbk")
    if len(data) > 2_000_000:
        sys.exit(f"gen_poetry_lines: the text would be {number(len(data))} bytes, more than 2 MB")
    os.makedirs(args.out, exist_ok=True)
    with open(os.path.join(args.out, "poetry_lines.txt"), "wb") as fh:
        fh.write(data)
    print(f"- poetry lines: {len(figures)} works, {number(poems_in_all)} poems, {number(lines_in_all)} lines,"
          f" {number(len(data))} bytes; {number(left_in_all)} lines left out")
    print(f"- poems by work: {', '.join(figures)}")


if __name__ == "__main__":
    main()
