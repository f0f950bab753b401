"""Small SVG writer and the game's palette.

Everything is drawn with what SDL2_image's rasteriser understands: paths, rects, circles,
ellipses, polygons, groups with transforms, plain fill/stroke attributes and linear or radial
gradients. No text, filters, masks or CSS classes.
"""

# One palette for every picture, so screens read as one game.
INK = "#3D3047"          # outlines and dark details
CREAM = "#FFF7E8"        # panel faces
SAND = "#F3DFC1"         # panel insets, paper
TAN = "#D9B98C"          # wood, cardboard
WOOD = "#B07A4E"
WOOD_DARK = "#7E5234"
ORANGE = "#F59E42"
RED = "#E5564B"
RED_DARK = "#B83A33"
GREEN = "#5DBB63"
GREEN_DARK = "#3E8E46"
BLUE = "#4A90D9"
BLUE_DARK = "#2F6AAE"
TEAL = "#3FB8AF"
PURPLE = "#8E6CC9"
PURPLE_DARK = "#65479E"
YELLOW = "#FFD34E"
GOLD = "#F2B632"
PINK = "#F28DB2"
GREY = "#A7A3B3"
GREY_LIGHT = "#D9D7E0"
WHITE = "#FFFFFF"
SKY = "#BFE3F5"

SKIN = ("#F6C9A0", "#E8B08A", "#D49A72")
HAIR_WHITE = "#ECEBF0"
HAIR_GREY = "#C4C2CC"
HAIR_BROWN = "#6B4226"
HAIR_BLACK = "#2E2A33"
HAIR_BLONDE = "#E8B84A"
HAIR_RED = "#C0552E"

SHADOW_OPACITY = 0.18


def _num(value):
    """Numbers written short and the same on every run."""
    if isinstance(value, float):
        text = f"{value:.2f}".rstrip("0").rstrip(".")
        return "0" if text in ("-0", "") else text
    return str(value)


def _stop(offset, colour, opacity=None):
    """A gradient stop; stops may fade out (opacity below 1)."""
    fade = "" if opacity is None else f' stop-opacity="{_num(float(opacity))}"'
    return f'<stop offset="{_num(offset)}" stop-color="{colour}"{fade}/>'


def _pct(fraction):
    """Gradient places as percentages of the shape's box (the rasteriser takes bare numbers as pixels)."""
    return _num(float(fraction) * 100.0) + "%"


def attrs(**kwargs):
    parts = []
    for key, value in kwargs.items():
        if value is None:
            continue
        name = key.rstrip("_").replace("_", "-")
        parts.append(f'{name}="{_num(value)}"')
    return " ".join(parts)


class Svg:
    """One picture: a size, gradient definitions and drawing elements in order."""

    def __init__(self, width, height):
        self.width = width
        self.height = height
        self.defs = []
        self.body = []
        self._ids = 0

    def add(self, *elements):
        for element in elements:
            if isinstance(element, (list, tuple)):
                self.add(*element)
            elif element:
                self.body.append(element)
        return self

    def gradient(self, stops, x1=0, y1=0, x2=0, y2=1):
        """A vertical (by default) linear gradient; answers the fill reference."""
        return self._define("linearGradient", f'x1="{_pct(x1)}" y1="{_pct(y1)}" x2="{_pct(x2)}" y2="{_pct(y2)}"', stops)

    def radial(self, stops, cx=0.5, cy=0.5, r=0.5):
        return self._define("radialGradient", f'cx="{_pct(cx)}" cy="{_pct(cy)}" r="{_pct(r)}"', stops)

    def _define(self, tag, place, stops):
        self._ids += 1
        gid = f"g{self._ids}"
        stop_text = "".join(_stop(*stop) for stop in stops)
        self.defs.append(f'<{tag} id="{gid}" {place}>{stop_text}</{tag}>')
        return f"url(#{gid})"

    def text(self):
        head = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.width}" height="{self.height}" '
                f'viewBox="0 0 {self.width} {self.height}">')
        defs = f"<defs>{''.join(self.defs)}</defs>" if self.defs else ""
        return head + defs + "".join(self.body) + "</svg>\n"


def rect(x, y, w, h, fill, r=0, stroke=None, width=None, opacity=None):
    a = attrs(x=x, y=y, width=w, height=h, rx=r or None, ry=r or None, fill=fill, stroke=stroke,
              stroke_width=width, fill_opacity=opacity)
    return f"<rect {a}/>"


def circle(cx, cy, r, fill, stroke=None, width=None, opacity=None):
    a = attrs(cx=cx, cy=cy, r=r, fill=fill, stroke=stroke, stroke_width=width, fill_opacity=opacity)
    return f"<circle {a}/>"


def ellipse(cx, cy, rx, ry, fill, stroke=None, width=None, opacity=None):
    a = attrs(cx=cx, cy=cy, rx=rx, ry=ry, fill=fill, stroke=stroke, stroke_width=width, fill_opacity=opacity)
    return f"<ellipse {a}/>"


def path(d, fill="none", stroke=None, width=None, cap="round", join="round", opacity=None):
    stroked = stroke is not None
    a = attrs(fill=fill, stroke=stroke, stroke_width=width, stroke_linecap=cap if stroked else None,
              stroke_linejoin=join if stroked else None, fill_opacity=opacity)
    return f'<path d="{d}" {a}/>'


def polygon(points, fill, stroke=None, width=None, opacity=None):
    text = " ".join(f"{_num(x)},{_num(y)}" for x, y in points)
    a = attrs(fill=fill, stroke=stroke, stroke_width=width, stroke_linejoin="round" if stroke else None,
              fill_opacity=opacity)
    return f'<polygon points="{text}" {a}/>'


def line(points, stroke, width, cap="round"):
    """An open stroked polyline through the points."""
    d = "M" + " L".join(f"{_num(x)} {_num(y)}" for x, y in points)
    return path(d, stroke=stroke, width=width, cap=cap)


def outlined_line(points, colour, width, outline=INK, border=3):
    """A thick limb or strap: an ink stroke under a coloured one."""
    return [line(points, outline, width + 2 * border), line(points, colour, width)]


def group(elements, transform=None, opacity=None):
    inner = "".join(e for e in _flatten(elements) if e)
    return f"<g {attrs(transform=transform, opacity=opacity)}>{inner}</g>"


def _flatten(elements):
    for element in elements:
        if isinstance(element, (list, tuple)):
            yield from _flatten(element)
        else:
            yield element


def shadow_ellipse(cx, cy, rx, ry):
    return ellipse(cx, cy, rx, ry, INK, opacity=SHADOW_OPACITY)


def rounded_box(x, y, w, h, fill, r, border=INK, border_width=4, shadow=4):
    """The house shape: a soft drop shadow, a border and a face."""
    out = []
    if shadow:
        out.append(rect(x, y + shadow, w, h, INK, r, opacity=SHADOW_OPACITY))
    out.append(rect(x, y, w, h, fill, r, stroke=border, width=border_width))
    return out


def star_points(cx, cy, outer, inner, count=5, turn=-90.0):
    import math
    points = []
    for i in range(count * 2):
        radius = outer if i % 2 == 0 else inner
        angle = math.radians(turn + i * 180.0 / count)
        points.append((cx + radius * math.cos(angle), cy + radius * math.sin(angle)))
    return points


def heart_path(cx, cy, size):
    """A heart centred on (cx, cy), `size` wide."""
    s = size / 2.0
    return (f"M{_num(cx)} {_num(cy + s * 0.85)} "
            f"C{_num(cx - s * 1.3)} {_num(cy + s * 0.05)} {_num(cx - s * 0.9)} {_num(cy - s * 1.0)} "
            f"{_num(cx)} {_num(cy - s * 0.45)} "
            f"C{_num(cx + s * 0.9)} {_num(cy - s * 1.0)} {_num(cx + s * 1.3)} {_num(cy + s * 0.05)} "
            f"{_num(cx)} {_num(cy + s * 0.85)} Z")
