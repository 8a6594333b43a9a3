#!/usr/bin/env bash
# Runs a test program on a desktop of its own, as a GNOME user meets the
# application: a private X display (Xvfb), Qt's xcb platform with its GTK
# platform theme, so that file dialogs are the desktop's own GTK dialogs, and a
# private home, so GTK's recent files and bookmarks stay out of the user's.
#   bash tests/desktop/run-on-desktop.sh PROGRAM [ARGS...]
set -euo pipefail
for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "$tool is missing: run tools/install-deps.sh" >&2; exit 1; }
done
home=$(mktemp -d)
xvfb=""
cleanup() {
  if [ -n "$xvfb" ]; then kill "$xvfb" 2>/dev/null || true; wait "$xvfb" 2>/dev/null || true; fi
  rm -rf "$home"
}
trap cleanup EXIT

# Xvfb picks a free display itself and writes its number once it listens.
Xvfb -displayfd 3 -screen 0 1920x1200x24 -nolisten tcp 3>"$home/display" 2>"$home/xvfb.log" &
xvfb=$!
for _ in $(seq 100); do
  [ -s "$home/display" ] && break
  kill -0 "$xvfb" 2>/dev/null || { cat "$home/xvfb.log" >&2; exit 1; }
  sleep 0.1
done
[ -s "$home/display" ] || { echo "Xvfb did not start" >&2; exit 1; }

mkdir -p "$home/config/gtk-3.0" "$home/data"
printf '[Settings]\ngtk-font-name=DejaVu Sans 11\n' >"$home/config/gtk-3.0/settings.ini"
# GIO's local backend: the dialogs need no gvfs daemons on the session bus.
env DISPLAY=":$(head -n 1 "$home/display")" HOME="$home" XDG_CONFIG_HOME="$home/config" \
  XDG_DATA_HOME="$home/data" QT_QPA_PLATFORM=xcb QT_QPA_PLATFORMTHEME=gtk3 GDK_BACKEND=x11 \
  GIO_USE_VFS=local NO_AT_BRIDGE=1 "$@"
