#!/usr/bin/env bash
# Installs what is missing, builds Quorvane with its developer tools and
# benchmarks (build/release/tools, build/release/bench) and starts it.
set -euo pipefail
if [ "${1:-}" = --help ] || [ "${1:-}" = -h ]; then
  echo "usage: bash tools/run.sh [QT-OPTION...]"
  echo "Installs what is missing, builds the application, the developer tools and the benchmarks"
  echo "(release preset) and starts the application on its import screen. Options are handed to Qt"
  echo "(e.g. -platform xcb, -reverse); the application opens no files named on the command line:"
  echo "drop or choose the logs on the import screen."
  exit 0
fi
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release --target quorvane developer_tools
exec ./build/release/src/quorvane "$@"
