#!/bin/bash
# Start-up of Sitoteca beside a bare Qt window, under one private Xvfb.
#
#   bench/startup.sh [RUNS] [BUILD_DIR]
#
# Starts build/dist/sitoteca (in a copy of build/dist, its current folder)
# and build/bench/barewindow alternately RUNS times (default 12), after one
# unrecorded warm-up run of each, and times each with startwatch: from the
# fork/exec to the first map of a top-level window, the CPU time of all its
# threads at that point, and VmHWM 0.3 s later.
# Prints every figure, the medians and their ratios. The sound server is
# whatever the environment names (run it under tests/pulse-null-sink.sh for
# a private one). Xvfb and every program are stopped by their pids.
set -u

runs=${1:-12}
here=$(cd "$(dirname "$0")" && pwd)
source "$here/common.sh"
build=$(cd "${2:-$here/../build}" && pwd) || exit 2
watch=$build/bench/startwatch
bare=$build/bench/barewindow
for file in "$watch" "$bare" "$build/dist/sitoteca"; do
    if [ ! -x "$file" ]; then
        echo "$0: $file is missing; build the project first" >&2
        exit 2
    fi
done

begin_bench startup

# One timed start: prints "map_ms cpu_ms hwm_kib" or fails.
measure() {
    local line
    line=$(cd "$work/dist" && "$watch" "$@" 2>>"$work/programs.log") || return 1
    echo "$line" | sed -E 's/.*map_ms=([0-9.]+) cpu_ms=([0-9.]+).* hwm_kib=([0-9]+).*/\1 \2 \3/'
}

median() {
    sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

measure ./sitoteca >/dev/null && measure "$bare" >/dev/null || {
    echo "$0: the warm-up run failed" >&2
    cat "$work/programs.log" >&2
    exit 1
}

mib() {
    echo "$1 / 1024" | bc -l
}
row() {
    printf '%-6s %9.1f %9.1f %9.1f %9.1f %9.1f %9.1f\n' "$1" "$2" "$5" "$3" "$6" "$(mib "$4")" "$(mib "$7")"
}
printf '%-6s %9s %9s %9s %9s %9s %9s\n' "" "start ms" "" "CPU ms" "" "peak MiB" ""
printf '%-6s %9s %9s %9s %9s %9s %9s\n' run sitoteca bare sitoteca bare sitoteca bare
: >"$work/s" && : >"$work/b"
for i in $(seq "$runs"); do
    s=$(measure ./sitoteca) || { echo "$0: sitoteca run $i failed" >&2; cat "$work/programs.log" >&2; exit 1; }
    b=$(measure "$bare") || { echo "$0: bare run $i failed" >&2; cat "$work/programs.log" >&2; exit 1; }
    echo "$s" >>"$work/s"
    echo "$b" >>"$work/b"
    row "$i" $s $b
done

for column in 1 2 3; do
    sm[$column]=$(cut -d' ' -f$column "$work/s" | median)
    bm[$column]=$(cut -d' ' -f$column "$work/b" | median)
done
row median "${sm[1]}" "${sm[2]}" "${sm[3]}" "${bm[1]}" "${bm[2]}" "${bm[3]}"
printf 'ratio: start to mapped window %.2fx (CPU %.2fx), peak resident memory %.2fx\n' \
    "$(echo "${sm[1]} / ${bm[1]}" | bc -l)" "$(echo "${sm[2]} / ${bm[2]}" | bc -l)" \
    "$(echo "${sm[3]} / ${bm[3]}" | bc -l)"
