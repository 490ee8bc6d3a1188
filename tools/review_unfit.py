#!/usr/bin/env python3
"""Lists, for a reader of data/name_chars.txt, the 不宜 characters that real given names hold often.

usage: review_unfit.py CHARFREQ_CSV [DATA_DIR] [--at-least N]

CHARFREQ_CSV is ngender's charfreq.csv (`char,male,female`: how many men's and women's given
names hold each character). Every lexicon line marked 不宜 whose character stands in at least N
names (default 2,000) is printed with its counts and its line, most names first: a character of
that many real names may be one that families give, and is read again. The last line counts them.
Standard library only.
"""
import csv
import os
import sys

MANY = 2000


def main():
    args = [a for a in sys.argv[1:]]
    many = MANY
    if "--at-least" in args:
        at = args.index("--at-least")
        if at + 1 >= len(args) or not args[at + 1].isdigit():
            sys.exit(__doc__.strip().splitlines()[2])
        many = int(args[at + 1])
        del args[at:at + 2]
    if not 1 <= len(args) <= 2:
        sys.exit(__doc__.strip().splitlines()[2])
    data = args[1] if len(args) == 2 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data")
    with open(args[0], encoding="utf-8", newline="") as fh:
        counts = {row["char"]: (int(row["male"]), int(row["female"])) for row in csv.DictReader(fh)}
    with open(os.path.join(data, "name_chars.txt"), "rb") as fh:
        lines = fh.read().decode("gbk").splitlines()
    listed = []
    for line in lines:
        fields = line.split(" ")
        if len(fields) > 2 and fields[2] == "不宜":
            male, female = counts.get(fields[0], (0, 0))
            if male + female >= many:
                listed.append((male + female, male, female, line))
    listed.sort(key=lambda x: -x[0])
    for total, male, female, line in listed:
        print(f"{total:>7,} ({male:,} men, {female:,} women)  {line}")
    print(f"{len(listed)} 不宜 characters in {many:,} or more given names")


if __name__ == "__main__":
    main()
