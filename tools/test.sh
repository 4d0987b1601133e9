#!/usr/bin/env bash
# Sets up, builds and runs every test through CTest: the native suite, and the browser tests on
# the web build (tools/web.sh --build) in Debian's headless chromium.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/setup.sh"
"$root/tools/web.sh" --build
build="${MOFUTA_BUILD_DIR:-$root/build}"
site="${MOFUTA_WEB_BUILD_DIR:-$root/build-web}/site"
cmake -S "$root" -B "$build" -DMOFUTA_WEB_SITE="$site" >/dev/null
cmake --build "$build" --parallel "$(nproc)"
ctest --test-dir "$build" --output-on-failure --parallel "$(nproc)"
