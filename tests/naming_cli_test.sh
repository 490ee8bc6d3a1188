#!/usr/bin/env bash
# naming-cli as a script uses it: actions from arguments and from standard input, exit codes.
set -u
cli=$1
fail=0
check() { if [[ "$2" != "$3" ]]; then echo "FAIL: $1: got [$2] want [$3]"; fail=1; fi; }

check "second-character list" "$("$cli" 'type given2' query result | head -n 1 | tr -d '\r')" "名<第二个字>可用字如下:"
check "stdin actions" "$(printf 'type surname 张\r\ndouble off\nshow\n' | "$cli" | sed -n '1p;9p')" \
  "$(printf 'double\toff\nsurname_strokes\t11')"
check "a trail byte 0x5C is not escaped" "$("$cli" 'clear given1' 'clear given2' query show | grep -c '匼(木)')" "1"
"$cli" show bogus show > /tmp/naming-cli-out.$$ 2> /tmp/naming-cli-err.$$
check "exit status of a bad action" "$?" "2"
check "actions before it ran" "$(grep -c '^double' /tmp/naming-cli-out.$$)" "1"
check "one line on stderr" "$(wc -l < /tmp/naming-cli-err.$$)" "1"
printf 'query\nnope\nquery\n' | "$cli" > /dev/null 2>&1
check "exit status on stdin" "$?" "2"
rm -f /tmp/naming-cli-out.$$ /tmp/naming-cli-err.$$
[[ $fail -eq 0 ]] && echo "naming-cli: all checks passed"
exit $fail
