# shellcheck shell=bash
# Shell functions shared by the scripts that drive Quendal on a virtual X server (and by the
# print test, which ends its spooler the same way). Source it; the caller defines `fehler`, and
# BILDER, the folder for pictures of the screen, where it takes any.

# prozess_beenden PID: ends the process gently with TERM, after five seconds with KILL, and
# waits for it. Does nothing for an empty or ended PID.
prozess_beenden()
{
    local pid=$1
    [ -n "$pid" ] || return 0
    kill -TERM "$pid" 2>/dev/null || true
    for _ in $(seq 25); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.2
    done
    kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
}

# xvfb_starten ORDNER: starts Xvfb with a 1024 x 768 screen on a free display, keeps its output
# in ORDNER/xvfb.log, exports DISPLAY and sets xvfb_pid; the caller ends it. The scripts that
# drive the window use xvfb_sitzung, which also ends it; this is for those that must clear up
# more of their own (the installed package, the benchmark).
xvfb_starten()
{
    local ordner=$1
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -ac 3>"$ordner/anzeige" \
        >"$ordner/xvfb.log" 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 100); do
        [ -s "$ordner/anzeige" ] && break
        kill -0 "$xvfb_pid" 2>/dev/null || break
        sleep 0.1
    done
    [ -s "$ordner/anzeige" ] || { cat "$ordner/xvfb.log" >&2; fehler "Xvfb did not start"; }
    DISPLAY=:$(cat "$ordner/anzeige")
    export DISPLAY
}

# xvfb_sitzung VORLAGE: makes the working folder `arbeit` (mktemp -d VORLAGE) and starts Xvfb in
# it. When the script ends, however it ends, the program (programm_pid), the further processes in
# weitere_pids, Xvfb and the folder go away.
xvfb_sitzung()
{
    arbeit=$(mktemp -d "$1")
    programm_pid=""
    weitere_pids=()
    trap x11_aufraeumen EXIT
    trap 'exit 130' INT
    trap 'exit 143' TERM
    xvfb_starten "$arbeit"
}
x11_aufraeumen()
{
    local pid
    prozess_beenden "$programm_pid"
    for pid in "${weitere_pids[@]}"; do
        prozess_beenden "$pid"
    done
    prozess_beenden "$xvfb_pid"
    rm -rf "$arbeit"
}

# fenster_warten PID MUSTER: waits up to 30 s for a visible window of the process whose title
# matches the pattern, and prints its id. Fails when none appears or the process has ended.
fenster_warten()
{
    local pid=$1 muster=$2 id=""
    for _ in $(seq 150); do
        kill -0 "$pid" 2>/dev/null || return 1
        id=$(timeout 5 xdotool search --all --onlyvisible --pid "$pid" --name "$muster" \
            2>/dev/null | head -n 1 || true)
        if [ -n "$id" ]; then
            echo "$id"
            return 0
        fi
        sleep 0.2
    done
    return 1
}

# bild NAME [FENSTER]: a picture of the whole screen, or of one window, as BILDER/NAME.png, where
# the tools for it are there. (Xvfb's screen shows a dialog over the window as a black box; the
# dialog's own picture is whole.)
bild()
{
    command -v xwd >/dev/null && command -v xwdtopnm >/dev/null && command -v pnmtopng >/dev/null ||
        return 0
    local wovon=(-root)
    [ -n "${2:-}" ] && wovon=(-id "$2")
    mkdir -p "$BILDER"
    xwd "${wovon[@]}" -silent | xwdtopnm 2>/dev/null | pnmtopng >"$BILDER/$1.png" 2>/dev/null &&
        echo "picture: $BILDER/$1.png"
}
