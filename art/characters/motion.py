"""Clips as controls over time: keyed by hand, or worked out for a gait."""

from dataclasses import dataclass
from typing import Callable

import numpy as np
from common.noise import smoothstep
from scipy.interpolate import PchipInterpolator

from .rig import foot
from .skeleton import FORWARD, SIDES, turn

FEET = {f"foot_{side.lower()}": sign for side, sign in SIDES.items()}
UPRIGHT = {name: (0, 0, 0) for name in ("hips", "pelvis", "chest", "head")}
UPRIGHT.update(root=(0, 0, 0, 0), fist=(0.3, 0.3), point=0, support=0)


@dataclass
class Clip:
    length: float
    at: Callable  # seconds -> controls
    rate: int = 24  # keys a second

    def times(self):
        return np.linspace(0, self.length, max(round(self.length * self.rate), 1) + 1)


def key(times, **controls):
    """Sets some controls at a time, or holds them over a (first, last) span."""
    return [(time, controls) for time in np.atleast_1d(times)]


def step(name, start, end, origin, target, lift=0.18):
    """A foot's arc from one footprint to the next."""
    middle = np.add(origin, target) / 2 + (0, lift, 0, 12, 0)
    return key(start, **{name: origin}) + key((start + end) / 2, **{name: middle}) + key(end, **{name: target})


def moved(footprint, root):
    """A footprint carried along by the root's (x, y, z, yaw)."""
    return foot(*(root[:3] + turn(yaw=root[3]) @ footprint[:3]), footprint[3], footprint[4] + root[3])


def arrived(stance, root):
    return {**stance, "root": root, **{name: moved(stance[name], root) for name in FEET}}


def keyed(length, start, *keys, end=None):
    """Runs from the pose `start` to the pose `end` (or back to `start`). Each control eases through its own keys."""
    tracks = {name: {0: value, length: (end or start)[name]} for name, value in start.items()}
    for time, controls in sum(keys, []):
        for name, value in controls.items():
            tracks[name][time] = value
    curves = {name: PchipInterpolator(*zip(*sorted(track.items()))) for name, track in tracks.items()}
    return Clip(length, lambda time: {name: curve(time) for name, curve in curves.items()}, 30 if length < 2 else 15)


def nudged(controls, **offsets):
    return {**controls, **{name: np.add(controls[name], offset) for name, offset in offsets.items()}}


def swaying(length, stance, **waves):
    """A loop about a stance. Each wave is (cycles in the loop, amplitude for each of the control's values)."""

    def at(time):
        return nudged(
            stance,
            **{name: np.multiply(size, np.sin(2 * np.pi * n * time / length)) for name, (n, size) in waves.items()},
        )

    return Clip(length, at, rate=max(8, round(10 * max(n for n, _ in waves.values()) / length)))


def breathing(stance, length=3.6, depth=1.0):
    return swaying(
        length, stance, chest=(2, (1.2 * depth, 0, 0)), hips=(1, (0.012 * depth, 0, 0)), pelvis=(1, (0, 0, depth))
    )


@dataclass
class Gait:
    """Two steps. The left foot lands at the start and the right one half way; a planted foot does not move."""

    stance: dict
    speed: float
    cycle: float  # seconds
    contact: float = 0.5  # the share of the cycle that a foot is down
    lift: float = 0.22
    bob: float = 0.03  # negative for a run, which is lowest over the planted foot
    swing: tuple = (0.35, 0.35)  # of the left and the right hand
    roll: float = 0.0  # degrees that the shoulders rock
    trail: float = 0.16  # how far behind the hips a foot is in the middle of its contact
    heading: float = 0.0  # degrees between where it faces and where it goes
    twist: float = 0.0  # degrees that the hips turn towards that
    turning: float = 0.0  # degrees a second
    in_place: bool = False

    def _root(self, time):
        yaw = self.turning * time
        chord = self.speed * time * np.sinc(yaw / 360)
        return np.array([*(turn(yaw=self.heading + yaw / 2) @ FORWARD * chord), yaw])

    def _footprint(self, name, landing):
        x, _, _, _, yaw = self.stance[name]
        place = turn(yaw=self.twist) @ (0.8 * x, 0, 0) - turn(yaw=self.heading) @ FORWARD * self.trail
        return np.array(
            moved(foot(*place, 0, yaw / 2 + self.twist), self._root((landing + self.contact / 2) * self.cycle))
        )

    def _foot(self, name, phase):
        own = (phase + (FEET[name] > 0) / 2) % 1
        swing = max(own - self.contact, 0) / (1 - self.contact)
        here, there = (self._footprint(name, phase - own + later) for later in (0, 1))
        place = here + (there - here) * (0.7 * smoothstep(0, 1, swing) + 0.3 * swing)
        place[1] = self.lift * np.sin(np.pi * swing**0.75)
        effort, down = min(self.speed / 3, 1), self.contact
        if np.cos(np.radians(self.heading - self.twist)) > 0:
            place[3] = effort * np.interp(
                own, [0, 0.2 * down, 0.5 * down, down, down + 0.12, 0.9, 1], [-16, 0, 0, 44, 56, -8, -16]
            )
        else:
            place[3] = effort * np.interp(own, [0, 0.45 * down, 0.7 * down, down, 1], [38, 0, 0, -14, 38])
        return place

    def at(self, time):
        phase = time / self.cycle
        stride = (
            np.cos(2 * np.pi * phase) * min(self.speed / 3, 1) * np.cos(np.radians(self.heading))
        )  # 1: left foot ahead
        over_left = np.cos(2 * np.pi * (phase - self.contact / 2))
        left, right = (sign * size * stride for sign, size in zip((-1, 1), self.swing))
        controls = nudged(
            self.stance,
            hips=((-0.02 - 0.008 * self.roll) * over_left, self.bob * (2 * over_left**2 - 1), 0),
            pelvis=(0, self.twist + 9 * stride, -2.5 * over_left),
            chest=(0, 0.25 * self.twist - 6 * stride + 0.06 * self.turning, self.roll * over_left),
            head=(0, 0.15 * self.turning, 0.4 * self.roll * over_left),
            hand_l=(0, 0.3 * left + 0.7 * left**2, left, -65 * left, 0, 0, 0),
            hand_r=(0, 0.3 * right + 0.7 * right**2, right, -65 * right, 0, 0, 0),
        )
        root = self._root(time)
        feet = {name: self._foot(name, phase) for name in FEET}
        if self.in_place:
            return {**controls, **{name: moved(place, -root) for name, place in feet.items()}}
        return {**controls, **feet, "root": root}

    def clip(self):
        return Clip(self.cycle, self.at, rate=round(26 / self.cycle))
