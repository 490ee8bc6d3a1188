#!/usr/bin/env python3
"""Builds the built-in GBK text of name use: how many real given names hold each dictionary character.

Inputs (see tools/README.md for where they come from and the method):
  --poetry DIR     the unpacked chinese-poetry package (the folder holding dist/)
  --opencc CMD     the opencc command (t2s.json is used)
  --dict FILE      the stroke dictionary (GBK), whose characters the text may hold
  --out DIR        where name_use.txt is written
Standard library only.
"""
import json
import os
import re
import sys

from text_sources import dictionary_characters, number, poetry_arguments, simplified

# The author files of 全唐诗, 宋诗 and 宋词.
AUTHOR_FILES = [
    "dist/quantangshi/authors.tang.json",
    "dist/quantangshi/authors.song.json",
    "dist/songci/author.song.json",
]
SURNAME_FILE = "dist/mengxue/baijiaxing.json"

# The two-character surnames of the 百家姓, simplified. Its text does not mark them, and its
# last lines mix them with single surnames (呼延 归 海, 第五 言 福).
COMPOUND_SURNAMES = (
    "万俟 司马 上官 欧阳 夏侯 诸葛 闻人 东方 赫连 皇甫 尉迟 公羊 澹台 公冶 宗政 濮阳 淳于 单于 太叔 申屠"
    " 公孙 仲孙 轩辕 令狐 钟离 宇文 长孙 慕容 鲜于 闾丘 司徒 司空 亓官 司寇 子车 颛孙 端木 巫马 公西"
    " 漆雕 乐正 壤驷 公良 拓跋 夹谷 宰父 谷梁 段干 百里 东郭 南门 呼延 羊舌 微生 梁丘 左丘 东门 西门"
    " 伯赏 南宫 第五"
).split()
# The 百家姓 closes with these words, which are no surnames.
SURNAME_LIST_END = "百家姓终"

# A name that starts with one of these is a monk's or nun's name; one whose given part ends
# with one of these is a title, a rank, a kinship or an office, not a given name (宋太祖, 徐贤妃,
# 严禅师, 单氏, 于本大妻, 任推官, 黄通判); a studio name ends with 斋; 某 stands for a given name
# nobody recorded.
RELIGIOUS_PREFIXES = ("释", "僧", "尼")
TITLE_ENDINGS = (
    "皇帝", "帝", "皇后", "后", "太后", "妃", "嫔", "太子", "公主", "县主", "夫人", "太祖", "太宗", "高祖",
    "高宗", "中宗", "上人", "禅师", "法师", "大师", "和尚", "长老", "道人", "道士", "真人", "仙姑", "仙",
    "居士", "山人", "处士", "先生", "秀才", "书生", "氏", "妻", "妾", "女", "母", "姬", "妓", "翁", "媪",
    "官", "院", "令", "守", "丞", "尉", "阁", "录", "相公", "学士", "侍郎", "员外", "朝奉", "通判", "常侍",
    "尚书", "御史", "参军", "主簿", "教授", "博士", "舍人", "拾遗", "郎中", "僧", "郎", "斋", "某",
)




def surnames(poetry, opencc):
    with open(os.path.join(poetry, SURNAME_FILE), encoding="utf-8") as fh:
        text = "".join(json.load(fh)["paragraphs"])
    text = re.sub(r"[，。\s]", "", simplified([text], opencc, "gen_name_use")[0])
    if not text.endswith(SURNAME_LIST_END):
        sys.exit(f"gen_name_use: {SURNAME_FILE} does not end with {SURNAME_LIST_END}")
    text = text[:-len(SURNAME_LIST_END)]
    compound, single = set(), set()
    at = 0
    while at < len(text):
        if text[at:at + 2] in COMPOUND_SURNAMES:
            compound.add(text[at:at + 2])
            at += 2
        else:
            single.add(text[at])
            at += 1
    missing = set(COMPOUND_SURNAMES) - compound
    if missing:
        sys.exit(f"gen_name_use: not in the 百家姓: {' '.join(sorted(missing))}")
    return compound, single


def given_name(name, compound, single):
    """The given part of a recorded name, or None when it is not a surname and a given name."""
    if not re.fullmatch(r"[\u4e00-\u9fff]+", name) or name.startswith(RELIGIOUS_PREFIXES):
        return None
    if name[:2] in compound and len(name) > 2:
        given = name[2:]
    elif name[0] in single:
        given = name[1:]
    else:
        return None
    if not 1 <= len(given) <= 2 or given.endswith(TITLE_ENDINGS):
        return None
    return given






def main():
    args = poetry_arguments(__doc__)

    recorded = []
    for name in AUTHOR_FILES:
        with open(os.path.join(args.poetry, name), encoding="utf-8") as fh:
            recorded += [author["name"].strip() for author in json.load(fh)]
    names = sorted(set(simplified(recorded, args.opencc, "gen_name_use")))
    compound, single = surnames(args.poetry, args.opencc)
    kept = {}
    for name in names:
        given = given_name(name, compound, single)
        if given is not None:
            kept[name] = given

    use = {}
    for given in kept.values():
        for c in set(given):
            use[c] = use.get(c, 0) + 1
    in_dictionary = dictionary_characters(args.dict)
    rows = sorted(((c, n) for c, n in use.items() if c in in_dictionary),
                  key=lambda row: (-row[1], row[0].encode("gbk")))
    text = "".join(f"{c} {n}\n" for c, n in rows)

    os.makedirs(args.out, exist_ok=True)
    with open(os.path.join(args.out, "name_use.txt"), "wb") as fh:
        fh.write(text.encode("gbk"))
    print(f"- name use: {number(len(recorded))} author entries, {number(len(names))} names read,"
          f" {number(len(kept))} names kept, {number(len(use))} characters seen")
    print(f"- name use text: {number(len(rows))} dictionary characters, {number(len(text.encode('gbk')))} bytes;"
          f" most used: {' '.join(f'{c} {n}' for c, n in rows[:10])}")


if __name__ == "__main__":
    main()
