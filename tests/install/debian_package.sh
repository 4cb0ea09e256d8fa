#!/usr/bin/env bash
# The Debian package, made from a build and unpacked without installing it.
#   debian_package.sh build <build dir> <folder>   makes the .deb in the folder and unpacks it into <folder>/root
#   debian_package.sh fields <folder> <version>    its version, its dependencies (the toolkit's libraries, the font, the
#                                                  toolkit's translations) and recommendations (a light
#                                                  calculator first), a description
#                                                  without a list's joints
#   debian_package.sh lintian <folder>             no error and no warning from lintian (skipped, status 77, without it)
set -euo pipefail

package() {
    local debs=("$1"/*.deb)
    [ ${#debs[@]} -eq 1 ] || { echo "FAIL: not one .deb in $1: ${debs[*]}" >&2; exit 1; }
    echo "${debs[0]}"
}

case "$1" in
    build)
        rm -rf "$3"
        cpack --config "$2/CPackConfig.cmake" -G DEB -B "$3"
        dpkg-deb -x "$(package "$3")" "$3/root"
        ;;
    fields)
        version=$(dpkg-deb -f "$(package "$2")" Version)
        [ "$version" = "$3" ] || { echo "FAIL: the package's version is $version, not $3" >&2; exit 1; }
        depends=$(dpkg-deb -f "$(package "$2")" Depends)
        echo "Depends: $depends"
        for library in libc6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6svg6 libqt6printsupport6 libqt6multimedia6 \
            fonts-paratype qt6-translations-l10n; do
            [[ ", $depends," == *", $library"[\ ,]* ]] || { echo "FAIL: the package does not depend on $library" >&2; exit 1; }
        done
        recommends=$(dpkg-deb -f "$(package "$2")" Recommends)
        echo "Recommends: $recommends"
        [[ $recommends == "galculator |"* && $recommends == *xdg-utils* ]] ||
            { echo "FAIL: the package does not recommend a light calculator first, and xdg-utils" >&2; exit 1; }
        description=$(dpkg-deb -f "$(package "$2")" Description)
        [[ $description != *";"* ]] || { echo "FAIL: the description holds a list's ';': $description" >&2; exit 1; }
        ;;
    lintian)
        command -v lintian >/dev/null || { echo "lintian is not installed" >&2; exit 77; }
        lintian --fail-on error,warning --tag-display-limit 0 "$(package "$2")"
        ;;
    *) echo "no step called '$1'" >&2; exit 2 ;;
esac
