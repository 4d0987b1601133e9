#!/usr/bin/env bash
# Builds tools/web/depcheck.cpp against the libraries in $MOFUTA_WEB_DEPS, linked by path the way
# the game links them, and runs it under node on a PNG, a font and an MP3 made here.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=tools/web/env.sh
source "$here/env.sh"

out=$MOFUTA_WEB_BUILD_DIR/depcheck
font=/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf
rm -rf "$out"
mkdir -p "$out"

echo "==> depcheck: making a PNG and an MP3"
python3 - "$out" <<'PY'
import math, struct, sys, wave, zlib
out = sys.argv[1]

def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

# 2x2 RGB, filter byte 0 on each row: red, green / blue, white.
rows = b"\0\xff\0\0\0\xff\0" + b"\0\0\0\xff\xff\xff\xff"
with open(out + "/pattern.png", "wb") as f:
    f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", 2, 2, 8, 2, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b""))

# One second of a 440 Hz tone at half of full scale, mono.
with wave.open(out + "/tone.wav", "wb") as w:
    w.setnchannels(1)
    w.setsampwidth(2)
    w.setframerate(44100)
    w.writeframes(b"".join(struct.pack("<h", int(16384 * math.sin(2 * math.pi * 440 * i / 44100)))
                           for i in range(44100)))
PY
lame --quiet -b 128 "$out/tone.wav" "$out/tone.mp3"

echo "==> depcheck: compiling and linking"
lib=$MOFUTA_WEB_DEPS/lib
# The $ names in single quotes are emscripten's JS helpers, which SDL's audio calls.
# shellcheck disable=SC2016
em++ -std=c++20 -O2 -fexceptions -I"$MOFUTA_WEB_DEPS/include/SDL2" -I"$MOFUTA_WEB_DEPS/include" \
    "$here/depcheck.cpp" \
    "$lib/libSDL2_ttf.a" "$lib/libfreetype.a" \
    "$lib/libSDL2_image.a" "$lib/libpng16.a" "$lib/libjpeg.a" \
    "$lib/libSDL2_mixer.a" "$lib/libSDL2.a" "$lib/libz.a" \
    -fexceptions -sDISABLE_EXCEPTION_CATCHING=0 -sALLOW_MEMORY_GROWTH=1 \
    '-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=$autoResumeAudioContext,$dynCall' \
    -sNODERAWFS=1 --pre-js "$here/depcheck-audio.js" -o "$out/depcheck.js"

echo "==> depcheck: running under node"
node --no-experimental-fetch "$out/depcheck.js" "$out/pattern.png" "$font" "$out/tone.mp3" "$out"
