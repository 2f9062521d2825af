"""Seats, tables and storage for the day rooms and the offices."""

import random

from common.model import model

from . import parts
from .parts import BLACK, CREAM, DARK_WOOD, GREEN, GREY, LYING, OXBLOOD, TABLE_TOP, standing

BINDINGS = ((0.4, 0.16, 0.13), (0.2, 0.28, 0.22), (0.2, 0.23, 0.32), (0.5, 0.4, 0.26), (0.2, 0.17, 0.14))


@model
def chair(m):
    m.paint("wood", DARK_WOOD)
    parts.legs(m, 0.8, 0.8, 0.9, 0.1)
    standing(m, (0.98, 0.98, 0.09), z=0.88, bevel=0.03)
    for x in (-0.4, 0.4):
        m.box((0.1, 0.09, 1.1), (x, 0.46, 1.48), (-7, 0, 0))
        m.box((0.05, 0.8, 0.06), (x, 0, 0.35))
    for y, z in ((0.46, 1.45), (0.51, 1.88)):
        m.box((0.8, 0.05, 0.22), (0, y, z), (-7, 0, 0))


@model
def chair_fallen(m):
    with m.placed((0, -0.9, 0.52), (-84, 0, 0)):
        chair(m)


@model
def armchair(m):
    m.on_floor = True
    m.paint("wood", DARK_WOOD)
    parts.legs(m, 1.4, 1.4, 0.3, 0.14)
    m.paint("fabric", OXBLOOD)
    standing(m, (1.7, 1.7, 0.45), z=0.25, bevel=0.08)
    m.box((1.15, 1.4, 0.3), (0, -0.18, 0.85), bevel=0.12, segments=2)
    m.box((1.6, 0.4, 1.7), (0, 0.68, 1.45), (-8, 0, 0), bevel=0.18, segments=2)
    for x in (-0.73, 0.73):
        m.box((0.36, 1.6, 0.8), (x, -0.05, 1.05), bevel=0.16, segments=2)


@model
def bench(m):
    m.on_floor = True
    m.paint("painted_metal", (0.2, 0.22, 0.2))
    for x in (-1.6, 1.6):
        m.tube([(x, -0.45, 0), (x, -0.42, 0.86), (x, 0.35, 0.86), (x, 0.52, 1.9)], 0.05, 5)
        m.cylinder((x, 0.5, 0), (x, 0.35, 0.86), 0.05, sides=5)
    m.paint("wood", DARK_WOOD)
    for y in (-0.36, -0.06, 0.24):
        m.box((4, 0.26, 0.07), (0, y, 0.92), bevel=0.02)
    for y, z in ((0.36, 1.35), (0.42, 1.72)):
        m.box((4, 0.06, 0.28), (0, y, z), (-9, 0, 0), bevel=0.02)


@model
def table(m):
    m.on_floor = True
    m.paint("wood", (0.85, 0.8, 0.75))
    parts.legs(m, 3.6, 1.6, 1.4, 0.17)
    standing(m, (3.6, 1.6, 0.24), z=1.16)
    standing(m, (4, 2, 0.1), z=TABLE_TOP - 0.1, bevel=0.03)


@model
def place_setting(m):
    m.paint("porcelain")
    m.lathe([(0.15, 0), (0.3, 0.06), (0.27, 0.06), (0, 0.02)], sides=10)
    m.lathe([(0.09, 0), (0.11, 0.24), (0.09, 0.24), (0, 0.03)], (0.45, 0.2, 0), sides=7, smooth=60)
    m.paint("steel")
    m.box((0.04, 0.4, 0.015), (-0.42, 0, 0.01), (0, 0, 12))


@model
def desk(m):
    m.on_floor = True
    m.paint("wood", DARK_WOOD)
    standing(m, (3.6, 1.8, 0.1), z=TABLE_TOP - 0.1, bevel=0.03)
    standing(m, (1.4, 0.06, 0.9), y=0.7, z=0.5)
    for x in (-1.2, 1.2):
        m.paint("wood", DARK_WOOD)
        standing(m, (1, 1.6, 1.4), x, bevel=0.02)
        parts.fronts(m, ("wood", DARK_WOOD), 0.94, -0.8, 0.12, 1.36, rows=3, x=x)
    parts.picture(m, "prints", "letter", (0.5, 0.65), (-0.9, -0.3, TABLE_TOP + 0.012), (-90, 0, 14))
    m.paint("paper", (0.75, 0.65, 0.45))
    for file in range(3):
        standing(m, (0.55, 0.7, 0.06), -1.35, 0.4, TABLE_TOP + file * 0.06, yaw=file * 11)


@model
def typewriter(m):
    m.paint("painted_metal", (0.16, 0.18, 0.17))
    m.prism([(-0.4, 0), (0.35, 0), (0.35, 0.36), (0, 0.36), (-0.4, 0.1)], 0.8, rot=(0, 0, 90))
    m.cylinder((-0.52, 0.25, 0.42), (0.52, 0.25, 0.42), 0.07)
    m.paint("plastic", CREAM)
    for row in range(3):
        for key in range(7):
            m.box((0.06, 0.06, 0.02), (key * 0.095 - 0.285, row * 0.1 - 0.33, 0.18 + row * 0.065))
    parts.picture(m, "prints", "letter", (0.5, 0.45), (0, 0.33, 0.66), (-15, 0, 0))


@model
def counter(m):
    m.on_floor = True
    m.paint("painted_metal", GREEN)
    standing(m, (3.9, 1.3, 1.7), bevel=0.02)
    m.paint("wood", DARK_WOOD)
    standing(m, (4, 1.5, 0.1), z=1.7, bevel=0.03)
    parts.fronts(m, ("painted_metal", GREEN), 3.8, -0.65, 0.2, 1.65, columns=3)


@model
def reception(m):
    m.on_floor = True
    m.paint("panelling", tile=6.5)
    standing(m, (5.2, 1.2, 1.7))
    m.paint("wood", DARK_WOOD)
    standing(m, (5.5, 1.5, 0.1), z=1.7, bevel=0.04)
    standing(m, (5.3, 1.3, 0.25))
    m.paint("brass")
    m.lathe([(0.15, 0), (0.14, 0.08), (0.03, 0.16), (0.03, 0.22)], (1.9, -0.3, 1.8), sides=8)
    parts.picture(m, "prints", "form", (0.6, 0.8), (-1.5, 0, 1.812), LYING)


@model
def file_cabinet(m):
    m.on_floor = True
    m.paint("painted_metal", GREY)
    standing(m, (1.15, 1.3, 2.9), bevel=0.03)
    parts.fronts(m, ("painted_metal", GREY), 1.08, -0.65, 0.12, 2.84, rows=4)


@model
def bookcase(m):
    m.on_floor = True
    m.paint("wood", DARK_WOOD)
    standing(m, (3.2, 0.06, 4.6), y=0.42)
    for x in (-1.56, 1.56):
        standing(m, (0.1, 0.9, 4.6), x)
    boards = (0.25, 1.1, 1.95, 2.8, 3.65, 4.62)
    for z in boards:
        standing(m, (3.1, 0.88, 0.08), z=z - 0.08)
    chance = random.Random(5)
    for z in boards[:-1]:
        x = -1.48
        while x < 1.2:
            width = chance.uniform(0.14, 0.28)
            if chance.random() < 0.78:
                m.paint("fabric", chance.choice(BINDINGS))
                standing(m, (width - 0.015, 0.55, chance.uniform(0.48, 0.7)), x + width / 2, chance.uniform(-0.1, 0), z)
            x += width


@model
def shelves(m):
    """The middle of the second board is left bare, for things to be found on."""
    m.on_floor = True
    m.paint("painted_metal", GREY)
    parts.legs(m, 3.5, 1.1, 4.4, 0.09)
    for z in (0.35, TABLE_TOP, 3.0, 4.2):
        standing(m, (3.6, 1.2, 0.08), z=z - 0.08)
    chance = random.Random(6)
    boxes = {0.35: (-1.1, 0, 1.15), TABLE_TOP: (-1.25,), 3: (-0.9, 0.1), 4.2: (0.9, -0.2)}
    for x, z in ((x, z) for z, places in boxes.items() for x in places):
        shade = chance.uniform(0.5, 0.75)
        height = chance.uniform(0.5, 0.85)
        with m.placed((x, 0, z), (0, 0, chance.uniform(-9, 9))):
            m.paint("paper", (shade, shade * 0.8, shade * 0.55))
            standing(m, (0.8, 0.85, height))
            standing(m, (0.85, 0.9, 0.12), z=height - 0.1)
            m.paint("paper")
            m.box((0.36, 0.02, 0.18), (0, -0.43, height * 0.45))
    for x, z in ((1.0, 3), (1.4, 3), (1.4, TABLE_TOP)):
        parts.bottle(m, (x, 0, z), 0.65, (0.36, 0.25, 0.12))


@model
def piano(m):
    m.on_floor = True
    m.paint("wood", (0.34, 0.27, 0.25))
    standing(m, (3.2, 0.8, 2.7), y=0.3, bevel=0.04)
    standing(m, (3.3, 0.92, 0.08), y=0.28, z=2.7, bevel=0.02)
    standing(m, (3.2, 0.65, 0.22), y=-0.38, z=1.25, bevel=0.03)
    for x in (-1.48, 1.48):
        m.lathe([(0.1, 0), (0.06, 0.2), (0.12, 0.9), (0.08, 1.25)], (x, -0.55, 0), sides=6, smooth=65)
    m.paint("plastic", CREAM)
    for key in range(21):
        standing(m, (0.125, 0.42, 0.06), key * 0.138 - 1.38, -0.45, 1.44 if key % 8 == 5 else 1.47)
    m.paint("plastic", BLACK)
    for key in (key for key in range(20) if key % 7 not in (2, 6)):
        standing(m, (0.07, 0.25, 0.06), key * 0.138 - 1.31, -0.36, 1.53)
    parts.picture(m, "prints", "letter", (0.6, 0.7), (0.2, -0.17, 2), (-9, 0, 0))


@model
def rocking_horse(m):
    m.on_floor = True
    m.paint("wood", (0.8, 0.4, 0.35))
    for y in (-0.3, 0.3):
        m.tube([(step * 0.3, y, 0.06 + (step * 0.14) ** 2) for step in range(-4, 5)], 0.06, 4)
    m.paint("painted_metal", CREAM)
    m.sphere(0.3, (0, 0, 1.15), (2.4, 0.9, 1), sides=8)
    m.tube([(0.45, 0, 1.2), (0.72, 0, 1.85), (1.12, 0, 1.6)], [0.22, 0.16, 0.09])
    for x, y in parts.corners(1, 0.3):
        m.cylinder((x, y, 1.05), (x * 1.5, y * 2, 0.2), 0.09, 0.05, sides=5)
    m.paint("fabric", BLACK)
    m.prism([(0.2, 1.4), (0.4, 1.4), (0.72, 1.95), (0.66, 2.1), (0.4, 1.9)], 0.08)
    m.tube([(-0.68, 0, 1.25), (-0.9, 0, 1.15), (-0.95, 0, 0.7)], [0.04, 0.08, 0.02], 4)
