#!/usr/bin/env python3
"""Builds the namesakes text: the whole names that are a famous person's or a well-known place's,
from THUOCL's 历史名人 and 地名 lists (method: tools/README.md).

Inputs:
  --thuocl DIR     THUOCL's data folder (THUOCL_lishimingren.txt, THUOCL_diming.txt)
  --poetry DIR     the unpacked chinese-poetry package, for the surnames of its 百家姓
  --opencc CMD     the opencc command (t2s.json is used on the 百家姓)
  --dict FILE      the stroke dictionary written by gen_data.py
  --out DIR        where namesakes.txt is written
Standard library only.
"""
import os
import re
import sys

from gen_name_use import surnames
from text_sources import dictionary_characters, number, source_arguments, write_text

PERSONS = "THUOCL_lishimingren.txt"
PLACES = "THUOCL_diming.txt"
# A place is well known when THUOCL counts it in at least this many documents, written with the
# word for its rank: a province, city, county or district (张家口市, 黄山市); the name is the
# place without that word. A bare 地名 word is too often a common noun (高山, 万里, 公园).
PLACE_MIN_COUNT = 1000
PLACE_RANKS = "省市县区"


def read_list(folder, name):
    """(word, count) for each line of a THUOCL list; its files mix CR and LF line ends."""
    with open(os.path.join(folder, name), encoding="utf-8-sig") as fh:
        text = fh.read()
    words = []
    for line in re.split(r"\r\n|\r|\n", text):
        parts = line.split("\t")
        count = re.match(r"\s*(\d+)", parts[1]) if len(parts) == 2 else None
        if count:
            words.append((parts[0].strip(), int(count.group(1))))
    if not words:
        sys.exit(f"gen_namesakes: {name} holds no words")
    return words


def is_name(word, compound, single, chars):
    """A surname of the 百家姓 and one or two given characters, every one of the dictionary."""
    if not word or not all(c in chars for c in word):
        return False
    if word[:2] in compound and 3 <= len(word) <= 4:
        return True
    return word[0] in single and 2 <= len(word) <= 3


def build(persons, places, compound, single, chars):
    found = {}
    person_names = 0
    for word, _count in persons:
        if is_name(word, compound, single, chars) and "人" not in found.setdefault(word, ""):
            found[word] += "人"
            person_names += 1
    place_names = 0
    for word, count in places:
        if count < PLACE_MIN_COUNT or len(word) < 3 or word[-1] not in PLACE_RANKS:
            continue
        stem = word[:-1]
        if is_name(stem, compound, single, chars) and "地" not in found.setdefault(stem, ""):
            found[stem] += "地"
            place_names += 1
    lines = [f"{w} {kind}" for w in sorted(found, key=lambda w: w.encode("gbk")) for kind in found[w]]
    text = "".join(line + "\n" for line in lines)
    both = sum(1 for kinds in found.values() if len(kinds) == 2)
    figures = [
        f"- namesakes: {number(len(lines))} lines, {number(len(text.encode('gbk')))} bytes; of"
        f" {number(len(persons))} famous people {number(person_names)} names, of"
        f" {number(len(places))} places {number(place_names)} names ({PLACE_MIN_COUNT} documents or"
        f" more), {both} both",
    ]
    return text, figures


def main():
    ap = source_arguments(__doc__, "thuocl", "poetry")
    ap.add_argument("--opencc", default="opencc")
    args = ap.parse_args()

    compound, single = surnames(args.poetry, args.opencc)
    text, figures = build(read_list(args.thuocl, PERSONS), read_list(args.thuocl, PLACES), compound, single,
                          dictionary_characters(args.dict))
    write_text(args.out, "namesakes.txt", text, figures)


if __name__ == "__main__":
    main()
