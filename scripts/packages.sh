# shellcheck shell=bash disable=SC2034
# The Debian packages that the scripts need, and the one way in which they get installed.

# librsvg2-common is what GTK draws the ticks of check boxes with.
build_packages=(g++ cmake ninja-build libwxgtk3.2-dev librsvg2-common)
test_packages=(libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth openbox xdotool wmctrl)
lint_packages=(git clang-format clang-tidy)

# Installs those of the given packages that are missing; asks for no rights when all are there.
install_packages() {
    local package missing=() as_root=()
    for package in "$@"; do
        if [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) != installed* ]]; then
            missing+=("$package")
        fi
    done
    ((${#missing[@]})) || return 0

    ((EUID == 0)) || as_root=(sudo)
    echo "Installing ${missing[*]}"
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
