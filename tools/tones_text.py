"""The tones text: each dictionary character with its readings, tone marks kept, the usual one
first. gen_data.py builds it beside the stroke dictionary (method: tools/README.md).

One line per character in GBK order: the character, then its readings, each after one blank:
    行 xíng háng hàng héng
Standard library only.
"""
import re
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


def toned_readings(char, unihan, dropped):
    """The usual reading (first of kMandarin), then the others of kXHC1983 (kHanyuPinyin where XHC
    has none), duplicates dropped. A name is never read in the neutral tone, so when the usual
    reading has none, the first reading with a tone stands first."""
    raw = (unihan["kMandarin"].get(char) or "").split()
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
    if readings and tone_of(readings[0]) == 0:
        toned = [r for r in readings if tone_of(r) != 0]
        if toned:
            readings.remove(toned[0])
            readings.insert(0, toned[0])
    return readings


def build(chars, unihan):
    """(text, figure lines) for the characters; a character without a usable reading is missing
    from the text and named in the figures."""
    dropped, lines, missing, neutral_first = [], [], [], []
    by_tone = {t: 0 for t in range(5)}
    several = 0
    for c in sorted(chars, key=lambda c: c.encode("gbk")):
        mandarin = (unihan["kMandarin"].get(c) or "").split()
        readings = toned_readings(c, unihan, dropped)
        if not readings:
            missing.append(c)
            continue
        if mandarin and usable(mandarin[0]) and tone_of(usable(mandarin[0])) == 0 and tone_of(readings[0]):
            neutral_first.append(c)
        by_tone[tone_of(readings[0])] += 1
        several += len(readings) > 1
        lines.append(c + "".join(" " + r for r in readings))
    text = "".join(line + "\n" for line in lines)
    n = lambda k: f"{k:,}"
    figures = [
        f"- tones text: {n(len(lines))} characters, {n(len(text.encode('gbk')))} bytes;"
        f" {n(several)} with more than one reading",
        "- usual reading by tone: " + ", ".join(f"{t}: {n(by_tone[t])}" for t in (1, 2, 3, 4))
        + f", neutral: {n(by_tone[0])}",
        f"- usual reading in the neutral tone, a toned reading put first ({n(len(neutral_first))}):"
        f" {''.join(neutral_first)}",
        f"- readings left out, not written with GBK's letters ({n(len(dropped))}): "
        + " ".join(f"{c}{r}" for c, r in dropped),
        f"- characters without a usable reading ({n(len(missing))}): {''.join(missing)}",
    ]
    return text, figures
