"""The camcorder, in two skins."""

from items.icons import item
from props import parts as p
from props.parts import FORWARD, block, spread


def _lens(m, trim):
    with m.placed((0, 0, 0.02), FORWARD):
        m.paint("rubber", p.BLACK)
        m.lathe([(0.07, 0.14), (0.07, 0.21), (0.084, 0.27), (0.076, 0.27), (0.058, 0.225)], sides=18, smooth=35)
        m.paint("plastic", trim)
        m.lathe([(0.075, 0.165), (0.075, 0.18)], sides=18)
        m.paint("props/polished", (0.08, 0.16, 0.34))
        m.sphere(0.058, (0, 0, 0.225), (1, 1, 0.35), 14)
    with m.node("Lens", (0, -0.27, 0.02)):
        pass


def _camcorder(m, shell, trim):
    m.paint("plastic", shell, 0.6)
    m.box((0.15, 0.33, 0.2), bevel=0.03, segments=3)
    m.paint("plastic", p.BLACK, 0.6)
    block(m, 0.055, (0.15, 0.205), (-0.09, 0.03), 0.012)
    block(m, 0.035, (-0.17, -0.04), (0.09, 0.13), 0.014)
    block(m, (0.07, 0.078), (-0.09, 0.11), 0.065)
    m.lathe([(0.03, 0.04), (0.03, 0.19), (0.042, 0.23), (0.034, 0.23), (0.02, 0.2)], (0, 0, 0.095), (-90, 0, 0))
    m.paint("steel")
    for y in spread(-0.06, 0.08, 5):
        m.box((0.012, 0.018, 0.012), (0.078, y, -0.04), bevel=0.003)
    block(m, (-0.055, -0.035), (0, 0.07), (0.09, 0.106), 0.005)
    m.paint("fabric", trim, 0.3)
    with m.placed(scale=(1, 1, 3.5)):
        m.tube([(-0.07, -0.13, 0), (-0.14, -0.08, 0), (-0.14, 0.09, 0), (-0.07, 0.14, 0)], 0.01, bend=0.05)
    m.paint("glow", (1, 0.1, 0.05), occluded=False)
    m.sphere(0.009, (0.045, -0.165, -0.065), sides=6)
    m.sphere(0.009, (-0.045, 0.163, 0.055), sides=6)
    _lens(m, trim)
    with m.node("Flap", (0.078, -0.11, 0.01)):
        m.paint("plastic", shell, 0.6)
        block(m, (0.075, 0.29), (-0.125, -0.1), (-0.065, 0.085), 0.009)
        with m.node("Screen", (0.185, -0.098, 0.01)):
            m.paint("glow", (0.12, 0.32, 0.18), occluded=False)
            m.picture((0.175, 0.12), (0.185, -0.098, 0.01), (0, 0, 180))


@item(-50, 18)
def camcorder(m):
    """Silver. `Flap` carries `Screen` and folds shut at yaw -90."""
    _camcorder(m, (0.72, 0.74, 0.78), p.CHARCOAL)


@item(-50, 18)
def camcorder_red(m):
    """The second skin."""
    _camcorder(m, (0.68, 0.13, 0.1), p.YELLOW)
