#!/usr/bin/env bash
# The C++ sources in the style of .clang-format (clang-format, Debian's clang-format package).
#   scripts/format.sh            rewrites every file that differs
#   scripts/format.sh --check    lists the files that differ and fails when there is one
#   scripts/format.sh [--check] FILE...   the same for the files given
# The sources are the C++ files git knows under src/, tests/, bench/, tools/ and fuzz/ (what
# cmake/ holds for the web build is left as it came).
set -euo pipefail
cd "$(dirname "$0")/.."

check=0
if [ "${1:-}" = "--check" ]; then
  check=1
  shift
fi
if [ $# -gt 0 ]; then
  files=("$@")
else
  mapfile -t files < <(git ls-files -- 'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' 'bench/*.cpp' 'bench/*.h' \
                                        'tools/*.cpp' 'tools/*.h' 'fuzz/*.cpp' 'fuzz/*.h')
fi
[ ${#files[@]} -eq 0 ] && exit 0

if [ "$check" -eq 0 ]; then
  printf '%s\0' "${files[@]}" | xargs -0 -n 32 -P "$(nproc)" clang-format -i
  exit 0
fi

# One line per file that clang-format would change.
differing=$(printf '%s\0' "${files[@]}" |
  xargs -0 -n 1 -P "$(nproc)" sh -c 'clang-format --dry-run -Werror "$1" >/dev/null 2>&1 || echo "$1"' sh | sort)
if [ -n "$differing" ]; then
  echo "format: these files differ from .clang-format (scripts/format.sh rewrites them):"
  echo "$differing" | sed 's/^/  /'
  echo "format: $(echo "$differing" | wc -l) of ${#files[@]} files differ"
  exit 1
fi
echo "format: all ${#files[@]} files match .clang-format"
