#!/usr/bin/env bash
# Runs a command with a private, unlocked Secret Service (gnome-keyring) on the
# D-Bus session this script is started in. Use it through dbus-run-session:
#   dbus-run-session -- bash tools/keyring-session.sh COMMAND...
set -euo pipefail
if [ "${1:-}" = --help ] || [ "${1:-}" = -h ]; then
  echo "usage: dbus-run-session -- bash tools/keyring-session.sh COMMAND..."
  echo "Runs COMMAND with a private, unlocked Secret Service (gnome-keyring) on the current D-Bus session."
  exit 0
fi
# A non-empty password on stdin creates and unlocks the login keyring.
eval "$(printf 'quorvane-test' | gnome-keyring-daemon --unlock --components=secrets)"
export GNOME_KEYRING_CONTROL SSH_AUTH_SOCK 2>/dev/null || true
exec "$@"
