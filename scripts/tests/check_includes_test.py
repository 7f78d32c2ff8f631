#!/usr/bin/env python3
"""Runs check_includes.py on a small tree made here and compares the faults it reports:
a sub-folder reaching a sibling it does not list, the lowest sub-folder reaching up, and
the includes that are allowed (a listed sibling, core's tests, a folder above core)."""
import os
import subprocess
import sys
import tempfile

CHECK = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "check_includes.py")

USES = """core:
core/dateien:
core/liga: core/dateien
core/kader: core/liga core/dateien
league: core
"""

FILES = {
    "core/dateien/satz.h": '#include <vector>\n',
    "core/dateien/satz.cpp": '#include "core/dateien/satz.h"\n#include "core/liga/tabelle.h"\n',
    "core/liga/tabelle.h": '#include "core/dateien/satz.h"\n#include "core/kader/kader.h"\n',
    "core/kader/kader.h": '#include "core/liga/tabelle.h"\n#include "core/dateien/satz.h"\n',
    "core/tests/kader_test.cpp": '#include "core/kader/kader.h"\n#include "core/liga/tabelle.h"\n',
    "league/ansicht.cpp": '#include "core/kader/kader.h"\n',
    "core/kader/falsch.cpp": '#include "league/ansicht.h"\n',
}

EXPECTED = [
    "core/dateien/satz.cpp:2: core/dateien/ may not include core/liga/",
    "core/kader/falsch.cpp:1: core/kader/ may not include league/",
    "core/liga/tabelle.h:2: core/liga/ may not include core/kader/",
]


def main() -> int:
    with tempfile.TemporaryDirectory() as root:
        for rel, text in FILES.items():
            path = os.path.join(root, rel)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "w", encoding="utf-8") as f:
                f.write(text)
        uses = os.path.join(root, "uses.txt")
        with open(uses, "w", encoding="utf-8") as f:
            f.write(USES)
        run = subprocess.run([sys.executable, CHECK, root, uses], capture_output=True, text=True)
    faults = sorted(line for line in run.stdout.splitlines() if " may not include " in line)
    ok = run.returncode == 1 and faults == EXPECTED
    if not ok:
        print("exit code", run.returncode)
        print("reported:", *faults, sep="\n  ")
        print("expected:", *EXPECTED, sep="\n  ")
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
