# shellcheck shell=bash
# Sourced by the web build's scripts: sets up Debian's emscripten for the web build folder
# $MOFUTA_WEB_BUILD_DIR (default <checkout>/build-web).
#
# Debian ships emscripten's cache read-only and frozen; emcc still writes to it (its lock and
# sanity check, and any system library variant Debian did not prebuild), so each build folder gets
# its own copy.
# Its optimising link runs acorn from Debian's node modules.
#
# The C libraries built by tools/web/build-deps.sh land in $MOFUTA_WEB_DEPS. Link against them by
# path, never with -sUSE_SDL=2 or -lSDL2: either turns on emscripten's downloading ports. What the
# port would add to the link is needed by hand: SDL's audio calls two of emscripten's JS helpers.
# The link tools/web/depcheck.sh does, which works:
#   em++ -fexceptions -I"$MOFUTA_WEB_DEPS/include/SDL2" -I"$MOFUTA_WEB_DEPS/include" main.cpp \
#     "$MOFUTA_WEB_DEPS"/lib/{libSDL2_ttf.a,libfreetype.a,libSDL2_image.a,libpng16.a,libjpeg.a} \
#     "$MOFUTA_WEB_DEPS"/lib/{libSDL2_mixer.a,libSDL2.a,libz.a} \
#     -fexceptions -sDISABLE_EXCEPTION_CATCHING=0 -sALLOW_MEMORY_GROWTH=1 \
#     '-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=$autoResumeAudioContext,$dynCall'
# (libSDL2main.a is not needed.) Programs run under node 20 need `node --no-experimental-fetch`.

MOFUTA_WEB_BUILD_DIR=${MOFUTA_WEB_BUILD_DIR:-$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)/build-web}
export MOFUTA_WEB_BUILD_DIR
export EM_CACHE=$MOFUTA_WEB_BUILD_DIR/emcache
if [[ ! -d $EM_CACHE ]]; then
    # Copied aside and renamed, so a script sourcing this at the same moment never sees half a cache.
    mkdir -p "$MOFUTA_WEB_BUILD_DIR"
    cp -r /usr/share/emscripten/cache "$EM_CACHE.tmp.$$"
    # This stand-in SDL2 CMake package only adds -sUSE_SDL=2; removed so no find_package(SDL2) can pick it up.
    rm -rf "$EM_CACHE.tmp.$$/sysroot/lib/cmake/SDL2"
    mv -T "$EM_CACHE.tmp.$$" "$EM_CACHE" 2>/dev/null || rm -rf "$EM_CACHE.tmp.$$"
fi
export EM_FROZEN_CACHE=
export NODE_PATH=/usr/share/nodejs
export MOFUTA_WEB_DEPS=$MOFUTA_WEB_BUILD_DIR/deps/prefix
