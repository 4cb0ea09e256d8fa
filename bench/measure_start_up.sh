#!/usr/bin/env bash
# Start-up to the first painted frame, peak resident memory, and the CPU an idle lab uses,
# for each program under a virtual X server of 1920 × 1080. Build first (./run or ./test); needs xvfb.
#   bench/measure_start_up.sh [runs per program, default 5]
set -euo pipefail
cd "$(dirname "$0")/.."
runs="${1:-5}"
programs=(Kessor Varnok Pellim Dravin Mirtel)

source bench/own_display.sh
start_own_display 1920x1080

printf '%-8s %14s %14s %18s\n' program "first frame" "peak memory" "idle CPU (5 s)"
for program in "${programs[@]}"; do
    best=""
    peak=""
    for _ in $(seq "$runs"); do
        start=$(date +%s%N)
        report=$(FIZLAB_FIRST_FRAME_REPORT=1 "build/bin/$program" 2>&1 >/dev/null | grep "first frame" || true)
        elapsed=$(( ($(date +%s%N) - start) / 1000000 ))
        [ -z "$best" ] || [ "$elapsed" -lt "$best" ] && best=$elapsed
        peak=$(sed -E 's/.*memory ([0-9]+) kB.*/\1/' <<<"$report")
    done
    # CPU time used by the program while it sits still after start-up.
    "build/bin/$program" >/dev/null 2>&1 &
    pid=$!
    sleep 1
    before=$(awk '{print $14 + $15}' "/proc/$pid/stat")
    sleep 5
    after=$(awk '{print $14 + $15}' "/proc/$pid/stat")
    kill "$pid"
    ticks=$((after - before))
    printf '%-8s %11s ms %11s MB %13s ms\n' "$program" "$best" "$((peak / 1024))" "$((ticks * 1000 / $(getconf CLK_TCK)))"
done
