#!/usr/bin/env python3
"""Writes a Windows icon file from palette PNG images (PNG8, as tools/make_icon draws them).

    make_ico.py OUT.ico IMAGE.png...

Each image becomes one entry in the classic form that every version of Windows reads: a DIB of
4 bits a pixel when its palette has at most 16 colours, 8 bits otherwise, with its 1-bit mask
(a pixel whose alpha is under one half is transparent)."""
import struct
import sys
import zlib


def read_png(path):
    data = open(path, 'rb').read()
    if data[:8] != b'\x89PNG\r\n\x1a\n':
        sys.exit(f'{path}: not a PNG file')
    pos, idat, palette, alpha = 8, b'', [], []
    while pos < len(data):
        length, kind = struct.unpack('>I4s', data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        pos += 12 + length
        if kind == b'IHDR':
            width, height, depth, colour, _, _, interlace = struct.unpack('>IIBBBBB', body)
            if colour != 3 or depth != 8 or interlace:
                sys.exit(f'{path}: wants an 8-bit palette image without interlacing')
        elif kind == b'PLTE':
            palette = [tuple(body[i:i + 3]) for i in range(0, len(body), 3)]
        elif kind == b'tRNS':
            alpha = list(body)
        elif kind == b'IDAT':
            idat += body
    alpha += [255] * (len(palette) - len(alpha))
    raw = zlib.decompress(idat)
    rows, previous, stride = [], bytearray(width), width + 1
    for y in range(height):
        kind, line = raw[y * stride], bytearray(raw[y * stride + 1:(y + 1) * stride])
        for x in range(width):
            left = line[x - 1] if x else 0
            up = previous[x]
            corner = previous[x - 1] if x else 0
            if kind == 1:
                line[x] = (line[x] + left) & 0xFF
            elif kind == 2:
                line[x] = (line[x] + up) & 0xFF
            elif kind == 3:
                line[x] = (line[x] + (left + up) // 2) & 0xFF
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                line[x] = (line[x] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 0xFF
        rows.append(bytes(line))
        previous = line
    return width, height, palette, alpha, rows


def dib(width, height, palette, alpha, rows):
    bits = 4 if len(palette) <= 16 else 8
    colours = 1 << bits
    # A transparent pixel shows the screen: its colour must be black under its mask bit.
    palette = [(0, 0, 0) if a < 128 else c for c, a in zip(palette, alpha)]
    palette += [(0, 0, 0)] * (colours - len(palette))
    xor_stride = (width * bits + 31) // 32 * 4
    and_stride = (width + 31) // 32 * 4
    xor, mask = b'', b''
    for row in reversed(rows):  # bottom-up
        line = bytearray(xor_stride)
        bitmask = bytearray(and_stride)
        for x, index in enumerate(row):
            if bits == 8:
                line[x] = index
            else:
                line[x // 2] |= index << (4 if x % 2 == 0 else 0)
            if alpha[index] < 128:
                bitmask[x // 8] |= 0x80 >> (x % 8)
        xor += bytes(line)
        mask += bytes(bitmask)
    header = struct.pack('<IiiHHIIiiII', 40, width, height * 2, 1, bits, 0, len(xor) + len(mask), 0, 0, 0, 0)
    table = b''.join(struct.pack('<BBBB', b, g, r, 0) for r, g, b in palette)
    return bits, colours, header + table + xor + mask


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    images = [dib(*read_png(path)) + read_png(path)[:2] for path in sys.argv[2:]]
    out = struct.pack('<HHH', 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for bits, colours, data, width, height in images:
        out += struct.pack('<BBBBHHII', width % 256, height % 256, colours if colours < 256 else 0, 0, 1, bits,
                           len(data), offset)
        offset += len(data)
    out += b''.join(data for _, _, data, _, _ in images)
    open(sys.argv[1], 'wb').write(out)


main()
