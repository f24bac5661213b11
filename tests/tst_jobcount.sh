#!/usr/bin/env bash
# build.sh's job count against made-up /proc and cgroup trees: no cgroup,
# cgroup v1 and v2, no limit, a limit below the free memory, the page cache,
# the process's own cgroup and those above it, a CPU quota, the share of
# stages that run at once, and wrong calls.
#   tst_jobcount.sh PATH/TO/build.sh
# shellcheck disable=SC2317 # the trees' parts below are called through eval
set -euo pipefail
buildsh=$1
top=$(mktemp -d)
trap 'rm -rf "$top"' EXIT
# CI passes the plain stage its share; the cases set their own.
unset PROCCTL_MEMORY_SHARE PROCCTL_CORES PROCCTL_PROC_ROOT PROCCTL_CGROUP_ROOT

# The trees' parts, in megabytes, written in the case's folder.
mb() { echo $(( $1 * 1048576 )); }
# host AVAILABLE: /proc/meminfo, most of what is available page cache.
host() {
    mkdir -p proc
    printf 'MemTotal: %d kB\nMemFree: %d kB\nMemAvailable: %d kB\n' $(( $1 * 2048 )) $(( $1 * 256 )) $(( $1 * 1024 )) > proc/meminfo
}
# own LINE...: /proc/self/cgroup.
own() { mkdir -p proc/self; printf '%s\n' "$@" > proc/self/cgroup; }
# v2 PATH MAX|max CURRENT INACTIVE_FILE
v2() {
    local d=cgroup/$1
    mkdir -p "$d"
    if [ "$2" = max ]; then echo max; else mb "$2"; fi > "$d/memory.max"
    mb "$3" > "$d/memory.current"
    printf 'anon %d\nfile %d\nactive_file 0\ninactive_file %d\n' "$(mb $(( $3 - $4 )))" "$(mb "$4")" "$(mb "$4")" > "$d/memory.stat"
}
# v1 PATH LIMIT|unlimited USAGE TOTAL_INACTIVE_FILE: the cgroup's own
# inactive_file is none of it, all of it is its children's.
v1() {
    local d=cgroup/memory/$1
    mkdir -p "$d"
    if [ "$2" = unlimited ]; then echo 9223372036854771712; else mb "$2"; fi > "$d/memory.limit_in_bytes"
    mb "$3" > "$d/memory.usage_in_bytes"
    printf 'cache %d\ninactive_file 0\ntotal_cache %d\ntotal_inactive_file %d\n' 0 "$(mb "$4")" "$(mb "$4")" > "$d/memory.stat"
}
# cpu2 PATH QUOTA|max PERIOD, cpu1 HIERARCHY PATH QUOTA|-1 PERIOD (microseconds)
cpu2() { mkdir -p "cgroup/$1"; echo "$2 $3" > "cgroup/$1/cpu.max"; }
cpu1() {
    mkdir -p "cgroup/$1/$2"
    echo "$3" > "cgroup/$1/$2/cpu.cfs_quota_us"
    echo "$4" > "cgroup/$1/$2/cpu.cfs_period_us"
}

# name | cores (nproc) | PROCCTL_MEMORY_SHARE | arguments | count, or usage | tree
cases=(
'no cgroup: per core                   |4 |   |6 150    |24    |host 16384'
'no cgroup: the memory available       |16|   |1 1024   |8     |host 8192'
'no cgroup: one job at least           |16|   |1 1024   |1     |host 512'
'v2: a limit below the memory free     |16|   |1 1024   |3     |host 16384; own 0::/ci/job; v2 ci/job 4096 1024 0'
'v2: max, no limit                     |16|   |1 1024   |8     |host 8192; own 0::/ci/job; v2 ci/job max 1024 0'
'v2: the own cgroup, not the root      |16|   |1 1024   |3     |host 16384; own 0::/ci/job; v2 "" max 15360 0; v2 ci/job 4096 1024 0'
'v2: the page cache counts as free     |16|   |1 1024   |3     |host 16384; own 0::/ci/job; v2 ci/job 4096 3072 2048'
'v2: a tighter limit above             |16|   |1 1024   |2     |host 16384; own 0::/ci/job; v2 ci 2048 0 0; v2 ci/job 8192 0 0'
'v2: a looser limit above              |16|   |1 1024   |2     |host 16384; own 0::/ci/job; v2 ci 8192 0 0; v2 ci/job 2048 0 0'
'v2: a limit above the memory free     |16|   |1 1024   |4     |host 4096; own 0::/ci; v2 ci 16384 0 0'
'v2: in a container, its root          |16|   |1 1024   |2     |host 16384; own 0::/docker/abc; v2 "" 2048 0 0'
'v2: over the limit, one job           |16|   |1 1024   |1     |host 16384; own 0::/ci; v2 ci 1024 2048 0'
'v1: a limit below the memory free     |16|   |1 1024   |3     |host 16384; own 4:memory:/ci/job 0::/; v1 "" unlimited 15360 0; v1 ci/job 4096 1024 0'
'v1: unlimited                         |16|   |1 1024   |8     |host 8192; own 4:memory:/ci/job; v1 ci/job unlimited 3072 2048'
'v1: the page cache counts as free     |16|   |1 1024   |3     |host 16384; own 4:memory:/ci; v1 ci 4096 3072 2048'
'v1: in a container, its root          |16|   |1 1024   |2     |host 16384; own 4:memory:/docker/abc; v1 "" 2048 0 0'
'v2: a CPU quota                       |16|   |1 1024   |2     |host 16384; own 0::/ci; cpu2 ci 150000 100000'
'v2: no CPU quota                      |4 |   |1 1024   |4     |host 16384; own 0::/ci; cpu2 ci max 100000'
'v2: a CPU quota above                 |16|   |1 1024   |1     |host 16384; own 0::/ci/job; cpu2 ci 100000 100000; cpu2 ci/job max 100000'
'v1: a CPU quota, cpu,cpuacct          |16|   |1 1024   |3     |host 16384; own 3:cpu,cpuacct:/ci 4:memory:/ci; cpu1 cpu,cpuacct ci 300000 100000'
'v1: a CPU quota, cpu mounted alone    |16|   |1 1024   |2     |host 16384; own 1:cpu:/ci 2:cpuacct:/ci; cpu1 cpu ci 200000 100000'
'v1: no CPU quota                      |4 |   |1 1024   |4     |host 16384; own 1:cpu:/ci; cpu1 cpu ci -1 100000'
'share: half the memory available      |16|50 |1 1024   |4     |host 8192'
'share: half a limit                   |16|50 |1 1024   |2     |host 16384; own 0::/ci; v2 ci 4096 0 0'
'share: all the cores                  |4 |50 |1 1024   |4     |host 16384'
'wrong: no arguments                   |4 |   |         |usage |host 16384'
'wrong: one argument                   |4 |   |1        |usage |host 16384'
'wrong: three arguments                |4 |   |1 1024 2 |usage |host 16384'
'wrong: not a number                   |4 |   |1 lots   |usage |host 16384'
'wrong: MB_PER_JOB 0                   |4 |   |1 0      |usage |host 16384'
'wrong: PER_CORE 0                     |4 |   |0 1024   |usage |host 16384'
'wrong: a share of 0                   |4 |0  |1 1024   |usage |host 16384'
'wrong: a share above 100              |4 |101|1 1024   |usage |host 16384'
'wrong: a share not a number           |4 |1/2|1 1024   |usage |host 16384'
'wrong: no cores                       |0 |   |1 1024   |usage |host 16384'
)

failed=0
fail() { echo "FAIL $name: $*"; failed=1; }
n=0
for row in "${cases[@]}"; do
    IFS='|' read -r name cores share args expect tree <<< "$row"
    name=${name%"${name##*[! ]}"} cores=${cores// /} share=${share// /} expect=${expect// /}
    dir=$top/$(( n += 1 ))
    mkdir -p "$dir"
    (cd "$dir" && eval "$tree")
    vars=(PROCCTL_PROC_ROOT="$dir/proc" PROCCTL_CGROUP_ROOT="$dir/cgroup" PROCCTL_CORES="$cores")
    [ -z "$share" ] || vars+=(PROCCTL_MEMORY_SHARE="$share")
    status=0
    # shellcheck disable=SC2086 # the arguments are words
    out=$(cd "$dir" && env "${vars[@]}" bash "$buildsh" jobcount $args 2> "$dir/stderr") || status=$?
    if [ "$expect" = usage ]; then
        if [ "$status" -ne 2 ] || [ -n "$out" ] || ! grep -q "jobcount PER_CORE MB_PER_JOB" "$dir/stderr"; then
            fail "expected the usage, got \"$out\" (exit $status), stderr: $(cat "$dir/stderr")"
        fi
    elif [ "$status" -ne 0 ] || [ "$out" != "$expect" ] || [ -s "$dir/stderr" ]; then
        fail "expected $expect, got \"$out\" (exit $status), stderr: $(cat "$dir/stderr")"
    fi
done

# This machine's own files parse: a count and nothing on stderr.
out=$(bash "$buildsh" jobcount 1 1024 2> "$top/stderr") || true
name="this machine"
if ! [[ $out =~ ^[1-9][0-9]*$ ]] || [ -s "$top/stderr" ]; then
    fail "got \"$out\", stderr: $(cat "$top/stderr")"
fi

[ "$failed" -eq 0 ] && echo "$n cases and this machine's files: passed"
exit "$failed"
