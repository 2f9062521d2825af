"""What a player does with the hands: working devices, and holding things.

Where a device tilts the camera itself, the head looks down by that much less.
"""

import numpy as np

from .motion import breathing, key, keyed, step
from .player_moves import STAND, bent
from .rig import both, carry, foot, opposite, reach
from .skeleton import turn

CONTROL_HEIGHT = 2.4
LOOK_AT_CONTROL = 33  # degrees down
WHEEL_RADIUS = 0.35
FUSE_SLOTS = (-0.45, -0.15, 0.15, 0.45)


def _operate(length, first, last, *keys, tilt=0, lean=7):
    """Leans towards a device and watches its control from `first` to `last`."""
    leaning = bent(0.06, -0.05, lean, LOOK_AT_CONTROL - tilt) | {"chest": (lean, -12, 0)}
    return keyed(length, STAND, key((first, last), **leaning), *keys)


def _lever(start, stop):
    return _operate(
        1.5,
        0.4,
        1.0,
        key(
            0.45, hand_r=reach(0, start, 1.05, -10, 0, 90), head=(LOOK_AT_CONTROL + (CONTROL_HEIGHT - start) * 25, 0, 0)
        ),
        key(0.7, hand_r=reach(0, CONTROL_HEIGHT, 0.92, -10, 0, 90)),
        key((0.95, 1.05), hand_r=reach(0, stop, 1.05, -10, 0, 90)),
        key(1.0, head=(LOOK_AT_CONTROL + (CONTROL_HEIGHT - stop) * 25, 0, 0)),
        key((0.3, 1.15), fist=(0.3, 0.1)),
        key((0.45, 1.02), fist=(0.3, 0.9)),
    )


def _on_wheel(time, clockwise, fist=0.9, z=1.1):
    x, y = WHEEL_RADIUS * np.cos(np.radians(clockwise)), -WHEEL_RADIUS * np.sin(np.radians(clockwise))
    right, left = (reach(sign * x, CONTROL_HEIGHT + sign * y, z, -10, 0, -clockwise) for sign in (1, -1))
    return key(time, hand_r=right, hand_l=left, fist=(fist, fist), chest=(10, 0, -clockwise / 5))


def _stroke(start, stop, way):
    return sum((_on_wheel(time, way * angle) for time, angle in zip(np.linspace(start, stop, 3), (-35, 0, 35))), [])


def _wheels():
    strokes = [_stroke(start, start + 0.55, 1) for start in (0.45, 1.32, 2.2)]
    regrips = [_on_wheel(time, 0, fist=0.2, z=0.92) for time in (1.16, 2.04)]
    return {
        "valve": _operate(3.3, 0.45, 2.75, *strokes, *regrips),
        "wheel_on": _operate(1.5, 0.45, 1.05, _stroke(0.45, 1.05, 1)),
        "wheel_off": _operate(1.5, 0.45, 1.05, _stroke(0.45, 1.05, -1)),
    }


def _fuse(x):
    return _operate(
        1.2,
        0.35,
        0.75,
        key(0.3, hand_r=reach(x * 0.7 + 0.1, 2.42, 0.9, -10, 0, 0), fist=(0.3, 0.7)),
        key((0.5, 0.6), hand_r=reach(x, CONTROL_HEIGHT, 1.2), fist=(0.3, 0.7), chest=(12, x * 30 - 16, 0)),
        key(0.8, hand_r=reach(x * 0.7 + 0.1, 2.3, 0.85, 0, 0, 20), fist=(0.3, 0.1)),
    )


def _typing():
    taps = []
    for beat, time in enumerate(np.arange(1.1, 2.31, 0.12)):
        right, left = (
            reach(0.17 + 0.05 * np.sin(beat * 2.1 + n), 2.19 + 0.07 * ((beat + n) % 2), 1.0, 5, -10, 90) for n in (0, 1)
        )
        taps += key(time, hand_r=right, hand_l=opposite(left), fist=(0.3, 0.3))
    return taps


def _panels():
    def press(z):
        return reach(0.06, CONTROL_HEIGHT + 0.02, z, -20, -10, 70)

    def card(y):
        return reach(0, y, 1.15, -5, -5, 0)

    def bow(turned):
        return reach(0, CONTROL_HEIGHT, 1.17, 0, 0, 25 - turned)

    drive = key((0.6, 0.7), hand_r=reach(0.3, CONTROL_HEIGHT, 1.2, 0, 0, 60), fist=(0.3, 0.7)) + key(
        0.6, hand_l=STAND["hand_l"]
    )
    return {
        "button": _operate(
            0.9,
            0.3,
            0.55,
            key(0.27, hand_r=press(0.95)),
            key((0.4, 0.5), hand_r=press(1.13)),
            key((0.2, 0.6), fist=(0.3, 1), point=1),
            tilt=20,
        ),
        "key": _operate(
            1.6,
            0.4,
            1.1,
            key((0.45, 0.6), hand_r=bow(0)),
            key((1.0, 1.1), hand_r=bow(90)),
            key((0.3, 1.1), fist=(0.3, 0.75)),
            tilt=40,
        ),
        "card": _operate(
            1.2,
            0.35,
            0.8,
            key(0.4, hand_r=card(2.6)),
            key(0.75, hand_r=card(2.2)),
            key((0.1, 1.1), fist=(0.3, 0.65)),
            tilt=15,
            lean=10,
        ),
        "server": _operate(3.0, 0.5, 2.4, drive, _typing(), key((1.1, 2.3), chest=(9, 0, 0)), tilt=25),
        **{f"fuse{number}": _fuse(x) for number, x in enumerate(FUSE_SLOTS, 1)},
    }


def _generator():
    ready = STAND | bent(0.42, 0.12, 46, 50) | {"foot_l": foot(-0.28, 0, 0.4), "fist": (0.1, 1)}
    ready |= {"hand_r": reach(0.1, 1.4, 1.15, 35, 0, 90), "hand_l": reach(-0.5, 1.6, 1.25, 10, 0, -90)}
    pulled = {
        "hand_r": reach(0.55, 2.2, 0.2, 30, -10, 60),
        "chest": (26, 38, 0),
        "head": (40, 4, -3),
        "hips": (0.04, -0.3, -0.15),
    }
    snagged = {"hand_r": reach(0.3, 1.75, 0.75, 35, 0, 80), "chest": (40, 14, 0), "head": (46, 0, 4)}

    def standing_up(length, start, *keys):
        return keyed(
            length, ready, *keys, step("foot_l", start, length - 0.1, ready["foot_l"], STAND["foot_l"], 0.1), end=STAND
        )

    return {
        "cord_reach": keyed(
            1.1,
            STAND,
            step("foot_l", 0.05, 0.45, STAND["foot_l"], ready["foot_l"]),
            key(0.5, fist=(0.1, 0.1)),
            key(0.7, **ready),
            end=ready,
        ),
        "cord": breathing(ready, length=2.4),
        "cord_pull": keyed(1.0, ready, key((0.3, 0.38), **pulled)),
        "cord_miss": keyed(0.8, ready, key((0.16, 0.3), **snagged)),
        "cord_start": standing_up(1.8, 1.1, key((0.3, 0.45), **pulled), key(1.0, **bent(0.3, 0.1, 26, 38))),
        "cord_leave": standing_up(0.9, 0.3),
    }


def _pour():
    def can(tip, y=2.0):
        handle = (0.1, y, 1.05)
        flank = handle + turn(tip) @ (-0.14, -0.42, 0)
        return {"hand_r": reach(*handle, tip), "hand_l": reach(*flank, 35, 10, 15)}

    glugs = [key(time, **can(48 + 5 * beat + 5 * (beat % 2))) for beat, time in enumerate(np.linspace(1.6, 4.2, 7))]
    holding = key((0.9, 5.0), **bent(0.2, 0.08, 24, 55), fist=(0.35, 1))
    return keyed(6.2, STAND, holding, key((0.9, 5.1), **can(0, 1.9)), *glugs)


def _camera():
    filming = STAND | {
        "hand_r": reach(0.17, 3.0, 0.55, -5, 0, 0),
        "hand_l": reach(-0.02, 2.85, 0.6, -15, 40, 60),
        "fist": (0.4, 0.7),
    }
    tucked = STAND | both(carry(0.42, 1.56, -0.35, 100, 0, 0))
    shown = {"hand_r": reach(0.12, 2.62, 0.8, -15, -35, 0), "fist": (0.6, 0.7)}
    at_hatch, at_pocket = reach(-0.06, 2.6, 0.7, -20, 45, 0), reach(-0.4, 1.85, 0.25, 60, 0, 0)
    swap = [
        key((0.35, 1.8), **shown),
        key((0.4, 0.5), hand_l=at_hatch),
        key(0.85, hand_l=at_pocket),
        key((1.25, 1.6), hand_l=at_hatch),
    ]
    return {
        "camera_on": keyed(0.5, STAND, end=filming),
        "camera_off": keyed(0.4, filming, end=STAND),
        "arms_back": keyed(0.1, tucked),
        "battery": keyed(2.2, tucked, *swap),
    }


def _weapons():
    shotgun = STAND | {"hand_r": reach(0.22, 2.42, 0.38, 0, -8, 0), "support": 1, "fist": (0.55, 0.9)}
    pistol = STAND | {
        "hand_r": reach(0.08, 2.68, 1.0),
        "hand_l": reach(0.02, 2.62, 0.98, 0, 15, 15),
        "fist": (0.7, 0.9),
    }
    pipe = STAND | {"hand_r": reach(0.45, 2.15, 0.65, 12, 0, 0), "fist": (0.4, 1)}
    at_belt = reach(-0.35, 1.85, 0.2, 60, 0, 0)
    wound_up = reach(0.55, 3.2, -0.05, -85, 10, 0)
    return {
        "shotgun": keyed(0.5, shotgun),
        "shotgun_fire": keyed(0.6, shotgun, key(0.07, hand_r=reach(0.23, 2.47, 0.24, -16, -8, 0))),
        "shotgun_reload": keyed(
            1.4,
            shotgun,
            key((0.3, 1.1), support=0),
            key((0.3, 0.8), hand_l=at_belt),
            key((0.55, 1.1), hand_l=reach(0.1, 2.3, 0.7, 0, 40, 60)),
        ),
        "pistol": keyed(0.5, pistol),
        "pistol_fire": keyed(
            0.35, pistol, key(0.06, hand_r=reach(0.08, 2.78, 0.9, -22), hand_l=reach(0.02, 2.72, 0.89, -22, 15, 15))
        ),
        "pistol_reload": keyed(
            1.5,
            pistol,
            key((0.3, 1.2), hand_r=reach(0.15, 2.5, 0.65, -35, -20, -20)),
            key(0.5, hand_l=at_belt),
            key((0.95, 1.1), hand_l=reach(0.06, 2.32, 0.7, -20, 40, 50)),
        ),
        "pipe": keyed(0.5, pipe),
        "pipe_swing": keyed(
            0.8,
            pipe,
            key(0.2, hand_r=wound_up),
            key(0.32, hand_r=reach(0.25, 2.8, 1.0, 25, -10, 0)),
            key(0.44, hand_r=reach(-0.15, 2.0, 0.8, 80, -40, 0)),
        ),
        "throw": keyed(
            1.0,
            STAND,
            key(0.38, hand_r=wound_up, fist=(0.3, 0.8)),
            key(0.55, hand_r=reach(0.3, 3.0, 1.0, -25, 0, 80), fist=(0.3, 0)),
        ),
        "holster": keyed(0.3, STAND),
    }


def clips():
    low, high = CONTROL_HEIGHT - 0.35, CONTROL_HEIGHT + 0.35
    levers = {"lever_on": _lever(low, high), "lever_off": _lever(high, low)}
    return {**levers, **_wheels(), **_panels(), **_generator(), "pour": _pour(), **_camera(), **_weapons()}
