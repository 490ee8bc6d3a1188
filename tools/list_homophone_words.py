#!/usr/bin/env python3
"""Lists the words a reader screens for the homophone caution, in parts of a few hundred.

  list_homophone_words.py --tones data/tones.txt --jieba DICT --medical THUOCL_medical.txt \
      --out tools/words/screened

A list recalled from memory is never complete, so the words no family wants a name to sound
like are also screened: every word of two to four characters of python3-jieba's dict.txt of
frequency MIN_JIEBA or more, most frequent first, then THUOCL's medical terms (where illnesses
are) of frequency MIN_MEDICAL or more that jieba's part did not give. Left out: words with a
character the tones text does not read (no name can be written with it, and its syllables
cannot be checked). The parts depend on the sources alone, never on the team's list, so that
a word recalled later moves no word from its part; a reader passes over the words the list
already holds.

Writes part-NN.txt, PART_SIZE words each, `word<TAB>syllables<TAB>source frequency`; a
character read several ways shows its readings as `chang/zhang`, the usual one first, for the
reader to choose. A reader writes the words of part NN that a name must not sound like into the
team's homophones.txt (with the reading meant and a category) and their words into marks-NN.txt;
gen_words.py counts them. The parts are committed: this tool runs only where the sources are.
Standard library only; jieba's dictionary is read as text, never run.
"""
import argparse
import os
import sys

from gen_words import toneless  # one reading without its tone, as the caution compares

MIN_JIEBA = 400
MIN_MEDICAL = 1000
PART_SIZE = 500


def read_tones(path):
    readings = {}
    with open(path, "rb") as fh:
        for line in fh.read().decode("gbk").splitlines():
            parts = line.split(" ")
            seen = []
            for r in parts[1:]:
                if toneless(r) not in seen:
                    seen.append(toneless(r))
            readings[parts[0]] = seen
    return readings


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--tones", required=True)
    ap.add_argument("--jieba", required=True)
    ap.add_argument("--medical", required=True)
    ap.add_argument("--out", required=True)
    args = ap.parse_args()
    tones = read_tones(args.tones)
    listed, seen = [], set()
    unread = 0

    def offer(word, source, frequency):
        nonlocal unread
        if word in seen:
            return
        seen.add(word)
        if any(c not in tones for c in word):
            unread += 1
        else:
            listed.append((word, source, frequency))

    jieba = []
    with open(args.jieba, encoding="utf-8") as fh:
        for line in fh:
            parts = line.split()
            if len(parts) == 3 and 2 <= len(parts[0]) <= 4 and parts[1].isdigit() and int(parts[1]) >= MIN_JIEBA:
                jieba.append((parts[0], int(parts[1])))
    for word, frequency in sorted(jieba, key=lambda w: (-w[1], w[0])):
        offer(word, "jieba", frequency)
    medical = []
    with open(args.medical, encoding="utf-8") as fh:
        for line in fh:
            parts = line.split()
            if len(parts) == 2 and 2 <= len(parts[0]) <= 4 and parts[1].isdigit() and int(parts[1]) >= MIN_MEDICAL:
                medical.append((parts[0], int(parts[1])))
    for word, frequency in sorted(medical, key=lambda w: (-w[1], w[0])):
        offer(word, "thuocl-medical", frequency)

    os.makedirs(args.out, exist_ok=True)
    parts = [listed[i:i + PART_SIZE] for i in range(0, len(listed), PART_SIZE)]
    for n, part in enumerate(parts, 1):
        with open(os.path.join(args.out, f"part-{n:02d}.txt"), "w", encoding="utf-8") as fh:
            for word, source, frequency in part:
                syllables = " ".join("/".join(tones[c]) for c in word)
                fh.write(f"{word}\t{syllables}\t{source} {frequency}\n")
    for name in os.listdir(args.out):
        if name.startswith("part-") and name.endswith(".txt") and not 1 <= int(name[5:-4] or 0) <= len(parts):
            os.remove(os.path.join(args.out, name))
    print(f"- screened list: {len(listed):,} words in {len(parts)} parts of {PART_SIZE}: jieba's words of two to four "
          f"characters of frequency {MIN_JIEBA} or more and THUOCL's medical terms of {MIN_MEDICAL} or more; "
          f"{unread:,} with a character outside the tones text left out")


if __name__ == "__main__":
    sys.exit(main())
