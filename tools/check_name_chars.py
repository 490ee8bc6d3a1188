#!/usr/bin/env python3
"""Checks the team's name-character lexicon, data/name_chars.txt, against the other texts.

usage: check_name_chars.py DATA_DIR

Each line: the character, then after one blank each its use in names (男 女 中), its standing
(常用 古雅 少用 不宜), for a 常用 or 古雅 line the time of its names (当代 经典 年代), the reading
names give it (one, or two joined by /) and its meaning in a name (1 to 12 characters, no blank). The lines are in GBK order, each character once, each a
dictionary character; a reading is one of the character's readings in the tones text (or its
first in the stroke dictionary when the tones text has none); every dictionary character of the
common list has a line. Prints the figures that tools/README.md quotes, one Markdown list line
each; exits 1 on the first faults, listing them. Standard library only.
"""
import os
import sys
from collections import Counter

GENDERS = ["男", "女", "中"]
STANDINGS = ["常用", "古雅", "少用", "不宜"]
ERAS = ["当代", "经典", "年代"]
TIMED = ("常用", "古雅")  # the standings whose lines say the time of their names


def read_gbk(folder, name):
    with open(os.path.join(folder, name), "rb") as fh:
        return fh.read().decode("gbk")


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__.strip().splitlines()[2])
    data = sys.argv[1]
    dictionary = {}
    for token in read_gbk(data, "stroke_dict.txt").split():
        if len(token) > 1 and token[1] == "(":
            dictionary.setdefault(token[0], token.rsplit("(", 1)[1].rstrip(")").split("、")[0])
    tones = {}
    for line in read_gbk(data, "tones.txt").splitlines():
        parts = line.split(" ")
        tones[parts[0]] = parts[1:]
    common = [c for c in read_gbk(data, "common_chars.txt").strip() if c in dictionary]

    faults = []
    lines = read_gbk(data, "name_chars.txt").split("\n")
    if lines[-1] != "":
        faults.append("the text does not end with a line feed")
    lexicon = {}
    eras = Counter()
    previous = None
    for n, line in enumerate(lines[:-1], 1):
        fields = line.split(" ")
        timed = len(fields) > 2 and fields[2] in TIMED
        if len(fields) != (6 if timed else 5) or any(not f for f in fields):
            what = "six fields (with the time)" if timed else "five fields"
            faults.append(f"line {n}: {what}, each after one blank: {line!r}")
            continue
        era = fields.pop(3) if timed else None
        char, gender, standing, readings, meaning = fields
        if timed and era not in ERAS:
            faults.append(f"line {n}: {char}'s time {era!r} is none of {' '.join(ERAS)}")
        if len(char) != 1 or char not in dictionary:
            faults.append(f"line {n}: {char!r} is not a character of the stroke dictionary")
            continue
        if char in lexicon:
            faults.append(f"line {n}: {char} has a line already")
        if previous is not None and char.encode("gbk") <= previous.encode("gbk"):
            faults.append(f"line {n}: {char} is out of GBK order")
        previous = char
        if gender not in GENDERS:
            faults.append(f"line {n}: {char}'s use {gender!r} is none of {' '.join(GENDERS)}")
        if standing not in STANDINGS:
            faults.append(f"line {n}: {char}'s standing {standing!r} is none of {' '.join(STANDINGS)}")
        if len(meaning) > 12:
            faults.append(f"line {n}: {char}'s meaning has {len(meaning)} characters, more than 12")
        if any(c.isascii() for c in meaning):
            faults.append(f"line {n}: {char}'s meaning holds an ASCII character: {meaning!r}")
        known = tones.get(char, [dictionary[char]])
        names_readings = readings.split("/")
        if len(names_readings) > 2 or any(r not in known for r in names_readings):
            faults.append(f"line {n}: {char}'s reading {readings!r} is not one or two of {' '.join(known)}")
        lexicon[char] = (gender, standing, len(names_readings) == 2)
        eras[era] += 1
    missing = [c for c in common if c not in lexicon]
    if missing:
        faults.append(f"common characters without a line ({len(missing)}): {''.join(missing)}")
    if faults:
        print("\n".join(f"check_name_chars: {f}" for f in faults[:40]), file=sys.stderr)
        sys.exit(1)

    def count(n):
        return f"{n:,}"
    standings = Counter(s for _g, s, _t in lexicon.values())
    genders = Counter(g for g, s, _t in lexicon.values() if s != "不宜")
    in_common = sum(1 for c in lexicon if c in set(common))
    chosen = sum(1 for c, (_g, s, _t) in lexicon.items() if s != "不宜" and (c in set(common) or s in ("常用", "古雅")))
    print(f"- name characters: {count(len(lexicon))} lines, {count(in_common)} of the common list and "
          f"{count(len(lexicon) - in_common)} more; chosen by default: {count(chosen)}")
    print("- name characters by standing: " + ", ".join(f"{s} {count(standings[s])}" for s in STANDINGS))
    print("- name characters by use, 不宜 apart: " + ", ".join(f"{g} {count(genders[g])}" for g in GENDERS)
          + f"; read two ways in names: {count(sum(1 for *_x, t in lexicon.values() if t))}")
    print("- name characters by time, 常用 and 古雅: " + ", ".join(f"{e} {count(eras[e])}" for e in ERAS))


if __name__ == "__main__":
    main()
