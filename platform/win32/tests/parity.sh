#!/usr/bin/env bash
# Runs each action list of a table through the Linux naming-cli and through a Windows program
# under Wine, and fails unless their standard output and exit status agree byte for byte.
#   parity.sh cli LINUX_CLI NAMING_CLI_EXE TABLE      naming-cli.exe: arguments, --gbk, stdin
#   parity.sh dialog LINUX_CLI DIALOG_DRIVER_EXE TABLE the real dialog, driven by its messages
# Run inside a Wine session (wine-session.sh run).
set -uo pipefail
mode=$1 linux=$2 windows=$3 table=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0 passed=0

compare() {  # name, then the two files
  if cmp -s "$2" "$3"; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    echo "FAIL: $1"
    diff <(head -c 2000 "$2") <(head -c 2000 "$3") | head -n 12
  fi
}

while IFS= read -r line; do
  [[ -z $line || $line == \#* ]] && continue
  IFS=$'\t' read -r -a all <<< "$line"
  cli_actions=()
  for action in "${all[@]}"; do
    [[ $action == key\ * || $action == focus\ * ]] || cli_actions+=("$action")
  done
  "$linux" "${cli_actions[@]}" > "$work/want" 2>/dev/null
  echo "exit $?" >> "$work/want"
  if [[ $mode == dialog ]]; then
    wine "$windows" "${all[@]}" > "$work/got" 2>/dev/null
    echo "exit $?" >> "$work/got"
    compare "dialog: $line" "$work/want" "$work/got"
    continue
  fi
  wine "$windows" "${cli_actions[@]}" > "$work/got" 2>/dev/null
  echo "exit $?" >> "$work/got"
  compare "arguments: $line" "$work/want" "$work/got"
  "$linux" --gbk "${cli_actions[@]}" > "$work/want" 2>/dev/null
  wine "$windows" --gbk "${cli_actions[@]}" > "$work/got" 2>/dev/null
  compare "--gbk: $line" "$work/want" "$work/got"
  printf '%s\r\n' "${cli_actions[@]}" | wine "$windows" > "$work/got" 2>/dev/null
  printf '%s\n' "${cli_actions[@]}" | "$linux" > "$work/want" 2>/dev/null
  compare "standard input: $line" "$work/want" "$work/got"
done < "$table"

if [[ $mode == dialog ]]; then
  # What only a window has: F1 reaches the standard help command, Esc closes the window.
  printf 'open\tyes\nhelp_commands\t1\n' > "$work/want"
  wine "$windows" 'focus given2' 'key f1' state > "$work/got" 2>/dev/null
  compare "dialog: F1 in a field is the help command" "$work/want" "$work/got"
  printf 'open\tno\nhelp_commands\t0\n' > "$work/want"
  wine "$windows" 'key escape' state > "$work/got" 2>/dev/null
  compare "dialog: Esc closes the window" "$work/want" "$work/got"
  # A bad action: one line on standard error, status 2, the actions before it ran.
  wine "$windows" show 'type nowhere x' show > "$work/got" 2> "$work/err"
  status=$?
  printf '%s\n' "$status $(grep -c '^double' "$work/got") $(wc -l < "$work/err")" > "$work/got"
  printf '2 1 1\n' > "$work/want"
  compare "dialog: a bad action" "$work/want" "$work/got"
fi

echo "$mode parity: $passed passed, $failed failed"
[[ $failed -eq 0 ]]
