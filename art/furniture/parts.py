"""Colours and small assemblies that several pieces share."""

import math
from itertools import product

from mathutils import Vector, noise

from common import wall_art

CREAM = (0.86, 0.83, 0.7)
GREEN = (0.42, 0.54, 0.46)
GREY = (0.45, 0.48, 0.5)
BLACK = (0.1, 0.1, 0.1)
OXBLOOD = (0.42, 0.16, 0.13)
DARK_WOOD = (0.6, 0.52, 0.48)
FACING = (90, 0, 0)  # turns what was made about z to face the front
LYING = (-90, 0, 0)  # turns a picture to face up
SIDEWAYS = (0, 90, 0)
CEILING = 6.0
TABLE_TOP = 1.5


def corners(width, depth):
    return list(product((-width / 2, width / 2), (-depth / 2, depth / 2)))


def ripple(x, y, seed=0.0):
    return noise.noise(Vector((x, y, seed)), noise_basis="PERLIN_ORIGINAL")


def standing(m, size, x=0.0, y=0.0, z=0.0, yaw=0.0, bevel=0.0):
    """A box whose underside is at z."""
    m.box(size, (x, y, z + size[2] / 2), (0, 0, yaw), bevel)


def legs(m, width, depth, height, thickness):
    for x, y in corners(width, depth):
        standing(m, (thickness, thickness, height), x, y)


def castor(m, x, y, radius=0.13):
    m.paint("rubber", BLACK)
    m.cylinder((x - 0.04, y, radius), (x + 0.04, y, radius), radius)


def wheeled_legs(m, width, depth, height, material="steel", tint=(1, 1, 1)):
    for x, y in corners(width, depth):
        castor(m, x, y)
        m.paint(material, tint)
        m.cylinder((x, y, 0.16), (x, y, height), 0.045, sides=6)


def pull(m, x, y, z, width=0.3):
    m.paint("steel")
    m.box((width, 0.07, 0.05), (x, y - 0.04, z))


def fronts(m, paint, width, y, bottom, top, columns=1, rows=1, x=0.0):
    """A grid of drawer or door fronts with their pulls."""
    size = (width / columns, (top - bottom) / rows)
    for column, row in product(range(columns), range(rows)):
        at = (x + (column + 0.5) * size[0] - width / 2, y, bottom + (row + 0.5) * size[1])
        m.paint(*paint)
        m.box((size[0] - 0.07, 0.08, size[1] - 0.07), at, bevel=0.025)
        pull(m, at[0], y - 0.03, at[2] + size[1] * 0.2)


def cloth(m, width, length, top, hang, y=0.0, relief=lambda x, y: 0.0, rows=10):
    """A rumpled sheet that lies at height `top` and hangs down on both sides."""

    def surface(u, v):
        across, along = (u - 0.5) * (width + 2 * hang), (v - 0.5) * length
        over = max(0.0, abs(across) - width / 2)
        fold = ripple(across * 1.3, along * 2.2, top)
        x = math.copysign(min(abs(across), width / 2) + min(over, 0.1) * (1 + fold), across)
        return (x, y + along, top - over + (0.05 + fold * 0.09 + relief(x, along) if not over else fold * 0.1))

    m.sheet(surface, 12, rows)


def drape(m, width, bottom, top, x=0.0, y=0.0, folds=5, ragged=0.1):
    """Hanging cloth in pleats."""

    def surface(u, v):
        hem = bottom + ragged * (1 + 2 * ripple(u * 5, x))
        return (x + (u - 0.5) * width, y + 0.07 * math.sin(u * folds * math.tau) * (1.3 - v), hem + (top - hem) * v)

    m.sheet(surface, folds * 4, 1, both_sides=True)


def bottle(m, at, height, tint):
    m.paint("plastic", tint)
    shape = ((0.26, 0), (0.26, 0.65), (0.1, 0.8), (0.11, 1))
    m.lathe([(radius * height, z * height) for radius, z in shape], at, sides=6, smooth=65)


def tap(m, x, y, z):
    m.paint("brass")
    m.tube([(x, y, z), (x, y, z + 0.3), (x, y - 0.3, z + 0.3), (x, y - 0.3, z + 0.18)], 0.04, 5)
    m.box((0.2, 0.04, 0.04), (x, y, z + 0.38))


def gauge(m, at, radius=0.25):
    with m.placed(at):
        m.paint("brass")
        m.cylinder((0, 0.1, 0), (0, -0.06, 0), radius, sides=10)
        m.paint("paper")
        m.cylinder((0, 0, 0), (0, -0.07, 0), radius * 0.82, sides=10)
        m.paint("rubber", BLACK)
        m.box((0.025, 0.02, radius), (radius * 0.2, -0.08, radius * 0.2), (0, 45, 0))


def picture(m, sheet, name, size, at, rot=(0, 0, 0)):
    m.paint(sheet, occluded=False)
    m.picture(size, at, rot, wall_art.region(sheet, name))
