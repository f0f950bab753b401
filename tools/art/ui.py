"""Interface pieces: panels, buttons in their states, bars, toggles, dialog bubbles, banners.

Panels and buttons are drawn so that they slice well: even borders and corner radii well inside
a quarter of the smaller side.
"""

import math

from svgkit import (INK, CREAM, SAND, WHITE, RED, RED_DARK, GREEN, GREEN_DARK, BLUE, BLUE_DARK, ORANGE,
                    PURPLE, PURPLE_DARK, TEAL, YELLOW, GOLD, GREY, GREY_LIGHT, Svg, rect, circle, ellipse, path, polygon, line,
                    group, rounded_box, star_points, SHADOW_OPACITY)

BUTTON_COLOURS = {
    "Green": (GREEN, GREEN_DARK),
    "Red": (RED, RED_DARK),
    "Orange": (ORANGE, "#C77A2A"),
    "Purple": (PURPLE, PURPLE_DARK),
    "Blue": (BLUE, BLUE_DARK),
}


def _mix(a, b, t):
    ca = [int(a[i:i + 2], 16) for i in (1, 3, 5)]
    cb = [int(b[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(x + (y - x) * t):02X}" for x, y in zip(ca, cb))


def panel(fill=CREAM, size=128, radius=24, border=INK, edge=None):
    """A panel; the window slices pictures a quarter of their side in, so corners stay inside that."""
    svg = Svg(size, size)
    svg.add(rounded_box(4, 2, size - 8, size - 10, fill, radius, border=border, border_width=4, shadow=5))
    if edge:
        svg.add(rect(12, 10, size - 24, size - 26, "none", radius - 8, stroke=edge, width=3))
    svg.add(rect(16, 10, size - 32, 6, WHITE, 3, opacity=0.55))
    return svg


def inset_panel(size=128):
    svg = Svg(size, size)
    svg.add(rect(4, 4, size - 8, size - 8, SAND, 18, stroke=_mix(SAND, INK, 0.35), width=3))
    svg.add(rect(8, 8, size - 16, 5, INK, 2, opacity=0.08))
    return svg


def dark_panel(size=128):
    svg = Svg(size, size)
    svg.add(rect(2, 2, size - 4, size - 4, INK, 22, opacity=0.78))
    svg.add(rect(2, 2, size - 4, size - 4, "none", 22, stroke=WHITE, width=2, opacity=None))
    return svg


def button(colour_key="", state="Normal", width=192, height=80):
    """A rounded button with a raised lip; pressed sits lower, disabled is grey."""
    face, lip = BUTTON_COLOURS[colour_key]
    if state == "Disabled":
        face, lip = GREY_LIGHT, GREY
    svg = Svg(width, height)
    pressed = state == "Pressed"
    drop = 2 if pressed else 6
    top = 4 if not pressed else 8
    body_h = height - 8 - 6
    svg.add(rect(3, top + drop, width - 6, body_h, INK, 16, opacity=SHADOW_OPACITY))
    svg.add(rect(3, top + drop - 4, width - 6, body_h, lip, 16, stroke=INK, width=4))
    grad = svg.gradient([(0, _mix(face, WHITE, 0.25)), (1, face)])
    if pressed:
        grad = svg.gradient([(0, face), (1, _mix(face, INK, 0.12))])
    svg.add(rect(3, top, width - 6, body_h - 4, grad, 16, stroke=INK, width=4))
    svg.add(rect(18, top + 7, width - 36, 7, WHITE, 3.5, opacity=0.45 if not pressed else 0.2))
    return svg


def round_button(fill, symbol, size=96):
    svg = Svg(size, size)
    c = size / 2
    svg.add(circle(c, c + 5, c - 6, INK, opacity=SHADOW_OPACITY),
            circle(c, c + 2, c - 6, _mix(fill, INK, 0.3), stroke=INK, width=4),
            circle(c, c - 2, c - 6, svg.radial([(0, _mix(fill, WHITE, 0.3)), (1, fill)], 0.4, 0.3, 0.7),
                   stroke=INK, width=4))
    svg.add(group(symbol, f"translate({c - 48:.0f} {c - 50:.0f})"))
    return svg


def arrow_symbol(direction):
    """A fat arrow on a 96-box, pointing left or right."""
    pts = [(62, 26), (30, 48), (62, 70)]
    if direction == "right":
        pts = [(34, 26), (66, 48), (34, 70)]
    return [polygon(pts, WHITE, stroke=INK, width=4)]


def cross_symbol():
    return [line([(34, 34), (62, 62)], INK, 18), line([(62, 34), (34, 62)], INK, 18),
            line([(34, 34), (62, 62)], WHITE, 10), line([(62, 34), (34, 62)], WHITE, 10)]


def back_symbol():
    return [path("M60 30 L34 48 L60 66", stroke=INK, width=18), path("M60 30 L34 48 L60 66", stroke=WHITE, width=10)]


def check_symbol():
    return [path("M30 50 L44 64 L68 34", stroke=INK, width=18), path("M30 50 L44 64 L68 34", stroke=WHITE, width=10)]


def progress_back(width=256, height=48):
    svg = Svg(width, height)
    svg.add(rect(2, 2, width - 4, height - 4, _mix(INK, WHITE, 0.25), 10, stroke=INK, width=3))
    svg.add(rect(10, height - 14, width - 20, 4, WHITE, 2, opacity=0.15))
    return svg


def progress_fill(colour=GREEN, width=256, height=48):
    svg = Svg(width, height)
    grad = svg.gradient([(0, _mix(colour, WHITE, 0.35)), (1, colour)])
    svg.add(rect(2, 2, width - 4, height - 4, grad, 10, stroke=INK, width=3))
    svg.add(rect(12, 8, width - 24, 6, WHITE, 3, opacity=0.5))
    return svg


def slider_thumb(size=64):
    svg = Svg(size, size)
    c = size / 2
    svg.add(circle(c, c + 3, c - 6, INK, opacity=SHADOW_OPACITY),
            circle(c, c, c - 6, svg.radial([(0, WHITE), (1, YELLOW)], 0.4, 0.35, 0.7), stroke=INK, width=4),
            circle(c, c, c / 3.5, GOLD, stroke=INK, width=2))
    return svg


def toggle(on):
    svg = Svg(120, 64)
    track = GREEN if on else GREY
    svg.add(rect(4, 10, 112, 44, track, 22, stroke=INK, width=4))
    x = 88 if on else 32
    svg.add(circle(x, 34, 16, INK, opacity=SHADOW_OPACITY), circle(x, 32, 16, WHITE, stroke=INK, width=3))
    return svg


def checkmark():
    svg = Svg(64, 64)
    svg.add(path("M14 34 L28 48 L52 18", stroke=INK, width=12), path("M14 34 L28 48 L52 18", stroke=GREEN, width=6))
    return svg


def tab(selected):
    svg = Svg(160, 64)
    fill = CREAM if selected else _mix(SAND, INK, 0.1)
    svg.add(path("M4 64 L4 18 Q4 6 16 6 L144 6 Q156 6 156 18 L156 64 Z", fill=fill, stroke=INK, width=4))
    if selected:
        svg.add(rect(20, 14, 120, 6, WHITE, 3, opacity=0.6))
    return svg


def pill(icon):
    """A dark rounded pill with an icon at its left end (money, time, followers)."""
    svg = Svg(224, 64)
    svg.add(rect(4, 8, 216, 50, INK, 12, opacity=SHADOW_OPACITY),
            rect(4, 4, 216, 50, _mix(INK, WHITE, 0.12), 12, stroke=INK, width=3),
            rect(30, 12, 180, 6, WHITE, 3, opacity=0.12))
    svg.add(group(icon, "translate(-6 -12) scale(0.82)"))
    return svg


def header_bar():
    svg = Svg(256, 96)
    grad = svg.gradient([(0, PURPLE), (1, PURPLE_DARK)])
    svg.add(rect(0, 0, 256, 84, grad), rect(0, 84, 256, 8, INK, opacity=0.3), rect(0, 80, 256, 4, INK))
    svg.add(rect(0, 6, 256, 4, WHITE, opacity=0.15))
    return svg


def block_sprite():
    """The dimming sheet behind a pop-up; stretched over the whole screen."""
    svg = Svg(16, 16)
    svg.add(rect(0, 0, 16, 16, INK, opacity=0.6))
    return svg


def white_square():
    svg = Svg(16, 16)
    svg.add(rect(0, 0, 16, 16, WHITE))
    return svg


def frame():
    svg = Svg(128, 128)
    svg.add(rounded_box(6, 4, 116, 114, "none", 14, border=INK, border_width=4, shadow=0))
    svg.add(rect(6, 4, 116, 114, "none", 14, stroke=GOLD, width=10), rect(6, 4, 116, 114, "none", 14, stroke=INK, width=3),
            rect(16, 14, 96, 94, "none", 8, stroke=INK, width=3))
    return svg


def divider():
    svg = Svg(256, 16)
    svg.add(rect(8, 6, 240, 4, _mix(SAND, INK, 0.3), 2), circle(128, 8, 5, GOLD, stroke=INK, width=2))
    return svg


def dialog_bubble(tail_side):
    """A speech bubble whose tail points down towards the speaker on the left or the right. The
    window keeps a quarter of the picture's side unstretched at each edge when it slices it, so
    the tail and the corners lie inside that quarter."""
    svg = Svg(128, 128)
    body = "M18 4 L110 4 Q124 4 124 18 L124 90 Q124 104 110 104 "
    if tail_side == "Left":
        d = body + "L30 104 L8 124 L14 104 L18 104 Q4 104 4 90 L4 18 Q4 4 18 4 Z"
    else:
        d = body + "L114 104 L120 124 L98 104 L18 104 Q4 104 4 90 L4 18 Q4 4 18 4 Z"
    svg.add(group([path(d, fill=INK)], "translate(0 3)", opacity=SHADOW_OPACITY))
    svg.add(path(d, fill=WHITE, stroke=INK, width=3))
    return svg


def tap_hint():
    """A small arrow under a line of story text: a tap shows the next line."""
    svg = Svg(64, 48)
    points = [(10, 8), (54, 8), (32, 38)]
    svg.add(polygon([(x, y + 4) for x, y in points], INK, opacity=SHADOW_OPACITY),
            polygon(points, GOLD, stroke=INK, width=4), line([(22, 16), (32, 28)], WHITE, 3))
    return svg


def message_bar():
    svg = Svg(256, 64)
    svg.add(rect(2, 6, 252, 54, INK, 14, opacity=SHADOW_OPACITY), rect(2, 2, 252, 54, INK, 14, opacity=0.82),
            rect(2, 2, 252, 54, "none", 14, stroke=GOLD, width=3), rect(16, 10, 224, 4, WHITE, 2, opacity=0.15))
    return svg


def spinner():
    """A ring with a bright arc; the loading screen turns it."""
    svg = Svg(64, 64)
    svg.add(circle(32, 32, 24, "none", stroke=INK, width=10), circle(32, 32, 24, "none", stroke=_mix(PURPLE, WHITE, 0.5), width=5),
            path("M32 8 A24 24 0 0 1 56 32", stroke=INK, width=10), path("M32 8 A24 24 0 0 1 56 32", stroke=YELLOW, width=5),
            circle(56, 32, 5, YELLOW, stroke=INK, width=2))
    return svg


def ribbon(colour, dark, width=384, height=112, stars=0):
    """A banner ribbon with folded tails at both ends."""
    svg = Svg(width, height)
    w, top, h = width, 20, height - 44
    tail = [path(f"M4 {top + 20} L60 {top + 20} L60 {top + h + 20} L4 {top + h + 20} L24 {top + h / 2 + 20} Z",
                 fill=dark, stroke=INK, width=4),
            path(f"M{w - 4} {top + 20} L{w - 60} {top + 20} L{w - 60} {top + h + 20} L{w - 4} {top + h + 20} "
                 f"L{w - 24} {top + h / 2 + 20} Z", fill=dark, stroke=INK, width=4),
            polygon([(40, top + h), (60, top + h + 20), (60, top + h)], INK),
            polygon([(w - 40, top + h), (w - 60, top + h + 20), (w - 60, top + h)], INK)]
    svg.add(tail)
    grad = svg.gradient([(0, _mix(colour, WHITE, 0.25)), (1, colour)])
    svg.add(rect(40, top + 4, w - 80, h, INK, 10, opacity=SHADOW_OPACITY),
            rect(40, top, w - 80, h, grad, 10, stroke=INK, width=4),
            rect(56, top + 8, w - 112, 6, WHITE, 3, opacity=0.45))
    for i in range(stars):
        x = w / 2 + (i - (stars - 1) / 2) * 46
        svg.add(polygon(star_points(x, 14, 14, 6), YELLOW, stroke=INK, width=3))
    return svg


def row_banner(selected):
    """A list row: cream, or gold-edged when chosen."""
    svg = Svg(480, 112)
    fill = "#FFF0C2" if selected else CREAM
    edge = GOLD if selected else _mix(SAND, INK, 0.25)
    svg.add(rect(4, 10, 472, 94, INK, 20, opacity=SHADOW_OPACITY),
            rect(4, 4, 472, 94, fill, 20, stroke=INK, width=4),
            rect(12, 12, 456, 78, "none", 14, stroke=edge, width=4))
    if selected:
        svg.add(polygon(star_points(460, 28, 11, 5), YELLOW, stroke=INK, width=2.5))
    return svg


def question_symbol():
    return [path("M40 38 Q40 22 50 22 Q62 22 62 36 Q62 46 50 50 L48 58", stroke=INK, width=16),
            path("M40 38 Q40 22 50 22 Q62 22 62 36 Q62 46 50 50 L48 58", stroke=WHITE, width=8),
            circle(48, 74, 8, WHITE, stroke=INK, width=4)]


def pause_symbol():
    return [rect(32, 28, 12, 40, WHITE, 4, stroke=INK, width=4), rect(54, 28, 12, 40, WHITE, 4, stroke=INK, width=4)]


def replay_symbol():
    arc = "M66 36 A22 22 0 1 0 70 56"
    return [path(arc, stroke=INK, width=16), path(arc, stroke=WHITE, width=8),
            polygon([(58, 24), (78, 34), (60, 46)], WHITE, stroke=INK, width=4)]


def option_card():
    """A talk option: a cream card with a coloured lip, sliced to any size."""
    svg = Svg(192, 96)
    svg.add(rect(3, 12, 186, 78, INK, 16, opacity=SHADOW_OPACITY), rect(3, 8, 186, 78, _mix(SAND, INK, 0.25), 16, stroke=INK, width=4),
            rect(3, 3, 186, 76, svg.gradient([(0, WHITE), (1, CREAM)]), 16, stroke=INK, width=4),
            rect(18, 10, 156, 6, SAND, 3))
    return svg


def track():
    """The slide track of a single-answer line."""
    svg = Svg(256, 64)
    svg.add(rect(2, 6, 252, 52, INK, 14, opacity=0.55), rect(2, 6, 252, 52, "none", 14, stroke=WHITE, width=3),
            rect(14, 28, 228, 8, WHITE, 4, opacity=0.25))
    return svg


def sliced_banner(colour, dark):
    """A wide announcement banner that slices: rich body, gold rims top and bottom."""
    svg = Svg(256, 128)
    svg.add(rect(2, 10, 252, 112, INK, 20, opacity=SHADOW_OPACITY),
            rect(2, 4, 252, 112, svg.gradient([(0, _mix(colour, WHITE, 0.2)), (1, dark)]), 20, stroke=INK, width=4),
            rect(2, 14, 252, 6, GOLD), rect(2, 100, 252, 6, GOLD), rect(20, 26, 216, 6, WHITE, 3, opacity=0.3))
    return svg


def spotlight_ring():
    """The ring of light around the preacher while a duel runs."""
    svg = Svg(400, 340)
    svg.add(path("M200 30 L330 300 L70 300 Z", fill=YELLOW, opacity=0.18))
    svg.add(ellipse(200, 296, 170, 36, "none", stroke=GOLD, width=10), ellipse(200, 296, 170, 36, "none", stroke=WHITE, width=3))
    return svg


def duel_backdrop():
    """Behind the duel's close-up: a stage in the house colours, rays from a glow where the
    partner stands, a floor to stand on. Plain enough that both figures read on it."""
    w, h = 640, 360
    svg = Svg(w, h)
    svg.add(rect(0, 0, w, h, svg.gradient([(0, "#4B2E6B"), (0.65, "#7A3A6E"), (1, "#9A4A62")])))
    cx, cy = 320, 150  # where the partner stands in the close-up
    for i in range(12):  # rays, every other one lit
        a0, a1 = i * 30, i * 30 + 15
        far = 900
        p0 = (cx + far * math.cos(math.radians(a0)), cy + far * math.sin(math.radians(a0)))
        p1 = (cx + far * math.cos(math.radians(a1)), cy + far * math.sin(math.radians(a1)))
        svg.add(polygon([(cx, cy), p0, p1], WHITE, opacity=0.06))
    svg.add(circle(cx, cy, 170, svg.radial([(0, "#FFD9A0", 0.55), (1, "#FFD9A0", 0)])))
    svg.add(rect(0, 262, w, 98, svg.gradient([(0, "#5A3358"), (1, "#3D2747")])))
    svg.add(rect(0, 258, w, 6, GOLD, opacity=0.5))
    svg.add(ellipse(cx, 300, 150, 26, "#2E1F38", opacity=0.45))
    for x, y, r in ((70, 60, 5), (150, 120, 3), (560, 50, 4), (610, 170, 3), (250, 40, 3), (520, 230, 2)):
        svg.add(polygon(star_points(x, y, r * 2.2, r), YELLOW, opacity=0.7))
    return svg


def bonus_bubble():
    svg = Svg(96, 96)
    svg.add(circle(48, 52, 40, INK, opacity=SHADOW_OPACITY), circle(48, 48, 40, svg.radial([(0, WHITE), (1, "#FFF0C2")], 0.4, 0.35, 0.7),
                                                                   stroke=INK, width=5),
            ellipse(34, 30, 10, 6, WHITE, opacity=0.8))
    return svg


def trash_symbol():
    """A waste bin on a 96-box: deleting the saved game."""
    return [rect(30, 34, 36, 40, WHITE, 5, stroke=INK, width=4),
            line([(40, 42), (40, 66)], INK, 4), line([(48, 42), (48, 66)], INK, 4), line([(56, 42), (56, 66)], INK, 4),
            rect(24, 24, 48, 10, WHITE, 4, stroke=INK, width=4), rect(40, 16, 16, 10, WHITE, 3, stroke=INK, width=4)]


def warning_panel(size=128):
    """The face of a question that cannot be undone: a cream panel under a red band. The band
    lies inside the top quarter, which the window does not stretch when it slices the picture."""
    svg = Svg(size, size)
    svg.add(rounded_box(4, 2, size - 8, size - 10, CREAM, 24, border=INK, border_width=4, shadow=5))
    svg.add(path(f"M8 28 L8 26 Q8 6 28 6 L{size - 28} 6 Q{size - 8} 6 {size - 8} 26 L{size - 8} 28 Z", fill=RED))
    svg.add(line([(8, 29), (size - 8, 29)], INK, 3))
    svg.add(rect(20, 11, size - 40, 5, WHITE, 2.5, opacity=0.45))
    return svg


def warning_sign():
    """A warning triangle that sits on the confirmation panel's band."""
    svg = Svg(96, 96)
    svg.add(polygon([(48, 8), (90, 84), (6, 84)], YELLOW, stroke=INK, width=5))
    svg.add(rect(43, 32, 10, 30, INK, 5), circle(48, 72, 6, INK))
    return svg


def store_badge(symbol):
    """A dark store badge with its platform's symbol at the left; the game writes the words."""
    svg = Svg(256, 80)
    svg.add(rect(4, 8, 248, 68, INK, 14, opacity=SHADOW_OPACITY),
            rect(4, 4, 248, 68, "#241C2B", 14, stroke=WHITE, width=3),
            rect(24, 10, 208, 5, WHITE, 2.5, opacity=0.14))
    svg.add(group(symbol, "translate(10 2)"))
    return svg


def store_symbol(name):
    """Plain symbols for the stores (a play mark, a phone, a desktop, a globe) on a 72-box."""
    if name == "GooglePlay":
        return [polygon([(22, 16), (56, 37), (22, 58)], GREEN, stroke=WHITE, width=3),
                polygon([(22, 16), (40, 37), (22, 58)], _mix(GREEN, WHITE, 0.35))]
    if name == "AppStore":
        return [rect(22, 12, 30, 50, BLUE, 6, stroke=WHITE, width=3), rect(27, 19, 20, 32, _mix(BLUE, WHITE, 0.55), 2),
                circle(37, 56, 3, WHITE)]
    if name == "WindowsStore":
        return [rect(12, 16, 48, 32, TEAL, 4, stroke=WHITE, width=3), rect(17, 21, 38, 22, _mix(TEAL, WHITE, 0.5), 2),
                rect(30, 48, 12, 8, WHITE), rect(22, 56, 28, 4, WHITE, 2)]
    return [circle(37, 37, 23, ORANGE, stroke=WHITE, width=3),
            ellipse(37, 37, 10, 23, "none", stroke=WHITE, width=2.5),
            line([(14, 37), (60, 37)], WHITE, 2.5), path("M18 26 Q37 32 56 26", stroke=WHITE, width=2.5),
            path("M18 48 Q37 42 56 48", stroke=WHITE, width=2.5)]
