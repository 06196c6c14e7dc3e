#!/usr/bin/env bash
# The program on a real X server (Xvfb), driven with xdotool as a user drives it:
#   1. an amount typed into the grid is in the data file after a SIGTERM (logout, shutdown);
#   2. a second start on the same data file shows its message and, after OK, ends with status 1
#      and the data file unchanged; the first program keeps running;
#   3. after the first program is killed with SIGKILL, a new start works;
#   4. an amount typed over the one in the grid is in the data file when the program is killed
#      with SIGKILL three seconds later (a crash, a power cut), and a new start keeps it.
# Pictures of the screen are kept in build/ci/x11/ when xwd and netpbm are there.
#
# Run as root on Debian 12 (installs what is missing through scripts/install-deps.sh). Ends with
# status 0 only when every step has held.
set -euo pipefail
cd "$(dirname "$0")/../../.."
wurzel_des_projekts=$PWD
# shellcheck source=tests/support/x11.sh
source tests/support/x11.sh
bash scripts/install-deps.sh
cmake --preset ci >/dev/null
cmake --build --preset ci --target quendal

BILDER=$wurzel_des_projekts/build/ci/x11
mkdir -p "$BILDER"
export QT_QPA_PLATFORM=xcb
unset LC_ALL
export LANG=de_DE.UTF-8

meldung() { echo "sitzung_x11: $*"; }
fehler()
{
    echo "FAILED: $*" >&2
    for datei in "${ordner:-/nonexistent}"/*.err; do
        [ -e "$datei" ] && { echo "--- $datei" >&2; cat "$datei" >&2; }
    done
    exit 1
}

# The programs started below are ended with the session (weitere_pids).
xvfb_sitzung /tmp/quendal-x11.XXXXXX
ordner=$arbeit
meldung "virtual screen $DISPLAY"

cp "$wurzel_des_projekts/build/ci/app/quendal" "$ordner/"
DATEN=$ordner/quendal_data.cfg
printf '[WG]\r\n0=Anna\r\n1=Bert\r\n[BASISWERTE]\r\nDatum=10.11.2026\r\nGanzerMonat=Ja\r\nDatumBis=\r\n' \
    >"$DATEN"
TITEL="November 2026"

# Starts the program; its process id in $pid, its standard error in $ordner/<name>.err.
starten()
{
    "$ordner/quendal" 2>"$ordner/$1.err" &
    pid=$!
    weitere_pids+=("$pid")
}

# Whether the process still runs (an ended one that is not yet waited for does not).
laeuft()
{
    [ -r "/proc/$1/status" ] && ! grep -q '^State:[[:space:]]*Z' "/proc/$1/status" 2>/dev/null
}

# Waits for the process to end and checks its status.
endet_mit()
{
    local status=0
    timeout 60 tail --pid="$1" -f /dev/null || fehler "process $1 did not end"
    wait "$1" || status=$?
    [ "$status" -eq "$2" ] || fehler "process $1 ended with status $status, expected $2"
}

meldung "1. typing an amount, then SIGTERM"
starten erstes
erstes=$pid
fenster_erstes=$(fenster_warten "$erstes" "$TITEL") || fehler "the window did not appear"
xdotool windowfocus --sync "$fenster_erstes"
sleep 1
xdotool type --delay 80 "12,5"
# The keys reach the program through the X server; they are handled long before this.
sleep 2
bild eingabe
kill -TERM "$erstes"
endet_mit "$erstes" 0
grep -q $'^\[Anna\]\r$' "$DATEN" || fehler "Anna's section is missing: $(cat "$DATEN")"
grep -q $'^Ausgaben=12,5#\\*\r$' "$DATEN" || fehler "the typed amount is not in the file: $(cat "$DATEN")"
[ ! -e "$DATEN.lock" ] || fehler "the lock file stayed behind"

meldung "2. a second start on the same data file"
starten erstes
erstes=$pid
fenster_warten "$erstes" "$TITEL" >/dev/null || fehler "the first window did not appear"
vorher=$(sha256sum <"$DATEN")
starten zweites
zweites=$pid
nachricht=$(fenster_warten "$zweites" "^Quendal") || fehler "the second program showed no message"
sleep 1
bild zweites_fenster
grep -q "ist schon in einem anderen Quendal-Fenster" "$ordner/zweites.err" ||
    fehler "the message is not on the standard error output"
# OK as the user presses it: the focus to the message, then Return from the keyboard (XTEST).
# A message window found while it was still being mapped may be gone again (BadWindow): then
# the message is looked for once more.
for versuch in 1 2 3; do
    if timeout 5 xdotool windowfocus --sync "$nachricht" 2>/dev/null ||
        xdotool windowfocus "$nachricht" 2>/dev/null; then
        sleep 0.3
        timeout 10 xdotool key Return
    fi
    sleep 1
    laeuft "$zweites" || break
    [ "$versuch" -lt 3 ] || break
    nachricht=$(fenster_warten "$zweites" "^Quendal") || fehler "the second program's message went away"
done
endet_mit "$zweites" 1
[ "$(sha256sum <"$DATEN")" = "$vorher" ] || fehler "the second program changed the data file"
kill -0 "$erstes" || fehler "the first program ended"

meldung "3. SIGKILL, then a new start"
kill -KILL "$erstes"
{ wait "$erstes"; } 2>/dev/null || true
[ -e "$DATEN.lock" ] || fehler "the killed program left no lock file (nothing to take over)"
starten drittes
drittes=$pid
fenster_warten "$drittes" "$TITEL" >/dev/null || fehler "the start after the kill showed no window"
kill -TERM "$drittes"
endet_mit "$drittes" 0

meldung "4. typing over an amount, SIGKILL three seconds later, then a new start"
starten viertes
viertes=$pid
fenster_viertes=$(fenster_warten "$viertes" "$TITEL") || fehler "the window did not appear"
xdotool windowfocus --sync "$fenster_viertes"
sleep 1
# The grid's first cell holds Anna's 12,5 from step 1; a key typed there replaces it.
xdotool type --delay 80 "7,25"
# Saved as it is typed, within a second of the last key; nothing ends the program gently.
sleep 3
bild ueberschrieben
kill -KILL "$viertes"
{ wait "$viertes"; } 2>/dev/null || true
grep -q $'^Ausgaben=7,25#\\*\r$' "$DATEN" ||
    fehler "the amount typed before the kill is not in the file: $(cat "$DATEN")"
starten fuenftes
fuenftes=$pid
fenster_warten "$fuenftes" "$TITEL" >/dev/null || fehler "the start after the kill showed no window"
sleep 1
bild nach_dem_kill
# The window writes back at its close what it loaded: the amount survived the start.
kill -TERM "$fuenftes"
endet_mit "$fuenftes" 0
grep -q $'^Ausgaben=7,25#\\*\r$' "$DATEN" ||
    fehler "the new start did not keep the amount: $(cat "$DATEN")"

meldung "PASSED"
