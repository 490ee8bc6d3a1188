#!/usr/bin/env bash
# The layering test itself: each include planted in a copy of the tree must fail it, naming the
# file; the copy as it is must pass.
set -u
root=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail=0
copy() {
  rm -rf "$work/tree"
  mkdir -p "$work/tree"
  for dir in chardata engine calendar headless names platform res app cli web; do
    cp -r "$root/$dir" "$work/tree/"
  done
}

copy
bash "$root/tests/layering_test.sh" "$work/tree" >/dev/null || { echo "FAIL: the unchanged tree fails"; fail=1; }

# file that gets the include | header planted | what the complaint must say
while IFS='|' read -r file header expected; do
  copy
  printf '#include "%s"\n' "$header" >>"$work/tree/$file"
  out=$(bash "$root/tests/layering_test.sh" "$work/tree")
  if [[ $? -eq 0 ]]; then
    echo "FAIL: $file including $header passed"
    fail=1
  elif ! grep -q -F "$file includes $header" <<<"$out" || ! grep -q -F "$expected" <<<"$out"; then
    echo "FAIL: $file including $header: expected '$expected', got: $out"
    fail=1
  fi
done <<'CASES'
web/ChooserBinding.cpp|CliRun.h|the front ends never include each other
cli/NamesCommand.cpp|PageSession.h|the front ends never include each other
app/CNamingDlg.cpp|NamesCommand.h|the front ends never include each other
names/NameList.cpp|PageSession.h|a higher layer
names/NameText.cpp|JudgeCommand.h|a higher layer
names/ChosenName.cpp|CNamingDlg.h|a higher layer
engine/Query.cpp|NameList.h|a higher layer
engine/NameAnalysis.cpp|NameSearch.h|a higher layer
names/GridDrawing.cpp|QtText.h|a window system's backend
CASES

[[ $fail -eq 0 ]] && echo "layering: every planted include fails the test"
exit $fail
