"""The game's emblem, drawn without letters: the preacher's face in a speech bubble that sends
out hearts and stars over a purple plate."""

import people
from svgkit import (INK, WHITE, PURPLE, PURPLE_DARK, GOLD, YELLOW, RED, Svg, rect, circle, path, polygon, group,
                    heart_path, star_points, SHADOW_OPACITY)


def game_logo():
    svg = Svg(480, 180)
    plate = svg.gradient([(0, PURPLE), (1, PURPLE_DARK)])
    svg.add(rect(8, 20, 464, 150, INK, 40, opacity=SHADOW_OPACITY), rect(8, 12, 464, 150, plate, 40, stroke=INK, width=6),
            rect(20, 24, 440, 126, "none", 30, stroke=GOLD, width=4))
    bubble = "M150 30 Q214 30 214 84 Q214 138 150 138 L120 138 L92 164 L100 134 Q86 120 86 84 Q86 30 150 30 Z"
    svg.add(path(bubble, fill=WHITE, stroke=INK, width=5))
    hy = people.AGES["adult"]["head"]
    svg.add(group(people.head("Preacher", hy, True, "happy"), f"translate(150 84) scale(1.9) translate(-64 {-hy})"))
    for i, (x, y, s) in enumerate(((262, 70, 34), (322, 100, 44), (396, 66, 52))):
        if i % 2 == 0:
            svg.add(path(heart_path(x, y + 4, s), fill=RED, stroke=INK, width=4))
        else:
            svg.add(polygon(star_points(x, y, s * 0.55, s * 0.24), YELLOW, stroke=INK, width=4))
    svg.add(path("M236 134 Q330 150 440 120", stroke=GOLD, width=6))
    return svg
