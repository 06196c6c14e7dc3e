#!/usr/bin/env bash
# Counts the instructions of the start-up up to the first picture on a virtual X server with
# callgrind (Debian package valgrind): the start probes of bench_start, a bare Qt window, one with
# a label and quendal with the worked example's data file, each started once. Prints the totals,
# the factors to the window with the label, and per library the instructions spent in its own
# code. Unlike times, the counts do not change with the load of the machine.
#
#   bench/start_anweisungen.sh [build folder]   (default build/default; needs Xvfb and valgrind)
#
# The callgrind files stay in the build folder's bench/anweisungen/ for callgrind_annotate.
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=tests/support/x11.sh
source tests/support/x11.sh
BAU=$(realpath "${1:-build/default}")

fehler()
{
    echo "start_anweisungen: $*" >&2
    exit 1
}

command -v valgrind >/dev/null || fehler "valgrind is missing (apt-get install valgrind)"
command -v Xvfb >/dev/null || fehler "Xvfb is missing (bash scripts/install-deps.sh)"
for probe in startprobe_qt startprobe_qt_text startprobe_quendal; do
    [ -x "$BAU/bench/$probe" ] || fehler "$BAU/bench/$probe is missing: build the target bench_start"
done

ordner=$(mktemp -d)
xvfb_pid=
aufraeumen()
{
    prozess_beenden "$xvfb_pid"
    rm -rf "$ordner"
}
trap aufraeumen EXIT
xvfb_starten "$ordner"
export QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$ordner/laufzeit
mkdir -m 700 "$XDG_RUNTIME_DIR"
case ${LC_ALL:-${LANG:-C}} in C* | POSIX) unset LC_ALL && export LANG=de_DE.UTF-8 ;; esac
mkdir "$ordner/daten"
cp tests/data/datei_beispiel.cfg "$ordner/daten/quendal_data.cfg"
ziel=$BAU/bench/anweisungen
mkdir -p "$ziel"

# Instructions in each library's own code, from callgrind_annotate's list of functions.
bibliotheken()
{
    LC_ALL=C callgrind_annotate --auto=no --threshold=100 "$1" | awk '
        /^ *[0-9,]+ \(/ && !/PROGRAM TOTALS/ {
            wert = $1; gsub(",", "", wert)
            name = "(ohne Zuordnung)"
            if (match($0, /\[[^]]*\]$/)) {
                name = substr($0, RSTART + 1, RLENGTH - 2); sub(/.*\//, "", name)
            }
            summe[name] += wert
        }
        END { for (n in summe) if (summe[n] >= 500000) printf "  %-36s %8.1f Mio.\n", n, summe[n] / 1e6 }' |
        sort -k2 -rn
}

declare -A anweisungen
for probe in startprobe_qt startprobe_qt_text startprobe_quendal; do
    argumente=()
    [ "$probe" = startprobe_quendal ] && argumente=("$ordner/daten")
    rm -f "$ordner/daten/quendal_data.cfg.lock" "$ziel/$probe".*
    # Only the probe itself counts, not the processes a failed session bus start forks.
    valgrind --tool=callgrind --callgrind-out-file="$ziel/$probe.%p" \
        "$BAU/bench/$probe" "${argumente[@]}" >/dev/null 2>"$ordner/valgrind.log" ||
        fehler "$probe did not start: $(tail -n 5 "$ordner/valgrind.log")"
    datei=$(grep -l "^cmd: .*$probe" "$ziel/$probe".* | head -n 1)
    anweisungen[$probe]=$(sed -n 's/^summary: //p' "$datei")
    [ "$probe" = startprobe_quendal ] && quendal_datei=$datei
done

basis=${anweisungen[startprobe_qt_text]}
echo "Anweisungen bis zum ersten Bild (callgrind, X-Server $DISPLAY)"
for zeile in "startprobe_qt:Qt-Fenster (QWidget 547x434)" \
    "startprobe_qt_text:Qt-Fenster mit einer Beschriftung" \
    "startprobe_quendal:Quendal, Beispielhaushalt"; do
    probe=${zeile%%:*}
    awk -v name="${zeile#*:}" -v n="${anweisungen[$probe]}" -v b="$basis" \
        'BEGIN { printf "%-38s %8.1f Mio.  Faktor %.2f\n", name, n / 1e6, n / b }'
done
echo "Quendal nach Bibliotheken (eigener Code):"
bibliotheken "$quendal_datei"
