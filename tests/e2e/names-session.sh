#!/usr/bin/env bash
# Names compare as a Portuguese reader expects, seen from outside: the real
# program on the database of an earlier build holding "Água Viva". A search
# for "água viva" finds that card (an address typed into the card it shows
# is stored in it), and a new card "ÁGUA VIVA" is refused ("Ficha repetida").
# Afterwards the file is upgraded, passes integrity_check and takes an
# INSERT from the sqlite3 tool. Every process started here is stopped by
# its pid on every way out.
#
#   names-session.sh DIST_FOLDER DATA_FOLDER ARTEFACT_FOLDER
set -uo pipefail

DIST=$1
DATA=$2
ARTEFACTS=$3
HERE=$(cd "$(dirname "$0")" && pwd)
source "$HERE/common.sh"
mkdir -p "$ARTEFACTS"
WORK=$(mktemp -d)
XPID=
PID=
stop() {
    stop_pids $PID $XPID
    rm -rf "$WORK"
}
trap stop EXIT
cp -r "$DIST"/. "$WORK"/
rm -f "$WORK/Agenda.mdb"
# The delivered file as an earlier build made it.
(cd "$DATA" && sqlite3 -bail "$WORK/Agenda.mdb" ".read '$HERE/earlier-schema.sql'" ".read rows.sql") \
    || fail "cannot make the earlier file"
sqlite3 "$WORK/Agenda.mdb" "INSERT INTO Fichas (NomeSite, EndWeb) VALUES ('Água Viva', 'www.aguaviva.pt');" \
    || fail "cannot add the card"
[ "$(sqlite3 "$WORK/Agenda.mdb" 'PRAGMA user_version;')" = 0 ] || fail "not a file of an earlier build"

start_display
# Keys of their own for the accented capitals and small letters typed here.
spare=$(xmodmap -pke | awk 'NF == 3 && $2 > 8 { print $2 }' | head -2)
set -- $spare
xmodmap -e "keycode $1 = aacute Aacute"

cd "$WORK"
./sitoteca > "$ARTEFACTS/names-session.log" 2>&1 &
PID=$!


open_sites || fail "no main window"

# The search box, "água viva", BotPesquisa.
click $((PX + 189 + 30 + 60)) $((PY + 219 + 8))
xdotool type --delay 40 "água viva"
click $((PX + 96 + 42)) $((PY + 8))
import -window root "$ARTEFACTS/names-search.png"
# Into the card found: an address, kept when the view moves to the first card.
click $((PX + 265 + 60)) $((PY + 44 + 9))
xdotool key ctrl+a
xdotool type --delay 30 "www.encontrada.pt"
click $((PX + 404 + 10)) $((PY + 218 + 10))

# "Novo Link", the name "ÁGUA VIVA", "Confirme": refused.
click $((PX + 446 + 42)) $((PY + 8))
click $((PX + 264 + 60)) $((PY + 20 + 9))
xdotool type --delay 40 "ÁGUA VIVA"
click $((PX + 449 + 42)) $((PY + 21 + 9))
box=$(window_of "Ficha repetida") || true
import -window root "$ARTEFACTS/names-duplicate.png"
[ -n "$box" ] || fail "no \"Ficha repetida !\" box for ÁGUA VIVA"
sleep 0.3
xdotool key Return
sleep 0.6

kill "$PID"; wait "$PID" 2>/dev/null; PID=

found=$(sqlite3 "$WORK/Agenda.mdb" "SELECT EndWeb FROM Fichas WHERE NomeSite = 'Água Viva';")
[ "$found" = "www.encontrada.pt" ] || fail "the search did not land on Água Viva (its address: $found)"
count=$(sqlite3 "$WORK/Agenda.mdb" "SELECT count(*) FROM Fichas WHERE NomeSite_key = (SELECT NomeSite_key FROM Fichas WHERE NomeSite = 'Água Viva');")
[ "$count" = 1 ] || fail "ÁGUA VIVA was stored beside Água Viva"
[ "$(sqlite3 "$WORK/Agenda.mdb" 'PRAGMA user_version;')" = 1 ] || fail "the file was not upgraded"
[ "$(sqlite3 "$WORK/Agenda.mdb" 'PRAGMA integrity_check;')" = ok ] || fail "integrity check"
sqlite3 "$WORK/Agenda.mdb" "INSERT INTO Fichas (NomeSite) VALUES ('Escrita pelo sqlite3');" || fail "sqlite3 cannot insert"
echo "names session: search found Água Viva, ÁGUA VIVA refused, file upgraded and checked"
