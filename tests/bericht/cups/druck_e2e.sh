#!/usr/bin/env bash
# Prints a report from the real window through a real CUPS print spooler and checks the text
# that arrives at the far end.
#
# Run as root on Debian 12. It installs what is missing (the build's packages through
# scripts/install-deps.sh, CUPS's scheduler and client tools itself), builds tst_druck_e2e,
# and starts a cupsd of its own whose configuration, spool, logs, backends and socket all lie in
# a temporary directory. There it adds the raw queue QuendalTest, whose backend quendal-ablage
# (beside this script) keeps every job as a file, makes it the default printer and runs the
# test, which reaches this scheduler through CUPS_SERVER. The machine's own CUPS setup, and a
# cupsd that may already run, stay untouched; the private cupsd is stopped and its directory
# removed on exit.
#
# Ends with "SKIPPED: ..." and status 0 when no spooler can be had: not root, CUPS cannot be
# installed, or cupsd does not start. Otherwise it ends with status 0 only when the test has
# found the report's text in the one job that arrived.
set -euo pipefail
cd "$(dirname "$0")/../../.."
# shellcheck source=tests/support/x11.sh
source tests/support/x11.sh
# cupsd and lpadmin live in sbin, which a root shell of a container may lack on its path.
export PATH=$PATH:/usr/sbin:/sbin
wurzel_des_projekts=$PWD

WARTESCHLANGE=QuendalTest
# The test command's build (scripts/test.sh), which CI has just made.
BAU=$wurzel_des_projekts/build/ci
CUPS_PAKETE=(cups-daemon cups-client)

meldung() { echo "druck_e2e: $*"; }
ueberspringen()
{
    echo "SKIPPED: printing through CUPS was not tested: $*"
    exit 0
}
fehler()
{
    echo "FAILED: $*" >&2
    exit 1
}

if [ "$(id -u)" -ne 0 ]; then
    ueberspringen "this script must run as root (it installs CUPS and starts a scheduler)"
fi

# The build's own packages; nothing to do when they are there.
bash scripts/install-deps.sh

fehlend=()
for p in "${CUPS_PAKETE[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        fehlend+=("$p")
    fi
done
if [ ${#fehlend[@]} -gt 0 ]; then
    meldung "installing ${fehlend[*]}"
    export DEBIAN_FRONTEND=noninteractive
    if ! { apt-get update -qq && apt-get install -y -qq --no-install-recommends "${fehlend[@]}" \
        >/dev/null; }; then
        ueberspringen "apt-get could not install ${fehlend[*]}"
    fi
fi
for programm in cupsd lpadmin lpstat; do
    command -v "$programm" >/dev/null || ueberspringen "$programm is missing after installing CUPS"
done

meldung "building tst_druck_e2e in $BAU"
cmake --preset ci >/dev/null
cmake --build --preset ci --target tst_druck_e2e
PROGRAMM=$BAU/tests/bericht/tst_druck_e2e

# The scheduler's world. Only root may enter it: whoever reaches the socket may set up queues,
# and the backend runs as root.
wurzel=$(mktemp -d /tmp/quendal-cups.XXXXXX)
chmod 0700 "$wurzel"
cupsd_pid=""

cupsd_beenden()
{
    prozess_beenden "$cupsd_pid"
    cupsd_pid=""
}
aufraeumen()
{
    cupsd_beenden
    rm -rf "$wurzel"
}
trap aufraeumen EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

mkdir -p "$wurzel"/{etc,spool/tmp,cache,state,log,bin/backend,ablage}
# The spooler finds its helpers in ServerBin: cups-exec starts every backend.
for teil in daemon filter notifier monitor cgi-bin driver; do
    if [ -e "/usr/lib/cups/$teil" ]; then
        ln -s "/usr/lib/cups/$teil" "$wurzel/bin/$teil"
    fi
done
# A backend without read and execute rights for others runs as root.
install -m 0700 tests/bericht/cups/quendal-ablage "$wurzel/bin/backend/quendal-ablage"
ablage=$wurzel/ablage
chmod 0755 "$ablage"
socket=$wurzel/cups.sock

cat >"$wurzel/etc/cups-files.conf" <<EOF
ServerRoot $wurzel/etc
ServerBin $wurzel/bin
RequestRoot $wurzel/spool
TempDir $wurzel/spool/tmp
CacheDir $wurzel/cache
StateDir $wurzel/state
ErrorLog $wurzel/log/error_log
AccessLog $wurzel/log/access_log
PageLog $wurzel/log/page_log
Printcap $wurzel/printcap
SystemGroup root
EOF
cat >"$wurzel/etc/cupsd.conf" <<EOF
LogLevel info
MaxLogSize 0
Listen $socket
Browsing No
DefaultShared No
WebInterface No
ErrorPolicy abort-job
<Location />
  Order allow,deny
  Allow localhost
</Location>
<Policy default>
  JobPrivateAccess default
  JobPrivateValues default
  SubscriptionPrivateAccess default
  SubscriptionPrivateValues default
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
EOF

export CUPS_SERVER=$socket

# cupsd writes its log through a buffer; it is complete once cupsd has ended.
protokoll_zeigen()
{
    cupsd_beenden
    echo "--- cupsd error_log (last lines) ---" >&2
    tail -n 40 "$wurzel/log/error_log" >&2 2>/dev/null || true
    echo "--- cupsd output ---" >&2
    cat "$wurzel/log/cupsd.out" >&2 2>/dev/null || true
}

meldung "starting cupsd in $wurzel"
cupsd -f -c "$wurzel/etc/cupsd.conf" -s "$wurzel/etc/cups-files.conf" \
    >"$wurzel/log/cupsd.out" 2>&1 &
cupsd_pid=$!
laeuft=no
for _ in $(seq 100); do
    if ! kill -0 "$cupsd_pid" 2>/dev/null; then
        break
    fi
    if [ "$(lpstat -r 2>/dev/null)" = "scheduler is running" ]; then
        laeuft=yes
        break
    fi
    sleep 0.2
done
if [ "$laeuft" != yes ]; then
    protokoll_zeigen
    ueberspringen "cupsd did not start (see its log above)"
fi
meldung "$(lpstat -r)"

# Debian 12's CUPS 2.4 still takes raw queues but warns that they are deprecated; a queue
# without any model is raw as well.
if lpadmin -p "$WARTESCHLANGE" -E -v "quendal-ablage:$ablage" -m raw 2>"$wurzel/lpadmin.err"; then
    grep -v "Raw queues are deprecated" "$wurzel/lpadmin.err" >&2 || true
else
    cat "$wurzel/lpadmin.err" >&2
    meldung "adding $WARTESCHLANGE once more, without a model"
    if ! lpadmin -p "$WARTESCHLANGE" -E -v "quendal-ablage:$ablage"; then
        protokoll_zeigen
        fehler "the queue $WARTESCHLANGE could not be added to the running cupsd"
    fi
fi
lpadmin -d "$WARTESCHLANGE" || fehler "$WARTESCHLANGE could not be made the default printer"
standard=$(lpstat -d)
if [ "$standard" != "system default destination: $WARTESCHLANGE" ]; then
    fehler "$WARTESCHLANGE is not the default printer; lpstat -d says: $standard"
fi
meldung "$(lpstat -v "$WARTESCHLANGE")"
meldung "$standard"

meldung "running $PROGRAMM"
set +e
QUENDAL_DRUCKABLAGE=$ablage QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 "$PROGRAMM" 2>&1 |
    tee "$wurzel/test.log"
status=${PIPESTATUS[0]}
set -e

auftraege_zeigen()
{
    for auftrag in "$ablage"/*; do
        [ -f "$auftrag" ] || continue
        echo "--- $auftrag, as pdftotext -layout reads it ---" >&2
        pdftotext -layout "$auftrag" - >&2 || true
    done
}

if [ "$status" -ne 0 ]; then
    auftraege_zeigen
    protokoll_zeigen
    fehler "tst_druck_e2e failed (status $status)"
fi
if grep -q "^SKIP " "$wurzel/test.log" ||
    ! grep -qF "PASS   : TestDruckE2E::berichtErreichtDenSpooler()" "$wurzel/test.log"; then
    protokoll_zeigen
    fehler "tst_druck_e2e did not print through the spooler (it skipped or did not run)"
fi

# One click gives one job. The spooler marks the job completed once the backend has ended, a
# moment after the file has appeared.
for _ in $(seq 50); do
    [ -z "$(lpstat -o "$WARTESCHLANGE")" ] && break
    sleep 0.2
done
wartend=$(lpstat -o "$WARTESCHLANGE")
if [ -n "$wartend" ]; then
    protokoll_zeigen
    fehler "jobs are still waiting in $WARTESCHLANGE: $wartend"
fi
erledigt=$(lpstat -W completed -o "$WARTESCHLANGE" | wc -l)
dateien=$(find "$ablage" -maxdepth 1 -type f -name 'auftrag-*' | wc -l)
if [ "$erledigt" -ne 1 ] || [ "$dateien" -ne 1 ]; then
    auftraege_zeigen
    fehler "one report gave $erledigt completed jobs and $dateien kept files instead of one"
fi
auftrag=$(find "$ablage" -maxdepth 1 -type f -name 'auftrag-*')
meldung "job received by the backend: $(basename "$auftrag"), $(stat -c %s "$auftrag") bytes," \
    "beginning with \"$(head -c 8 "$auftrag" | tr -cd '[:print:]')\""

echo "PASSED: the report printed by the window arrived through CUPS with the expected text" \
    "(${SECONDS} s)"
