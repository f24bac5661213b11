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

# How many jobs a stage runs at once: PER_CORE per core, and no more than one
# per MB_PER_JOB megabytes of the memory free now. Too many jobs for the memory
# do not just slow down: the machine swaps or kills the largest, and every
# suite then misses its timeout. nproc counts the cores this shell may run on
# but not a container's CPU quota, so a quota lowers the count.
jobcount() {
    local per_core=$1 mb_per_job=$2 cores quota period limit used kb
    cores=$(nproc)
    if [ -r /sys/fs/cgroup/cpu.max ]; then
        read -r quota period < /sys/fs/cgroup/cpu.max
    elif [ -r /sys/fs/cgroup/cpu/cpu.cfs_quota_us ]; then
        quota=$(cat /sys/fs/cgroup/cpu/cpu.cfs_quota_us)
        period=$(cat /sys/fs/cgroup/cpu/cpu.cfs_period_us)
    fi
    if [[ "${quota:-max}" =~ ^[0-9]+$ ]] && [ "$period" -gt 0 ]; then
        quota=$(( (quota + period - 1) / period ))
        [ "$quota" -lt "$cores" ] && cores=$quota
    fi
    kb=$(awk '/^MemAvailable:/ { print $2 }' /proc/meminfo)
    if [ -r /sys/fs/cgroup/memory.max ]; then
        limit=$(cat /sys/fs/cgroup/memory.max)
        used=$(cat /sys/fs/cgroup/memory.current 2>/dev/null || echo 0)
    elif [ -r /sys/fs/cgroup/memory/memory.limit_in_bytes ]; then
        limit=$(cat /sys/fs/cgroup/memory/memory.limit_in_bytes)
        used=$(cat /sys/fs/cgroup/memory/memory.usage_in_bytes 2>/dev/null || echo 0)
    fi
    if [[ "${limit:-max}" =~ ^[0-9]+$ ]] && [ $(( (limit - used) / 1024 )) -lt "$kb" ]; then
        kb=$(( (limit - used) / 1024 ))
    fi
    local n=$(( cores * per_core )) bymemory=$(( kb / 1024 / mb_per_job ))
    [ "$bymemory" -lt "$n" ] && n=$bymemory
    [ "$n" -lt 1 ] && n=1
    echo "$n"
}

# A compiler job takes up to about 700 MB (900 MB under the sanitizers).
configure_build() {
    local dir=$1; shift
    cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
    cmake --build "$dir" --parallel "$(jobcount 1 1024)"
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
    # (a fifth of the cores' time at three per core): six per core. Each
    # takes up to about 100 MB.
    QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$(jobcount 6 150)"
    ;;
jobcount)
    # ./build.sh jobcount PER_CORE MB_PER_JOB: the count above, for .ci/run.
    jobcount "$2" "$3"
    ;;
*)
    echo "usage: $0 run|test|deps|jobcount PER_CORE MB_PER_JOB" >&2
    exit 2
    ;;
esac
