"""The bookshelf's skill books, which appear on the shelf as the player learns skills, and
the trophy that stands on the shelf once it is filled."""

from svgkit import INK, CREAM, GOLD, YELLOW, RED, BLUE, GREEN, PURPLE, TEAL, WOOD_DARK, WHITE, Svg, rect, polygon, star_points

# One spine colour per book picture; the shelf repeats them.
SHELF_BOOK_COLOURS = (RED, BLUE, GREEN, PURPLE, TEAL)


def shelf_book(index):
    """A tall skill book seen from its spine: gold bands and a star, a page edge on top."""
    colour = SHELF_BOOK_COLOURS[(index - 1) % len(SHELF_BOOK_COLOURS)]
    svg = Svg(48, 112)
    svg.add(rect(6, 8, 36, 100, INK, 5, opacity=0.18),
            rect(4, 4, 36, 100, colour, 5, stroke=INK, width=4),
            rect(8, 6, 28, 6, CREAM, 2),
            rect(6, 20, 32, 6, GOLD, 2, stroke=INK, width=2),
            rect(6, 82, 32, 6, GOLD, 2, stroke=INK, width=2),
            polygon(star_points(22, 54, 11, 5), YELLOW, stroke=INK, width=2.5))
    return svg


def shelf_trophy():
    """A small gold cup on a wooden foot: the shelf has begun to fill."""
    svg = Svg(128, 128)
    svg.add(rect(36, 100, 56, 18, WOOD_DARK, 4, stroke=INK, width=4),
            rect(52, 78, 24, 24, GOLD, 3, stroke=INK, width=4),
            rect(14, 30, 22, 10, GOLD, 5, stroke=INK, width=4), rect(92, 30, 22, 10, GOLD, 5, stroke=INK, width=4),
            polygon([(30, 20), (98, 20), (90, 62), (64, 82), (38, 62)], GOLD, stroke=INK, width=4),
            polygon(star_points(64, 44, 14, 6), WHITE, stroke=INK, width=2.5))
    return svg
