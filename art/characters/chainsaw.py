"""The enemy's chainsaw, at its true size: the rear handle at the origin, the bar along +z."""

import numpy as np
from common.noise import mix, smoothstep

from .fields import band, blend, block, grain, inside, length, limb, mottle, overlap, stripes, tone, union, wire
from .meshing import Piece

FRONT_HANDLE = (-0.1, 0.42, 0.72)  # where the left hand holds it
BAR_Y, BAR_START, BAR_END, BAR_HALF_HEIGHT = -0.08, 0.8, 2.35, 0.115
TOOTH_PITCH = 0.13
BLOOD = (0.3, 0.025, 0.02)


def _bar_outline(p):
    return limb(p * (0, 1, 1), (0, BAR_Y, BAR_START), (0, BAR_Y, BAR_END), BAR_HALF_HEIGHT, 0.13, 0.1)


def _bar(p):
    rake = (p[:, 2] * np.sign(p[:, 1] - BAR_Y) / TOOTH_PITCH) % 1
    return overlap(0.008, _bar_outline(p) - 0.015 - 0.06 * rake, np.abs(p[:, 0] - 0.1) - 0.02)


def _starter(p):
    return overlap(0.02, length((p - (0, -0.02, 0.55)) * (0, 1, 1)) - 0.17, np.abs(p[:, 0] + 0.17) - 0.08)


def _handles(p):
    rear = wire(p, [(0, 0.17, 0.3), (0, 0.15, 0.03), (0, -0.17, -0.03), (0, -0.21, 0.3)], 0.042)
    hoop = [
        (0.2, -0.1, 0.6),
        (0.2, 0.33, 0.7),
        (0.1, 0.42, 0.72),
        (-0.22, 0.42, 0.72),
        (-0.32, 0.25, 0.74),
        (-0.28, -0.25, 0.76),
        (0, -0.26, 0.76),
    ]
    guard = block(p - np.outer(p[:, 1], (0, 0, 0.3)), (-0.02, 0.33, 0.82), (0.16, 0.14, 0.018))
    return union(rear, wire(p, hoop, 0.036), guard)


def _exhaust(p):
    return block(p, (-0.06, 0, 0.94), (0.11, 0.11, 0.07), 0.03)


def _shape(p):
    engine = blend(
        0.04, block(p, (0, -0.04, 0.57), (0.19, 0.21, 0.34), 0.07), block(p, (0, 0.17, 0.46), (0.15, 0.11, 0.2), 0.06)
    )
    clutch = block(p, (0.17, -0.1, 0.8), (0.06, 0.13, 0.24), 0.04)
    cord = limb(p, (-0.22, 0.2, 0.4), (-0.22, 0.2, 0.56), 0.028)
    return union(engine, clutch, cord, _starter(p), _exhaust(p), _handles(p), _bar(p))


def _paint(p):
    x, y, z = p.T
    steel = tone((0.56, 0.56, 0.55), 1 + 0.1 * grain(p, (0.02, 0.012, 0.4)))
    colour = mix((0.72, 0.3, 0.07), (0.13, 0.12, 0.12), inside(0.14 - y) + inside(y + 0.19))
    colour = tone(colour, 1 - 0.75 * stripes(z, 0.05, 0.01) * band(y, 0.07, 0.05) * band(z, 0.5, 0.2))
    colour = mix(colour, (0.27, 0.17, 0.11), smoothstep(0.7, 1.1, mottle(p, 0.14, 1)))
    vents = stripes(np.arctan2(y + 0.02, z - 0.55), 0.4, 0.08, 0.03) * band(np.hypot(y + 0.02, z - 0.55), 0.11, 0.04)
    colour = mix(colour, tone(steel, 0.7 - 0.6 * vents), inside(union(_starter(p), _exhaust(p)) - 0.008))
    colour = mix(colour, (0.09, 0.09, 0.09), inside(_handles(p) - 0.008))
    outline = _bar_outline(p)
    chain = tone(steel, 0.35 + 0.5 * stripes(z, TOOTH_PITCH / 2, 0.012) + 0.8 * smoothstep(0.02, 0.04, outline))
    colour = mix(colour, mix(chain, steel, inside(outline + 0.025)), inside(_bar(p) - 0.01) * (z > 1.02))
    return mix(colour, BLOOD, 0.92 * smoothstep(0.5, 0.9, mottle(p, (0.1, 0.07, 0.3), 2) + 0.85 * (z - 1.4)))


def piece(skeleton):
    grip = skeleton.bones["Grip.R"]
    bounds = ((-0.4, -0.34, -0.12), (0.28, 0.52, 2.58))
    return Piece(
        _shape,
        _paint,
        lambda p: {"Grip.R": np.ones(len(p))},
        bounds,
        cell=0.011,
        triangles=1300,
        detail=1.1,
        rotation=grip.rotation / skeleton.scale,
        origin=skeleton.sculpted("Grip.R"),
    )
