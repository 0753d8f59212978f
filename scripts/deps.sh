# Installs the Debian packages that building, running and testing need, when missing.
# Sourced by scripts/run and scripts/test.

TAMSO_PACKAGES=(
    cmake ninja-build g++ ccache pkg-config
    qt6-base-dev qt6-serialport-dev libgl-dev
    libgtest-dev libgmock-dev libbenchmark-dev libmodbus-dev
    fonts-wqy-microhei fonts-dejavu-core
    # Qt's own texts (standard buttons, file dialogs) for the Chinese interface.
    qt6-translations-l10n
)

tamso_install_missing() {
    local missing=() pkg installed
    # One dpkg-query for the whole list; a package it has never heard of is
    # left out of its answer.
    installed=" $(dpkg-query -W -f='${Package}:${db:Status-Status} ' "${TAMSO_PACKAGES[@]}" 2>/dev/null || true)"
    for pkg in "${TAMSO_PACKAGES[@]}"; do
        [[ "$installed" == *" $pkg:installed "* ]] || missing+=("$pkg")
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

# The compiler cache: the precompiled headers' defines and time stamps do not
# keep their users out of it, paths under the checkout are hashed relative to
# it, and a miss takes its dependencies from the compiler's own depfile rather
# than from a second run of the preprocessor.
tamso_use_ccache() {
    export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/ccache}"
    export CCACHE_BASEDIR="$root"
    export CCACHE_SLOPPINESS="pch_defines,time_macros,include_file_mtime,include_file_ctime"
    export CCACHE_DEPEND=1
}

# True when the build folder was configured after the last change of the
# calling script and of this file: the packages were present then, and the
# configure options are the ones the script names.
tamso_configured() {
    local build="$1" script="$2"
    [ -f "$build/build.ninja" ] && [ "$build/build.ninja" -nt "$script" ] &&
        [ "$build/build.ninja" -nt "$root/scripts/deps.sh" ]
}
