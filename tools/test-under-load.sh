#!/usr/bin/env bash
# Runs the test suite (or some of its entries, many times) while every core is
# busy with other work, as on a shared build machine: timing faults that an idle
# machine hides (a wait that is too short, a measurement taken before a screen
# settled, a thread left blocked at exit) show up here.
#
#   bash tools/test-under-load.sh                          # the whole ci suite once
#   bash tools/test-under-load.sh --repeat 20 -R 'views_tests|layout_tests'
#   bash tools/test-under-load.sh --per-core 3 --command bash .ci/run
#
# Needs a built `ci` preset (bash tools/test.sh builds it), except with --command.
set -euo pipefail
usage() {
  echo "usage: bash tools/test-under-load.sh [--per-core N] [--repeat N] [CTEST_ARGS...]"
  echo "       bash tools/test-under-load.sh [--per-core N] --command COMMAND..."
  echo "Starts N CPU-bound processes per core (default 3: a load of about 3 x cores), then runs"
  echo "ctest --preset ci at -j (2 x cores) with CTEST_ARGS (with --repeat N: every selected test N"
  echo "times, stopping at the first failure), or COMMAND, and stops the load when it ends."
  echo "Tests run in a private D-Bus session with their own Secret Service, as tools/test.sh runs them."
}
per_core=3
repeat=1
command=()
ctest_args=()
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help) usage; exit 0 ;;
    --per-core) per_core="$2"; shift 2 ;;
    --repeat) repeat="$2"; shift 2 ;;
    --command) shift; command=("$@"); break ;;
    *) ctest_args+=("$1"); shift ;;
  esac
done
cd "$(dirname "$0")/.."
cores=$(nproc)

loaders=()
stop_load() {
  if [ ${#loaders[@]} -gt 0 ]; then kill "${loaders[@]}" 2>/dev/null || true; fi
  wait 2>/dev/null || true
}
trap stop_load EXIT INT TERM
for _ in $(seq $((per_core * cores))); do
  # A shell loop that never sleeps: pure CPU, no memory or disk.
  bash -c 'while :; do :; done' &
  loaders+=("$!")
done
echo "== load: ${#loaders[@]} CPU-bound processes on $cores cores"

start=$(date +%s)
status=0
if [ ${#command[@]} -gt 0 ]; then
  "${command[@]}" || status=$?
else
  export QT_QPA_PLATFORM=offscreen
  repeat_args=()
  if [ "$repeat" -gt 1 ]; then repeat_args=(--repeat "until-fail:$repeat"); fi
  dbus-run-session -- bash tools/keyring-session.sh \
    ctest --preset ci -j "$((cores * 2))" --timeout 1200 "${repeat_args[@]}" "${ctest_args[@]}" || status=$?
fi
echo "== under load: exit $status after $(( $(date +%s) - start )) s"
exit "$status"
