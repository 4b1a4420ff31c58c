# Shared by scripts/run and scripts/test: install what is missing, configure, build.
# Sourced, not run; expects ROOT to be set.

PACKAGES=(
    cmake g++ make pkg-config
    qt6-base-dev libgl-dev
    xvfb xauth xdotool wmctrl openbox x11-utils
    fonts-wine fonts-dejavu-core
    libbenchmark-dev libfftw3-dev
    clang libclang-rt-14-dev
)

install_missing_packages() {
    local missing=()
    local pkg
    for pkg in "${PACKAGES[@]}"; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" \
            || missing+=("$pkg")
    done
    [ ${#missing[@]} -eq 0 ] && return 0

    echo "Installing: ${missing[*]}"
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        command -v sudo >/dev/null || { echo "need root or sudo to install ${missing[*]}" >&2; return 1; }
        sudo=(sudo)
    fi
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# configure_and_build DIR [cmake options...]
configure_and_build() {
    local dir="$1"
    shift
    local werror=OFF
    [ "${CI:-}" = "true" ] && werror=ON
    cmake -S "$ROOT" -B "$ROOT/$dir" -DCMAKE_BUILD_TYPE=Release -DFS_WERROR=$werror "$@" >/dev/null
    cmake --build "$ROOT/$dir" --parallel "$(nproc)"
}
