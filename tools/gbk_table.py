#!/usr/bin/env python3
"""Writes the GBK conversion tables of the web build, read from this system's iconv (glibc).

Emscripten's C library decodes GBK a little otherwise than glibc and cannot encode it, so the
page converts by tables. They are taken here, at build time, from the same iconv conversions
that the Linux build makes (GBK to WCHAR_T and back), so that both convert alike, byte for byte.
The tables hold what glibc does; the rules the converter follows around them (ASCII as itself,
a lead byte with a trail byte outside 40-FE and 7F refused, nothing above U+FFFF encoded to a
byte) are checked against glibc here, and the build stops if they do not hold.
  gbk_table.py OUTPUT.cpp
"""
import array
import ctypes
import ctypes.util
import subprocess
import sys

REFUSED = 0xFFFF
DROPPED = 0xFFFF  # an encoding that gives no byte
E2BIG = 7


class Iconv:
    def __init__(self, to, frm):
        self.libc = ctypes.CDLL(ctypes.util.find_library("c"), use_errno=True)
        self.libc.iconv_open.restype = ctypes.c_void_p
        self.libc.iconv_open.argtypes = [ctypes.c_char_p, ctypes.c_char_p]
        pp = ctypes.POINTER(ctypes.c_char_p)
        sp = ctypes.POINTER(ctypes.c_size_t)
        self.libc.iconv.restype = ctypes.c_size_t
        self.libc.iconv.argtypes = [ctypes.c_void_p, pp, sp, pp, sp]
        self.cd = self.libc.iconv_open(to.encode(), frm.encode())
        if self.cd in (None, ctypes.c_void_p(-1).value, 2**64 - 1):
            sys.exit(f"gbk_table.py: iconv cannot convert from {frm} to {to}")

    def refused_offsets(self, data):
        """The offsets of the wide characters of `data` that iconv refuses; it takes the others,
        with or without output."""
        vp = ctypes.POINTER(ctypes.c_void_p)
        sp = ctypes.POINTER(ctypes.c_size_t)
        convert = self.libc.iconv
        convert.restype = ctypes.c_ssize_t
        convert.argtypes = [ctypes.c_void_p, vp, sp, vp, sp]
        inb = ctypes.create_string_buffer(data, len(data))
        base = ctypes.addressof(inb)
        outb = ctypes.create_string_buffer(1 << 20)
        ip, il = ctypes.c_void_p(base), ctypes.c_size_t(len(data))
        refused = []
        refs = [ctypes.byref(x) for x in (ip, il)]
        while il.value:
            op, ol = ctypes.c_void_p(ctypes.addressof(outb)), ctypes.c_size_t(len(outb))
            if convert(self.cd, refs[0], refs[1], ctypes.byref(op), ctypes.byref(ol)) < 0 and ctypes.get_errno() != E2BIG:
                refused.append(ip.value - base)
                ip.value += 4
                il.value -= 4
        return refused

    def convert(self, data, skip):
        """All of `data` converted; where iconv refuses, `skip` input bytes are dropped.
        Returns the output bytes and the input offsets that were refused."""
        self.libc.iconv(self.cd, None, None, None, None)
        inb = ctypes.create_string_buffer(data, len(data))
        out = bytearray()
        refused = []
        ip = ctypes.c_char_p(ctypes.addressof(inb))
        il = ctypes.c_size_t(len(data))
        chunk = ctypes.create_string_buffer(1 << 16)
        while il.value > 0:
            op = ctypes.c_char_p(ctypes.addressof(chunk))
            ol = ctypes.c_size_t(len(chunk))
            rc = self.libc.iconv(self.cd, ctypes.byref(ip), ctypes.byref(il), ctypes.byref(op), ctypes.byref(ol))
            out += chunk.raw[:len(chunk) - ol.value]
            if rc != ctypes.c_size_t(-1).value or ctypes.get_errno() == E2BIG:
                continue
            at = len(data) - il.value
            refused.append(at)
            ip = ctypes.c_char_p(ctypes.addressof(inb) + at + skip)
            il = ctypes.c_size_t(il.value - skip)
        return bytes(out), refused


def wide(points):
    return array.array("I", points).tobytes()


def points_of(data):
    return [int.from_bytes(data[i:i + 4], sys.byteorder) for i in range(0, len(data), 4)]


def decode_one(decoder, seq):
    """What glibc makes of `seq` alone: (bytes consumed by its first character, code point)."""
    out, refused = decoder.convert(seq, len(seq))
    if refused and refused[0] == 0:
        return 0, None
    points = points_of(out)
    used = len(seq) if not refused else refused[0]
    return used, points[0]


def fail(message):
    sys.exit("gbk_table.py: glibc's GBK does not convert as the web converter assumes: " + message)


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    decoder = Iconv("WCHAR_T", "GBK")
    encoder = Iconv("GBK", "WCHAR_T")

    single = []
    for b in range(0x100):
        used, point = decode_one(decoder, bytes([b]))
        if b < 0x80 and (used, point) != (1, b):
            fail(f"byte {b:02X} is not ASCII")
        if 0x81 <= b <= 0xFE and used:
            fail(f"lead byte {b:02X} decodes alone")
        single.append(point if used == 1 else REFUSED)
    pairs = []
    for lead in range(0x81, 0xFF):
        for trail in range(0x100):
            used, point = decode_one(decoder, bytes([lead, trail]))
            in_range = 0x40 <= trail <= 0xFE and trail != 0x7F
            if used not in (0, 2) or (used == 2 and not in_range):
                fail(f"{lead:02X} {trail:02X} decodes as {used} bytes")
            if used == 2 and (point >= REFUSED or point < 0x80):
                fail(f"{lead:02X} {trail:02X} decodes to U+{point:04X}")
            if 0x40 <= trail <= 0xFE:
                pairs.append(point if used == 2 else REFUSED)

    # What the converter encodes without being told: ASCII as itself, else the first byte
    # sequence (in byte order) that decodes to the code point.
    inverse = {}
    for b in range(0x80, 0x100):
        if single[b] != REFUSED:
            inverse.setdefault(single[b], b)
    for i, point in enumerate(pairs):
        if point != REFUSED:
            inverse.setdefault(point, (0x81 + i // 191) << 8 | (0x40 + i % 191))

    # Every code point but the surrogates, each followed by a line feed to tell their bytes apart
    # (no GBK trail byte is 0A); a refused one leaves nothing between two line feeds. glibc's
    # iconv program, with -c, goes on past a refused character in one run.
    points = [p for p in range(0x80, 0x110000) if not 0xD800 <= p <= 0xDFFF]
    run = subprocess.run(["iconv", "-c", "-f", "WCHAR_T", "-t", "GBK"], input=wide(q for p in points for q in (p, 0x0A)),
                         stdout=subprocess.PIPE, check=False)
    if run.returncode not in (0, 1):
        fail("the iconv program fails")
    out = run.stdout
    pieces = out.split(b"\n")[:-1]
    if len(pieces) != len(points):
        fail("a character encodes with a line feed in it")
    # A character without output was refused, or taken and dropped (glibc drops the tag
    # characters, U+E0000 to U+E007F): only iconv itself tells which.
    silent = [p for p, piece in zip(points, pieces) if not piece]
    refused = set(encoder.refused_offsets(wide(silent)))
    dropped = {p for i, p in enumerate(silent) if 4 * i not in refused}
    exceptions = []
    for point, piece in zip(points, pieces):
        value = DROPPED if point in dropped else int.from_bytes(piece, "big") if piece else 0
        if len(piece) > 2 or (piece and point > 0xFFFF):
            fail(f"U+{point:04X} encodes as {piece.hex()}")
        if value != inverse.get(point, 0):
            exceptions.append((point, value))

    with open(sys.argv[1], "w", encoding="ascii") as f:
        f.write("// Generated by tools/gbk_table.py from this system's iconv; do not edit.\n")
        f.write('#include "GbkTable.h"\n\nnamespace vuvu::gbk_table {\n\n')
        f.write("const std::uint16_t kHighBytes[128] = {\n")
        f.write(",".join(str(p) for p in single[0x80:]) + "};\n\n")
        f.write(f"const std::uint16_t kPairs[{len(pairs)}] = {{\n")
        for i in range(0, len(pairs), 24):
            f.write(",".join(str(p) for p in pairs[i:i + 24]) + ",\n")
        f.write("};\n\n")
        f.write(f"const EncodeException kEncodeExceptions[{max(len(exceptions), 1)}] = {{\n")
        f.write(",\n".join(f"{{{p}, {v}}}" for p, v in exceptions) or "{0, 0}")
        f.write("};\n")
        f.write(f"const std::size_t kEncodeExceptionCount = {len(exceptions)};\n\n")
        f.write("} // namespace vuvu::gbk_table\n")
    print(f"gbk_table.py: {sum(p != REFUSED for p in pairs)} pairs, "
          f"{sum(p != REFUSED for p in single[0x80:])} high single bytes, {len(exceptions)} encoding exceptions",
          file=sys.stderr)


main()
