#!/usr/bin/env bash
# The installed program as a user meets it: installed into a fresh prefix,
# the command "sitoteca" found on PATH and typed in another folder, with a
# fresh home. The main window comes up with no box, running the program
# from libexec in ~/.local/share/sitoteca, which got the delivered files;
# a second start keeps a card added there meanwhile. The install manifest
# lists every installed file, so removing by it leaves nothing behind.
# Every process started here is stopped by its pid on every way out.
#
#   installed-session.sh BUILD_FOLDER ARTEFACT_FOLDER
set -uo pipefail

BUILD=$1
ARTEFACTS=$2
HERE=$(cd "$(dirname "$0")" && pwd)
source "$HERE/common.sh"
need_tools cmake Xvfb xdotool xdpyinfo sqlite3
mkdir -p "$ARTEFACTS"
: > "$ARTEFACTS/installed-session.log"
WORK=$(mktemp -d)
XPID=
PID=
stop() {
    stop_pids $PID $XPID
    rm -rf "$WORK"
}
trap stop EXIT
PREFIX=$WORK/prefix
cmake --install "$BUILD" --prefix "$PREFIX" > "$ARTEFACTS/installed-install.log" \
    || fail "cmake --install failed"
installed=$(find "$PREFIX" -type f -o -type l | sort)
listed=$(sort "$BUILD/install_manifest.txt")
[ "$installed" = "$listed" ] \
    || fail "installed files and install_manifest.txt differ: $(diff <(echo "$installed") <(echo "$listed"))"

export HOME=$WORK/home
unset XDG_DATA_HOME XDG_CONFIG_HOME XDG_CACHE_HOME
export PATH="$PREFIX/bin:$PATH"
CARDS=$HOME/.local/share/sitoteca
mkdir -p "$HOME" "$WORK/elsewhere"
[ "$(command -v sitoteca)" = "$PREFIX/bin/sitoteca" ] || fail "sitoteca on PATH is $(command -v sitoteca)"

start_display

# Starts the command in another folder; the main window must come up as the
# program's only window, with no box beside it.
start_from_elsewhere() {
    (cd "$WORK/elsewhere" && exec sitoteca) >> "$ARTEFACTS/installed-session.log" 2>&1 &
    PID=$!
    local main windows
    main=$(window_of "Sitoteca - uma") || true
    sleep 1.5
    import -window root "$ARTEFACTS/installed-$1.png" 2>/dev/null || true
    windows=$(xdotool search --onlyvisible --pid "$PID" 2>/dev/null)
    if [ -z "$main" ] || [ "$windows" != "$main" ]; then
        for window in $windows; do
            echo "window: $(xdotool getwindowname "$window")"
        done
        fail "not the main window alone ($1)"
    fi
    [ "$(readlink "/proc/$PID/exe")" = "$PREFIX/libexec/sitoteca/sitoteca" ] \
        || fail "the running program is $(readlink "/proc/$PID/exe")"
    [ "$(readlink "/proc/$PID/cwd")" = "$CARDS" ] \
        || fail "the program runs in $(readlink "/proc/$PID/cwd"), not in $CARDS"
}

stop_program() {
    kill "$PID"
    wait "$PID" 2>/dev/null
    PID=
}

start_from_elsewhere first
stop_program
cards() { sqlite3 "$1" 'SELECT count(*) FROM Fichas;' 2>&1; }
[ -f "$CARDS/Agenda.mdb" ] && [ "$(cards "$CARDS/Agenda.mdb")" = "$(cards "$PREFIX/share/sitoteca/Agenda.mdb")" ] \
    || fail "the cards' folder did not get the delivered database"
cmp -s "$CARDS/redirecciona.htm" "$PREFIX/share/sitoteca/redirecciona.htm" \
    || fail "the cards' folder did not get the redirect page"

sqlite3 "$CARDS/Agenda.mdb" "INSERT INTO Fichas (NomeSite) VALUES ('Guardada entre arranques');" \
    || fail "cannot add a card"
start_from_elsewhere second
stop_program
[ "$(sqlite3 "$CARDS/Agenda.mdb" "SELECT count(*) FROM Fichas WHERE NomeSite = 'Guardada entre arranques';")" = 1 ] \
    || fail "the second start overwrote the user's cards"
echo "installed session: sitoteca on PATH started from another folder twice, no box, cards kept"
