"""A clothed trunk with its sleeves and trouser legs, as one piece."""

from dataclasses import dataclass
from typing import Callable

import numpy as np
from common.noise import mix, smoothstep

from .fields import along, band, blend, carve, column, ellipsoid, folded, grain, inside, length, limb, mottle, overlap
from .fields import spot, tone, union
from .meshing import Piece
from .skeleton import SIDES, Skeleton

CLOTH = 0.018  # how far the top stands off the trousers


@dataclass
class Body:
    skeleton: Skeleton
    hips: float  # half widths
    waist: float
    chest: float
    arms: float  # girths, 1 for an average man
    legs: float
    top: Callable  # (points, body) -> colours
    trousers: tuple
    hem: float = 1.8  # height of the top's lower edge
    sleeve: float = 0.93  # how much of the forearm it covers
    belly: float = 0.0
    bust: float = 0.0
    collar: float = 0.03  # thickness
    extra: Callable = None  # points -> distances: a hood, a hump

    def joints(self, *bones):
        return [self.skeleton.sculpted(f"{bone}.R") for bone in bones]

    def down_forearm(self, p):
        """0 at the elbow, 1 at the wrist."""
        return along(folded(p), *self.joints("Forearm", "Hand"))

    def trunk(self, p):
        deep = self.chest * 0.62
        sections = [
            (1.62, self.hips * 0.75, -0.13, 0.11),
            (1.8, self.hips, -self.hips * 0.72, 0.17 + self.belly * 0.5),
            (2.15, self.waist, -self.waist * 0.58, 0.175 + self.belly),
            (2.5, self.chest, -deep, deep + self.belly * 0.3),
            (2.72, self.chest * 0.95, -deep * 0.92, deep * 0.62),
            (2.84, 0.13, -0.13, 0.05),
        ]
        q = folded(p)
        shoulder = limb(q, (0.05, 2.8, -0.05), self.joints("UpperArm")[0], 0.07 * self.arms, 0.095 * self.arms)
        mass = blend(0.06, column(p, sections), shoulder)
        if self.bust:
            mass = blend(0.08, mass, ellipsoid(q, (0.11, 2.44, 0.09 + self.bust), (0.105, 0.105, 0.1)))
        return blend(0.04, mass, self.extra(p)) if self.extra else mass

    def arm(self, p):
        q = folded(p)
        top, elbow, wrist = self.joints("UpperArm", "Forearm", "Hand")
        upper = limb(q, top, elbow, *np.multiply((0.112, 0.116, 0.108, 0.098), self.arms))
        lower = limb(q, elbow, wrist, *np.multiply((0.098, 0.104, 0.09, 0.074), self.arms))
        t = self.down_forearm(p)
        cuff = 0.012 * band(t, self.sleeve - 0.07, 0.08, 0.03)
        return overlap(0.015, union(upper, lower) - cuff, (t - self.sleeve) * np.linalg.norm(wrist - elbow))

    def leg(self, p):
        q = folded(p)
        hip, knee, ankle = self.joints("Thigh", "Shin", "Foot")
        thigh = limb(q, hip - (0.01, 0.04, 0), knee, *np.multiply((0.165, 0.166, 0.146, 0.122), self.legs))
        calf = limb(q, knee, ankle, *np.multiply((0.122, 0.128, 0.112, 0.1, 0.106), self.legs))
        return overlap(0.015, union(thigh, calf), 0.2 - p[:, 1])

    def folds(self, p):
        """Ridges in the cloth, deepest where the joints bunch it."""
        q = folded(p)
        elbow, knee, ankle = self.joints("Forearm", "Shin", "Foot")
        bunched = (
            spot(q, elbow, 0.26)
            + spot(q, knee, 0.24)
            + spot(q, ankle, 0.32)
            + 0.7 * spot(q, (0.2, 1.9, 0), (0.5, 0.25, 0.5))
        )
        creases = 0.7 - np.abs(grain(p + np.outer(q[:, 0] + p[:, 2], (0, -0.4, 0)), (0.36, 0.11, 0.36)))
        return creases * (0.15 + bunched) + 0.35 * grain(p, (0.12, 0.6, 0.12), 2)

    def neckline(self, p):
        """Distance to the ring on which the collar lies."""
        q = p - self.skeleton.sculpted("Neck")
        return np.hypot(length(q * (1, 0, 0.92)) - 0.115 * max(self.arms, 0.9), q[:, 1] + 0.35 * q[:, 2] - 0.005)

    def shape(self, p):
        lower = blend(0.05, self.trunk(p), self.leg(p)) - CLOTH * smoothstep(-0.012, 0.012, p[:, 1] - self.hem)
        mass = blend(0.035, lower, self.arm(p)) - 0.007 * self.folds(p)
        mass = carve(0.02, mass, ellipsoid(p, self.skeleton.sculpted("Neck") + (0, 0.06, 0.04), (0.1, 0.11, 0.11)))
        return blend(0.02, mass, self.neckline(p) - self.collar)

    def paint(self, p):
        q = folded(p)
        _, knee, _ = self.joints("Thigh", "Shin", "Foot")
        worn = 0.3 * spot(q, knee + (0, 0.15, 0.14), (0.12, 0.45, 0.1))
        seams = band(p[:, 2], 0, 0.004) + band(q[:, 0], 0.025, 0.003) * (p[:, 2] > 0) * (p[:, 1] > 1.62)
        pockets = band(length((q - (self.hips, 1.86, 0)) * (1, 1, 0)), 0.16, 0.004)
        trousers = tone(self.trousers, 1 + worn - 0.3 * (seams + pockets) + 0.05 * grain(p, (0.008, 0.05, 0.008)))
        top = inside(self.hem - 0.008 - p[:, 1]) + inside(self.arm(p) - 0.03) * (q[:, 0] > self.hips + 0.1)
        colour = mix(trousers, self.top(p, self), top)
        grime = smoothstep(0.3, 2.2, mottle(p, 0.35, 6) + smoothstep(0.8, 0.1, p[:, 1]))
        return tone(mix(colour, (0.2, 0.17, 0.13), 0.4 * grime), 1 + 0.075 * self.folds(p) + 0.022 * grain(p, 0.012))

    def spine_weights(self, p):
        spine, chest = smoothstep(1.9, 2.2, p[:, 1]), smoothstep(2.2, 2.55, p[:, 1])
        return {"Hips": 1 - spine, "Spine": spine - chest, "Chest": chest}

    def weights(self, p):
        q = folded(p)
        top, _, _ = self.joints("UpperArm", "Forearm", "Hand")
        arm = smoothstep(-0.07, 0.07, self.trunk(p) - self.arm(p)) * smoothstep(top[0] - 0.14, top[0] + 0.04, q[:, 0])
        arm = np.maximum(arm, smoothstep(top[0] - 0.06, top[0] + 0.12, q[:, 0]) * (p[:, 1] > top[1] - 0.05))
        leg = smoothstep(1.95, 1.55, p[:, 1]) * (1 - arm)
        shoulder = smoothstep(0.12, top[0], q[:, 0]) * smoothstep(2.45, 2.7, p[:, 1]) * (1 - arm)
        forearm, shin = smoothstep(-0.16, 0.14, self.down_forearm(p)), smoothstep(1.08, 0.86, p[:, 1])
        weights = {bone: share * (1 - arm - leg - shoulder) for bone, share in self.spine_weights(p).items()}
        limbs = {"Shoulder": shoulder, "UpperArm": arm * (1 - forearm), "Forearm": arm * forearm}
        limbs.update(Thigh=leg * (1 - shin), Shin=leg * shin)
        for side, sign in SIDES.items():
            here = smoothstep(-0.03, 0.03, p[:, 0] * sign)
            weights.update({f"{bone}.{side}": share * here for bone, share in limbs.items()})
        return weights

    def piece(self):
        reach = self.joints("Hand")[0][0] + 0.15
        bounds = ((-reach, 0.15, -0.48), (reach, 3.15, 0.36 + self.belly))
        return Piece(self.shape, self.paint, self.weights, bounds, 0.018, 2300)
