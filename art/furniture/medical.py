"""The wards, the theatre and the morgue."""

import math
import random

from common.model import model, rounded

from . import parts
from .parts import BLACK, CEILING, CREAM, GREEN, LYING, OXBLOOD, SIDEWAYS, TABLE_TOP, standing


def bedstead(m):
    """2.1 by 4.4, with the head at the back."""
    m.on_floor = True
    m.paint("painted_metal", CREAM)
    for y, top in ((2.15, 2.5), (-2.15, 1.9)):
        m.tube([(-1, y, 0), (-1, y, top), (1, y, top), (1, y, 0)], 0.055, bend=0.35)
        m.box((2, 0.07, 0.1), (0, y, 0.9))
        for x in (-0.6, -0.2, 0.2, 0.6):
            m.cylinder((x, y, 0.9), (x, y, top), 0.028, sides=4)
    for x in (-1, 1):
        m.box((0.08, 4.3, 0.12), (x, 0, 0.88))


def mattress(m, tint):
    m.paint("fabric", tint)
    m.box((1.9, 4.15, 0.36), (0, 0, 1.1), bevel=0.12, segments=2)


def corpse(x, y):
    """How far a body lifts the sheet over it."""
    lumps = ((0, 1.5, 0.3, 0.3, 0.5), (0, 0.65, 0.55, 0.55, 0.5), (0, -0.2, 0.48, 0.5, 0.32), (0, -1, 0.4, 0.6, 0.26),
             (0, -1.65, 0.35, 0.2, 0.42))  # fmt: skip
    return max(h * math.exp(-((((x - cx) / w) ** 2 + ((y - cy) / d) ** 2) ** 1.5)) for cx, cy, w, d, h in lumps)


@model
def bed(m):
    bedstead(m)
    mattress(m, (0.9, 0.88, 0.8))
    m.sphere(0.5, (0.05, 1.55, 1.38), (1.4, 0.85, 0.32), sides=8)
    m.paint("fabric", (0.45, 0.55, 0.55))
    parts.cloth(m, 2.04, 2.7, 1.3, 0.55, y=-0.65)
    parts.picture(m, "prints", "form", (0.5, 0.65), (0.2, -2.22, 1.5), (0, 4, 0))


@model
def bed_stained(m):
    bedstead(m)
    mattress(m, (0.75, 0.68, 0.52))
    parts.picture(m, "stains", "pool", (1.7, 2.6), (0, 0.3, 1.295), LYING)
    m.paint("rubber", (0.35, 0.22, 0.14))
    for y in (0.7, -1.2):
        m.box((2.1, 0.16, 0.44), (0, y, 1.1), bevel=0.08)


@model
def bed_bare(m):
    bedstead(m)
    m.paint("rust")
    for slat in range(9):
        m.box((2, 0.1, 0.03), (0, slat * 0.45 - 1.8, 0.93))
    for x in (-0.4, 0.4):
        m.box((0.05, 4.3, 0.03), (x, 0, 0.9))


@model
def cot(m):
    m.on_floor = True
    m.paint("painted_metal", (0.7, 0.78, 0.85))
    parts.legs(m, 1.6, 2.8, 2.3, 0.09)
    for z in (0.9, 2.15):
        m.tube([(-0.8, -1.4, z), (0.8, -1.4, z), (0.8, 1.4, z), (-0.8, 1.4, z)], 0.05, 4, closed=True)
    bars = [(x, step * 0.35) for x in (-0.8, 0.8) for step in range(-3, 4)]
    for x, y in bars + [(step * 0.4, y) for y in (-1.4, 1.4) for step in range(-1, 2)]:
        m.cylinder((x, y, 0.9), (x, y, 2.15), 0.028, sides=4)
    m.paint("fabric", CREAM)
    m.box((1.5, 2.7, 0.25), (0, 0, 1), bevel=0.08)


@model
def bedside(m):
    m.on_floor = True
    m.paint("painted_metal", CREAM)
    parts.legs(m, 0.85, 0.85, 0.35, 0.08)
    standing(m, (1, 1, 1.1), z=0.33, bevel=0.03)
    standing(m, (1.1, 1.1, 0.07), z=TABLE_TOP - 0.07, bevel=0.02)
    parts.fronts(m, ("painted_metal", GREEN), 0.92, -0.5, 0.38, 1.4, rows=2)


@model
def drip_stand(m):
    m.paint("steel")
    m.cylinder((0, 0, 0.2), (0, 0, 3.9), 0.03, sides=5)
    m.tube([(-0.4, 0, 3.95), (-0.3, 0, 3.8), (0, 0, 3.9), (0.3, 0, 3.8), (0.4, 0, 3.95)], 0.02, 4)
    for foot in range(5):
        with m.placed(rot=(0, 0, foot * 72)):
            m.tube([(0, 0, 0.3), (0.48, 0, 0.16), (0.5, 0, 0)], 0.03, 4)
    m.paint("plastic", (0.7, 0.62, 0.36))
    m.box((0.3, 0.12, 0.5), (0.3, 0, 3.5), bevel=0.05)
    m.tube([(0.3, 0, 3.3), (0.33, -0.05, 1.7), (0.5, -0.2, 1.5), (0.55, -0.3, 2)], 0.012, 3, bend=0.3)


@model
def wheelchair(m):
    m.on_floor = True
    for side in (-1, 1):
        with m.placed(scale=(side, 1, 1)):
            parts.castor(m, 0.5, -0.6, 0.16)
            m.ring(0.6, 0.045, (0.66, 0.3, 0.64), SIDEWAYS, steps=16, sides=4)
            m.box((0.14, 0.7, 0.07), (0.52, -0.05, 1.5), bevel=0.02)
            m.paint("steel")
            m.ring(0.5, 0.022, (0.75, 0.3, 0.64), SIDEWAYS, steps=12, sides=3)
            for spoke in range(6):
                with m.placed((0.66, 0.3, 0.64), (spoke * 30, 0, 0)):
                    m.cylinder((0, -0.58, 0), (0, 0.58, 0), 0.012, sides=3)
            m.tube([(0.5, 0.8, 2), (0.5, 0.5, 2), (0.5, 0.4, 0.55), (0.5, -0.6, 0.4)], 0.035, 5, bend=0.12)
            m.tube([(0.5, 0.45, 1.45), (0.5, -0.45, 1.45), (0.5, -0.6, 0.3)], 0.035, 5, bend=0.12)
            m.tube([(0.5, 0.42, 0.98), (0.5, -0.7, 0.98), (0.42, -0.92, 0.25)], 0.035, 5)
            m.box((0.36, 0.3, 0.03), (0.26, -0.95, 0.25))
    m.paint("rubber", OXBLOOD)
    m.box((0.96, 0.95, 0.1), (0, -0.08, 1), bevel=0.04)
    m.box((0.96, 0.07, 0.72), (0, 0.47, 1.55), (-4, 0, 0), bevel=0.03)


@model
def gurney(m):
    m.on_floor = True
    parts.wheeled_legs(m, 1.3, 3.2, 1.3)
    m.box((1.3, 3.2, 0.05), (0, 0, 0.5))
    m.tube([(-0.78, -2.1, 1.3), (0.78, -2.1, 1.3), (0.78, 2.1, 1.3), (-0.78, 2.1, 1.3)], 0.05, 5, 0.25, closed=True)
    m.paint("rubber", (0.3, 0.42, 0.38))
    m.box((1.45, 3.9, 0.22), (0, 0, TABLE_TOP - 0.11), bevel=0.07)


@model
def gurney_body(m):
    gurney(m)
    m.paint("fabric")
    parts.cloth(m, 1.62, 4.1, TABLE_TOP, 0.45, relief=corpse, rows=22)


@model
def screen(m):
    m.on_floor = True
    for x, yaw in ((-1.38, 22), (0, -22), (1.38, 22)):
        with m.placed((x, 0, 0), (0, 0, yaw)):
            m.paint("painted_metal", CREAM)
            m.tube([(-0.72, 0, 0), (-0.72, 0, 3.7), (0.72, 0, 3.7), (0.72, 0, 0)], 0.035, 5, bend=0.15)
            m.paint("fabric", (0.62, 0.74, 0.68))
            parts.drape(m, 1.34, 0.6, 3.62)


@model
def trolley(m):
    m.on_floor = True
    parts.wheeled_legs(m, 1.7, 1, TABLE_TOP + 0.1)
    for z in (0.5, TABLE_TOP - 0.06):
        standing(m, (1.8, 1.1, 0.06), z=z, bevel=0.02)
    m.lathe([(0.15, 0), (0.3, 0.2), (0.27, 0.2), (0, 0.03)], (-0.3, 0, 0.56), sides=10)
    for tool in range(3):
        m.box((0.03, 0.5, 0.02), (0.5 + tool * 0.12, 0, TABLE_TOP + 0.01), (0, 0, tool * 9 - 8))
    parts.bottle(m, (0.4, 0.1, 0.56), 0.5, (0.4, 0.24, 0.1))
    parts.bottle(m, (-0.7, 0.35, TABLE_TOP), 0.4, (0.3, 0.42, 0.36))


@model
def operating_table(m):
    m.on_floor = True
    m.paint("painted_metal", CREAM)
    standing(m, (1.3, 2.2, 0.25), bevel=0.1)
    m.paint("steel")
    m.cylinder((0, 0, 0.2), (0, 0, 1.4), 0.3, 0.22, sides=10)
    m.ring(0.25, 0.03, (0.5, 0, 1), SIDEWAYS, 10, 4)
    for y, length, z, tilt in ((1.45, 1.2, 1.72, 18), (0, 1.7, 1.52, 0), (-1.45, 1.2, 1.44, 8)):
        with m.placed((0, y, z), (tilt, 0, 0)):
            m.paint("steel")
            m.box((1.45, length, 0.1), (0, 0, -0.1))
            m.paint("rubber", (0.22, 0.3, 0.28))
            m.box((1.35, length - 0.05, 0.18), bevel=0.06)
            m.paint("rubber", (0.4, 0.25, 0.15))
            m.tube([(-0.76, 0, -0.6), (-0.7, 0, 0.1), (0, 0, 0.25), (0.7, 0, 0.1), (0.76, 0, -0.4)], 0.05, 4)
    parts.picture(m, "stains", "pool", (1.3, 1.5), (0, 0, 1.62), LYING)


@model
def surgical_lamp(m):
    m.paint("painted_metal", CREAM)
    m.tube([(1.2, 0, CEILING), (1.2, 0, 5.4), (0, 0, 5.4), (0, 0, 4.9)], 0.07, bend=0.25)
    m.lathe([(0.95, 4.5), (1, 4.6), (0.7, 4.9), (0.1, 5.02)], sides=14)
    m.paint("bulb_cold", occluded=False)
    for bulb in range(6):
        with m.placed(rot=(0, 0, bulb * 60)):
            m.cylinder((0.58, 0, 4.47), (0.58, 0, 4.52), 0.22)


@model
def medicine_cabinet(m):
    m.on_floor = True
    m.paint("painted_metal", CREAM)
    standing(m, (2.4, 1, 1.5), bevel=0.04)
    standing(m, (2.4, 0.06, 2.6), y=0.47, z=1.5)
    for x in (-1.17, 1.17):
        standing(m, (0.06, 0.9, 2.6), x, z=1.5)
    standing(m, (0.1, 0.05, 2.6), y=-0.45, z=1.5)
    for z in (2.35, 3.2, 4.05):
        m.box((2.4, 0.92, 0.08), (0, 0, z))
    parts.fronts(m, ("painted_metal", CREAM), 2.3, -0.5, 0.15, 1.45, columns=2)
    chance = random.Random(3)
    for z in (1.5, 2.39, 3.24):
        for slot in chance.sample(range(7), 4):
            tint = chance.choice(((0.4, 0.22, 0.08), (0.2, 0.34, 0.26), CREAM))
            parts.bottle(m, (slot * 0.31 - 0.93, chance.uniform(-0.2, 0.2), z), chance.uniform(0.35, 0.6), tint)
    m.paint("glass", occluded=False)
    m.picture((2.3, 2.55), (0, -0.44, 2.78))


@model
def morgue_drawers(m):
    m.on_floor = True
    m.paint("steel", (0.6, 0.64, 0.62))
    standing(m, (5.6, 1.6, 4.6), bevel=0.05)
    parts.fronts(m, ("steel", (0.85, 0.88, 0.86)), 5.3, -0.82, 0.3, 4.4, columns=3, rows=3)
    m.paint("paper")
    for x, z in ((-1.77, 0.8), (0, 2.15), (1.77, 2.15), (1.77, 3.5), (-1.77, 3.5)):
        m.box((0.45, 0.02, 0.25), (x, -0.87, z))


@model
def slab(m):
    m.on_floor = True
    m.paint("porcelain")
    for y in (-1.1, 1.1):
        m.lathe([(0.55, 0), (0.35, 0.25), (0.3, 1), (0.5, 1.3)], (0, y, 0), sides=10)
    outline = rounded([(-0.9, -2.1), (0.9, -2.1), (0.9, 2.1), (-0.9, 2.1)], 0.4, closed=True)
    steps = ((0.1, 1.25), (0, 1.4), (0, 1.58), (0.1, 1.58), (0.16, TABLE_TOP))
    m.loft([[(x * (1 - inset), y * (1 - inset / 2.3), z) for x, y in outline] for inset, z in steps])
    parts.picture(m, "stains", "smear", (1.5, 3.4), (0, 0, TABLE_TOP + 0.015), LYING)
    m.paint("rubber", BLACK)
    m.box((0.6, 0.25, 0.2), (0, 1.55, 1.6), bevel=0.05)
