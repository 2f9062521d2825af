# Shared by ./play and ./check, which source it from the top of the project.

fail() {
    echo "$0: $*" >&2
    exit 1
}

# Installs whatever packages.txt lists and this machine lacks.
install_packages() {
    if ! grep -qsx 'VERSION_CODENAME=bookworm' /etc/os-release; then
        echo "$0: this is not Debian 12, so nothing is installed; you need your system's equivalents of packages.txt" >&2
        command -v cmake >/dev/null || fail "cmake is missing"
        return
    fi

    local package missing=() as_root=()
    for package in $(sed 's/#.*//' packages.txt); do
        dpkg-query -W -f '${Status}' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    if [ "$(id -u)" != 0 ]; then
        command -v sudo >/dev/null || fail "as root, run: apt-get install ${missing[*]}"
        as_root=(sudo)
    fi
    echo "Installing ${missing[*]}"
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -qq -y --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET]
build() {
    cmake --preset "$1" --log-level=WARNING >/dev/null
    cmake --build --preset "$1" --target "${2:-all}"
}
