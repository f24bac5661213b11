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

usage() {
    echo "usage: $0 run|test|deps" >&2
    echo "       [PROCCTL_MEMORY_SHARE=PERCENT] $0 jobcount PER_CORE MB_PER_JOB" >&2
    exit 2
}

# The number in FILE: its first word, or with KEY the word after KEY on KEY's
# line. Nothing when the file is missing or holds no number of at most 18
# digits: for no limit cgroup v2 writes "max" and v1 a number near 2^63, and
# bash's arithmetic would wrap anything larger.
number() {
    [ -r "$1" ] || return 0
    awk -v key="${2:-}" 'key == "" || $1 == key {
        v = key == "" ? $1 : $2
        if (v ~ /^[0-9]+$/ && length(v) <= 18) print v
        exit }' "$1"
}

# The folders of this process's cgroup for CONTROLLER, its own first, then
# each above it up to the hierarchy's root, whose limits bind it too. Inside
# a container the own path may not exist under the root mounted there; the
# walk up then reaches the container's own root. cgroup v1 mounts a hierarchy
# under the names of its controllers (cpu,cpuacct), most systems also under
# each name alone.
cgroup_dirs() {
    local controller=$1 root=${PROCCTL_CGROUP_ROOT:-/sys/fs/cgroup} self=${PROCCTL_PROC_ROOT:-/proc}/self/cgroup
    local base="" path="" v2="" controllers p
    [ -r "$self" ] || return 0
    while IFS=: read -r _ controllers p; do
        if [ -z "$controllers" ]; then
            v2=$p
        elif [[ ",$controllers," == *",$controller,"* ]]; then
            base=$root/$controllers path=$p
            [ -d "$base" ] || base=$root/$controller
        fi
    done < "$self"
    if [ -z "$base" ]; then
        [ -n "$v2" ] || return 0
        base=$root path=$v2
    fi
    path=${path%/}
    while :; do
        printf '%s\n' "$base$path"
        [ -n "$path" ] || break
        path=${path%/*}
    done
}

# How many jobs a stage runs at once: PER_CORE per core, and no more than one
# per MB_PER_JOB megabytes of the memory free now. Too many jobs for the memory
# do not just slow down: the machine swaps or kills the largest, and every
# suite then misses its timeout. Free is what the kernel could give back too
# (the page cache it may drop), and no more than the limit of this process's
# cgroup, or of one above it, leaves. nproc counts the cores this shell may
# run on but not a CPU quota, so a quota lowers the count.
# Stages that run at the same time must not each count the same free memory:
# PROCCTL_MEMORY_SHARE (a percentage, 100 when unset) is the part this one may
# take. The cores are not split: a build run at the lowest priority yields them.
# PROCCTL_PROC_ROOT, PROCCTL_CGROUP_ROOT and PROCCTL_CORES stand in for /proc,
# /sys/fs/cgroup and nproc in the tests.
jobcount() {
    local share=${PROCCTL_MEMORY_SHARE:-100} cores=${PROCCTL_CORES:-$(nproc)}
    local dir quota period limit used cache left kb n bymemory
    [ $# -eq 2 ] || usage
    [[ $1 =~ ^[1-9][0-9]*$ && $2 =~ ^[1-9][0-9]*$ && $share =~ ^([1-9][0-9]?|100)$ && $cores =~ ^[1-9][0-9]*$ ]] || usage
    while read -r dir; do
        quota="" period=""
        if [ -r "$dir/cpu.max" ]; then
            read -r quota period < "$dir/cpu.max" || true
        else
            quota=$(number "$dir/cpu.cfs_quota_us") period=$(number "$dir/cpu.cfs_period_us")
        fi
        if [[ $quota =~ ^[0-9]+$ && $period =~ ^[1-9][0-9]*$ ]]; then
            quota=$(( (quota + period - 1) / period ))
            cores=$(( quota < cores ? quota : cores ))
        fi
    done < <(cgroup_dirs cpu)
    # MemAvailable already counts the page cache the kernel can drop as free.
    # A cgroup's usage counts it as used: less its inactive file pages, which
    # the kernel takes back first, it is the working set, as the kernel and
    # container tools count it.
    kb=$(number "${PROCCTL_PROC_ROOT:-/proc}/meminfo" MemAvailable:)
    kb=${kb:-0}
    while read -r dir; do
        if [ -r "$dir/memory.max" ]; then
            limit=$(number "$dir/memory.max") used=$(number "$dir/memory.current")
            cache=$(number "$dir/memory.stat" inactive_file)
        else
            limit=$(number "$dir/memory.limit_in_bytes") used=$(number "$dir/memory.usage_in_bytes")
            cache=$(number "$dir/memory.stat" total_inactive_file)
        fi
        [ -n "$limit" ] || continue
        left=$(( (limit - ${used:-0} + ${cache:-0}) / 1024 ))
        kb=$(( left < kb ? left : kb ))
    done < <(cgroup_dirs memory)
    n=$(( cores * $1 )) bymemory=$(( kb * share / 100 / 1024 / $2 ))
    n=$(( bymemory < n ? bymemory : n ))
    echo $(( n < 1 ? 1 : n ))
}

# A compiler job takes up to about 700 MB (900 MB under the sanitizers).
configure_build() {
    local dir=$1 jobs; shift
    cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
    jobs=$(jobcount 1 1024)
    cmake --build "$dir" --parallel "$jobs"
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
    jobs=$(jobcount 6 150)
    QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$jobs"
    ;;
jobcount)
    # ./build.sh jobcount PER_CORE MB_PER_JOB: the count above, for .ci/run.
    shift
    jobcount "$@"
    ;;
*)
    usage
    ;;
esac
