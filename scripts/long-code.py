#!/usr/bin/env python3
"""Refuses functions and classes that have grown past a reviewable size.

    scripts/long-code.py [--function-lines 150] [--class-lines 1000] [folder ...]

Without folders it reads the repository's src and service, from whatever the current folder.
A function counts the lines of its definition, braces included. A class counts its
declaration plus every member defined outside it, in whichever file: a class spread over
partial files is counted whole. The C++ is read by brace matching, not compiled.

Exits 1 when a function is over the function limit, or a class is over the class limit and
does not say why it stays one class. It says so in the comment right above its declaration
(the comment lines that touch the `class` line), with a line that starts with the marker
`Long on purpose:` followed by the reason, for example:

    // Long on purpose: every screen edits the one snapshot through it, so each operation
    // lives here, grouped by area in Workspace<Area>.cpp.
    class Workspace final : public QObject {

A class kept whole is still listed, marked so.
"""

import argparse
import bisect
import os
import re
import sys
from collections import defaultdict

SOURCE = re.compile(r"\.(cpp|h)$")
ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
WHY_MARKER = "Long on purpose:"


def strip(text):
    """Blanks comments, string and character literals, keeping the line breaks."""
    out = []
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if text.startswith("//", i):
            j = text.find("\n", i)
            j = n if j < 0 else j
            i = j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            out.append("\n" * text.count("\n", i, j))
            i = j
        elif c == 'R' and text.startswith('R"', i):
            m = re.match(r'R"([^(]*)\(', text[i:])
            end = text.find(")" + m.group(1) + '"', i) if m else -1
            j = n if end < 0 else end + len(m.group(1)) + 2
            out.append('""' + "\n" * text.count("\n", i, j))
            i = j
        elif c in "\"'":
            j = i + 1
            while j < n and text[j] != c and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            out.append(c + c)
            i = j + 1
        else:
            out.append(c)
            i += 1
    return "".join(out)


def says_why(lines, head_line):
    """Whether the comment lines right above line head_line (1-based) hold the why marker."""
    i = head_line - 2
    while i >= 0:
        text = lines[i].strip()
        if not (text.startswith("//") or text.startswith("/*") or text.startswith("*")):
            return False
        if text.lstrip("/* ").startswith(WHY_MARKER):
            return True
        i -= 1
    return False


def blocks(path):
    """Yields (kind, name, first line, last line, says why) for the functions and classes of a file.

    The first line is that of the opening brace; a class says why when the comment above its
    declaration carries the why marker."""
    with open(path, encoding="utf-8", errors="replace") as f:
        raw = f.read()
    text = strip(raw)
    raw_lines = raw.split("\n")
    line_starts = [0] + [i + 1 for i, c in enumerate(text) if c == "\n"]
    stack = []  # (kind, name, line, says why)
    line = 1
    head_start = 0
    for i, c in enumerate(text):
        if c == "\n":
            line += 1
        elif c in ";":
            head_start = i + 1
        elif c == "{":
            head = " ".join(text[head_start:i].split())
            outer = stack[-1][0] if stack else "namespace"
            kind, name, why = "block", "", False
            if outer in ("namespace", "class"):
                if re.search(r"\bnamespace\b", head) or head.startswith('extern "C"'):
                    kind = "namespace"
                elif m := re.search(r"\b(class|struct|union)\s+(?:\[\[[^]]*\]\]\s*)?(\w+)[^()]*$", head):
                    kind, name = "class", m.group(2)
                    skipped = len(text[head_start:i]) - len(text[head_start:i].lstrip())
                    head_line = bisect.bisect_right(line_starts, head_start + skipped)
                    why = says_why(raw_lines, head_line)
                elif re.search(r"\benum\b", head) or re.search(r"=\s*$", head):
                    kind = "block"
                elif m := re.search(r"([\w:~]+(?:operator\s*\S+?)?)\s*\(", head):
                    kind, name = "function", m.group(1)
                    if outer == "class" and "::" not in name:
                        name = stack[-1][1] + "::" + name
            stack.append((kind, name, line, why))
            head_start = i + 1
        elif c == "}":
            if stack:
                kind, name, first, why = stack.pop()
                if kind in ("function", "class"):
                    yield kind, name, first, line, why
            head_start = i + 1


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--function-lines", type=int, default=150)
    parser.add_argument("--class-lines", type=int, default=1000)
    parser.add_argument("folders", nargs="*", help="folders to read (default: the repository's src and service)")
    args = parser.parse_args()
    folders = args.folders or [os.path.join(ROOT, "src"), os.path.join(ROOT, "service")]

    functions = []
    class_lines = defaultdict(int)
    class_files = defaultdict(set)
    kept_whole = set()
    for folder in folders:
        if not os.path.isdir(folder):
            parser.error(f"no such folder: {folder}")
        for root, dirs, files in os.walk(folder):
            dirs.sort()
            for name in sorted(files):
                if not SOURCE.search(name):
                    continue
                path = os.path.join(root, name)
                shown = os.path.relpath(path, ROOT) if not args.folders else path
                for kind, what, first, last, why in blocks(path):
                    size = last - first + 1
                    if kind == "class":
                        class_lines[what] += size
                        class_files[what].add(path)
                        if why:
                            kept_whole.add(what)
                        continue
                    functions.append((size, what, f"{shown}:{first}"))
                    if "::" in what and not what.startswith("::"):
                        owner = what.rsplit("::", 1)[0].split("::")[-1]
                        # Members defined in a .cpp file: those defined in the class are inside
                        # its own lines already.
                        if path.endswith(".cpp"):
                            class_files[owner].add(path)
                            class_lines[owner] += size

    long_functions = sorted((f for f in functions if f[0] > args.function_lines), reverse=True)
    long_classes = sorted(((n, c) for c, n in class_lines.items() if n > args.class_lines), reverse=True)
    unexplained = [c for _, c in long_classes if c not in kept_whole]
    print(f"Functions over {args.function_lines} lines:")
    for size, what, where in long_functions:
        print(f"  {size:5d}  {what}  ({where})")
    print(f"Classes over {args.class_lines} lines (declaration and members defined elsewhere):")
    for size, what in long_classes:
        note = "kept whole" if what in kept_whole else f'no "{WHY_MARKER}" comment above its declaration'
        print(f"  {size:5d}  {what}  ({len(class_files[what])} files; {note})")
    if long_functions or unexplained:
        print(
            f"Split what is listed by what it builds; a class that stays one says why in a "
            f'"{WHY_MARKER}" comment right above its declaration.',
            file=sys.stderr,
        )
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
