"""Faces and hair, sculpted about the point of the head's centre line that is level with the eyes."""

from dataclasses import dataclass

import numpy as np
from common.noise import mix, smoothstep

from .fields import ball, band, blend, carve, ellipsoid, folded, grain, inside, limb, mottle, overlap, spot, tone
from .meshing import Piece

EYE_X = 0.063
MOUTH_Y = -0.128


@dataclass
class Face:
    skin: tuple
    hair: tuple
    iris: tuple
    style: str  # a key of HAIR
    rugged: float  # 0 a fine jaw and brow, 1 heavy ones
    beard: float = 0.0
    nose: float = 1.0  # width
    lips: float = 1.0  # fullness


def skull(p, face):
    q, rugged = folded(p), face.rugged
    jaw = limb(q, (0.082 + 0.018 * rugged, -0.1, 0), (0.01 + 0.016 * rugged, -0.178 - 0.016 * rugged, 0.122), 0.03)
    mass = blend(
        0.04,
        ellipsoid(q, (0, 0.05, -0.015), (0.146, 0.17, 0.188)),
        ellipsoid(q, (0, -0.065, 0.045), (0.112 + 0.008 * rugged, 0.135, 0.122)),
        jaw,
    )
    brow = limb(q, (0.01, 0.04, 0.143 + 0.01 * rugged), (0.085, 0.042, 0.118 + 0.008 * rugged), 0.022)
    mass = blend(0.025, mass, brow, ball(q, (0.08, -0.045, 0.105), 0.037))
    mass = carve(0.022, mass, ellipsoid(q, (EYE_X, 0.003, 0.176), (0.038, 0.019, 0.03)))
    tip = 0.19 + 0.01 * rugged
    nose = limb(q, (0, 0.02, 0.155), (0, -0.06, tip), 0.011, 0.014, 0.018 * face.nose)
    nose = blend(0.012, nose, ball(q, (0.02 * face.nose, -0.069, 0.174), 0.015))
    upper_lip = ellipsoid(q, (0, MOUTH_Y + 0.009, 0.157), (0.042, 0.01 * face.lips, 0.02))
    lower_lip = ellipsoid(q, (0, MOUTH_Y - 0.011, 0.153), (0.037, 0.011 * face.lips, 0.02))
    ear = ellipsoid(q, (0.146, -0.02, -0.015), (0.018, 0.052, 0.031))
    ear = carve(0.008, ear, ellipsoid(q, (0.164, -0.02, -0.008), (0.012, 0.03, 0.016)))
    mass = blend(0.012, mass, nose, upper_lip, lower_lip, ear, ball(q, (EYE_X - 0.002, 0, 0.12), 0.031))
    girth = 0.078 + 0.022 * rugged
    return blend(0.025, mass, limb(q, (0, -0.1, -0.03), (0, -0.42, -0.045), girth, girth, girth + 0.025))


def _scalp(p, thickness, fringe=0.0):
    """A cap of hair, cut to the hairline."""
    line = np.interp(
        p[:, 2],
        [-0.16, -0.06, -0.035, 0.025, 0.04, 0.07, 0.11, 0.16],
        [-0.14, -0.09, 0.04, 0.04, -0.03, 0.04, 0.11, 0.135],
    )
    cap = ellipsoid(p, (0, 0.05, -0.018), np.add((0.146, 0.17, 0.188), thickness))
    return overlap(0.02, cap, (line - fringe * smoothstep(0.05, 0.13, p[:, 2]) - p[:, 1]) * 0.7)


def _tousled(p):
    quiff = ellipsoid(p, (0.02, 0.18, 0.06), (0.115, 0.06, 0.125))
    return blend(0.03, _scalp(p, 0.02), quiff) + 0.004 * grain(p, (0.04, 0.07, 0.14))


def _cropped(p):
    return _scalp(p, 0.012)


def _ponytail(p):
    tail = limb(p, (0, 0.07, -0.235), (0, -0.27, -0.255), 0.04, 0.058, 0.05, 0.036, 0.012)
    return blend(0.02, _scalp(p, 0.02, 0.018 - 0.25 * p[:, 0]), tail, ball(p, (0, 0.08, -0.205), 0.036))


def _bob(p):
    fall = ellipsoid(p, (0, -0.03, -0.035), (0.186, 0.25, 0.205)) + 0.003 * grain(p, (0.04, 0.4, 0.04))
    fall = overlap(0.03, fall, -0.18 - p[:, 1], p[:, 2] - 0.075)
    return blend(0.02, _scalp(p, 0.026, 0.052 + 0.22 * p[:, 0]), fall)


HAIR = {"tousled": _tousled, "cropped": _cropped, "ponytail": _ponytail, "bob": _bob}


def complexion(p, skin):
    colour = tone(skin, 1 + 0.02 * mottle(p, 0.07) + 0.012 * grain(p, 0.006))
    return colour * (1 + np.outer(grain(p, 0.12, 3), (0, 0.014, 0.014)))


def _paint_eyes(colour, q, face):
    x, y, front = q[:, 0] - EYE_X, q[:, 1], q[:, 2] > 0.08
    arch = 1 - (x / 0.029) ** 2
    top, bottom = 0.0115 * arch + 0.06 * x, -0.0085 * arch + 0.06 * x
    colour = mix(colour, colour * (0.66, 0.58, 0.6), 0.8 * spot(q, (EYE_X - 0.004, -0.002, 0.15), (0.04, 0.028, 0.08)))
    colour = mix(colour, colour * 0.7, band(y, top + 0.009, 0.001, 0.002) * (arch > 0) * front)
    pupil = np.hypot(x + 0.001, y - 0.002)
    eye = mix((0.86, 0.83, 0.8), tone(face.iris, 1.35 - 55 * pupil), inside(pupil - 0.0122, 0.0012))
    eye = mix(eye, (0.02, 0.02, 0.02), inside(pupil - 0.0052, 0.001))
    eye = mix(eye, (1, 1, 1), inside(np.hypot(x - 0.003, y - 0.005) - 0.0016, 0.001))
    colour = mix(colour, eye, inside(np.maximum(y - top, bottom - y), 0.0012) * front)
    lashes = band(y, top + 0.001, 0.0024 - 0.001 * face.rugged, 0.0012) * smoothstep(-0.3, 0, arch) * front
    colour = mix(colour, (0.07, 0.05, 0.04), lashes)
    thickness = (0.0038 + 0.0035 * face.rugged) * (1 - 14 * x.clip(0, 1))
    brows = band(y, 0.041 - 5.5 * (x - 0.008) ** 2, thickness) * band(x, 0.003, 0.04, 0.007) * front
    return mix(colour, np.multiply(face.hair, 0.7), brows * (0.85 + 0.15 * grain(q, 0.005)))


def _paint_mouth(colour, q, face):
    x, y, front = q[:, 0], q[:, 1] - MOUTH_Y, q[:, 2] > 0.1
    arch = 1 - (x / 0.046) ** 2
    parting = y + 1.4 * x**2
    bow = 0.014 * face.lips * arch - 0.003 * np.exp(-((x / 0.007) ** 2))
    lips = inside(np.maximum(parting - bow, -0.019 * face.lips * arch - parting), 0.003) * front
    colour = mix(colour, colour * (0.9, 0.62, 0.64), lips * (1 - 0.35 * face.rugged))
    colour = mix(colour, (0.16, 0.07, 0.06), band(parting, 0, 0.001, 0.0016) * smoothstep(-0.15, 0.2, arch) * front)
    cheek_line = np.interp(x, [0, 0.04, 0.07, 0.14], [-0.094, -0.098, -0.11, -0.03])
    beard = inside(q[:, 1] - cheek_line, 0.014) * smoothstep(-0.25, -0.21, q[:, 1]) * smoothstep(-0.01, 0.03, q[:, 2])
    colour = mix(colour, face.hair, beard * (1 - lips) * face.beard * (1 + 0.2 * grain(q, 0.005)))
    return mix(colour, (0.14, 0.07, 0.06), spot(q, (0.015 * face.nose, -0.082, 0.184), (0.008, 0.005, 0.012)))


def _paint(p, face):
    q = folded(p)
    colour = complexion(p, face.skin)
    flush = spot(q, (0.085, -0.055, 0.13), 0.045) + spot(q, (0, -0.06, 0.21), 0.03) + spot(q, (0.16, -0.02, 0), 0.05)
    colour = mix(colour, colour * (1, 0.85, 0.83), flush)
    colour = _paint_mouth(_paint_eyes(colour, q, face), q, face)
    colour = mix(
        colour,
        (0.36, 0.1, 0.08),
        0.6 * smoothstep(0.5, 0.9, spot(p, (0.1, 0.075, 0.11), 0.04) * (1 + 0.3 * grain(p, 0.01))),
    )
    combed = np.column_stack([np.arctan2(p[:, 0], p[:, 1] + 0.3) * 0.4, p[:, 1], p[:, 2]])
    strands = grain(combed, (0.007, 0.2, 0.2))
    hair = tone(face.hair, 1 + 0.17 * strands + 0.12 * grain(combed, (0.03, 0.2, 0.2), 2))
    return mix(colour, hair, inside(HAIR[face.style](p) - 0.005 + 0.0015 * strands, 0.004))


def head_piece(skeleton, shape, paint, size=1.06):
    def weights(p):
        head = smoothstep(-0.27, -0.15, p[:, 1] + 0.7 * p[:, 2].clip(0, 1))
        chest = smoothstep(-0.26, -0.38, p[:, 1]) * (1 - head)
        return {"Head": head, "Neck": 1 - head - chest, "Chest": chest}

    origin = (0, skeleton.sculpted("Eyes")[1], skeleton.sculpted("Head")[2])
    bounds = ((-0.23, -0.46, -0.34), (0.23, 0.29, 0.29))
    return Piece(shape, paint, weights, bounds, 0.006, 1500, detail=2.3, rotation=np.eye(3) * size, origin=origin)


def human_head(skeleton, face):
    return head_piece(skeleton, lambda p: blend(0.006, skull(p, face), HAIR[face.style](p)), lambda p: _paint(p, face))
