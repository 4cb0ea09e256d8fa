#!/usr/bin/env bash
# Pellim started as the menu and the chooser start it (--log-in-journals) keeps its log in
# <FIZIKA_DIR>/Pellim, made when missing, whatever its current folder; started plainly, in the
# current folder. The log's first lines are the same bytes either way, and the teachers' journal
# finds the log beside the journals.
set -euo pipefail
pellim=$(realpath "$1")
journal=$(realpath "$2")
work=$(mktemp -d)
pid=
trap '[ -z "$pid" ] || kill "$pid" 2>/dev/null || true; rm -rf "$work"' EXIT
mkdir "$work/terminal" "$work/desktop"

# Starts Pellim in `folder` with the arguments, waits until `log` holds its first two lines, ends it.
first_lines() {
    local folder=$1 log=$2
    shift 2
    (cd "$folder" && QT_QPA_PLATFORM=offscreen FIZIKA_DIR="$work/share" exec "$pellim" "$@") >/dev/null 2>&1 &
    pid=$!
    for _ in $(seq 100); do
        [ "$({ wc -l <"$log"; } 2>/dev/null || echo 0)" -ge 2 ] && break
        sleep 0.1
    done
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    pid=
    [ -f "$log" ] || { echo "no log at $log"; exit 1; }
    # The separator and the start line without its time, Windows-1251 with CR LF.
    head -c 59 "$log" | od -An -c | tr -s ' \n' ' '
}

expected=$(printf -- '---------------------------------------------\r\n\xce\xef\xfb\xf2 \xed\xe0\xf7\xe0\xf2, ' | od -An -c | tr -s ' \n' ' ')
from_menu=$(first_lines "$work/desktop" "$work/share/Pellim/Pellim.log" --log-in-journals)
[ "$from_menu" = "$expected" ] || { echo "the log beside the journals begins: $from_menu"; exit 1; }
[ ! -e "$work/desktop/Pellim.log" ] || { echo "started from the menu, Pellim wrote into its current folder"; exit 1; }
from_terminal=$(first_lines "$work/terminal" "$work/terminal/Pellim.log")
[ "$from_terminal" = "$expected" ] || { echo "the log in the current folder begins: $from_terminal"; exit 1; }
[ "$(ls "$work/share/Pellim")" = "Pellim.log" ] || { echo "beside the log: $(ls "$work/share/Pellim")"; exit 1; }
found=$("$journal" --check "$work/share" 2>&1 | tail -n 1 || true)
[[ "$found" == "Журналов: 1,"* ]] || { echo "the teachers' journal on the journals' folder says: $found"; exit 1; }
"$pellim" --help | grep -q -- '--log-in-journals' || { echo "--help does not name --log-in-journals"; exit 1; }
echo "the log lies beside the journals from the menu, in the current folder from a terminal"
