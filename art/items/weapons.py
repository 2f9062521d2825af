"""Weapons and their ammunition. Side views are (forward, up); the holder's right is -x."""

from common.model import model
from items.icons import item
from props import parts as p
from props.parts import FORWARD, SIDES, block, label, profile, spread

GUNMETAL, BLUED = (0.5, 0.52, 0.56), (0.3, 0.32, 0.36)
FINE = 0.6  # a texture repeat for things seen close up


def _point(m, name, forward, up, x=0.0):
    with m.node(name, (x, -forward, up)):
        pass


def _barrel(m, radius, start, end, up):
    m.lathe([(radius, start), (radius, end), (radius * 0.7, end), (radius * 0.7, end - 0.03)], (0, 0, up), FORWARD, 12)
    m.paint("rubber", (0, 0, 0))
    p.disc(m, radius * 0.7, 0.004, (0, 0.012 - end, up))


def _trigger(m, forward, up):
    guard = [(0, 0), (0, -0.068), (0.1, -0.068), (0.108, 0)]
    with m.placed((0, -forward, up), scale=(2, 1, 1)):
        m.tube([(0, -f, u) for f, u in guard], 0.006, bend=0.03)
        m.paint("steel", tile=FINE)
        m.tube([(0, -0.04, 0), (0, -0.035, -0.03), (0, -0.055, -0.052)], 0.005, 5, bend=0.02)


def _pistol_slide(m):
    m.paint("steel", GUNMETAL, FINE)
    section = [(-0.029, 0.115), (0.029, 0.115), (0.029, 0.162), (0.018, 0.18), (-0.018, 0.18), (-0.029, 0.162)]
    m.prism(section, 0.41, (0, -0.125, 0))
    m.paint("steel", p.BLACK, FINE)
    for y in spread(0.005, 0.065, 7):
        m.box((0.0595, 0.004, 0.038), (0, y, 0.139))
    block(m, 0.004, (-0.315, -0.295), (0.18, 0.196))
    for side in SIDES:
        block(m, (side * 0.007, side * 0.02), (0.052, 0.068), (0.18, 0.196))
    m.paint("steel", tile=FINE)
    block(m, (-0.0298, 0.004), (-0.13, -0.055), (0.15, 0.1808), 0.008)
    m.paint("glow", (0.6, 0.85, 0.6), occluded=False)
    for x, y in ((0, -0.294), (-0.0135, 0.069), (0.0135, 0.069)):
        m.box((0.005, 0.002, 0.005), (x, y, 0.191))


@item(80, 8, -20)
def pistol(m):
    """`Slide` recoils 0.08 along -z; `Magazine` drops along (0, -1, -0.25). The sights are at y 0.196."""
    m.paint("steel", BLUED, FINE)
    frame = [
        (-0.105, 0.1),
        (-0.08, 0.116),
        (0.3, 0.116),
        (0.3, 0.088),
        (0.14, 0.076),
        (0.055, 0.076),
        (0.04, 0.01),
        (0.02, -0.115),
        (-0.085, -0.115),
        (-0.07, -0.02),
        (-0.045, 0.07),
    ]
    profile(m, frame, 0.052, 0.007, 0.012)
    profile(m, [(-0.078, 0.12), (-0.078, 0.16), (-0.108, 0.172), (-0.112, 0.16), (-0.095, 0.14)], 0.014, 0.002)
    _trigger(m, 0.042, 0.08)
    block(m, (0.026, 0.032), (-0.09, -0.02), (0.098, 0.11), 0.003)
    _barrel(m, 0.016, 0.2, 0.345, 0.15)
    m.paint("wood", (0.9, 0.7, 0.6), FINE)
    profile(m, [(-0.03, 0.07), (0.036, 0.07), (0.008, -0.1), (-0.07, -0.1)], 0.07, 0.008, 0.012)
    m.paint("steel")
    for y, z in ((0, 0.045), (0.028, -0.075)):
        m.cylinder((-0.036, y, z), (0.036, y, z), 0.006)
    with m.node("Slide", (0, 0, 0.15)):
        _pistol_slide(m)
    with m.node("Magazine", (0, 0.03, -0.115)):
        m.paint("steel", p.CHARCOAL, FINE)
        profile(m, [(-0.03, 0.06), (0.035, 0.06), (0.008, -0.116), (-0.07, -0.116)], 0.036, 0.003)
        block(m, 0.028, (-0.028, 0.085), (-0.13, -0.115), 0.005)
    _point(m, "Muzzle", 0.35, 0.15)
    _point(m, "Eject", 0.09, 0.175, -0.035)


@item(82, 8, -38)
def shotgun(m):
    """`Pump` travels 0.16 along -z, and the left hand belongs at its pivot. The bead is at y 0.2."""
    m.paint("wood", (0.95, 0.72, 0.58), 1)
    stock = [
        (0.1, 0.15),
        (0.1, 0.04),
        (0.04, 0),
        (-0.02, -0.11),
        (-0.1, -0.09),
        (-0.13, -0.04),
        (-0.6, -0.19),
        (-0.6, 0.06),
        (-0.2, 0.08),
        (-0.1, 0.05),
        (-0.02, 0.1),
    ]
    profile(m, stock, 0.078, 0.016, 0.035)
    m.paint("rubber", p.BLACK)
    block(m, 0.04, (0.585, 0.635), (-0.19, 0.062), 0.015)
    m.paint("steel", GUNMETAL, FINE)
    profile(m, [(0.07, 0.04), (0.07, 0.145), (0.16, 0.184), (0.48, 0.184), (0.48, 0.04)], 0.08, 0.014, 0.02)
    _trigger(m, 0.06, 0.042)
    for y in (-0.15, -0.24):
        m.cylinder((-0.042, y, 0.075), (0.042, y, 0.075), 0.007)
    m.paint("steel", p.BLACK, FINE)
    block(m, (-0.0415, 0), (-0.43, -0.28), (0.118, 0.16), 0.004)
    block(m, 0.02, (-0.44, -0.22), (0.038, 0.05))
    m.paint("steel", BLUED, FINE)
    m.lathe([(0.024, 0.48), (0.024, 1.14), (0.029, 1.14), (0.029, 1.18), (0.015, 1.19)], (0, 0, 0.083), FORWARD, 10)
    block(m, 0.016, (-1.12, -1.08), (0.08, 0.15))
    block(m, 0.008, (-1.36, -0.48), (0.184, 0.189))
    for y in spread(-1.34, -0.52, 9):
        m.box((0.01, 0.02, 0.016), (0, y, 0.177))
    _barrel(m, 0.026, 0.48, 1.38, 0.147)
    m.paint("brass", occluded=False)
    m.sphere(0.007, (0, -1.34, 0.194), sides=6)
    with m.node("Pump", (0, -0.82, 0.08)):
        m.paint("wood", (0.95, 0.72, 0.58), 1)
        ribs = [(0.052 - 0.006 * (index % 2), z) for index, z in enumerate(spread(0.68, 0.96, 15))]
        m.lathe([(0.035, 0.64), *ribs, (0.035, 1)], (0, 0, 0.08), FORWARD, 10, 40)
    _point(m, "Muzzle", 1.39, 0.147)
    _point(m, "Eject", 0.35, 0.14, -0.05)


@item(90, 0, 42)
def pipe(m):
    """Stands up through the fist, its elbow forward."""
    m.paint("steel", GUNMETAL, FINE)
    m.tube([(0, 0, z) for z in spread(-0.22, 1.1, 4)], 0.04, 12)
    m.paint("rust", tile=FINE)
    m.tube([(0, 0, 1.04), (0, 0, 1.24), (0, -0.17, 1.24)], 0.055, 12, bend=0.1)
    for z in (-0.24, 0.72, 1.02):
        m.lathe([(0.045, z - 0.01), (0.064, z), (0.064, z + 0.06), (0.045, z + 0.07)], smooth=35)
    m.lathe([(0.067, 0.14), (0.067, 0.2), (0.042, 0.2), (0.042, 0.172)], (0, 0, 1.24), FORWARD)
    m.paint("fabric", (0.7, 0.64, 0.52), 0.3)
    for index, z in enumerate(spread(-0.13, 0.2, 8)):
        m.lathe([(0.048, -0.03), (0.044, 0.03)], (0, 0, z), (8 * (index % 2) - 4, 5, 0))
    _point(m, "Tip", 0.1, 1.24)


def _pistol_case(m):
    m.paint("brass")
    m.lathe([(0.016, -0.028), (0.016, -0.024), (0.013, -0.021), (0.016, -0.018), (0.015, 0.028)], sides=8)


def _shotgun_shell(m):
    m.paint("brass")
    m.lathe([(0.031, -0.075), (0.027, -0.068), (0.027, -0.035)], sides=8)
    m.paint("plastic", p.RED)
    m.lathe([(0.026, -0.035), (0.026, 0.075), (0.018, 0.075), (0.004, 0.06)], sides=8)


@model
def pistol_case(m):
    """Spent."""
    with m.placed(rot=FORWARD):
        _pistol_case(m)


@model
def shotgun_case(m):
    """Spent, or on its way into the gun."""
    with m.placed(rot=FORWARD):
        _shotgun_shell(m)


def _packet(m, name, half_width, colour):
    m.paint("paper", colour)
    block(m, half_width, 0.09, (-0.1, 0.06), 0.006)
    m.box((half_width * 2, 0.006, 0.17), (0, 0.115, 0.14), (-18, 0, 0))
    for turn, y in ((0, -0.092), (180, 0.092)):
        label(m, name, (half_width * 1.9, 0.14), (0, y, -0.02), (0, 0, turn))


@item(25, 25)
def pistol_ammo(m):
    """An open packet."""
    _packet(m, "pistol_packet", 0.14, (0.22, 0.36, 0.56))
    for x in spread(-0.1, 0.1, 5):
        for y in (-0.04, 0.035):
            with m.placed((x, y, 0.085), scale=1.2):
                _pistol_case(m)
                m.paint("brass", (1, 0.6, 0.5))
                m.lathe([(0.014, 0.028), (0.011, 0.046), (0, 0.058)], sides=8)


@item(25, 25)
def shotgun_ammo(m):
    """An open packet."""
    _packet(m, "shotgun_packet", 0.17, (0.25, 0.4, 0.25))
    for x in spread(-0.12, 0.12, 4):
        for y in (-0.04, 0.04):
            with m.placed((x, y, 0.08), (180, 0, 0), 1.2):
                _shotgun_shell(m)
