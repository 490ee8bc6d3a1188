#!/usr/bin/env bash
# naming-cli judge and names as a script uses them: the README's examples, JSON that parses,
# exit codes, and the form's actions left as they were.
set -u
cli=$1
fail=0
check() { if [[ "$2" != "$3" ]]; then echo "FAIL: $1: got [$2] want [$3]"; fail=1; fi; }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

"$cli" judge 孙行者 孙行 > "$tmp/out"
check "judge exits 0" "$?" "0"
check "judge rows" "$(cut -f1-7 "$tmp/out" | tail -n 2)" "$(printf '孙行者\t10,6,10\t11\t16\t16\t26\t11\n孙行\t10,6\t11\t16\t7\t16\t')"
printf '孙行者\n张三\n' | "$cli" judge - --format json > "$tmp/json"
check "judge json parses" "$(python3 -c 'import json,sys; print(len(json.load(open(sys.argv[1]))))' "$tmp/json")" "2"
"$cli" names 孙 --limit 10 > "$tmp/names"
check "names exits 0" "$?" "0"
check "names header and ten rows" "$(wc -l < "$tmp/names")" "11"
check "the first names are names a child is given" "$(cut -f1 "$tmp/names" | sed -n 2,4p | tr '\n' ' ')" "孙明希 孙安德 孙德安 "
# The whole search is the engine tests' (name_tests); here the first rows, kept cheap.
"$cli" names 孙 --limit 3000 > "$tmp/names"
check "no character that no one names a child with, nor 孙 again" "$(cut -f1 "$tmp/names" | tail -n +2 | grep -c '[之乎者也不了的是在有我你他死病屎]\|^孙.*孙')" "0"
unnamed=$(head -n 1 "$tmp/names" | tr '\t' '\n' | grep -nx '不宜字' | cut -d: -f1)
columns=$(head -n 1 "$tmp/names" | tr '\t' '\n' | wc -l)
check "the columns of the lexicon come last" "$(head -n 1 "$tmp/names" | cut -f"$((unnamed + 1))"-)" "$(printf '性别倾向\t各字性别\t寓意\t规范字级\t字频\t提醒\t粤拼\t罗马字\t英文释义')"
check "no name marked" "$(cut -f"$unnamed" "$tmp/names" | tail -n +2 | sort -u)" ""
check "--all-words keeps them, marked" "$("$cli" names 孙 --single --all-words --limit 0 | grep $'^孙在\t' | cut -f1,"$unnamed")" "$(printf '孙在\t在')"
check "without it, not" "$("$cli" names 孙 --single --limit 0 | grep -c $'^孙在\t')" "0"
check "--all-words keeps the surname's own character" "$("$cli" names 孙 --all-words --first 子 --limit 0 | grep -c $'^孙子孙\t')" "1"
check "without it, not" "$("$cli" names 孙 --first 子 --limit 0 | grep -c $'^孙子孙\t')" "0"
check "a character outside the standard list is not chosen" "$("$cli" names 王 --single --chars all --limit 0 | grep -c '^王[勹厶]'$'\t')" "0"
check "--nonstandard chooses it, cautioned" "$("$cli" names 王 --single --chars all --nonstandard --limit 0 --format json | python3 -c 'import json,sys; print(" ".join(r["name"] + ":" + ",".join(r["cautions"]) for r in json.load(sys.stdin) if r["standard_levels"] == [None]))')" "王勹:不在通用规范汉字表：勹 王厶:不在通用规范汉字表：厶"
# Names from 关雎: with --from 诗经 a name is listed exactly when it passes the grids.
for surname in 孙 诸葛 李; do
  "$cli" names "$surname" --from 诗经 --chars all --limit 0 > "$tmp/from"
  for given in 窈窕 淑女 君子 关雎; do
    passes=$("$cli" judge "$surname$given" | tail -n 1 | cut -f24)
    listed=$(grep -c "^$surname$given"$'\t' "$tmp/from")
    check "$surname$given from 诗经 listed as it passes" "$passes $listed" "$([[ $passes == yes ]] && echo 'yes 1' || echo 'no 0')"
  done
done
"$cli" names 诸葛 --from 诗经 --chars all --limit 0 > "$tmp/from"
source=$(head -n 1 "$tmp/from" | tr '\t' '\n' | grep -nx '出处' | cut -d: -f1)
check "the source columns after the others" "$source" "$((columns + 1))"
check "诸葛窈窕 from 关雎" "$(grep $'^诸葛窈窕\t' "$tmp/from" | cut -f"$source"-$((source + 2)))" "$(printf '窈窕淑女\t诗经\t关雎')"
check "--from json keys" "$("$cli" names 孙 --from 诗经,楚辞 --limit 1 --format json | python3 -c 'import json,sys; r=json.load(sys.stdin)[0]; print(sorted(k for k in r if k.startswith("source")), r["source_line"].find(r["name"][1]) >= 0)')" "['source_author', 'source_count', 'source_line', 'source_title', 'source_work'] True"
"$cli" names 孙 --from 诗 > /dev/null 2> "$tmp/err"
check "an unknown work: status 2" "$?" "2"
check "an unknown work: one line naming the works" "$(cat "$tmp/err")" "naming-cli: names: --from: '诗' is not one of 诗经, 楚辞, 论语, 唐诗三百首, 宋词三百首"
check "judge marks 者" "$("$cli" judge --format json 孙行者 | python3 -c 'import json,sys; print(json.load(sys.stdin)[0]["unnamed_chars"])')" "['者']"
"$cli" names 孙 --element 木水 --girl --limit 20 > /dev/null
check "names with filters" "$?" "0"
"$cli" names 孙 --first 行 --format json > "$tmp/json"
check "names json parses" "$(python3 -c 'import json,sys; d=json.load(open(sys.argv[1])); print(all(r["name"].startswith("孙行") and r["passes"] for r in d))' "$tmp/json")" "True"
"$cli" names 孙 --single --chars all --limit 0 > "$tmp/names"
check "single names pass" "$(cut -f24 "$tmp/names" | tail -n +2 | sort -u)" "yes"
check "--gbk before the command" "$("$cli" --gbk judge 孙行 | iconv -f GBK -t UTF-8 | tail -n 1)" "$("$cli" judge 孙行 | tail -n 1)"

printf '孙行\n孙卨\n' | "$cli" judge - > "$tmp/out" 2> "$tmp/err"
check "judge exit status with a bad name" "$?" "1"
check "the good name still judged" "$(wc -l < "$tmp/out")" "2"
check "one line on stderr" "$(wc -l < "$tmp/err")" "1"
"$cli" names 卨 > "$tmp/out" 2> "$tmp/err"
check "names exit status with an unknown surname" "$?" "2"
check "nothing on stdout" "$(wc -c < "$tmp/out")" "0"
check "one line on stderr" "$(wc -l < "$tmp/err")" "1"
"$cli" names 孙 --limit many > /dev/null 2>&1
check "names exit status with a bad option" "$?" "2"
"$cli" --help | grep -q 'Order of names'
check "the help states the order" "$?" "0"
printf 'judge\n' | "$cli" > /dev/null 2>&1
check "judge is no action on standard input" "$?" "2"
[[ $fail -eq 0 ]] && echo "naming-cli judge and names: all checks passed"
exit $fail
