#!/usr/bin/env bash
# Configures (once) and builds the Release tree in build/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="${MOFUTA_BUILD_DIR:-$root/build}"
if [[ ! -f "$build/CMakeCache.txt" ]]; then
    cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release
fi
cmake --build "$build" --parallel "$(nproc)"
