"""Signed distance fields to sculpt with and masks to paint with. `p` is an array of points, one a row."""

from functools import reduce

import numpy as np
from common.noise import smoothstep
from scipy import interpolate, ndimage

_GRAIN = ndimage.gaussian_filter(np.random.default_rng(7).standard_normal((64, 64, 64)), 1.6, mode="wrap")
_GRAIN = (_GRAIN / _GRAIN.std()).astype(np.float32)


def length(v):
    return np.sqrt(np.einsum("ij,ij->i", v, v))


def folded(p):
    """Mirrors the left side onto the right, so that one shape makes both."""
    return np.column_stack([np.abs(p[:, 0]), p[:, 1], p[:, 2]])


def grain(p, size, seed=0):
    """Noise of deviation 1 with blotches about `size` across; a size for each axis makes streaks."""
    cells = (p * (4 / np.asarray(size)) + seed * 17.3) % 63
    return ndimage.map_coordinates(_GRAIN, cells.T, order=1)


def mottle(p, size, seed=0):
    """Noise with ragged edges, for stains."""
    return sum(grain(p, np.divide(size, 2.7**octave), seed + octave) * 0.85 / 2**octave for octave in range(3))


def ellipsoid(p, centre, radii):
    q = (p - centre) / radii
    reach = length(q)
    return (reach - 1) * (reach + 1e-6) / (length(q / radii) + 1e-6 / np.min(radii))


def ball(p, centre, radius):
    return length(p - centre) - radius


def along(p, start, end):
    """How far each point lies from `start` (0) towards `end` (1)."""
    axis = np.subtract(end, start)
    return (p - start) @ axis / (axis @ axis)


def limb(p, start, end, *radii):
    """A rounded rod whose radius passes through `radii` at even steps."""
    t = along(p, start, end).clip(0, 1)
    radius = np.interp(t, np.linspace(0, 1, len(radii)), radii)
    return length(p - start - t[:, None] * np.subtract(end, start)) - radius


def wire(p, points, radius):
    return union(*(limb(p, start, end, radius) for start, end in zip(points, points[1:])))


def block(p, centre, half, rounding=0.01):
    q = np.abs(p - centre) - half + rounding
    return length(np.maximum(q, 0)) + np.minimum(q.max(1), 0) - rounding


def column(p, sections):
    """An upright solid through rows of (height, half width, back z, front z)."""
    table = np.array(sections)
    height = p[:, 1].clip(table[0, 0], table[-1, 0])
    width, back, front = interpolate.PchipInterpolator(table[:, 0], table[:, 1:])(height).T
    depth = (front - back) / 2
    squareness = 2.4
    reach = np.abs(p[:, 0] / width) ** squareness + np.abs((p[:, 2] - back - depth) / depth) ** squareness
    wall = (reach ** (1 / squareness) - 1) * np.minimum(width, depth)
    return overlap(0.04, wall, np.maximum(table[0, 0] - p[:, 1], p[:, 1] - table[-1, 0]))


def union(*fields):
    return reduce(np.minimum, fields)


def blend(radius, *fields):
    """A union with a fillet."""

    def pair(a, b):
        return np.minimum(a, b) - np.maximum(radius - np.abs(a - b), 0) ** 2 / (4 * radius)

    return reduce(pair, fields)


def overlap(radius, *fields):
    """What the fields have in common, with a rounded edge."""
    return -blend(radius, *(-field for field in fields))


def carve(radius, field, *holes):
    return overlap(radius, field, *(-hole for hole in holes))


def inside(field, softness=0.004):
    return smoothstep(softness, -softness, field)


def band(values, middle, half_width, softness=0.003):
    return inside(np.abs(values - middle) - half_width, softness)


def stripes(values, period, half_width, softness=0.003):
    return band(values % period, period / 2, half_width, softness)


def spot(p, centre, radii):
    """A soft patch: 1 at the centre, fading out at about `radii`."""
    return np.exp(-length((p - centre) / radii) ** 2)


def tone(colour, factor):
    """A colour (or one for each point) made lighter or darker at each point."""
    return np.asarray(colour) * factor[:, None]


def slope(field, p, step=0.003):
    """The outward direction of a field."""
    here = field(p)
    change = np.column_stack([field(p + offset) - here for offset in np.eye(3) * step])
    return change / np.maximum(length(change), 1e-9)[:, None]
