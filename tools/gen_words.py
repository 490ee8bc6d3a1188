#!/usr/bin/env python3
"""Writes the caution texts data/homophones.txt and data/plain_words.txt from the team's word
lists (tools/words/) and, for the plain words, python3-jieba's dict.txt.

  gen_words.py --tones data/tones.txt --jieba DICT --words tools/words --out DIR

homophones.txt (team's own, UTF-8 `word<TAB>pinyin<TAB>category`): words no family wants a name
to sound like. Each syllable must be one of its character's readings in the tones text, tone
marks taken off, ü written v. Written as `word syllable…`, one a line, in GBK order. A word of
the list is recalled, or screened: list_homophone_words.py wrote the dictionary's words in parts
(screened/part-NN.txt), and a reader wrote those of part NN that a name must not sound like into
screened/marks-NN.txt, one a line, and into the list; each marked word must stand in its part
and in the list. A part with a marks file (empty if nothing was marked) has been read.
plain_words.txt: the two-character words a given name or a whole name should not be: the
team's `plain_words.txt` and, by the rule of tools/README.md, jieba's common nouns (tag n) of
frequency 300 or more whose characters are all in the tones text, less the team's
`good_words.txt`. One a line, in GBK order. Prints the figures that tools/README.md quotes.
Standard library only; jieba's dictionary is read as text, never run.
"""
import argparse
import os
import sys
import unicodedata
from collections import Counter

MIN_FREQUENCY = 300
KEPT_TAGS = {"n"}


def toneless(reading):
    for marked in "üǖǘǚǜ":
        reading = reading.replace(marked, "v")
    return "".join(c for c in unicodedata.normalize("NFD", reading) if not unicodedata.combining(c))


def read_tones(path):
    readings = {}
    with open(path, "rb") as fh:
        for line in fh.read().decode("gbk").splitlines():
            parts = line.split(" ")
            readings[parts[0]] = {toneless(r) for r in parts[1:]}
    return readings


def team_list(folder, name):
    with open(os.path.join(folder, name), encoding="utf-8") as fh:
        return [line.rstrip("\n").split("\t") for line in fh if line.strip()]


def gbk_order(words):
    return sorted(words, key=lambda w: w.encode("gbk"))


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--tones", required=True)
    ap.add_argument("--jieba", required=True)
    ap.add_argument("--words", required=True)
    ap.add_argument("--out", required=True)
    args = ap.parse_args()
    tones = read_tones(args.tones)
    faults = []

    homophones = {}
    kinds = Counter()
    for n, fields in enumerate(team_list(args.words, "homophones.txt"), 1):
        if len(fields) != 3:
            faults.append(f"homophones.txt:{n}: want word, pinyin and category")
            continue
        word, pinyin, kind = fields
        syllables = pinyin.split(" ")
        if not 2 <= len(word) <= 4 or len(syllables) != len(word):
            faults.append(f"homophones.txt:{n}: {word} wants one syllable per character, 2 to 4")
        elif word in homophones:
            faults.append(f"homophones.txt:{n}: {word} twice")
        else:
            for c, s in zip(word, syllables):
                if s not in tones.get(c, set()):
                    faults.append(f"homophones.txt:{n}: {c} of {word} does not read {s}")
            homophones[word] = syllables
            kinds[kind] += 1

    screened_dir = os.path.join(args.words, "screened")
    part_names = sorted(f[5:7] for f in os.listdir(screened_dir) if f.startswith("part-") and f.endswith(".txt"))
    read_parts, listed, marked = [], 0, {}
    for part in part_names:
        with open(os.path.join(screened_dir, f"part-{part}.txt"), encoding="utf-8") as fh:
            words = {line.split("\t")[0] for line in fh if line.strip()}
        listed += len(words)
        marks = os.path.join(screened_dir, f"marks-{part}.txt")
        if not os.path.exists(marks):
            continue
        read_parts.append((part, len(words)))
        for word in team_list(screened_dir, f"marks-{part}.txt"):
            word = word[0]
            if word not in words:
                faults.append(f"marks-{part}.txt: {word} is not a word of part-{part}.txt")
            elif word not in homophones:
                faults.append(f"marks-{part}.txt: {word} is marked but not in homophones.txt")
            elif word in marked:
                faults.append(f"marks-{part}.txt: {word} is marked in part {marked[word]} too")
            else:
                marked[word] = part

    good = {fields[0] for fields in team_list(args.words, "good_words.txt")}
    team_plain = [fields[0] for fields in team_list(args.words, "plain_words.txt")]
    for word in team_plain + sorted(good):
        if len(word) != 2 or any(c not in tones for c in word):
            faults.append(f"{word}: a word of the lists is two characters of the tones text")
    clash = [w for w in team_plain if w in good]
    if clash:
        faults.append(f"both plain and good: {''.join(clash)}")
    if faults:
        print("\n".join(f"gen_words: {f}" for f in faults[:40]), file=sys.stderr)
        sys.exit(1)

    nouns = 0
    rule = set()
    with open(args.jieba, encoding="utf-8") as fh:
        for line in fh:
            parts = line.split()
            if len(parts) != 3 or len(parts[0]) != 2 or not parts[1].isdigit():
                continue
            word, frequency, tag = parts
            if tag not in KEPT_TAGS or not all(c in tones for c in word):
                continue
            nouns += 1
            if int(frequency) >= MIN_FREQUENCY and word not in good:
                rule.add(word)
    plain = rule | set(team_plain)

    os.makedirs(args.out, exist_ok=True)
    with open(os.path.join(args.out, "homophones.txt"), "wb") as fh:
        for word in gbk_order(homophones):
            fh.write((word + " " + " ".join(homophones[word]) + "\n").encode("gbk"))
    with open(os.path.join(args.out, "plain_words.txt"), "wb") as fh:
        fh.write("".join(w + "\n" for w in gbk_order(plain)).encode("gbk"))

    def count(n):
        return f"{n:,}"
    print(f"- homophones: {count(len(homophones))} words; " + ", ".join(f"{k} {count(v)}" for k, v in kinds.most_common()))
    by_part = Counter(marked.values())
    print(f"- homophones by source: recalled {count(len(homophones) - len(marked))}, screened {count(len(marked))}; "
          f"screened parts read {len(read_parts)} of {len(part_names)}, {count(sum(n for _, n in read_parts))} of "
          f"{count(listed)} words; marked by part: " + ", ".join(f"{p} {by_part[p]}" for p, _ in read_parts))
    print(f"- plain words: {count(len(plain))}: of jieba's {count(nouns)} two-character common nouns of "
          f"the tones text's characters {count(len(rule))} of frequency {MIN_FREQUENCY} or more, less "
          f"{count(len(good))} good words, and {count(len(plain) - len(rule))} more of the team's "
          f"{count(len(team_plain))}")


if __name__ == "__main__":
    main()
