"""The room: the small items won from consultations, the furniture the player taps, study
items, and the full backgrounds (street, room, cafe, hotel, title)."""

from svgkit import (INK, CREAM, SAND, TAN, WOOD, WOOD_DARK, WHITE, RED, RED_DARK, GREEN, GREEN_DARK, BLUE,
                    BLUE_DARK, ORANGE, PINK, PURPLE, PURPLE_DARK, TEAL, YELLOW, GOLD, GREY, GREY_LIGHT, SKY,
                    HAIR_BLACK, Svg, rect, circle, ellipse, path, polygon, line, group, heart_path, star_points,
                    shadow_ellipse, SHADOW_OPACITY)


def _book(x, y, w, h, colour, band=GOLD):
    return [rect(x, y, w, h, colour, 4, stroke=INK, width=4), rect(x + 3, y + h * 0.2, w - 6, 5, band, 2),
            rect(x + 3, y + h * 0.72, w - 6, 5, band, 2)]


def _lying_book(x, y, w, h, colour):
    return [rect(x, y, w, h, CREAM, 4, stroke=INK, width=4), rect(x, y, w, h * 0.55, colour, 4, stroke=INK, width=4)]


def _paper_ball(cx, cy, r):
    return [circle(cx, cy, r, WHITE, stroke=INK, width=4),
            path(f"M{cx - r * 0.6} {cy - r * 0.1} L{cx - r * 0.1} {cy - r * 0.5} L{cx + r * 0.3} {cy - r * 0.1} "
                 f"L{cx + r * 0.6} {cy + r * 0.3}", stroke=GREY, width=3),
            path(f"M{cx - r * 0.5} {cy + r * 0.4} L{cx} {cy + r * 0.1}", stroke=GREY, width=3)]


# The items a follower's consultation can bring, by the names the room's objects carry.
ROOM_ITEMS = ("Ashcan", "Book1", "Book2", "Book3", "Book4", "Book5", "Box1", "Box2", "Cup", "Frame1", "Frame2", "Mat",
              "Mobile_phone", "Mouse", "Phone", "Picture", "Pillow", "Potted", "Quilt", "Teapoy", "Tissue", "Wad1", "Wad2")


def room_item(name):
    svg = Svg(128, 128)
    svg.add(shadow_ellipse(64, 116, 44, 7))
    drawings = {
        "Ashcan": [path("M34 40 L94 40 L88 112 L40 112 Z", fill=GREY_LIGHT, stroke=INK, width=4),
                   rect(28, 30, 72, 12, GREY, 5, stroke=INK, width=4), rect(56, 22, 16, 10, GREY, 4, stroke=INK, width=3),
                   line([(50, 54), (52, 100)], GREY, 4), line([(64, 54), (64, 100)], GREY, 4), line([(78, 54), (76, 100)], GREY, 4)],
        "Book1": _book(44, 24, 40, 88, RED),
        "Book2": _book(44, 24, 40, 88, BLUE),
        "Book3": _book(44, 24, 40, 88, GREEN),
        "Book4": _lying_book(20, 84, 88, 26, PURPLE) + _lying_book(28, 60, 72, 24, ORANGE),
        "Book5": [group(_book(44, 24, 40, 88, TEAL), "rotate(12 64 112)")],
        "Box1": [rect(22, 48, 84, 64, TAN, 4, stroke=INK, width=4), rect(22, 48, 84, 16, "#C9A575", 4, stroke=INK, width=4),
                 rect(56, 48, 16, 30, CREAM, 2, stroke=INK, width=3)],
        "Box2": [rect(30, 34, 68, 78, "#C9A575", 4, stroke=INK, width=4), line([(30, 70), (98, 70)], INK, 3),
                 rect(44, 82, 40, 16, CREAM, 3, stroke=INK, width=3)],
        "Cup": [path("M36 44 L84 44 L78 108 L42 108 Z", fill=WHITE, stroke=INK, width=4),
                path("M84 56 Q104 58 98 78 Q94 90 80 90", stroke=INK, width=5), path(heart_path(60, 76, 22), fill=RED),
                path("M50 20 Q44 30 50 38", stroke=GREY, width=4), path("M66 16 Q60 28 66 38", stroke=GREY, width=4)],
        "Frame1": [rect(24, 20, 80, 92, GOLD, 6, stroke=INK, width=4), rect(34, 30, 60, 72, SKY, 3, stroke=INK, width=3),
                   polygon([(34, 102), (58, 66), (76, 90), (86, 78), (94, 102)], GREEN), circle(80, 46, 8, YELLOW)],
        "Frame2": [rect(18, 32, 92, 72, WOOD, 6, stroke=INK, width=4), rect(28, 42, 72, 52, CREAM, 3, stroke=INK, width=3),
                   circle(64, 62, 10, "#F6C9A0", stroke=INK, width=3), path("M48 94 Q64 70 80 94 Z", fill=PURPLE, stroke=INK, width=3)],
        "Mat": [ellipse(64, 96, 56, 20, RED, stroke=INK, width=4), ellipse(64, 96, 42, 13, ORANGE, stroke=INK, width=3),
                ellipse(64, 96, 24, 7, YELLOW, stroke=INK, width=3)],
        "Mobile_phone": [rect(42, 18, 44, 92, HAIR_BLACK, 10, stroke=INK, width=4), rect(48, 28, 32, 66, SKY, 3),
                         circle(64, 101, 4, GREY), rect(56, 36, 16, 8, WHITE, 2, opacity=0.7)],
        "Mouse": [ellipse(64, 78, 28, 36, GREY_LIGHT, stroke=INK, width=4), line([(64, 44), (64, 72)], INK, 3),
                  path("M64 42 Q64 22 84 18 Q100 14 106 24", stroke=INK, width=4), rect(60, 54, 8, 12, GREY, 4)],
        "Phone": [path("M20 108 L28 62 L100 62 L108 108 Z", fill=RED, stroke=INK, width=4),
                  path("M20 54 Q20 36 40 36 L88 36 Q108 36 108 54 L96 58 L86 50 L42 50 L32 58 Z", fill=RED_DARK, stroke=INK, width=4),
                  circle(64, 86, 14, CREAM, stroke=INK, width=3)] + [circle(64 + 9 * dx, 86 + 9 * dy, 2.5, INK) for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1))],
        "Picture": [rect(20, 22, 88, 84, CREAM, 3, stroke=INK, width=4),
                    polygon(star_points(64, 60, 26, 11), PINK, stroke=INK, width=3), circle(24, 26, 4, RED), circle(104, 26, 4, RED)],
        "Pillow": [path("M18 52 Q16 38 30 40 Q64 30 98 40 Q112 38 110 52 Q116 76 110 96 Q112 110 98 106 Q64 114 30 106 "
                        "Q16 110 18 96 Q12 76 18 52 Z", fill="#F6D6E4", stroke=INK, width=4),
                   path("M40 70 Q64 80 88 70", stroke=PINK, width=3)],
        "Potted": [path("M40 78 L88 78 L82 112 L46 112 Z", fill="#D9774B", stroke=INK, width=4),
                   rect(36, 72, 56, 12, "#C0643C", 4, stroke=INK, width=4),
                   path("M64 74 Q40 56 40 30 Q60 40 64 74 Z", fill=GREEN, stroke=INK, width=3),
                   path("M64 74 Q88 56 92 34 Q70 40 64 74 Z", fill=GREEN_DARK, stroke=INK, width=3),
                   path("M64 74 Q60 40 66 14 Q78 40 64 74 Z", fill=GREEN, stroke=INK, width=3)],
        "Quilt": [rect(14, 40, 100, 70, BLUE, 10, stroke=INK, width=4)] + [
            rect(24 + 28 * (i % 3), 48 + 20 * (i // 3), 22, 14, (SKY, CREAM)[(i + i // 3) % 2], 3) for i in range(9)],
        "Teapoy": [ellipse(64, 60, 50, 16, WOOD, stroke=INK, width=4), rect(30, 64, 10, 46, WOOD_DARK, 3, stroke=INK, width=3),
                   rect(88, 64, 10, 46, WOOD_DARK, 3, stroke=INK, width=3), ellipse(64, 56, 40, 10, "#C98F5E")],
        "Tissue": [rect(24, 60, 80, 50, TEAL, 6, stroke=INK, width=4), ellipse(64, 64, 22, 6, INK, opacity=0.4),
                   path("M52 64 Q50 36 64 30 Q78 36 76 64 Z", fill=WHITE, stroke=INK, width=3),
                   path(heart_path(40, 88, 14), fill=WHITE)],
        "Wad1": _paper_ball(64, 86, 26),
        "Wad2": _paper_ball(50, 92, 20) + _paper_ball(84, 90, 16),
    }
    svg.add(drawings[name])
    return svg


def open_wardrobe_door():
    """The wardrobe's left door swung open: seen edge-on in perspective, with a coat hanger
    peeking out behind it."""
    svg = Svg(64, 256)
    svg.add(path("M56 8 L60 8 L60 248 L56 248 Z", fill=WOOD_DARK, stroke=INK, width=3),
            path("M8 28 L56 8 L56 248 L8 228 Z", fill="#C98F5E", stroke=INK, width=4),
            path("M16 44 L48 30 L48 122 L16 130 Z", fill="#D9A676"),
            path("M16 150 L48 144 L48 226 L16 212 Z", fill="#D9A676"),
            circle(44, 136, 5, GOLD, stroke=INK, width=2),
            path("M60 40 Q62 30 58 26", stroke=GREY, width=3))
    return svg


# ---------------------------------------------------------------------------------------------
# Furniture the player taps in the room

def furniture(name):
    if name == "Bed":
        svg = Svg(320, 192)
        svg.add(shadow_ellipse(160, 180, 150, 10), rect(10, 40, 28, 140, WOOD_DARK, 6, stroke=INK, width=4),
                rect(30, 100, 280, 60, WOOD, 6, stroke=INK, width=4), rect(36, 76, 266, 34, WHITE, 12, stroke=INK, width=4),
                rect(40, 60, 70, 32, "#F6D6E4", 14, stroke=INK, width=4), rect(110, 72, 196, 46, BLUE, 14, stroke=INK, width=4),
                rect(282, 80, 28, 100, WOOD_DARK, 6, stroke=INK, width=4))
        return svg
    if name == "BookShelf":
        svg = Svg(192, 320)
        svg.add(shadow_ellipse(96, 310, 90, 8), rect(10, 10, 172, 300, WOOD, 6, stroke=INK, width=5))
        colours = (RED, BLUE, GREEN, YELLOW, PURPLE, TEAL, ORANGE)
        for shelf in range(4):
            y = 20 + shelf * 72
            svg.add(rect(20, y, 152, 62, WOOD_DARK, 3))
            for b in range(6):
                h = 46 + (b * 7 + shelf * 5) % 14
                svg.add(rect(26 + b * 24, y + 60 - h, 20, h, colours[(b + shelf * 2) % len(colours)], 2, stroke=INK, width=2.5))
            svg.add(rect(16, y + 60, 160, 8, WOOD, 2, stroke=INK, width=3))
        return svg
    if name == "Computer":
        svg = Svg(288, 224)
        svg.add(shadow_ellipse(144, 214, 136, 8), rect(10, 130, 268, 20, WOOD, 5, stroke=INK, width=4),
                rect(24, 148, 14, 66, WOOD_DARK, 3, stroke=INK, width=3), rect(250, 148, 14, 66, WOOD_DARK, 3, stroke=INK, width=3),
                rect(74, 20, 140, 96, HAIR_BLACK, 10, stroke=INK, width=4), rect(84, 30, 120, 76, svg.gradient([(0, SKY), (1, BLUE)]), 4),
                rect(132, 114, 24, 18, GREY, 2, stroke=INK, width=3), rect(84, 124, 120, 10, GREY_LIGHT, 4, stroke=INK, width=3),
                polygon(star_points(144, 68, 20, 8), YELLOW, stroke=INK, width=2))
        return svg
    if name == "Wardrobe":
        svg = Svg(192, 320)
        svg.add(shadow_ellipse(96, 310, 90, 8), rect(10, 10, 172, 296, "#C98F5E", 8, stroke=INK, width=5),
                line([(96, 22), (96, 296)], INK, 4), circle(84, 160, 6, GOLD, stroke=INK, width=2),
                circle(108, 160, 6, GOLD, stroke=INK, width=2), rect(24, 24, 60, 110, "#D9A676", 5), rect(108, 24, 60, 110, "#D9A676", 5))
        return svg
    if name == "Niche":
        svg = Svg(192, 224)
        svg.add(path("M16 216 L16 90 Q16 14 96 14 Q176 14 176 90 L176 216 Z", fill=WOOD_DARK, stroke=INK, width=5),
                path("M36 200 L36 96 Q36 38 96 38 Q156 38 156 96 L156 200 Z", fill="#4A3344", stroke=INK, width=4),
                circle(96, 110, 40, YELLOW, opacity=0.35), polygon(star_points(96, 110, 26, 11, 8), GOLD, stroke=INK, width=3),
                rect(10, 196, 172, 20, WOOD, 4, stroke=INK, width=4))
        return svg
    if name == "Notebook":
        svg = Svg(160, 128)
        svg.add(shadow_ellipse(80, 118, 70, 7), path("M12 106 L40 22 L148 22 L120 106 Z", fill=CREAM, stroke=INK, width=4),
                path("M12 106 L120 106 L120 114 L12 114 Z", fill=GREY, stroke=INK, width=3))
        svg.add([line([(48 + 2 * i, 38 + 14 * i), (130 - 2 * i, 38 + 14 * i)], SKY, 3) for i in range(5)])
        return svg
    if name == "Trader":
        svg = Svg(192, 192)
        svg.add(shadow_ellipse(96, 180, 84, 8), rect(20, 90, 152, 86, WOOD, 6, stroke=INK, width=4),
                path("M10 90 L30 30 L162 30 L182 90 Z", fill=RED, stroke=INK, width=4))
        svg.add([path(f"M{10 + 43 * i} 90 Q{31 + 43 * i} 110 {53 + 43 * i} 90", fill=CREAM, stroke=INK, width=3) for i in range(4)])
        svg.add(circle(96, 134, 20, GOLD, stroke=INK, width=4))
        return svg
    if name == "Door":
        # The way out to the street: a panelled wooden door in its frame, with a small window.
        svg = Svg(176, 304)
        svg.add(rect(4, 4, 168, 296, WOOD_DARK, 8, stroke=INK, width=5),
                rect(18, 18, 140, 282, "#C98F5E", 6, stroke=INK, width=4),
                rect(36, 36, 104, 70, SKY, 6, stroke=INK, width=4), line([(88, 36), (88, 106)], INK, 4),
                rect(36, 126, 104, 64, "#D9A676", 5, stroke=INK, width=3),
                rect(36, 206, 104, 74, "#D9A676", 5, stroke=INK, width=3),
                circle(136, 176, 8, GOLD, stroke=INK, width=3), rect(4, 290, 168, 10, WOOD, 3, stroke=INK, width=3))
        return svg
    if name == "Highlight":
        # Laid over a piece of furniture and faded in now and then, to say "tap me".
        svg = Svg(128, 128)
        svg.add(rect(6, 6, 116, 116, YELLOW, 24, opacity=0.28), rect(6, 6, 116, 116, "none", 24, stroke=GOLD, width=8),
                rect(14, 14, 100, 100, "none", 18, stroke=WHITE, width=3, opacity=0.8))
        return svg
    # ForbiddenMark: a red ring with a bar, laid over things the player may not use yet.
    svg = Svg(128, 128)
    svg.add(circle(64, 64, 50, RED, opacity=0.2), circle(64, 64, 46, "none", stroke=INK, width=18),
            circle(64, 64, 46, "none", stroke=RED, width=10), line([(32, 32), (96, 96)], INK, 18), line([(32, 32), (96, 96)], RED, 10))
    return svg


# ---------------------------------------------------------------------------------------------
# Study items: what money buys to raise the five attributes

STUDY_LOOKS = {
    "Newspaper": "paper", "Diary": ("book", PINK, "heart"), "Mirror": "mirror", "LogicPuzzle": "puzzle",
    "SpeechBook": ("book", ORANGE, "bubble"), "RapLyrics": ("book", HAIR_BLACK, "note"),
    "PhilosophyBook": ("book", PURPLE, "star"), "FashionMagazine": "magazine", "ChessSet": "chess",
    "DebateClass": "podium", "ImprovClass": "masks", "LawTextbook": ("book", RED_DARK, "scale"),
    "MeditationRetreat": "lotus", "CharismaSeminar": "mic", "Encyclopedia": "volumes",
}


def _mark(kind, cx, cy):
    if kind == "heart":
        return [path(heart_path(cx, cy, 26), fill=RED, stroke=INK, width=2.5)]
    if kind == "bubble":
        return [path(f"M{cx - 14} {cy - 10} L{cx + 14} {cy - 10} L{cx + 14} {cy + 8} L{cx - 2} {cy + 8} L{cx - 10} {cy + 16} "
                     f"L{cx - 8} {cy + 8} L{cx - 14} {cy + 8} Z", fill=WHITE, stroke=INK, width=2.5)]
    if kind == "note":
        return [circle(cx - 6, cy + 8, 6, YELLOW, stroke=INK, width=2), line([(cx, cy + 8), (cx, cy - 14), (cx + 10, cy - 8)], YELLOW, 4)]
    if kind == "star":
        return [polygon(star_points(cx, cy, 14, 6), YELLOW, stroke=INK, width=2)]
    # scale of justice
    return [line([(cx, cy - 14), (cx, cy + 14)], GOLD, 4), line([(cx - 14, cy - 8), (cx + 14, cy - 8)], GOLD, 4),
            path(f"M{cx - 20} {cy + 2} Q{cx - 14} {cy + 10} {cx - 8} {cy + 2} Z", fill=GOLD),
            path(f"M{cx + 8} {cy + 2} Q{cx + 14} {cy + 10} {cx + 20} {cy + 2} Z", fill=GOLD)]


def study_item(key):
    svg = Svg(128, 128)
    svg.add(rect(8, 12, 112, 112, INK, 24, opacity=SHADOW_OPACITY), rect(8, 8, 112, 112, "#FFF3DA", 24, stroke=INK, width=4))
    look = STUDY_LOOKS[key]
    if isinstance(look, tuple):
        _, colour, mark = look
        svg.add(rect(34, 22, 60, 84, colour, 6, stroke=INK, width=4), rect(40, 22, 6, 84, INK, opacity=0.25),
                rect(88, 26, 6, 76, CREAM), _mark(mark, 66, 62))
    elif look == "paper":
        svg.add(rect(24, 28, 80, 72, WHITE, 3, stroke=INK, width=4), rect(32, 36, 64, 14, GREY, 2),
                rect(32, 56, 28, 34, SKY, 2), [line([(66, 60 + 9 * i), (96, 60 + 9 * i)], GREY, 3) for i in range(4)])
    elif look == "mirror":
        svg.add(ellipse(64, 56, 32, 38, GOLD, stroke=INK, width=4), ellipse(64, 56, 24, 30, svg.gradient([(0, WHITE), (1, SKY)])),
                rect(58, 92, 12, 22, GOLD, 3, stroke=INK, width=3), line([(52, 40), (60, 32)], WHITE, 4))
    elif look == "puzzle":
        for i, colour in enumerate((RED, BLUE, GREEN, YELLOW)):
            svg.add(rect(28 + 38 * (i % 2), 28 + 38 * (i // 2), 34, 34, colour, 5, stroke=INK, width=4))
        svg.add(circle(64, 45, 7, BLUE, stroke=INK, width=3), circle(45, 64, 7, GREEN, stroke=INK, width=3))
    elif look == "magazine":
        svg.add(rect(30, 20, 68, 88, PINK, 4, stroke=INK, width=4), circle(64, 56, 14, "#F6C9A0", stroke=INK, width=3),
                path("M44 96 Q64 66 84 96 Z", fill=PURPLE, stroke=INK, width=3), rect(36, 26, 56, 10, WHITE, 2))
    elif look == "chess":
        svg.add(rect(20, 76, 88, 30, CREAM, 3, stroke=INK, width=4), [rect(20 + 22 * i, 76, 22, 15, HAIR_BLACK) for i in (0, 2)],
                [rect(20 + 22 * i, 91, 22, 15, HAIR_BLACK) for i in (1, 3)],
                path("M48 72 L50 52 Q40 44 48 30 Q56 22 62 34 L64 40 L70 42 L62 52 L66 72 Z", fill=WHITE, stroke=INK, width=4),
                path("M76 72 L80 48 Q74 40 84 34 Q94 40 88 48 L92 72 Z", fill=HAIR_BLACK, stroke=INK, width=4))
    elif look == "podium":
        svg.add(path("M36 60 L92 60 L86 110 L42 110 Z", fill=WOOD, stroke=INK, width=4), rect(30, 52, 68, 12, WOOD_DARK, 3, stroke=INK, width=3),
                line([(64, 52), (64, 30)], GREY, 4), ellipse(64, 26, 7, 9, INK), polygon(star_points(64, 84, 12, 5), GOLD))
    elif look == "masks":
        svg.add(ellipse(50, 58, 24, 28, YELLOW, stroke=INK, width=4), path("M38 64 Q50 78 62 64", stroke=INK, width=4),
                circle(42, 50, 4, INK), circle(58, 50, 4, INK),
                ellipse(80, 72, 22, 26, SKY, stroke=INK, width=4), path("M70 84 Q80 74 90 84", stroke=INK, width=4),
                circle(73, 66, 4, INK), circle(87, 66, 4, INK))
    elif look == "lotus":
        for turn in (-50, -25, 0, 25, 50):
            svg.add(group([path("M64 90 Q44 60 64 30 Q84 60 64 90 Z", fill=PINK, stroke=INK, width=3)], f"rotate({turn} 64 90)"))
        svg.add(ellipse(64, 96, 40, 8, GREEN, stroke=INK, width=3))
    elif look == "mic":
        svg.add(rect(50, 24, 28, 44, GREY_LIGHT, 14, stroke=INK, width=4), path("M42 54 Q42 80 64 80 Q86 80 86 54", stroke=INK, width=4),
                line([(64, 80), (64, 100)], INK, 5), rect(46, 98, 36, 8, INK, 4),
                polygon(star_points(98, 30, 12, 5), YELLOW, stroke=INK, width=2), polygon(star_points(30, 36, 9, 4), YELLOW, stroke=INK, width=2))
    elif look == "volumes":
        for i, colour in enumerate((RED, BLUE, GREEN, PURPLE)):
            svg.add(_book(22 + i * 22, 26, 20, 80, colour))
    return svg


# ---------------------------------------------------------------------------------------------
# Backgrounds (textures behind whole screens)

def street_background():
    svg = Svg(1280, 720)
    svg.add(rect(0, 0, 1280, 420, svg.gradient([(0, "#9FD3F0"), (1, "#E4F4FB")])))
    svg.add(circle(1100, 110, 60, "#FFF1A8", opacity=0.9))
    for i, (x, w, h, colour) in enumerate(((0, 220, 300, "#D9C3A5"), (200, 180, 360, "#C4B0D6"), (360, 240, 280, "#E8B59A"),
                                           (580, 200, 340, "#B9D0C2"), (760, 260, 300, "#D8C9E8"), (1000, 280, 350, "#E6CFA0"))):
        top = 420 - h
        svg.add(rect(x, top, w, h + 10, colour, stroke=INK, width=4))
        for row in range(int((h - 60) // 70)):
            for col in range(int((w - 30) // 60)):
                svg.add(rect(x + 24 + col * 60, top + 30 + row * 70, 34, 40, "#FFF7D6" if (row + col + i) % 3 else SKY, 4,
                             stroke=INK, width=3))
    svg.add(rect(0, 420, 1280, 300, "#CFC6BD"), rect(0, 420, 1280, 18, "#A89B90"))
    for i in range(17):
        svg.add(rect(i * 80 - 10, 470 + (i % 2) * 90, 60, 10, "#BDB3A9", 5))
    svg.add(rect(0, 640, 1280, 80, "#8D8E96"), rect(0, 640, 1280, 8, INK, opacity=0.25))
    svg.add([rect(40 + i * 160, 676, 90, 10, WHITE, 4, opacity=0.8) for i in range(8)])
    return svg


def room_background():
    svg = Svg(1280, 720)
    svg.add(rect(0, 0, 1280, 500, "#F3E3C8"))
    svg.add([rect(i * 64, 0, 32, 500, "#EDD9B9") for i in range(20)])
    svg.add(rect(0, 500, 1280, 220, "#C98F5E"), rect(0, 492, 1280, 16, WOOD_DARK))
    svg.add([line([(i * 160, 508), (i * 160 - 80, 720)], WOOD, 4) for i in range(10)])
    svg.add(rect(520, 80, 240, 180, SKY, 10, stroke=INK, width=6), line([(640, 80), (640, 260)], INK, 5),
            line([(520, 170), (760, 170)], INK, 5), rect(500, 64, 280, 20, WOOD, 6, stroke=INK, width=4))
    return svg


def cafe_background():
    svg = Svg(1280, 720)
    svg.add(rect(0, 0, 1280, 720, "#E9CDB0"), rect(0, 460, 1280, 260, "#8A5A3C"))
    svg.add([rect(i * 80, 0, 40, 460, "#E2C2A2") for i in range(16)])
    for x in (160, 640, 1120):
        svg.add(line([(x, 0), (x, 90)], INK, 3), path(f"M{x - 50} 130 Q{x} 70 {x + 50} 130 Z", fill=GREEN_DARK, stroke=INK, width=4),
                circle(x, 136, 14, "#FFF1A8", opacity=0.9))
    svg.add(rect(80, 380, 1120, 40, WOOD_DARK, 8, stroke=INK, width=4))
    return svg


def hotel_background():
    svg = Svg(1280, 720)
    svg.add(rect(0, 0, 1280, 720, "#DCD2EE"), rect(0, 480, 1280, 240, "#7A3B4E"))
    svg.add([rect(120 + i * 300, 60, 180, 300, "#C9BDE3", 90, stroke=INK, width=4) for i in range(4)])
    svg.add([circle(210 + i * 300, 150, 22, GOLD, stroke=INK, width=3) for i in range(4)])
    svg.add(rect(0, 470, 1280, 14, GOLD))
    return svg


def title_background():
    svg = Svg(1280, 720)
    svg.add(rect(0, 0, 1280, 720, svg.gradient([(0, "#6E4FB0"), (1, "#F59E42")])))
    svg.add(polygon(star_points(640, 820, 900, 700, 16), YELLOW, opacity=0.12))
    svg.add(circle(640, 760, 360, "#FFD34E", opacity=0.35))
    # The soapbox at the centre of it all.
    svg.add(rect(520, 560, 240, 140, WOOD, 8, stroke=INK, width=6), line([(520, 610), (760, 610)], WOOD_DARK, 6),
            line([(520, 660), (760, 660)], WOOD_DARK, 6))
    return svg


def closed_background():
    svg = Svg(1280, 720)
    svg.add(rect(0, 0, 1280, 720, "#3D3047"), rect(440, 260, 400, 200, CREAM, 20, stroke=INK, width=8),
            line([(500, 360), (780, 360)], RED, 30), line([(640, 120), (500, 260)], WOOD, 8), line([(640, 120), (780, 260)], WOOD, 8),
            circle(640, 120, 14, GOLD, stroke=INK, width=4))
    return svg


def soapbox_crate():
    svg = Svg(192, 128)
    svg.add(shadow_ellipse(96, 118, 90, 8), rect(12, 20, 168, 96, WOOD, 6, stroke=INK, width=5),
            line([(12, 52), (180, 52)], WOOD_DARK, 5), line([(12, 84), (180, 84)], WOOD_DARK, 5),
            rect(12, 20, 168, 10, "#C98F5E", 4, stroke=INK, width=3))
    return svg


def soapbox_crate_shapes():
    """The crate's shapes without their own canvas, for pictures that stand someone on it."""
    return soapbox_crate().body


def dusk_street_background():
    """The title's street: the same buildings under an evening sky."""
    svg = street_background()
    svg.add(group([rect(0, 0, 1280, 720, svg.gradient([(0, "#6E4FB0"), (0.6, "#F59E42"), (1, "#F59E42")]))], opacity=0.35))
    # Darker towards the top, where the title's white lettering sits.
    svg.add(rect(0, 0, 1280, 420, svg.gradient([(0, "#3D3047", 0.55), (1, "#3D3047", 0)])))
    return svg


def download_background():
    svg = Svg(1280, 720)
    svg.add(rect(0, 0, 1280, 720, svg.gradient([(0, "#4B3A7A"), (1, "#8E6CC9")])))
    for i in range(24):
        x, y, s = (i * 337) % 1280, (i * 191) % 560, 6 + (i * 7) % 12
        svg.add(polygon(star_points(x, y, s, s * 0.4), YELLOW, opacity=0.5))
    svg.add(path("M0 600 Q320 540 640 600 Q960 660 1280 600 L1280 720 L0 720 Z", fill="#3D3047", opacity=0.6))
    return svg


def splash_background():
    svg = Svg(1280, 720)
    svg.add(rect(0, 0, 1280, 720, svg.gradient([(0, "#FFE6B0"), (1, "#F59E42")])))
    svg.add(polygon(star_points(640, 360, 1100, 300, 14), WHITE, opacity=0.18))
    svg.add(circle(640, 360, 220, WHITE, opacity=0.25))
    return svg


# ---------------------------------------------------------------------------------------------
# Surfaces of the street's boxes. The session tints each with its material colour, so the
# tinted ones (road, pavement, lamp, crate) are drawn in light tones that take the tint.

def road_texture():
    svg = Svg(512, 128)
    svg.add(rect(0, 0, 512, 128, "#E6E6E6"), rect(0, 0, 512, 8, WHITE), rect(0, 120, 512, 8, WHITE))
    svg.add([rect(24 + i * 128, 58, 72, 12, WHITE, 4) for i in range(4)])
    svg.add([circle((i * 97) % 512, 20 + (i * 37) % 90, 3, "#CFCFCF") for i in range(14)])
    return svg


def pavement_texture():
    """Paving slabs, fine and low in contrast so the street reads calm under the figures."""
    svg = Svg(1024, 256)
    svg.add(rect(0, 0, 1024, 256, "#DCDCDC"))
    for row in range(8):
        offset = 32 if row % 2 else 0
        for col in range(17):
            svg.add(rect(col * 64 - offset + 1, row * 32 + 1, 62, 30, "#F4F4F4" if (row * 3 + col) % 4 else "#EBEBEB", 3))
    return svg


def building_texture(index=0):
    svg = Svg(256, 384)
    wall = ("#E8B59A", "#C4B0D6", "#B9D0C2", "#E6CFA0")[index % 4]
    svg.add(rect(4, 16, 248, 368, wall, stroke=INK, width=6), rect(0, 4, 256, 20, WOOD_DARK, 4, stroke=INK, width=4))
    for row in range(4):
        for col in range(3):
            x, y = 24 + col * 76, 44 + row * 76
            svg.add(rect(x, y, 56, 56, "#FFF7D6" if (row + col) % 3 else SKY, 6, stroke=INK, width=4),
                    line([(x + 28, y), (x + 28, y + 56)], INK, 3), rect(x - 4, y + 54, 64, 8, CREAM, 3, stroke=INK, width=3))
    svg.add(rect(96, 328, 64, 56, WOOD, 6, stroke=INK, width=4), path("M20 330 L96 316 L96 330 Z", fill=RED, stroke=INK, width=3))
    return svg


def lamp_texture():
    """A street lamp standing on its own (drawn as an upright picture): a cast-iron post on
    a stepped foot, a lantern with a warm light and a cap."""
    svg = Svg(128, 512)
    iron, iron_light = "#34495E", "#4F6A80"
    svg.add(circle(64, 92, 58, svg.radial([(0, "#FFE9A8", 0.55), (1, "#FFE9A8", 0)])))
    svg.add(rect(40, 476, 48, 30, iron, 6, stroke=INK, width=4), rect(48, 456, 32, 24, iron_light, 5, stroke=INK, width=4))
    svg.add(rect(56, 150, 16, 312, iron, 6, stroke=INK, width=4), rect(60, 160, 4, 290, iron_light, 2))
    svg.add(rect(50, 236, 28, 12, iron_light, 4, stroke=INK, width=3), rect(50, 140, 28, 14, iron_light, 4, stroke=INK, width=3))
    svg.add(path("M40 60 L88 60 L80 138 L48 138 Z", fill="#FFE29A", stroke=INK, width=4),
            line([(64, 62), (64, 136)], INK, 3), rect(44, 132, 40, 10, iron, 4, stroke=INK, width=3),
            path("M32 62 L96 62 L82 38 L46 38 Z", fill=iron, stroke=INK, width=4),
            circle(64, 32, 8, iron_light, stroke=INK, width=3))
    return svg


def crate_texture():
    svg = Svg(192, 96)
    svg.add(rect(4, 4, 184, 88, "#F5EBDD", 6, stroke=INK, width=5))
    svg.add([rect(4, 4 + 30 * i, 184, 26, "#FFF7EC" if i % 2 else "#F0E2CF", 4, stroke=INK, width=3) for i in range(3)])
    svg.add(line([(14, 12), (178, 84)], "#D9C3A5", 6), line([(178, 12), (14, 84)], "#D9C3A5", 6))
    return svg


def sky_texture():
    """The sky behind the street; tinted blue by its material, so the sky is a light grey and
    the clouds white."""
    svg = Svg(512, 256)
    svg.add(rect(0, 0, 512, 256, svg.gradient([(0, "#BDBDC6"), (1, "#F2F2F5")])))
    for x, y, s in ((90, 70, 1.0), (300, 46, 1.3), (440, 110, 0.8), (200, 150, 0.7)):
        svg.add(group([ellipse(0, 10, 46, 18, WHITE), circle(-20, 0, 20, WHITE), circle(10, -8, 26, WHITE),
                       circle(34, 4, 18, WHITE)], f"translate({x} {y}) scale({s})"))
    return svg
