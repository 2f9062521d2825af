"""The pieces of the minigames' overlays, rendered from the front. Each turns about its picture's middle."""

import numpy as np

from common import recipes
from common.files import write_texture
from common.model import Model
from props import parts as p
from props.parts import FORWARD, SIDEWAYS, block, disc
from props.portrait import portrait

ROUND = 64  # sides of a circle


def piece(width, height):
    """Decorator: the picture shows x from -1 to 1."""

    def register(build):
        def make():
            model = Model()
            build(model)
            write_texture(f"minigames/{build.__name__}", portrait(model, (width, height), width=2))

        recipes.register("props", f"minigames/{build.__name__}", make)
        return build

    return register


def _slotted_screws(m, places, y, radius):
    for index, (x, z) in enumerate(places):
        m.paint("steel")
        m.sphere(radius, (x, y, z), (1, 0.5, 1), 20)
        m.paint("rubber", p.BLACK)
        m.box((radius * 1.8, radius * 1.1, radius * 0.25), (x, y, z), (0, 25 + 50 * index, 0))


@piece(512, 512)
def lock_face(m):
    m.paint("steel", p.GREY)
    m.lathe(
        [(0.98, 0), (0.9, 0.08), (0.86, 0.06), (0.64, 0.07), (0.58, 0.16), (0.53, 0.16), (0.5, 0.02)],
        rot=FORWARD,
        sides=ROUND,
        smooth=20,
    )
    _slotted_screws(m, p.around(0.75, 4, 45), -0.07, 0.07)


@piece(256, 256)
def lock_cylinder(m):
    m.paint("brass")
    m.lathe([(0.98, 0), (0.86, 0.12), (0.78, 0.1), (0.3, 0.14)], rot=FORWARD, sides=ROUND, smooth=20)
    m.paint("glow", (0.02, 0.02, 0.02), occluded=False)
    disc(m, 0.2, 0.16, (0, 0, 0), 32)
    m.prism([(-0.08, 0), (0.08, 0), (0.16, -0.62), (-0.16, -0.62)], 0.32)


@piece(512, 64)
def pick(m):
    m.paint("props/polished", (0.7, 0.72, 0.75))
    m.tube([(-0.2, 0, 0), (0.8, 0, 0), (0.9, 0, 0.045), (0.98, 0, 0)], [0.026, 0.016, 0.014, 0.01], 10)
    m.paint("plastic", p.RED)
    m.lathe([(0.03, -0.98), (0.065, -0.94), (0.06, -0.3), (0.03, -0.18)], rot=SIDEWAYS, sides=16)


@piece(512, 64)
def wrench(m):
    m.paint("props/polished", (0.6, 0.62, 0.65))
    m.cylinder((-0.2, 0, 0), (0.8, 0, 0), 0.028, sides=12)
    m.prism([(0.76, -0.028), (0.85, -0.05), (0.98, -0.03), (0.98, 0.03), (0.85, 0.05), (0.76, 0.028)], 0.06)
    m.paint("wood")
    m.lathe([(0.04, -0.98), (0.11, -0.9), (0.1, -0.45), (0.06, -0.35), (0.08, -0.25)], rot=SIDEWAYS, sides=16)
    m.paint("brass")
    m.cylinder((-0.26, 0, 0), (-0.15, 0, 0), 0.065, sides=16)


def _plate(m, half_height):
    m.box((1.98, 0.2, half_height * 2 - 0.02), (0, 0.1, 0), bevel=0.05, segments=3)
    corners = [(x * 0.88, z * (half_height - 0.12)) for x in p.SIDES for z in p.SIDES]
    _slotted_screws(m, corners, 0, 0.04)


@piece(512, 512)
def safe_door(m):
    m.paint("painted_metal", (0.22, 0.33, 0.28))
    _plate(m, 1)
    m.paint("brass")
    m.tube([(-0.78, 0, -0.78), (0.78, 0, -0.78), (0.78, 0, 0.78), (-0.78, 0, 0.78)], 0.012, 8, 0.1, True)


@piece(512, 512)
def safe_bezel(m):
    m.paint("steel")
    m.lathe([(0.98, 0), (0.92, 0.07), (0.82, 0.07), (0.79, 0)], rot=FORWARD, sides=ROUND, smooth=20)
    m.paint("plastic", p.RED)
    m.prism([(0, 0.8), (0.07, 0.96), (-0.07, 0.96)], 0.2)


@piece(512, 512)
def safe_dial(m):
    p.combination_dial(m, 0.99, (0, 0, 0), ROUND)
    for x, z in p.around(0.44, 28):
        m.sphere(0.03, (x, -0.4, z))


@piece(256, 256)
def stethoscope(m):
    p.chestpiece(m, (0, 0, 0), 0.64, ROUND)


@piece(384, 576)
def keypad_plate(m):
    m.paint("steel", p.CHARCOAL)
    _plate(m, 1.5)
    m.paint("steel", p.GREY)
    block(m, 0.8, (-0.04, 0), (0.8, 1.28), 0.019)
    m.paint("glow", (0.03, 0.11, 0.06), occluded=False)
    block(m, 0.75, (-0.05, 0), (0.85, 1.23))


@piece(128, 128)
def keypad_key(m):
    m.paint("steel", (0.8, 0.8, 0.8), tile=6)
    m.box((1.92, 0.8, 1.92), bevel=0.22, segments=4)


@piece(512, 64)
def timing_bar(m):
    m.paint("steel", p.GREY)
    block(m, 0.995, (0, 0.1), 0.12, 0.025)
    edges = np.array([-248, -110, -33, 33, 110, 248]) / 256
    colours = ((0.3, 0.06, 0.05), (0.45, 0.25, 0.06), (0.2, 0.8, 0.3), (0.45, 0.25, 0.06), (0.3, 0.06, 0.05))
    for left, right, colour in zip(edges, edges[1:], colours):
        m.paint("glow", colour, occluded=False)
        block(m, (left, right), (-0.01, 0), 0.085)


@piece(32, 96)
def timing_marker(m):
    m.paint("glow", occluded=False)
    block(m, 0.2, 0.1, 2.5)
    for side in p.SIDES:
        m.prism([(-0.95, side * 2.95), (0.95, side * 2.95), (0, side * 1.7)], 0.2)
