#!/usr/bin/env bash
# Runs Kessor under Orca, with its speech going to speech-dispatcher, on an X server with a
# window manager (Orca follows the window the manager activates), a sound server that plays
# into nothing (speech-dispatcher stalls Orca without one) and a session bus of the check's
# own, and reads what Orca spoke from its debug log: the first
# hint once the window has the keyboard, after its focus; after the choice of impact the
# focus on Подготовить, then the new hint; each Tab one control; and after a run, which ends
# with no key, its row and then the new hint in one announcement, heard whole in Orca's voice
# (heard_whole.py). Exits 77 (skipped) with a message when something it needs is missing.
set -uo pipefail
program="$1"
skip() {
    echo "SKIPPED: $*; install it (scripts/prerequisites.sh lists it) to hear the labs through Orca." >&2
    exit 77
}
for tool in Xvfb openbox pulseaudio dbus-run-session xdotool orca speech-dispatcher; do
    command -v "$tool" >/dev/null || skip "$tool is missing"
done
/usr/bin/python3 -c "import speechd" 2>/dev/null || skip "Python's speech-dispatcher bindings (python3-speechd) are missing"
launcher=/usr/libexec/at-spi-bus-launcher
[ -x "$launcher" ] || skip "the accessibility bus ($launcher, at-spi2-core) is missing"

# Orca runs once for a user, and one started replaces the one running: checks under Orca, of
# this build or another on the machine, take turns.
if [ -z "${ORCA_CHECK_HAS_ITS_TURN:-}" ] && command -v flock >/dev/null; then
    ORCA_CHECK_HAS_ITS_TURN=1 exec flock -o "${TMPDIR:-/tmp}/fizlab-orca-check.lock" "$0" "$@"
fi

work="$(mktemp -d)"
cleanup() {
    [ -n "${sound:-}" ] && kill "$sound" 2>/dev/null && wait "$sound" 2>/dev/null
    [ -n "${manager:-}" ] && kill "$manager" 2>/dev/null && wait "$manager" 2>/dev/null
    [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
source "$(dirname "$0")/virtual_display.sh"
start_virtual_display "$work"
openbox >"$work/openbox.log" 2>&1 &
manager=$!
mkdir -m 700 "$work/run"
export HOME="$work" XDG_RUNTIME_DIR="$work/run" XDG_CONFIG_HOME="$work/config" PROGRAM="$program" WORK="$work" LAUNCHER="$launcher"
pulseaudio -n --daemonize=no --exit-idle-time=-1 --load="module-null-sink" --load="module-native-protocol-unix" \
    >"$work/sound.log" 2>&1 &
sound=$!
export PULSE_SERVER="unix:$work/run/pulse/native"
for _ in $(seq 50); do
    [ -S "$work/run/pulse/native" ] && break
    sleep 0.1
done

# Orca speaks in a Russian voice, as on a Russian desktop, at its fastest rate, so that a long
# hint is read within the check.
mkdir -p "$work/.local/share/orca"
cat >"$work/.local/share/orca/user-settings.conf" <<'SETTINGS'
{"general": {}, "pronunciations": {}, "keybindings": {},
 "profiles": {"default": {"profile": ["Default", "default"], "pronunciations": {}, "keybindings": {},
  "voices": {"default": {"rate": 99, "family": {"name": "russian", "lang": "ru", "dialect": "", "variant": null}},
             "uppercase": {"average-pitch": 7.0}, "hyperlink": {}, "system": {}}}}}
SETTINGS
dbus-run-session -- bash -c '
    "$LAUNCHER" --launch-immediately >/dev/null 2>&1 & bus=$!
    sleep 1
    orca --debug-file="$WORK/orca.log" --replace >/dev/null 2>&1 & orca=$!
    # Orca writes its log in bursts: only its start can be waited for there.
    for _ in $(seq 300); do
        grep -q "Screen reader on" "$WORK/orca.log" 2>/dev/null && break
        sleep 0.1
    done
    sleep 2
    QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 FIZLAB_SPEED=1 "$PROGRAM" >/dev/null 2>&1 & lab=$!
    window=$(xdotool search --sync --onlyvisible --pid "$lab" | head -n1)
    sleep 1
    xdotool windowactivate --sync "$window"
    sleep 4
    xdotool key space    # Выбор удара, where the focus starts
    sleep 3
    xdotool key Return   # OK: the elastic impact
    sleep 4
    for _ in 1 2 3; do xdotool key Tab; sleep 1.5; done
    for _ in 1 2 3; do xdotool key shift+Tab; sleep 0.5; done
    xdotool key space    # Подготовить
    sleep 3
    xdotool key space    # Пуск, where the focus has gone: the run ends by itself in about a second
    sleep 30             # its row and hint are read meanwhile
    # Orca writes its log in bursts: what it did for the row is written out by the time it
    # has logged two more Tabs.
    for _ in 1 2; do xdotool key Tab; sleep 1; done
    kill "$lab" "$orca" "$bus" 2>/dev/null
    # It may hang on its way out with speech still queued: its log is written out by then.
    for _ in $(seq 20); do kill -0 "$orca" 2>/dev/null || break; sleep 0.1; done
    kill -9 "$orca" 2>/dev/null
    wait "$lab" "$orca" 2>/dev/null
    true
'
[ -s "$work/orca.log" ] || skip "Orca wrote no debug log"
# How long each utterance takes, spoken again through the speech server Orca used.
/usr/bin/python3 "$(dirname "$0")/heard_whole.py" "$work/orca.log" \
    "№ 1: φ1, град [0-9.]+; φ′1, град [0-9.]+; φ′2, град [0-9.]+; m1, гр\. [0-9]+; m2, гр\. [0-9]+\. Установите начальное значение угла φ1 .*" \
    >"$work/heard" 2>&1
heard_whole=$?
# The speech server Orca started for this check, with its voice, found by its socket here.
for server in $(pgrep -f -- "--socket-path $work/"); do
    kill -9 $(pgrep -P "$server") "$server" 2>/dev/null
done
# What Orca spoke, one utterance a line, keys left out.
grep -o "SPEECH OUTPUT: '[^']*'" "$work/orca.log" | sed "s/^SPEECH OUTPUT: '//; s/'\$//" | grep -v -x -E "(tab|space|return) ?" >"$work/spoken"
fail() {
    echo "FAILED: $*" >&2
    sed 's/^/  spoken: /' "$work/spoken" >&2
    exit 1
}
grep -n -m1 "^Выбор удара push button" "$work/spoken" >/dev/null || fail "the focus on Выбор удара was not spoken"
first_focus=$(grep -n -m1 "^Выбор удара push button" "$work/spoken" | cut -d: -f1)
first_hint=$(grep -n -m1 "^notification Проверка закона сохранения импульса" "$work/spoken" | cut -d: -f1)
[ -n "$first_hint" ] && [ "$first_hint" -gt "$first_focus" ] || fail "the first hint was not spoken after the focus"
prepare=$(grep -n -m1 "^Подготовить push button" "$work/spoken" | cut -d: -f1)
hint=$(grep -n -m1 "^notification Установите начальное значение угла" "$work/spoken" | cut -d: -f1)
[ -n "$prepare" ] && [ -n "$hint" ] && [ "$hint" -gt "$prepare" ] || fail "the new hint did not follow the focus on Подготовить"
tail -n +"$hint" "$work/spoken" | sed '/^left shift/q' | grep -q -E "(Пуск|Выбор удара) push button" &&
    fail "a Tab named a control that does not work"
[ "$heard_whole" -eq 0 ] || fail "the run's row and hint were not heard whole: $(cat "$work/heard")"
sed 's/^/  /' "$work/heard"
echo "heard Kessor through Orca"
