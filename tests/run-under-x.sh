#!/usr/bin/env bash
# Runs a command under a private X server (Xvfb) with a window manager
# (openbox), as a user's desktop runs the editor: windows are mapped,
# decorated, placed and given focus by a real window manager, which the
# offscreen platform does not do.
#   run-under-x.sh <width>x<height> <command> [args...]
# The server takes a free display number of its own, so that tests can run
# side by side; both programs are stopped when the command ends.
set -euo pipefail
screen="$1"
shift

work="$(mktemp -d)"
export XDG_RUNTIME_DIR="$work"
cleanup() {
    [ -n "${wm_pid:-}" ] && kill "$wm_pid" 2>/dev/null || true
    [ -n "${x_pid:-}" ] && kill "$x_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# Waits up to 30 s (a loaded machine starts the server slowly) until the
# file exists and is not empty, while the program of the pid runs.
#   wait_for_file <file> <pid> <name> <log>
wait_for_file() {
    for _ in $(seq 600); do
        [ -s "$1" ] && return 0
        kill -0 "$2" 2>/dev/null || { cat "$4" >&2; echo "$3 did not start" >&2; exit 1; }
        sleep 0.05
    done
    echo "$3 was not ready after 30 s" >&2
    exit 1
}

# -displayfd writes the display number the server chose once it accepts clients.
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp -noreset >"$work/xvfb.log" 2>&1 &
x_pid=$!
exec 3>&-
wait_for_file "$work/display" "$x_pid" Xvfb "$work/xvfb.log"
export DISPLAY=":$(tr -d '[:space:]' <"$work/display")"

# openbox runs its start-up command once it manages the screen.
HOME="$work" openbox --sm-disable --startup "sh -c 'echo ready >$work/wm-ready'" >"$work/openbox.log" 2>&1 &
wm_pid=$!
wait_for_file "$work/wm-ready" "$wm_pid" openbox "$work/openbox.log"

export QT_QPA_PLATFORM=xcb
"$@"
