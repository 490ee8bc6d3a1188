#!/usr/bin/env python3
"""The README and docs/ as a newcomer follows them: the README's two set-up commands are there and
can be run, and every relative link and image of README.md, docs/*.md, CONTRIBUTING.md and the
folders' READMEs leads somewhere, a #fragment to a heading of the file it names. A move of a text cannot leave a dead link behind.
The checker is tested too, on small trees with a fault planted in each.
  docs_links_test.py ROOT"""
import glob
import os
import re
import sys
import tempfile
import unittest

SET_UP_COMMANDS = ("tools/run", "tools/test")
LINK = re.compile(r"!?\[[^\]]*\]\(\s*<?([^)\s>]+)>?(?:\s+\"[^\"]*\")?\s*\)")
HTML_LINK = re.compile(r"""<(?:a|img)\b[^>]*?\b(?:href|src)\s*=\s*["']([^"']+)["']""", re.I)
CODE_SPAN = re.compile(r"(`+)(.+?)\1")


def documents(root):
    """The files a reader of the README is sent through: it, docs/, CONTRIBUTING.md and each
    folder's own README."""
    docs = os.path.join(root, "docs")
    names = sorted(name for name in os.listdir(docs) if name.endswith(".md")) if os.path.isdir(docs) else []
    found = [os.path.join(root, "README.md")] + [os.path.join(docs, name) for name in names]
    found += [os.path.join(root, "CONTRIBUTING.md")] if os.path.isfile(os.path.join(root, "CONTRIBUTING.md")) else []
    return found + sorted(glob.glob(os.path.join(root, "*", "README.md")))


def prose_lines(text):
    """The lines outside fenced code, with code spans blanked: a link written as code is an
    example, not a link."""
    fenced = False
    for number, line in enumerate(text.split("\n"), 1):
        if line.lstrip().startswith("```"):
            fenced = not fenced
            continue
        if not fenced:
            yield number, CODE_SPAN.sub(lambda m: " " * len(m.group(0)), line)


def heading_anchors(path):
    """The fragments GitHub gives the file's headings: lower case, punctuation dropped, each
    blank a hyphen, a repeated one numbered."""
    with open(path, encoding="utf-8") as f:
        text = f.read()
    anchors, seen = set(), {}
    fenced = False
    for line in text.split("\n"):
        if line.lstrip().startswith("```"):
            fenced = not fenced
        match = None if fenced else re.match(r"^ {0,3}#{1,6}\s+(.*?)\s*#*\s*$", line)
        if not match:
            continue
        title = re.sub(r"!?\[([^\]]*)\]\([^)]*\)", r"\1", match.group(1)).replace("`", "")
        slug = re.sub(r"[^\w\- ]", "", title.lower()).replace(" ", "-")
        count = seen.get(slug, 0)
        seen[slug] = count + 1
        anchors.add(slug if count == 0 else f"{slug}-{count}")
    return anchors


def link_problems(root):
    problems = []
    for path in documents(root):
        shown = os.path.relpath(path, root)
        if not os.path.isfile(path):
            problems.append(f"{shown}: missing")
            continue
        with open(path, encoding="utf-8") as f:
            text = f.read()
        for number, line in prose_lines(text):
            for target in LINK.findall(line) + HTML_LINK.findall(line):
                if re.match(r"^[a-z][a-z0-9+.-]*:", target, re.I):
                    continue  # an address on the web or mail, not a file of the tree
                file_part, _, fragment = target.partition("#")
                file_part = re.sub(r"%([0-9A-Fa-f]{2})", lambda m: chr(int(m.group(1), 16)), file_part)
                linked = os.path.normpath(os.path.join(os.path.dirname(path), file_part)) if file_part else path
                where = f"{shown}:{number}: {target}"
                if not os.path.exists(linked):
                    problems.append(f"{where}: no such file")
                elif fragment:
                    if not linked.endswith(".md") or os.path.isdir(linked):
                        problems.append(f"{where}: a fragment into a file without headings")
                    elif fragment not in heading_anchors(linked):
                        problems.append(f"{where}: no such heading")
    return problems


def command_problems(root):
    """Each set-up command stands alone on a code line of the README, and every tools/ command
    the README shows is a program that can be run."""
    readme = os.path.join(root, "README.md")
    if not os.path.isfile(readme):
        return ["README.md: missing"]
    with open(readme, encoding="utf-8") as f:
        code = [line.strip() for line in f.read().split("\n") if line.startswith("    ")]
    problems = [f"README.md: no code line '{c}'" for c in SET_UP_COMMANDS if c not in code]
    for line in code:
        if line.startswith("tools/"):
            program = line.split()[0]
            if not os.access(os.path.join(root, program), os.X_OK):
                problems.append(f"README.md: '{program}' is not an executable file")
    return problems


class TreeTest(unittest.TestCase):
    def test_the_repository(self):
        self.assertEqual(command_problems(ROOT), [])
        self.assertEqual(link_problems(ROOT), [])


class CheckerTest(unittest.TestCase):
    """A small tree that passes, then one fault planted at a time."""

    GOOD = {
        "README.md": "# Tool\n\n    tools/run\n    tools/test\n\n![shot](docs/images/a.png)\n"
                     "See [the CLI](docs/cli.md#命令行--naming-cli), [again](docs/cli.md#命令行--naming-cli-1)"
                     " and [web](https://example.org/x.md#nowhere).\n"
                     "`[code](not/a/link.md)`\n\n## 许可 · Licence\n",
        "docs/cli.md": "# 命令行 · naming-cli\n\n## 命令行 · naming-cli\n\n"
                       "### The address (`page/page-address.js`)\n\n"
                       "Back to [the top](../README.md#许可--licence), [here](#the-address-pagepage-addressjs).\n"
                       "```\n[fenced](nowhere.md)\n```\n",
        "docs/images/a.png": "",
        "tools/run": "#!/bin/sh\n",
        "tools/test": "#!/bin/sh\n",
    }

    def tree(self, changes):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        files = dict(self.GOOD)
        files.update(changes)
        for name, text in files.items():
            if text is None:
                continue
            path = os.path.join(folder.name, name)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "w", encoding="utf-8") as f:
                f.write(text)
            if name.startswith("tools/"):
                os.chmod(path, 0o755)
        return folder.name

    def test_the_good_tree_passes(self):
        root = self.tree({})
        self.assertEqual(link_problems(root), [])
        self.assertEqual(command_problems(root), [])

    def test_each_planted_fault_is_named(self):
        readme = self.GOOD["README.md"]
        cli = self.GOOD["docs/cli.md"]
        cases = [  # what is changed | what the complaint must say
            ({"docs/cli.md": cli + "[gone](moved.md)\n"}, "docs/cli.md:11: moved.md: no such file"),
            ({"README.md": readme + "[gone](docs/web.md)\n"}, "README.md:11: docs/web.md: no such file"),
            ({"web/README.md": "[gone](../docs/web.md)\n"}, "web/README.md:1: ../docs/web.md: no such file"),
            ({"docs/images/a.png": None}, "docs/images/a.png: no such file"),
            ({"README.md": readme + '<img src="docs/images/b.png">\n'}, "docs/images/b.png: no such file"),
            ({"README.md": readme.replace("naming-cli-1", "naming-cli-2")}, "naming-cli-2: no such heading"),
            ({"docs/cli.md": cli.replace("许可--licence", "licence")}, "README.md#licence: no such heading"),
            ({"docs/cli.md": cli.replace("(#the-address", "(#an-address")}, "#an-address-pagepage-addressjs: no such heading"),
            ({"README.md": readme + "[tool](tools/run#x)\n"}, "tools/run#x: a fragment into a file without headings"),
        ]
        for change, complaint in cases:
            with self.subTest(complaint=complaint):
                problems = link_problems(self.tree(change))
                self.assertEqual(len(problems), 1, problems)
                self.assertIn(complaint, problems[0])

    def test_the_set_up_commands(self):
        readme = self.GOOD["README.md"]
        cases = [
            ({"README.md": readme.replace("    tools/test\n", "")}, "no code line 'tools/test'"),
            ({"tools/run": None}, "'tools/run' is not an executable file"),
            ({"README.md": readme + "\n    tools/build-web\n"}, "'tools/build-web' is not an executable file"),
        ]
        for change, complaint in cases:
            with self.subTest(complaint=complaint):
                problems = command_problems(self.tree(change))
                self.assertEqual(len(problems), 1, problems)
                self.assertIn(complaint, problems[0])
        root = self.tree({})
        os.chmod(os.path.join(root, "tools/test"), 0o644)
        self.assertEqual(command_problems(root), ["README.md: 'tools/test' is not an executable file"])


if __name__ == "__main__":
    ROOT = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), ".."))
    unittest.main(argv=sys.argv[:1] + sys.argv[2:], verbosity=2)
