#!/usr/bin/env bash
# Runs inside pulse-null-sink.sh and xvfb-run: records the null sink's
# monitor, plays the button cue once with paplay (the rig must hear it),
# starts Sitoteca in WORK, clicks "Sites" and "Fecha" by turns, 1.6 s
# apart, and checks that each click's cue is heard once, near its click.
# Every program it starts is stopped by its pid on the way out.
#
#   sound-drive.sh WORK ARTEFACTS HEARD_TONES_PROGRAM CUE_FILE
set -euo pipefail

WORK=$1
ARTEFACTS=$2
HEARD_TONES=$3
CUE=$4
CLICKS=16
# The button cue is a chime on E6: its 10 ms windows show it at 1,300 Hz.
CHIME=1300

if [ -z "${SITOTECA_NULL_SINK:-}" ]; then
    echo "no PulseAudio server could be started"
    exit 77
fi
cd "$WORK"
source "$(dirname "$0")/common.sh"

RECORDER=
PROGRAM=
stop_all() {
    stop_pids $PROGRAM $RECORDER
    PROGRAM=
    RECORDER=
}
trap stop_all EXIT
trap 'echo "sound-drive.sh stopped at line $LINENO: $BASH_COMMAND"; cat "$ARTEFACTS/sound-clicks.log" 2>/dev/null || true' ERR

wait_for_display

now() { date +%s.%N; }
# Arithmetic on seconds: plus A B, minus A B.
plus() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.3f", a + b }'; }
minus() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.3f", a - b }'; }

RAW="$ARTEFACTS/sound-clicks.raw"
parec --device="$SITOTECA_NULL_SINK.monitor" --raw --format=s16le --rate=44100 \
    --channels=1 --latency-msec=20 > "$RAW" &
RECORDER=$!
# The recording's first sample: as long before now as it has recorded.
for _ in $(seq 1 100); do
    [ -s "$RAW" ] && break
    sleep 0.05
done
START=$(minus "$(now)" "$(stat -c %s "$RAW" | awk '{ printf "%.3f", $1 / 88200 }')")
sleep 0.5

ANCHOR=$(minus "$(now)" "$START")
paplay "$CUE"

./sitoteca > "$ARTEFACTS/sound-clicks.log" 2>&1 &
PROGRAM=$!
main=$(window_of "Sitoteca - uma")
read -r MX MY < <(origin_of "$main")
# The home screen's inner area: SSPanelSkin at 2,2 with a 2-pixel border.
SX=$((MX + 4)); SY=$((MY + 4))
sleep 1.5

# "Sites" (BotAgenda at 6585,1305) and "Fecha" on the agenda panel (at
# 120,0 on the home screen), 15 twips to a pixel.
SITES="$((SX + 439 + 37)) $((SY + 87 + 10))"
FECHA="$((SX + 8 + 42)) $((SY + 8))"
clicked=()
FIRST=$(plus "$(now)" 0.3)
for i in $(seq 0 $((CLICKS - 1))); do
    if [ $((i % 2)) -eq 0 ]; then at=$SITES; else at=$FECHA; fi
    xdotool mousemove $at
    # Each click 1.6 s after the one before.
    sleep "$(awk -v first="$FIRST" -v i="$i" -v now="$(now)" \
        'BEGIN { wait = first + 1.6 * i - now; if (wait < 0) wait = 0; printf "%.3f", wait }')"
    clicked+=("$(minus "$(now)" "$START")")
    xdotool click 1
done
sleep 1
stop_all

"$HEARD_TONES" "$RAW" "$CHIME" > "$ARTEFACTS/sound-clicks.heard"

# One chime within -0.3 s to +0.8 s of each click, and none elsewhere
# after the first click.
heard_between() {
    awk -v from="$1" -v to="$2" '$1 >= from && $1 < to' "$ARTEFACTS/sound-clicks.heard" | wc -l
}
anchor=$(heard_between "$(minus "$ANCHOR" 0.3)" "$(plus "$ANCHOR" 0.8)")
heard=0
for c in "${clicked[@]}"; do
    n=$(heard_between "$(minus "$c" 0.3)" "$(plus "$c" 0.8)")
    if [ "$n" -eq 1 ]; then
        heard=$((heard + 1))
    else
        echo "click at $c s: $n chimes heard"
    fi
done
after=$(heard_between "$(minus "${clicked[0]}" 0.3)" 100000)
echo "heard $heard of $CLICKS button cues ($after chimes after the first click), paplay anchor heard $anchor time(s)"
if [ "$anchor" -ne 1 ]; then
    echo "the sink's monitor did not hear paplay: the rig is at fault"
    exit 1
fi
[ "$heard" -eq "$CLICKS" ] && [ "$after" -eq "$CLICKS" ]
