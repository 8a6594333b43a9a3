#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test:
#   0. the format check (clang-format 14, as Debian 12 ships it) and the translation check (every
#      text of every language translated, placeholders and plural forms kept);
#   1. the whole project with warnings as errors, and its test suites (ctest);
#   2. the core tests again under AddressSanitizer and UndefinedBehaviorSanitizer;
#   3. every libFuzzer target for a few seconds with a fixed seed.
set -euo pipefail
if [ "${1:-}" = --help ] || [ "${1:-}" = -h ]; then
  echo "usage: bash tools/test.sh"
  echo "Installs what is missing, builds everything with warnings as errors and runs every test suite,"
  echo "the core tests under AddressSanitizer and UndefinedBehaviorSanitizer, and every fuzz target."
  exit 0
fi
cd "$(dirname "$0")/.."
bash tools/install-deps.sh

export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)

echo "== format-check"
bash tools/format-check.sh

echo "== translation-check"
bash tools/translation-check.sh

echo "== build (warnings as errors)"
cmake --preset ci >/dev/null
cmake --build --preset ci -j "$jobs"

echo "== sanitizers"
cmake --preset asan-ubsan >/dev/null
cmake --build --preset asan-ubsan -j "$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 LSAN_OPTIONS="suppressions=$PWD/tools/lsan.supp" \
  dbus-run-session -- bash tools/keyring-session.sh ctest --preset asan-ubsan -j "$jobs" --timeout 600 >/tmp/quorvane-asan.log 2>&1 || {
    cat /tmp/quorvane-asan.log
    echo "sanitizer run failed"
    exit 1
  }
tail -n 3 /tmp/quorvane-asan.log

echo "== fuzz"
bash tools/fuzz.sh 5

echo "== tests"
# Secrets are tested against a real Secret Service in a private D-Bus session.
dbus-run-session -- bash tools/keyring-session.sh ctest --preset ci -j "$((jobs * 2))" --timeout 900
