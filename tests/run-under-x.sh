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

# -displayfd writes the display number the server chose once it accepts clients.
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp -noreset >"$work/xvfb.log" 2>&1 &
x_pid=$!
exec 3>&-
for _ in $(seq 200); do
    [ -s "$work/display" ] && break
    kill -0 "$x_pid" 2>/dev/null || { cat "$work/xvfb.log" >&2; echo "Xvfb did not start" >&2; exit 1; }
    sleep 0.05
done
[ -s "$work/display" ] || { echo "Xvfb did not report its display" >&2; exit 1; }
export DISPLAY=":$(tr -d '[:space:]' <"$work/display")"

# openbox runs its start-up command once it manages the screen.
HOME="$work" openbox --sm-disable --startup "touch $work/wm-ready" >"$work/openbox.log" 2>&1 &
wm_pid=$!
for _ in $(seq 200); do
    [ -e "$work/wm-ready" ] && break
    kill -0 "$wm_pid" 2>/dev/null || { cat "$work/openbox.log" >&2; echo "openbox did not start" >&2; exit 1; }
    sleep 0.05
done
[ -e "$work/wm-ready" ] || { echo "openbox did not take the screen" >&2; exit 1; }

export QT_QPA_PLATFORM=xcb
"$@"
