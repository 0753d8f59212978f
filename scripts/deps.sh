# Installs the Debian packages that building, running and testing need, when missing.
# Sourced by scripts/run and scripts/test.

TAMSO_PACKAGES=(
    cmake ninja-build g++ ccache pkg-config
    qt6-base-dev qt6-serialport-dev libgl-dev
    libgtest-dev libgmock-dev libbenchmark-dev libmodbus-dev
    fonts-wqy-microhei fonts-dejavu-core
)

tamso_install_missing() {
    local missing=()
    for pkg in "${TAMSO_PACKAGES[@]}"; do
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
            missing+=("$pkg")
        fi
    done
    if [ ${#missing[@]} -eq 0 ]; then
        return 0
    fi
    echo "Installing missing packages: ${missing[*]}"
    local sudo=""
    if [ "$(id -u)" -ne 0 ]; then
        if ! command -v sudo >/dev/null; then
            echo "Missing packages (${missing[*]}) and no sudo: install them as root." >&2
            return 1
        fi
        sudo="sudo"
    fi
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# The compiler cache serves every build folder of every checkout: paths under
# the checkout are hashed relative to it, and the precompiled headers' defines
# and time stamps do not keep their users out of the cache.
tamso_use_ccache() {
    export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/ccache}"
    export CCACHE_BASEDIR="$root"
    export CCACHE_SLOPPINESS="pch_defines,time_macros,include_file_mtime,include_file_ctime"
}
