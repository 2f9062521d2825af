"""Things to vault, climb or keep away from."""

from common.model import model
from props import parts as p
from props.parts import SIDES, block, label


@model
def floor_saw(m):
    """A track along x. `Carriage` may run from x -1.4 to 1.4; `Blade`, on it, spins by roll."""
    for side in SIDES:
        m.paint("painted_metal", p.CHARCOAL)
        block(m, 2.4, (side * 0.07, side * 0.45), (0, 0.12), 0.03)
        for x in (-1.15, 1.15):
            label(m, "stripes", (2.3, 0.22), (x, side * 0.27, 0.125), (-90, 0, 0))
    with m.node("Carriage"):
        m.paint("painted_metal", p.ORANGE)
        m.lathe([(0.25, 0.06), (0.3, 0.12), (0.3, 0.6), (0.2, 0.68)], (0, 0, 0.42), (-90, 0, 0), 10)
        with m.node("Blade", (0, 0, 0.42)):
            m.paint("steel")
            teeth = [point for pair in zip(p.around(1, 22), p.around(0.84, 22, 2)) for point in pair]
            m.prism(teeth, 0.03, (0, 0, 0.42))
            m.paint("rust")
            m.lathe([(0.3, -0.03), (0.3, 0.03)], (0, 0, 0.42), p.FORWARD)
            p.screws(m, (-0.13, 0.13), -0.03, (0.29, 0.55), 0.04)


def _embers(m, radius, height):
    m.paint("glow", (1, 0.36, 0.06), occluded=False)
    for index, (x, y) in enumerate(p.around(radius, 7)):
        reach = 0.4 + 0.3 * (index % 3)
        m.sphere(0.16, (x * reach, y * reach, height), (1.3, 1, 0.5), 5)
    with m.node("Flame", (0, 0, height + 0.1)):
        pass


@model
def burning_debris(m):
    """Charred beams; flames belong at `Flame`."""
    m.on_floor = True
    m.paint("rubber", p.BLACK)
    m.sphere(1.2, scale=(1.2, 0.9, 0.12))
    for index, (x, y) in enumerate(p.around(0.5, 8)):
        m.paint("wood", [0.22 + 0.12 * (index % 3)] * 3)
        m.box((2.1, 0.26, 0.14), (x, y * 0.7, 0.25 + 0.04 * index), (12 * index, 8 + index % 3 * 6, 67 * index), 0.03)
    _embers(m, 0.95, 0.16)


@model
def live_cable(m):
    """Hangs from a box on a wall to the floor; sparks belong at `Spark`."""
    m.paint("painted_metal", p.GREY)
    block(m, 0.45, (-0.25, 0), (3, 4), 0.04)
    label(m, "voltage", (0.65, 0.6), (0, -0.26, 3.5))
    m.paint("rubber", p.BLACK)
    m.tube([(0.15, -0.12, 3), (0.2, -0.2, 1.4), (0.5, -0.6, 0.08), (-0.3, -1.3, 0.08), (0, -2, 0.2)], 0.065, bend=0.6)
    m.tube([(-0.2, -0.12, 3), (-0.3, -0.15, 2.2), (-0.55, -0.35, 1.7)], 0.045, bend=0.4)
    m.paint("brass", (1, 0.65, 0.5))
    for x, z in p.around(0.13, 5):
        m.cylinder((0, -1.98, 0.2), (0.08 + x, -2.28, 0.24 + z), 0.014, sides=4)
    with m.node("Spark", (0.08, -2.25, 0.25)):
        pass
