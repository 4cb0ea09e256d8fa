# The summary of the motion measure's records (tab-separated, see measure_motion.sh): each
# figure as the median over the rounds with the lowest and highest round beside it.
#   awk -F '\t' -f bench/motion_summary.awk RECORDS

# The median of the n values in v[1..n] (sorted in place).
function median(v, n,    i, j, t) {
    for (i = 2; i <= n; ++i)
        for (j = i; j > 1 && v[j - 1] > v[j]; --j) { t = v[j]; v[j] = v[j - 1]; v[j - 1] = t }
    return n % 2 ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2
}

# "median (lowest–highest)" of the values listed in list[key], apart by spaces.
function spread(list, key, format,    v, n) {
    n = split(list[key], v, " ")
    if (n == 0)
        return "-"
    return sprintf(format " (" format "–" format ")", median(v, n), v[1], v[n])
}

function add(list, key, value) { list[key] = (key in list ? list[key] " " : "") value }

$1 == "lab" || $1 == "peer" {
    key = $2 SUBSEP $4
    if ($5 > 0) {
        add(frame_ms, key, $8 / $5)
        add(server_ms, key, $9 / $5)
        add(pixels, key, $6 / $5)
        add(rate, key, $5 / $7)
    }
    add(steps, key, $10)
    add(paints, key, $11)
    add(threads, key, $12)
    add(peak_mb, key, $13 / 1024)
    if ($1 == "lab") { lab_seen[$4] = 1; round_ms[$2, $3, $4] = $5 > 0 ? $8 / $5 : 0; lab_cps[$2, $3, $4] = $8 / $7 }
    else { peer_ms[$2, $3, $4] = $5 > 0 ? $8 / $5 : 0; peer_cps[$2, $3, $4] = $8 / $7 }
    rounds[$3] = 1
    scales[$2] = 1
}

# The pace kept: the periods the steps were asked to take over the seconds they took; the
# frames shown over the seconds from the click.
$1 == "pace" {
    key = $4 SUBSEP $2
    pace_seen[$4] = 1
    if ($6 > 0 && $7 > 0) {
        add(taken, key, $6 / $7 / $10)
        add(all_steps, key, $5)
    } else
        unreported[key] = 1
    if ($9 > 0)
        add(shown, key, $8 / $9 / $10)
    if ($11 != "-" && $11 != "" && $9 > 0)
        pace_cps[$4, $2, $3] = $11 / $9
    pace_rounds[$3] = 1
}

# The floor peer shown at 60 frames a second, stepping as often as the step clock wakes.
$1 == "pace_peer" && $5 > 0 {
    peer_pace_cps[$2, $3] = $4 / $5
    add(peer_pace_frames, $2, $6 / $5)
}

# A whole session's peak, each lab's against that of the bare maximised window started just
# after it.
$1 == "session" {
    add(session_mb, $2 SUBSEP $4, $5 / 1024)
    if ($4 == "maximised") {
        if (session_lab != "" && $5 > 0)
            add(vs_maximised, $2 SUBSEP session_lab, session_kb / $5)
    } else {
        session_lab = $4
        session_kb = $5
    }
}

$1 == "idle" || $1 == "hover" || $1 == "rest" {
    key = $1 SUBSEP $4
    add(still_cpu, key, $8)
    add(still_frames, key, $5)
    if ($5 > 0)
        add(still_pixels, key, $6 / $5)
    if ($1 == "hover")
        add(moves, $4, $10)
}

END {
    for (scale in scales)
        for (round in rounds)
            for (lab in lab_seen) {
                if (peer_ms[scale, round, "floor"] > 0)
                    add(vs_floor, scale SUBSEP lab, round_ms[scale, round, lab] / peer_ms[scale, round, "floor"])
                if (peer_ms[scale, round, "floor_at_" lab] > 0)
                    add(vs_paced, scale SUBSEP lab, round_ms[scale, round, lab] / peer_ms[scale, round, "floor_at_" lab])
                # A second of the lab's motion against a second of the floor peer stepping as
                # often: the one at the lab's pace, or the one of 100 steps a second.
                paced_peer = (scale SUBSEP round SUBSEP "floor_at_" lab) in peer_cps ? "floor_at_" lab : "floor"
                if (peer_cps[scale, round, paced_peer] > 0)
                    add(vs_paced_second, scale SUBSEP lab, lab_cps[scale, round, lab] / peer_cps[scale, round, paced_peer])
                if (peer_ms[scale, round, "bare"] > 0)
                    add(vs_bare, scale SUBSEP lab, round_ms[scale, round, lab] / peer_ms[scale, round, "bare"])
                if (scale == 2 && round_ms[1, round, lab] > 0)
                    add(two_over_one, lab, round_ms[2, round, lab] / round_ms[1, round, lab])
            }

    print "| lab | scale | CPU per frame vs the floor peer | vs the floor peer at the lab's pace | CPU a second vs the floor peer stepping as often | vs the bare peer | ms per frame | frames/s | pixels per frame | X server ms per frame | steps / paints the program counts | threads, peak MB after it |"
    print "|---|---|---|---|---|---|---|---|---|---|---|---|"
    n = split("Kessor Varnok Pellim Dravin Mirtel floor bare floor_at_Kessor floor_at_Pellim", names, " ")
    for (scale = 1; scale <= 2; ++scale)
        for (i = 1; i <= n; ++i) {
            key = scale SUBSEP names[i]
            if (!(key in frame_ms))
                continue
            split(steps[key], s, " ")
            peer = i > 5
            name = peer ? names[i] " peer" : names[i]
            if (names[i] ~ /^floor_at_/)
                name = "floor peer at " substr(names[i], 10) "'s pace"
            floor_ratio = peer ? "" : spread(vs_floor, key, "%.2f")
            paced_ratio = peer || !(key in vs_paced) ? "" : spread(vs_paced, key, "%.2f")
            second_ratio = peer ? "" : spread(vs_paced_second, key, "%.2f")
            bare_ratio = peer ? "" : spread(vs_bare, key, "%.2f")
            step_count = s[1] !~ /^[0-9]+$/ ? "steps not reported" : spread(steps, key, "%d") " / " spread(paints, key, "%d")
            process = spread(threads, key, "%d") ", " spread(peak_mb, key, "%.1f")
            if (peer)
                step_count = process = ""
            printf "| %s | %d | %s | %s | %s | %s | %s | %s | %s | %s | %s | %s |\n", name, scale, floor_ratio, paced_ratio,
                   second_ratio, bare_ratio,
                   spread(frame_ms, key, "%.2f"), spread(rate, key, "%.0f"), spread(pixels, key, "%.0f"),
                   spread(server_ms, key, "%.2f"), step_count, process
        }
    if ("Kessor" in two_over_one)
        printf "\nKessor's frame at scale 2 over its frame at scale 1: %s\n", spread(two_over_one, "Kessor", "%.2f")

    for (name in pace_seen)
        for (round in pace_rounds)
            for (speed = 4; speed <= 20; speed += 16)
                if ((name, speed, round) in pace_cps && pace_cps[name, 1, round] > 0)
                    add(vs_pace_one, name SUBSEP speed, pace_cps[name, speed, round] / pace_cps[name, 1, round])

    print "\n| motion | FIZLAB_SPEED | pace kept: steps a second taken / asked | steps taken | frames shown / steps asked | CPU a second vs at pace 1 |"
    print "|---|---|---|---|---|---|"
    m = split("Kessor Varnok Pellim Dravin Mirtel", order, " ")
    for (i = 1; i <= m; ++i)
        for (name in pace_seen)
            if (index(name, order[i] " ") == 1)
                for (j = split("1 4 20", pace_speeds, " "); j >= 1; --j) {
                    speed = pace_speeds[4 - j]
                    key = name SUBSEP speed
                    printf "| %s | %s | %s | %s | %s | %s |\n", name, speed,
                           key in unreported ? "steps not reported" : spread(taken, key, "%.3f"),
                           key in unreported ? "-" : spread(all_steps, key, "%d"), spread(shown, key, "%.2f"),
                           speed == 1 ? "" : spread(vs_pace_one, key, "%.2f")
                }

    for (round in pace_rounds)
        for (peer_steps = 400; peer_steps <= 1000; peer_steps += 600)
            if ((peer_steps, round) in peer_pace_cps && peer_pace_cps[100, round] > 0)
                add(peer_vs_hundred, peer_steps, peer_pace_cps[peer_steps, round] / peer_pace_cps[100, round])
    if (400 in peer_vs_hundred)
        printf "\nThe floor peer shown at 60 frames a second (%s frames a second at 100 steps), its CPU a second stepping 400 and 1000 times a second against stepping 100: %s and %s\n",
               spread(peer_pace_frames, 100, "%.0f"), spread(peer_vs_hundred, 400, "%.2f"), spread(peer_vs_hundred, 1000, "%.2f")

    print "\n| lab | scale | peak MB over a whole session at 1920 × 1080 | vs the bare window maximised with menus |"
    print "|---|---|---|---|"
    for (scale = 1; scale <= 2; ++scale) {
        for (i = 1; i <= m; ++i)
            if ((scale SUBSEP order[i]) in session_mb)
                printf "| %s | %d | %s | %s |\n", order[i], scale, spread(session_mb, scale SUBSEP order[i], "%.1f"),
                       spread(vs_maximised, scale SUBSEP order[i], "%.3f")
        if ((scale SUBSEP "maximised") in session_mb)
            printf "| bare window maximised with menus | %d | %s | |\n", scale, spread(session_mb, scale SUBSEP "maximised", "%.1f")
    }

    print "\n| lab | CPU standing still 2 s just started (ms) | frames | 2 s from 12 s after the start (ms) | frames | CPU over a sweep of the pointer (ms) | frames | pixels per frame |"
    print "|---|---|---|---|---|---|---|---|"
    for (i = 1; i <= m; ++i) {
        if (!(("idle" SUBSEP order[i]) in still_cpu))
            continue
        printf "| %s | %s | %s | %s | %s | %s | %s | %s |\n", order[i], spread(still_cpu, "idle" SUBSEP order[i], "%.1f"),
               spread(still_frames, "idle" SUBSEP order[i], "%d"), spread(still_cpu, "rest" SUBSEP order[i], "%.1f"),
               spread(still_frames, "rest" SUBSEP order[i], "%d"), spread(still_cpu, "hover" SUBSEP order[i], "%.0f"),
               spread(still_frames, "hover" SUBSEP order[i], "%d"), spread(still_pixels, "hover" SUBSEP order[i], "%.0f")
    }
}
