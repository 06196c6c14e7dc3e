#!/usr/bin/env bash
# A month done with the keyboard alone, on a real X server (Xvfb) driven with xdotool without a
# single mouse event: three names added, amounts and descriptions typed for two of them, for the
# third a negative amount typed sign first and two rows pasted from the clipboard as a
# spreadsheet leaves them, absent days, a bank account for one of them, one person excluded and
# included again, the page "Ergebnisse", the report printed (into a PDF file: no printer is set
# up), the program ended with its key. The same month is then done with the mouse for every
# command, list, page and field (typing what only the keys can type; the rows pasted through the
# open cell's context menu); both runs must leave the same data file and the same report, and
# the report's GiroCodes, read back with zbarimg, pay what the report proposes. Last, a month is
# closed with the keyboard alone, and the kept data file and the next month checked.
#
# It runs the test command's build (build/ci/app/quendal; another with QUENDAL_PROGRAMM=<path>)
# from a copy in a temporary folder, so that the data file lies beside it; the clipboard is held
# by the build's x11_ablage (build/ci/tests/fenster/x11_ablage; another with
# QUENDAL_ABLAGE=<path>).
#
# Ends with "SKIPPED: ..." and status 0 when Xvfb, xdotool, poppler-utils or zbar-tools are missing
# and cannot be installed, and with status 0 only when every check held.
set -euo pipefail
cd "$(dirname "$0")/../../.."
# shellcheck source=tests/support/x11.sh
source tests/support/x11.sh
wurzel_des_projekts=$PWD
PROGRAMM=${QUENDAL_PROGRAMM:-$wurzel_des_projekts/build/ci/app/quendal}
ABLAGE=${QUENDAL_ABLAGE:-$wurzel_des_projekts/build/ci/tests/fenster/x11_ablage}

meldung() { echo "tastatur_x11: $*"; }
fehler()
{
    echo "FAILED: $*" >&2
    exit 1
}

werkzeuge_da() { command -v Xvfb >/dev/null && command -v xdotool >/dev/null &&
    command -v pdftotext >/dev/null && command -v pdftoppm >/dev/null &&
    command -v zbarimg >/dev/null; }
if ! werkzeuge_da; then
    bash scripts/install-deps.sh >/dev/null 2>&1 || true
    if ! werkzeuge_da; then
        echo "SKIPPED: the keyboard was not tested: Xvfb, xdotool, poppler-utils or zbar-tools" \
            "is not installed"
        exit 0
    fi
fi
[ -x "$PROGRAMM" ] || fehler "$PROGRAMM is missing: build it first (cmake --build --preset ci)"
[ -x "$ABLAGE" ] || fehler "$ABLAGE is missing: build it first (cmake --build --preset ci)"

xvfb_sitzung /tmp/quendal-tastatur.XXXXXX
ablage_pid=""
meldung "virtual screen $DISPLAY"

# The keyboard run must not move or click the mouse: every mouse action goes through `maus`,
# which refuses in that run.
# The bank account typed as a flatmate might copy it, and as the GiroCode must give it.
IBAN_GETIPPT='de89 3704 0044 0532 0130 00'
IBAN=DE89370400440532013000
INHABER='Anna M. Berg'

modus=""
maus()
{
    [ "$modus" = maus ] || fehler "a mouse event in the keyboard run: $*"
    timeout 10 xdotool mousemove --window "$fenster" "$1" "$2" click --repeat "${3:-1}" 1
    sleep 0.3
}
# The right mouse button, for a context menu.
maus_rechts()
{
    [ "$modus" = maus ] || fehler "a mouse event in the keyboard run: $*"
    timeout 10 xdotool mousemove --window "$fenster" "$1" "$2" click 3
    sleep 0.5
}
# The entry "Einfügen" of the context menu that is open (the program's other visible window):
# the sixth of its entries, 101 pixels below the menu's top edge, below two entries, a separator
# and three entries of 22 pixels each.
kontext_einfuegen()
{
    [ "$modus" = maus ] || fehler "a mouse event in the keyboard run: the context menu"
    local menue="" lage
    for _ in $(seq 50); do
        menue=$(timeout 5 xdotool search --all --onlyvisible --pid "$programm_pid" 2>/dev/null |
            grep -vx "$fenster" | head -n 1 || true)
        [ -n "$menue" ] && break
        sleep 0.1
    done
    [ -n "$menue" ] || scheitern "no context menu appeared"
    lage=$(xdotool getwindowgeometry --shell "$menue")
    timeout 10 xdotool mousemove "$(($(sed -n 's/^X=//p' <<<"$lage") + 40))" \
        "$(($(sed -n 's/^Y=//p' <<<"$lage") + 101))" click 1
    sleep 0.3
}
# Keys to the window or dialog that has the focus.
tasten() { timeout 20 xdotool key --delay 50 "$@"; sleep 0.2; }
# "--": a text may begin with "-".
tippen() { timeout 20 xdotool type --delay 50 -- "$1"; sleep 0.2; }
# Gives the window the focus, as a window manager would.
fokus()
{
    timeout 5 xdotool windowfocus --sync "$1" 2>/dev/null || xdotool windowfocus "$1"
    sleep 0.3
}
# Waits for a dialog of the program, gives it the focus and sends it the keys; once it has
# closed, the window has the focus again.
im_dialog()
{
    local muster=$1 id
    shift
    id=$(fenster_warten "$programm_pid" "$muster") || scheitern "no dialog \"$muster\" appeared"
    fokus "$id"
    "$@"
    for _ in $(seq 50); do
        xdotool search --onlyvisible --name "$muster" >/dev/null 2>&1 || break
        sleep 0.1
    done
    fokus "$fenster"
}
scheitern()
{
    echo "--- quendal's output ---" >&2
    cat "$arbeit/$modus.log" >&2 || true
    fehler "$modus: $*"
}

# ablage TEXT: the clipboard holds the text (printf's escapes: \t, \n) as a spreadsheet holds
# the cells copied from it, until ablage_los.
ablage()
{
    local text
    # shellcheck disable=SC2059
    printf -v text "$1"
    env -i PATH=/usr/bin:/bin DISPLAY="$DISPLAY" QT_QPA_PLATFORM=xcb \
        XDG_RUNTIME_DIR="$arbeit/$modus/laufzeit" "$ABLAGE" "$text" >"$arbeit/ablage.log" 2>&1 &
    ablage_pid=$!
    weitere_pids+=("$ablage_pid")
    for _ in $(seq 100); do
        grep -q bereit "$arbeit/ablage.log" && return 0
        sleep 0.1
    done
    fehler "x11_ablage did not take the clipboard: $(cat "$arbeit/ablage.log")"
}
ablage_los()
{
    prozess_beenden "$ablage_pid"
    ablage_pid=""
}

# The name dialog answered with the name and Enter.
name_aufnehmen() { im_dialog '^Neuen Namen eingeben' eval "tippen '$1'; tasten Return"; }

# Starts a copy of the program in the folder $1, whose data file is the one put there before,
# with German settings and a print system that offers no printer; its output goes to
# $arbeit/$modus.log. Waits for its window and gives it the focus: $programm_pid, $fenster.
programm_starten()
{
    local ordner=$1
    mkdir -p "$ordner/heim" "$ordner/laufzeit"
    chmod 0700 "$ordner/laufzeit"
    cp "$PROGRAMM" "$ordner/quendal"
    env -i PATH=/usr/bin:/bin HOME="$ordner/heim" DISPLAY="$DISPLAY" \
        XDG_RUNTIME_DIR="$ordner/laufzeit" LANG=de_DE.UTF-8 QT_QPA_PLATFORM=xcb \
        CUPS_SERVER=/nonexistent/cups.sock "$ordner/quendal" >"$arbeit/$modus.log" 2>&1 &
    programm_pid=$!
    fenster=$(fenster_warten "$programm_pid" '^Abrechnung') ||
        scheitern "no window \"Abrechnung ...\" appeared"
    fokus "$fenster"
}

# One month, in $modus: "tastatur" or "maus". Leaves the data file and the report's text in
# $arbeit/$modus/.
monat()
{
    modus=$1
    local ordner=$arbeit/$modus
    programm_starten "$ordner"

    # Three names. Nobody is on the roster yet: the page control has the focus.
    for name in Anna Bert Carla; do
        if [ "$modus" = tastatur ]; then tasten ctrl+n; else maus 100 420; fi
        name_aufnehmen "$name"
    done

    # Anna is shown: three absent days, then two amounts with their descriptions. Tab goes from
    # the page control to the absent days; the grid takes the focus when the page "Eingaben" is
    # shown anew (Right and Left on the page control). Right goes from the end of an amount into
    # its description, Down appends a row after a filled last one.
    if [ "$modus" = tastatur ]; then
        tasten Tab
    else
        maus 420 326 2
    fi
    tippen 3
    if [ "$modus" = tastatur ]; then
        tasten shift+Tab Right Left
    else
        maus 348 76
    fi
    tippen "12,50"
    tasten Right
    tippen Brot
    tasten Down Left
    tippen 7
    tasten Right
    tippen Milch
    # Anna's bank account: Ctrl+B, or a double-click on her name above the grid.
    if [ "$modus" = tastatur ]; then tasten ctrl+b; else maus 336 38 2; fi
    im_dialog '^Bankverbindung' eval "tippen '$IBAN_GETIPPT'; tasten Tab; tippen '$INHABER';
        tasten Return"

    # Bert: one amount with its description. Tab leaves the grid (from Anna's description) for
    # the list of the included, Down there shows Bert, Shift+Tab goes back into the grid, where
    # the first amount is the current cell.
    if [ "$modus" = tastatur ]; then
        tasten Tab Down shift+Tab
    else
        maus 110 204
        maus 348 76
    fi
    tippen 30
    tasten Right
    tippen Bier

    # Carla: a refund typed in order, the sign first, with its description; Down appends a row
    # after it, Left goes back to the amounts, and two rows copied from a spreadsheet (an amount,
    # a tab and a description; an amount alone; a line break at the end) are pasted there:
    # Ctrl+V on the cell, or the entry "Einfügen" of the open cell's context menu.
    if [ "$modus" = tastatur ]; then
        tasten Tab Down shift+Tab
    else
        maus 110 217
        maus 348 76
    fi
    tippen "-2,50"
    tasten Right
    tippen Pfand
    tasten Down Left
    ablage '7,00\tSaft\n3,20\n'
    if [ "$modus" = tastatur ]; then
        tasten ctrl+v
    else
        maus 348 92
        maus_rechts 348 92
        kontext_einfuegen
    fi
    ablage_los

    # Carla out and in again: she is chosen in the list already (Down stays on the last entry),
    # Ctrl+H excludes her; four Tabs (the date picker takes three, one for each of its parts)
    # lead to the list "Nicht dabei", where Space chooses her and Ctrl+I includes her.
    if [ "$modus" = tastatur ]; then
        tasten Tab Down ctrl+h Tab Tab Tab Tab space ctrl+i
    else
        maus 110 217
        maus 162 292
        maus 110 335
        maus 58 292
    fi

    # The results (Ctrl+Tab from the list), printed: no printer, so the report goes into a PDF
    # file after a question.
    if [ "$modus" = tastatur ]; then tasten ctrl+Tab; else maus 110 11; fi
    if [ "$modus" = tastatur ]; then tasten ctrl+p; else maus 172 420; fi
    im_dialog '^Best.*tigen' tasten Return
    im_dialog '^Bericht als PDF' eval "tasten ctrl+a; tippen '$ordner/bericht.pdf'; tasten Return"
    for _ in $(seq 50); do
        [ -s "$ordner/bericht.pdf" ] && break
        sleep 0.1
    done
    [ -s "$ordner/bericht.pdf" ] || scheitern "no report was written"

    # The end, which saves.
    if [ "$modus" = tastatur ]; then tasten ctrl+q; else maus 20 420; fi
    local status=0
    timeout 20 tail --pid="$programm_pid" -f /dev/null || scheitern "the program did not end"
    wait "$programm_pid" || status=$?
    programm_pid=""
    [ "$status" -eq 0 ] || scheitern "the program ended with status $status"
    pdftotext -layout "$ordner/bericht.pdf" "$ordner/bericht.txt"
    pdftoppm -r 200 -png "$ordner/bericht.pdf" "$ordner/seite"
    # The codes' bytes as they are (zbar would otherwise guess a character set for them).
    zbarimg --raw -q -Sbinary "$ordner"/seite-*.png >"$ordner/codes.txt" || true
    meldung "$modus: done"
}

monat tastatur
monat maus

# Both runs gave the same month: the one that was meant.
tastatur=$arbeit/tastatur
maus=$arbeit/maus
cmp -s "$tastatur/quendal_data.cfg" "$maus/quendal_data.cfg" ||
    fehler "the data files differ: $(diff <(tr -d '\r' <"$maus/quendal_data.cfg") \
        <(tr -d '\r' <"$tastatur/quendal_data.cfg"))"
cmp -s "$tastatur/bericht.txt" "$maus/bericht.txt" ||
    fehler "the reports differ: $(diff "$maus/bericht.txt" "$tastatur/bericht.txt")"
daten=$(tr -d '\r' <"$tastatur/quendal_data.cfg")
for zeile in '0=Anna' '1=Bert' '2=Carla' 'Fehltage=3' 'Ausgaben=12,50#*7#*' \
    'Beschreibungen=Brot#*Milch#*' 'Ausgaben=30#*' 'Beschreibungen=Bier#*' \
    'Ausgaben=-2,50#*7,00#*3,20#*' 'Beschreibungen=Pfand#*Saft#*#*'; do
    grep -qxF "$zeile" <<<"$daten" || fehler "the data file lacks \"$zeile\": $daten"
done
[ "$(grep -c '^Dabei=1$' <<<"$daten")" -eq 3 ] || fehler "not all three are included: $daten"
for zeile in 'Anna +19,50' 'Bert +30,00' 'Carla +7,70' 'Gesamtsumme +: 57,20'; do
    grep -qE "$zeile" "$tastatur/bericht.txt" ||
        fehler "the report lacks \"$zeile\": $(cat "$tastatur/bericht.txt")"
done
# The page that explains the settlement: a line for each of the three.
for zeile in 'So kommt die Abrechnung zustande' 'Anna: [0-9]+ Anwesenheitstage' \
    'Bert: [0-9]+ Anwesenheitstage' 'Carla: [0-9]+ Anwesenheitstage'; do
    grep -qE "^[[:space:]]*$zeile" "$tastatur/bericht.txt" ||
        fehler "the report lacks \"$zeile\": $(cat "$tastatur/bericht.txt")"
done
grep -qxF "IBAN=$IBAN" <<<"$daten" || fehler "the data file lacks Anna's IBAN: $daten"
grep -qxF "Kontoinhaber=$INHABER" <<<"$daten" || fehler "the data file lacks Anna's holder: $daten"
# One GiroCode for each payment to Anna, exactly as the report proposes it.
cmp -s "$tastatur/codes.txt" "$maus/codes.txt" ||
    fehler "the GiroCodes differ: $(diff "$maus/codes.txt" "$tastatur/codes.txt")"
titel=$(grep -m1 -oE 'Abrechnung für [^ ].*[^ ]' "$tastatur/bericht.txt")
: >"$arbeit/erwartet.txt"
while read -r zahler betrag; do
    betrag=${betrag//./}
    printf 'BCD\n002\n1\nSCT\n\n%s\n%s\nEUR%s\n\n\n%s, %s' "$INHABER" "$IBAN" "${betrag/,/.}" \
        "$titel" "$zahler" >>"$arbeit/erwartet.txt"
done < <(sed -n '/Überweisungen/q;p' "$tastatur/bericht.txt" |
    sed -nE 's/^ *([^ ]+) -> Anna: ([0-9.,]+) *$/\1 \2/p')
[ -s "$arbeit/erwartet.txt" ] ||
    fehler "the report proposes no payment to Anna: $(cat "$tastatur/bericht.txt")"
cmp -s "$arbeit/erwartet.txt" "$tastatur/codes.txt" ||
    fehler "the GiroCodes read: $(cat "$tastatur/codes.txt"); expected: $(cat "$arbeit/erwartet.txt")"
meldung "GiroCode: $(tr '\n' '|' <"$tastatur/codes.txt")"
# --- Dates typed into the pickers, and their calendar from the keyboard ------------------------
# A date typed day first counts once it is complete: "14022027" into the day of the end date of a
# span from 15.01.2027 would give, at "14", a day before the start; "3112" into the day of a
# February date would give 03.11. F4 and Alt+Down open the calendar, whose arrows and Enter
# choose a day.

# Waits for the window's title to be the given one.
titel_warten()
{
    local titel=""
    for _ in $(seq 50); do
        titel=$(xdotool getwindowname "$fenster" 2>/dev/null || true)
        [ "$titel" = "$1" ] && return 0
        sleep 0.1
    done
    scheitern "the title is \"$titel\", not \"$1\""
}

datumseingabe()
{
    modus=datum
    local ordner=$arbeit/datum
    mkdir -p "$ordner"
    printf '%s\r\n' '[WG]' '0=Anna' '1=Bert' \
        '[BASISWERTE]' 'Datum=15.01.2027' 'GanzerMonat=Nein' 'DatumBis=20.01.2027' \
        '[Anna]' 'Fehltage=0' 'Ausgaben=12#*' 'Beschreibungen=#*' 'Dabei=1' \
        '[Bert]' 'Fehltage=0' 'Ausgaben=30#*' 'Beschreibungen=#*' 'Dabei=1' \
        >"$ordner/quendal_data.cfg"
    programm_starten "$ordner"
    titel_warten "Abrechnung vom 15.01.2027 bis 20.01.2027"

    # From the grid: the included list, the three parts of the start, the list "Nicht dabei",
    # then the day of the end. The first digits change nothing yet.
    tasten Tab Tab Tab Tab Tab Tab
    tippen 14
    titel_warten "Abrechnung vom 15.01.2027 bis 20.01.2027"
    tippen 022027
    titel_warten "Abrechnung vom 15.01.2027 bis 14.02.2027"

    # Tab to the period choice, Up to the whole month (of January); Shift+Tab back over the
    # list "Nicht dabei" to the year of the start and to its month, Up to February; Shift+Tab to
    # its day and "3112", the first digits of the 31st of December. Tab from the year leaves the
    # picker and takes the date.
    tasten Tab Up
    titel_warten "Abrechnung für Januar 2027"
    tasten shift+Tab shift+Tab shift+Tab Up
    titel_warten "Abrechnung für Februar 2027"
    tasten shift+Tab
    tippen 3112
    titel_warten "Abrechnung für Februar 2027"
    tasten Tab
    titel_warten "Abrechnung für Dezember 2027"

    # Back into the start date: F4 opens the calendar at 31.12.2027, Right and Enter choose the
    # 1st of January; Alt+Down opens it again, Left and Enter choose the 31st of December.
    tasten shift+Tab
    tasten F4
    sleep 0.5
    tasten Right Return
    titel_warten "Abrechnung für Januar 2028"
    tasten alt+Down
    sleep 0.5
    tasten Left Return
    titel_warten "Abrechnung für Dezember 2027"

    tasten ctrl+q
    timeout 20 tail --pid="$programm_pid" -f /dev/null || scheitern "the program did not end"
    wait "$programm_pid" || scheitern "the program ended with status $?"
    programm_pid=""
    daten=$(tr -d '\r' <"$ordner/quendal_data.cfg")
    for zeile in 'Datum=31.12.2027' 'GanzerMonat=Ja' 'DatumBis='; do
        grep -qxF "$zeile" <<<"$daten" || fehler "the data file lacks \"$zeile\": $daten"
    done
    meldung "dates typed day first and the calendar from F4 and Alt+Down: done"
}
datumseingabe

# --- A month closed with the keyboard alone -----------------------------------------------------
# Ctrl+M marks the rent "Jeden Monat", Ctrl+T closes November with Enter on its question (Yes is
# the default): the month's data file is kept beside its report, December begins with the rent
# alone and no absent days. Ctrl+Z brings November back; closing it again asks whether to replace
# the kept month, and Enter there (No is the default) changes nothing.
abschluss()
{
    modus=abschluss
    local ordner=$arbeit/abschluss
    mkdir -p "$ordner"
    printf '%s\r\n' '[WG]' '0=Anna' '1=Bert' \
        '[BASISWERTE]' 'Datum=10.11.2026' 'GanzerMonat=Ja' 'DatumBis=' \
        '[Anna]' 'Fehltage=2' 'Ausgaben=500#*12#*' 'Beschreibungen=Miete#*Brot#*' 'Dabei=1' \
        '[Bert]' 'Fehltage=1' 'Ausgaben=30#*' 'Beschreibungen=Bier#*' 'Dabei=1' \
        >"$ordner/quendal_data.cfg"
    programm_starten "$ordner"
    titel_warten "Abrechnung für November 2026"

    # The grid has the focus, on Anna's rent.
    tasten ctrl+m
    tasten ctrl+t
    im_dialog '^Best.*tigen' tasten Return
    titel_warten "Abrechnung für Dezember 2026"
    local kept="$ordner/Abrechnungen/Abrechnung November 2026"
    for datei in "$kept.cfg" "$kept.pdf"; do
        [ -s "$datei" ] || scheitern "\"$datei\" was not kept"
    done
    local behalten
    behalten=$(tr -d '\r' <"$kept.cfg")
    for zeile in 'Datum=10.11.2026' 'GanzerMonat=Ja' 'Fehltage=2' 'Ausgaben=500#*12#*' \
        'Beschreibungen=Miete#*Brot#*' 'Wiederkehrend=1#*0#*' 'Ausgaben=30#*'; do
        grep -qxF "$zeile" <<<"$behalten" || fehler "the kept month lacks \"$zeile\": $behalten"
    done
    local vorher
    vorher=$(md5sum <"$kept.cfg")

    # Back to November, and closed again: the question whether to replace, answered by Enter.
    tasten ctrl+z
    titel_warten "Abrechnung für November 2026"
    tasten ctrl+t
    im_dialog '^Best.*tigen' tasten Return
    im_dialog '^Best.*tigen' tasten Return
    sleep 0.5
    titel_warten "Abrechnung für November 2026"
    [ "$(md5sum <"$kept.cfg")" = "$vorher" ] || fehler "the kept month was replaced"
    # Done again: December.
    tasten ctrl+shift+z
    titel_warten "Abrechnung für Dezember 2026"

    tasten ctrl+q
    timeout 20 tail --pid="$programm_pid" -f /dev/null || scheitern "the program did not end"
    wait "$programm_pid" || scheitern "the program ended with status $?"
    programm_pid=""
    daten=$(tr -d '\r' <"$ordner/quendal_data.cfg")
    for zeile in 'Datum=01.12.2026' 'GanzerMonat=Ja' 'Ausgaben=500#*' 'Beschreibungen=Miete#*' \
        'Wiederkehrend=1#*' 'Ausgaben=' 'Beschreibungen='; do
        grep -qxF "$zeile" <<<"$daten" || fehler "the data file lacks \"$zeile\": $daten"
    done
    [ "$(grep -c '^Fehltage=0$' <<<"$daten")" -eq 2 ] || fehler "absent days are left: $daten"
    [ "$(grep -c '^Wiederkehrend=' <<<"$daten")" -eq 1 ] || fehler "Bert has marks: $daten"
    meldung "a month closed with Ctrl+M, Ctrl+T and Enter, its replacement refused: done"
}
abschluss

echo "PASSED: a month done with the keyboard alone gives the data file and the report the mouse" \
    "gives; dates typed day first count once complete, F4 and Alt+Down open the calendar; a" \
    "month closed with the keyboard keeps its data file and begins the next (${SECONDS} s)"
