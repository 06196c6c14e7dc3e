# shellcheck shell=bash
# Shell functions shared by the scripts that drive Quendal on a virtual X server (and by the
# print test, which ends its spooler the same way). Source it; the caller defines `fehler`.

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
# in ORDNER/xvfb.log, exports DISPLAY and sets xvfb_pid.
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
