#!/usr/bin/env python3
"""Self-check of the shipped files: reads each file back and asserts its layout,
its counts and the references between the packages.

usage: checks.py [folder]     (default: ../shipped)
Every generator also runs the check of its own file after writing it.
"""

import datetime
import os
import re
import struct
import sys

from records import EMPTY, LineReader, Text, read_file

# Pitch zones of the positions as the program writes them at its first start
# (code, x1, y1, x2, y2); the code of a point is that of the last zone holding it.
ZONES = [
    ("TW", 0, 0.8, 1, 1),
    ("LV", 0, 0.6, 0.3, 0.8),
    ("IV", 0.3, 0.6, 0.7, 0.8),
    ("RV", 0.7, 0.6, 1, 0.8),
    ("LM", 0, 0.3, 0.3, 0.6),
    ("RM", 0.7, 0.3, 1, 0.6),
    ("OM", 0.3, 0.3, 0.7, 0.45),
    ("DM", 0.3, 0.45, 0.7, 0.6),
    ("ST", 0, 0.01, 1, 0.3),
]

# Main categories of exercises: the first part of an exercise name.
MAIN_CATEGORIES = [
    "Aufwaermen", "Ausdauer", "Daddeln", "Flanken", "Formationen", "Gruppen",
    "Kopfball", "Normal", "Passen", "Regeneration", "Spiel", "Sprint", "Standards",
    "Taktik", "Technik", "Torschuss", "Torwart", "Vorbereitung", "Willenskraft",
    "Zweikampf",
]

# The words of the five category boxes of an exercise.
KATEGORISIERUNG = [
    "Abschluss", "Abschlussspiel", "Antizipation", "Auflockerung", "Flanken",
    "Freistoss", "Fussballfremd", "Grundlagenausdauer", "Kopfball", "Maximalkraft",
    "Passen", "Schnelligkeit", "Schnellkraft", "Standards", "Straftraining", "Taktik",
    "Technik", "Torwart", "Zweikampf",
]
NO_CATEGORY = "[Kategorisierung]"

POINT_KINDS = [
    "Spieler", "Trainer", "Stange", "Hütchen", "Markierung", "Fahne", "Ball", "Text",
    "Tor - gross", "Tor - gross2", "Tor - klein",
]
PATH_KINDS = ["Laufweg", "Sprint", "Passweg", "Dribbling"]
COLOURS = ["Rot", "Grün", "Blau", "Gelb", "Orange"]
PITCHES = ["ganz", "halb", "viertel"]

UNIT_CATEGORIES = [
    "Flanken", "Kondition", "Koordination", "Laufen", "Passen", "Spass", "Spiel",
    "Sprint", "Standards", "Taktik", "Technik", "Torschuss", "Torwart", "Vorbereitung",
    "Willenskraft", "Zweikampf",
]
PLAN_COLOURS = ["Rot", "Grün", "Blau"]

HOLIDAY_NAMES = [
    "Winterferien", "Osterferien", "Pfingstferien", "Sommerferien", "Herbstferien",
    "Weihnachtsferien",
]
PUBLIC_HOLIDAYS_PER_YEAR = 11
PUBLIC_HOLIDAY_LIMIT = 500  # the loader keeps at most 500 public holidays

RANDOM_PART = re.compile(r"_[B-Z]{8}")


def zone_of(x, y):
    code = ""
    for c, x1, y1, x2, y2 in ZONES:
        if x1 <= x <= x2 and y1 <= y <= y2:
            code = c
    return code


def _fraction(v, where):
    assert isinstance(v, (int, float)) and 0 < v < 1, f"{where}: {v!r} is no fraction in (0, 1)"
    assert round(v, 2) == v, f"{where}: {v!r} has more than two decimals"


def _file_name_ok(name):
    return name != "" and not any(c in name for c in ' /\\:*?"<>|') and ".." not in name


def check_tactics(path):
    """Returns [(name, [(x, y) * 11])]."""
    r = LineReader(read_file(path), os.path.basename(path))
    count = r.one("n")
    tactics = []
    for _ in range(count):
        name = r.one("t")
        assert _file_name_ok(name), f"tactic name {name!r} cannot be a file name"
        p = r.one("n")
        assert p == 11, f"tactic {name}: {p} positions"
        positions = [tuple(r.take(2, "nn")) for _ in range(p)]
        for x, y in positions:
            _fraction(x, name)
            _fraction(y, name)
            assert zone_of(x, y), f"tactic {name}: ({x}, {y}) lies in no zone"
        codes = [zone_of(x, y) for x, y in positions]
        assert codes[0] == "TW" and codes.count("TW") == 1, f"tactic {name}: goalkeeper {codes}"
        # Position markers are 0.2 wide and 0.06 high around the point: none may
        # cover another.
        for i in range(p):
            for j in range(i + 1, p):
                (xa, ya), (xb, yb) = positions[i], positions[j]
                assert abs(xa - xb) >= 0.2 - 1e-9 or abs(ya - yb) >= 0.06 - 1e-9, (
                    f"tactic {name}: positions {i + 1} and {j + 1} overlap")
        tactics.append((name, positions))
    assert r.at_end(), f"{path}: items after the last tactic"
    names = [t[0] for t in tactics]
    assert len(set(names)) == len(names), "tactic names repeat"
    return tactics


def exercise_name_parts(name):
    m = re.fullmatch(r"([A-Za-z]+)(_[B-Z]{8})_(10|[1-9])_(10|[1-9])_(10|[1-9])", name)
    assert m, f"exercise name {name!r} is not category, random part and three ratings"
    return m[1], m[2], [int(m[3]), int(m[4]), int(m[5])]


def check_exercises(path):
    """Returns {name: dict(categories, ratings, description, pitch, elements)}."""
    r = LineReader(read_file(path), os.path.basename(path))
    count = r.one("n")
    exercises = {}
    for _ in range(count):
        name = r.one("t")
        main, _random, name_ratings = exercise_name_parts(name)
        assert main in MAIN_CATEGORIES, f"{name}: main category {main!r}"
        assert name not in exercises, f"exercise {name} twice"
        categories = list(r.take(5, "ttttt"))
        for c in categories:
            assert c in KATEGORISIERUNG or c == NO_CATEGORY, f"{name}: category {c!r}"
        real = [c for c in categories if c != NO_CATEGORY]
        assert len(set(real)) == len(real), f"{name}: a category repeats"
        ratings = list(r.take(3, "nnn"))
        assert ratings == name_ratings, f"{name}: ratings {ratings} differ from the name"
        description = r.one("t")
        assert len(description) >= 80, f"{name}: description too short"
        pitch = r.one("t")
        assert pitch in PITCHES, f"{name}: pitch {pitch!r}"
        k = r.one("n")
        assert isinstance(k, int) and 0 < k <= 3000, f"{name}: {k} elements"
        elements = []
        for i in range(k):
            where = f"{name}, element {i + 1}"
            items = r.take(7)
            kind, colour = items[0], items[1]
            assert kind in POINT_KINDS or kind in PATH_KINDS, f"{where}: kind {kind!r}"
            assert colour in COLOURS, f"{where}: colour {colour!r}"
            if kind in PATH_KINDS:
                assert all(isinstance(v, Text) for v in items[:2]) and items[6] is EMPTY, where
                for v in items[2:6]:
                    _fraction(v, where)
                assert (items[2], items[3]) != (items[4], items[5]), f"{where}: empty path"
            else:
                assert items[4] is EMPTY and items[5] is EMPTY, f"{where}: point with an end"
                assert isinstance(items[6], Text), f"{where}: label"
                for v in items[2:4]:
                    _fraction(v, where)
                if kind == "Text":
                    assert items[6] not in ("", "[Text]"), f"{where}: text element without text"
            elements.append(items)
        exercises[name] = dict(categories=categories, ratings=ratings,
                               description=description, pitch=pitch, elements=elements)
    assert r.at_end(), f"{path}: items after the last exercise"
    return exercises


def check_units(path, exercise_names):
    """Returns [(name, category, [five exercise names])]."""
    r = LineReader(read_file(path), os.path.basename(path))
    count = r.one("n")
    heads = [tuple(r.take(2, "tt")) for _ in range(count)]
    units = []
    for name, category in heads:
        assert category in UNIT_CATEGORIES, f"unit {name}: category {category!r}"
        assert re.fullmatch(re.escape(category) + "__[B-Z]{8}", name), f"unit name {name!r}"
        names = [r.one("t") for _ in range(5)]
        for e in names:
            assert e in exercise_names, f"unit {name}: exercise {e} is not in the package"
        units.append((name, category, names))
    assert r.at_end(), f"{path}: items after the last exercise name"
    assert len({u[0] for u in units}) == len(units), "unit names repeat"
    return units


def check_plans(path, units):
    """Returns [(name, weeks, units a week, colour, [56 (category, unit)])]."""
    unit_category = {name: category for name, category, _ in units}
    r = LineReader(read_file(path), os.path.basename(path))
    count = r.one("n")
    heads = [tuple(r.take(3, "ttt")) for _ in range(count)]
    plans = []
    for name, weeks, per_week in heads:
        assert _file_name_ok(name), f"plan name {name!r} cannot be a file name"
        assert weeks in [str(i) for i in range(1, 9)], f"plan {name}: weeks {weeks!r}"
        assert per_week in [str(i) for i in range(1, 8)], f"plan {name}: units {per_week!r}"
        h_weeks, h_units, colour = r.take(3, "ttt")
        assert (h_weeks, h_units) == (weeks, per_week), f"plan {name}: header differs from list"
        assert colour in PLAN_COLOURS, f"plan {name}: colour {colour!r}"
        slots = []
        for s in range(56):
            week, unit = s // 7 + 1, s % 7 + 1
            category, te = r.take(2, "tt")
            if category == "":
                assert te == "", f"plan {name}, slot {s + 1}: unit without category"
            else:
                assert te in unit_category, f"plan {name}, slot {s + 1}: unknown unit {te}"
                assert category == te.split("_")[0] == unit_category[te], (
                    f"plan {name}, slot {s + 1}: category {category!r}")
                assert week <= int(weeks) and unit <= int(per_week), (
                    f"plan {name}: slot {s + 1} lies outside its weeks and units")
            slots.append((category, te))
        assert any(c for c, _ in slots), f"plan {name} is empty"
        plans.append((name, weeks, per_week, colour, slots))
    assert r.at_end(), f"{path}: items after the last plan"
    assert len({p[0] for p in plans}) == len(plans), "plan names repeat"
    return plans


def check_ferien(path, first_year=2024, last_year=2030, state="Zezaru"):
    """Returns [(state, name, first, last)]."""
    r = LineReader(read_file(path), os.path.basename(path))
    count = r.one("n")
    entries = [tuple(r.take(4, "ttdd")) for _ in range(count)]
    assert r.at_end(), f"{path}: items after the last entry"
    assert entries and entries[0][0] == state, f"the first state is not {state}"
    by_state = {}
    for s, name, first, last in entries:
        assert s and name in HOLIDAY_NAMES, f"holiday {s}/{name}"
        assert first <= last and (last - first).days < 60, f"{s} {name} {first}..{last}"
        by_state.setdefault(s, []).append((first, last, name))
    for s, periods in by_state.items():
        periods.sort()
        for (f1, l1, n1), (f2, l2, n2) in zip(periods, periods[1:]):
            assert l1 < f2, f"{s}: {n1} and {n2} overlap"
        for year in range(first_year, last_year + 1):
            names = {n for f, l, n in periods if f.year == year}
            assert names == set(HOLIDAY_NAMES), f"{s} {year}: {sorted(names)}"
            # 1 January lies in the Christmas holidays that began the year before.
            assert any(f < datetime.date(year, 1, 2) <= l for f, l, n in periods), (
                f"{s}: no Christmas holidays into {year}")
    return entries


def check_feiertage(path, first_year=2020, last_year=2040):
    """Returns [(name, date)]."""
    r = LineReader(read_file(path), os.path.basename(path))
    count = r.one("n")
    assert count <= PUBLIC_HOLIDAY_LIMIT, f"{count} public holidays, the loader keeps 500"
    entries = [tuple(r.take(2, "td")) for _ in range(count)]
    assert r.at_end(), f"{path}: items after the last entry"
    dates = [d for _, d in entries]
    assert dates == sorted(dates) and len(set(dates)) == len(dates), "dates not ascending"
    for year in range(first_year, last_year + 1):
        n = sum(1 for d in dates if d.year == year)
        assert n == PUBLIC_HOLIDAYS_PER_YEAR, f"{year}: {n} public holidays"
    return entries


def jpeg_info(path):
    """Returns (width, height, progressive) of a JPEG file."""
    with open(path, "rb") as f:
        data = f.read()
    assert data[:2] == b"\xff\xd8", f"{path} is no JPEG"
    i = 2
    while i < len(data):
        assert data[i] == 0xFF, f"{path}: bad marker at {i}"
        marker = data[i + 1]
        length = struct.unpack(">H", data[i + 2:i + 4])[0]
        if marker in (0xC0, 0xC1, 0xC2):
            height, width = struct.unpack(">HH", data[i + 5:i + 9])
            return width, height, marker == 0xC2
        i += 2 + length
    raise AssertionError(f"{path}: no frame header")


def check_background(path):
    width, height, progressive = jpeg_info(path)
    assert not progressive, f"{path} is a progressive JPEG"
    assert width >= 1600 and height >= 1000, f"{path}: {width}x{height}"
    return width, height


def check_all(folder):
    p = lambda name: os.path.join(folder, name)
    tactics = check_tactics(p("Taktikenpaket"))
    exercises = check_exercises(p("uebungenpaket"))
    units = check_units(p("trainingseinheiten_paket.txt"), exercises)
    plans = check_plans(p("trainingsplan_paket.txt"), units)
    ferien = check_ferien(p("ferien.txt"))
    feiertage = check_feiertage(p("feiertage.txt"))
    size = check_background(p("hintergrund.jpg"))
    expected = {"Taktikenpaket", "uebungenpaket", "trainingseinheiten_paket.txt",
                "trainingsplan_paket.txt", "ferien.txt", "feiertage.txt", "hintergrund.jpg"}
    present = set(os.listdir(folder))
    assert present == expected, f"unexpected files: {sorted(present ^ expected)}"
    print(f"{folder}: {len(tactics)} tactics, {len(exercises)} exercises, {len(units)} units, "
          f"{len(plans)} plans, {len(ferien)} school holidays, {len(feiertage)} public "
          f"holidays, background {size[0]}x{size[1]}: all checks passed")


if __name__ == "__main__":
    check_all(sys.argv[1] if len(sys.argv) > 1
              else os.path.join(os.path.dirname(__file__), "..", "shipped"))
