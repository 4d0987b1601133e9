#!/usr/bin/env python3
"""Prints every character the game's own texts can draw, for cutting its fonts down.

Usage: font-characters.py ASSETS_DIR SOURCE_DIR > characters.txt

The characters: those of the text files among the assets (string tables, JSON, property lists,
text), those of the string literals in the C++ sources under SOURCE_DIR (the master tables are
written in code), printable ASCII, the kana, the full- and half-width digits, letters and
punctuation, and the names of Tokyo's wards (the areas the location reports on the desktop and
in the tests; any other area name draws once the full fonts have arrived).
"""

import pathlib
import re
import sys

TEXT_SUFFIXES = {".strings", ".json", ".plist", ".txt"}
SOURCE_SUFFIXES = {".cpp", ".h"}

# Whole blocks, as (first, last) code points.
BLOCKS = [
    (0x0020, 0x007E),  # printable ASCII
    (0x00A0, 0x00FF),  # Latin-1 punctuation and signs (×, ©, é)
    (0x2010, 0x205E),  # general punctuation (…, ‥, “ ”, ※)
    (0x3000, 0x303F),  # CJK symbols and punctuation (、。「」々〜)
    (0x3040, 0x309F),  # hiragana
    (0x30A0, 0x30FF),  # katakana, ー and ・ among them
    (0x31F0, 0x31FF),  # small katakana for Ainu sounds
    (0xFF00, 0xFFEF),  # full-width ASCII forms and half-width kana
]

TOKYO_WARDS = (
    "東京都 千代田区 中央区 港区 新宿区 文京区 台東区 墨田区 江東区 品川区 目黒区 大田区 "
    "世田谷区 渋谷区 中野区 杉並区 豊島区 北区 荒川区 板橋区 練馬区 足立区 葛飾区 江戸川区"
)

# A C++ token that can hold text: a comment (skipped), a raw string, a plain string or a
# character literal. Raw strings first, since R"( would otherwise start a plain string.
CPP_TEXT = re.compile(
    r"""//[^\n]*
      | /\*.*?\*/
      | (?:u8|[uUL])?R"(?P<delim>[^()\\\s]{0,16})\((?P<raw>.*?)\)(?P=delim)"
      | (?:u8|[uUL])?"(?P<plain>(?:\\.|[^"\\\n])*)"
      | (?:u8|[uUL])?'(?:\\.|[^'\\\n])*'
    """,
    re.DOTALL | re.VERBOSE,
)
UNICODE_ESCAPE = re.compile(r"\\u([0-9a-fA-F]{4})|\\U([0-9a-fA-F]{8})")


def string_literal_texts(source):
    """The texts of the string literals in one C++ source, comments left out."""
    for match in CPP_TEXT.finditer(source):
        if match.group("raw") is not None:
            yield match.group("raw")
        elif match.group("plain") is not None:
            # Named escapes (\n, \x41) stand for ASCII, which is kept whole anyway.
            yield UNICODE_ESCAPE.sub(lambda m: chr(int(m.group(1) or m.group(2), 16)),
                                     match.group("plain"))


def files_below(folder, suffixes):
    return sorted(p for p in pathlib.Path(folder).rglob("*")
                  if p.is_file() and p.suffix.lower() in suffixes)


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: font-characters.py ASSETS_DIR SOURCE_DIR")
    assets_dir, source_dir = sys.argv[1:]
    characters = set(TOKYO_WARDS)
    for first, last in BLOCKS:
        characters.update(map(chr, range(first, last + 1)))

    texts = files_below(assets_dir, TEXT_SUFFIXES)
    sources = files_below(source_dir, SOURCE_SUFFIXES)
    if not texts or not sources:
        sys.exit(f"font-characters.py: no text files below {assets_dir} or no sources below "
                 f"{source_dir}")
    # A file that is not UTF-8 stops the cut: its characters would be missing silently.
    for path in texts:
        characters.update(path.read_text(encoding="utf-8"))
    for path in sources:
        for text in string_literal_texts(path.read_text(encoding="utf-8")):
            characters.update(text)

    # Control characters (line breaks, tabs) draw nothing.
    printable = sorted(c for c in characters if c.isprintable() or c == "\u3000")
    sys.stdout.write("".join(printable) + "\n")


if __name__ == "__main__":
    main()
