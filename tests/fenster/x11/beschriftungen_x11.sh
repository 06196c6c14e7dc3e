#!/usr/bin/env bash
# Drives the built program on a virtual X server and reads the captions as the platform shows
# them (the offscreen platform of the window tests adds nothing to a caption, X11 may):
# - the window's caption is the period's title alone, at the start and after the period mode
#   was changed with the mouse and the keyboard;
# - the add-name dialog is captioned "Neuen Namen eingeben", the confirmation "Bestätigen";
# - an error message (a letter typed as an amount) is captioned "Quendal 1.2.1";
# - the error of a start-up that finds duplicate names is captioned "Quendal 1.2.1" and is centred
#   on the screen, and the program then ends with status 1 without writing.
#
# It runs the test command's build (build/ci/app/quendal; another with QUENDAL_PROGRAMM=<path>)
# from a copy in a temporary folder, so that the data file lies beside it. Pictures of the screen
# are kept in build/beschriftungen_x11/ when xwd and netpbm are there.
#
# Ends with "SKIPPED: ..." and status 0 when Xvfb or xdotool are missing and cannot be installed,
# and with status 0 only when every check held.
set -euo pipefail
cd "$(dirname "$0")/../../.."
# shellcheck source=tests/support/x11.sh
source tests/support/x11.sh
wurzel_des_projekts=$PWD
PROGRAMM=${QUENDAL_PROGRAMM:-$wurzel_des_projekts/build/ci/app/quendal}
ERGEBNISSE=$wurzel_des_projekts/build/beschriftungen_x11
BILDER=$ERGEBNISSE
TITEL="Quendal $(sed -n 's/^project(Quendal VERSION \([0-9.]*\) .*/\1/p' CMakeLists.txt)"

meldung() { echo "beschriftungen_x11: $*"; }
fehler()
{
    echo "FAILED: $*" >&2
    exit 1
}

if ! command -v Xvfb >/dev/null || ! command -v xdotool >/dev/null; then
    bash scripts/install-deps.sh >/dev/null 2>&1 || true
    if ! command -v Xvfb >/dev/null || ! command -v xdotool >/dev/null; then
        echo "SKIPPED: the captions on X11 were not tested: Xvfb and xdotool are not installed"
        exit 0
    fi
fi
[ -x "$PROGRAMM" ] || fehler "$PROGRAMM is missing: build it first (cmake --build --preset ci)"

xvfb_sitzung /tmp/quendal-x11.XXXXXX
meldung "virtual screen $DISPLAY"

ordner=$arbeit/programm
datei=$ordner/quendal_data.cfg
mkdir -p "$ordner" "$arbeit/heim" "$arbeit/laufzeit"
chmod 0700 "$arbeit/laufzeit"
cp "$PROGRAMM" "$ordner/quendal"

# Writes the data file from lines, with the program's CR LF line ends.
datei_schreiben() { printf '%s\r\n' "$@" >"$datei"; }

# Starts the copy of the program with German settings.
starten()
{
    env -i PATH=/usr/bin:/bin HOME="$arbeit/heim" DISPLAY="$DISPLAY" \
        XDG_RUNTIME_DIR="$arbeit/laufzeit" LANG=de_DE.UTF-8 QT_QPA_PLATFORM=xcb \
        "$ordner/quendal" >"$arbeit/quendal.log" 2>&1 &
    programm_pid=$!
}
# Waits for the program to end, and prints its status.
ende_abwarten()
{
    for _ in $(seq 100); do
        kill -0 "$programm_pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$programm_pid" 2>/dev/null && return 1
    local status=0
    wait "$programm_pid" || status=$?
    programm_pid=""
    echo "$status"
}
scheitern()
{
    bild fehlschlag || true
    echo "--- quendal's output ---" >&2
    cat "$arbeit/quendal.log" >&2 || true
    echo "--- Xvfb's output ---" >&2
    cat "$arbeit/xvfb.log" >&2 || true
    fehler "$*"
}
# The caption as the X server holds it must be exactly the expected text.
titel_pruefen()
{
    local id=$1 erwartet=$2 titel
    titel=$(timeout 5 xdotool getwindowname "$id")
    [ "$titel" = "$erwartet" ] || scheitern "the caption reads \"$titel\" instead of \"$erwartet\""
    meldung "caption \"$titel\""
}
# Keys to a window of the program (no window manager gives it the focus); the program is given a
# moment to take the focus before the keys come.
tasten()
{
    local id=$1
    shift
    sleep 0.3
    timeout 5 xdotool windowfocus --sync "$id" 2>/dev/null || xdotool windowfocus "$id"
    sleep 0.3
    timeout 10 xdotool key --delay 60 "$@"
}
# Clicks the window at a point of its own (no window manager: no frame around it).
klicken()
{
    timeout 10 xdotool mousemove --window "$1" "$2" "$3" click 1
}

# --- A month of two people --------------------------------------------------------------------
datei_schreiben '[WG]' '0=Anna' '1=Bert' \
    '[BASISWERTE]' 'Datum=10.11.2025' 'GanzerMonat=Ja' 'DatumBis=' \
    '[Anna]' 'Fehltage=0' 'Ausgaben=12,50#*' 'Beschreibungen=Brot#*' 'Dabei=1' \
    '[Bert]' 'Fehltage=2' 'Ausgaben=30#*' 'Beschreibungen=#*' 'Dabei=1'
starten
fenster=$(fenster_warten "$programm_pid" '^Abrechnung') ||
    scheitern "no window \"Abrechnung ...\" appeared within 30 s"
titel_pruefen "$fenster" "Abrechnung für November 2025"

# A letter typed into the amount grid, which has the focus at the start.
tasten "$fenster" x
box=$(fenster_warten "$programm_pid" "^$TITEL") ||
    scheitern "no error message appeared for a letter typed as an amount"
titel_pruefen "$box" "$TITEL"
sleep 0.3
bild fehlermeldung "$box"
tasten "$box" Return

# The period mode, changed with the mouse (the choice at 16, 24 of the left strip) and the keys.
klicken "$fenster" 110 58
sleep 0.5
timeout 10 xdotool key --delay 60 Down Return
for _ in $(seq 50); do
    [ "$(timeout 5 xdotool getwindowname "$fenster")" != "Abrechnung für November 2025" ] && break
    sleep 0.1
done
titel_pruefen "$fenster" "Abrechnung vom 10.11.2025 bis 11.11.2025"
sleep 0.3
bild fenster

# The add-name button is the third of the bar (y 407 to 434), at x 88 to 113; Escape cancels.
klicken "$fenster" 100 420
dialog=$(fenster_warten "$programm_pid" '^Neuen Namen eingeben') ||
    scheitern "the add-name dialog did not appear"
titel_pruefen "$dialog" "Neuen Namen eingeben"
tasten "$dialog" Escape

# The remove button is the fourth, at x 120 to 145: the confirmation for the shown Anna.
klicken "$fenster" 132 420
# xdotool matches its pattern against the name in the X server's own encoding: no "ä" in it.
frage=$(fenster_warten "$programm_pid" '^Best.*tigen') ||
    scheitern "the confirmation did not appear"
titel_pruefen "$frage" "Bestätigen"
sleep 0.3
bild bestaetigen "$frage"
tasten "$frage" Escape

# The period mode changed again, by the keyboard alone: the choice still has the focus.
tasten "$fenster" Up
for _ in $(seq 50); do
    [ "$(timeout 5 xdotool getwindowname "$fenster")" = "Abrechnung für November 2025" ] && break
    sleep 0.1
done
titel_pruefen "$fenster" "Abrechnung für November 2025"

klicken "$fenster" 20 420
status=$(ende_abwarten) || scheitern "the program did not end after the close button"
[ "$status" -eq 0 ] || scheitern "the program ended with status $status"
tr -d '\r' <"$datei" | grep -qx 'GanzerMonat=Ja' || scheitern "the close did not save the period"

# --- A start-up that finds duplicate names ---------------------------------------------------
datei_schreiben '[WG]' '0=Anna' '1=anna'
vorher=$(md5sum <"$datei")
starten
box=$(fenster_warten "$programm_pid" "^$TITEL") ||
    scheitern "no error message appeared for duplicate names"
titel_pruefen "$box" "$TITEL"
# Qt centres a dialog without a parent on the screen with room for the frame a window manager
# puts around it, which it reckons at 10 pixels left and 40 above; here no frame comes, so the
# box lies that much up and left of the centre. A box put over the window, which is not shown
# yet and stands at 0,0 until it is centred, would lie far up and left.
eval "$(timeout 5 xdotool getwindowgeometry --shell "$box")"
mitte_x=$((X + WIDTH / 2 + 10))
mitte_y=$((Y + HEIGHT / 2 + 40))
meldung "error message ${WIDTH}x${HEIGHT} at $X,$Y, centre with a frame $mitte_x,$mitte_y"
if [ $((mitte_x - 512)) -lt -2 ] || [ $((mitte_x - 512)) -gt 2 ] ||
    [ $((mitte_y - 384)) -lt -2 ] || [ $((mitte_y - 384)) -gt 2 ]; then
    scheitern "the error message of the start-up is not centred on the screen of 1024x768"
fi
sleep 0.3
bild startfehler
tasten "$box" Return
status=$(ende_abwarten) || scheitern "the program did not end after the start-up error"
[ "$status" -eq 1 ] || scheitern "the program ended with status $status after the start-up error"
[ "$(md5sum <"$datei")" = "$vorher" ] || scheitern "the failed start-up wrote the data file"

echo "PASSED: the window's caption is the period's title alone, the dialogs carry their own" \
    "captions, the messages \"$TITEL\", and the start-up error is centred (${SECONDS} s)"
