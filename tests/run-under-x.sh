#!/usr/bin/env bash
# Runs a command under a private X server (Xvfb) with a window manager, as a
# user's desktop runs the editor: windows are mapped, decorated, placed and
# given focus by a real window manager, which the offscreen platform does not
# do.
#   run-under-x.sh [--wm openbox|metacity] <width>x<height> <command> [args...]
# The window manager is openbox unless --wm names metacity, which decides
# differently which newly shown windows become active. The server takes a
# free display number of its own, so that tests can run side by side; both
# programs are stopped when the command ends.
set -euo pipefail
wm=openbox
if [ "${1:-}" = "--wm" ]; then
    wm="$2"
    shift 2
fi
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
# check succeeds, while the program of the pid runs.
#   wait_until <pid> <name> <log> <check command...>
wait_until() {
    local pid="$1" name="$2" log="$3"
    shift 3
    for _ in $(seq 600); do
        "$@" && return 0
        kill -0 "$pid" 2>/dev/null || { cat "$log" >&2; echo "$name did not start" >&2; exit 1; }
        sleep 0.05
    done
    echo "$name was not ready after 30 s" >&2
    exit 1
}

# -displayfd writes the display number the server chose once it accepts clients.
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp -noreset >"$work/xvfb.log" 2>&1 &
x_pid=$!
exec 3>&-
wait_until "$x_pid" Xvfb "$work/xvfb.log" test -s "$work/display"
export DISPLAY=":$(tr -d '[:space:]' <"$work/display")"

# True once a window manager manages the screen: it has taken the root
# window's redirection and then named itself on its check window, which the
# root window's _NET_SUPPORTING_WM_CHECK points to.
wm_named() {
    local check
    check="$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | sed -n 's/.*window id # \(0x[0-9a-f]*\).*/\1/p')"
    [ -n "$check" ] && xprop -id "$check" _NET_WM_NAME 2>/dev/null | grep -q '= "'
}

case "$wm" in
    openbox)
        # openbox runs its start-up command once it manages the screen.
        HOME="$work" openbox --sm-disable --startup "sh -c 'echo ready >$work/wm-ready'" \
            >"$work/wm.log" 2>&1 &
        wm_pid=$!
        wait_until "$wm_pid" openbox "$work/wm.log" test -s "$work/wm-ready"
        ;;
    metacity)
        # metacity has no start-up hook: it is ready once it has named itself.
        # Its settings stay in memory; no compositor, as on a plain desktop.
        HOME="$work" GSETTINGS_BACKEND=memory metacity --sm-disable --compositor=none \
            >"$work/wm.log" 2>&1 &
        wm_pid=$!
        wait_until "$wm_pid" metacity "$work/wm.log" wm_named
        ;;
    *)
        echo "unknown window manager: $wm" >&2
        exit 2
        ;;
esac

export QT_QPA_PLATFORM=xcb
"$@"
