#!/usr/bin/env bash
# naming-cli against what a hostile script gives it: a full disk, NUL bytes, every line end,
# bad actions and lines of any size, options among names, control characters, and a system
# without the GBK converter.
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

# judge over a line of a gigabyte, made as it is read, in a memory limit: refused from its first
# bytes, the names after it judged. Under AddressSanitizer, whose shadow memory no ulimit -v
# leaves room for, the limit is its own: no allocation over 32 MB, no more than 200 MB resident.
limited() {
  if grep -q __asan_init "$cli"; then
    ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}hard_rss_limit_mb=200:max_allocation_size_mb=32 "$@"
  else
    (ulimit -v 262144 && "$@")
  fi
}
{ head -c 1073741824 /dev/zero | tr '\0' a; printf '\n孙行者\n'; } | limited "$cli" judge - > "$tmp/out" 2> "$tmp/err"
check "exit status of a line of a gigabyte" "$?" "1"
check "its message, 20 characters quoted" "$(cat "$tmp/err")" \
  "naming-cli: judge: line 1: longer than any name: '$(printf 'a%.0s' {1..20})'… (1073741824 bytes)"
check "the name after it judged" "$(cut -f1 "$tmp/out" | tail -n 1)" "孙行者"

# So is an action longer than any: refused unheld, after the actions before it.
{ printf 'show\n'; head -c 268435456 /dev/zero | tr '\0' a; printf '\nshow\n'; } | limited "$cli" > "$tmp/out" 2> "$tmp/err"
check "exit status of an action of 256 MB" "$?" "2"
check "the show before it ran, not the one after" "$(grep -c '^double' "$tmp/out")" "1"
check "its message" "$(cat "$tmp/err")" \
  "naming-cli: an action may be at most 16777216 bytes: '$(printf 'a%.0s' {1..80})'… (268435456 bytes)"

# A refused name costs no write of its own: ten thousand of them are written in blocks, as
# their rows would be. The writes are the process's, counted by the kernel for the shell that
# waited for it.
writes() { sh -c '"$1" judge - < "$2" > /dev/null 2>&1; sed -n "s/^syscw: //p" /proc/$$/io' sh "$cli" "$1"; }
yes '孙卨' | head -n 10000 > "$tmp/refused"
yes '孙行者' | head -n 10000 > "$tmp/judged"
refused=$(writes "$tmp/refused") judged=$(writes "$tmp/judged")
check "10,000 refused names in fewer than 1,000 writes ($refused)" "$((refused < 1000))" "1"
check "refused names cost about the writes of judged ones ($refused, $judged)" "$((refused <= 4 * judged + 20))" "1"

# A list handed over by xargs is judged as it stands: a line that looks like an option is a
# name that cannot be judged, and recounts nothing.
printf '孙行者\n--strokes=written\n' | xargs "$cli" judge -- > "$tmp/out" 2> "$tmp/err"
check "exit status of an option in a list (xargs: 123 for 1)" "$?" "123"
check "the list's name counted as ever" "$(cut -f2 "$tmp/out" | tail -n 1)" "10,6,10"
printf -- '--strokes=written\n孙行者\n' | "$cli" judge - > "$tmp/out" 2> "$tmp/err"
check "a line of judge - is a name" "$(cut -f2 "$tmp/out" | tail -n 1)" "10,6,10"

# What a terminal would act on reaches it escaped.
printf '\033]0;owned\007孙\n\342\200\256孙行者\n' | "$cli" judge - 2> "$tmp/err" > /dev/null
check "no control character in judge's messages" "$(tr -d '\n' < "$tmp/err" | LC_ALL=C grep -c $'[\x01-\x1f\x7f]')" "0"
check "ESC and U+202E shown as escapes" "$(grep -o '\\x1b\|\\u202e' "$tmp/err" | sort -u | tr '\n' ' ')" '\u202e \x1b '

# Without the converter: said once, before any action.
"$without" show > "$tmp/out" 2> "$tmp/err"
check "exit status without a converter" "$?" "1"
check "no output without a converter" "$(wc -c < "$tmp/out")" "0"
check "the missing converter named" "$(cat "$tmp/err")" \
  "naming-cli: no GBK converter: iconv cannot convert from WCHAR_T to GBK"

[[ $fail -eq 0 ]] && echo "naming-cli against bad input and output: all checks passed"
exit $fail
