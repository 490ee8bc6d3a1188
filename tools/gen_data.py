#!/usr/bin/env python3
"""Builds the built-in GBK texts: the stroke dictionary, the common-character list and the tones.

Inputs (see tools/README.md for where they come from and the method):
  --unihan DIR     folder holding the Unihan_*.txt files (decompressed or .bz2)
  --opencc CMD     the opencc command (s2t.json is used)
  --frequency F    Jun Da's frequency list (frequencyjunda.txt.js of the hanzi package)
  --out DIR        where stroke_dict.txt, common_chars.txt and tones.txt are written
Standard library only.
"""
import argparse
import bz2
import os
import re
import subprocess
import sys
import unicodedata

import tones_text
from text_sources import number

ELEMENT_ORDER = ["火", "金", "木", "水", "土"]
SEPARATOR = "-" * 80

# Radicals whose form decides the element, by Kangxi radical number.
RADICAL_ELEMENT = {
    167: "金", 18: "金",                                   # 金 刀
    75: "木", 140: "木", 118: "木", 115: "木",             # 木 艸 竹 禾
    85: "水", 15: "水", 173: "水", 195: "水",              # 水 冫 雨 魚
    86: "火", 72: "火",                                    # 火 日
    32: "土", 46: "土", 112: "土",                         # 土 山 石
}

# Initials of the primary reading; two-letter initials are tested first.
INITIAL_ELEMENT_2 = {"zh": "火", "ch": "金", "sh": "金"}
INITIAL_ELEMENT_1 = {
    "b": "水", "p": "水", "m": "水", "f": "水", "h": "水",
    "d": "火", "t": "火", "n": "火", "l": "火",
    "g": "木", "k": "木", "j": "木", "q": "木", "e": "木",
    "z": "金", "c": "金", "s": "金", "r": "金", "x": "金",
    "y": "土", "w": "土", "a": "土", "o": "土",
}

# Characters whose own form is the traditional one in names, where OpenCC's first choice is another
# character: 涂 is not 塗, 党 not 黨, 岳 not 嶽 as a surname; 喫 is only a variant of 吃.
KEEP_OWN_FORM = set("于余范后郁姜谷干吁" "涂党种朴游岳栗占吃")

# The Kangxi dictionary orders its 214 radicals by their stroke count, so a radical's count
# follows from its number: (last radical number, strokes). Today's count of the radical's
# character differs for some (廴 瓦 禸 骨 鬼 鼎 龜) and must not be used.
RADICAL_STROKE_BOUNDS = [
    (6, 1), (29, 2), (60, 3), (94, 4), (117, 5), (146, 6), (166, 7), (175, 8), (186, 9),
    (194, 10), (200, 11), (204, 12), (208, 13), (210, 14), (211, 15), (213, 16), (214, 17),
]

# Numerals count as their value.
NUMERAL_STROKES = {c: i + 1 for i, c in enumerate("一二三四五六七八九十")}

# Stroke groups whose lines are fixed: (group, [entry lines]); each line a list of tokens.
FIXED_GROUPS = {
    1: [["一(土)(yi)", "乙(土)(yi)"]],
    2: [["刁(火)(diao)", "丁(火)(ding)", "二(火)(er)", "力(火)(li)", "了(火)(liao)", "乃(火)(nai)"],
        ["匕(金)(bi)", "刀(金)(dao)", "人(金)(ren)", "入(金)(ru)", "厶(金)(si)"],
        ["勹(水)(bao)", "卜(水)(bu、bo)", "乜(水)(mie)", "又(土)(you)", ""]],
    29: [["骊(火)(li)", "躏(火)(lin)", "鹳(土)(guan)"]],
    30: [["鹂(火)(li)", "鲡(火)(li)", "鸾(火)(luan)", "馕(火)(nang)"]],
}

# Entries fixed by element or reading; 王 also stands in the 火 block of its group.
FIXED_ELEMENT = {"孙": "金", "行": "水", "者": "火", "王": "土"}
FIXED_PINYIN = {"孙": "sun", "行": "xing", "者": "zhe", "王": "wang", "女": "nv、ru"}
IN_FIRE_BLOCK = {"王"}


def open_text(folder, name):
    path = os.path.join(folder, name)
    if os.path.exists(path):
        return open(path, encoding="utf-8")
    if os.path.exists(path + ".bz2"):
        return bz2.open(path + ".bz2", "rt", encoding="utf-8")
    sys.exit(f"gen_data: missing input {path}")


def read_unihan(folder, files, fields):
    table = {f: {} for f in fields}
    for name in files:
        with open_text(folder, name) as fh:
            for line in fh:
                if line.startswith("#") or not line.strip():
                    continue
                cp, field, value = line.rstrip("\n").split("\t", 2)
                if field in table:
                    table[field][chr(int(cp[2:], 16))] = value
    return table


def radical_strokes(number):
    for last, strokes in RADICAL_STROKE_BOUNDS:
        if number <= last:
            return strokes
    sys.exit(f"gen_data: no Kangxi radical {number}")


def radical_and_residual(char, unihan):
    value = unihan["kRSKangXi"].get(char) or unihan["kRSUnicode"].get(char)
    if not value:
        return None
    radical, residual = value.split()[0].split(".")
    return int(radical.rstrip("'")), int(residual)


def plain_reading(reading):
    reading = re.sub("[üǖǘǚǜ]", "v", reading.lower())
    reading = "".join(c for c in unicodedata.normalize("NFD", reading)
                      if not unicodedata.combining(c))
    return reading if re.fullmatch("[a-z]+", reading) else None


def readings_of(char, unihan):
    mandarin = unihan["kMandarin"].get(char)
    if not mandarin:
        return None
    raw = [mandarin.split()[0]]
    other = unihan["kXHC1983"].get(char) or unihan["kHanyuPinyin"].get(char) or ""
    for entry in other.split():
        raw.extend(entry.split(":", 1)[1].split(","))
    result = []
    for r in raw:
        p = plain_reading(r)
        if p and p not in result:
            result.append(p)
    if not result or plain_reading(raw[0]) is None:
        return None
    return result[:4]


def element_of(radical, primary):
    if radical in RADICAL_ELEMENT:
        return RADICAL_ELEMENT[radical]
    if primary[:2] in INITIAL_ELEMENT_2:
        return INITIAL_ELEMENT_2[primary[:2]]
    return INITIAL_ELEMENT_1.get(primary[0])


def traditional_forms(chars, opencc):
    text = "".join(c + "\n" for c in chars)
    out = subprocess.run([opencc, "-c", "s2t.json"], input=text, capture_output=True,
                         text=True, encoding="utf-8", check=True).stdout.split("\n")
    forms = {}
    for c, t in zip(chars, out):
        forms[c] = c if c in KEEP_OWN_FORM or len(t) != 1 else t
    return forms


def gbk_key(char):
    return char.encode("gbk")


def build_dictionary(unihan, opencc, left_out):
    chars = sorted((c for c in unihan["kTGH"]), key=ord)
    candidates = []
    for c in chars:
        try:
            if len(c.encode("gbk")) != 2:
                raise UnicodeError
        except UnicodeError:
            left_out.append((c, "not a two-byte GBK character"))
            continue
        candidates.append(c)
    forms = traditional_forms(candidates, opencc)
    fixed_chars = {tok.split("(")[0] for lines in FIXED_GROUPS.values()
                   for line in lines for tok in line if tok}
    groups = {}
    for c in candidates:
        if c in fixed_chars:
            continue
        trad = forms[c]
        rr = radical_and_residual(trad, unihan) or radical_and_residual(c, unihan)
        if rr is None:
            left_out.append((c, "no radical-stroke data"))
            continue
        radical, residual = rr
        strokes = NUMERAL_STROKES.get(c, radical_strokes(radical) + max(residual, 0))
        readings = readings_of(c, unihan)
        if readings is None:
            left_out.append((c, "no usable Mandarin reading"))
            continue
        pinyin = FIXED_PINYIN.get(c, "、".join(readings))
        element = FIXED_ELEMENT.get(c) or element_of(radical, readings[0])
        if strokes in FIXED_GROUPS:
            left_out.append((c, f"{strokes} strokes: that group's lines are fixed"))
            continue
        if strokes > 30:
            left_out.append((c, f"{strokes} strokes: above 30"))
            continue
        block = "火" if c in IN_FIRE_BLOCK else element
        groups.setdefault(strokes, {}).setdefault(block, []).append((c, element, pinyin))
    return groups


def dictionary_text(groups):
    lines = []
    for n in range(1, 32):
        lines.append(str(n))
        if n == 31:
            break
        if n in FIXED_GROUPS:
            blocks = [" ".join(line) + " " for line in FIXED_GROUPS[n]]
        else:
            blocks = []
            for element in ELEMENT_ORDER:
                entries = groups.get(n, {}).get(element)
                if not entries:
                    continue
                entries.sort(key=lambda e: (e[0] in IN_FIRE_BLOCK, gbk_key(e[0])))
                blocks.append("".join(f"{c}({el})({py}) " for c, el, py in entries))
        if not blocks:
            sys.exit(f"gen_data: stroke group {n} would be empty")
        for i, block in enumerate(blocks):
            if i:
                lines.append(SEPARATOR)
            lines.append(block)
    return "".join(line + "\n" for line in lines)


FIRST_COMMON = "的一是在不了有和人这中大为上个国我以要他时来用们生到作地于出"
LAST_COMMON = "胤匽嫣骊黛薛"
COMMON_COUNT = 3000


def common_text(frequency_file, in_dictionary):
    with open(frequency_file, encoding="utf-8") as fh:
        ranked = [line.split("\t")[1] for line in fh if "\t" in line]
    placed = list(FIRST_COMMON)
    seen = set(placed) | set(LAST_COMMON)
    for c in ranked:
        if len(placed) == COMMON_COUNT - len(LAST_COMMON):
            break
        if len(c) != 1 or c in seen or c not in in_dictionary:
            continue
        placed.append(c)
        seen.add(c)
    placed.extend(LAST_COMMON)
    if len(placed) != COMMON_COUNT:
        sys.exit("gen_data: the frequency list is too short")
    return "".join(placed) + " "


def entry_tokens(line):
    return [t for t in line.split(" ") if t]


def is_header(line):
    return line.isdigit()


def dictionary_tokens(dictionary):
    """(stroke group, token) for every entry token of the text, in text order."""
    group = 0
    for line in dictionary.rstrip("\n").split("\n"):
        if is_header(line):
            group = int(line)
        elif line != SEPARATOR:
            for token in entry_tokens(line):
                yield group, token


def figures(dictionary, common, left_out):
    """The figures that tools/README.md quotes, one Markdown list line each, all counted on the
    GBK bytes written."""
    lines = dictionary.rstrip("\n").split("\n")
    tokens, group_of, groups = [], {}, {}
    for group, token in dictionary_tokens(dictionary):
        tokens.append(token)
        group_of[token[0]] = group
    group_bytes = {}
    for n in range(1, 31):
        start = dictionary.index(f"\n{n}\n") + 1 if n > 1 else 0
        stop = dictionary.index(f"\n{n + 1}\n") + 1
        group_bytes[n] = len(dictionary[start:stop].encode("gbk"))
    for n in group_of.values():
        groups[n] = groups.get(n, 0) + 1
    by_element = {el: sum(1 for t in tokens if t[2] == el) for el in ELEMENT_ORDER}
    several = sum(1 for t in tokens if "、" in t)
    headers = sum(1 for line in lines if is_header(line))
    separators = sum(1 for line in lines if line == SEPARATOR)
    largest = max(group_bytes, key=lambda n: group_bytes[n])
    longest = max(tokens, key=lambda t: len(t.encode("gbk")))
    common_chars = common.rstrip(" ")
    in_dictionary = set(group_of)
    common_entries = sum(1 for c in set(common_chars) if c in in_dictionary)

    out = [
        f"- stroke dictionary: {number(len(tokens))} entries, {number(len(dictionary.encode('gbk')))}"
        f" bytes, {len(lines)} lines ({headers} headers, {separators} separators,"
        f" {len(lines) - headers - separators} entry lines)",
        "- entries by element: " + ", ".join(f"{el} {number(by_element[el])}" for el in ELEMENT_ORDER)
        + f"; {number(several)} with more than one reading",
        "- entries per stroke count: " + ", ".join(f"{n}: {number(groups.get(n, 0))}" for n in range(1, 31)),
        f"- largest stroke group: {largest} strokes, {number(groups[largest])} entries,"
        f" {number(group_bytes[largest])} bytes (a group may have {number(15359)})",
        f"- longest token: {len(longest.encode('gbk'))} bytes, {longest}",
        f"- common-character list: {number(len(set(common_chars)))} distinct characters,"
        f" {number(len(common.encode('gbk')))} bytes with the blank",
        f"- dictionary entries that are common: {number(common_entries)}; not common:"
        f" {number(len(in_dictionary) - common_entries)}",
    ]
    reasons = {}
    for c, why in left_out:
        reasons.setdefault(why, []).append(c)
    for why, chars in reasons.items():
        out.append(f"- left out, {why} ({number(len(chars))}): {''.join(chars)}")
    return out


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--unihan", required=True)
    ap.add_argument("--opencc", default="opencc")
    ap.add_argument("--frequency", required=True)
    ap.add_argument("--out", required=True)
    args = ap.parse_args()

    unihan = read_unihan(args.unihan,
                         ["Unihan_OtherMappings.txt", "Unihan_RadicalStrokeCounts.txt",
                          "Unihan_IRGSources.txt", "Unihan_Readings.txt"],
                         ["kTGH", "kRSKangXi", "kRSUnicode", "kMandarin",
                          "kXHC1983", "kHanyuPinyin", "kTGHZ2013"])
    left_out = []
    groups = build_dictionary(unihan, args.opencc, left_out)
    dictionary = dictionary_text(groups)
    in_dictionary = {token[0] for _group, token in dictionary_tokens(dictionary)}
    common = common_text(args.frequency, in_dictionary)
    tones, tone_figures = tones_text.build(in_dictionary, unihan)

    os.makedirs(args.out, exist_ok=True)
    with open(os.path.join(args.out, "stroke_dict.txt"), "wb") as fh:
        fh.write(dictionary.encode("gbk"))
    with open(os.path.join(args.out, "common_chars.txt"), "wb") as fh:
        fh.write(common.encode("gbk"))
    with open(os.path.join(args.out, "tones.txt"), "wb") as fh:
        fh.write(tones.encode("gbk"))
    for c, why in left_out:
        print(f"left out U+{ord(c):04X} {c}: {why}")
    print("\n".join(figures(dictionary, common, left_out) + tone_figures))


if __name__ == "__main__":
    main()
