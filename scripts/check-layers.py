#!/usr/bin/env python3
"""Checks how the code's folders depend on each other, from their #include lines.

    scripts/check-layers.py

- Every quoted include names its side: a file of the same folder by its bare name, or a path
  from `src/` (`core/…`, `app/…`) or from the repository (`service/…`, `tests/…`, `bench/…`).
- The core includes nothing of the app or the service; the service nothing of the app.
- The platform seams sit below everything that uses them: `core/platform` includes nothing of
  the core but the kit, `app/platform` nothing of the app but `app/platform`.
- D-Bus, systemd, PAM and Secret Service headers are included only in the platform folders.
- No loop between folders: if a file of folder A includes one of folder B, no chain of includes
  leads from B back to A.
Exits 1 and lists what breaks a rule.
"""

import os
import re
import sys
from collections import defaultdict

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
TREES = ["src", "service", "tests", "bench", "fuzz"]
SIDES = ("core/", "app/", "service/", "tests/", "bench/", "fuzz/")
GENERATED = re.compile(r"(\.moc$|^moc_|^ui_|^qrc_)")
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^">]+)[">]', re.M)
SYSTEM_SEAMS = re.compile(r"^(QtDBus/|QDBus|systemd/|security/pam|libsecret/)")
PLATFORM = ("src/core/platform", "src/app/platform")


def sources():
    for tree in TREES:
        for folder, subfolders, names in os.walk(os.path.join(ROOT, tree)):
            subfolders[:] = sorted(s for s in subfolders if not s.startswith("build"))
            for name in sorted(names):
                if re.search(r"\.(h|cpp)$", name):
                    yield os.path.relpath(os.path.join(folder, name), ROOT)


def resolve(path, including, known):
    """The repository path a quoted include names, or None."""
    here = os.path.normpath(os.path.join(os.path.dirname(including), path))
    if "/" not in path and here in known:
        return here
    for base in ("src", ""):
        candidate = os.path.normpath(os.path.join(base, path))
        if path.startswith(SIDES) and candidate in known:
            return candidate
    return None


def main():
    files = list(sources())
    known = set(files)
    faults = []
    edges = defaultdict(set)
    for name in files:
        folder = os.path.dirname(name)
        with open(os.path.join(ROOT, name), encoding="utf-8") as f:
            text = f.read()
        for kind, path in INCLUDE.findall(text):
            if kind == "<":
                if SYSTEM_SEAMS.match(path) and name.startswith(("src/", "service/")) \
                        and not name.startswith(PLATFORM):
                    faults.append(f"{name}: <{path}> belongs behind a platform seam")
                continue
            if GENERATED.search(os.path.basename(path)):
                continue
            target = resolve(path, name, known)
            if target is None:
                faults.append(f'{name}: "{path}" does not name its side (core/…, app/…, service/…, tests/…)')
                continue
            to = os.path.dirname(target)
            if name.startswith("src/core/") and not target.startswith("src/core/"):
                faults.append(f'{name}: the core includes "{path}"')
            if name.startswith("service/") and target.startswith("src/app/"):
                faults.append(f'{name}: the service includes "{path}"')
            below = ("src/core/platform/", "src/core/kit/")
            if name.startswith("src/app/platform/"):
                below = ("src/app/platform/", "src/core/")
            if name.startswith(PLATFORM) and not target.startswith(below):
                faults.append(f'{name}: a platform seam includes "{path}" from above it')
            if to != folder:
                edges[folder].add((to, name, target))
    # A loop: two folders that reach each other through includes.
    graph = {a: {b for b, _, _ in outs} for a, outs in edges.items()}
    def reach(start):
        seen, todo = set(), [start]
        while todo:
            for nxt in graph.get(todo.pop(), ()):
                if nxt not in seen:
                    seen.add(nxt)
                    todo.append(nxt)
        return seen
    reached = {a: reach(a) for a in graph}
    for a, outs in sorted(edges.items()):
        for b, name, target in sorted(outs):
            if a in reached.get(b, ()):
                faults.append(f"{name} includes {target}, and {b} leads back to {a}")
    for fault in faults:
        print(fault)
    if faults:
        print(f"{len(faults)} include(s) break the layering", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
