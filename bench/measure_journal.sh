#!/usr/bin/env bash
# A school year of journals (20 groups × 30 students × 5 labs × 10 saves), read by the
# teachers' journal beside the floor of the same bytes through iconv and a line count.
# Build first (./run or ./test); the window's measure needs xvfb.
#   bench/measure_journal.sh [runs, default 3]
set -euo pipefail
cd "$(dirname "$0")/.."
runs="${1:-3}"
year=$(mktemp -d)
trap 'rm -rf "$year"' EXIT

build/bin/journal_bench write "$year"
journals() { find "$year" -type f \( -name results.txt -o -name Pellim.log \) -print0; }
printf 'journals: %s files, %s bytes\n' "$(journals | tr -cd '\0' | wc -c)" "$(journals | du -cb --files0-from=- | tail -1 | cut -f1)"

best() { sort -n | head -1; }
floor=$(for _ in $(seq "$runs"); do
    start=$(date +%s%N)
    journals | xargs -0 cat | iconv -f cp1251 -t utf-8 | wc -l >/dev/null
    echo $(( ($(date +%s%N) - start) / 1000000 ))
done | best)
echo "floor, iconv -f cp1251 and a line count: $floor ms"

for _ in $(seq "$runs"); do build/bin/journal_bench read "$year"; done

source bench/own_display.sh
start_own_display 1920x1080
window=$(for _ in $(seq "$runs"); do
    FIZLAB_FIRST_FRAME_REPORT=1 build/bin/fizlab-journal "$year" 2>&1 >/dev/null | grep "first frame"
done | sort -t' ' -k5 -n | head -1)
echo "window opened and shown (best of $runs): $window"
