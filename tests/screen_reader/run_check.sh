#!/usr/bin/env bash
# Runs check_lab.py on one lab program as a screen reader meets it: on an X server and a
# session bus of the check's own, with the accessibility bus, the program on the xcb platform.
# Exits 77 (skipped) with a message when something it needs is missing.
set -uo pipefail
program="$1"
here="$(cd "$(dirname "$0")" && pwd)"

skip() {
    echo "SKIPPED: $*; install it (scripts/prerequisites.sh lists it) to read the labs through AT-SPI." >&2
    exit 77
}
command -v Xvfb >/dev/null || skip "Xvfb is missing"
command -v dbus-run-session >/dev/null || skip "dbus-run-session is missing"
command -v xdotool >/dev/null || skip "xdotool is missing"
launcher=/usr/libexec/at-spi-bus-launcher
[ -x "$launcher" ] || skip "the accessibility bus ($launcher, at-spi2-core) is missing"
# The system's Python, which has the introspection bindings, not one a user put first.
python=/usr/bin/python3
"$python" -c 'import gi; gi.require_version("Atspi", "2.0"); from gi.repository import Atspi' 2>/dev/null ||
    skip "Python's AT-SPI bindings (python3-gi, gir1.2-atspi-2.0) are missing"

work="$(mktemp -d)"
cleanup() {
    [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

source "$here/virtual_display.sh"
start_virtual_display "$work"

export HOME="$work" XDG_RUNTIME_DIR="$work" XDG_CONFIG_HOME="$work/config"
dbus-run-session -- "$python" "$here/check_lab.py" "$launcher" "$program"
