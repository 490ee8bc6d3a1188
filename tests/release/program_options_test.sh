#!/usr/bin/env bash
# Both programs answer --help and --version without a window, refuse an unknown option with the
# usage on standard error, and vuvuvive still hands Qt's own options to Qt.
#   program_options_test.sh VERSION NAMING-CLI [VUVUVIVE]
set -u
version=$1
shift
fail=0
out=$(mktemp) err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT
check() { if [[ "$2" != "$3" ]]; then echo "FAIL: $1: got [$2] want [$3]"; fail=1; fi; }

for program in "$@"; do
  name=${program##*/}
  # No display: the options must not need one.
  run() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" "$@" > "$out" 2> "$err"; }
  run --version
  check "$name --version: status" "$?" 0
  check "$name --version: output" "$(cat "$out")" "$name $version"
  for help in --help -h; do
    run "$help"
    check "$name $help: status" "$?" 0
    check "$name $help: usage on stdout" "$(head -n 1 "$out" | cut -d' ' -f1-2)" "usage: $name"
    check "$name $help: nothing on stderr" "$(wc -c < "$err")" 0
  done
  for bad in --bogus -x; do
    run "$bad"
    check "$name $bad: status" "$?" 2
    check "$name $bad: nothing on stdout" "$(wc -c < "$out")" 0
    check "$name $bad: says what" "$(head -n 1 "$err")" "$name: unknown option '$bad'"
    check "$name $bad: usage on stderr" "$(sed -n 2p "$err" | cut -d' ' -f1-2)" "usage: $name"
  done
done

gui=${2:-}
if [[ -n $gui ]]; then
  run() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$gui" "$@" > "$out" 2> "$err"; }
  run -platform offscreen --version
  check "vuvuvive: Qt options before --version" "$?:$(cat "$out")" "0:vuvuvive $version"
  run stray
  check "vuvuvive: an argument" "$?:$(head -n 1 "$err")" "2:vuvuvive: unknown argument 'stray'"
  run -platform
  check "vuvuvive: an option without its value" "$?:$(head -n 1 "$err")" "2:vuvuvive: option '-platform' needs a value"
  # With no display and no platform that needs none, the window says so in one line (Qt itself
  # would abort with status 134).
  run
  check "vuvuvive without a display: status" "$?" 1
  check "vuvuvive without a display: one line" "$(wc -l < "$err"):$(wc -c < "$out")" "1:0"
  check "vuvuvive without a display: says so" "$(grep -c 'no display to show the window on' "$err")" 1
  check "vuvuvive without a display: points to naming-cli" "$(grep -c 'naming-cli' "$err")" 1
  for platform in "-platform xcb" "-platform=wayland"; do
    # shellcheck disable=SC2086
    run $platform
    check "vuvuvive $platform without a display: status" "$?" 1
  done
  # With no display, only Qt's taking -platform lets the window open; it is then still
  # running when it is stopped (status 124), where a refusal or a failed start exits at once.
  for options in "-platform offscreen" "--platform offscreen -style=Fusion -reverse"; do
    # shellcheck disable=SC2086
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 5 "$gui" $options > "$out" 2> "$err"
    check "vuvuvive $options: the window runs" "$?" 124
  done
fi
[[ $fail -eq 0 ]] && echo "program options: all checks passed"
exit $fail
