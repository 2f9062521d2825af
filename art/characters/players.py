"""The four people to choose from."""

from dataclasses import dataclass
from functools import partial

import numpy as np
from common.files import write_material, write_texture
from common.noise import mix, smoothstep
from common.recipes import register

from . import gltf, limbs, meshing
from .bodies import Body
from .fields import band, block, carve, ellipsoid, folded, grain, inside, length, stripes, tone
from .heads import Face, human_head
from .skeleton import PLAYER

TEXTURE_SIZE = 1024


def _front(p):
    return p[:, 2] > 0.03


def _edges(p, body):
    """The collar, the cuffs and the waistband."""
    cuffs = band(body.down_forearm(p), body.sleeve, 0.16, 0.01) * (np.abs(p[:, 0]) > 0.5)
    waistband = inside(p[:, 1] - body.hem - 0.07) * (np.abs(p[:, 0]) < 0.5)
    return (cuffs + waistband + inside(body.neckline(p) - body.collar - 0.012)).clip(0, 1)


def _pockets(colour, p, centre, half):
    outline = block(folded(p) * (1, 1, 0), (*centre, 0), (*half, 1), 0.02)
    flap = band(p[:, 1], centre[1] + half[1] * 0.4, 0.004) * inside(outline)
    return mix(colour, colour * 0.55, (band(outline, 0, 0.004) + flap) * _front(p))


def _buttons(colour, p, x, tint):
    studs = np.hypot(np.abs(p[:, 0]) - x, p[:, 1] % 0.17 - 0.085) - 0.012
    return mix(colour, tint, inside(studs) * _front(p) * (p[:, 1] < 2.74))


def _field_jacket(p, body):
    colour = tone((0.36, 0.39, 0.25), 1 - 0.22 * _edges(p, body) - 0.3 * band(p[:, 1], 2.63, 0.003))
    colour = _pockets(_pockets(colour, p, (0.19, 2.46), (0.07, 0.08)), p, (0.2, 1.98), (0.08, 0.1))
    opening = np.abs(p[:, 0]) - 0.055 - 0.045 * smoothstep(2.4, 2.8, p[:, 1])
    colour = mix(colour, tone((0.4, 0.37, 0.32), 0.5 - 9 * opening.clip(-0.055, 0)), inside(opening) * _front(p))
    return _buttons(colour, p, 0.085, (0.15, 0.13, 0.1))


def _flannel_shirt(p, body):
    across = np.where(body.arm(p) < body.trunk(p), p[:, 2], p[:, 0])
    checks = stripes(across, 0.13, 0.028) + stripes(p[:, 1], 0.13, 0.028)
    colour = mix((0.6, 0.17, 0.13), (0.12, 0.09, 0.1), checks * 0.45)
    colour = mix(
        colour, (0.75, 0.65, 0.5), 0.25 * (stripes(across + 0.065, 0.13, 0.002) + stripes(p[:, 1] + 0.065, 0.13, 0.002))
    )
    colour = tone(colour, 1 - 0.4 * band(np.abs(p[:, 0]), 0.025, 0.003) * _front(p))
    colour = _buttons(_pockets(colour, p, (0.19, 2.48), (0.075, 0.08)), p, 0, (0.8, 0.76, 0.66))
    belt = inside(p[:, 1] - body.hem - 0.07) * (np.abs(p[:, 0]) < 0.5)
    return mix(mix(colour, (0.17, 0.11, 0.07), belt), (0.6, 0.56, 0.45), belt * band(p[:, 0], 0, 0.045) * _front(p))


def _hoodie(p, body):
    colour = tone((0.74, 0.55, 0.17), 1 - _edges(p, body) * (0.12 + 0.14 * stripes(p[:, 0] + p[:, 2], 0.022, 0.004)))
    colour = _pockets(colour, p, (0.125, 2.03), (0.085, 0.09))
    colour = mix(colour, (0.3, 0.28, 0.25), band(p[:, 0], 0, 0.007) * _front(p))
    return mix(colour, (0.88, 0.86, 0.8), band(np.abs(p[:, 0]), 0.06, 0.005) * band(p[:, 1], 2.64, 0.13) * _front(p))


def _hood(p):
    return carve(
        0.03, ellipsoid(p, (0, 2.76, -0.17), (0.19, 0.15, 0.12)), ellipsoid(p, (0, 2.9, -0.14), (0.12, 0.1, 0.09))
    )


def _knitted_jumper(p, body):
    colour = tone(
        (0.2, 0.43, 0.47), 1 - 0.16 * stripes(p[:, 0], 0.03, 0.005) - 0.15 * _edges(p, body) + 0.04 * grain(p, 0.016)
    )
    yoke = length(p - (0, 2.95, 0)) + 0.5 * np.abs(p[:, 0] % 0.07 - 0.035)
    return mix(
        colour, (0.8, 0.78, 0.7), 0.85 * (band(yoke, 0.38, 0.018) + band(yoke, 0.45, 0.006) + band(yoke, 0.31, 0.006))
    )


@dataclass
class Person:
    face: Face
    body: Body
    shoes: tuple  # (leather, sole)
    sleeve: tuple  # the colour of the first-person sleeve


PEOPLE = {
    "elias": Person(
        Face((0.8, 0.62, 0.51), (0.25, 0.17, 0.11), (0.3, 0.42, 0.45), "tousled", rugged=0.7, beard=0.32),
        Body(PLAYER, 0.3, 0.285, 0.32, 1.0, 0.98, _field_jacket, (0.2, 0.26, 0.36), hem=1.76, collar=0.042),
        ((0.3, 0.2, 0.12), (0.12, 0.1, 0.09)),
        (0.36, 0.39, 0.25),
    ),
    "tomas": Person(
        Face(
            (0.47, 0.31, 0.22), (0.08, 0.07, 0.065), (0.24, 0.14, 0.08), "cropped", 1.0, beard=0.8, nose=1.25, lips=1.25
        ),
        Body(PLAYER, 0.33, 0.33, 0.35, 1.14, 1.1, _flannel_shirt, (0.4, 0.35, 0.27), hem=1.92, sleeve=0.3, belly=0.06),
        ((0.14, 0.12, 0.11), (0.3, 0.24, 0.16)),
        (0.45, 0.14, 0.12),
    ),
    "mara": Person(
        Face((0.87, 0.7, 0.6), (0.48, 0.21, 0.1), (0.28, 0.42, 0.24), "ponytail", rugged=0.0, nose=0.85, lips=1.05),
        Body(PLAYER, 0.295, 0.225, 0.255, 0.84, 0.9, _hoodie, (0.15, 0.16, 0.19), hem=1.86, bust=0.03, extra=_hood),
        ((0.5, 0.16, 0.14), (0.74, 0.72, 0.66)),
        (0.74, 0.55, 0.17),
    ),
    "ines": Person(
        Face((0.7, 0.5, 0.37), (0.09, 0.075, 0.075), (0.3, 0.18, 0.09), "bob", rugged=0.12, nose=0.95, lips=1.25),
        Body(
            PLAYER,
            0.32,
            0.225,
            0.26,
            0.82,
            0.95,
            _knitted_jumper,
            (0.33, 0.24, 0.22),
            sleeve=0.6,
            bust=0.05,
            collar=0.036,
        ),
        ((0.16, 0.11, 0.09), (0.1, 0.09, 0.08)),
        (0.2, 0.43, 0.47),
    ),
}


def write_skin(name, texture, gloss):
    """Writes a texture and the material that shows it; returns the material's name."""
    asset = f"characters/{name}"
    write_texture(asset, np.round(texture * 85) / 85)  # fewer levels make a much smaller file
    write_material(asset, albedo=asset, gloss=gloss)
    return asset


def _make(name, person):
    slightness = 0.88 + 0.12 * person.face.rugged
    pieces = {
        "head": human_head(PLAYER, person.face),
        "body": person.body.piece(),
        "hands": limbs.hand(PLAYER, partial(limbs.paint_hand, skin=person.face.skin), girth=person.body.arms * 0.93),
        "shoes": limbs.shoe(PLAYER, *person.shoes, size=slightness),
    }
    surfaces, texture = meshing.build(pieces, TEXTURE_SIZE)
    material = write_skin(name, texture, gloss=0.12)
    headless = surfaces["body"] + surfaces["hands"] + surfaces["shoes"]
    gltf.write_skinned(name, PLAYER, surfaces["head"] + headless, material)
    gltf.write_skinned(f"{name}_headless", PLAYER, headless, material)


for _name, _person in PEOPLE.items():
    register(__package__, _name, partial(_make, _name, _person))
