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

# One case of the Windows program against $work/want: its standard output and, with "exit", its
# status. Now and then, on a busy machine, Wine starts a program that then writes nothing at all
# (seen once in a few hundred runs, with piped input); a case that differs runs once more, and
# passes only if the second run agrees, with a line that shows what the first run gave.
windows_case() {  # name, input file or "", "exit" or "", then the command
  local name=$1 input=$2 with_status=$3 attempt status first=""
  shift 3
  for attempt in 1 2; do
    if [[ -n $input ]]; then
      cat "$input" | "$@" > "$work/got" 2> "$work/err"
    else
      "$@" > "$work/got" 2> "$work/err"
    fi
    status=$?
    [[ -n $with_status ]] && echo "exit $status" >> "$work/got"
    if cmp -s "$work/want" "$work/got"; then
      passed=$((passed + 1))
      [[ -n $first ]] && echo "RETRIED: $name: the first run under Wine gave $first"
      return
    fi
    first="status $status, $(wc -c < "$work/got") bytes out, stderr '$(head -c 200 "$work/err" | tr '\n' ' ')'"
  done
  compare "$name" "$work/want" "$work/got"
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
    windows_case "dialog: $line" "" exit wine "$windows" "${all[@]}"
    continue
  fi
  windows_case "arguments: $line" "" exit wine "$windows" "${cli_actions[@]}"
  "$linux" --gbk "${cli_actions[@]}" > "$work/want" 2>/dev/null
  windows_case "--gbk: $line" "" "" wine "$windows" --gbk "${cli_actions[@]}"
  printf '%s\r\n' "${cli_actions[@]}" > "$work/input"
  printf '%s\n' "${cli_actions[@]}" | "$linux" > "$work/want" 2>/dev/null
  windows_case "standard input: $line" "$work/input" "" wine "$windows"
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
