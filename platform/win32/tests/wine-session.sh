#!/usr/bin/env bash
# A throwaway Wine session for the tests: a Wine prefix and an Xvfb display under SESSION_DIR.
#   wine-session.sh start SESSION_DIR     creates the prefix (once), its fonts, starts Xvfb
#   wine-session.sh stop SESSION_DIR      stops that Xvfb
#   wine-session.sh run SESSION_DIR CMD…  runs CMD with WINEPREFIX and DISPLAY of the session
# The prefix has no Windows fonts: 宋体/SimSun and Arial are replaced by AR PL UMing CN and
# Liberation Sans. The session's wineserver and the services it starts get no standard streams
# of a test (a test's output would stay open behind them); like Xvfb, they end at the stop, or
# after 20 minutes should the stop never come.
set -euo pipefail
command=$1 dir=$2
shift 2
export WINEPREFIX="$dir/prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" WINEARCH=win64

case $command in
start)
  mkdir -p "$dir"
  if [[ -f "$dir/xvfb.pid" ]] && kill -0 "$(cat "$dir/xvfb.pid")" 2>/dev/null; then
    exit 0
  fi
  # At most 20 minutes, should the stop never come.
  timeout 1200 Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$dir/display" >/dev/null 2>&1 &
  echo $! > "$dir/xvfb.pid"
  for _ in $(seq 100); do [[ -s "$dir/display" ]] && break; sleep 0.1; done
  [[ -s "$dir/display" ]] || { echo "wine-session: Xvfb did not start" >&2; exit 1; }
  export DISPLAY=":$(cat "$dir/display")"
  mkdir -p "$WINEPREFIX"
  timeout 1200 wineserver -f -p </dev/null >/dev/null 2>&1 &
  echo $! > "$dir/wineserver.pid"
  if [[ ! -f "$dir/prefix/.fonts-set" ]]; then
    wineboot -i </dev/null >/dev/null 2>&1
    reg="$dir/fonts.reg"
    python3 - "$reg" <<'PY'
import sys
text = ('Windows Registry Editor Version 5.00\r\n\r\n'
        '[HKEY_CURRENT_USER\\Software\\Wine\\Fonts\\Replacements]\r\n'
        '"宋体"="AR PL UMing CN"\r\n"SimSun"="AR PL UMing CN"\r\n"Arial"="Liberation Sans"\r\n')
open(sys.argv[1], 'wb').write(b'\xff\xfe' + text.encode('utf-16-le'))
PY
    wine regedit /S "$(winepath -w "$reg")" </dev/null >/dev/null 2>&1 || true
    touch "$dir/prefix/.fonts-set"
  fi
  # The services start now, outside any test.
  wineboot </dev/null >/dev/null 2>&1
  ;;
stop)
  if [[ -f "$dir/wineserver.pid" ]]; then
    wineserver -k </dev/null >/dev/null 2>&1 || true
    kill "$(cat "$dir/wineserver.pid")" 2>/dev/null || true
    rm -f "$dir/wineserver.pid"
  fi
  if [[ -f "$dir/xvfb.pid" ]]; then
    kill "$(cat "$dir/xvfb.pid")" 2>/dev/null || true
    rm -f "$dir/xvfb.pid" "$dir/display"
  fi
  ;;
run)
  [[ -s "$dir/display" ]] || { echo "wine-session: no session in $dir (start it first)" >&2; exit 1; }
  export DISPLAY=":$(cat "$dir/display")"
  exec "$@"
  ;;
*)
  echo "wine-session: start, stop or run" >&2
  exit 2
  ;;
esac
