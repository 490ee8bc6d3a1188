#!/usr/bin/env bash
# The Windows window under Wine as a person sees it: vuvuvive.exe opens its dialog, a
# screenshot is saved, Esc ends the program; then the real dialog with a candidate list.
#   screenshot.sh VUVUVIVE_EXE DIALOG_DRIVER_EXE SCREENSHOT_DIR
# Checks the caption, the client size (622 x 549 pixels on Linux, within 15 %) and that each
# text colour of the window is drawn. Run inside a Wine session (wine-session.sh run).
set -uo pipefail
program=$1 driver=$2 shots=$3
mkdir -p "$shots"
failed=0 passed=0
check() { if [[ "$2" == "$3" ]]; then passed=$((passed + 1)); else failed=$((failed + 1)); echo "FAIL: $1: got [$2] want [$3]"; fi; }

# Waits for the window 取名 of process PID, saves it as FILE.png and closes it with Esc.
shoot() {
  local pid=$1 file=$2 window=""
  for _ in $(seq 60); do
    window=$(xdotool search --name '^取名$' 2>/dev/null | head -n 1)
    [[ -n $window ]] && break
    sleep 0.5
  done
  check "$file: the window 取名 opens" "$([[ -n $window ]] && echo yes)" yes
  [[ -n $window ]] || return
  sleep 1.5  # its first painting
  import -window "$window" "$shots/$file.png"
  local size width height
  size=$(identify -format '%w %h' "$shots/$file.png")
  read -r width height <<< "$size"
  check "$file: client width $width near 622" "$(( width >= 529 && width <= 715 ))" 1
  check "$file: client height $height near 549" "$(( height >= 467 && height <= 631 ))" 1
  local colours
  colours=$(convert "$shots/$file.png" -format %c histogram:info:-)
  for colour in FF0000:title 0000FF:labels FF00FF:version 007F00:descriptions 000000:fields; do
    check "$file: ${colour#*:} drawn in #${colour%:*}" "$(grep -c "#${colour%:*} " <<< "$colours")" 1
  done
  xdotool key --window "$window" Escape 2>/dev/null
  local ended=no
  for _ in $(seq 40); do
    kill -0 "$pid" 2>/dev/null || { ended=yes; break; }
    sleep 0.5
  done
  check "$file: Esc ends the program" "$ended" yes
  kill "$pid" 2>/dev/null
}

wine "$program" >/dev/null 2>&1 &
shoot $! wine-dialog
wine "$driver" 'clear given2' query hold >/dev/null 2>/dev/null &
shoot $! wine-candidates
echo "screenshots: $passed passed, $failed failed"
[[ $failed -eq 0 ]]
