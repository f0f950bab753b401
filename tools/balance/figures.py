"""The simple player's day lines, read into figures, and the figures written as CSV.

A run of `zantho --autoplay --days N` prints, once back in the room after each session,
    day D money=M followers=F attributes=R,T,C,Re,Co skills=<keys> equipped=<key>
    religion day D levels=<sum> highest=<level>
and a `settlement ...` line after each session. Anything else on standard output is not ours
and is passed over; a line that starts as ours but does not read is an error, as is a day
missing, repeated or out of order, so a broken run never passes for a short one.
"""

import csv
import re
import statistics
from dataclasses import dataclass

ATTRIBUTE_NAMES = ("reaction", "thoughtfulness", "charm", "reasoning", "convincing")

CSV_COLUMNS = (
    ("seed", "day", "money", "followers")
    + ATTRIBUTE_NAMES
    + ("attribute_sum", "skills_count", "religion_levels", "highest_level")
)

_DAY_LINE = re.compile(
    r"day (\d+) money=(-?\d+) followers=(\d+) attributes=(-?\d+(?:,-?\d+){4})"
    r" skills=(\S*) equipped=(\S*)"
)
_RELIGION_LINE = re.compile(r"religion day (\d+) levels=(\d+) highest=(\d+)")


class FiguresError(Exception):
    """A run's output that cannot be read as whole days."""


@dataclass(frozen=True)
class DayFigures:
    seed: int
    day: int
    money: int
    followers: int
    attributes: tuple
    skills: tuple
    religion_levels: int
    highest_level: int

    @property
    def attribute_sum(self):
        return sum(self.attributes)

    def csv_row(self):
        return (
            [self.seed, self.day, self.money, self.followers]
            + list(self.attributes)
            + [self.attribute_sum, len(self.skills), self.religion_levels, self.highest_level]
        )


def parse_run(seed, output, days):
    """The figures of days 1..days from one run's standard output, or FiguresError."""
    figures = []
    pending = None  # the day line waiting for its religion line
    for number, raw in enumerate(output.splitlines(), start=1):
        line = raw.rstrip("\r")
        if line.startswith("religion "):
            match = _RELIGION_LINE.fullmatch(line)
            if match is None:
                raise FiguresError(f"line {number}: malformed religion line: {line!r}")
            day = int(match[1])
            if pending is None or pending[0] != day:
                raise FiguresError(f"line {number}: religion line for day {day} without its day line")
            figures.append(_day_figures(seed, pending, match))
            pending = None
        elif line.startswith("day "):
            match = _DAY_LINE.fullmatch(line)
            if match is None:
                raise FiguresError(f"line {number}: malformed day line: {line!r}")
            if pending is not None:
                raise FiguresError(f"line {number}: day {pending[0]} has no religion line")
            day = int(match[1])
            expected = len(figures) + 1
            if day != expected:
                raise FiguresError(f"line {number}: day {day} where day {expected} was due")
            pending = (day, match)
    if pending is not None:
        raise FiguresError(f"day {pending[0]} has no religion line")
    if len(figures) != days:
        raise FiguresError(f"{len(figures)} of {days} days printed")
    return figures


def _day_figures(seed, pending, religion):
    day, match = pending
    return DayFigures(
        seed=seed,
        day=day,
        money=int(match[2]),
        followers=int(match[3]),
        attributes=tuple(int(value) for value in match[4].split(",")),
        skills=tuple(key for key in match[5].split(",") if key),
        religion_levels=int(religion[2]),
        highest_level=int(religion[3]),
    )


def write_csv(path, figures):
    """One row per seed and day, seeds then days in order, under a header of CSV_COLUMNS."""
    with open(path, "w", newline="", encoding="utf-8") as out:
        writer = csv.writer(out)
        writer.writerow(CSV_COLUMNS)
        for row in sorted(figures, key=lambda figure: (figure.seed, figure.day)):
            writer.writerow(row.csv_row())


def series(figures, value):
    """{seed: [value(day 1), value(day 2), ...]} of one measure."""
    by_seed = {}
    for figure in sorted(figures, key=lambda figure: (figure.seed, figure.day)):
        by_seed.setdefault(figure.seed, []).append(value(figure))
    return by_seed


def median_series(by_seed):
    """The median over the seeds of each day (every seed has the same days)."""
    return [statistics.median(values) for values in zip(*by_seed.values())]
