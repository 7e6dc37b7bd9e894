# Shared by the benchmark scripts; sourced, never run by itself.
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
