"""Icons and effects: emoji, upgrade digits, bonus icons, street effects, the coin, interface
symbols, tutorial guide pictures, religion level glows and the cross-promotion pieces."""

import math

from svgkit import (INK, CREAM, SAND, WHITE, RED, RED_DARK, GREEN, GREEN_DARK, BLUE, BLUE_DARK, ORANGE, PINK,
                    PURPLE, PURPLE_DARK, TEAL, YELLOW, GOLD, GREY, GREY_LIGHT, WOOD, WOOD_DARK, SKY, Svg, rect,
                    circle, ellipse, path, polygon, line, outlined_line, group, heart_path, star_points,
                    shadow_ellipse, SHADOW_OPACITY)


def badge(svg, fill, size=128):
    """The round tile every small icon sits on."""
    c = size / 2
    svg.add(circle(c, c + 4, c - 6, INK, opacity=SHADOW_OPACITY),
            circle(c, c, c - 6, svg.radial([(0, WHITE), (0.15, fill), (1, fill)], 0.35, 0.3, 0.8),
                   stroke=INK, width=5))


def _stroked(d, colour, width, border=4):
    return [path(d, stroke=INK, width=width + 2 * border), path(d, stroke=colour, width=width)]


# ---------------------------------------------------------------------------------------------
# Emoji

def emoji(mood):
    svg = Svg(128, 128)
    face = svg.radial([(0, "#FFF2A8"), (1, YELLOW)], 0.4, 0.35, 0.7)
    if mood == "Angry":
        face = svg.radial([(0, "#FFC2A0"), (1, "#F07850")], 0.4, 0.35, 0.7)
    svg.add(circle(64, 68, 56, INK, opacity=SHADOW_OPACITY), circle(64, 64, 56, face, stroke=INK, width=5))
    eyes = {
        "Happy": [path("M34 56 Q44 42 54 56", stroke=INK, width=6), path("M74 56 Q84 42 94 56", stroke=INK, width=6)],
        "Sad": [ellipse(44, 56, 6, 8, INK), ellipse(84, 56, 6, 8, INK),
                path("M30 44 L50 38", stroke=INK, width=5), path("M98 44 L78 38", stroke=INK, width=5)],
        "Normal": [ellipse(44, 54, 6, 8, INK), ellipse(84, 54, 6, 8, INK)],
        "Love": [path(heart_path(44, 54, 24), fill=RED, stroke=INK, width=3),
                 path(heart_path(84, 54, 24), fill=RED, stroke=INK, width=3)],
        "Angry": [ellipse(44, 58, 6, 7, INK), ellipse(84, 58, 6, 7, INK),
                  path("M30 40 L54 50", stroke=INK, width=6), path("M98 40 L74 50", stroke=INK, width=6)],
        "Surprised": [ellipse(44, 50, 7, 10, INK), ellipse(84, 50, 7, 10, INK)],
    }[mood]
    mouth = {
        "Happy": path("M38 74 Q64 108 90 74 Z", fill=RED, stroke=INK, width=5),
        "Sad": path("M42 96 Q64 76 86 96", stroke=INK, width=6),
        "Normal": path("M44 86 L84 86", stroke=INK, width=6),
        "Love": path("M40 78 Q64 102 88 78", stroke=INK, width=6),
        "Angry": path("M42 94 Q64 80 86 94", stroke=INK, width=6),
        "Surprised": ellipse(64, 88, 11, 14, RED_DARK, stroke=INK, width=5),
    }[mood]
    svg.add(eyes, mouth)
    if mood in ("Happy", "Love", "Normal"):
        svg.add(circle(30, 76, 8, PINK, opacity=0.6), circle(98, 76, 8, PINK, opacity=0.6))
    if mood == "Sad":
        svg.add(path("M90 66 Q84 80 90 84 Q96 80 90 66 Z", fill=SKY, stroke=INK, width=2.5))
    svg.add(ellipse(44, 26, 16, 7, WHITE, opacity=0.5))
    return svg


# ---------------------------------------------------------------------------------------------
# Upgrade digits: chunky rounded strokes, no font needed.

DIGIT_STROKES = {
    "0": "M32 16 C12 16 12 80 32 80 C52 80 52 16 32 16 Z",
    "1": "M20 28 L34 16 L34 80",
    "2": "M16 30 C16 10 50 10 50 30 C50 46 16 60 16 80 L50 80",
    "3": "M16 22 C24 10 50 12 48 30 C46 44 32 46 28 46 C36 46 52 50 50 66 C48 84 22 86 14 74",
    "4": "M40 80 L40 16 L12 60 L52 60",
    "5": "M48 16 L20 16 L18 44 C26 38 50 38 50 60 C50 84 22 84 14 72",
    "6": "M46 18 C30 10 16 28 16 56 C16 76 28 82 34 82 C46 82 50 70 50 62 C50 50 40 44 32 44 C24 44 18 50 16 58",
    "7": "M14 16 L50 16 L26 80",
    "8": "M32 46 C14 46 16 16 32 16 C48 16 50 46 32 46 C12 46 12 80 32 80 C52 80 52 46 32 46 Z",
    "9": "M48 40 C46 52 40 52 32 52 C22 52 16 44 16 34 C16 22 24 16 32 16 C42 16 48 24 48 40 C48 66 36 80 18 78",
}


def digit(char):
    svg = Svg(64, 96)
    d = DIGIT_STROKES[char]
    svg.add(group([path(d, stroke=INK, width=20)], "translate(0 4)", opacity=SHADOW_OPACITY))
    svg.add(path(d, stroke=INK, width=20), path(d, stroke=GOLD, width=11), path(d, stroke=YELLOW, width=4))
    return svg


# ---------------------------------------------------------------------------------------------
# Small symbols drawn on a 128 box (used alone and on badges)

def person_symbol(colour=WHITE, x=64, y=64, s=1.0):
    return [circle(x, y - 18 * s, 14 * s, colour, stroke=INK, width=4),
            path(f"M{x - 26 * s} {y + 30 * s} Q{x - 26 * s} {y} {x} {y} Q{x + 26 * s} {y} {x + 26 * s} {y + 30 * s} Z",
                 fill=colour, stroke=INK, width=4)]


def plus_symbol(x, y, s=1.0):
    return [circle(x, y, 16 * s, GREEN, stroke=INK, width=4),
            line([(x - 8 * s, y), (x + 8 * s, y)], WHITE, 5 * s), line([(x, y - 8 * s), (x, y + 8 * s)], WHITE, 5 * s)]


def coin_symbol(x=64, y=64, r=34):
    return [circle(x, y + 4, r, "#C98F1E", stroke=INK, width=4), circle(x, y, r, GOLD, stroke=INK, width=4),
            circle(x, y, r * 0.72, "none", stroke="#C98F1E", width=3),
            polygon(star_points(x, y, r * 0.5, r * 0.22), YELLOW, stroke="#C98F1E", width=2)]


def clock_symbol(x=64, y=64, r=34):
    return [circle(x, y, r, WHITE, stroke=INK, width=5),
            line([(x, y), (x, y - r * 0.62)], INK, 6), line([(x, y), (x + r * 0.45, y + r * 0.2)], INK, 6),
            circle(x, y, 5, RED, stroke=INK, width=2)] + [
        circle(x + r * 0.8 * math.cos(math.radians(a)), y + r * 0.8 * math.sin(math.radians(a)), 2.5, INK)
        for a in range(0, 360, 90)]


def ticket_symbol():
    d = "M24 40 L104 40 L104 56 Q96 64 104 72 L104 88 L24 88 L24 72 Q32 64 24 56 Z"
    return [group([path(d, fill=INK)], "rotate(-12 64 64) translate(0 4)", opacity=SHADOW_OPACITY),
            group([path(d, fill=CREAM, stroke=INK, width=4), rect(24, 40, 80, 12, RED, stroke=INK, width=3),
                   line([(36, 64), (80, 64)], GREY, 4), line([(36, 76), (70, 76)], GREY, 4),
                   circle(88, 72, 9, "none", stroke=RED, width=3)], "rotate(-12 64 64)")]


def bonus_icon(name):
    svg = Svg(128, 128)
    fill = {"AddFollowers": GREEN, "AddMoney": GOLD, "TrafficTicket": ORANGE, "AddTime": BLUE}[name]
    badge(svg, _soft(fill))
    if name == "AddFollowers":
        svg.add(person_symbol(PURPLE, 58, 66, 1.1), plus_symbol(92, 88, 0.9))
    elif name == "AddMoney":
        svg.add(coin_symbol(58, 60, 30), plus_symbol(92, 88, 0.9))
    elif name == "TrafficTicket":
        svg.add(ticket_symbol())
    else:
        svg.add(clock_symbol(58, 60, 30), plus_symbol(92, 88, 0.9))
    return svg


def _soft(colour):
    r, g, b = (int(colour[i:i + 2], 16) for i in (1, 3, 5))
    return "#%02X%02X%02X" % tuple(int(c + (255 - c) * 0.55) for c in (r, g, b))


# ---------------------------------------------------------------------------------------------
# Street effects and the coin

def heart_effect():
    svg = Svg(96, 96)
    svg.add(path(heart_path(48, 52, 80), fill=INK, opacity=SHADOW_OPACITY))
    svg.add(path(heart_path(48, 48, 80), fill=svg.radial([(0, "#FF9FC0"), (1, RED)], 0.35, 0.3, 0.8),
                 stroke=INK, width=5))
    svg.add(ellipse(30, 30, 9, 6, WHITE, opacity=0.7))
    return svg


def crow_effect():
    svg = Svg(128, 96)
    body = ("M20 58 C30 40 52 34 70 40 C78 28 92 24 102 30 L118 30 L104 38 C106 50 98 62 84 66 "
            "C72 80 44 84 26 76 L8 82 L18 66 Z")
    wing = "M46 48 C56 22 78 12 96 10 C86 24 80 40 66 54 Z"
    svg.add(ellipse(64, 90, 40, 5, INK, opacity=SHADOW_OPACITY))
    svg.add(path(body, fill="#2F2A3A", stroke=INK, width=4), path(wing, fill="#45405A", stroke=INK, width=4),
            circle(96, 36, 4, WHITE), circle(97, 36, 2, INK), polygon([(110, 34), (124, 38), (110, 42)], ORANGE, stroke=INK, width=2))
    return svg


def surprise_effect():
    svg = Svg(96, 128)
    burst = polygon(star_points(48, 60, 46, 32, 10), YELLOW, stroke=INK, width=4)
    svg.add(burst, rect(40, 24, 16, 50, RED, 8, stroke=INK, width=4), circle(48, 92, 9, RED, stroke=INK, width=4))
    return svg


def skull_effect():
    """The mark over every follower while one of them is lost in zeal: a skull in a purple haze."""
    svg = Svg(128, 128)
    svg.add(circle(64, 60, 54, PURPLE, opacity=0.25), circle(64, 60, 40, PURPLE_DARK, opacity=0.25))
    svg.add(path("M64 18 C90 18 106 36 106 60 C106 76 98 86 88 90 L88 104 L40 104 L40 90 C30 86 22 76 22 60 "
                 "C22 36 38 18 64 18 Z", fill=CREAM, stroke=INK, width=4),
            ellipse(48, 62, 11, 13, INK), ellipse(80, 62, 11, 13, INK),
            polygon([(64, 74), (58, 86), (70, 86)], INK),
            line([(52, 94), (52, 104)], INK, 3), line([(64, 94), (64, 104)], INK, 3), line([(76, 94), (76, 104)], INK, 3))
    return svg


def flames_effect():
    svg = Svg(128, 160)
    outer = "M64 8 C78 40 112 58 108 104 C106 136 86 154 64 154 C42 154 22 136 20 104 C18 76 36 62 40 36 C50 52 54 60 58 64 C58 44 58 26 64 8 Z"
    mid = "M64 48 C74 70 96 86 92 112 C90 134 78 146 64 146 C50 146 36 134 36 114 C36 96 48 88 50 72 C56 82 60 86 62 88 C62 74 60 62 64 48 Z"
    core = "M64 90 C70 102 80 110 78 126 C76 138 70 142 64 142 C58 142 50 138 50 126 C50 114 60 108 64 90 Z"
    svg.add(path(outer, fill=svg.gradient([(0, "#FF7A3D"), (1, RED)]), stroke=INK, width=4),
            path(mid, fill=ORANGE), path(core, fill=YELLOW))
    return svg


def stars_effect():
    svg = Svg(128, 128)
    for x, y, s in ((40, 44, 26), (90, 36, 18), (80, 88, 22), (34, 94, 12)):
        svg.add(polygon(star_points(x, y, s, s * 0.42), YELLOW, stroke=INK, width=3))
    return svg


def coin():
    svg = Svg(96, 96)
    svg.add(coin_symbol(48, 46, 38))
    svg.add(ellipse(34, 28, 8, 5, WHITE, opacity=0.6))
    return svg


# ---------------------------------------------------------------------------------------------
# Interface symbols on their own (128 box)

def symbol_icon(name):
    svg = Svg(128, 128)
    if name == "Money":
        svg.add(coin_symbol())
    elif name == "Follower":
        svg.add(person_symbol(PURPLE, 64, 62, 1.3))
    elif name == "Clock":
        svg.add(clock_symbol())
    elif name == "Pause":
        badge(svg, BLUE)
        svg.add(rect(42, 36, 16, 56, WHITE, 5, stroke=INK, width=4), rect(70, 36, 16, 56, WHITE, 5, stroke=INK, width=4))
    elif name == "Play":
        badge(svg, GREEN)
        svg.add(polygon([(50, 36), (92, 64), (50, 92)], WHITE, stroke=INK, width=4))
    elif name == "Settings":
        badge(svg, GREY)
        svg.add(polygon(star_points(64, 64, 38, 28, 8, -90 + 22.5), GREY_LIGHT, stroke=INK, width=4),
                circle(64, 64, 13, GREY, stroke=INK, width=4))
    elif name == "Calendar":
        svg.add(rect(20, 26, 88, 84, WHITE, 12, stroke=INK, width=5), rect(20, 26, 88, 24, RED, 10, stroke=INK, width=5))
        svg.add([rect(32 + 22 * (i % 3), 60 + 18 * (i // 3), 14, 10, GREY_LIGHT, 2) for i in range(6)])
        svg.add(rect(36, 16, 10, 20, GREY, 4, stroke=INK, width=3), rect(82, 16, 10, 20, GREY, 4, stroke=INK, width=3))
    elif name == "Dictionary":
        svg.add(rect(26, 18, 76, 94, BLUE, 8, stroke=INK, width=5), rect(34, 18, 8, 94, BLUE_DARK),
                rect(52, 36, 38, 22, CREAM, 4, stroke=INK, width=3))
    elif name == "Upload":
        badge(svg, TEAL)
        svg.add(polygon([(64, 28), (92, 60), (76, 60), (76, 92), (52, 92), (52, 60), (36, 60)], WHITE, stroke=INK, width=4))
    elif name == "Achievement":
        svg.add(path("M36 24 L92 24 L88 60 Q64 84 40 60 Z", fill=GOLD, stroke=INK, width=5),
                rect(54, 72, 20, 20, GOLD, stroke=INK, width=4), rect(38, 92, 52, 14, WOOD, 4, stroke=INK, width=4),
                path("M36 32 Q16 32 22 48 Q28 58 40 56", stroke=INK, width=5),
                path("M92 32 Q112 32 106 48 Q100 58 88 56", stroke=INK, width=5),
                polygon(star_points(64, 44, 12, 5), YELLOW, stroke=INK, width=2))
    elif name == "Lock":
        svg.add(path("M42 58 L42 42 Q42 20 64 20 Q86 20 86 42 L86 58", stroke=INK, width=14),
                path("M42 58 L42 42 Q42 20 64 20 Q86 20 86 42 L86 58", stroke=GREY, width=6),
                rect(30, 56, 68, 54, GOLD, 10, stroke=INK, width=5), circle(64, 78, 7, INK), rect(61, 80, 6, 16, INK, 3))
    elif name == "Check":
        badge(svg, GREEN)
        svg.add(_stroked("M38 66 L56 84 L92 44", WHITE, 10))
    elif name == "Question":
        badge(svg, ORANGE)
        svg.add(_stroked("M46 50 Q46 30 64 30 Q84 30 84 48 Q84 60 66 66 L64 76", WHITE, 10),
                circle(64, 94, 8, WHITE, stroke=INK, width=4))
    elif name == "Sound":
        badge(svg, BLUE)
        svg.add(polygon([(34, 52), (50, 52), (70, 34), (70, 94), (50, 76), (34, 76)], WHITE, stroke=INK, width=4),
                path("M80 50 Q90 64 80 78", stroke=WHITE, width=6), path("M88 40 Q104 64 88 88", stroke=WHITE, width=6))
    elif name == "Store":
        badge(svg, PURPLE)
        svg.add(path("M36 48 L92 48 L86 96 L42 96 Z", fill=WHITE, stroke=INK, width=4),
                path("M50 54 L50 42 Q50 28 64 28 Q78 28 78 42 L78 54", stroke=INK, width=5))
    elif name == "Share":
        badge(svg, BLUE)
        svg.add(line([(44, 64), (84, 40)], WHITE, 6), line([(44, 64), (84, 88)], WHITE, 6),
                circle(44, 64, 11, WHITE, stroke=INK, width=4), circle(84, 40, 11, WHITE, stroke=INK, width=4),
                circle(84, 88, 11, WHITE, stroke=INK, width=4))
    elif name == "Trade":
        badge(svg, TEAL)
        svg.add(_stroked("M36 50 L88 50 M76 38 L88 50 L76 62", WHITE, 7), _stroked("M92 80 L40 80 M52 68 L40 80 L52 92", WHITE, 7))
    elif name == "Heart":
        svg.add(path(heart_path(64, 66, 96), fill=RED, stroke=INK, width=5), ellipse(44, 44, 9, 6, WHITE, opacity=0.6))
    elif name == "Star":
        svg.add(polygon(star_points(64, 68, 52, 22), YELLOW, stroke=INK, width=5))
    elif name == "Religion":
        svg.add(circle(64, 64, 46, _soft(PURPLE), stroke=INK, width=5),
                polygon(star_points(64, 64, 30, 12, 8), YELLOW, stroke=INK, width=3), circle(64, 64, 10, WHITE, stroke=INK, width=3))
    return svg


# ---------------------------------------------------------------------------------------------
# Travel choices (room to street) and consultation places

def travel_icon(name):
    svg = Svg(128, 128)
    badge(svg, {"Walk": "#DDEFD9", "Bus": "#FFF0C2", "Train": "#D8E6F7", "Home": "#F4E6D4", "Cafe": "#F3DDCB",
                "Hotel": "#E7DDF5"}[name])
    if name == "Walk":
        svg.add(ellipse(50, 56, 13, 20, WOOD_DARK, stroke=INK, width=4), ellipse(80, 76, 13, 20, WOOD_DARK, stroke=INK, width=4),
                circle(46, 30, 5, WOOD_DARK), circle(76, 50, 5, WOOD_DARK))
    elif name == "Bus":
        svg.add(rect(24, 30, 80, 62, ORANGE, 12, stroke=INK, width=4), rect(32, 40, 28, 20, SKY, 4, stroke=INK, width=3),
                rect(68, 40, 28, 20, SKY, 4, stroke=INK, width=3), circle(42, 94, 9, INK), circle(86, 94, 9, INK),
                rect(30, 70, 68, 6, YELLOW, 3))
    elif name == "Train":
        svg.add(rect(30, 22, 68, 70, BLUE, 16, stroke=INK, width=4), rect(40, 32, 48, 24, SKY, 6, stroke=INK, width=3),
                circle(46, 74, 6, YELLOW, stroke=INK, width=2), circle(82, 74, 6, YELLOW, stroke=INK, width=2),
                line([(42, 104), (52, 92)], INK, 5), line([(86, 104), (76, 92)], INK, 5))
    elif name == "Home":
        svg.add(polygon([(64, 22), (106, 60), (22, 60)], RED, stroke=INK, width=4),
                rect(34, 58, 60, 44, CREAM, 4, stroke=INK, width=4), rect(56, 74, 16, 28, WOOD, 3, stroke=INK, width=3))
    elif name == "Cafe":
        svg.add(path("M34 48 L86 48 L80 96 Q60 104 40 96 Z", fill=WHITE, stroke=INK, width=4),
                path("M86 58 Q104 60 98 76 Q94 84 82 84", stroke=INK, width=5),
                path("M50 24 Q44 32 50 40", stroke=GREY, width=4), path("M66 20 Q60 30 66 40", stroke=GREY, width=4),
                rect(38, 58, 44, 6, WOOD, 3))
    elif name == "Hotel":
        svg.add(rect(30, 22, 68, 84, PURPLE, 6, stroke=INK, width=4))
        svg.add([rect(40 + 18 * (i % 3), 32 + 18 * (i // 3), 12, 10, YELLOW, 2) for i in range(9)])
        svg.add(rect(56, 88, 16, 18, WOOD, 2, stroke=INK, width=3))
    return svg


# ---------------------------------------------------------------------------------------------
# Tutorial guide pictures

def guide(name):
    if name in ("Arrow_Pessenger", "Arrow_Strategy", "Arrow_Collect"):
        turn = {"Arrow_Pessenger": 90, "Arrow_Strategy": 180, "Arrow_Collect": 90}[name]
        colour = {"Arrow_Pessenger": ORANGE, "Arrow_Strategy": GREEN, "Arrow_Collect": GOLD}[name]
        svg = Svg(128, 128)
        arrow = [(20, 48), (72, 48), (72, 24), (112, 64), (72, 104), (72, 80), (20, 80)]
        svg.add(group([polygon(arrow, INK)], f"rotate({turn} 64 64) translate(0 5)", opacity=SHADOW_OPACITY),
                group([polygon(arrow, colour, stroke=INK, width=5), rect(24, 52, 40, 6, WHITE, 3, opacity=0.5)],
                      f"rotate({turn} 64 64)"))
        if name == "Arrow_Collect":
            svg.add(coin_symbol(100, 28, 18))
        return svg
    if name == "StartEnterDuelSignal":
        svg = Svg(160, 160)
        svg.add(polygon(star_points(80, 82, 74, 56, 12), INK, opacity=SHADOW_OPACITY),
                polygon(star_points(80, 78, 74, 56, 12), RED, stroke=INK, width=5),
                circle(80, 78, 46, YELLOW, stroke=INK, width=5))
        for turn in (-45, 45):
            svg.add(group([rect(76, 34, 8, 62, GREY_LIGHT, 3, stroke=INK, width=3), rect(64, 92, 32, 8, WOOD, 3, stroke=INK, width=3),
                           rect(76, 100, 8, 18, WOOD_DARK, 3, stroke=INK, width=3)], f"rotate({turn} 80 78)"))
        return svg
    # HoldOption: a finger pressing with rings showing the hold.
    svg = Svg(128, 128)
    svg.add(circle(52, 44, 30, "none", stroke=YELLOW, width=6), circle(52, 44, 42, "none", stroke=YELLOW, width=3))
    hand = ("M46 44 Q46 32 54 32 Q62 32 62 44 L62 66 L84 70 Q98 74 96 88 L92 112 L56 112 L38 88 "
            "Q32 78 40 76 L46 80 Z")
    svg.add(path(hand, fill="#F6C9A0", stroke=INK, width=4), line([(62, 66), (62, 84)], INK, 2.5),
            line([(74, 68), (74, 86)], INK, 2.5))
    return svg


# ---------------------------------------------------------------------------------------------
# Religion level glows (follower selection) and the spark beside them

def religion_level(level):
    svg = Svg(192, 192)
    colour = {2: "#9FD8FF", 3: "#C8A8FF", 4: "#FFD34E"}[level]
    svg.add(circle(96, 96, 90, svg.radial([(0, colour), (0.55, colour), (1, WHITE)], 0.5, 0.5, 0.5), opacity=0.45))
    rays = 8 + 4 * (level - 2)
    svg.add(polygon(star_points(96, 96, 88, 48, rays), colour, opacity=0.55))
    svg.add(circle(96, 96, 44, "none", stroke=colour, width=8), circle(96, 96, 44, "none", stroke=WHITE, width=3))
    return svg


def electricity():
    svg = Svg(64, 128)
    bolt = [(38, 4), (10, 70), (30, 70), (20, 124), (56, 50), (34, 50), (48, 4)]
    svg.add(polygon(bolt, YELLOW, stroke=INK, width=4), polygon([(38, 14), (22, 60), (30, 60)], WHITE, opacity=0.6))
    return svg


# ---------------------------------------------------------------------------------------------
# Cross-promotion pieces

def elephant():
    svg = Svg(160, 160)
    svg.add(shadow_ellipse(80, 148, 56, 8))
    svg.add(rect(40, 110, 20, 34, "#8FA3C0", 8, stroke=INK, width=4), rect(100, 110, 20, 34, "#8FA3C0", 8, stroke=INK, width=4))
    svg.add(ellipse(84, 96, 56, 40, "#A9BCD8", stroke=INK, width=5))
    svg.add(ellipse(52, 70, 30, 34, "#8FA3C0", stroke=INK, width=5))
    svg.add(circle(60, 56, 30, "#A9BCD8", stroke=INK, width=5))
    svg.add(path("M38 64 Q22 92 30 118 Q34 126 42 120 Q38 96 50 76", fill="#A9BCD8", stroke=INK, width=5))
    svg.add(ellipse(62, 50, 5, 7, INK), circle(64, 48, 2, WHITE),
            path("M70 36 L78 24 L82 38", stroke=YELLOW, width=5), path("M84 44 L96 38 L92 50", stroke=YELLOW, width=5))
    return svg


def bard():
    svg = Svg(160, 160)
    svg.add(shadow_ellipse(80, 148, 44, 8))
    svg.add(path("M48 146 L56 88 L104 88 L112 146 Z", fill=GREEN, stroke=INK, width=5))
    svg.add(circle(80, 64, 28, "#F6C9A0", stroke=INK, width=5))
    svg.add(path("M48 52 Q80 10 120 40 L140 34 L118 52 Z", fill=RED, stroke=INK, width=5),
            path("M116 44 Q136 14 150 24", stroke=YELLOW, width=5))
    svg.add(ellipse(70, 66, 4, 5, INK), ellipse(90, 66, 4, 5, INK), path("M70 78 Q80 86 90 78", stroke=INK, width=4))
    svg.add(ellipse(36, 110, 22, 16, WOOD, stroke=INK, width=4), rect(54, 104, 40, 8, WOOD_DARK, 3, stroke=INK, width=3),
            circle(36, 110, 6, WOOD_DARK))
    return svg


def bun():
    svg = Svg(96, 96)
    svg.add(ellipse(48, 80, 34, 6, INK, opacity=SHADOW_OPACITY),
            path("M10 64 Q8 26 48 22 Q88 26 86 64 Q86 74 48 74 Q10 74 10 64 Z", fill="#F7E7CF", stroke=INK, width=5),
            path("M34 30 Q48 44 62 30", stroke=TAN_LINE, width=3), path("M40 26 Q48 36 56 26", stroke=TAN_LINE, width=3),
            ellipse(34, 44, 8, 4, WHITE, opacity=0.7))
    return svg


TAN_LINE = "#D9B98C"


def emerald():
    svg = Svg(96, 96)
    outline = [(28, 14), (68, 14), (88, 38), (48, 86), (8, 38)]
    svg.add(polygon(outline, "#2FBF71", stroke=INK, width=5),
            polygon([(28, 14), (68, 14), (60, 38), (36, 38)], "#7BE3A6"),
            polygon([(8, 38), (36, 38), (48, 86)], "#23A05C"), polygon([(88, 38), (60, 38), (48, 86)], "#1F8A50"),
            polygon(outline, "none", stroke=INK, width=5), polygon([(34, 20), (46, 20), (40, 30)], WHITE, opacity=0.7))
    return svg
