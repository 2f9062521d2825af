"""Stores, litter, and what hangs on the walls."""

import random

from common import recipes, wall_art
from common.model import Model, model

from . import parts
from .parts import BLACK, CREAM, DARK_WOOD, FACING, GREY, LYING, standing


@model
def crate(m):
    m.on_floor = True
    m.paint("floorboards", tile=5)
    standing(m, (1.7, 1.7, 1.46), z=0.03)
    m.paint("wood")
    for yaw in range(0, 360, 90):
        with m.placed(rot=(0, 0, yaw)):
            standing(m, (0.2, 0.2, 1.49), 0.8, -0.8)
            for z in (0, 1.3):
                standing(m, (1.4, 0.08, 0.2), y=-0.86, z=z)
            m.box((1.8, 0.05, 0.18), (0, -0.86, 0.75), (0, 38, 0))


@model
def barrel(m):
    m.on_floor = True
    m.paint("painted_metal", (0.26, 0.34, 0.42))
    hoops = [(radius, z + rise) for z in (0.6, 1.25) for radius, rise in ((0.62, -0.06), (0.66, 0), (0.62, 0.06))]
    m.lathe([(0.62, 0), *hoops, (0.63, 1.85), (0.58, 1.85), (0.58, 1.8)], sides=12, smooth=35)


@model
def rack(m):
    """A tape machine for the server room."""
    m.on_floor = True
    m.paint("painted_metal", (0.5, 0.52, 0.5))
    standing(m, (2, 1.6, 4.3), bevel=0.05)
    parts.fronts(m, ("painted_metal", (0.24, 0.28, 0.32)), 1.85, -0.8, 0.2, 2.3, rows=3)
    m.paint("plastic", BLACK)
    m.box((1.8, 0.06, 1.7), (0, -0.8, 3.3))
    m.paint("steel")
    for x in (-0.44, 0.44):
        m.lathe([(0.38, 0), (0.38, 0.06), (0.12, 0.06), (0.1, 0.12)], (x, -0.83, 3.6), FACING)
    for index, tint in enumerate(((0.1, 0.8, 0.2), (0.9, 0.5, 0.05), (0.1, 0.8, 0.2), (0.9, 0.1, 0.05))):
        m.paint("glow", tint, occluded=False)
        m.picture((0.07, 0.07), (index * 0.22 - 0.6, -0.84, 2.75))


@model
def barricade(m):
    """5.6 wide, 1.7 high and 0.8 deep: a corridor's width, for vaulting."""
    m.on_floor = True
    m.paint("wood", DARK_WOOD)
    for x in (-2.3, 0, 2.3):
        for lean in (-12, 12):
            m.box((0.16, 0.12, 1.6), (x, lean / 60, 0.8), (lean, 0, 0))
    m.paint("wood")
    m.box((5.6, 0.5, 0.12), (0, 0, 1.64), bevel=0.02)
    for y, z, tilt in ((-0.25, 1.2, 2), (-0.36, 0.55, -4), (0.25, 1.15, -3), (0.36, 0.5, 3)):
        m.box((5.4, 0.06, 0.42), (0, y, z), (0, tilt, 0))


@model
def railing(m):
    m.paint("painted_metal", (0.25, 0.27, 0.25))
    m.cylinder((-2, 0, 2.1), (2, 0, 2.1), 0.07, sides=6)
    m.box((4, 0.06, 0.06), (0, 0, 0.25))
    for bar in range(9):
        m.cylinder((bar * 0.48 - 1.92, 0, 0), (bar * 0.48 - 1.92, 0, 2.1), 0.035, sides=4)


@model
def papers(m):
    chance = random.Random(8)
    for leaf in range(9):
        at = (chance.gauss(0, 0.8), chance.gauss(0, 0.7), 0.02 + leaf * 0.004)
        parts.picture(m, "prints", ("letter", "form")[leaf % 3 == 0], (0.44, 0.6), at, (-90, 0, chance.uniform(0, 360)))


@model
def rubble(m):
    chance = random.Random(9)
    for piece in range(24):
        size = 0.55 if piece < 5 else 0.2
        m.paint("plaster", (0.8, 0.78, 0.74), tile=4)
        outline = [[edge * chance.uniform(0.3, 1) * size for edge in corner] for corner in ((-1, -1), (1, 0), (0, 1))]
        at = (chance.gauss(0, 0.7), chance.gauss(0, 0.5), 0.05)
        m.prism(outline, 0.08, at, (90 + chance.uniform(-12, 12), 0, chance.uniform(0, 360)))
    m.paint("wood")
    for yaw in (20, -35):
        m.box((1.8, 0.1, 0.04), (0, yaw / 100, 0.11), (0, 3, yaw))


@model
def curtains(m):
    m.paint("rust", GREY)
    m.cylinder((-2.1, -0.25, 5.55), (2.1, -0.25, 5.55), 0.035, sides=5)
    m.paint("fabric", (0.6, 0.56, 0.44))
    parts.drape(m, 0.9, 1.8, 5.55, x=-1.55, y=-0.25, folds=4, ragged=0.3)
    parts.drape(m, 0.7, 2.7, 5.55, x=1.6, y=-0.25, folds=3, ragged=0.6)


@model
def clock(m):
    m.paint("wood", DARK_WOOD)
    m.box((1.3, 0.2, 1.3), (0, -0.1, 4.4), bevel=0.06)
    parts.picture(m, "prints", "clock", (1.05, 1.05), (0, -0.21, 4.4))


@model
def noticeboard(m):
    m.paint("wood", DARK_WOOD)
    m.box((3, 0.1, 1.8), (0, -0.05, 3.7), bevel=0.03)
    m.paint("fabric", (0.3, 0.38, 0.28))
    m.box((2.8, 0.1, 1.6), (0, -0.06, 3.7))
    notices = ((-0.95, 3.9, 4, "form"), (-0.3, 3.5, -6, "letter"), (0.35, 3.95, 2, "letter"), (1, 3.6, 9, "form"))
    for x, z, tilt, name in notices:
        parts.picture(m, "prints", name, (0.55, 0.72), (x, -0.125, z), (0, tilt, 0))


@model
def flood(m):
    """Standing water, 16 by 5.6."""
    m.paint("water", tile=5, occluded=False)
    m.sheet(lambda u, v: (u * 16 - 8, v * 5.6 - 2.8, 0.14 if 0 < u < 1 else 0), 8, 1)


def sign(m, text):
    """It hangs over a doorway."""
    m.paint("painted_metal", CREAM)
    m.box((2.3, 0.06, 0.5), (0, -0.03, 5.1))
    parts.picture(m, "signs", text, (2.24, 0.44), (0, -0.07, 5.1))


def framed(m, name):
    with m.placed((0, 0, 3.9), (0, len(name) % 5 * 2 - 4, 0)):
        m.paint("wood", DARK_WOOD)
        m.box((1.6, 0.1, 1.9), (0, -0.05, 0), bevel=0.035)
        parts.picture(m, "prints", name, (1.36, 1.66), (0, -0.11, 0))


def stain(m, name):
    if name in ("pool", "smear", "leaves"):
        parts.picture(m, "stains", name, (3.4, 7 if name == "smear" else 3.4), (0, 0, 0.015), LYING)
    elif name == "cobweb":
        parts.picture(m, "stains", name, (2.2, 2.2), (1.1, -0.3, 4.9))
    else:
        side = 4.4 if name == "mould" else 2.4
        parts.picture(m, "stains", name, (side, side), (0, -0.02, 3.8))


def hang(prefix, build, names):
    """Registers one recipe that makes a model for each name."""

    def make():
        for name in names:
            m = Model()
            build(m, name)
            m.save(f"furniture/{prefix}/{name.lower().replace(' ', '_')}")

    recipes.register("furniture", prefix, make)


hang("signs", sign, wall_art.SIGNS)
hang("prints", framed, ("eye_chart", "anatomy", "portrait", "landscape", "drawing", "xray"))
hang("stains", stain, wall_art.STAINS)
