#!/usr/bin/env bash
# The suite as installed under a prefix, by cmake --install or unpacked from the package.
#   installed_tree.sh install <build dir> <prefix>   installs afresh into the prefix
#   installed_tree.sh files <prefix>                 each program with its menu entry, icons and manual pages
#                                                    (English and Russian), the metadata, the copyright and the
#                                                    changelog
#   installed_tree.sh menu-entries <prefix>          each entry valid, its program and icon installed
#   installed_tree.sh metainfo <prefix> <docs dir>   the metadata valid, its launchables installed, its screenshots in docs/
#   installed_tree.sh command-line <prefix> <version>  --version, --help and their short forms of each program,
#                                                      and its one line when there is no display, in
#                                                      Russian under the C locale and in English
#                                                      under an English one
set -euo pipefail
export LC_ALL=C.UTF-8

readonly programs=(fizlab Kessor Varnok Pellim Dravin Mirtel fizlab-journal)
readonly id_prefix=ru.fizlab.
readonly icon_files=(scalable/apps/%s.svg 48x48/apps/%s.png 256x256/apps/%s.png)

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

install_afresh() {
    local build=$1 prefix=$2
    rm -rf "$prefix"
    cmake --install "$build" --prefix "$prefix"
}

check_files() {
    local prefix=$1 program id size png page
    for program in "${programs[@]}"; do
        id=$id_prefix$program
        [ -x "$prefix/bin/$program" ] || fail "bin/$program is missing or cannot be run"
        [ -f "$prefix/share/applications/$id.desktop" ] || fail "the menu entry $id.desktop is missing"
        [ -f "$prefix/share/icons/hicolor/scalable/apps/$id.svg" ] || fail "the scalable icon $id.svg is missing"
        for size in 48 256; do
            png=$prefix/share/icons/hicolor/${size}x$size/apps/$id.png
            file -b "$png" | grep -q "^PNG image data, $size x $size," || fail "$png is not a PNG of $size × $size"
        done
    done
    [ -f "$prefix/share/metainfo/${id_prefix}fizlab.metainfo.xml" ] || fail "the metainfo is missing"
    check_manual_pages "$prefix"
    [ -f "$prefix/share/doc/fizlab/copyright" ] || fail "the copyright file is missing"
    # The typeface built into the programs travels with its licence.
    sed -n '/^Files: .*PTS55F\.ttf/,/^$/p' "$prefix/share/doc/fizlab/copyright" |
        grep -qx ' GRANT OF LICENSE' || fail "the copyright file has no stanza for PT Sans with its licence"
    zcat "$prefix/share/doc/fizlab/changelog.gz" 2>/dev/null | head -1 | grep -q "^fizlab (" || fail "the changelog is missing"
}

# Each program's manual page in English (man1) and in Russian (ru/man1): section 1, in its
# language, clean for man and mandoc; the journal's usage block keeps its lines.
check_manual_pages() {
    local prefix=$1 program title page report
    command -v mandoc >/dev/null || fail "mandoc is not installed"
    for program in "${programs[@]}"; do
        # troff writes the name's hyphens as \-; the title is in capitals
        title=${program^^}
        for page in "$prefix/share/man/man1/$program.1.gz" "$prefix/share/man/ru/man1/$program.1.gz"; do
            zcat "$page" 2>/dev/null | grep -qF ".TH ${title//-/\\-} 1 " || fail "the manual page $page is missing or not section 1"
            report=$(zcat "$page" | MANWIDTH=80 man --warnings -l - 2>&1 >/dev/null) || fail "man cannot show $page"
            [ -z "$report" ] || fail "man warns on $page: $report"
        done
        # mandoc counts a letter beyond ASCII as its eight-byte escape, so a Russian line is always
        # "longer than 80 bytes" in its style notes: the Russian page is held to its warnings.
        report=$(zcat "$prefix/share/man/man1/$program.1.gz" | mandoc -T lint 2>&1) || true
        [ -z "$report" ] || fail "mandoc warns on the English page of $program: $report"
        report=$(zcat "$prefix/share/man/ru/man1/$program.1.gz" | mandoc -T lint -W warning 2>&1) || true
        [ -z "$report" ] || fail "mandoc warns on the Russian page of $program: $report"
        zcat "$prefix/share/man/man1/$program.1.gz" | grep -q '^\.SH DESCRIPTION$' || fail "the English page of $program has no DESCRIPTION"
        zcat "$prefix/share/man/ru/man1/$program.1.gz" | grep -q '^\.SH ОПИСАНИЕ$' || fail "the Russian page of $program has no ОПИСАНИЕ"
    done
    for page in "$prefix"/share/man/{,ru/}man1/fizlab-journal.1.gz; do
        zcat "$page" | sed -n '/^\.nf$/,/^\.fi$/p' | grep -q '^fizlab\\-journal \\-\\-check' ||
            fail "the usage block of $page does not keep its lines"
    done
    zcat "$prefix/share/man/man1/fizlab-journal.1.gz" | grep -qF 'fizlab\-journal — the journal of the laboratory course' ||
        fail "the English page of fizlab-journal is not its English --help"
}

entry_value() {
    sed -n "s/^$2=//p" "$1"
}

check_menu_entries() {
    local prefix=$1 entry report program icon pattern
    local entries=("$prefix"/share/applications/*.desktop)
    [ ${#entries[@]} -eq ${#programs[@]} ] || fail "${#entries[@]} menu entries for ${#programs[@]} programs"
    for entry in "${entries[@]}"; do
        report=$(desktop-file-validate "$entry" 2>&1) || fail "$report"
        ! grep -E "(error|warning):" <<<"$report" || fail "$entry is not clean"
        grep -qx 'Categories=Education;Physics;' "$entry" || fail "$entry is not under the one main category Education, with Physics"
        grep -qP '^Name\[ru\]=.*\p{Cyrillic}' "$entry" || fail "$entry has no Russian name"
        grep -qP '^Name=[^\p{Cyrillic}]+$' "$entry" || fail "$entry has no English name"
        for key in Comment Keywords; do
            [ -n "$(entry_value "$entry" $key)" ] || fail "$entry has no $key"
        done
        program=$(entry_value "$entry" Exec)
        program=${program%% *}
        [ -x "$prefix/bin/$program" ] || fail "$entry starts '$program', which is not in bin/"
        [ "$(entry_value "$entry" StartupWMClass)" = "$program" ] || fail "$entry does not name the window class $program"
        icon=$(entry_value "$entry" Icon)
        for pattern in "${icon_files[@]}"; do
            # shellcheck disable=SC2059
            [ -f "$prefix/share/icons/hicolor/$(printf "$pattern" "$icon")" ] || fail "$entry shows '$icon', missing as $pattern"
        done
    done
    # Started from the menu, Pellim keeps its log beside the journals.
    [ "$(entry_value "$prefix/share/applications/${id_prefix}Pellim.desktop" Exec)" = "Pellim --log-in-journals" ] ||
        fail "Pellim's menu entry does not put its log beside the journals"
}

check_metainfo() {
    local prefix=$1 docs=$2 metainfo launchable image
    for metainfo in "$prefix"/share/metainfo/*.metainfo.xml; do
        # Screenshots published at an address are not looked up from a test; without any there is nothing to fetch.
        if grep -q '<image>' "$metainfo"; then
            appstreamcli validate --pedantic --no-net "$metainfo" || fail "$metainfo is not valid"
        else
            appstreamcli validate --pedantic "$metainfo" || fail "$metainfo is not valid"
        fi
        for launchable in $(sed -n 's|.*<launchable type="desktop-id">\(.*\)</launchable>.*|\1|p' "$metainfo"); do
            [ -f "$prefix/share/applications/$launchable" ] || fail "$metainfo launches $launchable, which is not installed"
        done
        for image in $(sed -n 's|.*<image>\(.*\)</image>.*|\1|p' "$metainfo"); do
            [ -f "$docs/$(basename "$image")" ] || fail "$metainfo shows $image, which is not in docs/"
        done
        grep -q '<content_rating type="oars-1.1"' "$metainfo" || fail "$metainfo has no content rating"
    done
}

# What each program's --help must name besides the settings: where its results go.
declare -A help_names=(
    [fizlab]="пяти лабораторных работ"
    [Kessor]="Kessor/results.txt"
    [Varnok]="Varnok/results.txt"
    [Pellim]="Pellim.log"
    [Dravin]="Dravin/results.txt"
    [Mirtel]="Mirtel/results.txt"
)

# The program run with no display at all, as from a text console.
without_display() {
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 30 "$@"
}

# The teachers' journal has no lab's settings: its --help names its folder and its commands.
check_journal_help() {
    local answer=$1 setting
    [[ $answer == "fizlab-journal — "* ]] || fail "fizlab-journal --help does not begin with the program's name: $answer"
    for setting in FIZIKA_DIR --check --export; do
        [[ $answer == *"$setting"* ]] || fail "fizlab-journal --help does not name $setting: $answer"
    done
}

check_command_line() {
    local prefix=$1 version=$2 program answer setting option status
    for program in "${programs[@]}"; do
        for option in --version -v; do
            answer=$(without_display "$prefix/bin/$program" $option) || fail "$program $option ends with $?"
            [ "$answer" = "$program $version" ] || fail "$program $option says '$answer', not '$program $version'"
        done

        for option in --help -h; do
            answer=$(without_display "$prefix/bin/$program" $option) || fail "$program $option ends with $?"
            if [ "$program" = fizlab-journal ]; then
                check_journal_help "$answer"
                continue
            fi
            [ "$(wc -l <<<"$answer")" -eq 1 ] || fail "$program $option is not one paragraph: $answer"
            [[ $answer == "$program — "* ]] || fail "$program $option does not begin with the program's name: $answer"
            for setting in FIZLAB_SPEED FIZLAB_SEED FIZIKA_DIR "${help_names[$program]}"; do
                [[ $answer == *"$setting"* ]] || fail "$program $option does not name $setting: $answer"
            done
        done
        answer=$(without_display env LC_ALL=en_US.UTF-8 "$prefix/bin/$program" --help) || fail "$program --help ends with $?"
        [[ $answer == "$program — the "* ]] || fail "$program --help under an English locale is not English: $answer"

        status=0
        answer=$(without_display "$prefix/bin/$program" 2>&1 >/dev/null) || status=$?
        [ "$status" -ne 0 ] || fail "$program without a display ends with 0"
        [ "$status" -lt 124 ] || fail "$program without a display ends with $status: killed or aborted"
        [ "$(wc -l <<<"$answer")" -eq 1 ] || fail "$program without a display says more than one line: $answer"
        [[ $answer == "$program: нет экрана"* ]] || fail "$program without a display does not say so in Russian: $answer"
        answer=$(without_display env LC_ALL=en_US.UTF-8 "$prefix/bin/$program" 2>&1 >/dev/null) || true
        [[ $answer == "$program: no display"* ]] || fail "$program without a display does not say so in English: $answer"
    done
}

check=$1
shift
case "$check" in
    install) install_afresh "$@" ;;
    files) check_files "$@" ;;
    menu-entries) check_menu_entries "$@" ;;
    metainfo) check_metainfo "$@" ;;
    command-line) check_command_line "$@" ;;
    *) echo "no check called '$check'" >&2; exit 2 ;;
esac
[ "$failures" -eq 0 ]
