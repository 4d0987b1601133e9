#!/usr/bin/env bash
# Sets up, builds and starts the game in a window, with the local game server beside it so that
# the version check and the server's decoration work. Extra arguments go to the game.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/setup.sh"
# Only the game (with its assets) and the server: the tests and benchmarks build with
# tools/test.sh.
"$root/tools/build.sh" mofuta gameserver
build="${MOFUTA_BUILD_DIR:-$root/build}"
port="${MOFUTA_SERVER_PORT:-8765}"
"$build/tools/gameserver/gameserver" --port "$port" >"$build/gameserver.log" 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null || true' EXIT
"$build/mofuta" --server "http://127.0.0.1:$port/" "$@"
