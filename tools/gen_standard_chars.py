#!/usr/bin/env python3
"""Builds the standard-characters text: for each character of the stroke dictionary, its level in
the 2013 national list of standard characters (通用规范汉字表) and whether GB2312 holds it
(method: tools/README.md).

Inputs:
  --unihan DIR     folder holding the Unihan_*.txt files (decompressed or .bz2)
  --dict FILE      the stroke dictionary written by gen_data.py
  --out DIR        where standard_chars.txt is written
Standard library only.
"""
import sys

import gen_data
from text_sources import dictionary_characters, number, source_arguments, write_text

# The list's serials by level: 1 to 3,500 the first, to 6,500 the second, to 8,105 the third.
LEVEL_ENDS = [(3500, 1), (6500, 2), (8105, 3)]


def level_of(serial):
    for end, level in LEVEL_ENDS:
        if serial <= end:
            return level
    sys.exit(f"gen_data: kTGH serial {serial} is past the list's end")


def build(unihan, chars):
    """The text, a line per dictionary character in GBK order: the character, its level (0 when
    the list does not hold it) and 1 when GB2312 holds it, else 0; and its figures."""
    levels = {}
    for c, value in unihan["kTGH"].items():
        year, serial = value.split()[0].split(":")
        if year == "2013":
            levels[c] = level_of(int(serial))
    lines, counts, outside, gb2312 = [], {1: 0, 2: 0, 3: 0}, [], 0
    for c in sorted(chars, key=lambda ch: ch.encode("gbk")):
        level = levels.get(c, 0)
        in_gb2312 = 1 if c in unihan["kGB0"] else 0
        gb2312 += in_gb2312
        if level:
            counts[level] += 1
        else:
            outside.append(c)
        lines.append(f"{c} {level} {in_gb2312}")
    text = "".join(line + "\n" for line in lines)
    figures = [
        f"- standard characters: {number(len(lines))} lines, {number(len(text.encode('gbk')))} bytes;"
        f" 一级 {number(counts[1])}, 二级 {number(counts[2])}, 三级 {number(counts[3])},"
        f" outside the list {len(outside)}: {''.join(outside)}",
        f"- dictionary characters in GB2312: {number(gb2312)}; not: {number(len(lines) - gb2312)}",
    ]
    return text, figures


def main():
    args = source_arguments(__doc__, "unihan").parse_args()

    unihan = gen_data.read_unihan(args.unihan, ["Unihan_OtherMappings.txt", "Unihan_IRGSources.txt"],
                                  ["kTGH", "kGB0"])
    text, figures = build(unihan, dictionary_characters(args.dict))
    write_text(args.out, "standard_chars.txt", text, figures)


if __name__ == "__main__":
    main()
