#!/usr/bin/env bash
# Start-up to the first painted frame, against a bare toolkit window (swing_peer) started the
# same way; peak resident memory; and the CPU an idle program uses; for each program under a
# virtual X server of 1920 × 1080. A start is timed from its launch to its end right after
# the first frame (FIZLAB_FIRST_FRAME_REPORT=1); the program's starts take turns with the bare
# window's, and the best of each counts. Build first
# (./run or ./test); needs xvfb.
#   bench/measure_start_up.sh [runs per program, default 5]
set -euo pipefail
cd "$(dirname "$0")/.."
runs="${1:-5}"
programs=(swing_peer fizlab Kessor Varnok Pellim Dravin Mirtel)

source bench/own_display.sh
start_own_display 1920x1080

# One start to the first frame: "MS PEAK-KB".
start_once() {
    local start report
    start=$(date +%s%N)
    report=$(FIZLAB_FIRST_FRAME_REPORT=1 "build/bin/$1" 2>&1 >/dev/null | grep "first frame" || true)
    echo "$(( ($(date +%s%N) - start) / 1000000 )) $(sed -E 's/.*memory ([0-9]+) kB.*/\1/' <<<"$report")"
}

# The program's best start of the runs and the bare window's best, the two taking turns, in
# ms, and the program's peak memory in kB: "BEST BARE-BEST PEAK".
start_up() {
    local best=999999 bare=999999 peak=0 time memory
    for _ in $(seq "$runs"); do
        read -r time _ < <(start_once swing_peer)
        [ "$time" -ge "$bare" ] || bare=$time
        read -r time memory < <(start_once "$1")
        [ "$time" -ge "$best" ] || best=$time
        peak=${memory:-0}
    done
    echo "$best $bare $peak"
}

# CPU time, in ms, a program uses in 5 s while it sits still after start-up.
idle_cpu() {
    "build/bin/$1" >/dev/null 2>&1 &
    local pid=$! before after
    sleep 1
    before=$(awk '{print $14 + $15}' "/proc/$pid/stat")
    sleep 5
    after=$(awk '{print $14 + $15}' "/proc/$pid/stat")
    kill "$pid"
    echo $(( (after - before) * 1000 / $(getconf CLK_TCK) ))
}

printf '%-12s %12s %16s %12s %16s\n' program "first frame" "vs bare window" "peak memory" "idle CPU (5 s)"
for program in "${programs[@]}"; do
    read -r best bare peak < <(start_up "$program")
    idle="-"
    [ "$program" = swing_peer ] || idle="$(idle_cpu "$program") ms"
    printf '%-12s %9s ms %16s %9s MB %16s\n' "${program/swing_peer/bare window}" "$best" \
        "$(awk -v a="$best" -v b="$bare" 'BEGIN { printf "%.2f", b ? a / b : 0 }')" \
        "$(awk -v kb="$peak" 'BEGIN { printf "%.1f", kb / 1024 }')" "$idle"
done
