#!/usr/bin/env bash
# Start-up to the first painted frame, against a bare toolkit window (swing_peer) started the
# same way; peak resident memory; and the CPU an idle program uses; for each program under a
# virtual X server of 1920 × 1080. A start is timed from its launch to the line it prints
# right after its first frame (FIZLAB_FIRST_FRAME_REPORT=1), before it ends: the end is no
# part of the start, and a program that watches a folder (the teachers' journal) waits there
# about 12 ms for the kernel to let its watches go. Each start of a program follows one of the
# bare window, and the ratio of the two is taken run by run: the median of the runs, and the
# middle half of them in brackets. The bare window maximised in a frame with a menu bar
# (swing_peer --maximised) is what a view's start costs at least: each start of a view
# follows one of it too, and its ratio to that is taken the same way. The teachers' journal
# opens an empty folder of journals. Build first (./run or ./test); needs xvfb. At another
# scale, every program and the bare window alike: QT_SCALE_FACTOR=2 bench/measure_start_up.sh
#   bench/measure_start_up.sh [runs per program, default 9]
set -euo pipefail
cd "$(dirname "$0")/.."
runs="${1:-9}"
programs=(swing_peer "swing_peer --maximised" fizlab fizlab-journal Kessor Varnok Pellim Dravin Mirtel)
views=(Kessor Varnok)

source bench/own_display.sh
start_own_display 1920x1080
journals=$(mktemp -d)
trap 'stop_own_displays; rm -rf "$journals"' EXIT
export FIZIKA_DIR="$journals"

# One start to the first frame: "MS PEAK-KB". The clock is read in microseconds, its point
# taken out, when the program's report arrives.
start_once() {
    local start report shown
    start=${EPOCHREALTIME/[.,]/}
    # shellcheck disable=SC2086  # the program's name and its arguments
    report=$(FIZLAB_FIRST_FRAME_REPORT=1 build/bin/$1 2>&1 >/dev/null | while IFS= read -r line; do
        [[ $line != *"first frame"* ]] || echo "${EPOCHREALTIME/[.,]/} $line"
    done)
    read -r shown _ <<<"$report"
    echo "$(( (${shown:-$start} - start) / 1000 )) $(sed -E 's/.*memory ([0-9]+) kB.*/\1/' <<<"$report")"
}

# The median of the numbers on standard input and the first and last of their middle half:
# "MEDIAN LOW HIGH".
middle() {
    sort -g | awk 'NF { v[++n] = $1 } END {
        printf "%s %s %s\n", v[int((n + 1) / 2)], v[int((n + 3) / 4)], v[n + 1 - int((n + 3) / 4)] }'
}

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.3f", b ? a / b : 0 }'; }

# The program's starts, each after one of the bare window (and a view's after one of the
# maximised bare window too): "MS RATIO LOW HIGH PEAK-KB [RATIO LOW HIGH]", the program's
# median time, the median ratio to the bare window with its middle half, its median peak
# memory, and for a view the median ratio to the maximised bare window.
start_up() {
    local times="" ratios="" maximised_ratios="" peaks="" bare maximised time memory view=""
    [[ " ${views[*]} " == *" $1 "* ]] && view=yes
    for _ in $(seq "$runs"); do
        read -r bare _ < <(start_once swing_peer)
        [ -z "$view" ] || read -r maximised _ < <(start_once "swing_peer --maximised")
        read -r time memory < <(start_once "$1")
        times+="$time"$'\n'
        peaks+="${memory:-0}"$'\n'
        ratios+="$(ratio "$time" "$bare")"$'\n'
        [ -z "$view" ] || maximised_ratios+="$(ratio "$time" "$maximised")"$'\n'
    done
    read -r time _ < <(middle <<<"$times")
    read -r memory _ < <(middle <<<"$peaks")
    echo "$time $(middle <<<"$ratios") $memory ${view:+$(middle <<<"$maximised_ratios")}"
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

spread() { awk -v r="$1" -v l="$2" -v h="$3" 'BEGIN { printf "%.2f (%.2f–%.2f)", r, l, h }'; }

printf '%-16s %11s %24s %12s %15s %26s\n' program "first frame" "vs bare window" "peak memory" "idle CPU (5 s)" \
    "vs bare window, maximised"
for program in "${programs[@]}"; do
    read -r time ratio low high peak m_ratio m_low m_high < <(start_up "$program")
    idle="-"
    [[ $program == swing_peer* ]] || idle="$(idle_cpu "$program") ms"
    label=${program/swing_peer --maximised/bare, maximised}
    printf '%-16s %8s ms %24s %9s MB %15s %26s\n' "${label/swing_peer/bare window}" "$time" \
        "$(spread "$ratio" "$low" "$high")" "$(awk -v kb="$peak" 'BEGIN { printf "%.1f", kb / 1024 }')" "$idle" \
        "$([ -z "${m_ratio:-}" ] && echo - || spread "$m_ratio" "$m_low" "$m_high")"
done
