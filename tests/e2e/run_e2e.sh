#!/usr/bin/env bash
# Runs a program on a private Xvfb display, drives it with real X input (xdotool) and checks
# what it shows in X screenshots (xwd, read by xwd_probe).
#
#   run_e2e.sh --title TITLE --probe XWD_PROBE --steps FILE [--artifacts DIR] [--timeout SECONDS]
#              -- PROGRAM [ARGS...]
#
# The harness waits for a visible window named exactly TITLE (no regular-expression characters,
# please), then runs the steps of FILE in order. It never hands the window the keyboard itself:
# a program has to take the focus on its own, as it must on a desktop without a window manager.
#
# Steps, one per line (blank lines and lines starting with # are skipped). Coordinates are
# relative to the top-left of the window's client area.
#   click X Y [BUTTON]        move the pointer there and click (1 left, 2 middle, 3 right)
#   move X Y                  move the pointer there
#   press BUTTON | release BUTTON
#   wheel up|down [N]         N notches of the wheel (default 1)
#   type TEXT                 type the rest of the line
#   key KEY...                press keys by their X names (F5, ctrl+a, Escape, KP_Add)
#   log REGEX                 wait until the program prints a line matching REGEX (grep -E)
#   log-count N REGEX         the program has printed exactly N such lines so far
#   expect CHECK...           wait until a screenshot passes `xwd_probe CHECK...`; an argument
#                             @NAME stands for the screenshot saved by `capture NAME`
#   capture NAME              save a screenshot as NAME
#   idle-cpu PERCENT SECONDS  the program uses at most PERCENT of a CPU while left alone
#   exit [STATUS]             wait for the program to end, with STATUS (default 0)
#
# Every waiting step gives up after the timeout (default 60 s: a loaded machine running the
# sanitized build can take many seconds to show a window). Exit status: 0 when every step
# passed, 1 when one failed (the message says which and why), 2 for bad usage, 77 when Xvfb is
# not installed (CTest reports the test as skipped).
set -uo pipefail

usage() {
    sed -n '2,5p' "$0" >&2
    exit 2
}

TITLE="" PROBE="" STEPS="" ARTIFACTS="" TIMEOUT=60
while [ $# -gt 0 ]; do
    case "$1" in
        --title) TITLE=$2; shift 2 ;;
        --probe) PROBE=$2; shift 2 ;;
        --steps) STEPS=$2; shift 2 ;;
        --artifacts) ARTIFACTS=$2; shift 2 ;;
        --timeout) TIMEOUT=$2; shift 2 ;;
        --) shift; break ;;
        *) usage ;;
    esac
done
[ -n "$TITLE" ] && [ -n "$PROBE" ] && [ -n "$STEPS" ] && [ $# -gt 0 ] || usage
[ -x "$PROBE" ] || { echo "e2e: the probe $PROBE is not an executable" >&2; exit 2; }
[ -r "$STEPS" ] || { echo "e2e: cannot read the steps file $STEPS" >&2; exit 2; }

if ! command -v Xvfb >/dev/null; then
    echo "e2e: SKIPPED: Xvfb is not installed (Debian package xvfb)"
    exit 77
fi
for tool in xdotool:xdotool xwd:x11-apps; do
    if ! command -v "${tool%%:*}" >/dev/null; then
        echo "e2e: FAILED: ${tool%%:*} is not installed (Debian package ${tool##*:})" >&2
        exit 1
    fi
done

KEEP_ARTIFACTS=1
if [ -z "$ARTIFACTS" ]; then
    ARTIFACTS=$(mktemp -d "${TMPDIR:-/tmp}/morvane-e2e.XXXXXX")
    KEEP_ARTIFACTS=0
fi
mkdir -p "$ARTIFACTS"
LOG="$ARTIFACTS/program.log"
ERR="$ARTIFACTS/program.err"
XVFB_PID="" PROGRAM_PID="" PROGRAM_STATUS="" FAILED=0

cleanup() {
    if [ -n "$PROGRAM_PID" ] && kill -0 "$PROGRAM_PID" 2>/dev/null; then
        kill "$PROGRAM_PID" 2>/dev/null
        wait "$PROGRAM_PID" 2>/dev/null
    fi
    if [ -n "$XVFB_PID" ]; then
        kill "$XVFB_PID" 2>/dev/null
        wait "$XVFB_PID" 2>/dev/null
    fi
    if [ "$FAILED" -eq 0 ] && [ "$KEEP_ARTIFACTS" -eq 0 ]; then
        rm -rf "$ARTIFACTS"
    fi
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP PIPE

fail() {
    FAILED=1
    echo "e2e: FAILED: $*" >&2
    if [ -s "$LOG" ]; then
        echo "--- the program's last output ($LOG):" >&2
        tail -n 15 "$LOG" >&2
    fi
    if [ -s "$ERR" ]; then
        echo "--- the program's errors ($ERR):" >&2
        tail -n 15 "$ERR" >&2
    fi
    echo "--- screenshots and logs are kept in $ARTIFACTS" >&2
    exit 1
}

now() { date +%s.%N; }
before() { awk -v t="$(now)" -v d="$1" 'BEGIN { exit !(t < d) }'; }
deadline() { awk -v t="$(now)" -v s="$TIMEOUT" 'BEGIN { printf "%.3f", t + s }'; }

program_alive() {
    [ -z "$PROGRAM_STATUS" ] || return 1
    if kill -0 "$PROGRAM_PID" 2>/dev/null; then return 0; fi
    wait "$PROGRAM_PID"
    PROGRAM_STATUS=$?
    return 1
}

require_alive() {
    program_alive || fail "$1: the program ended early with status $PROGRAM_STATUS"
}

# --- the display: Xvfb picks a free display number and tells it once it accepts clients.
DISPLAY_FILE="$ARTIFACTS/display"
: >"$DISPLAY_FILE"
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$DISPLAY_FILE" \
    >"$ARTIFACTS/xvfb.log" 2>&1 &
XVFB_PID=$!
limit=$(deadline)
until grep -q '^[0-9]' "$DISPLAY_FILE" 2>/dev/null; do
    kill -0 "$XVFB_PID" 2>/dev/null || fail "Xvfb did not start (see $ARTIFACTS/xvfb.log)"
    before "$limit" || fail "Xvfb did not become ready within ${TIMEOUT}s"
    sleep 0.05
done
export DISPLAY=":$(head -n 1 "$DISPLAY_FILE")"
unset WAYLAND_DISPLAY

# --- the program and its window.
"$@" >"$LOG" 2>"$ERR" &
PROGRAM_PID=$!
WINDOW=$(timeout "$TIMEOUT" xdotool search --sync --onlyvisible --name "^${TITLE}\$" 2>/dev/null |
    head -n 1)
require_alive "waiting for its window"
[ -n "$WINDOW" ] || fail "no visible window named '$TITLE' appeared within ${TIMEOUT}s"

ORIGIN_X=0 ORIGIN_Y=0
update_origin() {
    local geometry
    geometry=$(xdotool getwindowgeometry --shell "$WINDOW" 2>/dev/null) ||
        fail "the window '$TITLE' went away"
    ORIGIN_X=$(sed -n 's/^X=//p' <<<"$geometry")
    ORIGIN_Y=$(sed -n 's/^Y=//p' <<<"$geometry")
}

screenshot() {  # screenshot FILE
    xwd -root -silent -out "$1" 2>>"$ARTIFACTS/xwd.log" || fail "xwd could not capture the screen"
}

undelivered() {
    fail "step $STEP_NO ('$STEP'): $1 within ${TIMEOUT}s: the input before it was not delivered" \
        "to the program, or had no visible effect"
}

STEP_NO=0
while IFS= read -r STEP || [ -n "$STEP" ]; do
    STEP_NO=$((STEP_NO + 1))
    STEP="${STEP#"${STEP%%[![:space:]]*}"}"
    case "$STEP" in "" | "#"*) continue ;; esac
    read -r -a WORDS <<<"$STEP"
    VERB=${WORDS[0]}
    ARGS=("${WORDS[@]:1}")
    case "$VERB" in
        click | move)
            # No --sync: it waits forever when the pointer is already there, and the X server
            # handles the move before the click anyway.
            require_alive "step $STEP_NO ('$STEP')"
            update_origin
            xdotool mousemove $((ORIGIN_X + ARGS[0])) $((ORIGIN_Y + ARGS[1])) ||
                fail "step $STEP_NO: xdotool could not move the pointer"
            if [ "$VERB" = click ]; then
                xdotool click "${ARGS[2]:-1}" || fail "step $STEP_NO: xdotool could not click"
            fi
            ;;
        press) xdotool mousedown "${ARGS[0]}" || fail "step $STEP_NO: xdotool mousedown failed" ;;
        release) xdotool mouseup "${ARGS[0]}" || fail "step $STEP_NO: xdotool mouseup failed" ;;
        wheel)
            case "${ARGS[0]}" in up) button=4 ;; down) button=5 ;; *) fail "step $STEP_NO: wheel up|down" ;; esac
            xdotool click --repeat "${ARGS[1]:-1}" --delay 30 "$button" ||
                fail "step $STEP_NO: xdotool could not turn the wheel"
            ;;
        type)
            require_alive "step $STEP_NO ('$STEP')"
            xdotool type --delay 40 -- "${STEP#type }" || fail "step $STEP_NO: xdotool could not type"
            ;;
        key)
            require_alive "step $STEP_NO ('$STEP')"
            xdotool key --delay 40 -- "${ARGS[@]}" || fail "step $STEP_NO: xdotool could not press keys"
            ;;
        log)
            pattern="${STEP#log }"
            limit=$(deadline)
            until grep -Eq -- "$pattern" "$LOG"; do
                if ! program_alive; then
                    grep -Eq -- "$pattern" "$LOG" && break
                    fail "step $STEP_NO ('$STEP'): the program ended (status $PROGRAM_STATUS)" \
                        "without printing a line matching /$pattern/"
                fi
                before "$limit" || undelivered "the program never printed a line matching /$pattern/"
                sleep 0.05
            done
            ;;
        log-count)
            pattern="${STEP#log-count "${ARGS[0]}" }"
            found=$(grep -Ec -- "$pattern" "$LOG")
            [ "$found" -eq "${ARGS[0]}" ] ||
                fail "step $STEP_NO ('$STEP'): $found lines match /$pattern/, not ${ARGS[0]}"
            ;;
        capture)
            screenshot "$ARTIFACTS/${ARGS[0]}.xwd"
            ;;
        expect)
            checks=()
            for a in "${ARGS[@]}"; do
                if [ "${a:0:1}" = "@" ]; then checks+=("$ARTIFACTS/${a:1}.xwd"); else checks+=("$a"); fi
            done
            shot="$ARTIFACTS/step$STEP_NO.xwd"
            limit=$(deadline)
            while :; do
                require_alive "step $STEP_NO ('$STEP')"
                update_origin
                screenshot "$shot"
                "$PROBE" --origin "$ORIGIN_X,$ORIGIN_Y" "$shot" "${checks[@]}" \
                    2>"$ARTIFACTS/probe.err" >/dev/null
                status=$?
                [ "$status" -eq 0 ] && break
                [ "$status" -eq 1 ] || fail "step $STEP_NO: $(cat "$ARTIFACTS/probe.err")"
                before "$limit" || undelivered "the screen never passed the check ($(cat "$ARTIFACTS/probe.err"))"
                sleep 0.1
            done
            ;;
        idle-cpu)
            require_alive "step $STEP_NO ('$STEP')"
            ticks() { awk '{ print $14 + $15 }' "/proc/$PROGRAM_PID/stat"; }
            start=$(ticks)
            sleep "${ARGS[1]}"
            require_alive "step $STEP_NO ('$STEP')"
            used=$(($(ticks) - start))
            percent=$(awk -v t="$used" -v hz="$(getconf CLK_TCK)" -v s="${ARGS[1]}" \
                'BEGIN { printf "%.1f", 100 * t / hz / s }')
            awk -v p="$percent" -v max="${ARGS[0]}" 'BEGIN { exit !(p <= max) }' ||
                fail "step $STEP_NO ('$STEP'): the idle program used $percent% of a CPU"
            ;;
        exit)
            want=${ARGS[0]:-0}
            limit=$(deadline)
            while program_alive; do
                before "$limit" || fail "step $STEP_NO ('$STEP'): the program did not end within ${TIMEOUT}s"
                sleep 0.05
            done
            [ "$PROGRAM_STATUS" -eq "$want" ] ||
                fail "step $STEP_NO ('$STEP'): the program ended with status $PROGRAM_STATUS, not $want"
            ;;
        *) fail "step $STEP_NO: unknown step '$VERB'" ;;
    esac
done <"$STEPS"

echo "e2e: passed ($STEP_NO steps)"
