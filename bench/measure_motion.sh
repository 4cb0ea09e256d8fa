#!/usr/bin/env bash
# What each lab's main motion costs, measured as a user meets it: every lab is started on a
# virtual X server of its own and driven into its motion by synthetic mouse input, beside
# two peers on identical servers: a bare toolkit window that repaints only the square of a
# moving 72 px load (the floor) and one that repaints a wheel, four spokes and a load in full,
# both 100 times a second; for a lab that steps less often (Kessor, Pellim), a third, the
# floor peer at the lab's own pace. Lab and peers take turns, round after round, at scale 1 and 2
# (QT_SCALE_FACTOR). The CPU comes from the kernel (/proc), frames and pixels from the X
# server (frame_probe); the program's own count of steps (FIZLAB_MOTION_REPORT=1) shows
# that the motion ran. Then the pace: at FIZLAB_SPEED 1, 4 and 20, the steps each motion takes
# a second, as the program reports them, over those it is asked for, and the CPU a second of
# the motion against its own at pace 1. Then the peak memory of a whole session, motion
# included, on a screen of 1920 × 1080, beside the bare window maximised in a frame with
# menus. Last, what a lab costs standing still and while the pointer sweeps over it.
#   bench/measure_motion.sh [rounds, default 4] [seconds a going motion is watched, default 3]
# Build first (frame_probe needs libxcb-damage0-dev and libxcb-xtest0-dev); needs xvfb and
# xdotool. A benchmark, not a test: it takes about a quarter of an hour and nothing runs it
# for you.
set -euo pipefail
cd "$(dirname "$0")/.."
rounds="${1:-4}"
seconds="${2:-3}"
pace_rounds=2
labs=(Kessor Varnok Pellim Dravin Mirtel)
root=$PWD
bin="$root/build/bin"
probe="$bin/frame_probe"

for tool in Xvfb xdotool; do
    command -v "$tool" >/dev/null || { echo "the motion measure needs $tool" >&2; exit 1; }
done
for program in "${labs[@]}" swing_peer frame_probe; do
    [ -x "$bin/$program" ] || { echo "build/bin/$program is missing: build first (frame_probe needs libxcb-damage0-dev and libxcb-xtest0-dev)" >&2; exit 1; }
done

source bench/own_display.sh
source bench/drive_labs.sh
start_own_display 1920x1200
lab_display=$DISPLAY lab_server=$own_display_server
start_own_display 1920x1200
floor_display=$DISPLAY floor_server=$own_display_server
start_own_display 1920x1200
bare_display=$DISPLAY bare_server=$own_display_server
start_own_display 1920x1080
session_display=$DISPLAY session_server=$own_display_server

# Journals and logs the labs write go to a folder of the measure's own, gone at its end.
work=$(mktemp -d)
pid=""
cleanup() {
    [ -z "$pid" ] || kill "$pid" 2>/dev/null || true
    stop_own_displays
    rm -rf "$work"
}
trap cleanup EXIT
export FIZIKA_DIR="$work/fizika"
cd "$work"
records="$work/records"
: >"$records"

# Starts a program on $display at $scale and $speed, and waits for its window and first frames.
launch() {
    log="$work/stderr"
    DISPLAY=$display QT_SCALE_FACTOR=$scale FIZLAB_SPEED=$speed FIZLAB_MOTION_REPORT=1 "$@" >/dev/null 2>"$log" &
    pid=$!
    window=""
    for _ in $(seq 100); do
        window=$(DISPLAY=$display xdotool search --pid "$pid" --onlyvisible 2>/dev/null | head -1) || true
        [ -n "$window" ] && break
        sleep 0.05
    done
    [ -n "$window" ] || { echo "$1 showed no window on $display" >&2; exit 1; }
    sleep 0.8
}

# Watches the program's window: frames, pixels, CPU of the program and of its X server.
watch_motion() {
    DISPLAY=$display "$probe" "$window" --pid "$pid" --server-pid "$server" "$@"
}

# Watches a motion from the click that starts it: to its end, or for a time (then, with
# --close, closing the window at once, so that no step comes after the watch). Sets line
# (the probe's) and duration: to the last frame for a motion that has ended by itself, to
# the end of the watch for one that goes on.
watch_from_click() {  # X Y LONGEST-SECONDS [--close]
    line=$(watch_motion --click "$(lab_point "$1" "$2" | tr ' ' ,)" --idle 400 --seconds "$3" "${@:4}")
    duration=$(awk -v s="$(field seconds)" -v l="$(field last_frame)" -v cap="$3" 'BEGIN { print (s < cap - 0.01 ? l : s) }')
}

field() { sed -nE "s/.*(^| )$1=([0-9.]+).*/\2/p" <<<"$line"; }

# Closes the window as its close box does (or as close_L does), waits for the program to end
# and sets steps and paints from its motion report: steps are those of the step clock and of
# sequences together; "none" when it printed none (it took no step), "-" when it did not
# end. A program busy with its motion may take a while, so the close is asked again each
# second, five times at most.
finish() {
    local ended=""
    for _ in 1 2 3 4 5; do
        if declare -F "close_$1" >/dev/null; then
            "close_$1" || true
        else
            DISPLAY=$display "$probe" "$window" --seconds 0 --close >/dev/null 2>&1 || true
        fi
        for _ in $(seq 20); do kill -0 "$pid" 2>/dev/null || { ended=yes; break 2; }; sleep 0.05; done
    done
    if [ -z "$ended" ]; then
        echo "$1 did not end when its window was closed; its steps are not reported" >&2
        kill "$pid"
    fi
    wait "$pid" 2>/dev/null || true
    pid=""
    read -r steps paints < <(sed -nE 's/^motion: steps=([0-9]+) paints=([0-9]+)( sequence_steps=([0-9]+))?.*/\1 \2 \4/p' "$log" |
        awk 'END { if (NR) print $1 + $3, $2 }') || true
    [ -n "${steps:-}" ] || steps=none paints=none
    [ -n "$ended" ] || steps=- paints=-
}

# The runs of the step clock and of sequences that the motion report names on lines FROM+1
# to TO (to the end when none) of the program's standard error: "STEPS PERIODS SECONDS", the
# steps of all of them, the periods they are asked to take (a clock's run as many as its
# steps, from the clock's start; a sequence's one fewer, from its first step) and the
# seconds they took, from each run's start or first step to its last step, summed.
runs_between() {  # FROM [TO]
    awk -v from="$1" -v to="${2:-}" 'NR > from && (to == "" || NR <= to) && /^motion run: / {
        for (i = 4; i <= NF; ++i) { split($i, kv, "="); v[kv[1]] = kv[2] }
        steps += v["steps"]; periods += v["steps"] - ($3 == "sequence")
        seconds += (v["last_ms"] - v["from_ms"]) / 1000 }
        END { printf "%d %d %.6f\n", steps, periods, seconds }' "$log"
}

# One line of the records, its fields apart by tabs.
record() { (IFS=$'\t'; echo "$*") >>"$records"; }

# Watches the lab's motion runs_L times, each from the click that starts it (again_L readying
# the next), and sets frames, pixels, time (seconds), cpu and server_cpu (ms), summed.
watch_runs() {  # LONGEST-SECONDS [--close]
    local runs_name="runs_$lab" trigger_name="trigger_$lab"
    frames=0 pixels=0 time=0 cpu=0 server_cpu=0
    for run in $(seq "${!runs_name}"); do
        [ "$run" -eq 1 ] || "again_$lab"
        watch_from_click ${!trigger_name} "$@"
        frames=$((frames + $(field frames))) pixels=$((pixels + $(field pixels)))
        read -r time cpu server_cpu < <(awk -v a="$time $cpu $server_cpu" -v b="$duration $(field cpu_ms) $(field server_cpu_ms)" \
            'BEGIN { split(a, x); split(b, y); print x[1] + y[1], x[2] + y[2], x[3] + y[3] }')
    done
}

# One watch of a lab's motion (runs_L of them, summed), recorded as
#   lab SCALE ROUND NAME FRAMES PIXELS SECONDS CPU-MS SERVER-MS STEPS PAINTS THREADS PEAK-KB
measure_lab() {
    local runs_name="runs_$lab" watch_name="watch_$lab"
    local longest=${!watch_name}
    [ "$longest" != measure ] || longest=$seconds
    display=$lab_display server=$lab_server
    launch "$bin/$lab"
    "prepare_$lab" >/dev/null
    watch_runs "$longest"
    # Threads the program runs and its peak resident memory, in kB, after its motion.
    local threads peak
    threads=$(awk '/^Threads:/ {print $2}' "/proc/$pid/status")
    peak=$(awk '/^VmHWM:/ {print $2}' "/proc/$pid/status")
    finish "$lab"
    local least="least_frames_$lab"
    if [ "$frames" -lt $((${!least} * ${!runs_name})) ]; then
        echo "$lab at scale $scale: only $frames frames at the X server; its motion did not run" >&2
        exit 1
    fi
    [[ "$steps" =~ ^[0-9]+$ ]] || echo "$lab at scale $scale: steps not reported" >&2
    record lab "$scale" "$round" "$lab" "$frames" "$pixels" "$time" "$cpu" "$server_cpu" "$steps" "$paints" "$threads" "$peak"
}

measure_peer() {  # NAME DISPLAY SERVER [--load [STEPS-A-SECOND]]
    display=$2 server=$3
    launch "$bin/swing_peer" "${@:4}"
    line=$(watch_motion --seconds "$seconds")
    finish swing_peer
    record peer "$scale" "$round" "$1" "$(field frames)" "$(field pixels)" "$(field seconds)" "$(field cpu_ms)" "$(field server_cpu_ms)" - - - -
}

speed=1
for round in $(seq "$rounds"); do
    for scale in 1 2; do
        for lab in "${labs[@]}"; do
            echo "round $round of $rounds, scale $scale: $lab and the peers" >&2
            measure_lab
            measure_peer floor "$floor_display" "$floor_server" --load
            measure_peer bare "$bare_display" "$bare_server"
            rate="rate_$lab"
            [ "${!rate}" = 100 ] || measure_peer "floor_at_$lab" "$floor_display" "$floor_server" --load "${!rate}"
        done
    done
done

# The pace: at FIZLAB_SPEED 4 and 20, how fast each motion takes its steps, as the program
# itself reports them (FIZLAB_MOTION_REPORT=1): for each run of its step clock or of a
# sequence, its steps, when it started (a sequence: its first step) and when its last step
# was taken. A step clock's run of S steps that keeps its period P takes its last step S P
# after its start, a sequence's (S - 1) P after its first; the periods so asked, over the
# time the runs took, summed over the runs watched (Kessor's three swings), is the pace kept:
# 1 when every step came on time, below 1 when steps came late or were lost. Left out are
# the click's own way to the program and the frame that shows the last step: no part of the
# pace, yet for a motion as short as Kessor's swing (16 steps, 50 ms at pace 20) they would
# weigh 5 to 15 %. The frames the X server sees, from the click to the last frame (or to the
# end of the watch, the window then closed at once, for a motion that goes on), show how
# much of the pace reaches the screen. A lead-in motion (Pellim's placing, Mirtel's winding)
# is measured in the same start, from the runs before the click that starts the main one.
# The CPU a second of the main motion, from the click to its last frame (or the watch's end),
# is set against the same lab's at FIZLAB_SPEED 1, in the same round: each lab takes its
# three paces one after the other. Recorded as
#   pace SPEED ROUND NAME STEPS PERIODS SECONDS-TAKEN FRAMES SECONDS-SHOWN ASKED-STEPS-A-SECOND CPU-MS
pace_of() {  # NAME "STEPS PERIODS SECONDS-TAKEN" FRAMES SECONDS-SHOWN RATE CPU-MS
    local taken
    read -r -a taken <<<"$2"
    record pace "$speed" "$round" "$1" "${taken[@]}" "$3" "$4" "$(awk -v r="$5" -v s="$speed" 'BEGIN { print r * s }')" "$6"
}

scale=1 display=$lab_display server=$lab_server
for round in $(seq "$pace_rounds"); do
    for lab in "${labs[@]}"; do
        for speed in 1 4 20; do
            echo "pace $speed, round $round of $pace_rounds: $lab" >&2
            lead_name="lead_$lab" lead_rate="lead_rate_$lab"
            pace_watch="pace_watch_$lab" rate="rate_$lab" motion="motion_$lab" goes_on="goes_on_$lab"
            launch "$bin/$lab"
            line=$("prepare_$lab")
            lead_frames=$(field frames) lead_seconds=$(field last_frame)
            lead_end=$(wc -l <"$log")
            watch_runs "${!pace_watch}" ${!goes_on:+--close}
            finish "$lab"
            [ -z "${!lead_name:-}" ] ||
                pace_of "$lab ${!lead_name}" "$(runs_between 0 "$lead_end")" "$lead_frames" "$lead_seconds" "${!lead_rate}" -
            pace_of "$lab ${!motion}" "$(runs_between "$lead_end")" "$frames" "$time" "${!rate}" "$cpu"
        done
    done
    # The toolkit's floor for the same: the floor peer shown at 60 frames a second, stepping
    # 100, 400 and 1000 times a second (as often as the step clock wakes at 1, 4 and 20: no
    # timer waits less than a millisecond). Recorded as
    #   pace_peer STEPS-A-SECOND ROUND CPU-MS SECONDS FRAMES
    for peer_steps in 100 400 1000; do
        echo "pace, round $round of $pace_rounds: the floor peer stepping $peer_steps times a second" >&2
        display=$floor_display server=$floor_server
        launch "$bin/swing_peer" --load "$peer_steps" 60
        line=$(watch_motion --seconds "$seconds")
        finish swing_peer
        record pace_peer "$peer_steps" "$round" "$(field cpu_ms)" "$(field seconds)" "$(field frames)"
    done
    display=$lab_display server=$lab_server
done

# A whole session's peak memory: each lab started on a screen of 1920 × 1080, driven through
# its motion as above (a motion that goes on, for the measure's watch), its resident peak read
# just before it closes; beside it, the bare window maximised in a frame with a File and a Help
# menu, its peak read after 2 s. Recorded as
#   session SCALE ROUND NAME PEAK-KB
speed=1 display=$session_display server=$session_server
for round in $(seq "$pace_rounds"); do
    for scale in 1 2; do
        for lab in "${labs[@]}"; do
            echo "session, round $round of $pace_rounds, scale $scale: $lab" >&2
            watch_name="watch_$lab"
            longest=${!watch_name}
            [ "$longest" != measure ] || longest=$seconds
            launch "$bin/$lab"
            "prepare_$lab" >/dev/null
            watch_runs "$longest"
            record session "$scale" "$round" "$lab" "$(awk '/^VmHWM:/ {print $2}' "/proc/$pid/status")"
            finish "$lab"
            launch "$bin/swing_peer" --maximised
            sleep 2
            record session "$scale" "$round" maximised "$(awk '/^VmHWM:/ {print $2}' "/proc/$pid/status")"
            finish swing_peer
        done
    done
done

# Standing still and hovering: a lab just started, watched for 2 s with no input, then for
# a sweep of the pointer over its window, 200 moves 10 ms apart, row by row, and for 2 s
# more from 12 s after its start, when the caret of a focused field has come to rest.
# Recorded as
#   idle|hover|rest 1 ROUND NAME FRAMES PIXELS SECONDS CPU-MS SERVER-MS MOVES
hover_moves=200
sweep() {  # moves the pointer over the whole window, row by row
    local geometry
    geometry=$(DISPLAY=$display xdotool getwindowgeometry "$window" | awk '/Geometry/ {print $2}')
    DISPLAY=$display xdotool $(awk -v g="$geometry" -v n="$hover_moves" -v w="$window" 'BEGIN {
        split(g, size, "x")
        for (i = 0; i < n; ++i)
            printf "mousemove --window %s %d %d sleep 0.01 ", w, (i % 20 + 0.5) * size[1] / 20, (int(i / 20) + 0.5) * size[2] / 10 }')
}
scale=1
for round in $(seq "$pace_rounds"); do
    for lab in "${labs[@]}"; do
        echo "idle and hover, round $round of $pace_rounds: $lab" >&2
        started=$SECONDS
        launch "$bin/$lab"
        line=$(watch_motion --seconds 2)
        record idle 1 "$round" "$lab" "$(field frames)" "$(field pixels)" "$(field seconds)" "$(field cpu_ms)" "$(field server_cpu_ms)" 0
        watch_motion --seconds 3 >"$work/hover" &
        sweep
        wait $!
        line=$(cat "$work/hover")
        record hover 1 "$round" "$lab" "$(field frames)" "$(field pixels)" "$(field seconds)" "$(field cpu_ms)" "$(field server_cpu_ms)" "$hover_moves"
        wait_s=$((12 - SECONDS + started))
        [ "$wait_s" -le 0 ] || sleep "$wait_s"
        line=$(watch_motion --seconds 2)
        record rest 1 "$round" "$lab" "$(field frames)" "$(field pixels)" "$(field seconds)" "$(field cpu_ms)" "$(field server_cpu_ms)" 0
        finish "$lab"
    done
done

echo "# Each watch: lab or peer, scale, round, name, frames, pixels, seconds, CPU ms, X server CPU ms, steps, paints,"
echo "# threads and peak memory (kB) after the motion;"
echo "# pace, FIZLAB_SPEED, round, motion, steps, periods asked, seconds the steps took, frames, seconds from the click,"
echo "# steps asked a second, CPU ms from the click;"
echo "# pace_peer, steps a second, round, CPU ms, seconds, frames;"
echo "# session, scale, round, lab or maximised (the bare window), peak memory (kB) over the session;"
echo "# idle, hover or rest, 1, round, lab, frames, pixels, seconds, CPU ms, X server CPU ms, pointer moves"
cat "$records"
echo
awk -F '\t' -f "$root/bench/motion_summary.awk" "$records"
