# Shared by the benchmark scripts; sourced, never run by itself.
#
# begin_bench NAME: a fresh folder in work holding a copy of build/dist,
# and a private Xvfb. On every way out the program in program and the
# Xvfb are stopped by their pids and the folder goes.
begin_bench() {
    work=$(mktemp -d "${TMPDIR:-/tmp}/sitoteca-$1.XXXXXX") || exit 2
    xvfb=
    program=
    trap 'stop_pid "$program"; stop_pid "$xvfb"; rm -rf "$work"' EXIT
    trap 'exit 130' INT
    trap 'exit 143' TERM
    cp -a "$build/dist" "$work/dist"
    start_xvfb "$work"
}

stop_pid() {
    [ -n "$1" ] || return 0
    kill "$1" 2>/dev/null
    wait "$1" 2>/dev/null
}

#
# start_xvfb WORK: a private Xvfb on a display it picks itself, its pid in
# xvfb and its log in WORK/xvfb.log; exports DISPLAY and the xcb platform.
# The caller stops it by that pid.
start_xvfb() {
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$1/display" 2>"$1/xvfb.log" &
    xvfb=$!
    for _ in $(seq 100); do
        [ -s "$1/display" ] && break
        kill -0 "$xvfb" 2>/dev/null || break
        sleep 0.05
    done
    if [ ! -s "$1/display" ]; then
        echo "$0: Xvfb did not start" >&2
        cat "$1/xvfb.log" >&2
        exit 1
    fi
    export DISPLAY=:$(head -n 1 "$1/display")
    export QT_QPA_PLATFORM=xcb
}
