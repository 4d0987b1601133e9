#!/usr/bin/env bash
# Sets up, builds and serves the game for web browsers: Debian's emscripten and the C libraries
# built for WebAssembly from Debian's sources (once, cached in the web build folder), the game
# built with emcmake, its assets packed for the page, and the local game server serving the
# page and answering the game, both on 127.0.0.1. Prints the address; Ctrl-C stops it.
#
#   tools/web.sh            build and serve
#   tools/web.sh --build    build only (the site is in build-web/site)
#
# MOFUTA_WEB_BUILD_DIR (default build-web) and MOFUTA_BUILD_DIR (the native build, default
# build) choose the folders; MOFUTA_SERVER_PORT the port (8765).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/setup.sh"
"$root/tools/setup.sh" "$root/tools/web/packages.txt"
# The native build makes the assets and the game server.
"$root/tools/build.sh" assets gameserver
native="${MOFUTA_BUILD_DIR:-$root/build}"
source "$root/tools/web/env.sh"
"$root/tools/web/build-deps.sh"
game="$MOFUTA_WEB_BUILD_DIR/game"
site="$MOFUTA_WEB_BUILD_DIR/site"
if [[ ! -f "$game/CMakeCache.txt" ]]; then
    emcmake cmake -S "$root" -B "$game" -DCMAKE_BUILD_TYPE=Release \
        -DMOFUTA_WEB_DEPS="$MOFUTA_WEB_DEPS" -DMOFUTA_WEB_SITE="$site"
fi
cmake --build "$game" --parallel "$(nproc)"
"$root/tools/web/package-assets.sh" "$native/assets" "$site"
version=$(sed -n 's/^project(mofuta VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")
for file in "$root"/src/host/web/page/*; do
    sed "s/@MOFUTA_VERSION@/$version/g" "$file" >"$site/$(basename "$file")"
done
# The home screen's icons, drawn by the asset generator.
"$native/tools/assetgen/assetgen" "$root/tools/web/icons.txt" "$root/assets" "$site" \
    /usr/share/fonts/opentype/ipafont-gothic/ipagp.ttf
# Last: the service worker lists every other file of the site and hashes them.
python3 "$root/tools/web/write-service-worker.py" "$root/src/host/web/page/service-worker.js" \
    "$site" "$version"
echo "web.sh: the site is in $site"
[[ "${1:-}" == "--build" ]] && exit 0

port="${MOFUTA_SERVER_PORT:-8765}"
echo "web.sh: open http://127.0.0.1:$port/ (the game server answers there too; Ctrl-C stops)"
exec "$native/tools/gameserver/gameserver" --port "$port" --web-root "$site"
