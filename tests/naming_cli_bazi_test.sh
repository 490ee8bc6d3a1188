#!/usr/bin/env bash
# naming-cli bazi as a script uses it: JSON that parses with the documented keys, the TSV row,
# the exit status and one line on standard error for bad input, and its lines in --help.
set -u
cli=$1
fail=0
check() { if [[ "$2" != "$3" ]]; then echo "FAIL: $1: got [$2] want [$3]"; fail=1; fi; }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

"$cli" bazi 2000-01-01 00:00 --format json > "$tmp/json"
check "bazi exits 0" "$?" "0"
check "bazi json" "$(python3 -c '
import json, sys
d = json.load(open(sys.argv[1]))
print(" ".join(d["pillars"]), "".join(d["elements"]), ",".join(k + str(v) for k, v in d["counts"].items()),
      d["missing"], d["zodiac"], d["late_zi"])' "$tmp/json")" "己卯 丙子 戊午 壬子 土木火水土火水水 金0,木1,水3,火2,土2 ['金'] 兔 next"
check "bazi tsv row" "$("$cli" bazi 1988-02-15 23:30 --late-zi same | tail -n 1 | cut -f1-4,11-13)" \
  "$(printf '戊辰\t甲寅\t庚子\t戊子\t五行缺火\t龙\tsame')"
# As people type them, from the command line too; a date alone leaves the hour pillar null.
check "bazi in typed forms" "$("$cli" bazi '2000年1月1日' '0点' | tail -n 1 | cut -f1-4)" "$(printf '己卯\t丙子\t戊午\t壬子')"
check "bazi of a date alone" "$("$cli" bazi 2000/1/1 --format json | python3 -c 'import json, sys; print(json.load(sys.stdin)["pillars"])')" \
  "['己卯', '丙子', '戊午', None]"
# The chart in full, the day master's strength with its parts, both methods side by side.
check "bazi strength and methods" "$("$cli" bazi 2024-03-15 08:30 --format json | python3 -c '
import json, sys
d = json.load(sys.stdin)
s = d["strength"]
print(d["day_master"], s["verdict"], s["score"], s["de_ling"], s["de_di"], s["de_shi"], "".join(d["favoured"]["fuyi"]),
      "".join(d["favoured"]["buque"]), d["nayin"][2], "".join(d["hidden_stems"][2]), d["ten_gods"]["stems"][0])')" \
  "戊 身弱 40 0 16 20 火土 金水 城头土 甲丙戊 七杀"
check "bazi of a date alone: twelve hours" "$("$cli" bazi 2024-03-15 --format json | python3 -c '
import json, sys
d = json.load(sys.stdin)
print(len(d["hours"]), "".join(h["branch"] for h in d["hours"]), "".join(d["favoured"]["fuyi"]), d["strength"])')" \
  "12 子丑寅卯辰巳午未申酉戌亥 火土 None"
"$cli" names 李 --birth '2024-03-15 08:30' --limit 1 > "$tmp/out" 2> "$tmp/err"
check "names --birth exits 0" "$?" "0"
check "names --birth says it follows 扶抑" "$(cat "$tmp/err")" \
  "naming-cli: names: --birth: 日主戊土 身弱 (40: 得令 0/20, 得地 16/40, 得势 20/30); names follow 扶抑: 火土 (补缺: 金水 instead)"
for bad in "2001-02-29 12:00" "2000-01-01 24:00" "1899-12-31 12:00" "2000-01-01 12:00 --longitude -181"; do
  # shellcheck disable=SC2086
  "$cli" bazi $bad > "$tmp/out" 2> "$tmp/err"
  check "bazi $bad exits 2" "$?" "2"
  check "bazi $bad: nothing on stdout" "$(wc -c < "$tmp/out")" "0"
  check "bazi $bad: one line on stderr" "$(wc -l < "$tmp/err")" "1"
done
"$cli" --help | grep -q 'naming-cli \[--gbk\] bazi DATE \[TIME\]'
check "the help shows bazi" "$?" "0"

[[ $fail -eq 0 ]] && echo "naming-cli bazi: all checks passed"
exit $fail
