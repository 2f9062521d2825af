"""The orderly: a stooped giant in a butcher's apron, with a restraint mask strapped to his face."""

import numpy as np
from common.noise import mix, smoothstep
from common.recipes import recipe

from . import chainsaw, gltf, limbs, meshing
from .bodies import Body
from .chainsaw import BLOOD
from .fields import ball, band, blend, carve, column, ellipsoid, folded, grain, inside, length, limb, mottle, overlap
from .fields import spot, stripes, tone, union
from .heads import Face, complexion, head_piece, skull
from .players import TEXTURE_SIZE, write_skin
from .skeleton import ENEMY, SIDES

SKIN = (0.52, 0.48, 0.43)
LEATHER = (0.16, 0.1, 0.07)
FACE = Face(SKIN, hair=(0, 0, 0), iris=(0, 0, 0), style="", rugged=1.7)
APRON_HEM, APRON_TOP, APRON_TIE = 0.98, 2.66, 2.12


def _bloodied(colour, p, amount, size=1.0):
    """Soaked patches that run downwards, and a fine spray."""
    wet = (
        0.75 * mottle(p, np.multiply((0.22, 0.4, 0.22), size), 8)
        + 0.4 * grain(p, np.multiply((0.03, 0.6, 0.03), size))
        + amount
    )
    colour = mix(colour, (0.36, 0.2, 0.12), 0.5 * smoothstep(0.2, 1.0, wet))
    spray = smoothstep(2.2, 2.5, grain(p, 0.025 * size, 9) + 0.5 * amount)
    return mix(colour, tone(BLOOD, 1.35 - 0.3 * wet.clip(0, 2.5)), smoothstep(0.85, 1.05, wet) + spray)


def _sockets(q):
    slanted = q - np.outer(q[:, 0] - 0.066, (0, 0.35, 0))
    return ellipsoid(slanted, (0.068, -0.002, 0.19), (0.043, 0.029, 0.075))


def _mouth(q):
    return ellipsoid(q - np.outer(q[:, 0] ** 2, (0, 3.0, 0)), (0, -0.15, 0.2), (0.088, 0.04, 0.07))


def _mask(p):
    q = folded(p)
    shell = blend(
        0.05,
        ellipsoid(q, (0, 0.02, 0.04), (0.158, 0.19, 0.165)),
        ellipsoid(q, (0, -0.135, 0.09), (0.125, 0.125, 0.135)),
    )
    scowl = limb(q, (0.012, 0.022, 0.195), (0.11, 0.062, 0.145), 0.021)
    shell = blend(
        0.022,
        shell,
        scowl,
        limb(q, (0, 0.01, 0.195), (0, -0.06, 0.222), 0.012, 0.022),
        ball(q, (0.1, -0.055, 0.135), 0.04),
    )
    shell = carve(0.01, overlap(0.01, shell, 0.035 - q[:, 2], q[:, 1] - 0.165), _sockets(q), _mouth(q))
    return union(shell, _bars(q))


def _bars(q):
    return union(
        *(limb(q, (x, -0.105, z), (x, -0.19, z - 0.006), 0.0065) for x, z in ((0, 0.222), (0.032, 0.216), (0.062, 0.2)))
    )


def _straps(p):
    return (
        band(p[:, 1] + 0.15 * p[:, 2], 0.07, 0.02)
        + band(p[:, 1] + 0.45 * p[:, 2], -0.115, 0.018)
        + band(p[:, 0], 0, 0.02) * (p[:, 1] > 0.08)
    )


def _head_shape(p):
    bull_neck = limb(p, (0, -0.12, -0.05), (0, -0.36, -0.12), 0.115, 0.15)
    return union(blend(0.04, skull(p, FACE), bull_neck) - 0.007 * _straps(p).clip(0, 1), _mask(p))


def _flesh(p):
    veins = band(grain(p, 0.09, 4), 0, 0.03, 0.1)
    colour = mix(complexion(p, SKIN), (0.4, 0.27, 0.3), 0.6 * smoothstep(0.4, 1.8, mottle(p, 0.12, 2)))
    return mix(colour, (0.3, 0.31, 0.38), 0.35 * veins)


def _paint_head(p):
    q = folded(p)
    scar = p[:, 0] - 0.07 - 0.02 * np.sin(p[:, 2] * 22)
    stitches = (band(scar, 0, 0.003) + band(scar, 0, 0.016) * stripes(p[:, 2], 0.028, 0.002)) * (p[:, 1] > 0)
    colour = mix(mix(_flesh(p), BLOOD, stitches), LEATHER, _straps(p))
    enamel = mix((0.86, 0.82, 0.7), (0.45, 0.36, 0.22), 0.6 * smoothstep(0, 2, mottle(p, 0.07, 3)))
    enamel = tone(enamel, 1 - 0.7 * band(grain(p, 0.14, 5) + 0.15 * grain(p, 0.02), 0, 0.015, 0.03))
    tears = (
        band(q[:, 0], 0.07, 0.022, 0.015)
        * band(p[:, 1], -0.05, 0.05, 0.03)
        * smoothstep(-0.6, 0.6, grain(p, (0.012, 0.25, 0.2)))
    )
    enamel = mix(enamel, (0.08, 0.04, 0.03), 0.85 * tears + inside(_sockets(q) - 0.008, 0.012))
    colour = mix(colour, _bloodied(enamel, p, -0.7 - 6 * p[:, 1], size=0.3), inside(_mask(p) - 0.003))
    colour = mix(colour, (0.02, 0.012, 0.012), inside(union(_sockets(q), _mouth(q)) - 0.002))
    teeth = band(np.abs(p[:, 1] + 0.148 - 3 * q[:, 0] ** 2), 0.013, 0.01) * stripes(p[:, 0], 0.017, 0.006, 0.002)
    colour = mix(colour, (0.85, 0.76, 0.52), teeth * inside(_mouth(q) + 0.004))
    pupil = np.hypot(q[:, 0] - 0.062, q[:, 1])
    colour = mix(colour, (1.9, 1.75, 1.3), band(pupil, 0.005, 0.002, 0.0015) * (p[:, 2] > 0.1))
    return mix(colour, (0.4, 0.36, 0.32), inside(_bars(q) - 0.003))


def _tunic(p, body):
    colour = tone((0.28, 0.34, 0.32), 1 + 0.14 * mottle(p, 0.2, 1) + 0.12 * body.folds(p))
    colour = mix(colour, (0.25, 0.25, 0.18), 0.7 * spot(folded(p), (0.42, 2.4, 0), (0.2, 0.25, 0.3)))
    braces = band(np.abs(p[:, 0]), np.where(p[:, 2] > 0, 0.22, 0.33 * np.abs(p[:, 1] - 2.38) + 0.02), 0.032) * (
        p[:, 1] > APRON_TIE
    )
    tie = band(p[:, 1], APRON_TIE, 0.04) * (np.abs(p[:, 0]) < 0.6)
    return mix(_bloodied(colour, p, -0.5), LEATHER, braces + tie)


def _hump(p):
    return blend(
        0.1,
        ellipsoid(p, (0, 2.7, -0.04), (0.36, 0.29, 0.32)),
        ellipsoid(folded(p), (0.52, 2.68, -0.02), (0.21, 0.2, 0.21)),
    )


BODY = Body(
    ENEMY, 0.44, 0.46, 0.5, 1.62, 1.42, _tunic, (0.22, 0.26, 0.25), hem=1.72, sleeve=0.16, belly=0.22, extra=_hump
)


def _apron_shape(p):
    y = p[:, 1]
    drape = column(
        p,
        [
            (0.8, 0.54, -0.3, 0.36),
            (1.7, 0.52, -0.3, 0.41),
            (2.15, 0.5, -0.3, 0.44),
            (2.5, 0.53, -0.3, 0.42),
            (2.8, 0.5, -0.3, 0.22),
        ],
    )
    drape += 0.016 * grain(p, (0.16, 1.5, 0.3)) * smoothstep(2.2, 1.2, y)
    half_width = np.interp(y, [2.05, 2.35, APRON_TOP], [0.6, 0.33, 0.26])
    hem = APRON_HEM + 0.03 * grain(p, (0.1, 1, 0.1), 3) - y
    return overlap(
        0.015, np.abs(drape + 0.008) - 0.024, np.abs(p[:, 0]) - half_width, hem, y - APRON_TOP, 0.02 - p[:, 2]
    )


def _paint_apron(p):
    colour = tone((0.62, 0.58, 0.49), 1 + 0.1 * mottle(p, (0.16, 0.4, 0.16)) + 0.035 * grain(p, 0.012))
    colour = mix(
        colour, (0.24, 0.18, 0.12), 0.6 * smoothstep(0, 2, mottle(p, 0.25, 4) + 2 * smoothstep(1.5, 0.9, p[:, 1]))
    )
    pocket = np.abs(p[:, :2] - (0, 1.78)) - (0.2, 0.14)
    colour = tone(colour, 1 - 0.4 * band(pocket.max(1), 0, 0.005))
    colour = _bloodied(colour, p, 1.5 * spot(p, (0.06, 1.9, 0.4), (0.33, 0.75, 1)) - 0.25)
    rivets = inside(length((folded(p) - (0.21, APRON_TOP - 0.06, 0)) * (1, 1, 0)) - 0.022)
    return mix(colour, LEATHER, band(p[:, 1], APRON_TIE, 0.035) + rivets)


def _apron_weights(p):
    legs = smoothstep(1.95, 1.45, p[:, 1])
    weights = {bone: share * (1 - legs) for bone, share in BODY.spine_weights(p).items()}
    return weights | {f"Thigh.{side}": legs * smoothstep(-0.2, 0.2, p[:, 0] * sign) for side, sign in SIDES.items()}


def _paint_arm(p):
    glove = tone((0.13, 0.11, 0.1), 1 + 0.2 * mottle(p, 0.05))
    return _bloodied(
        mix(_flesh(p), glove, inside(-0.07 - p[:, 2])), p[:, [0, 2, 1]], 0.5 + 2.5 * p[:, 2].clip(-1, 0), size=0.4
    )


@recipe
def orderly():
    apron_bounds = ((-0.65, 0.85, -0.03), (0.65, 2.72, 0.55))
    pieces = {
        "head": head_piece(ENEMY, _head_shape, _paint_head, size=1.15),
        "body": BODY.piece(),
        "apron": meshing.Piece(_apron_shape, _paint_apron, _apron_weights, apron_bounds, 0.012, 460),
        "hands": limbs.hand(ENEMY, _paint_arm, girth=1.38, triangles=340),
        "boots": limbs.shoe(ENEMY, (0.1, 0.1, 0.1), (0.16, 0.11, 0.08), size=1.35),
        "chainsaw": chainsaw.piece(ENEMY),
    }
    surfaces, texture = meshing.build(pieces, TEXTURE_SIZE, ENEMY.scale)
    gltf.write_skinned("orderly", ENEMY, sum(surfaces.values(), []), write_skin("orderly", texture, gloss=0.3))
