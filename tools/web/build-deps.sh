#!/usr/bin/env bash
# Builds the web build's C libraries for WebAssembly from Debian's own source packages, once:
# zlib, libpng, libjpeg-turbo, freetype, SDL2, SDL2_image, SDL2_ttf and SDL2_mixer, installed as
# static libraries into $MOFUTA_WEB_DEPS (include/, include/SDL2/, lib/*.a; see tools/web/env.sh
# for the link line), then checked with tools/web/depcheck.sh. A stamp in the prefix makes the next
# run return at once; it holds a hash of this script's commands (comments aside), so changing them
# rebuilds from clean.
# Takes about 4 minutes on 15 cores, most of it CMake's configure checks, one emcc link each.
#
# Usage: tools/web/build-deps.sh   (MOFUTA_WEB_BUILD_DIR picks the web build folder)
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=tools/web/env.sh
source "$here/env.sh"

deps=$MOFUTA_WEB_BUILD_DIR/deps
src=$deps/src
build=$deps/build
prefix=$MOFUTA_WEB_DEPS
stamp=$prefix/.built
jobs=$(nproc)
key=$(grep -v '^ *#' "$0" | sha256sum | cut -c1-16)

up_to_date() {
    [[ -f $stamp && $(cat "$stamp") == "$key" ]] && echo "Web libraries are up to date in $prefix"
}
up_to_date && exit 0

# One build at a time per web build folder: a second run waits, then finds the stamp.
mkdir -p "$deps"
exec 9>"$deps/.lock"
if ! flock -n 9; then
    echo "Waiting for another tools/web/build-deps.sh to finish..."
    flock 9
fi
up_to_date && exit 0

step=starting
step() {
    step=$*
    echo "==> $step"
}
trap 'echo "build-deps.sh: FAILED while: $step" >&2' ERR

# Runs a command with its output in a log file, shown (the end of it) only if it fails.
logged() {
    local log=$1
    shift
    "$@" >"$log" 2>&1 || {
        tail -40 "$log"
        echo "(full log: $log)"
        return 1
    }
}

sudo_cmd=()
[[ $(id -u) -ne 0 ]] && sudo_cmd=(sudo)

step "installing the web build's Debian packages"
"$here/../setup.sh" "$here/packages.txt"

packages=(zlib libpng1.6 libjpeg-turbo freetype libsdl2 libsdl2-image libsdl2-ttf libsdl2-mixer)

if [[ ! -f $src/.fetched ]]; then
    step "adding Debian's source archive to apt"
    list=/etc/apt/sources.list.d/mofuta-src.sources
    # The same archive as the binary packages (debian.sources), for source packages.
    want="Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg"
    if [[ ! -f $list || $(cat "$list") != "$want" ]]; then
        echo "$want" | "${sudo_cmd[@]}" tee "$list" >/dev/null
        "${sudo_cmd[@]}" apt-get update -qq
    elif ! apt-cache showsrc zlib 2>/dev/null | grep -q '^Package:'; then
        "${sudo_cmd[@]}" apt-get update -qq
    fi

    step "fetching Debian sources: ${packages[*]}"
    rm -rf "$src"
    mkdir -p "$src"
    (cd "$src" && logged "$deps/fetch.log" apt-get source "${packages[@]}")
    touch "$src/.fetched"
fi

# The unpacked source tree of a Debian source package, e.g. zlib -> .../zlib-1.2.13.dfsg
srcdir() {
    local dirs=("$src/$1"-[0-9]*/)
    [[ ${#dirs[@]} -eq 1 && -d ${dirs[0]} ]] || {
        echo "no single source tree for $1 in $src" >&2
        return 1
    }
    echo "${dirs[0]%/}"
}

# Configures, builds and installs one CMake project into the prefix. The prefix comes first in the
# find root, so each library finds the ones built before it rather than anything of emscripten's.
cmake_lib() {
    local name=$1 dir
    shift
    dir=$(srcdir "$name")
    step "configuring $name ($(basename "$dir"))"
    logged "$build/$name.configure.log" emcmake cmake -S "$dir" -B "$build/$name" -G Ninja \
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
        -DCMAKE_FIND_ROOT_PATH="$prefix" -DCMAKE_PREFIX_PATH="$prefix" \
        -DBUILD_SHARED_LIBS=OFF -DCMAKE_POSITION_INDEPENDENT_CODE=OFF \
        "$@"
    # -sUSE_SDL=2 (from emscripten's stand-in SDL2 package) would download SDL2 at build time.
    if grep -q 'USE_SDL' "$build/$name/build.ninja"; then
        echo "$name picked up emscripten's SDL2 port (-sUSE_SDL) instead of ours" >&2
        return 1
    fi
    step "building $name"
    logged "$build/$name.build.log" cmake --build "$build/$name" -j "$jobs"
    logged "$build/$name.install.log" cmake --install "$build/$name"
}

zlib() {
    # Debian's zlib source has no win32/ folder, which its CMakeLists.txt needs: use its configure.
    local dir
    dir=$(srcdir zlib)
    step "building zlib ($(basename "$dir"))"
    cp -a "$dir" "$build/zlib"
    cd "$build/zlib"
    CFLAGS="-O3" logged ../zlib.configure.log emconfigure ./configure --static --prefix="$prefix"
    logged ../zlib.build.log emmake make -j "$jobs" install
}

libpng() {
    cmake_lib libpng1.6 \
        -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_EXECUTABLES=OFF -DPNG_TESTS=OFF \
        -DPNG_HARDWARE_OPTIMIZATIONS=OFF
}

libjpeg() {
    # CMake 3.25 reads type sizes from a .wasm as 9; on wasm32 size_t and long are 4 bytes.
    # (CMake calls the HAVE_ ones unused: they are what makes it skip the check.)
    cmake_lib libjpeg-turbo \
        -DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_SIMD=OFF -DWITH_TURBOJPEG=OFF \
        -DHAVE_SIZE_T=TRUE -DSIZE_T=4 -DHAVE_UNSIGNED_LONG=TRUE -DUNSIGNED_LONG=4
}

freetype() {
    cmake_lib freetype \
        -DFT_REQUIRE_ZLIB=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON \
        -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_BROTLI=ON
}

sdl2() {
    # No threads: the page runs without SharedArrayBuffer, and SDL's emscripten audio runs on the
    # main thread.
    cmake_lib libsdl2 \
        -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_STATIC_PIC=OFF -DSDL_THREADS=OFF -DSDL_TEST=OFF
}

# The satellites find SDL2 through the CMake package it installed, named outright so that nothing
# of emscripten's can stand in for it.
sdl2_image() {
    cmake_lib libsdl2-image -DSDL2_DIR="$prefix/lib/cmake/SDL2" \
        -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_VENDORED=OFF \
        -DSDL2IMAGE_BACKEND_STB=OFF -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_JPG=ON \
        -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF
}

sdl2_ttf() {
    cmake_lib libsdl2-ttf -DSDL2_DIR="$prefix/lib/cmake/SDL2" \
        -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF
}

sdl2_mixer() {
    # MP3 through the dr_mp3 decoder in the source; the game has no other music formats.
    cmake_lib libsdl2-mixer -DSDL2_DIR="$prefix/lib/cmake/SDL2" \
        -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_VENDORED=OFF \
        -DSDL2MIXER_CMD=OFF -DSDL2MIXER_WAVE=ON \
        -DSDL2MIXER_MP3=ON -DSDL2MIXER_MP3_DRMP3=ON -DSDL2MIXER_MP3_MPG123=OFF \
        -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_OPUS=OFF \
        -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF
}

# Runs each argument (a command line, word-split) as a background job and waits for them all.
# CMake's configure checks run one at a time, so independent libraries build side by side.
together() {
    local pids=() failed=() i
    for job in "$@"; do
        # shellcheck disable=SC2086
        (set -e; for f in $job; do $f; done) &
        pids+=($!)
    done
    for i in "${!pids[@]}"; do
        wait "${pids[$i]}" || failed+=("${*:i+1:1}")
    done
    if ((${#failed[@]})); then
        step "building: ${failed[*]}"
        return 1
    fi
}

rm -rf "$build" "$prefix"
mkdir -p "$build" "$prefix"
together "zlib libpng freetype" libjpeg sdl2
together sdl2_image sdl2_ttf sdl2_mixer

step "recording the versions built"
for pkg in "${packages[@]}"; do
    echo "$pkg $(sed -n 's/^Version: //p' "$src/${pkg}_"*.dsc)"
done | tee "$prefix/VERSIONS"

step "checking the libraries (tools/web/depcheck.sh)"
"$here/depcheck.sh"

echo "$key" >"$stamp"
echo "Web libraries built into $prefix"
