"""Washrooms, the kitchen, the laundry and the heating."""

from common.model import model, rounded

from . import parts
from .parts import BLACK, CEILING, CREAM, FACING, GREEN, GREY, OXBLOOD, SIDEWAYS, standing


def basin(m, width, length, steps, y=0.0):
    """A vessel with rounded corners. Each step is (inset, z), up the outside and down the inside."""
    rings = []
    for inset, z in steps:
        x_half, y_half = width / 2 - inset, length / 2 - inset
        outline = [(-x_half, -y_half), (x_half, -y_half), (x_half, y_half), (-x_half, y_half)]
        rings.append([(px, py + y, z) for px, py in rounded(outline, min(x_half, y_half) * 0.8, closed=True)])
    m.loft(rings, smooth=60)


@model
def sink(m):
    m.paint("porcelain")
    basin(m, 1.5, 1.1, ((0.3, 1.3), (0.03, 1.6), (0, 1.8), (0.12, 1.8), (0.3, 1.45)), y=-0.55)
    m.lathe([(0.3, 0), (0.18, 0.2), (0.2, 1.32)], (0, -0.45, 0), sides=8)
    for x in (-0.25, 0.25):
        parts.tap(m, x, -0.07, 1.8)
    m.paint("rust")
    m.box((1.3, 0.06, 1.6), (0, -0.03, 3.3))
    m.paint("steel", (0.55, 0.62, 0.65))
    m.prism([(-0.58, 2.57), (0.1, 2.57), (-0.05, 3.1), (0.58, 3.4), (0.58, 4.03), (-0.58, 4.03)], 0.02, (0, -0.07, 0))


@model
def toilet(m):
    m.on_floor = True
    m.paint("porcelain")
    basin(m, 0.95, 1.25, ((0.15, 0), (0.24, 0.35), (0.03, 0.7), (0, 0.9), (0.12, 0.9), (0.32, 0.45)), y=-0.85)
    m.box((1.1, 0.45, 0.65), (0, -0.23, 4.2), bevel=0.07)
    m.paint("rust")
    m.tube([(0, -0.1, 3.9), (0, -0.1, 0.7), (0, -0.4, 0.7)], 0.05, bend=0.15)
    m.cylinder((0.6, -0.3, 4.3), (0.6, -0.3, 2.8), 0.015, sides=3)
    m.paint("wood", parts.DARK_WOOD)
    with m.placed((0, -0.85, 0.94), scale=(1, 1.3, 0.5)):
        m.ring(0.39, 0.09, steps=12, sides=4)


@model
def stall(m):
    m.on_floor = True
    m.paint("painted_metal", GREEN)
    standing(m, (0.12, 3.2, 3.5), y=-1.6, z=0.45, bevel=0.03)
    standing(m, (0.2, 0.2, 4.1), y=-3.2, bevel=0.03)


@model
def bath(m):
    m.on_floor = True
    m.paint("porcelain")
    basin(m, 1.9, 3.9, ((0.4, 0.25), (0.15, 0.6), (0.08, 1.35), (0, 1.42), (0.16, 1.45), (0.3, 0.6)))
    m.paint("rust")
    for x, y in parts.corners(1.1, 2.6):
        m.cylinder((x * 1.2, y, 0), (x, y, 0.45), 0.07, 0.16, sides=5)
    for x in (-0.2, 0.2):
        parts.tap(m, x, 1.85, 1.42)
    m.paint("plastic", (0.16, 0.05, 0.03))
    basin(m, 1.5, 3.5, ((0.1, 0.85), (0, 0.95)))


@model
def stove(m):
    m.on_floor = True
    m.paint("painted_metal", (0.2, 0.2, 0.2))
    standing(m, (3.4, 1.6, 1.8), bevel=0.06)
    for x, y in parts.corners(1.8, 0.75):
        m.cylinder((x, y, 1.8), (x, y, 1.85), 0.3)
    parts.fronts(m, ("painted_metal", CREAM), 3.1, -0.8, 0.25, 1.5, columns=2)
    m.paint("steel", (0.7, 0.68, 0.62))
    m.lathe([(0.36, 0), (0.38, 0.65), (0.34, 0.65), (0.32, 0.1)], (0.9, 0.3, 1.85), sides=10)
    hood = ((1.7, -0.8, 3.9), (1.7, -0.8, 4.15), (0.5, 0, 5), (0.5, 0, CEILING))
    m.loft([[(-x, y, z), (x, y, z), (x, 0.8, z), (-x, 0.8, z)] for x, y, z in hood], smooth=20)


@model
def washer(m):
    m.on_floor = True
    m.paint("painted_metal", CREAM)
    standing(m, (2.2, 2, 2.8), bevel=0.12)
    m.paint("steel")
    m.ring(0.66, 0.09, (0, -1.02, 1.25), FACING)
    m.paint("plastic", (0.05, 0.06, 0.06))
    m.sphere(0.62, (0, -1, 1.25), (1, 0.2, 1))
    for x in (-0.6, 0.6):
        parts.gauge(m, (x, -1, 2.38), 0.16)


@model
def hamper(m):
    m.on_floor = True
    parts.wheeled_legs(m, 1.5, 2, 1.7)
    m.paint("fabric", (0.6, 0.54, 0.42))
    basin(m, 1.7, 2.2, ((0.15, 0.35), (0.03, 0.7), (0, 1.7), (0.06, 1.7), (0.1, 1.3)))
    m.paint("fabric")
    m.sheet(lambda u, v: (u * 1.4 - 0.7, v * 1.9 - 0.95, 1.6 + parts.ripple(u * 3, v * 4) * 0.5), 6, 7)


@model
def bucket(m):
    m.on_floor = True
    m.paint("steel", (0.6, 0.58, 0.52))
    m.lathe([(0.27, 0), (0.38, 0.7), (0.35, 0.7), (0.26, 0.1)], sides=10)
    m.tube([(-0.38, 0, 0.65), (-0.3, -0.42, 0.45), (0.3, -0.42, 0.45), (0.38, 0, 0.65)], 0.015, 3, bend=0.25)


@model
def radiator(m):
    m.on_floor = True
    m.paint("painted_metal", (0.66, 0.64, 0.55))
    for rib in range(11):
        m.box((0.14, 0.34, 1.45), (rib * 0.22 - 1.1, -0.27, 1.05), bevel=0.055)
    m.paint("rust")
    m.tube([(-1.4, -0.27, 0), (-1.4, -0.27, 1.6), (1.1, -0.27, 1.6)], 0.055, 5)
    m.tube([(1.4, -0.27, 0), (1.4, -0.27, 0.5), (-1.1, -0.27, 0.5)], 0.055, 5)


@model
def pipes(m):
    length = 12
    for y, z, radius, paint in ((-0.3, 5.15, 0.17, ("rust",)), (-0.68, 5.25, 0.09, ("painted_metal", GREEN))):
        m.paint(*paint)
        m.cylinder((-length / 2, y, z), (length / 2, y, z), radius)
        for x in (-length / 4, length / 4):
            m.cylinder((x - 0.07, y, z), (x + 0.07, y, z), radius * 1.45)
    m.paint("rust", GREY)
    for x in (-length / 3, length / 3):
        m.prism([(0, 4.6), (0.9, 5.14), (0, 4.96)], 0.06, (x, 0, 0), (0, 0, -90))


@model
def riser(m):
    for x, radius, paint in ((-0.25, 0.16, ("rust",)), (0.2, 0.09, ("painted_metal", OXBLOOD))):
        m.paint(*paint)
        m.cylinder((x, -0.22, 0), (x, -0.22, CEILING), radius)
        for z in (1.2, 4.2):
            m.cylinder((x, -0.22, z), (x, -0.22, z + 0.14), radius * 1.45)
    parts.gauge(m, (-0.25, -0.44, 3.1), 0.2)


@model
def boiler(m):
    """A furnace 4 wide and 6 long, with a flue that reaches the ceiling of the pit."""
    m.on_floor = True
    m.paint("brick", tile=6.5)
    standing(m, (4, 5.6, 1.2))
    m.paint("rust", (0.75, 0.75, 0.78), tile=3)
    shell = [(0.1, -3), (1.5, -2.85), (1.9, -2.5), (1.9, 2.6), (1.75, 2.8)]
    m.lathe(shell, (0, 0, 2.8), FACING, sides=16)
    m.cylinder((0, 1.5, 4.4), (0, 1.5, 9.2), 0.6, sides=10)
    for x in (-0.9, 0.9):
        m.tube([(x, -1.4, 4.3), (x, -1.4, 7.6), (x * 1.6, 0.5, 7.6), (x * 1.6, 0.5, 9.2)], 0.17, bend=0.5)
    m.paint("painted_metal", (0.2, 0.2, 0.2))
    for y in (-2.3, 0, 2.3):
        m.cylinder((0, y - 0.1, 2.8), (0, y + 0.1, 2.8), 1.96, sides=16)
    m.box((1.7, 0.2, 1.3), (0, -2.85, 2.2), bevel=0.08)
    for x in (-0.6, 0.6):
        parts.gauge(m, (x, -2.88, 3.7), 0.3)
    m.paint("glow", (1, 0.36, 0.08), occluded=False)
    for slot in range(5):
        m.picture((0.11, 0.6), (slot * 0.26 - 0.52, -2.96, 2.15))


@model
def cistern(m):
    m.on_floor = True
    m.paint("rust")
    parts.legs(m, 1.5, 1.5, 0.9, 0.16)
    m.cylinder((0, 0, 4.6), (0, 0, CEILING), 0.18)
    m.tube([(0, -1.1, 1.4), (0.9, -1.2, 1.4), (0.9, -1.2, 0)], 0.11, bend=0.25)
    m.paint("painted_metal", (0.55, 0.3, 0.22), tile=3)
    m.lathe([(0.3, 0.5), (1, 0.7), (1.3, 1.1), (1.3, 4.1), (1, 4.5), (0.2, 4.75)], sides=14)
    m.paint("steel", GREY)
    for z in (1.7, 3.6):
        m.cylinder((0, 0, z), (0, 0, z + 0.14), 1.34, sides=14)
    m.ring(0.2, 0.03, (1.05, -1.2, 0.8), SIDEWAYS, 8, 4)
    parts.gauge(m, (0, -1.33, 2.9))


@model
def switchboard(m):
    m.on_floor = True
    m.paint("painted_metal", GREY)
    standing(m, (2.6, 1, 4.2), bevel=0.05)
    for x in (-0.7, 0, 0.7):
        m.cylinder((x, 0.2, 4.2), (x, 0.2, CEILING), 0.07, sides=5)
    parts.fronts(m, ("painted_metal", GREY), 2.4, -0.5, 0.2, 2.6, columns=2)
    for x in (-0.75, 0, 0.75):
        parts.gauge(m, (x, -0.52, 3.55), 0.24)
        m.paint("plastic", BLACK)
        m.box((0.12, 0.16, 0.3), (x, -0.55, 2.95), (0, x * 40, 0))
