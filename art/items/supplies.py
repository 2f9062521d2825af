"""Keys, tools and supplies. The small ones are larger than life, so that they can be found."""

from items.icons import item
from props import parts as p
from props.parts import FORWARD, SIDES, block, label, profile, spread

FACE_UP = (-90, 0, 0)


@item(90, 0, -40)
def key(m):
    """Held by the bow."""
    m.paint("brass")
    m.ring(0.06, 0.015, rot=p.SIDEWAYS)
    m.lathe([(0.014, 0.06), (0.026, 0.08), (0.014, 0.1), (0.014, 0.32), (0.006, 0.33)], rot=FORWARD, sides=8)
    bit = [
        (0.22, 0),
        (0.22, -0.075),
        (0.243, -0.075),
        (0.243, -0.045),
        (0.265, -0.045),
        (0.265, -0.075),
        (0.305, -0.075),
        (0.305, 0),
    ]
    profile(m, bit, 0.016, 0.002)


@item(80, 10, -15)
def keycard(m):
    """Held upright by one end."""
    m.paint("plastic")
    profile(m, [(-0.06, -0.095), (0.24, -0.095), (0.24, 0.095), (-0.06, 0.095)], 0.01, 0.002, 0.02)
    for side in SIDES:
        label(m, "pass_card", (0.28, 0.175), (side * 0.007, -0.09, 0), (0, 0, side * 90))


@item(20, 15, 40)
def fuse(m):
    """Upright."""
    p.cartridge_fuse(m)


@item(65, 12)
def fuel_can(m):
    """Hangs from its handle; fuel leaves at `Spout`."""
    m.paint("painted_metal", p.RED, 1)
    outline = [(-0.33, -0.92), (0.33, -0.92), (0.33, -0.26), (0.17, -0.13), (-0.33, -0.13)]
    profile(m, outline, 0.32, 0.04, 0.06)
    m.tube([(0, 0.26, -0.15), (0, 0.24, 0), (0, -0.1, 0), (0, -0.15, -0.15)], 0.028, bend=0.06)
    for side in SIDES:
        for tilt in (-48, 48):
            m.box((0.03, 0.66, 0.06), (side * 0.16, 0, -0.55), (tilt, 0, 0), 0.012)
    m.paint("plastic", p.YELLOW)
    m.cylinder((0, -0.24, -0.21), (0, -0.29, -0.14), 0.065)
    m.tube([(0, -0.28, -0.15), (0, -0.36, -0.06), (0, -0.5, -0.03)], [0.038, 0.032, 0.024], 8)
    for side in SIDES:
        label(m, "flammable", (0.26, 0.24), (side * 0.178, 0, -0.53), (0, 0, side * 90))
    with m.node("Spout", (0, -0.5, -0.03)):
        pass


@item(25, 15)
def valve_handle(m):
    """The origin is the hub."""
    p.handwheel(m, (0, 0, 0))


@item(50, 45)
def code_drive(m):
    """Plug forward."""
    m.paint("plastic", p.ORANGE)
    block(m, 0.1, (-0.16, 0.12), 0.035, 0.015)
    m.paint("steel")
    block(m, 0.07, (-0.25, -0.16), 0.02)
    m.paint("plastic", p.BLACK)
    for x in (-0.032, 0.032):
        m.box((0.028, 0.028, 0.043), (x, -0.21, 0))
    label(m, "terminal", (0.14, 0.18), (0, -0.02, 0.037), FACE_UP)


@item(90, 0, -40)
def lockpick(m):
    """A pick and a tension wrench on a ring."""
    m.paint("plastic", p.RED)
    block(m, 0.01, (-0.1, 0.1), 0.022, 0.008)
    m.paint("steel")
    m.tube([(0, -0.1, 0), (0, -0.3, 0), (0, -0.33, 0.022), (0, -0.35, 0.005)], 0.008, 5)
    m.tube([(0, 0.11, -0.02), (0, -0.25, -0.1), (0, -0.24, -0.15)], 0.01, 4)
    m.ring(0.036, 0.006, (0, 0.125, 0), p.SIDEWAYS, sides=4)


@item(0, 20, 25)
def battery(m):
    """Upright."""
    m.paint("plastic", (0.15, 0.4, 0.3))
    m.lathe([(0.065, -0.13), (0.07, -0.12), (0.07, 0.05)])
    m.paint("plastic", p.YELLOW)
    m.lathe([(0.07, 0.05), (0.07, 0.115), (0.062, 0.125)])
    m.paint("steel")
    m.lathe([(0.05, 0.125), (0.024, 0.13), (0.024, 0.15)])
    label(m, "charge", (0.09, 0.09), (0, -0.07, -0.02))


@item(25, 15)
def medkit(m):
    """Hangs from its handle."""
    m.paint("plastic", (0.95, 0.94, 0.9))
    m.box((0.62, 0.22, 0.44), (0, 0, -0.31), bevel=0.04, segments=2)
    m.paint("plastic", p.CHARCOAL)
    m.box((0.626, 0.015, 0.446), (0, 0, -0.31), bevel=0.006)
    m.tube([(-0.12, 0, -0.1), (-0.11, 0, 0), (0.11, 0, 0), (0.12, 0, -0.1)], 0.02, bend=0.05)
    m.paint("steel")
    for side in SIDES:
        m.box((0.06, 0.1, 0.02), (side * 0.2, 0, -0.088))
    for turn, y in ((0, -0.113), (180, 0.113)):
        label(m, "first_aid", (0.3, 0.3), (0, y, -0.31), (0, 0, turn))


@item(0, 10, 30)
def bottle(m):
    """Upright."""
    m.paint("props/polished", (0.14, 0.36, 0.17))
    m.lathe(
        [
            (0.07, -0.22),
            (0.085, -0.2),
            (0.085, 0.1),
            (0.068, 0.17),
            (0.033, 0.23),
            (0.029, 0.37),
            (0.037, 0.375),
            (0.037, 0.4),
            (0.02, 0.4),
            (0.02, 0.36),
        ]
    )
    m.paint("paper", p.CREAM)
    m.lathe([(0.087, -0.13), (0.087, 0.05)], caps=False)
    m.paint("paper", p.RED)
    m.lathe([(0.089, -0.06), (0.089, -0.02)], caps=False)


@item(55, 28)
def brick(m):
    """Long side forward."""
    m.paint("paper", (0.66, 0.31, 0.22), 0.5)
    block(m, 0.11, 0.22, 0.07, 0.012)
    m.paint("paper", (0.14, 0.07, 0.05))
    for y in spread(-0.12, 0.12, 3):
        m.lathe([(0.036, -0.072), (0.036, 0.072)], (0, y, 0), sides=8)
    m.paint("paper", p.GREY, 0.5)
    m.sphere(0.06, (0.1, 0.1, 0), (0.3, 1.5, 0.9), 5)


@item(12, 75)
def note(m):
    """Lies flat, to be read from +z."""
    m.paint("paper", p.CREAM)
    m.box((0.46, 0.62, 0.004), (0.01, 0, 0.003), (0, 0, 7))
    label(m, "handwriting", (0.46, 0.62), (0, 0, 0.012), FACE_UP)
    m.paint("steel")
    m.box((0.025, 0.1, 0.008), (-0.15, 0.28, 0.014))
