#!/usr/bin/env python3
"""Prints, for a reader of data/name_chars.txt, the lines a second reading should look at.

usage: review_name_chars.py [DATA_DIR]   (Unihan from Debian's unicode-data)

1. Meaning against Unihan's English gloss (kDefinition): a character whose gloss speaks of
   death, illness, filth, crime, insult or sex while it is not 不宜, and one whose gloss is
   plainly good (beautiful, jade, wise …) while it is 不宜.
2. 男/女 against the radical and the gloss: 女 on a character of a radical or gloss that leans to
   boys (力 刀 戈 石 金 马, brave, martial, warrior …), 男 on one of the radical 女 or a gloss of
   women and beauty (woman, girl, lady, beautiful, graceful …).
Each printed line is the character, its line's fields and why; the last lines count them. The
reader decides; nothing is changed. Standard library only.
"""
import bz2
import os
import re
import subprocess
import sys

BAD = re.compile(r"\b(die|dead|death|corpse|coffin|grave|disease|sick|ill|ulcer|sore|pain|plague|"
                 r"excrement|urine|feces|dung|filth|dirty|stink|thief|rob|steal|crime|prison|"
                 r"prostitute|harlot|slave|stupid|foolish|idiot|evil|ghost|demon|poison|kill|"
                 r"lewd|obscene|sex|vagina|penis|fart|vomit|pig|dog)\b", re.I)
GOOD = re.compile(r"\b(beautiful|jade|gem|wise|virtuous|excellent|bright|elegant|fragrant|"
                  r"auspicious|lucky|prosperous|brilliant|talented|noble)\b", re.I)
WOMEN = re.compile(r"\b(woman|women|girl|lady|female|beautiful|graceful|charming|pretty)\b", re.I)
MEN = re.compile(r"\b(brave|martial|warrior|soldier|strong|valiant|hero|heroic|male|man)\b", re.I)
MANLY_RADICALS = {19, 18, 62, 112, 167, 187}  # 力 刀 戈 石 金 马


def unihan_fields(folder, names):
    fields = {}
    for file in ("Unihan_Readings.txt", "Unihan_RadicalStrokeCounts.txt", "Unihan_IRGSources.txt"):
        path = os.path.join(folder, file)
        opener = bz2.open if not os.path.exists(path) else open
        path = path if os.path.exists(path) else path + ".bz2"
        if not os.path.exists(path):
            continue
        with opener(path, "rt", encoding="utf-8") as fh:
            for line in fh:
                parts = line.rstrip("\n").split("\t")
                if len(parts) == 3 and parts[1] in names:
                    fields.setdefault(chr(int(parts[0][2:], 16)), {})[parts[1]] = parts[2]
    return fields


def main():
    data = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "data")
    listed = subprocess.run(["dpkg", "-L", "unicode-data"], capture_output=True, text=True).stdout
    folder = next((os.path.dirname(p) for p in listed.splitlines() if "Unihan_Readings" in p), None)
    if not folder:
        sys.exit("review_name_chars: Debian's unicode-data is not installed")
    unihan = unihan_fields(folder, {"kDefinition", "kRSUnicode"})
    with open(os.path.join(data, "name_chars.txt"), "rb") as fh:
        lines = fh.read().decode("gbk").splitlines()
    meanings = genders = 0
    for line in lines:
        fields = line.split(" ")
        char, gender, standing, _readings, meaning = fields[:3] + fields[-2:]
        gloss = unihan.get(char, {}).get("kDefinition", "")
        radical = int(re.match(r"\d+", unihan.get(char, {}).get("kRSUnicode", "0")).group())
        if standing != "不宜" and BAD.search(gloss):
            meanings += 1
            print(f"{line}\tgloss of a bad sense, not 不宜: {gloss}")
        elif standing == "不宜" and GOOD.search(gloss) and not BAD.search(gloss):
            meanings += 1
            print(f"{line}\tgloss of a good sense, yet 不宜: {gloss}")
        if standing == "不宜":
            continue
        if gender == "男" and (radical == 38 or WOMEN.search(gloss)):
            genders += 1
            print(f"{line}\t男, by radical or gloss a girl's: {gloss}")
        elif gender == "女" and (radical in MANLY_RADICALS or MEN.search(gloss)):
            genders += 1
            print(f"{line}\t女, by radical or gloss a boy's: {gloss}")
    print(f"{len(lines)} lines; meaning against gloss to look at: {meanings}; 男/女 against radical or gloss: {genders}")


if __name__ == "__main__":
    main()
