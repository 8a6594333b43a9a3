#!/usr/bin/env bash
# Installs every Debian 12 package Quorvane needs to build, run and test.
# Packages already present are skipped, so a second run costs only a dpkg query.
set -euo pipefail
if [ "${1:-}" = --help ] || [ "${1:-}" = -h ]; then
  echo "usage: bash tools/install-deps.sh"
  echo "Installs the Debian 12 packages Quorvane needs to build, run and test (skipping those present)"
  echo "and a German locale for the tests."
  exit 0
fi

packages=(
  # toolchain
  build-essential cmake ninja-build ccache clang clang-format libclang-rt-14-dev pkg-config
  # Qt 6 and friends
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-tools-dev qt6-tools-dev-tools
  qt6-l10n-tools qtkeychain-qt6-dev libgl-dev libvulkan-dev qt6-qpa-plugins
  # a progress dialog reads the X window manager's close request itself, and the
  # application serves a large clipboard text on X11 itself
  libxcb1-dev
  # ICU, which Qt collates with: the data table makes its sort keys with it directly
  libicu-dev
  # Qt's own texts (standard buttons, dialogs, key names) in the interface languages
  qt6-translations-l10n
  # tests and benchmarks
  libgtest-dev libgmock-dev libbenchmark-dev
  # the translation check
  python3
  # a test that hangs prints every thread's stack before it is stopped
  gdb
  # PDF checks, headless display, screenshots, secret service
  poppler-utils xvfb xauth imagemagick gnome-keyring dbus dbus-x11 libsecret-tools
  # a desktop's font setting for the screen walk (tools/screen-walk.sh): Qt's GTK platform theme
  qt6-gtk-platformtheme
  # the desktop tests answer the desktop's own (GTK) file dialogs with keys
  xdotool
  # the screen walk brings up the loopback of its own network namespace
  iproute2
  # stall_bench and the clipboard tests read the clipboard as another program does
  xclip
  # TLS: the network layer's backend, and the certificates of the Admin API emulator
  libssl3 openssl
  fonts-dejavu-core fonts-ipafont-gothic locales
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi

if [ ${#missing[@]} -eq 0 ]; then
  echo "All build dependencies are installed."
else
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -q
  $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# A German locale, so the tests can check that the user's number format never
# leaks into how logs are read.
if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
  $SUDO localedef -i de_DE -f UTF-8 de_DE.UTF-8
fi
