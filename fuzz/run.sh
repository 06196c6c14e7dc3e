#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer, address and undefined-behaviour sanitizers) in
# build/fuzz and runs each for a bounded time, starting from its seed inputs in
# fuzz/korpus/<target>, for the two file targets also the data-file fixtures of the tests in
# tests/data, and the inputs found by earlier runs in build/fuzz/korpus/<target>.
# Reports executions and corpus size per target. Fails when any target crashes, raises a
# sanitizer report, breaks one of its checks, leaks, hangs on an input (-timeout) or exceeds
# its memory limit; the input is then in build/fuzz/funde/<target>/ and the report in
# build/fuzz/<target>.log.
#
#   bash fuzz/run.sh [seconds per target]        (default 60)
#
# An input that broke the program belongs, once fixed, into tests/haertung/regression/<target>/,
# which the ordinary tests replay.
set -euo pipefail
cd "$(dirname "$0")/.."

SEKUNDEN="${1:-60}"
BAU=build/fuzz
ZIELE=(inidokument datendatei textregeln)

cmake -S fuzz -B "$BAU" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE= >/dev/null
cmake --build "$BAU" -j2

# The data file target writes its files at every run: in memory where there is /dev/shm.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then
    export TMPDIR=/dev/shm
fi

fehler=0
zeilen=()
for ziel in "${ZIELE[@]}"; do
    korpus="$BAU/korpus/$ziel"
    funde="$BAU/funde/$ziel"
    bericht="$BAU/$ziel.log"
    mkdir -p "$korpus" "$funde"
    woerter=()
    saat=("fuzz/korpus/$ziel")
    if [ "$ziel" != textregeln ]; then
        woerter=(-dict=fuzz/datendatei.dict)
        # The fixtures stay where the tests keep them; tests/haertung/tst_fuzzfaelle replays
        # them the same way. libFuzzer writes what it finds into the first folder only.
        saat+=(tests/data)
    fi
    echo "fuzz_$ziel: ${SEKUNDEN} s"
    status=0
    "$BAU/fuzz_$ziel" -max_total_time="$SEKUNDEN" -timeout=10 -rss_limit_mb=2048 \
        -max_len=4096 -print_final_stats=1 "${woerter[@]}" -artifact_prefix="$funde/" \
        "$korpus" "${saat[@]}" >"$bericht" 2>&1 || status=$?
    laeufe=$(sed -n 's/^stat::number_of_executed_units: *//p' "$bericht" | tail -n 1 || true)
    groesse=$( (grep -E '^#[0-9]+.* corp: ' "$bericht" || true) | tail -n 1 |
        sed -E 's/.* corp: ([0-9]+)\/([^ ]+).*/\1 Eingaben, \2/')
    zeilen+=("$(printf '%-24s %12s Läufe   Korpus %s' "fuzz_$ziel" "${laeufe:-?}" "${groesse:-?}")")
    if [ "$status" -ne 0 ]; then
        fehler=1
        echo "FEHLER: fuzz_$ziel endete mit $status; Bericht: $bericht" >&2
        grep -E 'ERROR|SUMMARY|Prüfung verletzt|runtime error|Test unit written|Base64' \
            "$bericht" | head -n 20 >&2 || true
    fi
done

echo
printf '%s\n' "${zeilen[@]}"
exit "$fehler"
