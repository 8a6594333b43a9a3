#!/usr/bin/env bash
# Runs one screen_bench as a user meets the window: on a real X display (Xvfb,
# 1920x1200), with a desktop's font setting read by Qt's GTK platform theme
# from a private GTK settings file, and with the model emulator (llm-emulator)
# answering on the model servers' default ports, all inside a network
# namespace of the run's own, so that runs side by side never share a port.
#
#   bash tools/screen-walk.sh [--build DIR] [--font "FAMILY POINTS"] [--delay-ms N] -- SCREEN_BENCH_ARGS...
#
# --build names the build folder (default build/ci); --font the desktop's font
# as GTK writes it (default "DejaVu Sans 11", GNOME's size); --delay-ms the
# model's pause between two streamed pieces of its answer (default 30, a
# model's pace; shorter pauses make a walk faster, but a layout that goes
# wrong only while an answer streams in at that pace then goes unseen).
# For example:
#   bash tools/screen-walk.sh --font "DejaVu Sans 13" -- --inspect out.jsonl --size 1000x600 \
#       --answer --language de --samples /tmp/samples --sample-count 500
set -euo pipefail
if [ "${1:-}" = --help ] || [ "${1:-}" = -h ]; then
  echo "usage: bash tools/screen-walk.sh [--build DIR] [--font \"FAMILY POINTS\"] [--delay-ms N] -- SCREEN_BENCH_ARGS..."
  sed -n '2,17p' "$0" | sed 's/^# \{0,1\}//'
  exit 0
fi
build=build/ci
font="DejaVu Sans 11"
delay=30
while [ $# -gt 0 ]; do
  case "$1" in
    --build) build=$2; shift 2 ;;
    --font) font=$2; shift 2 ;;
    --delay-ms) delay=$2; shift 2 ;;
    --) shift; break ;;
    *) echo "usage: bash tools/screen-walk.sh [--build DIR] [--font \"FAMILY POINTS\"] [--delay-ms N] -- ARGS..." >&2; exit 2 ;;
  esac
done
build=$(cd "$build" && pwd)

# In a network namespace of its own, with only the loopback up.
if [ -z "${SCREEN_WALK_NAMESPACE:-}" ]; then
  exec env SCREEN_WALK_NAMESPACE=1 unshare -n bash "$0" --build "$build" --font "$font" --delay-ms "$delay" -- "$@"
fi
ip link set lo up

config=$(mktemp -d)
emulator_out="$config/llm-emulator.out"
cleanup() {
  if [ -n "${emulator:-}" ]; then kill "$emulator" 2>/dev/null || true; wait "$emulator" 2>/dev/null || true; fi
  rm -rf "$config"
}
trap cleanup EXIT
"$build/tools/llm-emulator" --delay-ms "$delay" >"$emulator_out" 2>&1 &
emulator=$!
for _ in $(seq 100); do
  grep -q '^ready' "$emulator_out" && break
  kill -0 "$emulator" 2>/dev/null || { cat "$emulator_out" >&2; exit 1; }
  sleep 0.1
done
grep -q '^ready' "$emulator_out" || { echo "llm-emulator did not start" >&2; exit 1; }

# A desktop's font as GNOME sets it: GTK's settings file, read by Qt's GTK
# platform theme, so the system and fixed fonts and every text style follow.
mkdir -p "$config/gtk-3.0"
printf '[Settings]\ngtk-font-name=%s\n' "$font" >"$config/gtk-3.0/settings.ini"
XDG_CONFIG_HOME="$config" QT_QPA_PLATFORMTHEME=gtk3 QT_QPA_PLATFORM=xcb \
  xvfb-run -a -s "-screen 0 1920x1200x24" "$build/bench/screen_bench" "$@"
