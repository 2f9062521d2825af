"""Lamps. A ceiling lamp's origin is on the ceiling and a wall lamp's on the wall, at the lamp's own height.

What glows is the node "Glow", so that a lamp can be placed dead and lit later.
"""

from common.model import model

from .parts import BLACK, CREAM, FACING, GREY


@model
def pendant(m):
    m.paint("rubber", BLACK)
    m.cylinder((0, 0, -0.7), (0, 0, 0), 0.02, sides=4)
    m.cylinder((0, 0, -0.08), (0, 0, 0), 0.16)
    m.paint("painted_metal", (0.2, 0.36, 0.28))
    m.lathe([(0.62, -1.1), (0.45, -0.88), (0.13, -0.76), (0.1, -0.6)], caps=False)
    m.paint("painted_metal", occluded=False)
    m.lathe([(0, -0.8), (0.44, -0.9), (0.62, -1.1)], caps=False)
    with m.node("Glow"):
        m.paint("bulb", occluded=False)
        m.sphere(0.17, (0, 0, -1.08), sides=8)


@model
def strip_lamp(m):
    m.paint("painted_metal", CREAM)
    m.box((2.8, 0.55, 0.14), (0, 0, -0.5), bevel=0.04)
    for x in (-1, 1):
        m.cylinder((x, 0, -0.5), (x, 0, 0), 0.02, sides=4)
    with m.node("Glow"):
        m.paint("bulb_cold", occluded=False)
        for y in (-0.13, 0.13):
            m.cylinder((-1.3, y, -0.63), (1.3, y, -0.63), 0.055, sides=6)


def bulkhead(m, bulb):
    m.paint("painted_metal", GREY)
    m.lathe([(0.33, 0), (0.33, 0.12)], rot=FACING, sides=10)
    for roll in (45, -45):
        with m.placed(rot=(0, roll, 0)):
            m.tube([(-0.29, -0.1, 0), (-0.24, -0.4, 0), (0.24, -0.4, 0), (0.29, -0.1, 0)], 0.018, 3, bend=0.16)
    m.paint(bulb, occluded=False)
    m.sphere(0.24, (0, -0.12, 0), sides=8)


@model
def wall_lamp(m):
    bulkhead(m, "bulb")


@model
def emergency_lamp(m):
    bulkhead(m, "bulb_red")


@model
def desk_lamp(m):
    m.paint("brass")
    m.lathe([(0.24, 0), (0.2, 0.06), (0.035, 0.1), (0.035, 0.9)], sides=8)
    m.paint("painted_metal", (0.2, 0.5, 0.26), occluded=False)
    m.lathe([(0.4, 0.78), (0.32, 0.98), (0.05, 1.08)], sides=10, caps=False)
    m.paint("bulb", occluded=False)
    m.lathe([(0, 0.85), (0.4, 0.78)], sides=10, caps=False)


@model
def lamp_post(m):
    m.on_floor = True
    m.paint("painted_metal", (0.16, 0.18, 0.17))
    m.lathe([(0.32, 0), (0.28, 0.9), (0.13, 1.2), (0.09, 6.6)], sides=8)
    m.tube([(0, 0, 6.5), (0, 0, 7.6), (0, -1.4, 7.6), (0, -1.4, 7.1)], 0.06, 5, bend=0.6)
    m.lathe([(0.6, 6.8), (0.2, 7.05), (0.08, 7.2)], (0, -1.4, 0), sides=10)
    m.paint("bulb", occluded=False)
    m.sphere(0.22, (0, -1.4, 6.72), sides=8)
