#!/usr/bin/env bash
# Pixtor's start and weight in a real window on a private Xvfb display, with the renderer of its
# own choice and with each renderer forced (PIXTOR_RENDERER unset, software, accelerated), run in
# turn round by round, so that a burst of load on a shared machine lands on all of them.
#
# Each run starts px_startup_probe (Pixtor with a clock on its frames), closes the About window,
# opens the Editor, takes the Draw tool and draws with the button held for SECONDS while the
# pointer goes round, as a person would with xdotool. It records:
#   first frame   ms from the process's start to the window's first picture,
#   start screen  ms to the frame showing the start screen drawn into it,
#   resident      the peak resident memory (VmHWM) by the end of the drawing, in MB,
#   threads       the process's threads at the end,
#   drawing       CPU time while the held button drew, in percent of one core.
# For each setting it prints the median over the rounds and the range (lowest to highest).
#
# Usage: bench/startup_probe.sh [ROUNDS] [SECONDS]   (default 5 rounds, 3 seconds of drawing)
# Environment: BUILD_DIR (default build/default, built with the default preset when it is the
# default). Needs Xvfb and xdotool.
set -euo pipefail
cd "$(dirname "$0")/.."

rounds=${1:-5}
seconds=${2:-3}
build=${BUILD_DIR:-build/default}
if [ -z "${BUILD_DIR:-}" ]; then
  cmake --preset default >/dev/null
  cmake --build --preset default --target px_startup_probe >/dev/null
fi
probe=$(realpath "$build/bench/px_startup_probe")
for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "startup_probe.sh needs $tool" >&2; exit 1; }
done

work=$(mktemp -d)
scale=3
source tools/xvfb_drive_common.sh
remove_on_exit "$work"
xvfb_start "$work/xvfb.log"

ticks_per_second=$(getconf CLK_TCK)
cpu_ticks() { awk '{print $14 + $15}' "/proc/$app_pid/stat"; }
# Screen pixel (x, y) of the 320 x 200 picture -> the middle of its square on the display.
at() { xdotool mousemove $((X + scale * $1 + 1)) $((Y + scale * $2 + 1)); }
tap() { at "$1" "$2"; sleep 0.05; xdotool mousedown 1; sleep 0.1; xdotool mouseup 1; sleep 0.3; }

# run SETTING: one start, a held-button drawing and the figures, as a line in $work/SETTING.
run() {
  local setting=$1 before after start
  mkdir -p "$work/run"
  if [ "$setting" = auto ]; then unset PIXTOR_RENDERER; else export PIXTOR_RENDERER=$setting; fi
  app_start "$work/run" "$work/probe.log" "$probe"
  unset PIXTOR_RENDERER
  xdotool key Escape  # the About window
  sleep 0.3
  tap 43 18           # "Edit"
  tap 15 138          # the Draw tool
  at 160 60
  sleep 0.1
  xdotool mousedown 1
  before=$(cpu_ticks)
  start=$(date +%s%N)
  local step=0
  while [ $(($(date +%s%N) - start)) -lt $((seconds * 1000000000)) ]; do
    # A circle of radius 40 round (160, 60), a point every 10 degrees.
    read -r x y < <(awk -v a="$step" 'BEGIN { t = a * 3.14159265 / 18
      printf "%d %d\n", 160 + 40 * cos(t), 60 + 40 * sin(t) }')
    at "$x" "$y"
    sleep 0.02
    step=$((step + 1))
  done
  after=$(cpu_ticks)
  xdotool mouseup 1
  local elapsed_ns=$(($(date +%s%N) - start))
  local hwm threads
  hwm=$(awk '/^VmHWM:/ {print $2}' "/proc/$app_pid/status")
  threads=$(awk '/^Threads:/ {print $2}' "/proc/$app_pid/status")
  kill "$app_pid"
  wait "$app_pid" 2>/dev/null || true
  app_pid=
  local first screen renderer
  first=$(sed -n 's/^frame 1: \([0-9.]*\) ms.*/\1/p' "$work/probe.log")
  screen=$(sed -n 's/^frame 2: \([0-9.]*\) ms.*/\1/p' "$work/probe.log")
  renderer=$(sed -n 's/^frame 1: .*renderer \(.*\)$/\1/p' "$work/probe.log")
  [ -n "$first" ] && [ -n "$screen" ] || { cat "$work/probe.log"; echo "no frames reported"; exit 1; }
  awk -v f="$first" -v s="$screen" -v h="$hwm" -v t="$threads" -v b="$before" -v a="$after" \
    -v k="$ticks_per_second" -v e="$elapsed_ns" -v r="$renderer" \
    'BEGIN { printf "%s %s %.1f %d %.1f %s\n", f, s, h / 1024, t, (a - b) / k / (e / 1e9) * 100, r }' \
    >>"$work/$setting"
}

settings=(auto software accelerated)
for round in $(seq "$rounds"); do
  for setting in "${settings[@]}"; do run "$setting"; done
done

# summary FILE COLUMN: "median (lowest-highest)" of a column of the runs.
summary() {
  sort -g -k"$2,$2" "$1" | awk -v c="$2" '{ v[NR] = $c }
    END { m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
          printf "%8.1f (%s-%s)", m, v[1], v[NR] }'
}
echo "Pixtor under Xvfb, $rounds rounds, medians (range); drawing for $seconds s with the button held"
printf '%-12s %-10s %-22s %-22s %-20s %-16s %s\n' setting renderer "first frame ms" \
  "start screen ms" "resident MB" threads "drawing % core"
for setting in "${settings[@]}"; do
  printf '%-12s %-10s %-22s %-22s %-20s %-16s %s\n' "$setting" "$(awk '{print $6}' "$work/$setting" | sort -u | tr '\n' ' ')" \
    "$(summary "$work/$setting" 1)" "$(summary "$work/$setting" 2)" \
    "$(summary "$work/$setting" 3)" "$(summary "$work/$setting" 4)" "$(summary "$work/$setting" 5)"
done
