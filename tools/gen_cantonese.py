#!/usr/bin/env python3
"""Builds the Cantonese readings and the English glosses of the dictionary's characters.

Inputs (method: tools/README.md):
  --unihan DIR   folder holding Unihan_Readings.txt and Unihan_Variants.txt (or their .bz2)
  --data DIR     data/, for the characters of stroke_dict.txt and traditional.txt
  --out DIR      where jyutping.txt and glosses.txt are written
Prints the figures that tools/README.md quotes. Standard library only.
"""
import argparse
import os
import re

from gen_data import read_unihan
from text_sources import number

# Senses a name's reader learns nothing from: the character is a surname, a radical, a variant.
UNTOLD_SENSE = re.compile(r"surname|radical|variant|used in|phonetic|see |same as|\bcf\.|\(cant\.?\)"
                          r"|\bcant\.|\bcantonese\b|^u\+|\bjpn\b", re.I)
GLOSS_LIMIT = 32  # bytes: the first senses, as many as fit


def characters(data):
    """The dictionary's characters, then the traditional text's, each once, in that order."""
    seen = []
    with open(os.path.join(data, "stroke_dict.txt"), "rb") as fh:
        for line in fh.read().decode("gbk").split("\n"):
            for token in line.split():
                if "(" in token:
                    seen.append(token[0])
    with open(os.path.join(data, "traditional.txt"), "rb") as fh:
        for line in fh.read().decode("gbk").split("\n"):
            if line:
                seen.append(line[0])
    return list(dict.fromkeys(seen))


def variants(char, variant_table):
    """The characters whose fields stand in for `char`'s: its traditional forms, then its simplified."""
    found = []
    for field in ("kTraditionalVariant", "kSimplifiedVariant"):
        for cp in variant_table[field].get(char, "").split():
            other = chr(int(cp[2:], 16))
            if other != char:
                found.append(other)
    return found


def field_of(char, table, variant_table):
    if char in table:
        return table[char], False
    for other in variants(char, variant_table):
        if other in table:
            return table[other], True
    return None, False


def gloss_of(definition):
    """The first senses that tell the character's meaning, in plain ASCII, at most GLOSS_LIMIT bytes."""
    senses = []
    for sense in re.split(r"[;]", definition):
        sense = re.sub(r"\s+", " ", sense).strip(" ,")
        if not sense or UNTOLD_SENSE.search(sense) or not re.fullmatch(r"[A-Za-z0-9 ,.'()\-]+", sense):
            continue
        joined = "; ".join(senses + [sense])
        if senses and len(joined) > GLOSS_LIMIT:
            break
        if not senses and len(sense) > GLOSS_LIMIT:
            # A long first sense is cut at its last comma that leaves it whole words.
            cut = sense[:GLOSS_LIMIT]
            sense = cut[:cut.rfind(",")] if "," in cut else cut[:cut.rfind(" ")]
            senses.append(sense.strip(" ,"))
            break
        senses.append(sense)
    return "; ".join(senses)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--unihan", required=True)
    parser.add_argument("--data", required=True)
    parser.add_argument("--out", required=True)
    args = parser.parse_args()
    readings = read_unihan(args.unihan, ["Unihan_Readings.txt"], ["kCantonese", "kDefinition"])
    variant_table = read_unihan(args.unihan, ["Unihan_Variants.txt"], ["kTraditionalVariant", "kSimplifiedVariant"])
    chars = characters(args.data)
    jyutping, glosses = [], []
    borrowed_readings = borrowed_glosses = 0
    for c in chars:
        value, borrowed = field_of(c, readings["kCantonese"], variant_table)
        if value:
            # Unihan gives the usual reading first.
            jyutping.append(f"{c} {value.split()[0]}\n")
            borrowed_readings += borrowed
        value, borrowed = field_of(c, readings["kDefinition"], variant_table)
        gloss = gloss_of(value) if value else ""
        if gloss:
            glosses.append(f"{c} {gloss}\n")
            borrowed_glosses += borrowed
    os.makedirs(args.out, exist_ok=True)
    for name, lines in (("jyutping.txt", jyutping), ("glosses.txt", glosses)):
        with open(os.path.join(args.out, name), "wb") as fh:
            fh.write("".join(lines).encode("gbk"))
    size = lambda lines: number(len("".join(lines).encode("gbk")))
    print(f"- Cantonese readings: {number(len(jyutping))} of {number(len(chars))} characters,"
          f" {number(borrowed_readings)} of them from a variant's, {size(jyutping)} bytes")
    print(f"- English glosses: {number(len(glosses))} of {number(len(chars))} characters,"
          f" {number(borrowed_glosses)} of them from a variant's, {size(glosses)} bytes")


if __name__ == "__main__":
    main()
