#!/usr/bin/env bash
# Checks that every C++ source is formatted as Debian 12's clang-format 14 formats
# it with the repository's .clang-format; lists the files that differ and fails.
# Any other error of clang-format (an unreadable .clang-format, a missing file,
# a crash) fails the check too, with clang-format's own messages.
# `clang-format -i FILE...` formats them.
set -euo pipefail
if [ "${1:-}" = --help ] || [ "${1:-}" = -h ]; then
  echo "usage: bash tools/format-check.sh [FILE...]"
  echo "Lists the C++ sources (or the files given) that clang-format 14 (Debian 12) would change"
  echo "and fails if there are any, or if clang-format reports any other error."
  exit 0
fi
format=$(command -v clang-format-14 || command -v clang-format || true)
if [ -z "$format" ]; then
  echo "format-check: clang-format 14 is not installed (tools/install-deps.sh installs it)"
  exit 1
fi
version=$("$format" --version | grep -oE 'version [0-9]+' | grep -oE '[0-9]+' || true)
if [ "$version" != 14 ]; then
  echo "format-check: $format is version ${version:-unknown}; the tree is formatted with version 14"
  exit 1
fi
if [ $# -gt 0 ]; then
  files=("$@")
else
  cd "$(dirname "$0")/.."
  if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    mapfile -t files < <(git ls-files --cached --others --exclude-standard -- '*.cpp' '*.h')
  else
    mapfile -t files < <(find src tests tools bench fuzz -name '*.cpp' -o -name '*.h' | sort)
  fi
fi
status=0
output=$("$format" --dry-run --Werror --fno-color-diagnostics "${files[@]}" 2>&1) || status=$?
# Paths below the current folder are shown relative to it.
output=${output//"$PWD/"/}
violation='^(.*):[0-9]+:[0-9]+: error: code should be clang-formatted'
differ=$(printf '%s\n' "$output" | sed -n -E "s/$violation.*/\1/p" | sort -u)
# Everything but the formatting diagnostics (each one line and its source line
# and caret line), every distinct line once: a broken .clang-format is
# reported once per file.
errors=$(printf '%s\n' "$output" |
  awk -v pattern="$violation" '
    skip > 0 { skip--; next }
    $0 ~ pattern { skip = 2; next }
    NF > 0 && !seen[$0]++ { print }')
if [ -n "$errors" ]; then
  echo "format-check: clang-format reported errors:"
  echo "$errors" | sed 's/^/  /'
fi
if [ -n "$differ" ]; then
  echo "These files are not formatted with clang-format $version (run clang-format -i on them):"
  echo "$differ" | sed 's/^/  /'
fi
if [ -n "$errors" ] || [ -n "$differ" ]; then
  exit 1
fi
if [ "$status" -ne 0 ]; then
  echo "format-check: clang-format failed with exit status $status"
  exit 1
fi
echo "format-check: ${#files[@]} files formatted"
