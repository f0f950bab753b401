"""A small RGB picture: filled rectangles, thick lines, bitmap text, saved as PNG."""

import math
import struct
import zlib

import font


class Canvas:
    def __init__(self, width, height, background=(255, 255, 255)):
        self.width = width
        self.height = height
        self.pixels = bytearray(bytes(background) * (width * height))

    def pixel(self, x, y):
        offset = (y * self.width + x) * 3
        return tuple(self.pixels[offset : offset + 3])

    def fill_rect(self, x, y, width, height, colour):
        """Fills the part of the rectangle inside the picture."""
        left, top = max(0, int(x)), max(0, int(y))
        right, bottom = min(self.width, int(x + width)), min(self.height, int(y + height))
        if left >= right:
            return
        row = bytes(colour) * (right - left)
        for line in range(top, bottom):
            start = (line * self.width + left) * 3
            self.pixels[start : start + len(row)] = row

    def line(self, x0, y0, x1, y1, colour, thickness=1):
        """A straight line of square dots `thickness` pixels wide."""
        steps = max(1, int(max(abs(x1 - x0), abs(y1 - y0))))
        # The dots' first pixel, rounded half up (not to even, as round() does) so a thin
        # line stays on the row it was given.
        back = (thickness - 1) / 2 - 0.5
        for step in range(steps + 1):
            t = step / steps
            x = x0 + (x1 - x0) * t
            y = y0 + (y1 - y0) * t
            self.fill_rect(math.floor(x - back), math.floor(y - back), thickness, thickness, colour)

    def polyline(self, points, colour, thickness=1):
        for (x0, y0), (x1, y1) in zip(points, points[1:]):
            self.line(x0, y0, x1, y1, colour, thickness)

    @staticmethod
    def text_width(text, scale):
        return len(text) * (font.WIDTH + 1) * scale - scale

    def text(self, x, y, text, colour, scale=2, upright=True):
        """Text with its top left at (x, y); not upright, it reads bottom to top, left of x."""
        for index, char in enumerate(text):
            advance = index * (font.WIDTH + 1) * scale
            for column, row in font.glyph(char):
                if upright:
                    left, top = x + advance + column * scale, y + row * scale
                else:
                    left, top = x + row * scale, y - advance - (column + 1) * scale
                self.fill_rect(left, top, scale, scale, colour)

    def png(self):
        """The picture as PNG bytes (8-bit RGB, no filtering)."""
        stride = self.width * 3
        raw = b"".join(
            b"\x00" + bytes(self.pixels[row * stride : (row + 1) * stride]) for row in range(self.height)
        )
        header = struct.pack(">IIBBBBB", self.width, self.height, 8, 2, 0, 0, 0)
        return (
            b"\x89PNG\r\n\x1a\n"
            + _chunk(b"IHDR", header)
            + _chunk(b"IDAT", zlib.compress(raw, 9))
            + _chunk(b"IEND", b"")
        )

    def save(self, path):
        with open(path, "wb") as out:
            out.write(self.png())


def _chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
