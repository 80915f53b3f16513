# Shared by run.sh, test.sh, bench.sh and .ci/run.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Installs those packages of packages.txt that are missing.
install_packages() {
    local packages package missing=() as_root=()
    mapfile -t packages < <(grep -vE '^(#|$)' "$root/scripts/packages.txt")

    if ! command -v apt-get >/dev/null; then
        echo "There is no apt here. Make sure that the equivalents of these Debian packages are installed:" >&2
        echo "  ${packages[*]}" >&2
        return
    fi

    for package in "${packages[@]}"; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

# build PRESET [TARGET]
build() {
    (cd "$root" && cmake --preset "$1" --log-level=WARNING >/dev/null && cmake --build --preset "$1" --target "${2:-all}")
}
