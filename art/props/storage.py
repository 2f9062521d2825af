"""Furniture that opens, holds a player or is moved. The origin is the middle of the footprint."""

from common.model import model
from props import parts as p
from props.parts import SIDES, block, spread


def _drawer(m, name, x, front, floor, size, paint):
    """The pivot is on the drawer's floor, in the plane z = 0, so that a shut drawer's local z is 0."""
    width, depth, height = size
    m.paint("rubber", (0.05, 0.05, 0.05))  # the carcass is solid, so its opening is painted on
    m.picture((width - 0.04, height - 0.04), (x, front + 0.002, floor + height / 2))
    with m.node(name, (x, 0, floor + 0.04)), m.placed((x, front, floor)):
        m.paint(*paint)
        block(m, width / 2, (-0.05, 0), (0, height), 0.015)
        block(m, width / 2 - 0.04, (0, depth), (0.01, 0.04))
        block(m, width / 2 - 0.04, (depth - 0.03, depth), (0.04, height * 0.7))
        for side in SIDES:
            block(m, (side * (width / 2 - 0.06), side * (width / 2 - 0.03)), (0, depth), (0.02, height * 0.7))
        p.pull_handle(m, (0, -0.05, height * 0.45), 0.3)
        m.paint("paper", p.CREAM)
        m.box((0.26, 0.01, 0.09), (0, -0.052, height * 0.76))


@model
def filing_cabinet(m):
    """`Drawer1` is the top one. Each slides from local z 0 to 0.9; things lie at (0, 0, 0.35) in it."""
    m.on_floor = True
    m.paint("painted_metal", (0.38, 0.42, 0.37))
    block(m, 0.58, 0.7, (0, 2.5), 0.03)
    for number, floor in enumerate((1.7, 0.93, 0.16), 1):
        _drawer(m, f"Drawer{number}", 0, -0.705, floor, (1, 1.25, 0.72), ("painted_metal", (0.52, 0.57, 0.5)))


@model
def locker(m):
    """Hollow, with its face at z 0.9 and slits from y 2.85 to 3.5. `Door` opens to yaw 110."""
    m.on_floor = True
    m.paint("painted_metal", (0.27, 0.37, 0.46))
    block(m, 0.95, (0.85, 0.9), (0, 4.3))
    for side in SIDES:
        block(m, (side * 0.92, side), 0.9, (0, 4.3), 0.015)
    for z in ((0, 0.08), (4.18, 4.3)):
        block(m, 0.92, (-0.9, 0.85), z)
    with m.node("Door", (-0.92, -0.88, 0)):
        m.paint("painted_metal", (0.38, 0.51, 0.62))
        skin = (-0.9, -0.88)
        for z in ((0.1, 2.85), (3.5, 4.16)):
            block(m, 0.91, skin, z)
        for side in SIDES:
            block(m, (side * 0.62, side * 0.91), skin, (2.85, 3.5))
        for z in (2.95, 3.06, 3.25, 3.37):
            block(m, 0.62, skin, (z - 0.017, z + 0.017))
        block(m, 0.62, (-0.92, -0.9), (1.1, 2.55), 0.009)
        p.vents(m, 0.62, -0.9, spread(0.35, 0.8, 5), 0.05)
        p.pull_handle(m, (0.76, -0.9, 2.3), 0.45, upright=True, radius=0.03)
        for z in (0.6, 2, 3.6):
            m.cylinder((-0.92, -0.91, z), (-0.92, -0.91, z + 0.25), 0.035, sides=6)
        m.paint("brass")
        m.box((0.4, 0.02, 0.16), (0, -0.91, 3.8))


@model
def restraint_chair(m):
    """Seat at 0.95, armrests at 1.4. Hide `Ropes` and show `CutRopes` once the player is free."""
    m.on_floor = True
    m.paint("wood", p.DARK_WOOD)
    block(m, 0.58, (-0.55, 0.5), (0.84, 0.95), 0.03)
    for x in (-0.52, 0.52):
        m.box((0.13, 0.13, 1.3), (x, -0.48, 0.65), bevel=0.02)
        m.box((0.13, 0.13, 2.5), (x, 0.5, 1.25), bevel=0.02)
        m.box((0.2, 1.15, 0.09), (x, -0.05, 1.345), bevel=0.025)
        m.box((0.06, 0.9, 0.1), (x, 0, 0.35))
    for z in (1.35, 1.8, 2.25):
        m.box((0.95, 0.06, 0.26), (0, 0.5, z), bevel=0.02)
    m.paint("fabric", (0.72, 0.58, 0.36), tile=0.3)
    with m.node("Ropes"):
        for x in (-0.52, 0.52):
            for turn in range(3):
                m.ring(0.14, 0.024, (x, -0.17 - 0.05 * turn, 1.42), (90, 0, 8 * turn - 8), 10, 4)
            m.tube([(x, -0.22, 1.28), (x * 1.1, -0.25, 1.1), (x * 1.2, -0.2, 0.85)], 0.022, 4)
    with m.node("CutRopes"):
        for side in SIDES:
            path = [(0.7, -0.1), (1, -0.4), (0.75, -0.7), (0.95, -1), (1.25, -0.85)]
            m.tube([(side * x, y + 0.15 * side, 0.025) for x, y in path], 0.024, 4, bend=0.2)


@model
def push_cabinet(m):
    """Big enough to hide a doorway."""
    m.on_floor = True
    m.paint("wood", p.DARK_WOOD)
    block(m, 1.35, (-0.72, 0.8), (0.2, 4.3), 0.02)
    for z in (0, 4.25):
        block(m, 1.4, 0.8, (z, z + 0.25), 0.06)
    for side in SIDES:
        m.paint("wood")
        block(m, (side * 0.02, side * 1.25), (-0.77, -0.7), (0.35, 4.15), 0.02)
        m.paint("wood", p.DARK_WOOD)
        for panel in ((0.55, 1.7), (1.95, 3.95)):
            block(m, (side * 0.25, side * 1.05), (-0.8, -0.7), panel, 0.03)
            block(m, (side * 1.3, side * 1.39), 0.5, panel, 0.03)
        p.pull_handle(m, (side * 0.13, -0.77, 2.2), 0.35, upright=True)
