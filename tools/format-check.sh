#!/usr/bin/env bash
# Checks that every C++ source is formatted as Debian 12's clang-format 14 formats
# it with the repository's .clang-format; lists the files that differ and fails.
# `clang-format -i FILE...` formats them.
set -euo pipefail
if [ "${1:-}" = --help ] || [ "${1:-}" = -h ]; then
  echo "usage: bash tools/format-check.sh"
  echo "Lists the C++ sources that clang-format 14 (Debian 12) would change and fails if there are any."
  exit 0
fi
cd "$(dirname "$0")/.."
format=$(command -v clang-format-14 || command -v clang-format || true)
if [ -z "$format" ]; then
  echo "format-check: clang-format 14 is not installed (tools/install-deps.sh installs it)"
  exit 1
fi
version=$("$format" --version | grep -oE 'version [0-9]+' | grep -oE '[0-9]+')
if [ "$version" != 14 ]; then
  echo "format-check: $format is version $version; the tree is formatted with version 14"
  exit 1
fi
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  mapfile -t files < <(git ls-files --cached --others --exclude-standard -- '*.cpp' '*.h')
else
  mapfile -t files < <(find src tests tools bench fuzz -name '*.cpp' -o -name '*.h' | sort)
fi
differ=$("$format" --dry-run --Werror "${files[@]}" 2>&1 |
  sed -n -E 's/^(.*):[0-9]+:[0-9]+: error: code should be clang-formatted.*/\1/p' | sort -u || true)
if [ -n "$differ" ]; then
  echo "These files are not formatted with clang-format $version (run clang-format -i on them):"
  echo "$differ" | sed 's/^/  /'
  exit 1
fi
echo "format-check: ${#files[@]} files formatted"
