#!/usr/bin/env python3
"""Writes the sex mark (男 女 中) of each line of the name-character lexicon from real names.

usage: gen_name_sex.py --counts CHARFREQ_CSV --kept KEPT_TXT --lexicon NAME_CHARS_TXT --out OUT

CHARFREQ_CSV is ngender's charfreq.csv (header `char,male,female`): for each character, how many
men's and how many women's given names hold it. Men's names are about twice as many there as
women's, so a character's lean is its share of the men's total against its share of the women's:
lean = (male / men) / (male / men + female / women). A character of at least MIN_NAMES names is
男 when its lean is LEAN_LINE or more, 女 when it is 1 - LEAN_LINE or less, else 中; one of fewer
names keeps the team's mark, as does each character of KEPT_TXT (the team's own marks where
today's names differ from the counts: `char<TAB>mark<TAB>reason`, UTF-8).

The lexicon is read from NAME_CHARS_TXT and written to OUT with only its second field changed
(GBK, byte for byte otherwise). Prints the figures that tools/README.md quotes, one Markdown list
line each. Standard library only.
"""
import argparse
import csv
import math
import sys
from fractions import Fraction

LEAN_LINE = Fraction(3, 4)  # three quarters of a character's two shares
MIN_NAMES = 100  # fewer names than this say too little of a character's lean
MARKS = ("男", "女", "中")


def read_counts(path):
    counts = {}
    with open(path, encoding="utf-8", newline="") as fh:
        reader = csv.reader(fh)
        if next(reader, None) != ["char", "male", "female"]:
            sys.exit(f"gen_name_sex: {path} does not start with the header char,male,female")
        for row in reader:
            if len(row) != 3 or len(row[0]) != 1 or not row[1].isdigit() or not row[2].isdigit():
                sys.exit(f"gen_name_sex: {path}: not a line of char,male,female: {row!r}")
            counts[row[0]] = (int(row[1]), int(row[2]))
    return counts


def read_kept(path):
    kept = {}
    with open(path, encoding="utf-8") as fh:
        for n, line in enumerate(fh, 1):
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            fields = line.split("\t")
            if len(fields) != 3 or len(fields[0]) != 1 or fields[1] not in MARKS or not fields[2]:
                sys.exit(f"gen_name_sex: {path} line {n}: not char<TAB>mark<TAB>reason: {line!r}")
            if fields[0] in kept:
                sys.exit(f"gen_name_sex: {path} line {n}: {fields[0]} is listed twice")
            kept[fields[0]] = (fields[1], fields[2])
    return kept


def lean_of(male, female, men, women):
    """The character's share of the men's names over its two shares, exactly."""
    boys, girls = Fraction(male, men), Fraction(female, women)
    return boys / (boys + girls)


def derived_mark(counts, men, women, char):
    """男, 女 or 中 by the counts, or None when they hold too few names of the character."""
    male, female = counts.get(char, (0, 0))
    if male + female < MIN_NAMES:
        return None
    lean = lean_of(male, female, men, women)
    return "男" if lean >= LEAN_LINE else "女" if lean <= 1 - LEAN_LINE else "中"


def main():
    parser = argparse.ArgumentParser()
    for option in ("--counts", "--kept", "--lexicon", "--out"):
        parser.add_argument(option, required=True)
    args = parser.parse_args()
    counts = read_counts(args.counts)
    kept = read_kept(args.kept)
    men = sum(m for m, _f in counts.values())
    women = sum(f for _m, f in counts.values())

    with open(args.lexicon, "rb") as fh:
        lines = fh.read().decode("gbk").split("\n")
    out, seen = [], set()
    derived, few, held = 0, 0, []
    for line in lines:
        if not line:
            out.append(line)
            continue
        char, mark, rest = line.split(" ", 2)
        seen.add(char)
        counted = derived_mark(counts, men, women, char)
        if char in kept:
            new = kept[char][0]
            if counted == new:
                sys.exit(f"gen_name_sex: {char} is kept as {new}, which the counts give already")
            held.append(char)
        elif counted is None:
            new = mark
            few += 1
        else:
            new = counted
            derived += 1
        out.append(f"{char} {new} {rest}")
    unknown = [c for c in kept if c not in seen]
    if unknown:
        sys.exit(f"gen_name_sex: kept marks of characters without a lexicon line: {''.join(unknown)}")
    with open(args.out, "wb") as fh:
        fh.write("\n".join(out).encode("gbk"))

    def count(n):
        return f"{n:,}"
    print(f"- sex marks from the counts: {count(len(counts))} characters, {count(men)} men's and "
          f"{count(women)} women's names; 男 at a lean of {LEAN_LINE.numerator}/{LEAN_LINE.denominator} "
          f"or more, 女 at {(1 - LEAN_LINE).numerator}/{(1 - LEAN_LINE).denominator} or less, from "
          f"{MIN_NAMES} names")
    print(f"- sex marks of the lexicon: {count(derived)} from the counts, {count(few)} the team's "
          f"(fewer than {MIN_NAMES} names), {count(len(held))} kept against the counts")
    for char in held:
        male, female = counts.get(char, (0, 0))
        lean = lean_of(male, female, men, women)
        print(f"- sex mark kept: {char} {kept[char][0]}, lean {math.floor(lean * 1000) / 1000:.3f} ({male:,} men, {female:,} "
              f"women): {kept[char][1]}")


if __name__ == "__main__":
    main()
