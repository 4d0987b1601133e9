#!/usr/bin/env bash
# Fuzzes every reader of outside input with libFuzzer (clang, AddressSanitizer and
# UndefinedBehaviorSanitizer) for SECONDS each (default 60), in a build tree of its own.
#   tools/fuzz.sh [SECONDS] [TARGET...]
# The seed corpus is tests/fuzz/corpus/<target>; what a run learns stays in
# build-fuzz/corpus/<target>. An input that finds a fault (a crash, a sanitizer report, a
# broken property, or a run over 10 s: a reader that loops is a hang) is written to
# build-fuzz/findings/<target>/: fix the reader, then keep the input under
# tests/fuzz/regressions/<target>/, which the ordinary suite replays.
# Environment: FUZZ_BUILD_DIR (build-fuzz), FUZZ_JOBS (build jobs, 4).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
shift || true
build=${FUZZ_BUILD_DIR:-$here/build-fuzz}
"$here/tools/setup.sh"
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMOFUTA_FUZZ=ON \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build "$build" --target fuzzers -j "${FUZZ_JOBS:-4}"

targets=("$@")
if ((${#targets[@]} == 0)); then
    for dir in "$here"/tests/fuzz/corpus/*/; do targets+=("$(basename "$dir")"); done
fi
export ASAN_OPTIONS=detect_leaks=0:allocator_may_return_null=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
status=0
summary=()
for target in "${targets[@]}"; do
    corpus="$build/corpus/$target"
    findings="$build/findings/$target"
    mkdir -p "$corpus" "$findings"
    log="$build/fuzz-$target.log"
    echo "== $target: $seconds s"
    if "$build/tools/fuzz/fuzz_$target" "$corpus" "$here/tests/fuzz/corpus/$target" \
        -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2560 -max_len=65536 \
        -artifact_prefix="$findings/" -print_final_stats=1 >"$log" 2>&1; then
        result=clean
    else
        result="FAULT (see $log and $findings)"
        status=1
    fi
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
    summary+=("$target: ${runs:-?} inputs, $result")
done
printf '%s\n' "${summary[@]}"
exit "$status"
