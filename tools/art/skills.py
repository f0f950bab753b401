"""Skill badges: one picture per skill on a coloured round tile."""

from icons import badge, person_symbol, clock_symbol
from svgkit import (INK, CREAM, WHITE, RED, RED_DARK, GREEN, BLUE, BLUE_DARK, ORANGE, PINK, PURPLE, TEAL, YELLOW,
                    GOLD, GREY, GREY_LIGHT, WOOD, WOOD_DARK, HAIR_BLACK, SKY, Svg, rect, circle, ellipse, path, polygon,
                    line, group, heart_path, star_points)


def _crown(cx, cy, s=1.0):
    pts = [(cx - 22 * s, cy + 10 * s), (cx - 24 * s, cy - 12 * s), (cx - 10 * s, cy), (cx, cy - 18 * s),
           (cx + 10 * s, cy), (cx + 24 * s, cy - 12 * s), (cx + 22 * s, cy + 10 * s)]
    return [polygon(pts, GOLD, stroke=INK, width=3)]


def _mic(cx, cy):
    return [rect(cx - 10, cy - 26, 20, 32, GREY_LIGHT, 10, stroke=INK, width=3.5), line([(cx, cy + 6), (cx, cy + 26)], INK, 5)]


def _megaphone(colour):
    return [path("M30 54 L70 36 L70 92 L30 74 Z", fill=colour, stroke=INK, width=4), rect(22, 52, 12, 24, GREY, 3, stroke=INK, width=3),
            ellipse(72, 64, 8, 28, WHITE, stroke=INK, width=4), path("M86 50 Q96 64 86 78", stroke=WHITE, width=5),
            path("M94 42 Q108 64 94 86", stroke=WHITE, width=5)]


def _glasses(lens, frame=INK):
    return [circle(44, 66, 18, lens, stroke=frame, width=6), circle(84, 66, 18, lens, stroke=frame, width=6),
            line([(62, 64), (66, 64)], frame, 6)]


SKILL_DRAWINGS = {
    "RapKing": (ORANGE, lambda: _mic(64, 72) + _crown(64, 34, 0.9)),
    "CharmKing": (PINK, lambda: [path(heart_path(64, 74, 60), fill=RED, stroke=INK, width=4)] + _crown(64, 34, 0.9)),
    "Pheromone": (PURPLE, lambda: [rect(44, 52, 40, 50, PINK, 10, stroke=INK, width=4), rect(56, 38, 16, 16, GOLD, 3, stroke=INK, width=3),
                                   circle(88, 34, 6, WHITE, opacity=0.8), circle(98, 48, 4, WHITE, opacity=0.8),
                                   path(heart_path(64, 78, 20), fill=WHITE)]),
    "OldLadyKiller": (RED, lambda: [line([(64, 62), (60, 108)], GREEN, 6), path("M64 84 Q80 78 84 90 Q72 94 64 84 Z", fill=GREEN, stroke=INK, width=2),
                                    circle(64, 50, 20, RED_DARK, stroke=INK, width=4), path("M52 50 Q64 36 76 50 Q64 62 52 50 Z", fill=RED, stroke=INK, width=2)]),
    "Gangster": (HAIR_BLACK, lambda: _glasses(HAIR_BLACK, INK) + [path("M32 50 L96 50", stroke=WHITE, width=3),
                                                                  polygon([(36, 40), (92, 40), (84, 24), (44, 24)], GREY, stroke=INK, width=3)]),
    "YoungProtestor": (GREEN, lambda: _megaphone(ORANGE)),
    "OpinionLeader": (BLUE, lambda: [path("M24 34 L104 34 L104 82 L54 82 L36 100 L40 82 L24 82 Z", fill=WHITE, stroke=INK, width=4),
                                     polygon(star_points(64, 58, 18, 8), YELLOW, stroke=INK, width=3)]),
    "FurtuneExpert": (PURPLE, lambda: [circle(64, 56, 30, SKY, stroke=INK, width=4), ellipse(56, 46, 8, 5, WHITE, opacity=0.8),
                                       path("M40 92 L88 92 L80 78 L48 78 Z", fill=GOLD, stroke=INK, width=4),
                                       polygon(star_points(70, 60, 8, 3), PURPLE)]),
    "WomanHater": (GREY, lambda: [path(heart_path(64, 66, 64), fill=PINK, stroke=INK, width=4),
                                  path("M64 42 L56 58 L70 68 L60 88", stroke=INK, width=5)]),
    "OldIdiom": (WOOD, lambda: [rect(30, 36, 68, 56, CREAM, 4, stroke=INK, width=4), circle(30, 64, 10, WOOD_DARK, stroke=INK, width=3),
                                circle(98, 64, 10, WOOD_DARK, stroke=INK, width=3),
                                line([(44, 52), (84, 52)], INK, 4), line([(44, 64), (84, 64)], INK, 4), line([(44, 76), (70, 76)], INK, 4)]),
    "OldIndustry": (GREY, lambda: [rect(30, 60, 70, 40, ORANGE, 3, stroke=INK, width=4), rect(38, 30, 14, 34, GREY_LIGHT, 2, stroke=INK, width=3),
                                   polygon([(56, 60), (76, 46), (76, 60), (96, 46), (96, 60)], ORANGE, stroke=INK, width=3),
                                   circle(46, 22, 7, WHITE, opacity=0.8)]),
    "Gigolo": (PINK, lambda: [polygon([(40, 44), (64, 56), (88, 44), (88, 76), (64, 64), (40, 76)], RED, stroke=INK, width=4),
                              circle(64, 60, 8, RED_DARK, stroke=INK, width=3), polygon(star_points(96, 30, 10, 4), YELLOW, stroke=INK, width=2)]),
    "GenderExperter": (TEAL, lambda: [circle(50, 70, 16, "none", stroke=WHITE, width=6), line([(50, 86), (50, 104)], WHITE, 6),
                                      line([(42, 96), (58, 96)], WHITE, 6), circle(80, 54, 16, "none", stroke=WHITE, width=6),
                                      line([(92, 42), (104, 30)], WHITE, 6), path("M94 28 L106 28 L106 40", stroke=WHITE, width=6)]),
    "Alpha": (RED, lambda: [path("M36 98 L64 30 L92 98 M46 74 L82 74", stroke=INK, width=18),
                            path("M36 98 L64 30 L92 98 M46 74 L82 74", stroke=YELLOW, width=9)]),
    "GenerationProtestor": (ORANGE, lambda: _megaphone(BLUE)),
    "TimeSuspend": (BLUE, lambda: [path("M40 28 L88 28 L66 64 L88 100 L40 100 L62 64 Z", fill=SKY, stroke=INK, width=4),
                                   rect(36, 22, 56, 8, WOOD, 3, stroke=INK, width=3), rect(36, 98, 56, 8, WOOD, 3, stroke=INK, width=3),
                                   polygon([(50, 94), (78, 94), (64, 78)], GOLD), rect(56, 40, 16, 8, GOLD, 2)]),
    "OldFirst": (WOOD, lambda: [path("M70 104 L62 48 Q58 28 44 30 Q32 34 36 48", stroke=INK, width=14),
                                path("M70 104 L62 48 Q58 28 44 30 Q32 34 36 48", stroke="#C98F5E", width=7),
                                polygon(star_points(92, 40, 14, 6), YELLOW, stroke=INK, width=2)]),
    "Classmate": (GREEN, lambda: [rect(34, 40, 60, 62, RED, 12, stroke=INK, width=4), path("M48 40 Q48 24 64 24 Q80 24 80 40", stroke=INK, width=5),
                                  rect(44, 64, 40, 20, RED_DARK, 5, stroke=INK, width=3)]),
    "CareerRelation": (BLUE_DARK, lambda: [rect(26, 46, 76, 52, WOOD, 8, stroke=INK, width=4), path("M50 46 L50 36 L78 36 L78 46", stroke=INK, width=5),
                                           rect(58, 62, 12, 12, GOLD, 2, stroke=INK, width=2)]),
    "MensLove": (PINK, lambda: [polygon([(46, 36), (58, 36), (60, 94), (52, 104), (44, 94)], BLUE, stroke=INK, width=3),
                                polygon([(70, 36), (82, 36), (84, 94), (76, 104), (68, 94)], RED, stroke=INK, width=3),
                                path(heart_path(64, 30, 20), fill=RED, stroke=INK, width=2)]),
    "Gossip": (YELLOW, lambda: [ellipse(48, 52, 26, 18, WHITE, stroke=INK, width=4), ellipse(82, 78, 26, 18, WHITE, stroke=INK, width=4),
                                circle(40, 52, 3, INK), circle(48, 52, 3, INK), circle(56, 52, 3, INK),
                                circle(74, 78, 3, INK), circle(82, 78, 3, INK), circle(90, 78, 3, INK)]),
    "GermanGlasses": (TEAL, lambda: _glasses(SKY) + [line([(26, 60), (18, 52)], INK, 5), line([(102, 60), (110, 52)], INK, 5),
                                                       ellipse(40, 60, 5, 3, WHITE), ellipse(80, 60, 5, 3, WHITE)]),
    "Comedian": (ORANGE, lambda: [circle(64, 64, 34, YELLOW, stroke=INK, width=4), path("M42 60 Q50 50 58 60", stroke=INK, width=4),
                                  path("M70 60 Q78 50 86 60", stroke=INK, width=4), path("M44 72 Q64 100 84 72 Z", fill=RED, stroke=INK, width=4),
                                  path("M28 40 Q24 52 30 56", stroke=SKY, width=5)]),
}


def _soft(colour):
    r, g, b = (int(colour[i:i + 2], 16) for i in (1, 3, 5))
    return "#%02X%02X%02X" % tuple(int(c + (255 - c) * 0.45) for c in (r, g, b))


def skill_icon(key):
    colour, draw = SKILL_DRAWINGS[key]
    svg = Svg(128, 128)
    badge(svg, _soft(colour))
    svg.add(draw())
    return svg


def skill_button(active):
    """The session's round skill button: ready (orange) or running (red, glowing)."""
    svg = Svg(160, 160)
    fill = RED if active else ORANGE
    if active:
        svg.add(circle(80, 80, 78, svg.radial([(0, YELLOW), (1, RED)], 0.5, 0.5, 0.5), opacity=0.45))
    svg.add(circle(80, 86, 64, INK, opacity=0.2), circle(80, 82, 64, RED_DARK if active else "#C77A2A", stroke=INK, width=5),
            circle(80, 76, 64, svg.radial([(0, WHITE), (0.2, fill), (1, fill)], 0.4, 0.3, 0.8), stroke=INK, width=5),
            polygon([(86, 30), (54, 86), (78, 86), (70, 124), (106, 64), (82, 64)], YELLOW, stroke=INK, width=4))
    return svg
