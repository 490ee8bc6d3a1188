#!/usr/bin/env python3
"""Builds the traditional-characters text: the characters outside the stroke dictionary that names
written in traditional characters use, and how each dictionary character is written and counted in
traditional text (method: tools/README.md).

Inputs:
  --unihan DIR     folder holding the Unihan_*.txt files (decompressed or .bz2)
  --opencc CMD     the opencc command (s2t.json and t2s.json are used)
  --opencc-dict CMD  the opencc_dict command, to read every form that STCharacters.ocd2 offers
  --st FILE        OpenCC's STCharacters.ocd2
  --dict FILE      the stroke dictionary written by gen_data.py
  --out DIR        where traditional.txt is written
Standard library only.
"""
import argparse
import os
import subprocess
import sys
import tempfile

import gen_data
import tones_text
from text_sources import number, write_text


def traditional_alternatives(opencc_dict, st_file):
    """Every traditional form that OpenCC's character table offers for each simplified character,
    first choice first."""
    with tempfile.TemporaryDirectory() as work:
        text = os.path.join(work, "st.txt")
        subprocess.run([opencc_dict, "-i", st_file, "-o", text, "-f", "ocd2", "-t", "text"], check=True,
                       capture_output=True)
        forms = {}
        with open(text, encoding="utf-8") as fh:
            for line in fh:
                simplified, _, traditional = line.rstrip("\n").partition("\t")
                if len(simplified) == 1:
                    forms[simplified] = [t for t in traditional.split(" ") if len(t) == 1]
        return forms


def simplified_forms(chars, opencc):
    """OpenCC's simplified form of each character alone (t2s.json), one per line in a single call."""
    out = subprocess.run([opencc, "-c", "t2s.json"], input="".join(c + "\n" for c in chars),
                         capture_output=True, text=True, encoding="utf-8", check=True).stdout.split("\n")
    if len(out) < len(chars):
        sys.exit("gen_traditional: opencc did not give one line for each character")
    return {c: s for c, s in zip(chars, out)}


def read_dictionary(path):
    """{character: (strokes, element)} of the stroke dictionary (GBK)."""
    with open(path, "rb") as fh:
        text = fh.read().decode("gbk")
    return {token[0]: (group, token[2]) for group, token in gen_data.dictionary_tokens(text)}


def two_byte_gbk(char):
    try:
        return len(char.encode("gbk")) == 2
    except UnicodeError:
        return False


def kangxi_strokes(char, unihan):
    """The count of the dictionary's method on the character as it is written, or None."""
    if char in gen_data.NUMERAL_STROKES:
        return gen_data.NUMERAL_STROKES[char]
    rr = gen_data.radical_and_residual(char, unihan)
    if rr is None:
        return None
    return gen_data.radical_strokes(rr[0]) + max(rr[1], 0)


def build(unihan, dictionary, opencc, alternatives):
    """(text, figure lines)."""
    big5 = set(unihan["kBigFive"])
    hkscs = set(unihan["kHKSCS"])
    in_dictionary = sorted(dictionary, key=lambda c: c.encode("gbk"))
    first_form = gen_data.traditional_forms(in_dictionary, opencc)
    forms_of = {}  # a traditional form: the dictionary characters it is a form of, in GBK order
    for c in in_dictionary:
        for t in [first_form[c]] + alternatives.get(c, []):
            if t != c and c not in forms_of.setdefault(t, []):
                forms_of[t].append(c)
    sources = {"Big5": big5, "HKSCS": hkscs, "OpenCC's forms": set(forms_of)}
    candidates = sorted((big5 | hkscs | set(forms_of)) - set(dictionary), key=ord)
    simplified = simplified_forms(candidates, opencc)

    lines, left_out, dropped = [], {}, []
    written = {}
    for x in candidates:
        if not two_byte_gbk(x):
            why = "not a two-byte GBK character"
        elif gen_data.radical_and_residual(x, unihan) is None:
            why = "no radical-stroke data"
        elif gen_data.readings_of(x, unihan) is None:
            why = "no usable Mandarin reading"
        else:
            why = None
        if why:
            source = next(name for name, chars in sources.items() if x in chars)
            left_out.setdefault((why, source), []).append(x)
            continue
        radical = gen_data.radical_and_residual(x, unihan)[0]
        plain = gen_data.readings_of(x, unihan)
        # The dictionary character it stands for: OpenCC's simplified form, else the character
        # that OpenCC's table gives it as a form of.
        counterpart = simplified[x] if simplified[x] in dictionary else (forms_of.get(x) or ["-"])[0]
        element = dictionary[counterpart][1] if counterpart in dictionary else gen_data.element_of(radical, plain[0])
        strokes = kangxi_strokes(x, unihan)
        written[x] = strokes
        toned = tones_text.toned_readings(x, unihan, dropped)[0]
        lines.append((x, f"{x}({element})({'、'.join(plain)}) {strokes} {counterpart}"
                         + "".join(" " + r for r in toned)))

    # The dictionary's characters whose form or count differs in traditional text.
    differ, own, outside, as_written = 0, 0, [], {}
    for c in in_dictionary:
        form = first_form[c]
        if form != c and not two_byte_gbk(form):
            outside.append(c + form)
            form = c
        strokes = kangxi_strokes(c, unihan) or dictionary[c][0]
        as_written[c] = strokes
        if form == c and strokes == dictionary[c][0]:
            continue
        kept = form != c and c in big5
        own += kept
        differ += strokes != dictionary[c][0]
        lines.append((c, f"{c} {strokes} {form}" + (" own" if kept else "")))
    lines.sort(key=lambda item: item[0].encode("gbk"))
    text = "".join(line + "\n" for _c, line in lines)

    entries = [c for c, line in lines if line[1] == "("]
    several = [f for f, cs in forms_of.items() if len(cs) > 1 and f not in dictionary]
    one_to_many = sum(1 for c in in_dictionary if len([t for t in alternatives.get(c, []) if t != c]) > 1)
    figures = [
        f"- traditional text: {number(len(lines))} lines, {number(len(text.encode('gbk')))} bytes;"
        f" {number(len(entries))} characters outside the dictionary, of them"
        f" {number(sum(1 for c in entries if c in big5))} of Big5,"
        f" {number(sum(1 for c in entries if c in hkscs))} of HKSCS,"
        f" {number(sum(1 for c in entries if c in forms_of))} forms of a dictionary character",
        f"- traditional text, dictionary characters: {number(len(lines) - len(entries))} lines;"
        f" {number(sum(1 for c in in_dictionary if first_form[c] != c) - len(outside))} with another"
        f" traditional form, {number(own)} of them Big5's own, {number(differ)} with another count as"
        f" written; {number(one_to_many)} with more than one traditional form in OpenCC's table",
        f"- traditional forms outside GBK, the character kept ({number(len(outside))}): {' '.join(outside)}",
        f"- traditional forms of more than one dictionary character ({number(len(several))}): "
        + " ".join(f + "".join(forms_of[f]) for f in sorted(several, key=lambda f: f.encode("gbk"))),
        "- traditional characters by count: "
        + ", ".join(f"{n}: {number(sum(1 for c in entries if written[c] == n))}"
                    for n in sorted({written[c] for c in entries})),
    ]
    for (why, source), chars in sorted(left_out.items()):
        shown = "".join(chars) if len(chars) <= 40 else "".join(chars[:40]) + " …"
        figures.append(f"- traditional characters left out, {why}, {source} ({number(len(chars))}): {shown}")
    figures.append(f"- traditional readings left out, not written with GBK's letters ({number(len(dropped))}): "
                   + " ".join(f"{c}{r}" for c, r in dropped))
    return text, figures


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--unihan", required=True)
    ap.add_argument("--opencc", default="opencc")
    ap.add_argument("--opencc-dict", default="opencc_dict")
    ap.add_argument("--st", required=True)
    ap.add_argument("--dict", required=True)
    ap.add_argument("--out", required=True)
    args = ap.parse_args()

    unihan = gen_data.read_unihan(args.unihan,
                                  ["Unihan_OtherMappings.txt", "Unihan_RadicalStrokeCounts.txt",
                                   "Unihan_IRGSources.txt", "Unihan_Readings.txt"],
                                  ["kBigFive", "kHKSCS", "kRSKangXi", "kRSUnicode", "kMandarin",
                                   "kXHC1983", "kHanyuPinyin", "kTGHZ2013"])
    text, figures = build(unihan, read_dictionary(args.dict), args.opencc,
                          traditional_alternatives(args.opencc_dict, args.st))
    write_text(args.out, "traditional.txt", text, figures)


if __name__ == "__main__":
    main()
