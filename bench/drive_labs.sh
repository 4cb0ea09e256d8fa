# How the motion measure drives each lab into its main motion with the mouse, as a student
# would; sourced by measure_motion.sh, which sets display, scale, window (the lab's window)
# and defines watch_motion (frame_probe on that window, with the arguments given).
#
# For a lab L:
#   prepare_L   brings the lab to the moment before its motion: the next click starts it.
#               A motion on the way there (a placing, a winding) is watched to its end, and
#               the watch's line printed; lead_L names that motion, lead_rate_L its pace
#   again_L     (Kessor only) readies the next run after one has ended
#   close_L     ends the program where its close box would not: Pellim's window has none,
#               and Kessor's asks first once a run has left results unsaved
#   goes_on_L   "yes" for a motion that goes on until the window closes
#   trigger_L   the point of the click that starts the motion, in the lab's layout pixels
#   rate_L      the steps a second the motion is to take at FIZLAB_SPEED=1
#   motion_L    what the motion is
#   watch_L     the longest watch of the motion at pace 1, in seconds: a motion that ends
#               by itself sooner is watched to its end; "measure" stands for the measure's
#               own watch
#   pace_watch_L  the same at FIZLAB_SPEED 4 and 20: short enough that a motion which goes
#               on never comes to its end, which would leave results to be saved; a
#               motion that goes on is closed at the watch's end
#   runs_L      motions watched in one start of the lab, for its cost and for its pace
#   least_frames_L  fewer frames than this in a watch means the motion did not run
#   layout_L    the layout a view lab is scaled from to fill its frame; none for a dialog

layout_Kessor=800x620
layout_Varnok=850x650

# The window's pixels of a point given in the lab's layout pixels at scale 1. A view fills
# its frame below the 21 px menu bar, scaled evenly and centred, as the shell lays it out.
lab_point() {
    local layout_name="layout_$lab"
    local layout="${!layout_name:-}"
    if [ -z "$layout" ]; then
        echo $(($1 * scale)) $(($2 * scale))
        return
    fi
    local geometry
    geometry=$(DISPLAY=$display xdotool getwindowgeometry "$window" | awk '/Geometry/ {print $2}')
    awk -v g="$geometry" -v layout="$layout" -v f="$scale" -v x="$1" -v y="$2" 'BEGIN {
        split(g, size, "x"); split(layout, l, "x")
        w = size[1] / f; h = size[2] / f - 21
        s = w / l[1] < h / l[2] ? w / l[1] : h / l[2]
        ox = int((w - l[1] * s) / 2); oy = int((h - l[2] * s) / 2) + 21
        printf "%d %d\n", f * (ox + x * s), f * (oy + y * s) }'
}

click_at() {
    DISPLAY=$display xdotool mousemove --window "$window" $(lab_point "$1" "$2") click 1
    sleep 0.4
}

# A press at one point, a move to another, a release: a drag in one move.
drag() {
    DISPLAY=$display xdotool mousemove --window "$window" $(lab_point "$1" "$2") mousedown 1 \
        mousemove --window "$window" $(lab_point "$3" "$4") mouseup 1
    sleep 0.4
}

# Presses keys in the program's dialog as soon as it shows.
answer_dialog() {  # KEYS...
    local dialog=""
    for _ in $(seq 50); do
        dialog=$(DISPLAY=$display xdotool search --pid "$pid" --onlyvisible 2>/dev/null | grep -vx "$window" | head -1) || true
        [ -n "$dialog" ] && break
        sleep 0.1
    done
    [ -n "$dialog" ] || return 1
    DISPLAY=$display xdotool windowfocus --sync "$dialog" key "$@"
}

# Kessor: Выбор удара, the elastic impact (the dialog's default) with Enter, Подготовить;
# Пуск swings the balls, which stop in 17 steps at most.
prepare_Kessor() {
    click_at 422 195
    answer_dialog Return
    sleep 0.4
    again_Kessor
}
again_Kessor() { click_at 470 161; }
# Выход; once a run has left results unsaved it asks first, Нет the default: Да is one
# Shift+Tab before it.
close_Kessor() {
    click_at 422 231
    kill -0 "$pid" 2>/dev/null || return 0
    answer_dialog shift+Tab space
}
trigger_Kessor="370 161"
rate_Kessor=16
motion_Kessor="swing after Пуск"
watch_Kessor=20
pace_watch_Kessor=20
runs_Kessor=3
least_frames_Kessor=8

# Varnok: Начать, then a click on the pump pumps for 15 s.
prepare_Varnok() { click_at 717 75; }
trigger_Varnok="353 180"
rate_Varnok=100
motion_Varnok="pumping"
watch_Varnok=measure
pace_watch_Varnok=20
runs_Varnok=1
least_frames_Varnok=50

# Pellim: Подготовка hangs the loads on their hooks (watched to its end), Запустить runs them.
prepare_Pellim() { watch_motion --click "$(lab_point 488 298 | tr ' ' ,)" --idle 400 --seconds 20; }
lead_Pellim="placing"
lead_rate_Pellim=166.667  # a step every 6 ms
trigger_Pellim="488 332"
# Exit, where the window's size puts it: a dialog too large for the screen is fitted to it.
close_Pellim() {
    local width height
    read -r width height < <(DISPLAY=$display xdotool getwindowgeometry "$window" | awk '/Geometry/ {split($2, s, "x"); print s[1], s[2]}')
    DISPLAY=$display xdotool mousemove --window "$window" $((747 * width / 797)) $((574 * height / 596)) click 1
    sleep 0.4
}
rate_Pellim=20  # a step every 50 ms
motion_Pellim="run"
watch_Pellim=20
pace_watch_Pellim=20
runs_Pellim=1
least_frames_Pellim=50

# Dravin: Обновить, the load pulled up along its arc, Начать swings it until closed.
prepare_Dravin() {
    click_at 744 360
    drag 174 255 174 160
}
trigger_Dravin="708 162"
rate_Dravin=100
motion_Dravin="swing"
watch_Dravin=measure
pace_watch_Dravin=3
goes_on_Dravin=yes
runs_Dravin=1
least_frames_Dravin=50

# Mirtel: Обновить, Подготовить winds the load up (watched to its end), Старт lets it fall.
prepare_Mirtel() {
    click_at 738 298
    watch_motion --click "$(lab_point 400 247 | tr ' ' ,)" --idle 400 --seconds 20
}
lead_Mirtel="winding"
lead_rate_Mirtel=100
trigger_Mirtel="318 247"
rate_Mirtel=100
motion_Mirtel="fall"
watch_Mirtel=measure
pace_watch_Mirtel=2
goes_on_Mirtel=yes
runs_Mirtel=1
least_frames_Mirtel=50
