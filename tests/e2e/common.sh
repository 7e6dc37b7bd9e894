# Shared by the end-to-end runs; sourced, never run by itself.

# The real program on the virtual X server, whatever the caller's platform.
export QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY

# Fails at once when a tool the run needs is missing.
need_tools() {
    local tool
    for tool in "$@"; do
        command -v "$tool" >/dev/null || { echo "$tool missing"; exit 1; }
    done
}

# WORK: a fresh folder with a copy of the dist folder DIST and of the
# delivered database, whatever the dist folder holds. The caller removes it.
copy_dist() {
    WORK=$(mktemp -d)
    cp -r "$1"/. "$WORK"/
    if [ -f "$1/../Agenda.mdb" ]; then
        cp "$1/../Agenda.mdb" "$WORK/Agenda.mdb"
    fi
}

# The start of a session run, after `source`: DIST and ARTEFACTS from the
# first two arguments, the tools named after them checked, WORK a fresh
# copy of the dist folder that goes on every way out, and a failing step
# named with its line.
begin_session() {
    trap 'echo "$(basename "$0") stopped at line $LINENO: $BASH_COMMAND"' ERR
    DIST=$1
    ARTEFACTS=$2
    shift 2
    need_tools "$@"
    mkdir -p "$ARTEFACTS"
    copy_dist "$DIST"
    trap 'rm -rf "$WORK"' EXIT
}

# Ends the run with its cause; with SHOT set, a screenshot of the display
# is kept as ARTEFACTS/SHOT-failed.png first.
fail() {
    echo "FAIL: $*"
    if [ -n "${SHOT:-}" ]; then
        import -window root "$ARTEFACTS/$SHOT-failed.png" 2>/dev/null || true
    fi
    exit 1
}

# A query on the program's file in WORK.
sql() {
    sqlite3 "$WORK/Agenda.mdb" "$1"
}

# Put before a command, runs it on a virtual X server of its own;
# -noreset: the server keeps its keymap when the last client leaves.
ON_DISPLAY=(xvfb-run -a -s "-screen 0 1024x768x24 -noreset")

# Stops each program whose pid is given, if it still runs, and waits for it.
stop_pids() {
    local pid
    for pid in "$@"; do
        if kill -0 "$pid" 2>/dev/null; then
            kill "$pid" 2>/dev/null || true
            wait "$pid" 2>/dev/null || true
        fi
    done
}

# Under load the display may not answer yet when it is handed over.
wait_for_display() {
    for _ in $(seq 1 100); do
        xdpyinfo >/dev/null 2>&1 && break
        sleep 0.1
    done
}

# A virtual X server of the run's own, started by the script itself rather
# than by xvfb-run: it picks a free display, XPID is its pid (the caller stops
# it), DISPLAY names it. Its display number is kept in WORK/display.
start_display() {
    Xvfb -displayfd 3 -screen 0 1024x768x24 -noreset 3> "$WORK/display" >/dev/null 2>&1 &
    XPID=$!
    for _ in $(seq 1 100); do
        [ -s "$WORK/display" ] && break
        sleep 0.1
    done
    export DISPLAY=":$(head -1 "$WORK/display")"
    wait_for_display
}

# Waits (at most 20 s) for a visible window whose title matches.
window_of() {
    timeout 20 xdotool search --sync --onlyvisible --name "$1" | head -1
}

# Left and top of a window's inner area.
origin_of() {
    eval "$(xdotool getwindowgeometry --shell "$1")"
    echo "$X $Y"
}

click() {
    xdotool mousemove "$1" "$2"
    sleep 0.15
    xdotool click 1
    sleep 0.4
}

# Waits for the main window and opens "Sites" (BotAgenda at 6585,1305,
# 1110 x 315), taking a screenshot of the home screen first when a file is
# named. Sets SX,SY, the home screen's inner area (SSPanelSkin at 2,2 with a
# 2-pixel border), and PX,PY, the agenda panel's (at 120,0).
open_sites() {
    local main
    main=$(window_of "Sitoteca - uma")
    [ -n "$main" ] || return 1
    read -r MX MY < <(origin_of "$main")
    SX=$((MX + 4)); SY=$((MY + 4))
    sleep 1
    if [ $# -gt 0 ]; then
        import -window root "$1"
    fi
    click $((SX + 439 + 37)) $((SY + 87 + 10))
    PX=$((SX + 8)); PY=$SY
}

# Leaves as a user does: "Fecha" on the agenda panel, "SAIDA" (6360,2400),
# then the farewell window's background near its top-left corner, taking a
# screenshot of the farewell window first when a file is named. The
# program PID must then end within 5 s; the run ends with its status.
leave_and_end() {
    local farewell status=0
    click $((PX + 42)) $((PY + 8))
    click $((SX + 424 + 19)) $((SY + 160 + 8))
    farewell=$(window_of "equipa Quarvel$" || true)
    sleep 0.5
    if [ $# -gt 0 ]; then
        import -window root "$1"
    fi
    if [ -n "$farewell" ]; then
        read -r FX FY < <(origin_of "$farewell")
        click $((FX + 6)) $((FY + 6))
    fi
    for _ in $(seq 1 50); do
        kill -0 "$PID" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$PID" 2>/dev/null; then
        echo "Sitoteca did not end"
        exit 1
    fi
    wait "$PID" || status=$?
    trap - EXIT # the pid is free again: nothing to stop
    echo "Sitoteca ended with status $status"
    exit "$status"
}
