#!/usr/bin/env bash
# Fails when a C++ source file of the project deviates from .clang-format; with --fix, formats them.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
cd "$here"
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  mapfile -t files < <(git ls-files -- '*.cpp' '*.h' '*.inc')
else
  mapfile -t files < <(find src tests bench fuzz data -name '*.cpp' -o -name '*.h' -o -name '*.inc')
fi
if [[ ${1:-} == --fix ]]; then
  clang-format -i "${files[@]}"
  exit 0
fi
if ! clang-format --dry-run --Werror "${files[@]}" 2>/tmp/tarvolin-format.$$; then
  grep -E '^[^ ].*(warning|error):' /tmp/tarvolin-format.$$ | cut -d: -f1 | sort -u | sed 's/^/  /' >&2
  rm -f /tmp/tarvolin-format.$$
  echo "These files deviate from .clang-format; run scripts/check_format.sh --fix" >&2
  exit 1
fi
rm -f /tmp/tarvolin-format.$$
