#!/usr/bin/env python3
"""Writes the tactics package `Taktikenpaket`.

Each tactic has 11 positions as (x, y) fractions of the pitch: x from the left,
y from the top, the own goal at the bottom. Position 1 is the goalkeeper, then
the defenders from left to right, the midfielders and the forwards, the same
order the tactic editor's presets use for the line-up slots. Every position is
tagged with the pitch zone it is meant to fall into; the check below proves it
against the zone table that the program writes at its first start.

usage: make_tactics.py [output folder]
"""

import os
import sys

from records import RecordFile, write_file
import checks

# (name, [(zone, x, y), ...]); names become file names TK_<name>: no "/" and
# no blanks.
TACTICS = [
    ("4-4-2", [
        ("TW", 0.5, 0.9),
        ("LV", 0.15, 0.7), ("IV", 0.38, 0.72), ("IV", 0.62, 0.72), ("RV", 0.85, 0.7),
        ("LM", 0.15, 0.45), ("DM", 0.38, 0.52), ("DM", 0.62, 0.52), ("RM", 0.85, 0.45),
        ("ST", 0.38, 0.2), ("ST", 0.62, 0.2),
    ]),
    ("4-4-2_Raute", [
        ("TW", 0.5, 0.9),
        ("LV", 0.15, 0.7), ("IV", 0.38, 0.72), ("IV", 0.62, 0.72), ("RV", 0.85, 0.7),
        ("DM", 0.5, 0.55), ("LM", 0.2, 0.44), ("RM", 0.8, 0.44), ("OM", 0.5, 0.37),
        ("ST", 0.38, 0.2), ("ST", 0.62, 0.2),
    ]),
    ("4-3-3", [
        ("TW", 0.5, 0.9),
        ("LV", 0.15, 0.7), ("IV", 0.38, 0.72), ("IV", 0.62, 0.72), ("RV", 0.85, 0.7),
        ("DM", 0.5, 0.55), ("OM", 0.35, 0.4), ("OM", 0.65, 0.4),
        ("ST", 0.18, 0.22), ("ST", 0.5, 0.15), ("ST", 0.82, 0.22),
    ]),
    ("3-5-2", [
        ("TW", 0.5, 0.9),
        ("IV", 0.31, 0.7), ("IV", 0.5, 0.76), ("IV", 0.69, 0.7),
        ("LM", 0.12, 0.42), ("DM", 0.38, 0.53), ("DM", 0.62, 0.53), ("RM", 0.88, 0.42),
        ("OM", 0.5, 0.37),
        ("ST", 0.38, 0.2), ("ST", 0.62, 0.2),
    ]),
    ("4-2-3-1", [
        ("TW", 0.5, 0.9),
        ("LV", 0.15, 0.7), ("IV", 0.38, 0.72), ("IV", 0.62, 0.72), ("RV", 0.85, 0.7),
        ("DM", 0.38, 0.55), ("DM", 0.62, 0.55),
        ("LM", 0.15, 0.38), ("OM", 0.5, 0.38), ("RM", 0.85, 0.38),
        ("ST", 0.5, 0.17),
    ]),
    ("4-1-4-1", [
        ("TW", 0.5, 0.9),
        ("LV", 0.15, 0.7), ("IV", 0.38, 0.72), ("IV", 0.62, 0.72), ("RV", 0.85, 0.7),
        ("DM", 0.5, 0.56),
        ("LM", 0.12, 0.4), ("OM", 0.37, 0.4), ("OM", 0.63, 0.4), ("RM", 0.88, 0.4),
        ("ST", 0.5, 0.17),
    ]),
    ("5-3-2", [
        ("TW", 0.5, 0.9),
        ("LV", 0.1, 0.65), ("IV", 0.31, 0.72), ("IV", 0.5, 0.78), ("IV", 0.69, 0.72),
        ("RV", 0.9, 0.65),
        ("LM", 0.22, 0.46), ("DM", 0.5, 0.52), ("RM", 0.78, 0.46),
        ("ST", 0.38, 0.2), ("ST", 0.62, 0.2),
    ]),
    ("3-4-3", [
        ("TW", 0.5, 0.9),
        ("IV", 0.31, 0.7), ("IV", 0.5, 0.76), ("IV", 0.69, 0.7),
        ("LM", 0.12, 0.47), ("DM", 0.38, 0.52), ("DM", 0.62, 0.52), ("RM", 0.88, 0.47),
        ("ST", 0.18, 0.22), ("ST", 0.5, 0.15), ("ST", 0.82, 0.22),
    ]),
]

FILE_NAME = "Taktikenpaket"


def build():
    rec = RecordFile()
    rec.line(len(TACTICS))
    for name, positions in TACTICS:
        rec.line(name)
        rec.line(len(positions))
        for _zone, x, y in positions:
            rec.line(x, y)
    return rec


def main(argv):
    out = argv[1] if len(argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "shipped")
    path = os.path.join(out, FILE_NAME)
    write_file(path, build())
    tactics = checks.check_tactics(path)
    assert [t[0] for t in tactics] == [t[0] for t in TACTICS]
    for (name, positions), (_n, read) in zip(TACTICS, tactics):
        assert [(x, y) for _z, x, y in positions] == read, name
        zones = [checks.zone_of(x, y) for x, y in read]
        assert zones == [z for z, _x, _y in positions], f"{name}: zones {zones}"
    print(f"{path}: {len(tactics)} tactics")


if __name__ == "__main__":
    main(sys.argv)
