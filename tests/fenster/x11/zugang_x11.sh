#!/usr/bin/env bash
# What a screen reader reads of the program: the built program on a real X server (Xvfb), in a
# D-Bus session of its own with the AT-SPI bus, read with pyatspi as Orca reads it
# (tests/fenster/x11/zugang_x11.py): the names of the controls that take the focus, the commands'
# names and keys, the tables' column headers and rows, the whole text of every text field in one
# run of attributes, the focus the program reports while keys change the period and move in the
# amount grid, on both pages; the person the amount grid names, the hints and the proposal read
# by lines of their text, the cell Delete leaves current, the empty holder of a bank account
# reached with Tab, Ctrl+I on the entry of "Nicht dabei" that Tab leaves unselected, each result
# row's cells described by the row's explanation, the table of the window "Jahresübersicht" with
# the focus, its columns headed by their whole names, and the dialog "Frühere Abrechnungen" with
# its rows and the chosen month's details.
#
# It runs the test command's build (build/ci/app/quendal; another with QUENDAL_PROGRAMM=<path>)
# from a copy in a temporary folder, so that the data file lies beside it.
#
# Ends with "SKIPPED: ..." and status 0 when a tool it needs is missing and cannot be installed,
# and with status 0 only when every check held.
set -euo pipefail
cd "$(dirname "$0")/../../.."
# shellcheck source=tests/support/x11.sh
source tests/support/x11.sh
wurzel_des_projekts=$PWD
PROGRAMM=${QUENDAL_PROGRAMM:-$wurzel_des_projekts/build/ci/app/quendal}
BUS_STARTER=/usr/libexec/at-spi-bus-launcher
PYTHON=/usr/bin/python3

meldung() { echo "zugang_x11: $*"; }
fehler()
{
    echo "FAILED: $*" >&2
    exit 1
}

werkzeuge_da()
{
    command -v Xvfb >/dev/null && command -v xdotool >/dev/null &&
        command -v dbus-run-session >/dev/null && [ -x "$BUS_STARTER" ] &&
        "$PYTHON" -c 'import pyatspi' 2>/dev/null
}

if [ -z "${QUENDAL_ZUGANG_INNEN:-}" ]; then
    if ! werkzeuge_da; then
        bash scripts/install-deps.sh >/dev/null 2>&1 || true
        if ! werkzeuge_da; then
            echo "SKIPPED: the reading for screen readers was not tested: Xvfb, xdotool, D-Bus," \
                "the AT-SPI bus or pyatspi is missing"
            exit 0
        fi
    fi
    [ -x "$PROGRAMM" ] || fehler "$PROGRAMM is missing: build it first (cmake --build --preset ci)"
    # A session bus of its own, which ends with this script.
    exec dbus-run-session -- env QUENDAL_ZUGANG_INNEN=1 QUENDAL_PROGRAMM="$PROGRAMM" bash "$0"
fi

xvfb_sitzung /tmp/quendal-zugang.XXXXXX
meldung "virtual screen $DISPLAY"
"$BUS_STARTER" --launch-immediately >"$arbeit/bus.log" 2>&1 &
weitere_pids+=($!)

ordner=$arbeit/programm
mkdir -p "$ordner" "$arbeit/heim" "$arbeit/laufzeit"
chmod 0700 "$arbeit/laufzeit"
cp "$PROGRAMM" "$ordner/quendal"
# November 2026: Anna with two amounts, Carla with one, Maximiliane with one and a name that
# makes every payment to her wider than the proposal's memo; Bert and Dora not included.
printf '%s\r\n' '[WG]' '0=Anna' '1=Bert' '2=Carla' '3=Dora' \
    '4=Maximiliane-Charlotte von Hohenzollern' \
    '[BASISWERTE]' 'Datum=10.11.2026' 'GanzerMonat=Ja' 'DatumBis=' \
    '[Anna]' 'Fehltage=0' 'Ausgaben=12,50#*3#*' 'Beschreibungen=Brot#*Milch#*' 'Dabei=1' \
    '[Bert]' 'Fehltage=0' 'Ausgaben=99#*' 'Beschreibungen=Bier#*' 'Dabei=0' \
    '[Carla]' 'Fehltage=5' 'Ausgaben=30#*' 'Beschreibungen=Obst#*' 'Dabei=1' \
    '[Dora]' 'Fehltage=0' 'Ausgaben=' 'Beschreibungen=' 'Dabei=0' \
    '[Maximiliane-Charlotte von Hohenzollern]' 'Fehltage=0' 'Ausgaben=90#*' \
    'Beschreibungen=#*' 'Dabei=1' \
    >"$arbeit/haushalt.cfg"
# The months kept in the reports' folder beside it: October 2026 as the household was then, a
# report alone that an older version kept, and a kept file that does not read.
mkdir -p "$ordner/Abrechnungen"
sed 's/^Datum=10\.11\.2026/Datum=10.10.2026/' "$arbeit/haushalt.cfg" \
    >"$ordner/Abrechnungen/Abrechnung Oktober 2026.cfg"
printf '%%PDF-1.4\n' >"$ordner/Abrechnungen/Abrechnung September 2026.pdf"
printf '%s\r\n' '[WG]' '0=Anna' '1=anna' >"$ordner/Abrechnungen/Abrechnung August 2026.cfg"

# Starts the copy of the program on the household and gives its window the focus.
programm_starten()
{
    cp "$arbeit/haushalt.cfg" "$ordner/quendal_data.cfg"
    HOME=$arbeit/heim XDG_RUNTIME_DIR=$arbeit/laufzeit LANG=de_DE.UTF-8 QT_QPA_PLATFORM=xcb \
        QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$ordner/quendal" >"$arbeit/quendal.log" 2>&1 &
    programm_pid=$!
    fenster=$(fenster_warten "$programm_pid" '^Abrechnung') || {
        cat "$arbeit/quendal.log" >&2
        fehler "no window \"Abrechnung ...\" appeared"
    }
    timeout 5 xdotool windowfocus --sync "$fenster" 2>/dev/null || xdotool windowfocus "$fenster"
}
programm_starten

if ! QUENDAL_FENSTER=$fenster "$PYTHON" tests/fenster/x11/zugang_x11.py; then
    echo "--- quendal's output ---" >&2
    cat "$arbeit/quendal.log" >&2
    fehler "the reading on the AT-SPI bus is not what a screen reader needs"
fi
# --- What Orca says --------------------------------------------------------------------------
# Orca itself on the same bus, its speech noted in a file (it needs no sound for that),
# on the program started anew: entering the grid it names the person, the proposal it says by
# payments, the hints whole, after Delete the new current cell, the empty holder of a bank
# account with its default, and in the dialog "Frühere Abrechnungen" the rows and the details.
ORCA_PROTOKOLL=$arbeit/orca.log

# What Orca has said, one utterance to a line (the lines of one joined with "|"), after the first
# `marke` utterances.
orca_rede()
{
    grep -a '^SPEECH OUTPUT: ' "$ORCA_PROTOKOLL" 2>/dev/null | tail -n +"$(($1 + 1))" |
        sed 's/^SPEECH OUTPUT: //'
}
orca_marke() { orca_rede 0 | wc -l; }
# orca_hoert MARKE MUSTER: waits up to 20 s for an utterance since MARKE that matches MUSTER
# (grep -E, from the utterance's start).
orca_hoert()
{
    for _ in $(seq 100); do
        orca_rede "$1" | grep -qE "^'$2" && return 0
        sleep 0.2
    done
    echo "--- Orca said since then:" >&2
    orca_rede "$1" >&2
    fehler "Orca did not say $2"
}
orca_tasten()
{
    timeout 20 xdotool key --delay 150 "$@"
    sleep 0.5
}

orca_pruefen()
{
    prozess_beenden "$programm_pid"
    # Orca's log of its speech for its own regression tests, written to the file line by line.
    HOME=$arbeit/heim XDG_RUNTIME_DIR=$arbeit/laufzeit LANG=de_DE.UTF-8 "$PYTHON" -c '
import logging, runpy, sys
class Zeile(logging.Formatter):
    def format(self, record):
        return record.getMessage().replace("\n", "|")
datei = logging.FileHandler(sys.argv[1], mode="w", encoding="utf-8")
datei.setFormatter(Zeile())
logging.getLogger("speech").addHandler(datei)
sys.argv = ["orca", "--replace"]
runpy.run_path("/usr/bin/orca", run_name="__main__")
' "$ORCA_PROTOKOLL" >"$arbeit/orca.out" 2>&1 &
    weitere_pids+=($!)
    for _ in $(seq 100); do
        [ "$(orca_marke)" -gt 0 ] && break
        sleep 0.2
    done
    [ "$(orca_marke)" -gt 0 ] || fehler "Orca said nothing: $(tail -5 "$arbeit/orca.out")"
    local marke
    marke=$(orca_marke)
    programm_starten
    orca_hoert "$marke" "Anna: Beträge und Beschreibungen"
    meldung "Orca names the person on entering the grid"

    marke=$(orca_marke)
    orca_tasten ctrl+Next Tab Tab Tab Tab
    orca_hoert "$marke" "Carla -> Maximiliane-Charlotte von Hohenzollern: [0-9]+,[0-9]{2}\\.'"
    meldung "Orca says a payment of the proposal whole"

    marke=$(orca_marke)
    orca_tasten ctrl+Prior Delete
    orca_hoert "$marke" "3\\.'"
    meldung "Orca says the cell that Delete leaves current"

    marke=$(orca_marke)
    orca_tasten shift+Tab shift+Tab
    orca_hoert "$marke" "Nur Zahlen und .*Entf-Taste\\.'"
    meldung "Orca reads the hints whole"

    marke=$(orca_marke)
    orca_tasten Tab Tab ctrl+b
    sleep 1
    orca_tasten Tab
    orca_hoert "$marke" "Kontoinhaber:"
    orca_hoert "$marke" "Anna\\.'"
    meldung "Orca says the empty holder and its default"

    marke=$(orca_marke)
    orca_tasten Escape
    xdotool windowfocus "$fenster" 2>/dev/null || true
    orca_tasten ctrl+g
    orca_hoert "$marke" "Frühere Abrechnungen"
    orca_hoert "$marke" "Oktober 2026: Gesamtsumme 135,50, Tagessatz 1,54, dabei Anna"
    orca_tasten Down
    orca_hoert "$marke" "September 2026: nur der Bericht als PDF-Datei\\."
    # Orca takes the next key only once it has said the row.
    sleep 1
    orca_tasten Tab
    orca_hoert "$marke" "Einzelheiten"
    meldung "Orca in the dialog \"Frühere Abrechnungen\" said:"
    orca_rede "$marke" | sed 's/^/    /'
}
if command -v orca >/dev/null; then
    orca_pruefen
else
    echo "SKIPPED: what Orca says was not heard: orca is not installed"
fi

echo "PASSED: every control the focus reaches is named, every command has its name and key," \
    "no column header is a number, every text field reads its whole text, the focus is" \
    "reported where it is, on both pages, and the grid, the memos, Delete, an empty field and" \
    "the lists' arrows read as a screen reader needs, as do the rows and the details of" \
    "\"Frühere Abrechnungen\"" \
    "(${SECONDS} s)"
