#!/usr/bin/env python3
"""Writes one asset package for the web page: many files in one download.

Usage: write-asset-package.py OUT_FILE < LIST
LIST has a line per file: its path inside the assets folder, a tab, the file to read it from.

The package, read by the page's shell.js:
  bytes 0-7    "MOFUTAPK"
  bytes 8-11   the index's length in bytes, little-endian
  bytes 12-15  the data's length in bytes, little-endian (so the page knows the whole size,
               and its download's progress, from the first 16 bytes)
  the index    UTF-8 JSON: [["sd/cmn/system/title_back01.png", 123456], ...]
  the data     the files' bytes one after another, in the index's order
The package is written beside OUT_FILE and renamed onto it, so a site being served never shows
half of one.
"""

import json
import os
import struct
import sys

MAGIC = b"MOFUTAPK"


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: write-asset-package.py OUT_FILE < LIST")
    out_path = sys.argv[1]
    entries = []
    for line in sys.stdin.read().splitlines():
        package_path, source = line.split("\t")
        entries.append((package_path, source))
    if not entries:
        sys.exit(f"write-asset-package.py: no files for {out_path}")

    contents = [open(source, "rb").read() for _, source in entries]
    index = json.dumps([[path, len(data)] for (path, _), data in zip(entries, contents)],
                       ensure_ascii=False, separators=(",", ":")).encode("utf-8")
    data_length = sum(map(len, contents))
    if data_length >= 2**32:
        sys.exit(f"write-asset-package.py: {out_path} would hold 4 GiB or more")

    unfinished = out_path + ".unfinished"
    with open(unfinished, "wb") as out:
        out.write(MAGIC + struct.pack("<II", len(index), data_length) + index)
        for data in contents:
            out.write(data)
    os.replace(unfinished, out_path)


if __name__ == "__main__":
    main()
