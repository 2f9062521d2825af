"""The yard."""

import random

from mathutils import Vector

from common.model import model

from . import parts
from .parts import standing

IRON = (0.16, 0.16, 0.16)


def bough(m, chance, start, heading, length, radius, forks):
    def bent(amount):
        twist = Vector([chance.uniform(-amount, amount) for _ in range(3)])
        return (heading + twist + Vector((0, 0, 0.1))).normalized()

    middle = start + bent(0.2) * length / 2
    end = middle + bent(0.4) * length / 2
    m.tube([start, middle, end], [radius, radius * 0.78, radius * (0.62 if forks else 0.1)], sides=3 + forks)
    for fork in range(3 if forks else 0):
        bough(m, chance, end if fork else middle, bent(0.95), length * 0.7, radius * 0.56, forks - 1)


@model
def dead_tree(m):
    m.on_floor = True
    m.paint("bark")
    m.lathe([(0.95, 0), (0.6, 0.4), (0.48, 1.2)], sides=7, smooth=70)
    bough(m, random.Random(4), Vector((0, 0, 0)), Vector((0, 0, 1)), 6, 0.55, 3)


@model
def weeds(m):
    chance = random.Random(11)
    m.paint("fabric", (0.42, 0.4, 0.22))
    for _ in range(36):
        height = chance.uniform(0.5, 1.5)
        with m.placed((chance.gauss(0, 0.6), chance.gauss(0, 0.4), 0), (0, 0, chance.uniform(0, 360))):
            m.sheet(lambda u, v: ((u - 0.5) * 0.08 * (1.05 - v), v * v * 0.5, v * height), 1, 2, both_sides=True)


@model
def fountain(m):
    m.on_floor = True
    m.paint("concrete", tile=4)
    m.lathe([(2.7, 0), (2.55, 0.8), (2.75, 0.9), (2.75, 1.1), (2.3, 1.1), (2.2, 0.4)], sides=12, smooth=25)
    bowl = [(0.7, 0.4), (0.35, 1), (0.28, 2), (1.2, 2.5), (1.25, 2.7), (0.25, 2.55)]
    m.lathe([*bowl, (0.18, 3.3), (0.4, 3.6), (0, 4.2)], sides=10)
    m.paint("water", occluded=False)
    m.cylinder((0, 0, 0.5), (0, 0, 0.7), 2.25, sides=12)


@model
def fence(m):
    m.paint("painted_metal", IRON)
    for z in (0.5, 3.6):
        m.box((6, 0.07, 0.1), (0, 0, z))
    for bar in range(12):
        x = bar * 0.5 - 2.75
        m.tube([(x, 0, 0), (x, 0, 4), (x, 0, 4.1), (x, 0, 4.45)], [0.04, 0.04, 0.09, 0.005], sides=4)


@model
def headstone(m):
    m.on_floor = True
    m.paint("concrete", tile=3)
    with m.placed(rot=(-6, 4, 0)):
        m.prism([(-0.6, -0.1), (0.6, -0.1), (0.6, 1.5), (0.4, 1.85), (0, 2), (-0.4, 1.85), (-0.6, 1.5)], 0.25)
        m.paint("concrete", (0.4, 0.4, 0.4))
        m.box((0.1, 0.27, 0.8), (0, 0, 1.25))
        m.box((0.5, 0.265, 0.1), (0, 0, 1.4))
    m.paint("earth", tile=5)
    m.sphere(0.8, (0, -1.7, 0), (0.9, 1.9, 0.3), sides=8)


@model
def logs(m):
    m.on_floor = True
    for row, count in enumerate((4, 3, 2)):
        for log in range(count):
            y, z = (log - (count - 1) / 2) * 0.56, 0.28 + row * 0.48
            shift = parts.ripple(y * 2, z * 2) * 0.6
            m.paint("bark")
            m.cylinder((shift - 1.8, y, z), (shift + 1.8, y, z), 0.29, sides=7)
            m.paint("wood")
            m.cylinder((shift - 1.81, y, z), (shift + 1.81, y, z), 0.24, sides=7)


@model
def portico(m):
    """Pilasters and a pediment round the front door."""
    m.paint("concrete", (1, 0.97, 0.9), tile=5)
    for x in (-2.2, 2.2):
        standing(m, (0.7, 0.35, 5.2), x, -0.175, bevel=0.04)
        for z in (0, 4.9):
            standing(m, (0.95, 0.5, 0.35), x, -0.25, z, bevel=0.05)
    standing(m, (5.8, 0.7, 0.5), y=-0.35, z=5.25, bevel=0.06)
    m.prism([(-3, 5.75), (3, 5.75), (0, 7.3)], 0.6, (0, -0.3, 0))
