#!/usr/bin/env bash
# The layers include one way: data, chardata, engine (and calendar, beside it), then headless,
# platform and res, then names (whole names beyond the form), then the front ends over them (app,
# naming-cli, the page), which never include each other. The calendar includes nothing of ours. Only platform/qt sees Qt, only platform/win32 sees windows.h, only web/ sees
# Emscripten, and nothing below the front ends knows the ids of the dialog's controls.
set -u
root=$1
cd "$root" || exit 1
declare -A rank=([chardata]=1 [engine]=2 [calendar]=2 [headless]=3 [platform]=3 [res]=3 [names]=4 [app]=5 [cli]=5 [web]=5)
fail=0
complain() { echo "FAIL: $*"; fail=1; }

# The layer of a header the sources include, by where it is.
declare -A home
for dir in "${!rank[@]}"; do
  for header in "$dir"/*.h "$dir"/*.h.in; do
    [[ -e $header ]] && home[$(basename "${header%.in}")]=$dir
  done
done

# A backend's own headers: seen only by the framework and the app above it.
for header in platform/qt/*.h platform/win32/*.h; do
  [[ -e $header ]] && home[$(basename "$header")]=${header%/*}
done

for dir in "${!rank[@]}"; do
  for file in "$dir"/*.h "$dir"/*.cpp "$dir"/qt/*.h "$dir"/qt/*.cpp "$dir"/win32/*.h "$dir"/win32/*.cpp; do
    [[ -e $file ]] || continue
    while read -r header; do
      target=${home[$header]:-}
      [[ -z $target ]] && continue
      if [[ $target == platform/* ]]; then
        [[ $dir == platform || $dir == app ]] || complain "$file includes $header of $target, a window system's backend"
        continue
      fi
      (( rank[$target] <= rank[$dir] )) || complain "$file includes $header of $target, a higher layer"
      [[ $target != "$dir" ]] && (( rank[$target] == rank[$dir] && rank[$dir] == rank[cli] )) &&
        complain "$file includes $header of $target: the front ends never include each other"
      [[ $dir == calendar && $target != calendar ]] && complain "$file includes $header of $target: the calendar depends on nothing"
    done < <(sed -n 's/^#include "\([^"]*\)".*/\1/p' "$file")
  done
done

for file in $(grep -l -E "#include <(Q|q[a-z])" -r --include=*.h --include=*.cpp chardata engine calendar headless names platform res app cli); do
  [[ $file == platform/qt/* ]] || complain "$file includes Qt"
done
for file in $(grep -l -i "#include <windows.h>" -r --include=*.h --include=*.cpp chardata engine calendar headless names platform res app cli); do
  [[ $file == platform/win32/* ]] || complain "$file includes windows.h"
done
for file in $(grep -l "#include <emscripten" -r --include=*.h --include=*.cpp chardata engine calendar headless names platform res app cli); do
  complain "$file includes Emscripten"
done
for file in $(grep -l -E '\bIDC_|resource\.h' -r chardata engine calendar); do
  complain "$file knows the ids of the dialog's controls"
done

[[ $fail -eq 0 ]] && echo "layering: every include runs down"
exit $fail
