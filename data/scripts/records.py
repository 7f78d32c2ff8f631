"""Reading and writing the record files of Pitchwerk.

One record a line, items separated by commas, lines ended by CR LF:
  "text"        text in double quotes (may span lines; a quote cannot be stored)
  12 / 0.25     a number, plain, with a point and a leading zero
  #2024-03-05#  a date
  (nothing)     an empty item
The generators write through `write_file`; the checks read back through `parse`,
which keeps each item's kind and the line it stood on.
"""

import datetime
import os
import re

CRLF = "\r\n"


class _Empty:
    """The empty item: nothing between two commas."""

    def __repr__(self):
        return "EMPTY"


EMPTY = _Empty()


class Text(str):
    """A text item as read back (keeps it apart from numbers)."""


def number_text(value):
    """The plain form of a number: integers without a point, decimals with a
    leading zero and without trailing zeros (0.5, 0.05, 12)."""
    if isinstance(value, bool):
        raise TypeError("a truth value is no record item")
    if isinstance(value, int):
        return str(value)
    if isinstance(value, float):
        if value == int(value):
            return str(int(value))
        text = f"{value:.6f}".rstrip("0").rstrip(".")
        if float(text) != value:
            raise ValueError(f"number {value!r} has more than six decimals")
        return text
    raise TypeError(f"not a number: {value!r}")


def encode_item(value):
    if value is EMPTY or value is None:
        return ""
    if isinstance(value, str):
        if '"' in value:
            raise ValueError(f"a text item cannot hold a double quote: {value!r}")
        # Line breaks inside a text are always stored as CR LF.
        body = value.replace("\r\n", "\n").replace("\r", "\n").replace("\n", CRLF)
        return '"' + body + '"'
    if isinstance(value, datetime.date):
        return f"#{value.year:04d}-{value.month:02d}-{value.day:02d}#"
    return number_text(value)


def encode_line(*items):
    return ",".join(encode_item(v) for v in items) + CRLF


class RecordFile:
    """Collects the lines of one data file."""

    def __init__(self):
        self.parts = []

    def line(self, *items):
        self.parts.append(encode_line(*items))
        return self

    def text(self):
        return "".join(self.parts)


def write_file(path, records):
    """Writes the file as UTF-8 bytes exactly as collected."""
    data = records.text().encode("utf-8")
    os.makedirs(os.path.dirname(os.path.abspath(path)), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)
    return data


_NUMBER = re.compile(r"-?(0|[1-9][0-9]*)(\.[0-9]*[1-9])?")
_DATE = re.compile(r"([0-9]{4})-([0-9]{2})-([0-9]{2})")


class ParseError(ValueError):
    pass


def parse(data, name="file"):
    """Parses file bytes into a list of lines, each a list of items.

    Items are Text, int, float, datetime.date or EMPTY. Line ends must be CR LF
    (also inside texts); numbers must have the plain form that number_text
    writes. Raises ParseError on anything else.
    """
    try:
        text = data.decode("utf-8")
    except UnicodeDecodeError as e:
        raise ParseError(f"{name}: not valid UTF-8 ({e})")
    lines = []
    items = []
    i = 0
    n = len(text)
    while i < n:
        c = text[i]
        if c == '"':
            j = text.find('"', i + 1)
            if j < 0:
                raise ParseError(f"{name}: text without closing quote at {i}")
            body = text[i + 1:j]
            if re.search(r"\r(?!\n)|(?<!\r)\n", body):
                raise ParseError(f"{name}: bare CR or LF inside a text at {i}")
            items.append(Text(body))
            i = j + 1
        elif c == "#":
            j = text.find("#", i + 1)
            m = _DATE.fullmatch(text[i + 1:j]) if j > 0 else None
            if not m:
                raise ParseError(f"{name}: bad date at {i}")
            items.append(datetime.date(int(m[1]), int(m[2]), int(m[3])))
            i = j + 1
        else:
            j = i
            while j < n and text[j] not in ',\r\n"#':
                j += 1
            raw = text[i:j]
            if raw == "":
                items.append(EMPTY)
            elif _NUMBER.fullmatch(raw):
                items.append(float(raw) if "." in raw else int(raw))
            else:
                raise ParseError(f"{name}: bad number {raw!r} at {i}")
            i = j
        # separator after the item
        if i < n and text[i] == ",":
            i += 1
            if i == n:
                raise ParseError(f"{name}: file ends after a comma")
        elif text.startswith(CRLF, i):
            lines.append(items)
            items = []
            i += 2
        elif i < n:
            raise ParseError(f"{name}: expected a comma or CR LF at {i}")
    if items:
        raise ParseError(f"{name}: last line has no CR LF")
    return lines


def read_file(path):
    with open(path, "rb") as f:
        return parse(f.read(), os.path.basename(path))


class LineReader:
    """Walks the parsed lines of a file, one whole line at a time, so that the
    checks also see how the items are spread over lines."""

    def __init__(self, lines, name):
        self.lines = lines
        self.name = name
        self.pos = 0

    def at_end(self):
        return self.pos >= len(self.lines)

    def take(self, count, kinds=None):
        """The next line, which must hold `count` items; `kinds` is an optional
        string of one letter per item: t text, n number, d date, e empty,
        s empty or text (for the empty slot forms)."""
        assert self.pos < len(self.lines), f"{self.name}: ends early at line {self.pos + 1}"
        items = self.lines[self.pos]
        self.pos += 1
        assert len(items) == count, (
            f"{self.name}, line {self.pos}: {len(items)} items instead of {count}: {items!r}")
        if kinds:
            for k, item in zip(kinds, items):
                ok = {
                    "t": isinstance(item, Text),
                    "n": isinstance(item, (int, float)) and not isinstance(item, bool),
                    "d": isinstance(item, datetime.date),
                    "e": item is EMPTY,
                    "s": item is EMPTY or isinstance(item, Text),
                }[k]
                assert ok, f"{self.name}, line {self.pos}: item {item!r} is not of kind {k}"
        return items

    def one(self, kind):
        return self.take(1, kind)[0]
