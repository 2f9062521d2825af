"""The palette, and the fittings that many props and items share."""

import math

from mathutils import Vector

from common.model import rounded
from props.labels import region

FORWARD = (90, 0, 0)  # lays a lathe's axis along -y
SIDEWAYS = (0, 90, 0)  # lays it along x
SIDES = (-1, 1)
CONTROL = 2.4  # the height at which a standing player's hand meets a control
DOOR_WIDTH, DOOR_HEIGHT = 2.4, 4.4

BLACK, CHARCOAL, GREY = (0.13, 0.13, 0.14), (0.27, 0.28, 0.3), (0.56, 0.6, 0.62)
RED, YELLOW, ORANGE = (0.8, 0.15, 0.11), (0.98, 0.74, 0.14), (0.92, 0.42, 0.1)
GREEN, BLUE, CREAM = (0.36, 0.52, 0.42), (0.33, 0.46, 0.6), (0.92, 0.88, 0.74)
DARK_WOOD = (0.66, 0.58, 0.54)
LAMP_COLOURS = {"Red": (1, 0.12, 0.08), "Green": (0.2, 1, 0.35)}


def spread(first, last, amount):
    return [first + (last - first) * index / (amount - 1) for index in range(amount)]


def around(radius, amount, start=0):
    angles = (math.radians(start) + math.tau * index / amount for index in range(amount))
    return [(radius * math.cos(angle), radius * math.sin(angle)) for angle in angles]


def block(m, x, y, z, bevel=0.0):
    """A box between (low, high) on each axis; a single number n means (-n, n)."""
    spans = [span if isinstance(span, tuple) else (-span, span) for span in (x, y, z)]
    m.box([abs(high - low) for low, high in spans], [(low + high) / 2 for low, high in spans], bevel=bevel)


def disc(m, radius, depth, at, sides=12):
    """A chamfered boss that stands out forwards from `at`."""
    m.lathe([(radius, 0), (radius, depth * 0.7), (radius - min(depth, radius) * 0.3, depth)], at, FORWARD, sides, 35)


def profile(m, outline, width, chamfer, corner=0.0, x=0.0):
    """A side view of (forward, up) points, given a width and chamfered edges."""
    points = rounded(outline, corner, 2, closed=True) if corner else [Vector(point) for point in outline]
    if sum(a.cross(b) for a, b in zip(points, points[1:] + points[:1])) < 0:
        points.reverse()
    neighbours = zip(points[-1:] + points, points, points[1:] + points[:1])
    inset = [
        p + ((p - a).normalized() + (b - p).normalized()).orthogonal().normalized() * chamfer for a, p, b in neighbours
    ]
    half = width / 2
    rings = ((half, inset), (half - chamfer, points), (chamfer - half, points), (-half, inset))
    m.loft([[(x + across, -p.x, p.y) for p in ring] for across, ring in rings], smooth=40)


def label(m, name, size, at, rot=(0, 0, 0), lit=False):
    m.paint("props/screen" if lit else "props/labels", occluded=False)
    m.picture(size, at, rot, region(name))


def screws(m, xs, y, zs, radius=0.025):
    m.paint("steel")
    for x in xs:
        for z in zs:
            m.lathe([(radius, 0), (radius * 0.6, radius * 0.6)], (x, y, z), FORWARD, 6)


def vents(m, x, y, zs, height=0.035):
    m.paint("rubber", BLACK)
    for z in zs:
        block(m, x, (y - 0.006, y), (z, z + height))


def pull_handle(m, at, length, upright=False, radius=0.025):
    m.paint("steel")
    with m.placed(at, (0, 90 * upright, 0)):
        half = length / 2
        m.tube([(-half, 0, 0), (-half, -0.11, 0), (half, -0.11, 0), (half, 0, 0)], radius, 5, bend=0.05)


def status_lamps(m, at, radius=0.05):
    """Two dull lenses, and over them the glowing nodes Red and Green, for a scene to switch."""
    for side, (name, colour) in zip(SIDES, LAMP_COLOURS.items()):
        centre = Vector(at) + Vector((side * radius * 1.6, 0, 0))
        m.paint("steel", CHARCOAL)
        disc(m, radius * 1.3, radius * 0.3, centre, 8)
        m.paint("plastic", [0.25 * channel for channel in colour])
        m.sphere(radius * 0.9, centre, sides=6)
        with m.node(name, centre):
            m.paint("glow", colour, occluded=False)
            m.sphere(radius * 1.1, centre, sides=8)


def gauge(m, radius, at):
    m.paint("brass")
    disc(m, radius, 0.08, at)
    label(m, "gauge", (radius * 1.65,) * 2, Vector(at) - Vector((0, 0.085, 0)))


def handwheel(m, at):
    m.paint("painted_metal", RED)
    with m.placed(at, FORWARD):
        m.ring(0.35, 0.04, steps=36)
        for x, y in around(0.35, 5, 90):
            m.cylinder((0, 0, -0.05), (x, y, 0), 0.032, 0.024, 7)
        m.lathe([(0.085, -0.1), (0.085, 0)], sides=14)
        m.paint("brass")
        m.lathe([(0.05, 0), (0.05, 0.04)], sides=6, smooth=20)


def cartridge_fuse(m, at=(0, 0, 0)):
    m.paint("plastic", CREAM)
    m.lathe([(0.062, -0.12), (0.062, 0.12)], at, sides=10)
    m.paint("plastic", RED)
    m.lathe([(0.065, -0.03), (0.065, 0.03)], at, sides=10, caps=False)
    m.paint("brass")
    for end in SIDES:
        with m.placed(at, scale=(1, 1, end)):
            m.lathe([(0.07, 0.11), (0.07, 0.18)], sides=10)
            block(m, 0.035, 0.008, (0.18, 0.25))


def keyhole(m, radius, at):
    m.paint("brass")
    disc(m, radius, radius * 0.3, at)
    m.paint("rubber", BLACK)
    with m.placed(at, scale=radius):
        disc(m, 0.24, 0.34, (0, 0, 0.2), 8)
        m.prism([(-0.08, 0.2), (0.08, 0.2), (0.18, -0.55), (-0.18, -0.55)], 0.66)


def combination_dial(m, radius, at, sides=16):
    with m.placed(at, scale=radius):
        m.paint("plastic", BLACK)
        disc(m, 1, 0.1, (0, 0, 0), sides)
        label(m, "dial", (1.9, 1.9), (0, -0.11, 0))
        m.paint("steel", tile=4)
        m.lathe(
            [(0.52, 0.1), (0.44, 0.2), (0.42, 0.45), (0.34, 0.52), (0.1, 0.55)], rot=FORWARD, sides=sides, smooth=35
        )


def chestpiece(m, at, radius, sides=14):
    with m.placed(at, FORWARD, radius):
        m.paint("rubber", CHARCOAL)
        m.ring(0.97, 0.09, steps=sides)
        m.paint("props/polished", (0.7, 0.72, 0.75))
        m.lathe([(0.95, 0), (0.85, 0.14), (0.35, 0.3), (0.3, 0.55), (0.15, 0.62)], sides=sides, smooth=35)
        m.cylinder((0, 0, 0.3), (0, -1.5, 0.3), 0.13)
