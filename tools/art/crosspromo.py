"""The cross-promotion mini-game: the meadow the tug of war is fought on and the rope between
the two units (the units and their items are in icons.py)."""

from svgkit import (INK, WHITE, GREEN, GREEN_DARK, TAN, WOOD, WOOD_DARK, RED, YELLOW, Svg, rect, circle,
                    ellipse, path, polygon, line)


def tug_of_war_background():
    svg = Svg(1280, 720)
    svg.add(rect(0, 0, 1280, 720, svg.gradient([(0, "#8CCBF0"), (0.55, "#DFF2FB")])))
    svg.add(circle(170, 120, 58, "#FFF1A8", opacity=0.9))
    for cx, cy, rx in ((300, 110, 70), (900, 80, 90), (1120, 150, 60)):
        svg.add(ellipse(cx, cy, rx, rx * 0.38, WHITE, opacity=0.85), ellipse(cx + rx * 0.4, cy - 12, rx * 0.5, rx * 0.3, WHITE, opacity=0.85))
    # Rolling hills behind the meadow.
    svg.add(path("M0 360 Q220 250 460 330 Q700 400 900 300 Q1100 220 1280 320 L1280 420 L0 420 Z", fill="#8FCB7A",
                 stroke=INK, width=4))
    svg.add(rect(0, 400, 1280, 320, svg.gradient([(0, GREEN), (1, GREEN_DARK)])), rect(0, 396, 1280, 10, INK, opacity=0.2))
    # Tufts of grass, the same on every run.
    for i in range(14):
        x, y = 40 + i * 92, 470 + (i * 37) % 190
        svg.add(path(f"M{x} {y} l8 -18 l6 16 l8 -22 l6 24", stroke="#2F7A3A", width=4))
    # The middle line the rope is pulled across, and the two sides' flags.
    svg.add(line([(640, 420), (640, 720)], WHITE, 10), line([(640, 420), (640, 720)], INK, 2))
    for x, colour in ((120, "#8FA3C0"), (1160, RED)):
        svg.add(line([(x, 560), (x, 440)], WOOD_DARK, 8), polygon([(x, 440), (x + 60, 460), (x, 480)], colour, stroke=INK, width=4))
    return svg


def rope():
    svg = Svg(400, 40)
    svg.add(rect(4, 12, 392, 16, TAN, 8, stroke=INK, width=4))
    svg.add([line([(24 + i * 32, 14), (40 + i * 32, 26)], WOOD, 4) for i in range(12)])
    svg.add(rect(192, 6, 16, 28, YELLOW, 4, stroke=INK, width=3))
    return svg
