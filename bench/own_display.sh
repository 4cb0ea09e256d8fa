# Starts virtual X servers of our own for a measure, sourced by the measuring scripts:
#   start_own_display 1920x1080
# Each call takes the first display number no other server holds, checks that the server
# running there is ours, exports DISPLAY and sets own_display_server to the server's
# process. stop_own_displays stops them all; it runs when the script ends.
own_display_servers=()

stop_own_displays() {
    [ ${#own_display_servers[@]} -eq 0 ] || kill "${own_display_servers[@]}" 2>/dev/null || true
}

start_own_display() {
    local number=100
    while [ -e "/tmp/.X${number}-lock" ] || [ -e "/tmp/.X11-unix/X${number}" ]; do number=$((number + 1)); done
    Xvfb ":$number" -screen 0 "$1x24" -nolisten tcp >/dev/null 2>&1 &
    own_display_server=$!
    own_display_servers+=("$own_display_server")
    trap stop_own_displays EXIT
    for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X${number}" ] && break; sleep 0.1; done
    if ! kill -0 "$own_display_server" 2>/dev/null ||
        [ "$(tr -d ' ' < "/tmp/.X${number}-lock" 2>/dev/null)" != "$own_display_server" ]; then
        echo "Xvfb did not start on display :$number" >&2
        exit 1
    fi
    export DISPLAY=":$number"
    unset QT_QPA_PLATFORM
}
