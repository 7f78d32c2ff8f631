#!/usr/bin/env python3
"""Checks every #include "<folder>/..." of the project's folders against the allowed
directions (a folder, its tests included, may include itself and what it may use).

usage: check_includes.py SOURCE_DIR USES_FILE
USES_FILE holds one line per folder: "<folder>: <used folder> <used folder> ..."."""
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"([A-Za-z0-9_]+)/')


def main() -> int:
    source, uses_file = sys.argv[1], sys.argv[2]
    allowed = {}
    with open(uses_file, encoding="utf-8") as f:
        for line in f:
            if ":" not in line:
                continue
            folder, rest = line.split(":", 1)
            allowed[folder.strip()] = set(rest.split()) | {folder.strip()}
    faults = []
    for folder in sorted(allowed):
        top = os.path.join(source, folder)
        for dirpath, _, files in os.walk(top):
            for name in files:
                if not name.endswith((".cpp", ".h")):
                    continue
                path = os.path.join(dirpath, name)
                with open(path, encoding="utf-8", errors="replace") as f:
                    for number, line in enumerate(f, 1):
                        m = INCLUDE.match(line)
                        if m and m.group(1) in allowed and m.group(1) not in allowed[folder]:
                            rel = os.path.relpath(path, source)
                            faults.append(f"{rel}:{number}: {folder}/ may not include {m.group(1)}/")
    for fault in faults:
        print(fault)
    print(f"{len(allowed)} folders checked, {len(faults)} includes against the allowed directions")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
