#!/usr/bin/env bash
# A school year of journals (20 groups × 30 students × 5 labs × 10 saves: 30,000 blocks),
# read by the teachers' journal beside the floor of the same bytes through iconv and a line
# count; then --check and --export without a window on that year, on ten years (300,000
# blocks) and on a journal of 16,000,000 junk lines, each run interleaved with the floor,
# with the wall time, the ratio to the floor and the peak resident memory. Build first
# (./run or ./test); the window's measure needs xvfb.
#   bench/measure_journal.sh [runs, default 3] [commands: without the window's measure]
set -euo pipefail
cd "$(dirname "$0")/.."
runs="${1:-3}"
only="${2:-}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

journals() { find "$1" -type f \( -name results.txt -o -name Pellim.log \) -print0; }
now_ms() { echo $(( $(date +%s%N) / 1000000 )); }
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
floor_ms() {
    local start; start=$(now_ms)
    journals "$1" | xargs -0 cat | iconv -f cp1251 -t utf-8 | wc -l >/dev/null
    echo $(( $(now_ms) - start ))
}
# Runs the journal program on the arguments; prints "milliseconds peak-kB status".
journal_ms() {
    local start status=0; start=$(now_ms)
    /usr/bin/time -f %M -o "$work/peak" build/bin/fizlab-journal "$@" >/dev/null 2>"$work/err" || status=$?
    echo "$(( $(now_ms) - start )) $(tail -1 "$work/peak") $status"
}
# The floor and each command on one folder, interleaved, `runs` times; the medians.
measure_commands() {
    local name=$1 folder=$2
    printf '%s: %s journals, %s bytes\n' "$name" "$(journals "$folder" | tr -cd '\0' | wc -c)" \
        "$(journals "$folder" | du -cb --files0-from=- | tail -1 | cut -f1)"
    : >"$work/floor"; : >"$work/check"; : >"$work/xlsx"; : >"$work/csv"
    for _ in $(seq "$runs"); do
        floor_ms "$folder" >>"$work/floor"
        journal_ms --check "$folder" >>"$work/check"
        journal_ms --export "$work/out.xlsx" "$folder" >>"$work/xlsx"
        journal_ms --export "$work/out.csv" "$folder" >>"$work/csv"
    done
    local floor; floor=$(median <"$work/floor")
    echo "  floor, iconv -f cp1251 and a line count: $floor ms"
    for command in check xlsx csv; do
        local ms peak status
        ms=$(cut -d' ' -f1 "$work/$command" | median)
        peak=$(cut -d' ' -f2 "$work/$command" | sort -n | tail -1)
        status=$(cut -d' ' -f3 "$work/$command" | sort -u | tr '\n' ' ')
        awk -v c="$command" -v ms="$ms" -v f="$floor" -v kb="$peak" -v s="$status" 'BEGIN {
            printf "  %-5s %6d ms, %.2f × the floor, peak %.1f MB, status %s\n", c, ms, ms / (f > 0 ? f : 1), kb / 1024, s }'
    done
}

build/bin/journal_bench write "$work/year"
for _ in $(seq "$runs"); do build/bin/journal_bench read "$work/year"; done
measure_commands "one year, 30,000 blocks" "$work/year"

build/bin/journal_bench write "$work/ten-years" 20 30 100
measure_commands "ten years, 300,000 blocks" "$work/ten-years"
rm -rf "$work/ten-years"

mkdir -p "$work/junk/Dravin"
awk 'BEGIN { for (i = 0; i < 16000000; i++) printf "y\r\n" }' >"$work/junk/Dravin/results.txt"
measure_commands "16,000,000 junk lines" "$work/junk"
rm -rf "$work/junk"

if [ "$only" = commands ]; then rm -rf "$work"; exit 0; fi
source bench/own_display.sh
start_own_display 1920x1080
window=$(for _ in $(seq "$runs"); do
    FIZLAB_FIRST_FRAME_REPORT=1 build/bin/fizlab-journal "$work/year" 2>&1 >/dev/null | grep "first frame"
done | sort -t' ' -k5 -n | head -1)
echo "window opened and shown (best of $runs): $window"
rm -rf "$work"
