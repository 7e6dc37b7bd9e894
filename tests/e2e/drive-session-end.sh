#!/usr/bin/env bash
# Runs inside xvfb-run (see session-end.sh): sessions of Sitoteca in WORK,
# each ended by a signal, with sqlite3 reading the file afterwards. Every
# program started here is stopped by its pid on every way out.
set -euo pipefail

WORK=$1
ARTEFACTS=$2
cd "$WORK"
source "$(dirname "$0")/common.sh"

PID=
HOLDER=
trap 'status=$?; stop_pids $PID $HOLDER; exit $status' EXIT
trap 'echo "drive-session-end.sh stopped at line $LINENO: $BASH_COMMAND"' ERR

wait_for_display
SHOT=session-end

# The program with SIGINT as a terminal would give it: a job started with &
# by a script has it ignored. LOG: its standard error.
start() {
    LOG="$ARTEFACTS/session-end-$1.log"
    env --default-signal=INT ./sitoteca 2> "$LOG" &
    PID=$!
    open_sites || fail "no main window"
}

# Places in the panel: the name box (3960,300), the address box (3975,660).
name_box()    { click $((PX + 264 + 60)) $((PY + 20 + 9)); }
address_box() { click $((PX + 265 + 60)) $((PY + 44 + 9)); }
replace_text() {
    xdotool key ctrl+a BackSpace
    xdotool type --delay 30 "$1"
    sleep 0.3
}

# Sends the signal and waits (at most 5 s) for the program to end. ELAPSED:
# milliseconds from the signal to the end; STATUS: its exit status.
end_with() {
    local start_ns
    start_ns=$(date +%s%N)
    kill -s "$1" "$PID"
    wait_end "$start_ns"
}

wait_end() {
    for _ in $(seq 1 500); do
        kill -0 "$PID" 2>/dev/null || break
        sleep 0.01
    done
    ELAPSED=$((($(date +%s%N) - $1) / 1000000))
    kill -0 "$PID" 2>/dev/null && fail "still running ${ELAPSED} ms after the signal"
    STATUS=0
    wait "$PID" || STATUS=$?
    PID=
}

CARD1="SELECT EndWeb FROM Fichas WHERE rowid = 1"
# Every column of a card, the picture included, as SQL text.
whole_card() {
    sql "SELECT quote(NomeSite) || quote(EndWeb) || quote(Email) || quote(Assunto) || quote(Comentario)
         || Razoavel || Bom || Excelente || quote(Screenshot) || quote(NomeSite_key) FROM Fichas WHERE rowid = $1"
}

# 1. Each signal with an address typed into the card shown: it is stored.
for signal in TERM HUP INT; do
    start "$signal"
    address_box
    replace_text "www.sinal-$signal.pt"
    end_with "$signal"
    echo "SIG$signal: ended with status $STATUS in $ELAPSED ms"
    [ "$STATUS" = 0 ] || fail "SIG$signal: status $STATUS"
    [ "$ELAPSED" -le 2000 ] || fail "SIG$signal: $ELAPSED ms"
    [ "$(sql "$CARD1")" = "www.sinal-$signal.pt" ] || fail "SIG$signal: the address typed is not stored: $(sql "$CARD1")"
done

# 2. The name of the second card typed into the first: the file refuses it.
card1=$(whole_card 1)
card2=$(whole_card 2)
taken=$(sql "SELECT NomeSite FROM Fichas WHERE rowid = 2")
start refused
name_box
replace_text "$taken"
end_with TERM
echo "refused card: ended with status $STATUS in $ELAPSED ms"
[ "$STATUS" = 0 ] || fail "refused card: status $STATUS"
[ "$ELAPSED" -le 2000 ] || fail "refused card: $ELAPSED ms"
[ "$(sql "PRAGMA integrity_check")" = ok ] || fail "integrity check"
[ "$(whole_card 1)" = "$card1" ] || fail "the refused card changed: $(whole_card 1)"
[ "$(whole_card 2)" = "$card2" ] || fail "the other card changed: $(whole_card 2)"
grep -q "não foi gravada.*$taken" "$LOG" || fail "no cause on standard error: $(cat "$LOG")"
echo "standard error: $(grep "não foi gravada" "$LOG")"

# 3. A second signal while the store waits for a file that sqlite3 holds
# (up to the program's 1 s busy wait): the program ends at once.
mkfifo "$WORK/hold"
start twice
address_box
replace_text "www.segundo-sinal.pt"
(trap - EXIT ERR; exec sqlite3 "$WORK/Agenda.mdb" < "$WORK/hold") &
HOLDER=$!
exec 3> "$WORK/hold"
echo "BEGIN EXCLUSIVE; CREATE TABLE Bloqueio (x);" >&3
for _ in $(seq 1 50); do
    sqlite3 "$WORK/Agenda.mdb" "SELECT 1" >/dev/null 2>&1 || break
    sleep 0.1
done
kill -s TERM "$PID"
sleep 0.3
second=$(date +%s%N)
kill -s TERM "$PID" 2>/dev/null || fail "the program ended before the second signal"
wait_end "$second"
echo "ROLLBACK;" >&3
exec 3>&-
wait "$HOLDER" || true
HOLDER=
echo "second SIGTERM: ended with status $STATUS in $ELAPSED ms"
[ "$STATUS" = 143 ] || fail "second signal: status $STATUS, not a death by SIGTERM"
[ "$ELAPSED" -le 300 ] || fail "second signal: $ELAPSED ms"
[ "$(sql "PRAGMA integrity_check")" = ok ] || fail "integrity check after the second signal"
echo "5 passed, 0 failed"
