#!/usr/bin/env bash
# Start-up to the first painted frame, peak resident memory, and the CPU an idle lab uses,
# for each program under a virtual X server of 1920 × 1080. Build first (./run or ./test); needs xvfb.
#   bench/measure_start_up.sh [runs per program, default 5]
set -euo pipefail
cd "$(dirname "$0")/.."
runs="${1:-5}"
programs=(Kessor Varnok Pellim Dravin Mirtel)

# A display of our own: the first number no other server holds, checked once ours has started.
number=100
while [ -e "/tmp/.X${number}-lock" ] || [ -e "/tmp/.X11-unix/X${number}" ]; do number=$((number + 1)); done
Xvfb ":$number" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
server=$!
trap 'kill $server 2>/dev/null' EXIT
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X${number}" ] && break; sleep 0.1; done
if ! kill -0 "$server" 2>/dev/null || [ "$(tr -d ' ' < "/tmp/.X${number}-lock" 2>/dev/null)" != "$server" ]; then
    echo "Xvfb did not start on display :$number" >&2
    exit 1
fi
export DISPLAY=":$number"
unset QT_QPA_PLATFORM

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
