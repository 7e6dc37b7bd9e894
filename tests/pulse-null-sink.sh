#!/bin/bash
# Runs a command with a private PulseAudio server whose only output is a
# null sink, so the sound tests can record what was played from the sink's
# monitor. The server, its sockets and its state live in a temporary folder
# and are gone afterwards. Works as root and as an ordinary user.
#
#   tests/pulse-null-sink.sh COMMAND [ARGUMENT...]
#
# The command sees PULSE_SERVER, XDG_RUNTIME_DIR, PULSE_COOKIE,
# SITOTECA_NULL_SINK (the sink's name) and SITOTECA_PULSE_PID (the server's
# process, which a test may stop and resume). If the server cannot start,
# the command still runs, without them, and the tests that need it skip.
# Exits with the command's status.

set -u

if [ $# -eq 0 ]; then
    echo "usage: $0 COMMAND [ARGUMENT...]" >&2
    exit 2
fi

sink=sitoteca_null
folder=$(mktemp -d "${TMPDIR:-/tmp}/sitoteca-pulse.XXXXXX") || exit 1
mkdir -m 700 "$folder/runtime" "$folder/home" "$folder/state"
socket="$folder/runtime/native"
daemon=

stop_daemon() {
    if [ -n "$daemon" ]; then
        # A server left stopped (SIGSTOP) ends only once it runs again.
        kill "$daemon" 2>/dev/null
        kill -CONT "$daemon" 2>/dev/null
        wait "$daemon" 2>/dev/null
        daemon=
    fi
    rm -rf "$folder"
}
trap 'stop_daemon; exit 130' INT
trap 'stop_daemon; exit 143' TERM

if command -v pulseaudio >/dev/null 2>&1; then
    # Running as root draws a warning but works without --system, which
    # would want a system-wide setup of its own.
    HOME="$folder/home" XDG_RUNTIME_DIR="$folder/runtime" \
    PULSE_RUNTIME_PATH="$folder/runtime" PULSE_STATE_PATH="$folder/state" \
    PULSE_COOKIE="$folder/cookie" \
        pulseaudio --daemonize=no --system=no --exit-idle-time=-1 \
            --use-pid-file=no --realtime=no --high-priority=no --disable-shm=yes \
            -n --load="module-null-sink sink_name=$sink" \
            --load="module-native-protocol-unix socket=$socket auth-anonymous=1" \
            --log-target=stderr </dev/null >"$folder/log" 2>&1 &
    daemon=$!
fi

ready=no
if [ -n "$daemon" ]; then
    for _ in $(seq 50); do
        if PULSE_SERVER="unix:$socket" PULSE_COOKIE="$folder/cookie" \
                pactl info >/dev/null 2>&1; then
            ready=yes
            break
        fi
        kill -0 "$daemon" 2>/dev/null || break
        sleep 0.1
    done
fi

if [ "$ready" = yes ]; then
    PULSE_SERVER="unix:$socket" XDG_RUNTIME_DIR="$folder/runtime" \
    PULSE_COOKIE="$folder/cookie" SITOTECA_NULL_SINK="$sink" SITOTECA_PULSE_PID="$daemon" "$@"
    status=$?
else
    echo "$0: no PulseAudio server could be started; sound tests will skip" >&2
    [ -s "$folder/log" ] && tail -n 5 "$folder/log" >&2
    "$@"
    status=$?
fi

stop_daemon
exit "$status"
