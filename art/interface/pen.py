"""Draws flat shapes on a 100 x 100 sheet (y down), several times too large, and scales them down for smooth edges."""

import math

import numpy as np
from PIL import Image, ImageDraw

SUPERSAMPLING = 6
INK, BLANK = 255, 0


def polar(centre, radius, degrees):
    """The point at an angle that runs clockwise from the right."""
    angle = math.radians(degrees)
    return centre[0] + radius * math.cos(angle), centre[1] + radius * math.sin(angle)


class Pen:
    """Every stroke takes `ink=BLANK` to erase. `zoom` and `turn` (degrees clockwise) act about the middle."""

    def __init__(self, size, zoom=1.0):
        self.size = size
        self.zoom = zoom
        self.turn = 0
        self._image = Image.new("L", (size * SUPERSAMPLING,) * 2)
        self._draw = ImageDraw.Draw(self._image)

    def polygon(self, *points, ink=INK):
        self._draw.polygon([self._to_pixels(point) for point in points], fill=ink)

    def disc(self, centre, radius, ink=INK):
        self.polygon(*(polar(centre, radius, angle) for angle in range(0, 360, 3)), ink=ink)

    def line(self, width, *points, ink=INK):
        for start, end in zip(points, points[1:]):
            heading = math.degrees(math.atan2(end[1] - start[1], end[0] - start[0]))
            corners = ((start, 90), (start, -90), (end, -90), (end, 90))
            self.polygon(*(polar(point, width / 2, heading + side) for point, side in corners), ink=ink)
        for point in points:
            self.disc(point, width / 2, ink)

    def arc(self, width, centre, radius, start=0, end=360, ink=INK):
        self.line(width, *(polar(centre, radius, angle) for angle in np.linspace(start, end, 90)), ink=ink)

    def box(self, left, top, right, bottom, radius=0, ink=INK):
        centres = (
            (right - radius, bottom - radius),
            (left + radius, bottom - radius),
            (left + radius, top + radius),
            (right - radius, top + radius),
        )
        outline = [polar(c, radius, 90 * i + step) for i, c in enumerate(centres) for step in range(0, 91, 10)]
        self.polygon(*outline, ink=ink)

    def arrowhead(self, base, heading, length):
        self.polygon(*(polar(base, length * reach, heading + side) for reach, side in ((1, 0), (0.75, 90), (0.75, -90))))

    def arc_arrow(self, width, centre, radius, start, end):
        self.arc(width, centre, radius, start, end)
        self.arrowhead(polar(centre, radius, end), end + math.copysign(100, end - start), width * 2.2)

    def coverage(self):
        """What was drawn, as an array from 0 to 1."""
        return np.asarray(self._image.reduce(SUPERSAMPLING)) / INK

    def _to_pixels(self, point):
        offset = complex(point[0] - 50, point[1] - 50) * self.zoom * np.exp(1j * math.radians(self.turn))
        scale = self._image.width / 100
        return (offset.real + 50) * scale - 0.5, (offset.imag + 50) * scale - 0.5


def picture(color, alpha):
    """An RGBA image. `color` is a grey level or RGB, from 0 to 1, the same everywhere or an array."""
    color = np.asarray(color, float)
    rgb = np.broadcast_to(color[..., None] if color.ndim == 2 else color, (*alpha.shape, 3))
    return Image.fromarray(np.round(np.clip(np.dstack([rgb, alpha]), 0, 1) * 255).astype(np.uint8), "RGBA")
