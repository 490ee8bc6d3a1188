#!/usr/bin/env bash
# naming-cli against what a hostile script gives it: a full disk, NUL bytes, every line end,
# bad actions of any size, and a system without the GBK converter.
#   naming_cli_robust_test.sh NAMING_CLI NAMING_CLI_WITHOUT_CONVERTERS
set -u
cli=$1
without=$2
fail=0
check() { if [[ "$2" != "$3" ]]; then echo "FAIL: $1: got [$2] want [$3]"; fail=1; fi; }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# Output that cannot be written is an error, whether the output is long or short.
for actions in "help result" "show" "--help"; do
  # shellcheck disable=SC2086
  "$cli" $actions > /dev/full 2> "$tmp/err"
  check "exit status of '$actions' into a full disk" "$?" "1"
  check "one line on stderr for '$actions'" "$(wc -l < "$tmp/err")" "1"
  check "the reason for '$actions'" "$(cat "$tmp/err")" "naming-cli: cannot write the output: No space left on device"
done

# An action holding a NUL is refused whole; the actions before it ran.
printf 'show\ntype surname 孙\0行者\nshow\n' | "$cli" > "$tmp/out" 2> "$tmp/err"
check "exit status of a NUL" "$?" "2"
check "the actions before the NUL ran" "$(grep -c '^double' "$tmp/out")" "1"
check "the NUL's message" "$(cat "$tmp/err")" "naming-cli: an action may not hold a NUL byte: 'type surname 孙\\0行者'"

# LF, CR LF and CR alone all end a line.
printf 'type surname 张\rdouble off\r\ntype given1 三\nshow' | "$cli" > "$tmp/out" 2> "$tmp/err"
check "exit status with mixed line ends" "$?" "0"
check "each line an action" "$(sed -n '1p;2p;3p' "$tmp/out")" "$(printf 'double\toff\nsurname\t张\ngiven1\t三')"

# A bad action is quoted on one line, escaped and cut.
"$cli" "$(printf 'bogus\nline\r\\r')" 2> "$tmp/err"
check "exit status of a bad action with line breaks" "$?" "2"
check "its message" "$(cat "$tmp/err")" \
  "naming-cli: unknown action 'bogus\\nline\\r\\\\r' (type, clear, double, query, help, show, result)"
head -c 10000000 /dev/zero | tr '\0' 'x' | "$cli" 2> "$tmp/err"
check "exit status of a 10 MB action" "$?" "2"
check "one line for it, cut at 80 characters" "$(cat "$tmp/err")" \
  "naming-cli: unknown action '$(printf 'x%.0s' {1..80})'… (10000000 bytes) (type, clear, double, query, help, show, result)"

# Without the converter: said once, before any action.
"$without" show > "$tmp/out" 2> "$tmp/err"
check "exit status without a converter" "$?" "1"
check "no output without a converter" "$(wc -c < "$tmp/out")" "0"
check "the missing converter named" "$(cat "$tmp/err")" \
  "naming-cli: no GBK converter: iconv cannot convert from WCHAR_T to GBK"

[[ $fail -eq 0 ]] && echo "naming-cli against bad input and output: all checks passed"
exit $fail
