"""The arms that hold a weapon or a throwable in front of the camera: posed once, with the grip at the origin."""

from dataclasses import replace
from functools import partial

import numpy as np
from common.files import write_material
from common.noise import mix, smoothstep
from common.recipes import recipe

from . import gltf, limbs, meshing
from .fields import band, grain, limb, mottle, overlap, stripes, tone
from .libraries import PLAYER_RIG, UNDER_BARREL
from .player_moves import STAND
from .players import PEOPLE, write_skin
from .rig import reach
from .skeleton import PLAYER, unit

TEXTURE_SIZE = 512
CUFF_Z, SLEEVE_END_Z = -0.07, -1.15  # long enough to leave the picture


def _folds(p):
    return (0.7 - np.abs(grain(p + np.outer(p[:, 1], (0, 0, 0.5)), (0.3, 0.3, 0.11)))) * smoothstep(
        -0.14, -0.22, p[:, 2]
    )


def _sleeve_shape(p):
    radii = (0.066, 0.09, 0.102, 0.11, 0.116, 0.12, 0.124, 0.128)
    return overlap(
        0.015, limb(p * (1.1, 1, 1), (0, 0, CUFF_Z), (0, 0, SLEEVE_END_Z), *radii) - 0.008 * _folds(p), p[:, 2] - CUFF_Z
    )


def _paint_sleeve(p, colour):
    ribs = band(p[:, 2], CUFF_Z - 0.03, 0.05) * (0.15 + 0.15 * stripes(np.arctan2(p[:, 0], p[:, 1]), 0.3, 0.07, 0.04))
    cloth = tone(colour, 1 - ribs + 0.1 * _folds(p) + 0.04 * grain(p, 0.008))
    return mix(cloth, (0.2, 0.17, 0.13), 0.4 * smoothstep(0.2, 2, mottle(p, 0.2, 6)))


def _pieces(person):
    hand = limbs.hand(PLAYER, partial(limbs.paint_hand, skin=person.face.skin), girth=0.9, triangles=900)
    hand = replace(hand, bounds=((-0.15, -0.16, -0.16), hand.bounds[1]), cell=0.004)
    paint = partial(_paint_sleeve, colour=person.sleeve)
    bounds = ((-0.17, -0.17, SLEEVE_END_Z - 0.16), (0.17, 0.17, 0))
    sleeve = replace(hand, shape=_sleeve_shape, paint=paint, bounds=bounds, cell=0.008, triangles=320, detail=0.9)
    return {"hand": hand, "sleeve": sleeve}


def _posed(surface, side, hold, fist, to_elbow):
    """The surface with its grip at the origin, turned as `hold` says, and its forearm running along `to_elbow`."""
    pose = PLAYER_RIG.pose(STAND | {f"hand_{side.lower()}": hold, "fist": (fist, fist)})
    hand, wrist = pose[f"Hand.{side}"]
    ahead = -unit(np.array(to_elbow))
    across = unit(np.cross(hand[:, 1], ahead))
    rest = PLAYER.bones[f"Hand.{side}"].rotation
    forearm = np.column_stack([across, np.cross(ahead, across), ahead]) @ rest.T
    pose[f"Forearm.{side}"] = (forearm, wrist + forearm @ (PLAYER[f"Forearm.{side}"] - PLAYER[f"Hand.{side}"]))
    positions = np.zeros_like(surface.positions)
    for name, share in surface.weights.items():
        bone, (rotation, position) = PLAYER.bones[name], pose[name]
        positions += share[:, None] * ((surface.positions - bone.position) @ bone.rotation @ rotation.T + position)
    return replace(surface, positions=positions - pose[f"Grip.{side}"][1])


@recipe
def arms():
    for name, person in PEOPLE.items():
        surfaces, texture = meshing.build(_pieces(person), TEXTURE_SIZE)
        write_skin(f"arms_{name}", texture, gloss=0.12)
    material = "characters/arms"
    write_material(material, albedo="characters/arms_elias", gloss=0.12)
    right = [_posed(pair[0], "R", reach(0.3, 2.4, 0.8), 0.85, (0.3, -0.35, -1)) for pair in surfaces.values()]
    left = [_posed(pair[1], "L", UNDER_BARREL, 0.5, (-0.6, -0.55, -0.8)) for pair in surfaces.values()]
    origin = np.zeros(3)
    gltf.write_rigid("hand_right", {"RightArm": (origin, right)}, material)
    gltf.write_rigid("hand_left", {"LeftArm": (origin, left)}, material)
