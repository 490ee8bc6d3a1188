"""The tones text: each dictionary character with its readings, tone marks kept, the usual one
first. gen_data.py builds it beside the stroke dictionary (method: tools/README.md).

One line per character in GBK order: the character, then its readings, each after one blank:
    行 xíng háng hàng héng
Standard library only.
"""
import re
import sys
import unicodedata

# The marked vowels that GBK encodes (A8A1 to A8B8), and ü; a reading is written with these and
# the letters a to z only, so the program reads its tone from the one marked vowel.
MARKED_VOWELS = "āáǎàēéěèīíǐìōóǒòūúǔùǖǘǚǜ"
READING = re.compile(f"[a-zü{MARKED_VOWELS}]+")


def tone_of(reading):
    """1 to 4 from the marked vowel; 0 for a reading without a mark (the neutral tone)."""
    for c in reading:
        at = MARKED_VOWELS.find(c)
        if at >= 0:
            return at % 4 + 1
    return 0


def usable(reading):
    """The reading in precomposed form when GBK can write it and its tone can be read, else None."""
    reading = unicodedata.normalize("NFC", reading.lower())
    if not READING.fullmatch(reading) or sum(c in MARKED_VOWELS for c in reading) > 1:
        return None
    return reading


# Where the standard dictionary gives several readings and kMandarin's, Unihan's most customary
# one, is the reading of only a word or two, the character's own reading comes first: kMandarin
# reads 佛 as in 仿佛, 似 as in 似的. Each must be one of several that kTGHZ2013 lists.
OWN_READING = {
    "佛": "fó", "似": "sì", "拓": "tuò", "琢": "zhuó", "泊": "bó", "咳": "ké", "伺": "sì",
    "茄": "qié", "漂": "piāo", "仆": "pú", "俟": "sì", "葚": "shèn", "啜": "chuò", "鹄": "hú",
    "鹘": "hú", "嚼": "jiáo", "勒": "lè", "幢": "zhuàng", "埔": "pǔ", "艮": "gèn",
}


def standard_readings(char, unihan):
    """The usable readings kTGHZ2013 gives the character, in its order (that of its pages)."""
    readings = []
    for entry in (unihan["kTGHZ2013"].get(char) or "").split():
        u = usable(entry.split(":", 1)[1])
        if u is not None and u not in readings:
            readings.append(u)
    return readings


def usual_reading(char, unihan):
    """(reading, how) of the standard dictionary: its only reading, or of several the one
    OWN_READING names, else kMandarin's first when it is among them, else the first listed;
    None when kTGHZ2013 has no usable reading."""
    standard = standard_readings(char, unihan)
    if char in OWN_READING:
        if len(standard) < 2 or OWN_READING[char] not in standard:
            sys.exit(f"tones_text: {char} {OWN_READING[char]} is not one of several readings"
                     " of kTGHZ2013")
        return OWN_READING[char], "own"
    if not standard:
        return None, "mandarin only"
    if len(standard) == 1:
        return standard[0], "one"
    mandarin = usable(((unihan["kMandarin"].get(char) or "").split() or [""])[0])
    if mandarin in standard:
        return mandarin, "mandarin"
    return standard[0], "first"


def toned_readings(char, unihan, dropped):
    """(readings, how, neutral_first): the usual reading (usual_reading, else the first of
    kMandarin), then kMandarin's, then the others of kXHC1983 (kHanyuPinyin where XHC has
    none), duplicates dropped. A name is never read in the neutral tone, so when the usual
    reading has none, the first reading with a tone stands first."""
    usual, how = usual_reading(char, unihan)
    raw = [usual] if usual else []
    raw.extend((unihan["kMandarin"].get(char) or "").split())
    other = unihan["kXHC1983"].get(char) or unihan["kHanyuPinyin"].get(char) or ""
    for entry in other.split():
        raw.extend(entry.split(":", 1)[1].split(","))
    readings = []
    for r in raw:
        u = usable(r)
        if u is None:
            if (char, r) not in dropped:
                dropped.append((char, r))
        elif u not in readings:
            readings.append(u)
    neutral_first = False
    if readings and tone_of(readings[0]) == 0:
        toned = [r for r in readings if tone_of(r) != 0]
        if toned:
            readings.remove(toned[0])
            readings.insert(0, toned[0])
            neutral_first = True
    return readings, how, neutral_first


def build(chars, unihan):
    """(text, figure lines) for the characters; a character without a usable reading is missing
    from the text and named in the figures."""
    dropped, lines, missing, neutral_first, not_mandarin = [], [], [], [], []
    by_tone = {t: 0 for t in range(5)}
    by_how = {h: [] for h in ("one", "mandarin", "first", "own", "mandarin only")}
    several = 0
    for c in sorted(chars, key=lambda c: c.encode("gbk")):
        readings, how, moved = toned_readings(c, unihan, dropped)
        if not readings:
            missing.append(c)
            continue
        by_how[how].append(c)
        usual, _ = usual_reading(c, unihan)
        mandarin = usable(((unihan["kMandarin"].get(c) or "").split() or [""])[0])
        if usual and usual != mandarin:
            not_mandarin.append(c)
        if moved:
            neutral_first.append(c)
        by_tone[tone_of(readings[0])] += 1
        several += len(readings) > 1
        lines.append(c + "".join(" " + r for r in readings))
    text = "".join(line + "\n" for line in lines)
    n = lambda k: f"{k:,}"
    figures = [
        f"- tones text: {n(len(lines))} characters, {n(len(text.encode('gbk')))} bytes;"
        f" {n(several)} with more than one reading",
        f"- usual reading from kTGHZ2013: {n(sum(len(by_how[h]) for h in ('one', 'mandarin', 'first', 'own')))}"
        f" (its only one {n(len(by_how['one']))}; of several, kMandarin's {n(len(by_how['mandarin']))},"
        f" the first listed {n(len(by_how['first']))}, the character's own {n(len(by_how['own']))});"
        f" from kMandarin alone ({n(len(by_how['mandarin only']))}): {''.join(by_how['mandarin only'])}",
        f"- usual reading other than kMandarin's first ({n(len(not_mandarin))}): {''.join(not_mandarin)}",
        "- usual reading by tone: " + ", ".join(f"{t}: {n(by_tone[t])}" for t in (1, 2, 3, 4))
        + f", neutral: {n(by_tone[0])}",
        f"- usual reading in the neutral tone, a toned reading put first ({n(len(neutral_first))}):"
        f" {''.join(neutral_first)}",
        f"- readings left out, not written with GBK's letters ({n(len(dropped))}): "
        + " ".join(f"{c}{r}" for c, r in dropped),
        f"- characters without a usable reading ({n(len(missing))}): {''.join(missing)}",
    ]
    return text, figures
