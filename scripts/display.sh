# Sourced by the scripts that need an X display.
#  q5_start_xvfb [MONITORS]: starts a private Xvfb server on a free display,
#                 exports DISPLAY and leaves its process id in q5_xvfb_pid;
#                 each of its MONITORS (default 1) is Q5_XVFB_SCREEN (default
#                 1280x1024x24), side by side from left to right.
#  q5_set_keyboard LAYOUT[-MODEL]: gives the display in DISPLAY that X
#                 keyboard layout (br-abnt2: Brazilian on an ABNT2 keyboard).
#  ensure_display: when DISPLAY is unset, starts one for this shell and stops
#                 it when the shell exits.
#  q5_stop_private_displays TREE: stops the private Xvfb servers that
#                 scripts/wine-run started in TREE for runs at another DPI, on
#                 two monitors or with another keyboard layout.

q5_xvfb_pid=

q5_stop_display() {
    if [ -n "$q5_xvfb_pid" ]; then
        kill "$q5_xvfb_pid" 2>/dev/null || true
        wait "$q5_xvfb_pid" 2>/dev/null || true
        q5_xvfb_pid=
    fi
}

q5_start_xvfb() {
    local n monitors=${1:-1} screen=${Q5_XVFB_SCREEN:-1280x1024x24}
    local width=${screen%%x*} rest=${screen#*x}
    for n in $(seq 90 199); do
        if [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; then
            continue
        fi
        # -noreset: a server that resets when its last client leaves forgets
        # the monitors and the keyboard layout it was given before Wine came.
        setsid Xvfb ":$n" -screen 0 "$((width * monitors))x$rest" -noreset -nolisten tcp \
            </dev/null >/dev/null 2>&1 &
        q5_xvfb_pid=$!
        for _ in $(seq 1 100); do
            # The server must be ours: another script may have taken the
            # same display number a moment earlier.
            kill -0 "$q5_xvfb_pid" 2>/dev/null || break
            if [ -e "/tmp/.X11-unix/X$n" ]; then
                export DISPLAY=":$n"
                q5_split_monitors "$monitors" "$width" "${rest%%x*}"
                return 0
            fi
            sleep 0.05
        done
        q5_xvfb_pid=
    done
    echo "could not start a private Xvfb display" >&2
    return 1
}

# The screen of DISPLAY cut into MONITORS (RandR monitors, which Xvfb also
# reports as its Xinerama screens) of WIDTH by HEIGHT, left to right. The
# physical sizes say 96 dots per inch.
q5_split_monitors() {
    local monitors=$1 width=$2 height=$3 i output
    [ "$monitors" -gt 1 ] || return 0
    for i in $(seq 0 $((monitors - 1))); do
        # The first monitor takes the screen's one output, the others none.
        output=none
        [ "$i" -gt 0 ] || output=screen
        xrandr --setmonitor "Q5-$((i + 1))" \
            "$width/$((width * 254 / 960))x$height/$((height * 254 / 960))+$((i * width))+0" \
            "$output" >/dev/null
    done
}

q5_set_keyboard() {
    local layout=${1%%-*} model=
    [ "$layout" = "$1" ] || model=${1#*-}
    setxkbmap -layout "$layout" ${model:+-model "$model"}
}

q5_stop_private_displays() {
    local record pid
    for record in "$1"/xvfb-*.pid; do
        [ -f "$record" ] || continue
        pid=$(cat "$record")
        if [ "$(cat "/proc/$pid/comm" 2>/dev/null)" = Xvfb ]; then
            kill "$pid" 2>/dev/null || true
        fi
        rm -f "$record"
    done
}

ensure_display() {
    [ -z "${DISPLAY:-}" ] || return 0
    trap q5_stop_display EXIT
    q5_start_xvfb
}
