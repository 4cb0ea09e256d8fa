# The X server of a check's own, sourced by the checks, which define `skip`:
#   start_virtual_display FOLDER
# starts Xvfb on a display nobody uses (the server picks it and tells its number), keeping its
# log in FOLDER, sets `xvfb` to its process and exports DISPLAY; skips the check when the
# server does not start.
start_virtual_display() {
    local folder="$1"
    exec 3>"$folder/display"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >"$folder/xvfb.log" 2>&1 &
    xvfb=$!
    exec 3>&-
    for _ in $(seq 100); do
        [ -s "$folder/display" ] && break
        kill -0 "$xvfb" 2>/dev/null || break
        sleep 0.1
    done
    [ -s "$folder/display" ] || { cat "$folder/xvfb.log" >&2; skip "Xvfb did not start"; }
    export DISPLAY=":$(head -n1 "$folder/display")"
}
