"""Door leaves and gates. The origin is the middle of the opening, on the floor."""

from common.model import model
from props import parts as p
from props.parts import DOOR_HEIGHT, DOOR_WIDTH, SIDES, block, label, spread

HALF, TOP = DOOR_WIDTH / 2 - 0.02, DOOR_HEIGHT - 0.02
HINGE = (DOOR_WIDTH / 2, 0, 0)


def _both_faces(m):
    for side in SIDES:
        with m.placed(scale=(1, side, 1)):
            yield


def _hinges(m, x=HALF):
    m.paint("rust")
    for z in (0.6, 3.5):
        m.cylinder((x, 0, z), (x, 0, z + 0.3), 0.1, sides=6)


def _lever_handle(m, material):
    m.paint(material)
    m.box((0.17, 0.03, 0.55), (-0.98, -0.085, 2), bevel=0.012)
    m.tube([(-0.98, -0.08, 2.12), (-0.98, -0.22, 2.12), (-0.66, -0.22, 2.12)], 0.03, bend=0.06)


@model
def wooden_door(m):
    """`Leaf` opens towards -z with positive yaw."""
    with m.node("Leaf", HINGE):
        m.paint("wood", p.DARK_WOOD)
        block(m, HALF - 0.1, 0.03, (0.1, TOP - 0.1))
        m.paint("wood")
        for side in SIDES:
            block(m, (side * 0.83, side * HALF), 0.075, (0.02, TOP), 0.015)
        for rail in ((0.02, 0.55), (1.8, 2.2), (4, TOP)):
            block(m, 0.83, 0.07, rail)
        block(m, 0.12, 0.065, (0.55, 4))
        for side in SIDES:
            for panel in ((0.66, 1.69), (2.31, 3.89)):
                block(m, (side * 0.22, side * 0.73), 0.06, panel, 0.03)
        for _ in _both_faces(m):
            _lever_handle(m, "brass")
        _hinges(m)


@model
def metal_door(m):
    """Like the wooden one."""
    with m.node("Leaf", HINGE):
        m.paint("painted_metal", p.GREEN)
        block(m, HALF, 0.07, (0.02, TOP), 0.02)
        for _ in _both_faces(m):
            m.paint("steel", p.GREY)
            block(m, 1.08, (-0.085, 0), (0.12, 0.8))
            block(m, 0.46, (-0.1, 0), (2.8, 3.7), 0.025)
            m.paint("props/polished", (0.04, 0.06, 0.07))
            block(m, 0.36, (-0.105, 0), (2.9, 3.6))
            m.paint("steel")
            for x in spread(-0.2, 0.2, 3):
                m.cylinder((x, -0.11, 2.85), (x, -0.11, 3.65), 0.018, sides=4)
            p.screws(m, (-1.07, 1.07), -0.07, (1, 1.55, 2.7, 3.45, 4.2), 0.035)
            p.vents(m, 0.5, -0.07, spread(1.05, 1.41, 4), 0.05)
            _lever_handle(m, "steel")
        _hinges(m)


def _bars(m, left, right, top=TOP):
    m.paint("painted_metal", (0.42, 0.43, 0.4))
    for x in (left + 0.06, right - 0.06):
        block(m, (x - 0.06, x + 0.06), 0.06, (0.03, top))
    for z in (0.08, 1.5, 2.75, top - 0.16):
        block(m, (left + 0.12, right - 0.12), 0.05, (z, z + 0.13))
    m.paint("rust")
    for x in spread(left, right, round((right - left) / 0.3) + 1)[1:-1]:
        m.cylinder((x, 0, 0.1), (x, 0, top - 0.1), 0.036, sides=6)


def _lock_case(m, x):
    m.paint("steel", p.GREY)
    m.box((0.5, 0.16, 0.65), (x, 0, p.CONTROL), bevel=0.025)
    for _ in _both_faces(m):
        p.keyhole(m, 0.11, (x, -0.08, p.CONTROL))


@model
def cell_door(m):
    """Barred; like the wooden one."""
    with m.node("Leaf", HINGE):
        _bars(m, -HALF, HALF)
        _lock_case(m, -0.92)
        _hinges(m)


@model
def shutter(m):
    """For a doorway. `Curtain` hangs from its top: scale its y to 0.08 to roll it up."""
    m.paint("painted_metal", p.CHARCOAL)
    block(m, 1.36, (-0.62, 0.1), (4.3, 4.95), 0.1)
    for side in SIDES:
        block(m, (side * 1.13, side * 1.3), 0.12, (0, 4.3))
    with m.node("Curtain", (0, 0, DOOR_HEIGHT)):
        m.paint("painted_metal", p.GREY)
        for z in spread(0.3, 4.18, 18):
            m.prism(
                [(-0.02, 0), (-0.06, 0.06), (-0.06, 0.17), (-0.02, 0.23), (0.02, 0.23), (0.06, 0.11), (0.02, 0)],
                2.3,
                (0, 0, z),
                (0, 0, 90),
            )
        block(m, 1.15, 0.07, (0, 0.3))
        for turn, y in ((0, -0.08), (180, 0.08)):
            label(m, "stripes", (2.26, 0.26), (0, y, 0.15), (0, 0, turn))


def _wrought_leaf(m):
    m.paint("painted_metal", (0.2, 0.21, 0.2))
    for z in (0.3, 1.5, 4):
        block(m, (0.03, 3), 0.05, (z, z + 0.12))
    for x in spread(0.08, 2.92, 9):
        top = 5.7 - 0.12 * x * x
        m.cylinder((x, 0, 0.1), (x, 0, top), 0.045, sides=5)
        m.lathe([(0.03, 0), (0.11, 0.1), (0, 0.42)], (x, 0, top), sides=4, smooth=20)
    m.tube([(x, 0, 5.35 - 0.12 * x * x) for x in spread(0.03, 2.97, 7)], 0.055, 4)
    for x in spread(0.43, 2.57, 4):
        m.ring(0.33, 0.03, (x, 0, 0.96), p.FORWARD, 10, 4)


@model
def yard_gate(m):
    """Two leaves for an opening 6 wide. They open towards -z: `Left` with positive yaw, `Right` with negative."""
    for side, name in ((1, "Left"), (-1, "Right")):
        with m.placed(scale=(side, 1, 1)):
            m.paint("paper", (0.55, 0.54, 0.5))
            block(m, (3.05, 4.05), 0.5, (0, 5.2), 0.05)
            for z in (0, 5.2):
                block(m, (2.98, 4.15), 0.6, (z, z + 0.3), 0.08)
            m.sphere(0.4, (3.55, 0, 5.85))
            with m.node(name, (3, 0, 0)):
                _wrought_leaf(m)
