#!/usr/bin/env bash
# The C++ sources are as clang-format 14 writes them with the project's .clang-format.
#   format_test.sh SOURCE-ROOT CLANG-FORMAT
set -u
root=$1 format=$2
cd "$root" || exit 1
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  mapfile -t files < <(git ls-files '*.cpp' '*.h')
else
  mapfile -t files < <(find . \( -path ./build -o -path ./dist -o -path ./.git \) -prune -o \
                              -type f \( -name '*.cpp' -o -name '*.h' \) -print)
fi
if [[ ${#files[@]} -eq 0 ]]; then
  echo "FAIL: no source found under $root"
  exit 1
fi
if ! "$format" --dry-run --Werror "${files[@]}" > /tmp/format_test.$$ 2>&1; then
  grep -E '^[^ ].*: error:' /tmp/format_test.$$ | cut -d: -f1,2 | head -n 20
  rm -f /tmp/format_test.$$
  echo "FAIL: not in the sources' style; clang-format -i FILE writes it so"
  exit 1
fi
rm -f /tmp/format_test.$$
echo "format: ${#files[@]} files in the sources' style"
