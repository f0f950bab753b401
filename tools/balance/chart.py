"""The balance chart: four panels of a measure against days, a line per seed and the median."""

import math

import figures as figs
from canvas import Canvas

WIDTH = 1200
HEIGHT = 900
_LEGEND_ROW = 24
_LEGEND_SIDE = 20
_MARGIN_LEFT = 90
_MARGIN_RIGHT = 24
_MARGIN_TOP = 36
_MARGIN_BOTTOM = 56

_INK = (30, 30, 30)
_GRID = (225, 225, 225)
_AXIS = (120, 120, 120)
_MEDIAN = (0, 0, 0)
_SEED_COLOURS = (
    (86, 180, 233),
    (230, 159, 0),
    (0, 158, 115),
    (204, 121, 167),
    (213, 94, 0),
    (0, 114, 178),
    (170, 170, 60),
    (150, 110, 200),
    (120, 190, 190),
    (200, 140, 110),
)

# (panel title, vertical axis label, the measure of a day)
PANELS = (
    ("Money", "money", lambda day: day.money),
    ("Followers", "followers", lambda day: day.followers),
    ("Attributes (sum of five)", "attribute sum", lambda day: day.attribute_sum),
    ("Religion levels (sum over followers)", "level sum", lambda day: day.religion_levels),
)


def seed_colour(index):
    return _SEED_COLOURS[index % len(_SEED_COLOURS)]


def draw(figures, title):
    """The chart of all seeds' figures (every seed with the same days) as a Canvas."""
    canvas = Canvas(WIDTH, HEIGHT)
    canvas.text((WIDTH - Canvas.text_width(title, 3)) // 2, 14, title, _INK, scale=3)
    seeds = sorted({figure.seed for figure in figures})
    header = _legend(canvas, seeds, top=60)
    panel_width, panel_height = WIDTH // 2, (HEIGHT - header) // 2
    for index, (panel_title, axis_label, measure) in enumerate(PANELS):
        left = (index % 2) * panel_width
        top = header + (index // 2) * panel_height
        by_seed = figs.series(figures, measure)
        _panel(canvas, (left, top, panel_width, panel_height), panel_title, axis_label, by_seed)
    return canvas


def _legend(canvas, seeds, top):
    """The key of the lines, in as many centred rows as it needs; returns the y below it."""
    entries = [(f"seed {seed}", seed_colour(index), 2) for index, seed in enumerate(seeds)]
    entries.append(("median", _MEDIAN, 4))
    rows = [[]]
    for entry in entries:
        if _row_width(rows[-1] + [entry]) > WIDTH - 2 * _LEGEND_SIDE and rows[-1]:
            rows.append([])
        rows[-1].append(entry)
    for number, row in enumerate(rows):
        x, y = (WIDTH - _row_width(row)) // 2, top + number * _LEGEND_ROW
        for label, colour, thickness in row:
            canvas.line(x, y + 7, x + 28, y + 7, colour, thickness)
            canvas.text(x + 36, y, label, _INK, scale=2)
            x += _entry_width(label)
    return top + len(rows) * _LEGEND_ROW + 6


def _entry_width(label):
    return 36 + Canvas.text_width(label, 2) + 24


def _row_width(row):
    return sum(_entry_width(label) for label, _, _ in row)


def _panel(canvas, box, title, axis_label, by_seed):
    left, top, width, height = box
    plot_left, plot_top = left + _MARGIN_LEFT, top + _MARGIN_TOP
    plot_width = width - _MARGIN_LEFT - _MARGIN_RIGHT
    plot_height = height - _MARGIN_TOP - _MARGIN_BOTTOM
    canvas.text(plot_left + (plot_width - Canvas.text_width(title, 2)) // 2, top + 10, title, _INK)

    days = len(next(iter(by_seed.values())))
    values = [value for line in by_seed.values() for value in line]
    low, high, step = value_ticks(min(values), max(values))

    def x_of(day):
        return plot_left + (day - 1) * plot_width / max(1, days - 1)

    def y_of(value):
        return plot_top + plot_height - (value - low) * plot_height / (high - low)

    tick = low
    while tick <= high:
        y = round(y_of(tick))
        canvas.line(plot_left, y, plot_left + plot_width, y, _GRID)
        label = tick_label(tick)
        canvas.text(plot_left - 8 - Canvas.text_width(label, 2), y - 7, label, _INK)
        tick += step
    for day in day_ticks(days):
        x = round(x_of(day))
        canvas.line(x, plot_top + plot_height, x, plot_top + plot_height + 5, _AXIS)
        label = str(day)
        canvas.text(x - Canvas.text_width(label, 2) // 2, plot_top + plot_height + 10, label, _INK)
    canvas.line(plot_left, plot_top, plot_left, plot_top + plot_height, _AXIS, 2)
    canvas.line(plot_left, plot_top + plot_height, plot_left + plot_width, plot_top + plot_height, _AXIS, 2)
    canvas.text(plot_left + (plot_width - Canvas.text_width("day", 2)) // 2, top + height - 22, "day", _INK)
    label_height = Canvas.text_width(axis_label, 2)
    canvas.text(left + 12, plot_top + (plot_height + label_height) // 2, axis_label, _INK, upright=False)

    def points(line):
        return [(x_of(day), y_of(value)) for day, value in enumerate(line, start=1)]

    for index, line in enumerate(by_seed.values()):
        canvas.polyline(points(line), seed_colour(index), 2)
    canvas.polyline(points(figs.median_series(by_seed)), _MEDIAN, 4)


def value_ticks(lowest, highest):
    """(low, high, step) of a whole-number axis from 0 (or below) with about five steps."""
    low = min(0, lowest)
    span = max(1, highest - low)
    magnitude = 10 ** math.floor(math.log10(span / 5)) if span >= 5 else 1
    step = next(m * magnitude for m in (1, 2, 5, 10) if span / (m * magnitude) <= 6)
    low = math.floor(low / step) * step
    high = max(low + step, math.ceil(highest / step) * step)
    return low, high, step


def tick_label(value):
    if abs(value) >= 1_000_000:
        return f"{value / 1_000_000:g}M"
    if abs(value) >= 10_000:
        return f"{value / 1_000:g}K"
    return str(int(value))


def day_ticks(days):
    """Day 1, then every day the value axis would mark (every 5th of 30, 20th of 100)."""
    _, _, every = value_ticks(0, days)
    return [1] + list(range(every, days + 1, every))
