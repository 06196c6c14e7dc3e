#!/usr/bin/env bash
# Builds the Debian package, installs it with apt and drives the installed program under a
# virtual X server, as a user who is not root and whose home is fresh and empty:
# - lintian reports no error and no warning on the package;
# - the package holds the program, its help page, desktop entry, icons, AppStream metadata,
#   manual page, copyright and changelog and nothing else; the installed desktop entry and
#   metadata validate, and man finds the manual page and renders it without a warning;
# - /usr/bin/quendal shows its window "Abrechnung ..." of 547 x 434 pixels and at start writes
#   only its lock beside the data file in ~/.local/share/quendal, not the data file;
# - a name added through the add-name dialog (button SpdBtnNamenDazu, typed, Return) is at once
#   in ~/.local/share/quendal/quendal_data.cfg;
# - the help button hands /usr/share/quendal/help/quendal.htm to xdg-open (a stand-in that
#   notes what it is given);
# - the close button saves the whole file (section BASISWERTE) and ends the program;
# - nothing is written under /usr.
#
# Run as root on Debian 12; it installs what is missing through scripts/install-deps.sh. The
# probe user quendal-e2e is made with useradd when missing and removed again; the package is
# removed again unless it was installed before. A picture of the screen with the window is kept
# in build/installation_e2e/fenster.png (when xwd and netpbm are there).
#
# Ends with "SKIPPED: ..." and status 0 when not run as root, and with status 0 only when every
# check held.
set -euo pipefail
cd "$(dirname "$0")/../.."
# shellcheck source=tests/support/x11.sh
source tests/support/x11.sh
# useradd, userdel and setpriv may live in sbin, which a root shell of a container may lack.
export PATH=$PATH:/usr/sbin:/sbin
wurzel_des_projekts=$PWD
ERGEBNISSE=$wurzel_des_projekts/build/installation_e2e
BILDER=$ERGEBNISSE
BENUTZER=quendal-e2e

meldung() { echo "installation_e2e: $*"; }
fehler()
{
    echo "FAILED: $*" >&2
    exit 1
}

if [ "$(id -u)" -ne 0 ]; then
    echo "SKIPPED: the installation was not tested: this script must run as root (it installs a" \
        "package and starts programs as another user)"
    exit 0
fi

bash scripts/install-deps.sh

kennung=$(sed -n 's/^set(QUENDAL_ANWENDUNGS_ID \([^ )]*\))$/\1/p' CMakeLists.txt)
version=$(sed -n 's/^project(Quendal VERSION \([0-9.]*\) .*/\1/p' CMakeLists.txt)
if [ -z "$kennung" ] || [ -z "$version" ]; then
    fehler "the application id or the version was not found in CMakeLists.txt"
fi

# --- The package -------------------------------------------------------------------------------
meldung "building the package (cmake --workflow --preset paket)"
rm -f build/paket/quendal_*.deb
cmake --workflow --preset paket >"$wurzel_des_projekts/build/paket.log" 2>&1 || {
    tail -n 40 "$wurzel_des_projekts/build/paket.log" >&2
    fehler "the package could not be built (log: build/paket.log)"
}
paket=$wurzel_des_projekts/build/paket/quendal_${version}_$(dpkg --print-architecture).deb
[ -f "$paket" ] || fehler "the package $paket was not made"
meldung "$(basename "$paket"), $(stat -c %s "$paket") bytes"
dpkg-deb -I "$paket" | sed -n 's/^ \(Package\|Version\|Architecture\|Depends\|Recommends\|Installed-Size\):/  \1:/p'

erwartet=(
    ./usr/bin/quendal
    "./usr/share/applications/$kennung.desktop"
    "./usr/share/metainfo/$kennung.metainfo.xml"
    ./usr/share/quendal/help/quendal.htm
    "./usr/share/icons/hicolor/scalable/apps/$kennung.svg"
    ./usr/share/man/man1/quendal.1.gz
    ./usr/share/doc/quendal/copyright
    ./usr/share/doc/quendal/changelog.gz
)
for groesse in 16 32 48 64 128 256; do
    erwartet+=("./usr/share/icons/hicolor/${groesse}x${groesse}/apps/$kennung.png")
done
inhalt=$(dpkg-deb --fsys-tarfile "$paket" | tar -t | grep -v '/$' | sort)
soll=$(printf '%s\n' "${erwartet[@]}" | sort)
if [ "$inhalt" != "$soll" ]; then
    diff <(echo "$soll") <(echo "$inhalt") >&2 || true
    fehler "the package does not hold exactly the program's files (- missing, + extra)"
fi
# Debian's own checks of a package: nothing above "info" (info tags are shown, they do not fail).
meldung "lintian $(basename "$paket")"
lintian --allow-root --display-info --fail-on error,warning "$paket" ||
    fehler "lintian reports errors or warnings on the package"
abhaengig=$(dpkg-deb -f "$paket" Depends)
for bibliothek in libqt6widgets6 libqt6printsupport6 libqt6core6 libqrencode4 libc6 qt6-qpa-plugins; do
    grep -q "\b$bibliothek\b" <<<"$abhaengig" ||
        fehler "the package does not depend on $bibliothek: $abhaengig"
done

# --- Installing it -----------------------------------------------------------------------------
war_installiert=no
if dpkg-query -W -f='${Status}' quendal 2>/dev/null | grep -q "install ok installed"; then
    war_installiert=yes
fi
xvfb_pid=""
programm_pid=""
benutzer_angelegt=no
arbeit=$(mktemp -d /tmp/quendal-e2e.XXXXXX)
chmod 0755 "$arbeit"

aufraeumen()
{
    prozess_beenden "$programm_pid"
    prozess_beenden "$xvfb_pid"
    rm -rf "$arbeit"
    if [ "$benutzer_angelegt" = yes ]; then
        userdel "$BENUTZER" 2>/dev/null || true
    fi
    if [ "$war_installiert" = no ]; then
        DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq quendal >/dev/null 2>&1 || true
    fi
}
trap aufraeumen EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

meldung "installing it with apt"
export DEBIAN_FRONTEND=noninteractive
if ! apt-get install -y -qq --reinstall "$paket" >"$arbeit/apt.log" 2>&1; then
    cat "$arbeit/apt.log" >&2
    fehler "apt-get could not install $paket"
fi
for datei in "${erwartet[@]}"; do
    [ -f "${datei#.}" ] || fehler "${datei#.} is missing after the installation"
done
desktop-file-validate "/usr/share/applications/$kennung.desktop" ||
    fehler "desktop-file-validate rejects the installed desktop entry"
appstreamcli validate --no-net "/usr/share/metainfo/$kennung.metainfo.xml" ||
    fehler "appstreamcli rejects the installed AppStream metadata"
meldung "desktop entry and AppStream metadata validate"
[ "$(man -w 1 quendal)" = /usr/share/man/man1/quendal.1.gz ] ||
    fehler "man 1 quendal does not find the installed manual page"
warnungen=$(man --warnings -l /usr/share/man/man1/quendal.1.gz 2>&1 >/dev/null)
[ -z "$warnungen" ] || fehler "man warns about the manual page: $warnungen"
meldung "man 1 quendal renders $(man -l /usr/share/man/man1/quendal.1.gz 2>/dev/null | wc -l) lines"

# --- A user with a fresh, empty home and a virtual screen --------------------------------------
if ! id "$BENUTZER" >/dev/null 2>&1; then
    useradd --system --no-create-home --home-dir /nonexistent --shell /usr/sbin/nologin \
        "$BENUTZER" || fehler "useradd could not make the user $BENUTZER"
    benutzer_angelegt=yes
fi
heim=$arbeit/heim
laufzeit=$arbeit/laufzeit
mkdir -m 0700 "$heim" "$laufzeit"
chown "$BENUTZER:" "$heim" "$laufzeit"
datei=$heim/.local/share/quendal/quendal_data.cfg

# xdg-open as the desktop's viewer: it only notes the address it is given.
mkdir "$arbeit/bin"
cat >"$arbeit/bin/xdg-open" <<SKRIPT
#!/bin/sh
printf '%s\n' "\$*" >>"$laufzeit/xdg-open.log"
SKRIPT
chmod 0755 "$arbeit/bin/xdg-open"

meldung "starting Xvfb"
xvfb_starten "$arbeit"
meldung "virtual screen $DISPLAY"

# --- The installed program ---------------------------------------------------------------------
marke=$arbeit/marke
touch "$marke"
sleep 1
meldung "starting /usr/bin/quendal as $BENUTZER with HOME=$heim"
setpriv --reuid="$BENUTZER" --regid="$(id -g "$BENUTZER")" --init-groups \
    env -i PATH="$arbeit/bin:/usr/bin:/bin" HOME="$heim" USER="$BENUTZER" LOGNAME="$BENUTZER" \
    DISPLAY="$DISPLAY" XDG_RUNTIME_DIR="$laufzeit" LANG=de_DE.UTF-8 QT_QPA_PLATFORM=xcb \
    /usr/bin/quendal >"$arbeit/quendal.log" 2>&1 &
programm_pid=$!

programm_zeigen()
{
    echo "--- quendal's output ---" >&2
    cat "$arbeit/quendal.log" >&2 || true
    if [ -f "$datei" ]; then
        echo "--- $datei ---" >&2
        cat "$datei" >&2
    fi
}
scheitern()
{
    bild fehlschlag || true
    programm_zeigen
    fehler "$*"
}
# Clicks the window at a point of its own (no window manager: no frame around it).
klicken()
{
    timeout 10 xdotool mousemove --window "$1" "$2" "$3" click 1
}
# Waits until the data file holds a line.
warten_auf_zeile()
{
    for _ in $(seq 100); do
        [ -f "$datei" ] && tr -d '\r' <"$datei" | grep -qx "$1" && return 0
        sleep 0.1
    done
    return 1
}

fenster=$(fenster_warten "$programm_pid" '^Abrechnung') ||
    scheitern "no window \"Abrechnung ...\" appeared within 30 s"
eval "$(xdotool getwindowgeometry --shell "$fenster")"
titel=$(xdotool getwindowname "$fenster")
meldung "window \"$titel\", ${WIDTH}x${HEIGHT} at $X,$Y"
# The caption is the period's title alone, "Abrechnung für Dezember 2026".
if ! [[ "$titel" =~ ^Abrechnung\ für\ [[:alpha:]]+\ [0-9]{4}$ ]]; then
    scheitern "the window's caption is \"$titel\" instead of the period's title"
fi
if [ "$WIDTH" != 547 ] || [ "$HEIGHT" != 434 ]; then
    scheitern "the window is ${WIDTH}x${HEIGHT} instead of 547x434"
fi
sleep 0.5
bild fenster
inhalt=$(ls -A "$heim/.local/share/quendal" 2>/dev/null || true)
[ "$inhalt" = quendal_data.cfg.lock ] ||
    scheitern "at start $heim/.local/share/quendal holds \"$inhalt\" instead of the lock alone"

# The add-name button is the third of the bar (y 407 to 434), at x 88 to 113.
meldung "adding the name Anna"
klicken "$fenster" 100 420
dialog=$(fenster_warten "$programm_pid" '^Neuen Namen eingeben$') ||
    scheitern "the add-name dialog did not appear"
timeout 5 xdotool windowfocus --sync "$dialog" 2>/dev/null || xdotool windowfocus "$dialog"
timeout 10 xdotool type --delay 40 Anna
timeout 10 xdotool key Return
warten_auf_zeile "0=Anna" || scheitern "Anna did not arrive in $datei"
meldung "$datei holds the roster: $(tr -d '\r' <"$datei" | tr '\n' ' ')"

meldung "asking for help"
klicken "$fenster" 524 420
for _ in $(seq 50); do
    [ -s "$laufzeit/xdg-open.log" ] && break
    sleep 0.1
done
geoeffnet=$(cat "$laufzeit/xdg-open.log" 2>/dev/null || true)
[ "$geoeffnet" = "file:///usr/share/quendal/help/quendal.htm" ] ||
    scheitern "the help button opened \"$geoeffnet\" instead of the installed help page"
meldung "the help button opened $geoeffnet"

meldung "closing with the close button"
klicken "$fenster" 20 420
for _ in $(seq 100); do
    kill -0 "$programm_pid" 2>/dev/null || break
    sleep 0.1
done
if kill -0 "$programm_pid" 2>/dev/null; then
    scheitern "the program did not end after the close button"
fi
status=0
wait "$programm_pid" || status=$?
programm_pid=""
[ "$status" -eq 0 ] || scheitern "the program ended with status $status"
tr -d '\r' <"$datei" | grep -qx '\[BASISWERTE\]' ||
    scheitern "the close did not write the section BASISWERTE"
tr -d '\r' <"$datei" | grep -qx '\[Anna\]' || scheitern "the close did not write Anna's section"
[ "$(stat -c %U "$datei")" = "$BENUTZER" ] || scheitern "$datei does not belong to $BENUTZER"

# Nothing under /usr: no data file anywhere, nothing new in the program's folders.
geschrieben=$(
    find /usr -xdev -name quendal_data.cfg 2>/dev/null
    find /usr/bin /usr/share/quendal "/usr/share/applications" -newer "$marke" 2>/dev/null
)
[ -z "$geschrieben" ] || scheitern "written under /usr: $geschrieben"

meldung "data file after the close:"
tr -d '\r' <"$datei" | sed 's/^/  /'
echo "PASSED: the installed program kept its data in ~/.local/share/quendal, found its help" \
    "page in /usr/share/quendal/help and wrote nothing under /usr (${SECONDS} s)"
