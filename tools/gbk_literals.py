#!/usr/bin/env python3
"""Copies a UTF-8 C++ source with its narrow string literals re-encoded as GBK escapes.

GCC compiles the system's texts with -fexec-charset=GBK; clang knows no execution character set
but UTF-8, so a clang build (the fuzzers) compiles these copies instead. Prefixed literals (u8,
u, U, L) and raw strings are left as they are, and so are comments.
  gbk_literals.py SOURCE OUTPUT
"""
import os
import re
import sys

HEX = set("0123456789abcdefABCDEF")


def convert_literal(body):
    """The body of a "..." literal (escapes kept) with every non-ASCII character as GBK escapes."""
    out = []
    escaped = False  # the last thing written was a \\x escape
    i = 0
    while i < len(body):
        c = body[i]
        if c == "\\":
            out.append(body[i:i + 2])
            i += 2
            escaped = False
            continue
        if ord(c) < 0x80:
            if escaped and c in HEX:
                out.append('" "')  # end the escape before a hex digit
            out.append(c)
            escaped = False
        else:
            out.append("".join(f"\\x{b:02X}" for b in c.encode("gbk")))
            escaped = True
        i += 1
    return "".join(out)


def convert(source):
    out = []
    i = 0
    n = len(source)
    while i < n:
        c = source[i]
        if source.startswith("//", i):
            j = source.find("\n", i)
            j = n if j < 0 else j
            out.append(source[i:j])
            i = j
        elif source.startswith("/*", i):
            j = source.find("*/", i + 2)
            j = n if j < 0 else j + 2
            out.append(source[i:j])
            i = j
        elif c == "'" and not (i > 0 and (source[i - 1].isalnum() or source[i - 1] == "_")):
            j = i + 1
            while j < n and source[j] != "'":
                j += 2 if source[j] == "\\" else 1
            out.append(source[i:j + 1])
            i = j + 1
        elif c == '"':
            prefix = re.search(r"(u8|u|U|L)?R?$", source[max(0, i - 3):i]).group(0)
            if prefix.endswith("R"):
                m = re.match(r'"([^(]*)\(', source[i:])
                end = source.find(")" + m.group(1) + '"', i)
                out.append(source[i:end + len(m.group(1)) + 2])
                i = end + len(m.group(1)) + 2
                continue
            j = i + 1
            while j < n and source[j] != '"':
                j += 2 if source[j] == "\\" else 1
            body = source[i + 1:j]
            out.append('"' + (body if prefix else convert_literal(body)) + '"')
            i = j + 1
        else:
            out.append(c)
            i += 1
    return "".join(out)


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    with open(sys.argv[1], encoding="utf-8") as fh:
        text = convert(fh.read())
    os.makedirs(os.path.dirname(os.path.abspath(sys.argv[2])), exist_ok=True)
    with open(sys.argv[2], "w", encoding="utf-8") as fh:
        fh.write(f'#line 1 "{sys.argv[1]}"\n' + text)


if __name__ == "__main__":
    main()
