"""The machines. Each is worked from 1.4 in front of its origin, so whatever has bulk lies behind it."""

from common.model import model
from props import parts as p
from props.parts import CONTROL, FORWARD, SIDES, SIDEWAYS, block, disc, label, spread

CEILING = 6.4
FILLER_HEIGHT = 1.4


def _conduit(m, bottom, x=0.0):
    m.paint("steel", p.GREY)
    m.cylinder((x, -0.05, bottom), (x, -0.05, CEILING), 0.04, sides=6)
    for z in (bottom + 0.5, bottom + 2):
        block(m, (x - 0.1, x + 0.1), (-0.1, 0), (z, z + 0.07))


def _filler(m, x):
    m.paint("steel")
    m.tube([(x, 0.45, 0.95), (x, -0.05, 0.95), (x, -0.05, 1.25)], 0.08, 8, bend=0.15)
    m.paint("painted_metal", p.YELLOW)
    with m.node("Filler", (x, -0.05, FILLER_HEIGHT)):
        m.lathe([(0.09, -0.2), (0.2, 0), (0.17, 0), (0.05, -0.15)], (x, -0.05, FILLER_HEIGHT))


def _generator_engine(m):
    m.paint("steel", p.CHARCOAL)
    block(m, (-0.4, 0.6), (0.2, 1.3), (0.25, 1.2), 0.08)
    m.paint("steel", p.GREY)
    for z in spread(1.22, 1.66, 6):
        block(m, (-0.35, 0.55), (0.25, 1.1), (z, z + 0.04))
    m.lathe([(0.3, 0.6), (0.45, 0.68), (0.45, 1.3), (0.35, 1.42)], (0, 0.8, 0.72), SIDEWAYS)
    m.paint("painted_metal", p.RED)
    disc(m, 0.46, 0.24, (0.1, 0.2, 0.85), 16)
    m.paint("rubber", p.BLACK)
    for x, z in p.around(0.27, 8):
        m.lathe([(0.06, 0), (0.06, 0.01)], (0.1 + x, -0.04, 0.85 + z), FORWARD, 6)
    m.cylinder((0.1, 0.02, 1.2), (0.1, -0.17, 1.35), 0.06, 0.04)
    m.paint("rust")
    m.tube([(0.5, 1, 1.4), (1.15, 1.35, 1.4), (1.15, 1.35, 2.8), (1.15, 1.6, 3)], 0.06, bend=0.15)
    m.lathe([(0.06, 1.8), (0.17, 1.9), (0.17, 2.5), (0.06, 2.6)], (1.15, 1.35, 0), sides=8)


@model
def generator(m):
    """`Cord` is the starter handle; pull it towards (-0.55, 2.2, 1.2). `Rope` hangs from the starter along +z, 0.05
    long: turn and stretch it after the handle. `Engine` may shake. Fuel is poured standing in front of `Filler`."""
    m.on_floor = True
    m.paint("painted_metal", p.CHARCOAL)
    for x in (-1.5, 1.5):
        m.tube([(x, 0.1, 0.07), (x, 1.55, 0.07), (x, 1.55, 2), (x, 0.1, 2)], 0.06, bend=0.25, closed=True)
    for y, z in ((0.3, 0.16), (1.3, 0.16), (0.35, 1.95), (1.3, 1.95)):
        m.cylinder((-1.5, y, z), (1.5, y, z), 0.06, sides=6)
    with m.node("Engine", (0, 0.8, 0.8)):
        _generator_engine(m)
    m.paint("painted_metal", p.YELLOW)
    block(m, (-1.35, 0.9), (0.15, 1.45), (1.72, 2.25), 0.14)
    block(m, (-1.35, -0.5), (0.25, 1.35), (0.25, 1.7), 0.06)
    m.paint("painted_metal", p.CHARCOAL)
    block(m, (0.68, 1.42), (0.1, 0.4), (1.2, 1.75), 0.03)
    p.vents(m, (-1.22, -0.63), 0.25, spread(0.4, 0.7, 4))
    p.gauge(m, 0.15, (0.88, 0.1, 1.48))
    p.status_lamps(m, (1.23, 0.1, 1.48))
    label(m, "stripes", (1.8, 0.18), (-0.22, 0.14, 1.98))
    _filler(m, -0.92)
    with m.node("Rope", (0.1, -0.17, 1.35)):
        m.paint("fabric", p.CREAM)
        m.cylinder((0.1, -0.17, 1.35), (0.1, -0.22, 1.35), 0.014, sides=4)
    with m.node("Cord", (0.1, -0.25, 1.4)):
        m.paint("plastic", p.ORANGE)
        m.box((0.34, 0.08, 0.08), (0.1, -0.25, 1.4), bevel=0.025)
        m.cylinder((0.1, -0.25, 1.4), (0.1, -0.17, 1.35), 0.04, 0.025, 6)


@model
def fuel_tank(m):
    """A tank on trestles. `Level` is the fuel in the sight glass: scale its y from 0 to 1."""
    m.on_floor = True
    m.paint("painted_metal", (0.62, 0.2, 0.15))
    shell = [(0.3, -1.9), (0.8, -1.75), (1, -1.5), (1, -0.5), (1, 0.5), (1, 1.5), (0.8, 1.75), (0.3, 1.9)]
    m.lathe(shell, (0, 1.2, 1.7), SIDEWAYS, 16)
    m.paint("rust")
    for x in (-1.15, 1.15):
        m.lathe([(1.025, -0.08), (1.025, 0.08)], (x, 1.2, 1.7), SIDEWAYS, 16)
        m.prism(
            [(-0.95, 0), (-0.6, 0), (-0.4, 0.5), (0.4, 0.5), (0.6, 0), (0.95, 0), (0.7, 1.1), (-0.7, 1.1)],
            0.16,
            (x, 1.2, 0),
            (0, 0, 90),
        )
    m.lathe([(0.3, 2.6), (0.3, 2.85), (0.38, 2.85), (0.38, 2.92)], (0, 1.2, 0))
    m.tube([(1.8, 1.2, 1.4), (2.1, 1.2, 1.4), (2.1, 1.2, 0.1), (2.1, 2.2, 0.1)], 0.07, bend=0.2)
    _filler(m, 0.1)
    m.paint("steel", p.CHARCOAL)
    block(m, (0.6, 0.84), (0.12, 0.4), (1.2, 2.3), 0.02)
    block(m, (-0.95, -0.25), (0.17, 0.4), (1.5, 2.15))
    label(m, "flammable", (0.62, 0.58), (-0.6, 0.16, 1.83))
    with m.node("Level", (0.72, 0.12, 1.3)):
        m.paint("glow", (0.8, 0.5, 0.1), occluded=False)
        m.cylinder((0.72, 0.12, 1.3), (0.72, 0.12, 2.2), 0.04, sides=6)


@model
def fuse_box(m):
    """On a wall. `Fuse1` to `Fuse4` run from the user's left. `Door` rests shut and opens to yaw 140."""
    m.paint("painted_metal", p.CHARCOAL)
    block(m, 0.75, (-0.06, 0), (1.75, 3.2))
    m.paint("painted_metal", p.GREY)
    for side in SIDES:
        m.box((0.05, 0.32, 1.5), (side * 0.76, -0.16, 2.475))
        m.box((1.47, 0.32, 0.05), (0, -0.16, 2.475 + side * 0.725))
    for number, x in enumerate(spread(-0.45, 0.45, 4), 1):
        m.paint("plastic", p.BLACK)
        m.box((0.22, 0.06, 0.66), (x, -0.09, CONTROL))
        m.paint("brass")
        for side in SIDES:
            m.box((0.13, 0.12, 0.07), (x, -0.16, CONTROL + side * 0.23))
        m.paint("rubber", (p.RED, p.BLUE, p.YELLOW, p.GREEN)[number - 1])
        m.tube([(x, -0.1, 2.1), (x, -0.1, 1.92), (x * 0.2, -0.1, 1.87), (x * 0.2, -0.1, 1.77)], 0.018, 4, bend=0.06)
        with m.node(f"Fuse{number}", (x, -0.2, CONTROL)):
            p.cartridge_fuse(m, (x, -0.2, CONTROL))
    p.status_lamps(m, (0.35, -0.07, 2.97), 0.06)
    p.gauge(m, 0.15, (-0.35, -0.06, 2.97))
    for x in (-0.3, 0.3):
        _conduit(m, 3.2, x)
    with m.node("Door", (-0.78, -0.34, CONTROL)):
        m.paint("painted_metal", p.GREY)
        block(m, 0.78, (-0.37, -0.32), (1.73, 3.22), 0.015)
        p.pull_handle(m, (0.62, -0.37, CONTROL), 0.3, upright=True)
        label(m, "voltage", (0.7, 0.65), (0, -0.38, 2.6))
        label(m, "voltage", (0.6, 0.55), (0, -0.31, 2.6), (0, 0, 180))


@model
def lever(m):
    """On a wall. `Handle` rests down (off); pitch -113 is up (on)."""
    m.paint("painted_metal", p.GREEN)
    block(m, 0.48, (-0.12, 0), (1.75, 3.2), 0.04)
    p.screws(m, (-0.4, 0.4), -0.12, (1.84, 3.11))
    p.status_lamps(m, (0, -0.12, 3.02), 0.06)
    label(m, "switch", (0.14, 0.6), (0.36, -0.125, CONTROL))
    label(m, "stripes", (0.66, 0.1), (0, -0.125, 1.86))
    m.paint("plastic", p.BLACK)
    block(m, 0.26, (-0.15, -0.1), (2.05, 2.8), 0.02)
    m.paint("brass")
    for x in (-0.17, 0.17):
        m.box((0.09, 0.12, 0.12), (x, -0.2, 2.66))
        m.lathe([(0.075, -0.05), (0.075, 0.05)], (x, -0.15, CONTROL), SIDEWAYS, 8)
    _conduit(m, 3.2)
    with m.node("Handle", (0, -0.13, CONTROL)):
        m.paint("steel")
        for x in (-0.17, 0.17):
            m.cylinder((x, -0.13, CONTROL), (x, -0.36, 2.05), 0.028, sides=6)
        m.paint("plastic", p.RED)
        m.cylinder((-0.25, -0.36, 2.05), (0.25, -0.36, 2.05), 0.055)


@model
def push_button(m):
    """On a wall. `Button` travels 0.04 along -z."""
    m.paint("painted_metal", p.YELLOW)
    block(m, 0.3, (-0.07, 0), (2.1, 3.1), 0.03)
    p.screws(m, (-0.23, 0.23), -0.07, (2.17, 3.03), 0.018)
    disc(m, 0.19, 0.02, (0, -0.07, CONTROL), 16)
    p.status_lamps(m, (0, -0.07, 2.7), 0.045)
    label(m, "way_out", (0.24, 0.24), (0, -0.075, 2.92))
    _conduit(m, 3.1)
    with m.node("Button", (0, -0.12, CONTROL)):
        m.paint("plastic", p.RED)
        m.lathe([(0.08, 0), (0.14, 0.04), (0.14, 0.06), (0.09, 0.09), (0, 0.1)], (0, -0.07, CONTROL), FORWARD, 16)


def _valve_body(m):
    m.paint("brass", p.GREY)
    m.sphere(0.2, (0, -0.06, CONTROL), (1, 0.8, 1.3))
    m.lathe([(0.12, 0.1), (0.12, 0.2), (0.04, 0.21), (0.04, 0.29)], (0, 0, CONTROL), FORWARD, 8)


@model
def pipe_valve(m):
    """A riser on a wall. `Wheel` turns clockwise with positive roll; gas escapes at `Leak`."""
    m.paint("painted_metal", (0.8, 0.66, 0.22))
    m.tube([(0, -0.08, z) for z in spread(0, CEILING, 5)], 0.14, 10)
    m.paint("rust")
    for z in (0.1, 1.95, 2.85, 3.6, 5.4):
        m.lathe([(0.23, z - 0.05), (0.23, z + 0.05)], (0, -0.08, 0), sides=10)
    m.tube([(0, -0.1, 3.1), (0.42, -0.1, 3.1), (0.42, -0.1, 3.3)], 0.03, bend=0.08)
    p.gauge(m, 0.17, (0.42, -0.06, 3.42))
    _valve_body(m)
    with m.node("Wheel", (0, -0.3, CONTROL)):
        p.handwheel(m, (0, -0.3, CONTROL))
    with m.node("Leak", (0, -0.3, 3.6)):
        pass


@model
def wheel_socket(m):
    """A winch on a wall. Hide `Wheel` until the handle is fitted; positive roll is clockwise."""
    m.paint("painted_metal", p.BLUE)
    block(m, 0.52, (-0.08, 0), (1.75, 3), 0.03)
    p.screws(m, (-0.43, 0.43), -0.08, (1.85, 2.9), 0.035)
    label(m, "stripes", (0.7, 0.12), (0, -0.085, 1.87))
    m.paint("steel", p.GREY)
    cog = [point for pair in zip(p.around(0.3, 14), p.around(0.24, 14, 13)) for point in pair]
    m.prism(cog, 0.05, (0, -0.13, CONTROL))
    m.paint("rust")
    for x in (-0.26, 0.26):
        m.cylinder((x, -0.12, CONTROL), (x, -0.12, CEILING), 0.025, sides=5)
    _valve_body(m)
    with m.node("Wheel", (0, -0.3, CONTROL)):
        p.handwheel(m, (0, -0.3, CONTROL))


def _screen(m, size, at):
    m.paint("props/polished", (0.03, 0.05, 0.045))
    m.box((size[0], 0.01, size[1]), at)
    with m.node("Screen", (at[0], at[1] - 0.012, at[2])):
        label(m, "terminal", size, (at[0], at[1] - 0.012, at[2]), lit=True)


@model
def server(m):
    """A rack with a console. `Screen` (1.1 x 0.8) is the lit picture and `Drive` the inserted drive; hide at will."""
    m.on_floor = True
    m.paint("painted_metal", p.CHARCOAL)
    block(m, 0.95, (0, 1.4), (0, 4.3), 0.05)
    for row, z in enumerate((0.25, 0.7, 1.15, 1.6, 3.75)):
        m.paint("steel", p.GREY)
        block(m, 0.82, (-0.04, 0), (z, z + 0.38), 0.015)
        p.vents(m, (-0.7, 0.15), -0.04, spread(z + 0.08, z + 0.27, 3))
        for column in range(4):
            m.paint("glow", (1, 0.6, 0.1) if (row + column) % 3 == 0 else (0.2, 0.8, 0.3), occluded=False)
            m.box((0.04, 0.02, 0.04), (0.35 + 0.11 * column, -0.045, z + 0.25))
    m.paint("plastic", p.CREAM)
    block(m, 0.72, (-0.1, 0), (2.28, 3.62), 0.04)
    block(m, 0.72, (-0.5, 0), (2.06, 2.15), 0.025)
    m.paint("plastic", p.CHARCOAL)
    for y in spread(-0.42, -0.18, 3):
        for x in spread(-0.55, 0.55, 10):
            m.box((0.1, 0.09, 0.04), (x, y, 2.17))
    m.box((0.28, 0.02, 0.12), (0.3, -0.1, CONTROL + 0.02))
    p.status_lamps(m, (-0.4, -0.1, 2.44), 0.04)
    _screen(m, (1.1, 0.8), (0, -0.1, 3.08))
    with m.node("Drive", (0.3, -0.17, CONTROL + 0.02)):
        m.paint("plastic", p.ORANGE)
        m.box((0.2, 0.16, 0.07), (0.3, -0.17, CONTROL + 0.02), bevel=0.015)
