#!/usr/bin/env python3
"""Checks every #include "<folder>/..." of the project's folders against the allowed
directions (a folder, its tests included, may include itself and what it may use).

A unit is a folder or a sub-folder ("core/liga"); a file belongs to the longest unit its
path starts with, and so does an include. A sub-folder may include itself, the sub-folders
it lists and what its parent may include; a folder that may use a folder may use all of
its sub-folders.

usage: check_includes.py SOURCE_DIR USES_FILE
USES_FILE holds one line per unit: "<unit>: <used unit> <used unit> ..."."""
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"([A-Za-z0-9_/]+)/[^/"]+"')


def unit_of(path, units):
    best = None
    for u in units:
        if (path == u or path.startswith(u + "/")) and (best is None or len(u) > len(best)):
            best = u
    return best


def main() -> int:
    source, uses_file = sys.argv[1], sys.argv[2]
    allowed = {}
    with open(uses_file, encoding="utf-8") as f:
        for line in f:
            if ":" not in line:
                continue
            unit, rest = line.split(":", 1)
            allowed[unit.strip()] = set(rest.split()) | {unit.strip()}
    for unit in sorted(allowed, key=lambda u: u.count("/")):
        parent = unit.rsplit("/", 1)[0] if "/" in unit else None
        if parent in allowed:
            allowed[unit] |= allowed[parent]

    def may(unit, target):
        for a in allowed[unit]:
            if target == a:
                return True
            # a folder may use every sub-folder of a folder it may use, but a sub-folder
            # may not reach its siblings through its parent
            if target.startswith(a + "/") and not unit.startswith(a + "/"):
                return True
        return False

    faults = []
    for top_unit in sorted(u for u in allowed if "/" not in u):
        for dirpath, _, files in os.walk(os.path.join(source, top_unit)):
            for name in files:
                if not name.endswith((".cpp", ".h")):
                    continue
                path = os.path.join(dirpath, name)
                rel = os.path.relpath(path, source).replace(os.sep, "/")
                unit = unit_of(rel, allowed)
                with open(path, encoding="utf-8", errors="replace") as f:
                    for number, line in enumerate(f, 1):
                        m = INCLUDE.match(line)
                        if not m:
                            continue
                        target = unit_of(m.group(1), allowed)
                        if target is not None and not may(unit, target):
                            faults.append(f"{rel}:{number}: {unit}/ may not include {target}/")
    for fault in faults:
        print(fault)
    print(f"{len(allowed)} folders checked, {len(faults)} includes against the allowed directions")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
