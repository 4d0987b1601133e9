#!/usr/bin/env bash
# Measures the game's window from outside on a virtual display (Xvfb, no graphics card): the
# time to the first frame shown and the memory used by then (the resident peak), the
# frames it shows a second (counted in front of SDL_RenderPresent) and the processor time it
# and the display server use, while shown, while hidden (unmapped, as a minimised window
# is) and when shown again. `--tap X Y` taps a design point (origin bottom left) before
# measuring, e.g. `--tap 313 645` the title's Start, to measure the field. Extra arguments go
# to the game (e.g. --renderer accelerated).
#   tools/window-check.sh [--seconds N] [--tap X Y] [GAME OPTIONS]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="${MOFUTA_BUILD_DIR:-$root/build}"
seconds=5
tap=()
while [[ "${1:-}" == "--seconds" || "${1:-}" == "--tap" ]]; do
    if [[ "$1" == "--seconds" ]]; then
        seconds=$2
        shift 2
    else
        tap=("$2" "$3")
        shift 3
    fi
done
work=$(mktemp -d /tmp/mofuta-window-check-XXXXXX)
cc -shared -fPIC -O2 -o "$work/present_counter.so" "$root/tools/windowcheck/present_counter.c" -ldl

pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
pids+=("$xvfb")
for _ in $(seq 50); do [[ -s "$work/display" ]] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")"

# Processor ticks (user + system) of a process so far.
ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
frames() { od -An -t u8 -N 8 "$work/frames" 2>/dev/null | tr -d ' ' || echo 0; }
launched=$(date +%s%N)
PRESENT_COUNTER_FILE="$work/frames" LD_PRELOAD="$work/present_counter.so" SDL_AUDIODRIVER=dummy \
    "$build/mofuta" --data-dir "$work/data" --area "渋谷区" "$@" \
    >"$work/game.log" 2>&1 &
game=$!
pids+=("$game")

hz=$(getconf CLK_TCK)

measure() {
    local label=$1 f0 g0 x0 t0 f1 g1 x1 t1
    f0=$(frames); g0=$(ticks "$game"); x0=$(ticks "$xvfb"); t0=$(date +%s.%N)
    sleep "$seconds"
    f1=$(frames); g1=$(ticks "$game"); x1=$(ticks "$xvfb"); t1=$(date +%s.%N)
    awk -v l="$label" -v f=$((f1 - f0)) -v g=$((g1 - g0)) -v x=$((x1 - x0)) -v t0="$t0" \
        -v t1="$t1" -v hz="$hz" 'BEGIN {
            s = t1 - t0
            printf "%-8s %6.1f frames/s   game %5.1f %% of a core   display server %5.1f %%\n",
                   l, f / s, 100 * g / hz / s, 100 * x / hz / s }'
}

until [[ "$(frames)" -gt 0 ]]; do
    kill -0 "$game" 2>/dev/null || { cat "$work/game.log"; exit 1; }
    sleep 0.002
done
shown_after=$(( ($(date +%s%N) - launched) / 1000000 ))
memory=$(awk '/^VmHWM/ { printf "%.0f", $2 / 1024 }' "/proc/$game/status")
echo "first frame shown $shown_after ms after the start; memory at its peak so far $memory MB"
sleep 3  # the title's fade
window=$(xdotool search --sync --onlyvisible --pid "$game" | head -1)
if ((${#tap[@]})); then
    # The design area fills the window's width (640 points) and stands on its bottom edge.
    eval "$(xdotool getwindowgeometry --shell "$window")"
    x=$(awk -v p="${tap[0]}" -v w="$WIDTH" 'BEGIN { printf "%d", p * w / 640 }')
    y=$(awk -v p="${tap[1]}" -v w="$WIDTH" -v h="$HEIGHT" 'BEGIN { printf "%d", h - p * w / 640 }')
    xdotool mousemove --window "$window" "$x" "$y" click 1
    sleep 3
fi
measure "shown"
xdotool windowunmap --sync "$window"
sleep 0.5
measure "hidden"
xdotool windowmap --sync "$window"
sleep 0.5
measure "back"
kill -TERM "$game"
wait "$game" || true
grep -v '^ALSA lib' "$work/game.log" || true
