#!/usr/bin/env bash
# names/README.md maps the folder: every file of names/ (a pair X.h and X.cpp as one) is named
# there as `X`, so that a file added without its line fails.
set -u
root=$1
fail=0
for file in "$root"/names/*.h "$root"/names/*.cpp; do
  stem=$(basename "${file%.*}")
  grep -q -F "| \`$stem\` |" "$root/names/README.md" || { echo "FAIL: names/README.md does not name $stem"; fail=1; }
done
[[ $fail -eq 0 ]] && echo "names map: every file of names/ is on it"
exit $fail
