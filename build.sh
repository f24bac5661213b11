#!/usr/bin/env bash
# Quick start on Debian 12:  ./build.sh run   (build the three programs in
#                                              build-run, start procctl)
#                            ./build.sh test  (build everything in build and
#                                              run every test)
# Both install the Debian packages that are missing (as root, or through
# sudo); ./build.sh deps only installs them.
set -euo pipefail
cd "$(dirname "$0")"

packages=(cmake ninja-build g++ qt6-base-dev qt6-serialport-dev qt6-tools-dev qt6-tools-dev-tools
          libgl-dev libbenchmark-dev fonts-wqy-microhei fonts-liberation2)

install_missing() {
    local missing=()
    for p in "${packages[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
}

configure_build() {
    local dir=$1; shift
    cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
    cmake --build "$dir" --parallel "$(nproc)"
}

case "${1:-}" in
deps)
    install_missing
    ;;
run)
    install_missing
    # The programs alone, in a folder of their own: no suite is compiled
    # first, and neither command rebuilds what the other built.
    configure_build build-run -DPROCCTL_TESTS=OFF
    exec ./build-run/app/procctl
    ;;
test)
    install_missing
    # Line tables are all a failing test's backtrace needs; full debug
    # information would double the compile time of the suites.
    configure_build build -DPROCCTL_WERROR=ON -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG"
    cd build
    # Most tests wait for replies over a pseudo-terminal rather than compute
    # (a fifth of the cores' time at three per core): six per core.
    QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$(( $(nproc) * 6 ))"
    ;;
*)
    echo "usage: $0 run|test|deps" >&2
    exit 2
    ;;
esac
