#!/usr/bin/env bash
# Runs inside xvfb-run (see refusals.sh): two sessions of Sitoteca in WORK,
# driven with xdotool at the places the panel's layout gives (15 twips to
# a pixel), while sqlite3 plays the other program. Every Sitoteca started
# here is stopped by its pid on every way out.
set -euo pipefail

WORK=$1
ARTEFACTS=$2
cd "$WORK"
source "$(dirname "$0")/common.sh"

PID=
HOLDER=
stop() {
    stop_pids $PID $HOLDER
    PID=
    HOLDER=
}
trap 'status=$?; stop; exit $status' EXIT
trap 'echo "drive-refusals.sh stopped at line $LINENO: $BASH_COMMAND"' ERR

wait_for_display
SHOT=refusals

# A box with this title within 5 s: its window id, or nothing.
box_up() {
    timeout 5 xdotool search --sync --onlyvisible --name "$1" 2>/dev/null | head -1 || true
}

# No box with this title comes up within 2 s.
no_box() {
    sleep 2
    [ -z "$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1)" ]
}

answer() {
    xdotool windowactivate --sync "$1" 2>/dev/null || true
    sleep 0.3
    xdotool key Return
    sleep 0.6
}

# Starts the program and opens "Sites"; PX, PY: the agenda panel's corner.
start() {
    ./sitoteca > "$ARTEFACTS/refusals-$1.log" 2>&1 &
    PID=$!
    open_sites
}

# Places in the panel: the name box (3960,300), the address box
# (3975,660), "Novo Link" (6690,0), "Confirme" (6735,315) and the next
# arrow of Data1 (6060,3270; the arrows are 20 pixels wide).
name_box()    { click $((PX + 264 + 60)) $((PY + 20 + 9)); }
address_box() { click $((PX + 265 + 60)) $((PY + 44 + 9)); }
novo_link()   { click $((PX + 446 + 42)) $((PY + 8)); }
confirme()    { click $((PX + 449 + 42)) $((PY + 21 + 9)); }
next_arrow()  { click $((PX + 404 + 104)) $((PY + 218 + 10)); }
replace_text() {
    xdotool key ctrl+a BackSpace
    [ -z "$1" ] || xdotool type --delay 30 "$1"
}

NOT_STORED="^Ficha n.*o gravada"
CARD1="SELECT NomeSite || '|' || EndWeb FROM Fichas WHERE rowid = 1"

# 1. "Novo Link" on a card whose name was cleared.
start novo-link
before=$(sql "$CARD1")
count=$(sql "SELECT count(*) FROM Fichas")
name_box
replace_text ""
novo_link
box=$(box_up "$NOT_STORED")
[ -n "$box" ] || fail "no refusal box after Novo Link on a card without a name"
import -window root "$ARTEFACTS/refusals-novo-link.png"
answer "$box"
# Typed as for a new card, then a click where "Confirme" shows while adding.
name_box
xdotool type --delay 30 "Nome Trocado"
address_box
replace_text "www.trocado.pt"
confirme
no_box "Nova ficha criada" || fail "a new card was reported after the refused Novo Link"
[ "$(sql "$CARD1")" = "$before" ] || fail "the shown card was changed: $(sql "$CARD1")"
[ "$(sql "SELECT count(*) FROM Fichas")" = "$count" ] || fail "the number of cards changed"
stop
echo "refused Novo Link: no card renamed, none created"

# 2. Another program changes the card while it is shown.
start changed-meanwhile
sql "UPDATE Fichas SET EndWeb = 'www.outro.pt' WHERE rowid = 1"
address_box
replace_text "www.meu.pt"
next_arrow
box=$(box_up "$NOT_STORED")
[ -n "$box" ] || fail "no box for a card changed by another program"
[ "$(sql "SELECT EndWeb FROM Fichas WHERE rowid = 1")" = "www.outro.pt" ] || fail "the other program's address was overwritten"
import -window root "$ARTEFACTS/refusals-changed-meanwhile.png"
answer "$box"
# Told, the user moves on again: the address typed goes over the other one.
next_arrow
no_box "$NOT_STORED" || fail "the second move was refused"
[ "$(sql "SELECT EndWeb FROM Fichas WHERE rowid = 1")" = "www.meu.pt" ] || fail "the address typed was not stored"
# Another field of the second card changed: it is not the card read any
# more, so nothing is stored until the user, told, moves on again; then
# both changes stay.
sql "UPDATE Fichas SET Email = 'outro@exemplo.pt' WHERE rowid = 2"
address_box
replace_text "www.segundo.pt"
next_arrow
box=$(box_up "$NOT_STORED")
[ -n "$box" ] || fail "no box for another field changed by another program"
[ "$(sql "SELECT EndWeb FROM Fichas WHERE rowid = 2")" != "www.segundo.pt" ] || fail "stored over a changed card"
answer "$box"
next_arrow
no_box "$NOT_STORED" || fail "the second move was refused"
card2=$(sql "SELECT EndWeb || ' ' || Email FROM Fichas WHERE rowid = 2")
[ "$card2" = "www.segundo.pt outro@exemplo.pt" ] || fail "second card: $card2"
[ "$(sql "PRAGMA integrity_check")" = "ok" ] || fail "integrity check"
stop
echo "card changed meanwhile: nothing overwritten"

# 3. Another program (sqlite3, fed through a pipe) holds the write lock
# while the program starts, and lets it go later.
mkfifo "$WORK/hold"
# The holder inherits none of this script's traps: its pid is sqlite3's.
(trap - EXIT ERR; exec sqlite3 "$WORK/Agenda.mdb" < "$WORK/hold") &
HOLDER=$!
exec 3> "$WORK/hold"
# A write inside the transaction: from then on nobody else may even read.
echo "BEGIN EXCLUSIVE; CREATE TABLE Bloqueio (x);" >&3
for _ in $(seq 1 50); do
    sqlite3 "$WORK/Agenda.mdb" "SELECT 1" >/dev/null 2>&1 || break
    sleep 0.1
done
# Without the pipe's end: sqlite3 must see it close.
./sitoteca > "$ARTEFACTS/refusals-busy-at-start.log" 2>&1 3>&- &
PID=$!
box=$(timeout 20 xdotool search --sync --onlyvisible --name "Base de dados inacess" | head -1 || true)
[ -n "$box" ] || fail "no box for the file held at start-up"
import -window root "$ARTEFACTS/refusals-busy-at-start.png"
answer "$box"
echo "ROLLBACK;" >&3
exec 3>&-
wait "$HOLDER" || true
HOLDER=
count=$(sql "SELECT count(*) FROM Fichas")
# Once the lock is gone: "Sites", "Novo Link", a name, "Confirme".
open_sites
novo_link
name_box
xdotool type --delay 30 "Depois do Bloqueio"
confirme
box=$(box_up "Nova ficha criada")
[ -n "$box" ] || fail "no new card after the lock ended"
answer "$box"
[ "$(sql "SELECT count(*) FROM Fichas WHERE NomeSite = 'Depois do Bloqueio'")" = 1 ] || fail "the card typed is not stored"
[ "$(sql "SELECT count(*) FROM Fichas")" = $((count + 1)) ] || fail "the number of cards"
stop
echo "file busy at start-up: works once the lock ends"
echo "3 passed, 0 failed"
