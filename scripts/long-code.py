#!/usr/bin/env python3
"""Lists the functions and classes that have grown past a reviewable size.

    scripts/long-code.py [--function-lines 150] [--class-lines 1000] [folder ...]

A function counts the lines of its definition, braces included. A class counts its
declaration plus every member defined outside it, in whichever file: a class spread over
partial files is counted whole. The C++ is read by brace matching, not compiled: good
enough to find what to look at, not a metric to enforce.
"""

import argparse
import os
import re
import sys
from collections import defaultdict

SOURCE = re.compile(r"\.(cpp|h)$")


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


def blocks(path):
    """Yields (kind, name, first line, last line) for the functions and classes of a file."""
    with open(path, encoding="utf-8", errors="replace") as f:
        text = strip(f.read())
    stack = []  # (kind, name, line)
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
            kind, name = "block", ""
            if outer in ("namespace", "class"):
                if re.search(r"\bnamespace\b", head) or head.startswith('extern "C"'):
                    kind = "namespace"
                elif m := re.search(r"\b(class|struct|union)\s+(?:\[\[[^]]*\]\]\s*)?(\w+)[^()]*$", head):
                    kind, name = "class", m.group(2)
                elif re.search(r"\benum\b", head) or re.search(r"=\s*$", head):
                    kind = "block"
                elif m := re.search(r"([\w:~]+(?:operator\s*\S+?)?)\s*\(", head):
                    kind, name = "function", m.group(1)
                    if outer == "class" and "::" not in name:
                        name = stack[-1][1] + "::" + name
            stack.append((kind, name, line))
            head_start = i + 1
        elif c == "}":
            if stack:
                kind, name, first = stack.pop()
                if kind in ("function", "class"):
                    yield kind, name, first, line
            head_start = i + 1


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--function-lines", type=int, default=150)
    parser.add_argument("--class-lines", type=int, default=1000)
    parser.add_argument("folders", nargs="*", default=["src/core"])
    args = parser.parse_args()

    functions = []
    class_lines = defaultdict(int)
    class_files = defaultdict(set)
    for folder in args.folders:
        for root, _, files in os.walk(folder):
            for name in sorted(files):
                if not SOURCE.search(name):
                    continue
                path = os.path.join(root, name)
                for kind, what, first, last in blocks(path):
                    size = last - first + 1
                    if kind == "class":
                        class_lines[what] += size
                        class_files[what].add(path)
                        continue
                    functions.append((size, what, f"{path}:{first}"))
                    if "::" in what and not what.startswith("::"):
                        owner = what.rsplit("::", 1)[0].split("::")[-1]
                        # Members defined in a .cpp file: those defined in the class are inside
                        # its own lines already.
                        if path.endswith(".cpp"):
                            class_files[owner].add(path)
                            class_lines[owner] += size

    long_functions = sorted((f for f in functions if f[0] > args.function_lines), reverse=True)
    long_classes = sorted(((n, c) for c, n in class_lines.items() if n > args.class_lines), reverse=True)
    print(f"Functions over {args.function_lines} lines:")
    for size, what, where in long_functions:
        print(f"  {size:5d}  {what}  ({where})")
    print(f"Classes over {args.class_lines} lines (declaration and members defined elsewhere):")
    for size, what in long_classes:
        print(f"  {size:5d}  {what}  ({len(class_files[what])} files)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
