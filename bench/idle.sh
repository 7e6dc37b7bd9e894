#!/bin/bash
# CPU of the idle home screen: Sitoteca under its own Xvfb, left alone.
#
#   bench/idle.sh [SECONDS] [BUILD_DIR]
#
# Starts build/dist/sitoteca in a copy of build/dist, waits 3 s for the
# start to settle, then reads utime + stime of the program and of the X
# server from /proc/PID/stat before and after SECONDS (default 60) and
# prints each as a share of one core. Xvfb and the program are stopped by
# their pids.
set -u

seconds=${1:-60}
here=$(cd "$(dirname "$0")" && pwd)
source "$here/common.sh"
build=$(cd "${2:-$here/../build}" && pwd) || exit 2
if [ ! -x "$build/dist/sitoteca" ]; then
    echo "$0: $build/dist/sitoteca is missing; build the project first" >&2
    exit 2
fi

begin_bench idle

(cd "$work/dist" && exec ./sitoteca) >"$work/sitoteca.log" 2>&1 &
program=$!
sleep 3 &
wait $!
if ! kill -0 "$program" 2>/dev/null; then
    echo "$0: sitoteca ended at start" >&2
    cat "$work/sitoteca.log" >&2
    exit 1
fi

# utime + stime in clock ticks (fields 14 and 15; the name in field 2 has
# no blanks for these two programs).
ticks() {
    awk '{ print $14 + $15 }' "/proc/$1/stat"
}

hz=$(getconf CLK_TCK)
p0=$(ticks "$program"); x0=$(ticks "$xvfb"); t0=$(date +%s.%N)
# In the background, so that a signal stops everything at once.
sleep "$seconds" &
wait $!
p1=$(ticks "$program"); x1=$(ticks "$xvfb"); t1=$(date +%s.%N)

elapsed=$(echo "$t1 - $t0" | bc -l)
printf 'over %.1f s: sitoteca %.2f %% of a core (%d ticks), Xvfb %.2f %% (%d ticks), %d ticks a second\n' \
    "$elapsed" \
    "$(echo "100 * ($p1 - $p0) / $hz / $elapsed" | bc -l)" $((p1 - p0)) \
    "$(echo "100 * ($x1 - $x0) / $hz / $elapsed" | bc -l)" $((x1 - x0)) "$hz"
