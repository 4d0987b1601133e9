#!/usr/bin/env bash
# Replays a recorded session (mofuta --record FILE) headless, frame for frame: the program
# with the options the recording names, in a fresh data folder holding the save the session
# started from. Options given after the recording are passed on (a --data-dir among them
# replaces the fresh folder). Prints where the data folder is.
#   tools/replay.sh RECORDING [MOFUTA OPTIONS...]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="${MOFUTA_BUILD_DIR:-$root/build}"
if [[ $# -lt 1 || ! -f "$1" ]]; then
    echo "usage: tools/replay.sh RECORDING [MOFUTA OPTIONS...]" >&2
    exit 2
fi
recording=$1
shift
options=()
while read -r _ _ name value; do
    options+=("$name" "$value")
done < <(grep '^# option ' "$recording")
data=$(mktemp -d "${TMPDIR:-/tmp}/mofuta-replay.XXXXXX")
if [[ -f "$recording.settings.json" ]]; then
    cp "$recording.settings.json" "$data/settings.json"
fi
echo "replaying $recording in $data" >&2
exec "$build/mofuta" --headless --script "$recording" "${options[@]}" --data-dir "$data" "$@"
