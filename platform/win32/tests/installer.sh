#!/usr/bin/env bash
# The installer under Wine: a silent per-user install puts the programs, the web page, the
# read-me, the Start-menu shortcuts and the uninstall entry in place, and the program it
# installed runs; the uninstaller then removes every one of them.
#   installer.sh SETUP_EXE
# Run inside a Wine session (wine-session.sh run).
set -uo pipefail
setup=$1
failed=0 passed=0
check() { if [[ "$2" == "$3" ]]; then passed=$((passed + 1)); else failed=$((failed + 1)); echo "FAIL: $1: got [$2] want [$3]"; fi; }
profile=$(winepath -u "$(wine cmd /c 'echo %USERPROFILE%' 2>/dev/null | tr -d '\r')" 2>/dev/null)
home="$profile/AppData/Local/Programs/vuvuvive"
shortcut="$profile/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/vuvuvive 五格取名.lnk"
page_shortcut="$profile/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/起名 (vuvuvive).lnk"
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\vuvuvive'

wine "$setup" /S >/dev/null 2>&1
check "installer exit status" "$?" 0
for file in vuvuvive.exe naming-cli.exe vuvuvive-web.html README.txt uninstall.exe; do
  check "installed $file" "$([[ -f $home/$file ]] && echo yes)" yes
done
check "Start-menu shortcut" "$([[ -f $shortcut ]] && echo yes)" yes
check "the page's Start-menu shortcut" "$([[ -f $page_shortcut ]] && echo yes)" yes
check "uninstall entry" "$(wine reg query "$key" /v UninstallString >/dev/null 2>&1 && echo yes)" yes
check "the installed naming-cli runs" "$(wine "$home/naming-cli.exe" 'type surname 张' show 2>/dev/null | sed -n 9p)" \
  "$(printf 'surname_strokes\t11')"

# The uninstaller copies itself away and returns at once: wait for its work.
wine "$home/uninstall.exe" /S >/dev/null 2>&1
for _ in $(seq 60); do
  [[ -e $home || -e $shortcut || -e $page_shortcut ]] || break
  sleep 0.5
done
check "uninstalled folder" "$([[ -e $home ]] && echo left)" ""
check "uninstalled shortcut" "$([[ -e $shortcut ]] && echo left)" ""
check "uninstalled page shortcut" "$([[ -e $page_shortcut ]] && echo left)" ""
check "uninstalled entry" "$(wine reg query "$key" >/dev/null 2>&1 && echo left)" ""
echo "installer: $passed passed, $failed failed"
[[ $failed -eq 0 ]]
