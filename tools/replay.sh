#!/usr/bin/env bash
# Replays a recorded session (mofuta --record FILE) headless, frame for frame: the program
# with the options the recording names, in a fresh data folder holding the save the session
# started from. Options given after the recording are passed on; a --data-dir DIR among them
# is the data folder instead (made when missing; the recording's save is put there only when
# DIR holds none, so that a save already there is never overwritten). Prints which data
# folder it uses, and makes no other.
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
# The program takes the last --data-dir it is given.
data=
arguments=("$@")
for ((i = 0; i + 1 < ${#arguments[@]}; i++)); do
    [[ "${arguments[i]}" == "--data-dir" ]] && data=${arguments[i + 1]}
done
if [[ -z "$data" ]]; then
    data=$(mktemp -d "${TMPDIR:-/tmp}/mofuta-replay.XXXXXX")
else
    mkdir -p "$data"
fi
if [[ -f "$recording.settings.json" ]]; then
    if [[ -e "$data/settings.json" ]]; then
        echo "$data already holds a save: replaying from it, not from the recording's" >&2
    else
        cp "$recording.settings.json" "$data/settings.json"
    fi
fi
echo "replaying $recording in $data" >&2
exec "$build/mofuta" --headless --script "$recording" "${options[@]}" --data-dir "$data" "$@"
