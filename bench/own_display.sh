# Starts virtual X servers of our own for a measure, sourced by the measuring scripts:
#   start_own_display 1920x1080
# Each call starts a server on a display number no other server holds (the server picks it
# itself), exports DISPLAY and sets own_display_server to the server's process.
# stop_own_displays stops them all; it runs when the script ends.
own_display_servers=()

stop_own_displays() {
    [ ${#own_display_servers[@]} -eq 0 ] || kill "${own_display_servers[@]}" 2>/dev/null || true
}

start_own_display() {
    # The server takes a display number no other holds and writes it once it is ready.
    local ready number=""
    ready=$(mktemp)
    Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp 3>"$ready" >/dev/null 2>&1 &
    own_display_server=$!
    own_display_servers+=("$own_display_server")
    trap stop_own_displays EXIT
    for _ in $(seq 100); do
        number=$(head -1 "$ready")
        [ -n "$number" ] && break
        kill -0 "$own_display_server" 2>/dev/null || break
        sleep 0.1
    done
    rm -f "$ready"
    if [ -z "$number" ] || ! kill -0 "$own_display_server" 2>/dev/null; then
        echo "Xvfb did not start" >&2
        exit 1
    fi
    export DISPLAY=":$number"
    unset QT_QPA_PLATFORM
}
