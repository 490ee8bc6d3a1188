#!/usr/bin/python3
"""Writes the built-in texts as one C++ source together with the tables that the programs used to
read out of them at every start: each dictionary character's entry (CharacterIndex), the
traditional characters' entries, counterparts, readings and written forms (TraditionalChars) and
the tone readings (ToneReadings), each found by a character's GBK slot; and the word tables of
the cautions (NameCautions) with the syllables each dictionary character is read with in names.
Run by the build, from the texts in data/; tests compare the tables with what the C++ readers
make of the same texts.
  gen_tables.py chardata [--texts-only] DICT COMMON NAME_USE NAME_CHARS TONES TRADITIONAL OUTPUT.cpp
  gen_tables.py cautions [--texts-only] DICT COMMON NAME_USE NAME_CHARS TONES HOMOPHONES PLAIN_WORDS OUTPUT.cpp
--texts-only writes the texts with empty tables, which the programs read as "read the texts":
the page's module, whose download they would double.
The rules mirror those of chardata/CharacterIndex.cpp, TraditionalChars.cpp, ToneReadings.cpp,
engine/Syllable.cpp and names/NameCautions.cpp (a line or token those pass over is passed over
here too)."""
import os
import sys

SLOTS = (0xFE - 0x81 + 1) * (0xFE - 0x40 + 1)
GENDERS = ["中".encode("gbk"), "男".encode("gbk"), "女".encode("gbk")]
GENDER_NAMES = ["Either", "Boy", "Girl"]
STANDINGS = {"常用".encode("gbk"): "Common", "古雅".encode("gbk"): "Classical", "少用".encode("gbk"): "Rare",
             "不宜".encode("gbk"): "Unfit"}
ERAS = {"当代".encode("gbk"): "Current", "经典".encode("gbk"): "Classic", "年代".encode("gbk"): "Dated"}


def slot_of(character):
    """GbkSlotOf: the slot of two GBK bytes, or None."""
    if len(character) != 2:
        return None
    lead, trail = character
    if not 0x81 <= lead <= 0xFE or not 0x40 <= trail <= 0xFE or trail == 0x7F:
        return None
    return (lead - 0x81) * (0xFE - 0x40 + 1) + (trail - 0x40)


def lines_of(text):
    """ForEachTextLine: (offset, line) for each line, a last one without LF too."""
    at = 0
    while at < len(text):
        end = text.find(b"\n", at)
        if end < 0:
            end = len(text)
        yield at, text[at:end]
        at = end + 1


class View:
    """A piece of one of the texts: its offset and length, or none."""

    def __init__(self, text_name, at=0, length=0):
        self.text, self.at, self.length = text_name, at, length

    def cpp(self):
        return "{}" if self.length == 0 else f"{{{self.text} + {self.at}, {self.length}}}"


NONE = View(None)


def bracketed(token, at):
    """Bracketed: the text between '(' at `at` and the next ')', and the place after it."""
    if at >= len(token) or token[at] != ord("("):
        return None, at
    close = token.find(b")", at + 1)
    if close < 0:
        return None, at
    return (at + 1, close - at - 1), close + 1


def read_dictionary(dict_text):
    """CharacterIndex's first pass: the entries of the stroke dictionary, in its order."""
    entries, slots = [], {}
    group = -1
    for line_at, line in lines_of(dict_text):
        header = len(line) > 0 and all(0x30 <= c <= 0x39 for c in line)
        if header:
            group = -1
            continue
        t = 0
        while t < len(line):
            blank = line.find(b" ", t)
            if blank < 0:
                blank = len(line)
            token_at, token = line_at + t, line[t:blank]
            t = blank + 1
            slot = slot_of(token[:2])
            if len(token) < 3 or token[2] != ord("(") or slot is None or slot in slots:
                continue
            if group < 0:
                # DescribeEntry: the count is one less than the first header after the token.
                group = 0
                for i in range(token_at, len(dict_text)):
                    if 0x31 <= dict_text[i] <= 0x39:
                        header = dict_text[i] - 0x30
                        if i + 1 < len(dict_text) and 0x30 <= dict_text[i + 1] <= 0x39:
                            header = header * 10 + dict_text[i + 1] - 0x30
                        group = header - 1
                        break
            if group < 1:
                continue
            element, p = bracketed(token, 2)
            pinyin, p = bracketed(token, p)
            entry = {
                "character": View("g_szStrokeDict", token_at, 2),
                "token": View("g_szStrokeDict", token_at, len(token)),
                "element": View("g_szStrokeDict", token_at + element[0], element[1]) if element else NONE,
                "pinyin": View("g_szStrokeDict", token_at + pinyin[0], pinyin[1]) if pinyin else NONE,
                "strokes": group, "commonRank": 0, "nameUse": 0, "gender": "Either", "standing": "Unlisted",
                "nameReadings": NONE, "meaning": NONE, "era": "Unmarked",
            }
            slots[slot] = len(entries)
            entries.append(entry)
    return entries, slots


def name_char_line(line):
    """ParseNameCharLine: (gender, standing, era, readings at, readings length, meaning at) or None."""
    if len(line) < 3 or line[2] != ord(" ") or line[0] < 0x81:
        return None
    rest = 3
    fields = []
    for _ in range(3):
        blank = line.find(b" ", rest)
        if blank < 0 or blank == rest:
            return None
        fields.append((rest, blank - rest))
        rest = blank + 1
    # The time of a 常用 or 古雅 line stands before its reading.
    era = ERAS.get(line[fields[2][0]:fields[2][0] + fields[2][1]], "Unmarked")
    if era != "Unmarked":
        blank = line.find(b" ", rest)
        if blank < 0 or blank == rest:
            return None
        fields[2] = (rest, blank - rest)
        rest = blank + 1
    if rest >= len(line) or line.find(b" ", rest) >= 0:
        return None
    gender = line[fields[0][0]:fields[0][0] + fields[0][1]]
    standing = line[fields[1][0]:fields[1][0] + fields[1][1]]
    if gender not in GENDERS or standing not in STANDINGS:
        return None
    if era != "Unmarked" and STANDINGS[standing] not in ("Common", "Classical"):
        return None
    return GENDER_NAMES[GENDERS.index(gender)], STANDINGS[standing], era, fields[2], rest


def read_index(dict_text, common, name_use, name_chars):
    entries, slots = read_dictionary(dict_text)
    for i in range(0, len(common) - 1, 2):
        at = slots.get(slot_of(common[i:i + 2]))
        if at is not None and entries[at]["commonRank"] == 0:
            entries[at]["commonRank"] = i // 2 + 1
    used = set()
    for _, line in lines_of(name_use):
        if len(line) < 4 or len(line) > 9 or line[2] != ord(" ") or not all(0x30 <= c <= 0x39 for c in line[3:]):
            continue
        at = slots.get(slot_of(line[:2]))
        if at is not None and at not in used:
            used.add(at)
            entries[at]["nameUse"] = int(line[3:])
    described = set()
    for line_at, line in lines_of(name_chars):
        parsed = name_char_line(line)
        if parsed is None:
            continue
        at = slots.get(slot_of(line[:2]))
        if at is None or at in described:
            continue
        described.add(at)
        gender, standing, era, (readings_at, readings_length), meaning_at = parsed
        entries[at].update(gender=gender, standing=standing, era=era,
                           nameReadings=View("g_szNameChars", line_at + readings_at, readings_length),
                           meaning=View("g_szNameChars", line_at + meaning_at, len(line) - meaning_at))
    return entries, slots


def next_field(line, at):
    """TraditionalChars's NextField: (start, length) of the field from `at`, and the place after it."""
    blank = line.find(b" ", at)
    if blank < 0:
        blank = len(line)
    return (at, blank - at), blank + 1


def count(digits):
    if not 1 <= len(digits) <= 2 or not all(0x30 <= c <= 0x39 for c in digits):
        return 0
    return int(digits)


def read_traditional(text, index, index_slots):
    entries, counterparts, readings, forms, slots = [], [], [], [], {}
    for line_at, line in lines_of(text):
        slot = slot_of(line[:2])
        if slot is None or slot in slots or len(line) < 5:
            continue
        piece = lambda field: line[field[0]:field[0] + field[1]]
        view = lambda field: View("g_szTraditionalChars", line_at + field[0], field[1])
        if line[2] == ord(" "):
            at = 3
            strokes_field, at = next_field(line, at)
            strokes = count(piece(strokes_field))
            form, mark = (0, 0), (0, 0)
            if at < len(line):
                form, at = next_field(line, at)
            if at < len(line):
                mark, at = next_field(line, at)
            if strokes == 0 or slot_of(piece(form)) is None or (mark[1] and piece(mark) != b"own"):
                continue
            forms.append((strokes, view(form), piece(mark) == b"own"))
            slots[slot] = -len(forms)
            continue
        token, at = next_field(line, 0)
        strokes = 0
        if at < len(line):
            strokes_field, at = next_field(line, at)
            strokes = count(piece(strokes_field))
        counterpart = (0, 0)
        if at < len(line):
            counterpart, at = next_field(line, at)
        t = piece(token)
        close = t.find(b")", 3)
        if (len(t) < 7 or t[2] != ord("(") or close < 0 or close + 1 >= len(t) or t[close + 1] != ord("(")
                or t[-1] != ord(")")):
            continue
        element, pinyin = (token[0] + 3, close - 3), (token[0] + close + 2, len(t) - close - 3)
        if element[1] == 0 or pinyin[1] == 0 or strokes == 0 or counterpart[1] == 0:
            continue
        stands = None if piece(counterpart) == b"-" else index_slots.get(slot_of(piece(counterpart)))
        entry = {
            "character": view((0, 2)), "token": view(token), "element": view(element), "pinyin": view(pinyin),
            "strokes": strokes, "commonRank": 0, "nameUse": 0, "gender": "Either", "standing": "Unlisted",
            "nameReadings": NONE, "meaning": NONE, "era": "Unmarked",
        }
        if stands is not None:
            for key in ("commonRank", "nameUse", "gender", "standing", "nameReadings", "meaning", "era"):
                entry[key] = index[stands][key]
        entries.append(entry)
        counterparts.append(stands)
        readings.append(view((at, len(line) - at)) if at < len(line) else NONE)
        slots[slot] = len(entries)
    return entries, counterparts, readings, forms, slots


def read_tones(tones, traditional_entries, traditional_readings, traditional_text):
    readings, slots = [], {}
    for line_at, line in lines_of(tones):
        slot = slot_of(line[:2])
        if len(line) < 4 or line[2] != ord(" ") or slot is None or slot in slots:
            continue
        slots[slot] = len(readings)
        readings.append(View("g_szTones", line_at + 3, len(line) - 3))
    # ToneReadings::BuiltIn: the traditional characters' readings beside the dictionary's.
    for entry, reading in zip(traditional_entries, traditional_readings):
        character = entry["character"]
        slot = slot_of(traditional_text[character.at:character.at + 2])
        if slot is not None and slot not in slots and reading.length:
            slots[slot] = len(readings)
            readings.append(reading)
    return readings, slots


def syllable_text(reading):
    """SyllableText(ParseSyllable(reading)): the initial and the full final, no tone."""
    plain = ""
    i = 0
    while i < len(reading):
        c = reading[i]
        if c == 0xA8 and i + 1 < len(reading):
            i += 1
            code = reading[i] - 0xA1
            if 0 <= code < 24:
                plain += "aeiouv"[code // 4]
            elif code == 24:
                plain += "v"
        elif 0x61 <= c <= 0x7A:
            plain += chr(c)
        i += 1
    initial = ""
    for two in ("zh", "ch", "sh"):
        if plain.startswith(two):
            initial = two
    if not initial and plain and plain[0] in "bpmfdtnlgkhjqxrzcsyw":
        initial = plain[0]
    rest = plain[len(initial):]
    if initial in ("j", "q", "x") and rest.startswith("u"):
        rest = "v" + rest[1:]
    if initial == "y":
        rest = "v" + rest[1:] if rest.startswith("u") else rest if rest.startswith("i") else "i" + rest
    elif initial == "w":
        rest = rest if rest.startswith("u") else "u" + rest
    elif initial:
        rest = {"iu": "iou", "ui": "uei", "un": "uen"}.get(rest, rest)
    return ("" if initial in ("y", "w") else initial) + rest[:7]


def key_table(keys):
    """KeyTable's slots for the keys, added in this order: (keys, indices into `keys` or -1)."""
    size = 64
    while len(keys) * 2 > size:
        size *= 2
    table, places = [0] * size, [-1] * size
    for i, key in enumerate(keys):
        at = ((key * 0x9E3779B97F4A7C15) % (1 << 64) >> 32) & (size - 1)
        while table[at] != 0 and table[at] != key:
            at = (at + 1) & (size - 1)
        if table[at] == 0:
            table[at], places[at] = key, i
    return table, places


def run_key(ids):
    key = len(ids)
    for i in ids:
        key = key << 12 | i
    return key


def word_key(gbk):
    key = len(gbk)
    for c in gbk:
        key = key << 8 | c
    return key


def cautions_cpp(paths, output, texts_only):
    dict_text, common, name_use, name_chars, tones, homophones, plain_words = (open(p, "rb").read() for p in paths)
    texts = {"g_szStrokeDict": dict_text, "g_szNameChars": name_chars, "g_szTones": tones}
    index, _ = read_index(dict_text, common, name_use, name_chars)
    tone_readings, tone_slots = read_tones(tones, [], [], b"")
    piece = lambda v: texts[v.text][v.at:v.at + v.length] if v.length else b""

    syllables = {}  # SyllableId: each syllable of a well-formed line's words, in order
    words, begun, begins = [], [], {}
    for line_at, line in lines_of(homophones):
        blank = line.find(b" ")
        if blank <= 0 or blank % 2:
            continue
        ids, at = [], blank + 1
        while at <= len(line) and len(ids) < 4:
            end = line.find(b" ", at)
            end = len(line) if end < 0 else end
            ids.append(syllables.setdefault(syllable_text(line[at:end]), len(syllables) + 1))
            at = end + 1
        if len(ids) >= 2 and len(ids) == blank // 2:
            words.append((run_key(ids), line_at, blank))
            begun += [run_key(ids[:n]) for n in range(1, len(ids))]
            begins[ids[0]] = begins.get(ids[0], 0) | 1 << (len(ids) - 2)
    plain, first = [], []
    for _, line in lines_of(plain_words):
        if len(line) in (4, 6):
            plain.append(word_key(line))
            first.append(word_key(line[:2]))

    def given_readings(e):
        if e["nameReadings"].length:
            return piece(e["nameReadings"])
        character = piece(e["character"])
        at = tone_slots.get(slot_of(character))
        usual = piece(tone_readings[at]).split(b" ")[0] if at is not None else b""
        return usual if usual else piece(e["pinyin"]).split("、".encode("gbk"))[0]

    spoken = {}
    given, given_spoken = [], []
    for e in index:
        readings = given_readings(e).split(b"/")[:2]
        given.append([syllables.get(syllable_text(r), 0) for r in readings])
        ids = []
        for r in readings:
            text = syllable_text(r)
            ids.append(spoken.setdefault(text, len(spoken) + 1) if text else 0)
        given_spoken.append(ids)

    if texts_only:
        syllables, words, begun, begins, plain, first, spoken, given, given_spoken = {}, [], [], {}, [], [], {}, [], []
    homophone_keys, homophone_places = key_table([k for k, _, _ in words])
    out = opening(paths, "CautionTables.h", (("g_szHomophones", "g_nHomophonesLength", homophones),
                                             ("g_szPlainWords", "g_nPlainWordsLength", plain_words)))

    def table(name, ctype, cells, per_line=8):
        out.append(f"constinit const {ctype} {name}[{max(len(cells), 1)}] = {{")
        out.append(",\n".join(", ".join(cells[i:i + per_line]) for i in range(0, len(cells), per_line)) or "{}")
        out.append("};")
        out.append(f"const std::size_t {name}Size = {len(cells)};")

    table("g_cautionHomophoneKeys", "std::uint64_t", [f"{k}u" for k in homophone_keys])
    table("g_cautionHomophoneWords", "std::string_view",
          [f"{{g_szHomophones + {words[i][1]}, {words[i][2]}}}" if i >= 0 else "{}" for i in homophone_places], 4)
    for name, keys in (("g_cautionBegun", begun), ("g_cautionPlain", plain), ("g_cautionPlainFirst", first)):
        table(name + "Keys", "std::uint64_t", [f"{k}u" for k in key_table(keys)[0]])
    table("g_cautionBegins", "std::uint8_t", [str(begins.get(i, 0)) for i in range(len(syllables) + 1)], 32)

    def named(ids):
        return [f'{{"{text}", {i}}}' for text, i in sorted(ids.items())]

    table("g_cautionSyllables", "SyllableName", named(syllables), 6)
    table("g_cautionSpoken", "SyllableName", named(spoken), 6)
    options = lambda ids: f"{{{{{', '.join(str(i) for i in ids)}}}, {len(ids)}}}"
    table("g_cautionGiven", "CautionOptions", [options(ids) for ids in given], 6)
    table("g_cautionGivenSpoken", "CautionOptions", [options(ids) for ids in given_spoken], 6)
    out += ["", "} // namespace vuvu", ""]
    write_if_changed(output, "\n".join(out))


def write_if_changed(output, text):
    try:
        with open(output, encoding="ascii") as f:
            if f.read() == text:
                return
    except OSError:
        pass
    with open(output + ".tmp", "w", encoding="ascii") as f:
        f.write(text)
    os.replace(output + ".tmp", output)


def literal(data):
    """A C++ string literal of the bytes, 96 bytes a line."""
    out = []
    for start in range(0, len(data), 96):
        piece = []
        for c in data[start:start + 96]:
            if 0x20 <= c < 0x7F and c not in (0x22, 0x5C, 0x3F):
                piece.append(chr(c))
            else:
                piece.append(f"\\{c:03o}")
        out.append('"' + "".join(piece) + '"')
    return "\n".join(out) if out else '""'



def opening(paths, header, texts):
    """The lines a generated source begins with: what it comes from, its header, each of its texts
    (symbol, length symbol, text) as a constant, and the namespace opened."""
    out = [f"// Generated by tools/gen_tables.py from {', '.join(os.path.basename(p) for p in paths)}; do not edit.",
           f'#include "{header}"', ""]
    for symbol, length_symbol, text in texts:
        out.append(f"extern const char {symbol}[{len(text) + 1}];")
        out.append(f"const char {symbol}[{len(text) + 1}] =\n{literal(text)};")
        out.append(f"extern const std::size_t {length_symbol};")
        out.append(f"const std::size_t {length_symbol} = {len(text)};")
    return out + ["", "namespace vuvu {", ""]

def entry_cpp(e):
    return (f"{{{e['character'].cpp()}, {e['token'].cpp()}, {e['element'].cpp()}, {e['pinyin'].cpp()}, "
            f"{e['strokes']}, {e['commonRank']}, {e['nameUse']}, NameGender::{e['gender']}, "
            f"NameStanding::{e['standing']}, {e['nameReadings'].cpp()}, {e['meaning'].cpp()}, "
            f"NameEra::{e['era']}}}")


def slot_table(slots, value):
    """Every GBK slot's value, 24 a line."""
    cells = [str(value(slots[s])) if s in slots else "0" for s in range(SLOTS)]
    return ",\n".join(", ".join(cells[i:i + 24]) for i in range(0, SLOTS, 24))


def main():
    args = sys.argv[1:]
    texts_only = len(args) > 1 and args[1] == "--texts-only"
    if texts_only:
        del args[1]
    if len(args) == 9 and args[0] == "cautions":
        return cautions_cpp(args[1:8], args[8], texts_only)
    if len(args) != 8 or args[0] != "chardata":
        sys.exit(__doc__)
    paths = args[1:7]
    dict_text, common, name_use, name_chars, tones, traditional = (open(p, "rb").read() for p in paths)
    output = args[7]
    index, index_slots = read_index(dict_text, common, name_use, name_chars)
    t_entries, t_counterparts, t_readings, t_forms, t_slots = read_traditional(traditional, index, index_slots)
    tone_readings, tone_slots = read_tones(tones, t_entries, t_readings, traditional)
    if texts_only:
        index, index_slots, t_entries, t_counterparts, t_readings, t_forms, t_slots = [], {}, [], [], [], [], {}
        tone_readings, tone_slots = [], {}

    out = opening(paths, "BuiltInTables.h", (("g_szStrokeDict", "g_nStrokeDictLength", dict_text),
                                             ("g_szNameChars", "g_nNameCharsLength", name_chars),
                                             ("g_szTones", "g_nTonesLength", tones),
                                             ("g_szTraditionalChars", "g_nTraditionalCharsLength", traditional)))
    out.append(f"constinit const DictionaryEntry g_builtInEntries[{max(len(index), 1)}] = {{")
    out.append(",\n".join(entry_cpp(e) for e in index) or "{}")
    out.append("};")
    out.append(f"const std::size_t g_nBuiltInEntries = {len(index)};")
    out.append(f"constinit const std::uint16_t g_builtInSlots[kGbkSlotCount] = {{\n"
               f"{slot_table(index_slots, lambda at: at + 1)}}};")
    # The traditional characters and the tone readings as places in the texts, no pointers: a
    # pointer is relocated, and its page written, at every start.
    rows = []
    for e, c, r in zip(t_entries, t_counterparts, t_readings):
        rows.append(f"{{{e['token'].at}, {e['token'].length}, {e['strokes']}, {0 if c is None else c + 1}, "
                    f"{r.at if r.length else 0}, {r.length}}}")
    out.append(f"constinit const TraditionalRow g_builtInTraditionalRows[{max(len(rows), 1)}] = {{")
    out.append(",\n".join(rows) or "{}")
    out.append("};")
    out.append(f"const std::size_t g_nBuiltInTraditional = {len(t_entries)};")
    out.append(f"constinit const FormRow g_builtInFormRows[{max(len(t_forms), 1)}] = {{")
    out.append(",\n".join(f"{{{v.at}, {s}, {'true' if own else 'false'}}}" for s, v, own in t_forms) or "{}")
    out.append("};")
    out.append(f"const std::size_t g_nBuiltInForms = {len(t_forms)};")
    out.append(f"constinit const std::int16_t g_builtInTraditionalSlots[kGbkSlotCount] = {{\n"
               f"{slot_table(t_slots, lambda v: v)}}};")
    out.append(f"constinit const ToneRow g_builtInToneRows[{max(len(tone_readings), 1)}] = {{")
    out.append(",\n".join(f"{{{r.at}, {r.length}, {'true' if r.text == 'g_szTraditionalChars' else 'false'}}}"
                          for r in tone_readings) or "{}")
    out.append("};")
    out.append(f"const std::size_t g_nBuiltInToneReadings = {len(tone_readings)};")
    out.append(f"constinit const std::uint16_t g_builtInToneSlots[kGbkSlotCount] = {{\n"
               f"{slot_table(tone_slots, lambda at: at + 1)}}};")
    out += ["", "} // namespace vuvu", ""]
    write_if_changed(output, "\n".join(out))


main()
