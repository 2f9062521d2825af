"""Hands and shoes."""

import numpy as np
from common.noise import mix, smoothstep

from .fields import (
    band,
    blend,
    block,
    carve,
    ellipsoid,
    grain,
    inside,
    limb,
    mottle,
    overlap,
    spot,
    stripes,
    tone,
    union,
)
from .heads import complexion
from .meshing import Piece
from .skeleton import HAND_JOINTS

FINGERS = [(0.06, 0.355), (0.018, 0.372), (-0.022, 0.36), (-0.06, 0.322)]  # height at the knuckle, z of the tip
KNUCKLE_Z, MIDDLE_JOINT_Z = (HAND_JOINTS[bone][1][2] for bone in ("Fingers1", "Fingers2"))
THUMB = (HAND_JOINTS["Thumb"][1], (-0.045, 0.135, 0.2))
FAN = 1.2  # the fingers are sculpted apart, or they would fuse


def _thumb(p):
    return limb(p, *THUMB, 0.04, 0.027, 0.023, 0.019)


def _hand_shape(p, forearm, girth):
    fingers = union(*(limb(p, (0, y, 0.18), (-0.004, y * FAN, tip - 0.015), 0.021, 0.019, 0.015) for y, tip in FINGERS))
    palm = blend(
        0.03,
        block(p, (0, 0, 0.115), (0.024, 0.074, 0.08), 0.022),
        ellipsoid(p, (-0.014, -0.035, 0.07), (0.028, 0.036, 0.06)),
    )
    arm = limb(p * (1.18, 1, 1), (0, 0, 0.01), (0, 0, -forearm), *np.multiply((0.054, 0.06, 0.078, 0.084, 0.06), girth))
    return blend(0.012, blend(0.03, palm, arm, _thumb(p)), fingers)


def paint_hand(p, skin):
    colour = complexion(p, skin)
    back = smoothstep(0, 0.012, p[:, 0])
    colour = mix(colour, colour * (1.06, 0.97, 0.95), smoothstep(0, -0.02, p[:, 0]) * (p[:, 2] > 0))
    for y, tip in FINGERS:
        colour = mix(colour, colour * (0.92, 0.78, 0.76), spot(p, (0.02, y, KNUCKLE_Z), 0.018))
        nail = ellipsoid(p, (0.01, y * FAN, tip - 0.02), (0.012, 0.011, 0.017))
        colour = mix(colour, np.add(skin, (0.9, 0.75, 0.72)) / 2, inside(nail, 0.002) * smoothstep(0, 0.005, p[:, 0]))
    creases = stripes(p[:, 2], 0.009, 0.001, 0.002) * band(p[:, 2], MIDDLE_JOINT_Z, 0.012)
    veins = band(grain(p, (0.08, 0.05, 0.25), 4), 0, 0.05, 0.15) * back * (p[:, 2] < 0.16)
    return tone(colour, 1 - 0.16 * creases - 0.05 * veins - 0.1 * smoothstep(0.6, 1.8, mottle(p, 0.08, 5)))


def _hand_weights(p):
    z = p[:, 2]
    thumb = inside(_thumb(p) - 0.008, 0.008) * smoothstep(0.05, 0.095, p[:, 1])
    finger = smoothstep(KNUCKLE_Z - 0.025, KNUCKLE_Z + 0.02, z) * (1 - thumb)
    tip = smoothstep(MIDDLE_JOINT_Z - 0.02, MIDDLE_JOINT_Z + 0.015, z)
    index = smoothstep(0.036, 0.046, p[:, 1])
    forearm = smoothstep(0.04, -0.06, z)
    weights = {"Thumb.R": thumb, "Forearm.R": forearm, "Hand.R": (1 - thumb - finger - forearm).clip(0, 1)}
    for name, share in (("Index", index), ("Fingers", 1 - index)):
        weights.update({f"{name}1.R": finger * share * (1 - tip), f"{name}2.R": finger * share * tip})
    return weights


def hand(skeleton, paint, girth=1.0, triangles=420):
    """The hand with its forearm, which a sleeve may cover."""
    forearm = np.linalg.norm(skeleton.sculpted("Hand.R") - skeleton.sculpted("Forearm.R")) / skeleton.hand_size - 0.06
    return Piece(
        lambda p: _hand_shape(p, forearm, girth),
        paint,
        _hand_weights,
        bounds=((-0.15, -0.16, -0.6), (0.15, 0.19, 0.4)),
        cell=0.006,
        triangles=triangles,
        detail=1.9,
        rotation=skeleton.bones["Hand.R"].rotation * skeleton.hand_size,
        origin=skeleton.sculpted("Hand.R"),
        paired=True,
    )


def _shoe_shape(p):
    upper = blend(
        0.07,
        ellipsoid(p, (0, 0.055, 0.25), (0.098, 0.075, 0.17)),
        limb(p, (0, 0.06, -0.02), (0, 0.3, -0.01), 0.085, 0.075, 0.078),
        limb(p, (0, 0.15, 0.03), (0, 0.06, 0.2), 0.065),
    )
    outline = blend(
        0.08,
        ellipsoid(p * (1, 0, 1), (0, 0, 0.24), (0.106, 1, 0.19)),
        ellipsoid(p * (1, 0, 1), (0, 0, 0), (0.09, 1, 0.125)),
    )
    sole = overlap(0.01, outline, p[:, 1] - 0.045)
    return carve(0.01, overlap(0.01, union(upper, sole), -p[:, 1]), block(p, (0, 0, 0.095), (0.2, 0.016, 0.035)))


def shoe(skeleton, leather, sole, size=1.0):
    def paint(p):
        x, y, z = p.T
        colour = tone(leather, 1 + 0.1 * mottle(p, 0.08) - 0.3 * band(z - 2.5 * x**2, 0.27, 0.002))
        tongue = band(x, 0, 0.036) * (y > 0.1) * band(z, 0.13, 0.1)
        colour = mix(colour, colour * 0.5, tongue)
        colour = mix(colour, np.add(sole, 0.15), tongue * stripes(z - y + 0.5 * np.abs(x), 0.045, 0.007))
        return mix(colour, tone(sole, 1 + 0.08 * mottle(p, 0.05)), inside(y - 0.047))

    def weights(p):
        toe, shin = smoothstep(0.22, 0.31, p[:, 2] * size), smoothstep(0.18, 0.3, p[:, 1])
        return {"Toe.R": toe, "Shin.R": shin, "Foot.R": 1 - toe - shin}

    bounds = ((-0.15, -0.03, -0.17), (0.15, 0.41, 0.47))
    origin = skeleton.sculpted("Foot.R") * (1, 0, 1)
    return Piece(_shoe_shape, paint, weights, bounds, 0.01, 170, 1.2, np.diag([size, 1, size]), origin, paired=True)
