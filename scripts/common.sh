# Shared by the scripts in this folder.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# install_packages SECTION...: installs what is missing from those sections of packages.txt.
install_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not a Debian system; assuming the equivalents of scripts/packages.txt are installed." >&2
        return
    fi
    local section package missing=() as_root=()
    for section in "$@"; do
        for package in $(sed -n "/^\[$section\]/,/^\$/{/^[[#]/!p}" "$root/scripts/packages.txt"); do
            dpkg-query -W -f '${Status}\n' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
        done
    done
    ((${#missing[@]})) || return 0
    echo "Installing Debian packages: ${missing[*]}"
    local install=(apt-get install -y -qq --no-install-recommends "${missing[@]}")
    if ((EUID != 0)); then
        # sudo -v asks for the password once, and fails for a user who may not use sudo or has no terminal to type in.
        if ! command -v sudo >/dev/null || ! sudo -v; then
            echo "Cannot install them without root. As root, run:  apt-get update && ${install[*]}" >&2
            exit 1
        fi
        as_root=(sudo)
    fi
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive "${install[@]}"
}

# build PRESET TESTS [TARGET...]: TESTS is ON to configure the tests, or "" to leave that as it is.
build() {
    local preset=$1 tests=$2
    shift 2
    if [[ ! -f $root/build/$preset/build.ninja || -n $tests ]]; then
        cmake -S "$root" --preset "$preset" -DBUILD_TESTING="${tests:-OFF}" --log-level=WARNING >/dev/null
    fi
    CCACHE_BASEDIR=$root cmake --build "$root/build/$preset" --parallel "$(nproc)" ${1:+--target "$@"}
}
