#!/usr/bin/env bash
# A classroom on one machine: an SSH server of its own on 127.0.0.1 shares one folder, and
# each of N computers mounts it with sshfs and saves blocks through the labs' own writer, all
# at the same moments, into the same journals; real lab windows on two of the mounts save
# alongside them (under a display of their own, where Xvfb is installed), and the teacher
# reads the journals through a mount of its own (fizlab-journal --check, over and over).
# Build first (./run or ./test).
#   bench/classroom.sh [computers, default 30] [folder, default a new one under /tmp]
# CLASSROOM_BLOCKS (blocks per computer, default 100) and CLASSROOM_EVERY_MS (between the
# moments, default 1000) set the load; CLASSROOM_TEACHER_IDLE_S=60 measures besides the CPU
# of the teachers' window left open on a share of a folder per computer while nothing changes. A short first round runs on sshfs's default mount
# options, whose caches keep a removed lock file in sight: every save must still end within
# the labs' wait, whole or busy. The main round runs with dir_cache=no, as a classroom mounts.
# It leaves the journals in the folder; the last line is
#   blocks N torn T lost L doubled D slowest S s
# (S: the longest time from a save to the teacher's first sight of it). It ends with status
# 77, saying why in one line, where FUSE, sshfs or the SSH server is missing.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
computers=${1:-30}
folder=${2:-$(mktemp -d /tmp/classroom.XXXXXX)}
blocks=${CLASSROOM_BLOCKS:-100}
every=${CLASSROOM_EVERY_MS:-1000}
bin=$root/build/bin

[ -c /dev/fuse ] || { echo "skipped: no FUSE here (/dev/fuse is missing)"; exit 77; }
command -v sshfs >/dev/null || { echo "skipped: sshfs is not installed"; exit 77; }
[ -x /usr/sbin/sshd ] || { echo "skipped: the SSH server (openssh-server) is not installed"; exit 77; }
command -v fusermount3 >/dev/null || command -v fusermount >/dev/null || { echo "skipped: fusermount is missing"; exit 77; }
for program in classroom_writer classroom_lab fizlab-journal; do
    [ -x "$bin/$program" ] || { echo "build first: $bin/$program is missing"; exit 1; }
done

work=$(mktemp -d /tmp/classroom-work.XXXXXX)
mounts=()
pids=()
cleanup() {
    local pid mount
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    for mount in "${mounts[@]}"; do
        fusermount3 -u -z "$mount" 2>/dev/null || fusermount -u -z "$mount" 2>/dev/null || umount -l "$mount" 2>/dev/null || true
    done
    for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
    [ ! -f "$work/sshd.pid" ] || kill "$(cat "$work/sshd.pid")" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM HUP PIPE
# A pause that a signal ends at once (bash runs a trap only after a command in the foreground).
pause() {
    sleep "$1" &
    pids+=($!)
    wait $!
}

mkdir -p "$folder"
folder=$(cd "$folder" && pwd)
[ -z "$(ls -A "$folder")" ] || { echo "the folder $folder is not empty: the count needs a folder of its own"; exit 1; }

# The server: its own keys, its own configuration, its own port; nothing of the system's.
ssh-keygen -q -t ed25519 -N '' -f "$work/host_key"
ssh-keygen -q -t ed25519 -N '' -f "$work/user_key"
cp "$work/user_key.pub" "$work/authorized_keys"
port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
cat >"$work/sshd_config" <<EOF
ListenAddress 127.0.0.1
Port $port
HostKey $work/host_key
PidFile $work/sshd.pid
AuthorizedKeysFile $work/authorized_keys
PasswordAuthentication no
KbdInteractiveAuthentication no
UsePAM no
PermitRootLogin prohibit-password
StrictModes no
MaxStartups 200
MaxSessions 200
Subsystem sftp internal-sftp
LogLevel ERROR
EOF
[ "$(id -u)" -ne 0 ] || mkdir -p /run/sshd  # the server's privilege separation needs it
/usr/sbin/sshd -f "$work/sshd_config" -E "$work/sshd.log"
for _ in $(seq 50); do [ -s "$work/sshd.pid" ] && break; sleep 0.1; done

# Mounts the shared folder at `mount` with these sshfs options besides the connection's.
mount_share() {
    local mount=$1 options=$2
    mkdir -p "$mount"
    sshfs -f -p "$port" -o "IdentityFile=$work/user_key,StrictHostKeyChecking=no,UserKnownHostsFile=/dev/null,BatchMode=yes${options:+,$options}" \
        "$(id -un)@127.0.0.1:$folder" "$mount" 2>>"$work/sshfs.log" &
    pids+=($!)
    mounts+=("$mount")
}

wait_for_mounts() {
    local mount
    for mount in "$@"; do
        for _ in $(seq 100); do mountpoint -q "$mount" && continue 2; sleep 0.1; done
        echo "the share did not mount at $mount: $(tail -n 1 "$work/sshfs.log")"
        exit 1
    done
}

# The teacher: fizlab-journal --check through its own mount, one line per reading
# "START-MS END-MS BLOCKS", until the file `stop` appears.
watch_as_teacher() {
    local mount=$1 log=$2 start end count
    until [ -e "$work/stop" ]; do
        start=$(date +%s%3N)
        # --check ends with 1 when it marks a value: the writers' J is no number.
        count=$({ "$bin/fizlab-journal" --check "$mount" 2>/dev/null || true; } | sed -n 's/.*блоков: \([0-9]*\).*/\1/p' | tail -n 1)
        end=$(date +%s%3N)
        echo "$start $end ${count:-0}" >>"$log"
    done
}

# One round: every computer's mount with `options`, the teacher's too, and `per` blocks from
# each computer, the teacher reading for `linger` seconds after the last, and, given
# `drop_after`, the server dropping every connection that many milliseconds into the saves;
# its saves in $work/<name>.saves, the teacher's readings in $work/<name>.teacher.
round() {
    local name=$1 options=$2 per=$3 linger=$4 drop_after=${5:-} i start
    local computer_mounts=()
    rm -f "$work/stop"
    for i in $(seq "$computers"); do
        computer_mounts+=("$work/$name/C$(printf %02d "$i")")
        mount_share "${computer_mounts[-1]}" "$options"
    done
    mount_share "$work/$name/teacher" "$options"
    wait_for_mounts "${computer_mounts[@]}" "$work/$name/teacher"
    watch_as_teacher "$work/$name/teacher" "$work/$name.teacher" &
    local teacher=$!
    pids+=("$teacher")
    start=$(($(date +%s%3N) + 2000))
    local writers=()
    for i in $(seq "$computers"); do
        "$bin/classroom_writer" "${computer_mounts[i - 1]}" "C$(printf %02d "$i")" "$per" "$start" "$every" >"$work/$name.C$i" &
        writers+=($!)
    done
    # Two real lab windows on the first two mounts save at the same moments.
    for i in 1 2; do
        [ "$i" -le "$computers" ] || break
        QT_QPA_PLATFORM=$lab_platform FIZIKA_DIR="${computer_mounts[i - 1]}" "$bin/classroom_lab" "L$i" "$((per / 2))" "$start" \
            "$((every * 2))" >"$work/$name.L$i" 2>>"$work/labs.log" &
        writers+=($!)
    done
    pids+=("${writers[@]}")
    # The server drops every connection in the middle of the saves, as when it restarts, five
    # times 0.7 s apart.
    if [ -n "$drop_after" ]; then
        local drop dropped=0
        pause "$(awk -v t="$((start + drop_after - $(date +%s%3N)))" 'BEGIN { print (t > 0 ? t : 0) / 1000 }')"
        for drop in 1 2 3 4 5; do
            for i in $(ps -o pid= --ppid "$(cat "$work/sshd.pid")"); do kill "$i" 2>/dev/null && dropped=$((dropped + 1)); done
            pause 0.7
        done
        echo "the server dropped $dropped connections" >"$work/$name.dropped"
    fi
    for i in "${writers[@]}"; do wait "$i" || true; done
    # The teacher reads on a while after the last save.
    pause "$linger"
    touch "$work/stop"
    wait "$teacher" || true
    cat "$work/$name".[CL]* >"$work/$name.saves"
}

# A display of its own for the lab windows and the teacher's window; without Xvfb the labs
# run on the offscreen platform.
lab_platform=offscreen
if command -v Xvfb >/dev/null; then
    Xvfb -displayfd 1 -screen 0 1280x1024x24 -nolisten tcp >"$work/display" 2>/dev/null &
    pids+=($!)
    for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
    export DISPLAY=:$(head -n 1 "$work/display")
    lab_platform=xcb
fi

defaults_blocks=$(( blocks < 10 ? blocks : 10 ))
mkdir -p "$folder/with-sshfs-defaults"
folder_main=$folder
folder=$folder_main/with-sshfs-defaults
# sshfs keeps what it has seen for 20 s by default: the teacher reads on for 25 s.
round defaults "" "$defaults_blocks" 25
echo "with sshfs's default options (the caches on), $computers computers × $defaults_blocks blocks:"
python3 bench/classroom_count.py "$folder" "$work/defaults.saves" "$work/defaults.teacher" | sed 's/^/  /'
unmount_round() {
    local mount
    for mount in "${mounts[@]}"; do fusermount3 -u -z "$mount" 2>/dev/null || fusermount -u -z "$mount" 2>/dev/null || true; done
    mounts=()
}
unmount_round

# A share that goes away in the middle of the saves and comes back (sshfs reconnects): the
# saves it broke are made again, and none goes in twice.
mkdir -p "$folder_main/with-a-lost-share"
folder=$folder_main/with-a-lost-share
round lost "dir_cache=no,reconnect" 20 3 1500
echo "with the server dropping every connection in the middle, $computers computers × 20 blocks ($(cat "$work/lost.dropped")):"
python3 bench/classroom_count.py "$folder" "$work/lost.saves" "$work/lost.teacher" | sed 's/^/  /'
folder=$folder_main
unmount_round

round main "dir_cache=no" "$blocks" 3

# The teachers' window left open on a share of a folder per computer, each holding a copy of
# the journals just written, through a mount of its own: its CPU while nothing changes.
idle=${CLASSROOM_TEACHER_IDLE_S:-0}
if [ "$idle" -gt 0 ]; then
    for i in $(seq "$computers"); do
        mkdir -p "$work/per-computer/C$i"
        cp -r "$folder/Dravin" "$folder/Mirtel" "$work/per-computer/C$i/"
    done
    folder_shared=$folder
    folder=$work/per-computer
    mount_share "$work/idle-teacher" "dir_cache=no"
    folder=$folder_shared
    wait_for_mounts "$work/idle-teacher"
    QT_QPA_PLATFORM=$lab_platform "$bin/fizlab-journal" "$work/idle-teacher" >/dev/null 2>&1 &
    pids+=($!)
    teacher_window=$!
    pause 10  # read and shown
    ticks() { awk '{print $14 + $15}' "/proc/$teacher_window/stat"; }
    before=$(ticks)
    pause "$idle"
    after=$(ticks)
    awk -v t="$((after - before))" -v hz="$(getconf CLK_TCK)" -v s="$idle" -v n="$computers" \
        'BEGIN { printf "the teachers'"'"' window on a share of %d folders, idle for %d s: %.2f %% of one core\n", n, s, 100 * t / hz / s }'
fi

echo "with dir_cache=no, $computers computers × $blocks blocks, the journals in $folder:"
python3 bench/classroom_count.py "$folder" "$work/main.saves" "$work/main.teacher"
