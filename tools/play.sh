#!/usr/bin/env bash
# Sets up, builds and starts the game in a window. Extra arguments go to the game.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/setup.sh"
"$root/tools/build.sh"
build="${MOFUTA_BUILD_DIR:-$root/build}"
exec "$build/mofuta" --area "渋谷区" "$@"
