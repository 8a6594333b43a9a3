#!/usr/bin/env bash
# Installs what is missing, builds Quorvane with its developer tools and
# benchmarks (build/release/tools, build/release/bench) and starts it.
set -euo pipefail
if [ "${1:-}" = --help ] || [ "${1:-}" = -h ]; then
  echo "usage: bash tools/run.sh [ARGUMENT...]"
  echo "Installs what is missing, builds the application, the developer tools and the benchmarks"
  echo "(release preset) and starts the application with ARGUMENTs."
  exit 0
fi
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release --target quorvane developer_tools
exec ./build/release/src/quorvane "$@"
