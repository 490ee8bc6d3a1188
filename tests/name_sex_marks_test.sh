#!/usr/bin/env bash
# tools/gen_name_sex.py on a few characters whose counts sit on either side of its lines: the
# lean is of the shares of each sex's total (men's names twice as many here), 3/4 or more is 男,
# 1/4 or less 女, fewer than 100 names keep the team's mark, a kept mark stands against the
# counts, and nothing of a line but its mark changes.
set -u
root=$1
fail=0
check() { if [[ "$2" != "$3" ]]; then echo "FAIL: $1: got [$2] want [$3]"; fail=1; fi; }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# 2,000 men's names and 1,000 women's.
cat > "$tmp/counts.csv" <<'CSV'
char,male,female
强,1160,20
娟,40,600
文,400,200
界,120,20
下,119,20
丽,40,60
宇,90,10
少,30,40
一,1,30
CSV
printf '%s\n' '强 中 常用 经典 qiáng 强健' '娟 中 少用 juān 秀美' '文 男 常用 经典 wén 文采' '界 中 不宜 jiè 界限' \
  '下 男 不宜 xià 下方' '丽 中 常用 年代 lì 美丽' '宇 男 常用 当代 yǔ 宇宙' '少 女 少用 shào 年少' \
  '一 男 不宜 yī 一' | iconv -f UTF-8 -t GBK > "$tmp/lexicon.txt"
printf '宇\t中\tthe team reads it so\n' > "$tmp/kept.txt"

python3 "$root/tools/gen_name_sex.py" --counts "$tmp/counts.csv" --kept "$tmp/kept.txt" \
  --lexicon "$tmp/lexicon.txt" --out "$tmp/out.txt" > "$tmp/figures"
check "the tool runs" "$?" "0"
# 强 0.97; 娟 0.03; 文 1/2; 界 exactly 3/4; 下 just below; 丽 exactly 1/4 (40/2000 against 60/1000
# is 1/4); 宇 0.82 by the counts, kept 中; 少 and 一 under 100 names: the team's marks.
check "marks" "$(iconv -f GBK -t UTF-8 "$tmp/out.txt" | cut -d' ' -f1,2 | tr '\n' ' ')" \
  "强 男 娟 女 文 中 界 男 下 中 丽 女 宇 中 少 女 一 男 "
check "the rest of each line as it was" "$(iconv -f GBK -t UTF-8 "$tmp/out.txt" | cut -d' ' -f3-)" \
  "$(iconv -f GBK -t UTF-8 "$tmp/lexicon.txt" | cut -d' ' -f3-)"
check "figures" "$(sed -n 2p "$tmp/figures")" \
  "- sex marks of the lexicon: 6 from the counts, 2 the team's (fewer than 100 names), 1 kept against the counts"
check "the kept mark is quoted with its reason" "$(sed -n 3p "$tmp/figures")" \
  "- sex mark kept: 宇 中, lean 0.818 (90 men, 10 women): the team reads it so"

# A kept mark that the counts give already says nothing: refused.
printf '强\t男\tno reason needed\n' > "$tmp/kept.txt"
python3 "$root/tools/gen_name_sex.py" --counts "$tmp/counts.csv" --kept "$tmp/kept.txt" \
  --lexicon "$tmp/lexicon.txt" --out "$tmp/out.txt" > /dev/null 2> "$tmp/err"
check "a kept mark the counts give is refused" "$?" "1"
# A kept mark without a reason is refused.
printf '宇\t中\n' > "$tmp/kept.txt"
python3 "$root/tools/gen_name_sex.py" --counts "$tmp/counts.csv" --kept "$tmp/kept.txt" \
  --lexicon "$tmp/lexicon.txt" --out "$tmp/out.txt" > /dev/null 2> "$tmp/err"
check "a kept mark without a reason is refused" "$?" "1"
exit $fail
