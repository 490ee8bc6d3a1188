#!/usr/bin/env python3
"""Builds the character-commonness text: how often each dictionary character stands in real given
names, of both sexes and of each, from ngender's counts (method: tools/README.md).

Inputs:
  --ngender FILE   ngender's charfreq.csv (header char,male,female)
  --dict FILE      the stroke dictionary written by gen_data.py
  --out DIR        where char_commonness.txt is written
Standard library only.
"""
import csv
import sys

from text_sources import dictionary_characters, number, source_arguments, write_text

# Shares in millionths. Men's names are about twice as many as women's in the counts, so each
# sex's share is of its own total and both sexes' share is the mean of the two.
MILLION = 1_000_000


def build(rows, chars):
    male_total = sum(int(r["male"]) for r in rows)
    female_total = sum(int(r["female"]) for r in rows)
    if not male_total or not female_total:
        sys.exit("gen_char_commonness: the counts are empty")
    lines, classes = [], [0, 0, 0]
    by_char = {r["char"]: r for r in rows}
    for c in sorted(chars, key=lambda ch: ch.encode("gbk")):
        r = by_char.get(c)
        if not r:
            continue
        male = round(int(r["male"]) * MILLION / male_total)
        female = round(int(r["female"]) * MILLION / female_total)
        both = round((int(r["male"]) / male_total + int(r["female"]) / female_total) * MILLION / 2)
        if both == 0 and male == 0 and female == 0:
            continue
        classes[0 if both >= 1000 else 1 if both >= 100 else 2] += 1
        lines.append(f"{c} {both} {male} {female}")
    text = "".join(line + "\n" for line in lines)
    figures = [
        f"- character commonness: {number(len(lines))} lines, {number(len(text.encode('gbk')))} bytes;"
        f" of {number(len(rows))} characters counted in {number(male_total)} men's and"
        f" {number(female_total)} women's given-name characters; 常见 (0.1% or more) {number(classes[0])},"
        f" 较常见 (0.01% or more) {number(classes[1])}, 少见 {number(classes[2])}, the other"
        f" {number(len(chars) - len(lines))} of the dictionary at none (below half a millionth)",
    ]
    return text, figures


def main():
    args = source_arguments(__doc__, "ngender").parse_args()

    with open(args.ngender, encoding="utf-8") as fh:
        rows = list(csv.DictReader(fh))
    text, figures = build(rows, dictionary_characters(args.dict))
    write_text(args.out, "char_commonness.txt", text, figures)


if __name__ == "__main__":
    main()
