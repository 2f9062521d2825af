"""Locks. The wall panels are worked from 1.4 in front of their origin."""

from common.model import model
from props import parts as p
from props.parts import CONTROL, block, disc, label, spread


@model
def key_lock(m):
    """On a wall or a door. Hide `Key` until it is used; it turns with roll 90."""
    m.paint("steel", p.GREY)
    block(m, 0.22, (-0.07, 0), (2.1, 2.8), 0.025)
    p.screws(m, (-0.16, 0.16), -0.07, (2.17, 2.73), 0.018)
    p.keyhole(m, 0.13, (0, -0.07, CONTROL))
    p.status_lamps(m, (0, -0.07, 2.65), 0.03)
    with m.node("Key", (0, -0.2, CONTROL)):
        m.paint("brass")
        m.cylinder((0, -0.08, CONTROL), (0, -0.16, CONTROL), 0.015, sides=6)
        m.ring(0.055, 0.014, (0, -0.21, CONTROL), p.SIDEWAYS, 10, 5)


@model
def card_reader(m):
    """On a wall; the card is swiped down the slot."""
    m.paint("steel", p.GREY)
    block(m, 0.26, (-0.04, 0), (2.05, 3.05), 0.015)
    m.paint("plastic", p.CHARCOAL)
    for side in p.SIDES:
        p.profile(m, [(0.03, 2.12), (0.16, 2.18), (0.16, 2.56), (0.03, 2.66)], 0.14, 0.015, x=side * 0.085)
    p.status_lamps(m, (0, -0.04, 2.73), 0.035)
    label(m, "pass_card", (0.28, 0.18), (0, -0.045, 2.91))


@model
def keypad(m):
    """On a wall."""
    m.paint("steel", p.CHARCOAL)
    block(m, 0.3, (-0.09, 0), (2, 3), 0.03)
    m.paint("plastic", p.CREAM)
    for x in spread(-0.15, 0.15, 3):
        for z in spread(2.16, 2.58, 4):
            m.box((0.12, 0.04, 0.11), (x, -0.1, z))
    label(m, "digits", (0.44, 0.545), (0, -0.124, 2.37))
    m.paint("glow", (0.15, 0.45, 0.25), occluded=False)
    m.box((0.42, 0.01, 0.12), (0, -0.092, 2.75))
    p.status_lamps(m, (0, -0.09, 2.9), 0.028)


@model
def safe(m):
    """The origin is under its face. `Door` opens to yaw 110; `Dial` and `Handle` roll. Shelves at y 1.3 and 2.1."""
    m.on_floor = True
    m.paint("painted_metal", (0.22, 0.33, 0.28))
    block(m, 0.78, (1.4, 1.6), (0.2, 3.1))
    for z in (0.2, 2.9):
        block(m, 0.98, (0, 1.62), (z, z + 0.25), 0.05)
    for side in p.SIDES:
        block(m, (side * 0.75, side * 0.95), (0.02, 1.6), (0.4, 2.95))
        for y in (0.2, 1.4):
            m.lathe([(0.1, 0), (0.16, 0.2)], (side * 0.75, y, 0), sides=6)
    m.paint("steel", p.GREY)
    for z in (1.3, 2.1):
        block(m, 0.75, (0.2, 1.4), (z - 0.05, z))
    with m.node("Door", (-0.8, -0.04, 0)):
        m.paint("painted_metal", (0.27, 0.4, 0.34))
        block(m, 0.75, (-0.06, 0.14), (0.46, 2.89), 0.03)
        m.paint("brass")
        m.tube([(-0.6, -0.06, 0.6), (0.6, -0.06, 0.6), (0.6, -0.06, 2.76), (-0.6, -0.06, 2.76)], 0.014, 4, 0.1, True)
        for z in (0.8, 2.3):
            m.cylinder((-0.8, -0.04, z), (-0.8, -0.04, z + 0.3), 0.06)
        with m.node("Dial", (0, -0.06, CONTROL)):
            p.combination_dial(m, 0.26, (0, -0.06, CONTROL))
        with m.node("Handle", (0, -0.06, 1.6)):
            m.paint("brass")
            disc(m, 0.09, 0.16, (0, -0.06, 1.6), 8)
            for x, z in p.around(0.3, 3, 30):
                m.cylinder((0, -0.16, 1.6), (x, -0.2, 1.6 + z), 0.025, 0.04, 6)


@model
def padlock(m):
    """The origin is the keyhole. `Shackle` lifts 0.08 and then yaws; `Chain` is the loop that it holds."""
    m.paint("steel", p.GREY)
    block(m, 0.18, 0.07, 0.15, 0.04)
    p.keyhole(m, 0.09, (0, -0.07, 0))
    with m.node("Shackle", (0.11, 0, 0.15)):
        m.paint("steel")
        m.tube([(0.11, 0, 0.05), (0.11, 0, 0.38), (-0.11, 0, 0.38), (-0.11, 0, 0.13)], 0.028, bend=0.11)
    with m.node("Chain", (0, 0, 0.38)):
        m.paint("rust")
        for index, x in enumerate(spread(-0.36, 0.36, 7)):
            with m.placed((x, 0.05 + abs(x) * 0.3, 0.38 + abs(x) * 0.3), (90 * (index % 2), -x * 60, 0), (1.5, 1, 1)):
                m.ring(0.05, 0.015, steps=6, sides=4)
