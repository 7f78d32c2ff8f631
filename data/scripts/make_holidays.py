#!/usr/bin/env python3
"""Writes the holiday lists `feiertage.txt` and `ferien.txt`.

feiertage.txt: the public holidays that are the same in all German federal
states, from 2020 to 2040, computed from fixed dates and from Easter Sunday
(Gregorian calendar). Holidays that only some states keep (such as
Fronleichnam) are left out, because the calendars mark public holidays
whatever federal state is chosen. The program keeps at most 500 entries.

ferien.txt: sample school holidays for the default federal state "Zezaru" and a
second sample state "Kalmoor", from the Christmas holidays 2023/24 to those of
2035/36. They follow rules of thumb (winter week in February, two weeks around
Easter, the days after Whitsun, six weeks in summer, two weeks in October,
Christmas to early January), not the dates of a real state.

usage: make_holidays.py [output folder]
"""

import datetime
import os
import sys

import checks
from records import RecordFile, write_file

DAY = datetime.timedelta(days=1)

PUBLIC_FIRST_YEAR = 2020
PUBLIC_LAST_YEAR = 2040

SCHOOL_FIRST_YEAR = 2024
SCHOOL_LAST_YEAR = 2035


def easter_sunday(year):
    """Easter Sunday in the Gregorian calendar (Meeus/Jones/Butcher)."""
    a = year % 19
    b, c = divmod(year, 100)
    d, e = divmod(b, 4)
    f = (b + 8) // 25
    g = (b - f + 1) // 3
    h = (19 * a + b - d - g + 15) % 30
    i, k = divmod(c, 4)
    l = (32 + 2 * e + 2 * i - h - k) % 7
    m = (a + 11 * h + 22 * l) // 451
    month, day = divmod(h + l - 7 * m + 114, 31)
    return datetime.date(year, month, day + 1)


# Known Easter Sundays: the formula must give each of them.
KNOWN_EASTER = [
    datetime.date(1961, 4, 2), datetime.date(2000, 4, 23), datetime.date(2008, 3, 23),
    datetime.date(2011, 4, 24), datetime.date(2019, 4, 21), datetime.date(2024, 3, 31),
    datetime.date(2025, 4, 20), datetime.date(2026, 4, 5), datetime.date(2038, 4, 25),
    datetime.date(2285, 3, 22),
]


def public_holidays(year):
    """[(name, date)] of one year in date order."""
    e = easter_sunday(year)
    days = [
        ("Neujahr", datetime.date(year, 1, 1)),
        ("Karfreitag", e - 2 * DAY),
        ("Ostersonntag", e),
        ("Ostermontag", e + DAY),
        ("Tag der Arbeit", datetime.date(year, 5, 1)),
        ("Christi Himmelfahrt", e + 39 * DAY),
        ("Pfingstsonntag", e + 49 * DAY),
        ("Pfingstmontag", e + 50 * DAY),
        ("Tag der Deutschen Einheit", datetime.date(year, 10, 3)),
        ("1. Weihnachtstag", datetime.date(year, 12, 25)),
        ("2. Weihnachtstag", datetime.date(year, 12, 26)),
    ]
    return sorted(days, key=lambda d: d[1])


def monday_on_or_after(d):
    return d + ((7 - d.weekday()) % 7) * DAY


def friday_on_or_after(d):
    return d + ((4 - d.weekday()) % 7) * DAY


# Each sample state shifts its holidays: the week offsets rotate with the year,
# as the federal states take turns with the early and late summer holidays.
STATES = [
    # name, winter offset, summer offsets by year % 7, autumn offset, christmas start
    ("Zezaru", 1, [2, 3, 4, 1, 0, 2, 4], 0, 23),
    ("Kalmoor", 0, [4, 1, 0, 3, 2, 4, 1], 1, 21),
]


def school_holidays(state, year):
    """[(name, first, last)] that begin in `year`."""
    _name, winter, summer, autumn, christmas = state
    e = easter_sunday(year)
    whit_monday = e + 50 * DAY
    winter_start = monday_on_or_after(datetime.date(year, 2, 1)) + 7 * winter * DAY
    summer_start = (monday_on_or_after(datetime.date(year, 6, 22))
                    + 7 * summer[year % 7] * DAY)
    autumn_start = monday_on_or_after(datetime.date(year, 10, 6)) + 7 * autumn * DAY
    christmas_start = datetime.date(year, 12, christmas)
    return [
        ("Winterferien", winter_start, winter_start + 4 * DAY),
        ("Osterferien", e - 6 * DAY, e + 5 * DAY),
        ("Pfingstferien", whit_monday + DAY, whit_monday + 4 * DAY),
        ("Sommerferien", summer_start, summer_start + 39 * DAY),
        ("Herbstferien", autumn_start, autumn_start + 11 * DAY),
        ("Weihnachtsferien", christmas_start,
         friday_on_or_after(datetime.date(year + 1, 1, 2))),
    ]


def build_feiertage():
    entries = [h for y in range(PUBLIC_FIRST_YEAR, PUBLIC_LAST_YEAR + 1)
               for h in public_holidays(y)]
    rec = RecordFile()
    rec.line(len(entries))
    for name, date in entries:
        rec.line(name, date)
    return rec, entries


def build_ferien():
    entries = []
    for state in STATES:
        # The Christmas holidays that reach into the first year come first.
        entries.append((state[0],) + school_holidays(state, SCHOOL_FIRST_YEAR - 1)[-1])
        for year in range(SCHOOL_FIRST_YEAR, SCHOOL_LAST_YEAR + 1):
            entries.extend((state[0],) + h for h in school_holidays(state, year))
    rec = RecordFile()
    rec.line(len(entries))
    for entry in entries:
        rec.line(*entry)
    return rec, entries


def self_check():
    for known in KNOWN_EASTER:
        assert easter_sunday(known.year) == known, f"Easter {known.year}: {easter_sunday(known.year)}"
    for year in range(1900, 2200):
        e = easter_sunday(year)
        assert e.weekday() == 6, f"Easter {year} is no Sunday"
        assert datetime.date(year, 3, 22) <= e <= datetime.date(year, 4, 25), year
    # Known dates of 2024: Christi Himmelfahrt 9 May, Pfingstmontag 20 May.
    days = dict(public_holidays(2024))
    assert days["Karfreitag"] == datetime.date(2024, 3, 29)
    assert days["Christi Himmelfahrt"] == datetime.date(2024, 5, 9)
    assert days["Pfingstmontag"] == datetime.date(2024, 5, 20)


def main(argv):
    out = argv[1] if len(argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "shipped")
    self_check()
    feiertage_rec, feiertage = build_feiertage()
    ferien_rec, ferien = build_ferien()
    feiertage_path = os.path.join(out, "feiertage.txt")
    ferien_path = os.path.join(out, "ferien.txt")
    write_file(feiertage_path, feiertage_rec)
    write_file(ferien_path, ferien_rec)

    assert checks.check_feiertage(feiertage_path, PUBLIC_FIRST_YEAR, PUBLIC_LAST_YEAR) == feiertage
    read = checks.check_ferien(ferien_path, SCHOOL_FIRST_YEAR, SCHOOL_LAST_YEAR)
    assert read == ferien
    for _state, name, first, last in read:
        # Holidays begin on a weekday (Christmas on a fixed date) and end on a Friday.
        assert first.weekday() < 5 or name == "Weihnachtsferien", (name, first)
        assert last.weekday() == 4, (name, last)
    print(f"{feiertage_path}: {len(feiertage)} public holidays; "
          f"{ferien_path}: {len(ferien)} school holidays")


if __name__ == "__main__":
    main(sys.argv)
