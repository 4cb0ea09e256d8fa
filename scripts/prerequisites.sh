# What a fresh Debian 12 machine needs to build and test the labs; sourced by ./run and ./test.

PREREQUISITE_PACKAGES=(
    build-essential cmake
    qt6-base-dev qt6-svg-dev qt6-multimedia-dev libgl-dev qt6-translations-l10n
    qt6-l10n-tools qt6-tools-dev
    libgtest-dev libbenchmark-dev
    libxlsxwriter-dev qt6-charts-dev pkg-config zlib1g-dev
    fonts-paratype
    desktop-file-utils appstream file dpkg-dev lintian mandoc
    xvfb dbus-daemon at-spi2-core python3-gi gir1.2-atspi-2.0 qt6-qpa-plugins
    xdotool openbox pulseaudio orca speech-dispatcher python3-speechd espeak-ng
    sshfs openssh-server
)

install_prerequisites() {
    local missing=()
    local package
    for package in "${PREREQUISITE_PACKAGES[@]}"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0

    echo "Installing the packages the labs need: ${missing[*]}" >&2
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        if command -v sudo >/dev/null 2>&1; then
            sudo=(sudo)
        else
            echo "These packages are missing and cannot be installed without root: ${missing[*]}" >&2
            echo "Install them with: apt-get install ${missing[*]}" >&2
            exit 1
        fi
    fi
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq "${missing[@]}"
}
