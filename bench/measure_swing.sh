#!/usr/bin/env bash
# The CPU a swinging Dravin costs, against a bare toolkit window repainting the same shapes in
# full at the same rate, both measured in this one run under a virtual X server of their own,
# at device pixel ratio 1 and 2. Target: the lab at most half its peer. Build first; needs
# xvfb and xdotool.
#   bench/measure_swing.sh [seconds measured, default 3]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-3}"

source bench/own_display.sh
start_own_display 1920x1200

# CPU milliseconds a process uses over the measured seconds.
cpu_ms() {
    local before after
    before=$(awk '{print $14 + $15}' "/proc/$1/stat")
    sleep "$seconds"
    after=$(awk '{print $14 + $15}' "/proc/$1/stat")
    echo $(( (after - before) * 1000 / $(getconf CLK_TCK) ))
}

# Clicks at a point of a window's client area (in the layout's pixels, times the ratio).
click() { xdotool mousemove --window "$1" $(( $2 * ratio )) $(( $3 * ratio )) click 1; }

printf '%-6s %14s %14s %8s\n' ratio "Dravin (ms)" "peer (ms)" "ratio"
for ratio in 1 2; do
    export QT_SCALE_FACTOR="$ratio"
    build/bin/Dravin >/dev/null 2>&1 &
    lab=$!
    window=""
    for _ in $(seq 50); do window=$(xdotool search --pid "$lab" --onlyvisible 2>/dev/null | head -1) && [ -n "$window" ] && break; sleep 0.1; done
    sleep 0.5
    click "$window" 744 360                      # Обновить
    xdotool mousemove --window "$window" $((174 * ratio)) $((255 * ratio)) mousedown 1 \
        mousemove --window "$window" $((174 * ratio)) $((160 * ratio)) mouseup 1   # pull the load up
    click "$window" 708 162                      # Начать
    sleep 0.5
    lab_ms=$(cpu_ms "$lab")
    kill "$lab"

    build/bin/swing_peer >/dev/null 2>&1 &
    peer=$!
    sleep 1
    peer_ms=$(cpu_ms "$peer")
    kill "$peer"
    printf '%-6s %14s %14s %8s\n' "$ratio" "$lab_ms" "$peer_ms" "$(awk -v a="$lab_ms" -v b="$peer_ms" 'BEGIN { printf "%.2f", b ? a / b : 0 }')"
done
