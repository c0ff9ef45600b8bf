# Shared by the scripts beside it: changes to the project's folder and installs what is missing.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

is_debian_12() {
    [ -r /etc/os-release ] && (. /etc/os-release && [ "${ID:-}-${VERSION_ID:-}" = debian-12 ])
}

# need GROUP...: makes sure of the packages that scripts/packages.txt lists for these groups.
need() {
    local wanted missing=() package sudo=()
    wanted=$(awk -v groups=" $* " 'index(groups, " " $1 " ") { for (i = 2; i <= NF; i++) print $i }' scripts/packages.txt)

    if ! is_debian_12; then
        echo "This is not Debian 12, so nothing is installed. You need GCC 12, CMake 3.25 and Qt 6.4, or later ones," >&2
        echo "and the equivalents of these Debian packages:" $wanted >&2
        return
    fi
    for package in $wanted; do
        [ "$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null)" = installed ] || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    echo "Installing ${missing[*]}"
    [ "$(id -u)" = 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET]
build() {
    cmake --preset "$1" --log-level=WARNING >/dev/null
    cmake --build --preset "$1" ${2:+--target "$2"}
}

on_virtual_screen() {
    QT_QPA_PLATFORM=xcb xvfb-run --auto-servernum --server-args='-screen 0 1280x800x24 -nolisten tcp' "$@"
}
