#!/usr/bin/env bash
# Runs a command with a private, unlocked Secret Service (gnome-keyring) on the
# D-Bus session this script is started in. Use it through dbus-run-session:
#   dbus-run-session -- bash tools/keyring-session.sh COMMAND...
#
# The keyring and everything else the command would write under the home
# folder (Qt's dialog settings, font caches, ...) go to a temporary HOME that is
# removed afterwards: tests never touch the real one, nor the user's keyring.
set -euo pipefail
if [ "${1:-}" = --help ] || [ "${1:-}" = -h ]; then
  echo "usage: dbus-run-session -- bash tools/keyring-session.sh COMMAND..."
  echo "Runs COMMAND with a private, unlocked Secret Service (gnome-keyring) on the current D-Bus session,"
  echo "with HOME and the XDG folders in a temporary folder that is removed when COMMAND ends."
  exit 0
fi
private_home=$(mktemp -d "${TMPDIR:-/tmp}/quorvane-test-home.XXXXXX")
keyring_pid=""
cleanup() {
  if [ -n "$keyring_pid" ]; then kill "$keyring_pid" 2>/dev/null || true; fi
  rm -rf "$private_home"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

export HOME="$private_home"
export XDG_DATA_HOME="$private_home/.local/share"
export XDG_CONFIG_HOME="$private_home/.config"
export XDG_CACHE_HOME="$private_home/.cache"
export XDG_RUNTIME_DIR="$private_home/run"
mkdir -p "$XDG_DATA_HOME" "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME"
mkdir -m 700 "$XDG_RUNTIME_DIR"

# A non-empty password on stdin creates and unlocks the login keyring.
eval "$(printf 'quorvane-test' | gnome-keyring-daemon --unlock --components=secrets)"
export GNOME_KEYRING_CONTROL SSH_AUTH_SOCK 2>/dev/null || true
# The daemon detaches itself; ours is the one started with this HOME.
for pid in $(pgrep -u "$(id -u)" -x gnome-keyring-d || true); do
  if tr '\0' '\n' <"/proc/$pid/environ" 2>/dev/null | grep -qxF "HOME=$private_home"; then keyring_pid=$pid; fi
done

status=0
"$@" || status=$?
exit "$status"
