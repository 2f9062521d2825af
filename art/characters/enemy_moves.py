"""How the orderly moves: a rolling, heavy tread, the saw trailing from one hand until he has someone to use it on."""

from dataclasses import replace

import numpy as np

from . import traversal
from .motion import UPRIGHT, Gait, arrived, key, keyed, step, swaying
from .rig import carry, foot, reach
from .skeleton import ENEMY

WALK_SPEED, RUN_SPEED, TURN_RATE = 3.0, 7.8, 150
LUNGE = 2.6  # overtakes a player who walks away, but not one who runs

STAND = UPRIGHT | {
    "hips": (0, -0.1, -0.08),
    "pelvis": (5, 0, 0),
    "chest": (15, 0, -3),
    "head": (6, 0, 8),
    "fist": (0.45, 1),
}
STAND |= {"foot_l": foot(-0.42, 0, 0.1, 0, -14), "foot_r": foot(0.42, 0, -0.1, 0, 14)}
STAND |= {"hand_l": carry(-0.85, 1.72, 0.05, 75, 0, -25), "hand_r": carry(0.85, 1.85, 0.0, 33, -4, 0)}
READY = STAND | {"hips": (0, -0.22, -0.12), "chest": (19, 22, 0), "head": (4, 0, -5), "support": 1, "fist": (0.9, 1)}
READY |= {"hand_r": carry(0.6, 2.3, 0.85, -14, -4, 12)}
SAW_UP = carry(0.85, 2.9, 0.55, -65, 5, 0)
SAW_BEHIND = carry(0.85, 2.0, -0.3, 15, 165, 0)
KNEELING = STAND | {"hips": (0, -1.1, -0.3), "pelvis": (15, 0, 0), "chest": (46, 0, 6), "head": (48, -8, 10)}
KNEELING |= {"foot_l": foot(-0.45, 0, 0.6, 0, -10), "foot_r": foot(0.4, 0, -1.55, 68, 5)}
KNEELING |= {"hand_r": reach(0.95, 0.7, 0.6, 12, 15, -15), "hand_l": carry(-0.25, 3.15, 0.75, -60, 50, 20)}
FALLING = STAND | {"hand_r": SAW_UP, "hand_l": carry(-1.4, 2.9, 0.4, 0, -40, -60), "head": (30, 0, 0)}
FALLING |= {"foot_l": foot(-0.42, 0.45, 0.35, 15), "foot_r": foot(0.42, 0.3, -0.2, 30)}


def _heaving(stance, length):
    return swaying(
        length,
        stance,
        chest=(2, (2.5, 0, 0)),
        head=(1, (0, 7, 6)),
        hips=(1, (0.04, 0, 0)),
        hand_r=(9, (0, 0.006, 0, 0.5, 0, 0, 0)),
    )


def _gaits():
    patrol = Gait(
        STAND | {"hips": (0, -0.22, 0)}, WALK_SPEED, 1.3, contact=0.56, lift=0.2, bob=0.05, swing=(0.4, 0.12), roll=5
    )
    stalk = replace(patrol, stance=READY, swing=(0, 0.05), roll=4)
    charging = READY | {"chest": (26, 18, 0), "hips": (0, -0.26, 0), "hand_r": carry(0.72, 2.5, 0.85, -34, 6, 14)}
    charge = Gait(charging, RUN_SPEED, 0.84, contact=0.33, lift=0.55, bob=-0.08, swing=(0, 0.16), roll=4, trail=0.3)
    gaits = {
        "tread": replace(patrol, speed=0, trail=0),
        "walk": patrol,
        "shift": replace(stalk, speed=0, trail=0),
        "stalk": stalk,
        "run": charge,
    }
    curves = {"_left": -TURN_RATE, "": 0, "_right": TURN_RATE}
    return {
        name + way: replace(gait, turning=rate).clip() for name, gait in gaits.items() for way, rate in curves.items()
    }


def _turns():
    looking = key((0.5, 0.8), head=(0, -50, -10)) + key((1.5, 1.8), head=(0, 40, 16))
    clips = {"look_about": traversal.turn_about(STAND, 70, 2.4, looking)}
    for angle, length in ((45, 0.7), (90, 0.8), (135, 1.1), (180, 1.2)):
        clips[f"turn_right_{angle}"] = traversal.turn_about(STAND, angle, length)
        clips[f"turn_left_{angle}"] = traversal.turn_about(STAND, -angle, length)
    return clips


def _roar(look):
    raised = {
        "hand_r": carry(0.75, 3.5, 0.6, -50, -25, 0),
        "hand_l": carry(-1.5, 2.6, 0.5, 10, -50, 30),
        "fist": (0.6, 1),
        "support": 0,
    }
    shakes = [
        key(time, head=(-22, look + 9 * (-1) ** beat, 7 * (-1) ** beat))
        for beat, time in enumerate((0.4, 0.52, 0.64, 0.76))
    ]
    return keyed(
        1.1,
        STAND,
        key(0.15, head=(8, look, 0)),
        key((0.38, 0.72), chest=(-8, look / 2, 0), **raised),
        *shakes,
        end=READY,
    )


def _attack(wind_up, blow, follow_through):
    """Each stage is (the right hand, the chest's angles). The blow lands at 0.55 s, at the end of a lunge."""
    end = arrived(READY, (0, 0, LUNGE, 0))
    planted = foot(-0.45, 0, LUNGE + 0.8, 0, -8)
    pushed_off = foot(0.42, 0, 1.3, 0, 14)
    stages = zip(
        (0.36, 0.55, (0.7, 0.85)),
        (wind_up, blow, follow_through),
        ((0, -0.15, -0.3), (0, -0.42, 0.35), (0, -0.48, 0.42)),
    )
    return keyed(
        1.4,
        READY,
        *(
            key(time, hand_r=hand, chest=chest, pelvis=(8, chest[1] / 2, 0), hips=hips)
            for time, (hand, chest), hips in stages
        ),
        key(0.28, root=(0, 0, 1.1, 0)),
        key(0.6, root=end["root"]),
        step("foot_r", 0.01, 0.26, READY["foot_r"], pushed_off, lift=0.3),
        step("foot_l", 0.16, 0.52, READY["foot_l"], planted, lift=0.4),
        step("foot_r", 0.44, 0.7, pushed_off, end["foot_r"]),
        step("foot_l", 0.95, 1.3, planted, end["foot_l"]),
        end=end,
    )


def _attacks():
    return {
        "slash": _attack(
            (reach(1.0, 2.8, 0.3, -30, 55, 35), (8, 58, 0)),
            (reach(0.35, 2.5, 1.5, 0, 0, 60), (26, -5, 0)),
            (reach(-0.1, 2.1, 1.55, 15, -65, 60), (32, -42, 0)),
        ),
        "chop": _attack(
            (reach(0.45, 3.75, 0.55, -75, -5, 0), (-10, 14, 0)),
            (reach(0.25, 2.7, 1.45, -5, -6, 0), (28, 6, 0)),
            (reach(0.25, 1.8, 1.3, 28, -6, 0), (44, 4, 0)),
        ),
        "thrust": _attack(
            (reach(0.9, 2.4, 0.0, -5, -10, 10), (10, 48, 0)),
            (reach(0.3, 2.45, 1.35, -4, -5, 0), (28, 8, 0)),
            (reach(0.28, 2.6, 1.45, -16, -5, -15), (28, 4, 0)),
        ),
    }


def _stun():
    reeling = {"chest": (-14, -12, 6), "head": (-32, 0, 0), "hips": (0, -0.15, -0.3), "hand_l": KNEELING["hand_l"]}
    down = [
        step(name, start, start + 0.35, STAND[name], KNEELING[name])
        for name, start in (("foot_l", 0.15), ("foot_r", 0.45))
    ]
    up = [
        step(name, start, start + 0.4, KNEELING[name], STAND[name])
        for name, start in (("foot_r", 0.55), ("foot_l", 1.0))
    ]
    return {
        "stun_fall": keyed(1.2, STAND, key(0.25, **reeling), *down, key(0.9, hips=KNEELING["hips"]), end=KNEELING),
        "stunned": swaying(3.0, KNEELING, chest=(2, (4, 0, 0)), head=(1, (0, 16, 8))),
        "stun_rise": keyed(1.5, KNEELING, key(0.35, head=(-5, 0, -12), hips=KNEELING["hips"]), *up, end=STAND),
    }


def _obstacles():
    over_edge = arrived(FALLING, (0, 0, 2.0, 0))
    landed = {
        "hips": (0, -1.0, -0.3),
        "chest": (55, 0, 0),
        "pelvis": (25, 0, 0),
        "hand_l": reach(-0.6, 0.35, 0.9, 50, 0, -90),
    }
    return {
        "jump": traversal.vault(ENEMY, STAND, 1.4, key((0.25, 0.7), hand_r=carry(1.1, 2.9, 0.5, -15, 30, 0))),
        "kick": keyed(
            1.0,
            STAND,
            key(0.08, foot_r=STAND["foot_r"]),
            key(
                0.34,
                foot_r=foot(0.35, 1.25, 0.55, -15),
                chest=(8, 10, 0),
                hips=(-0.2, -0.1, -0.1),
                hand_r=carry(1.2, 2.2, -0.2, 10, 30, 0),
            ),
            key(
                (0.48, 0.56),
                foot_r=foot(0.2, 1.75, 1.95, -75),
                chest=(-14, -8, 0),
                pelvis=(-22, -15, 0),
                hips=(-0.15, -0.16, 0.25),
            ),
            key(0.5, hand_l=carry(-1.2, 2.6, 0.7, 0, -20, -60)),
            key(0.74, foot_r=foot(0.38, 0.6, 0.6, 10)),
            key(0.9, foot_r=STAND["foot_r"]),
        ),
        "narrow": traversal.sidle(STAND, 1.2, 3.2, key((0.35, 0.85), hand_r=SAW_BEHIND)),
        "climb": traversal.climb(
            ENEMY, STAND, 1.1, key((0.5, 2.3), hand_r=carry(1.1, 3.3, 0.7, -45, 15, 0)), hands=("hand_l",)
        ),
        "fall": keyed(
            0.7,
            STAND,
            key(0.1, root=(0, 0, 0, 0)),
            key(0.2, hips=(0, -0.5, 0.1), chest=(32, 0, 0), foot_r=STAND["foot_r"], foot_l=STAND["foot_l"]),
            key(
                0.42,
                root=(0, 0, 1.1, 0),
                hips=(0, 0.15, 0),
                foot_l=foot(-0.42, 0.6, 1.5, 10),
                foot_r=foot(0.42, 0.35, 0.3, 50),
            ),
            end=over_edge,
        ),
        "land": keyed(
            0.7,
            FALLING,
            key(0.06, foot_l=STAND["foot_l"], foot_r=STAND["foot_r"]),
            key((0.16, 0.3), **landed),
            end=STAND,
        ),
    }


def _lockers():
    saw_aside = carry(1.0, 2.0, -0.3, 35, 45, 0)
    handle, flung = reach(0.5, 2.5, 1.95, -10, 0, 0), reach(-1.1, 2.6, 1.2, -10, -45, 0)
    lunge = foot(-0.45, 0, 1.0, 0, -8)
    return {
        "locker": keyed(
            2.9,
            STAND,
            key((0.5, 2.4), hand_r=saw_aside, hips=(0, -0.18, 0.15)),
            key((0.6, 0.7), hand_l=handle, chest=(20, 22, 0), fist=(0.9, 1)),
            key((1.1, 2.1), hand_l=flung),
            key(1.35, chest=(32, 0, 0), head=(8, -22, -18)),
            key(1.85, chest=(32, 0, 0), head=(14, 22, 20)),
            key(2.4, hand_l=reach(0, 2.7, 2.0, -70, 0, -90), chest=(20, 22, 0), fist=(0, 1)),
        ),
        "find": keyed(
            3.4,
            STAND,
            step("foot_l", 0.02, 0.25, STAND["foot_l"], lunge),
            key((0.25, 1.3), hand_r=saw_aside),
            key(
                0.25,
                hand_l=np.add(handle, (0, 0, 0.55, 0, 0, 0, 0)),
                hips=(0, -0.35, 0.5),
                chest=(28, 25, 0),
                fist=(0.9, 1),
            ),
            key(0.42, hand_l=np.add(flung, (0, 0, 0.5, 0, 0, 0, 0)), fist=(0.1, 1)),
            key(0.62, hand_l=reach(0, 2.8, 2.2, -15, 0, -30), hips=(0, -0.35, 0.45), chest=(24, 25, 0), fist=(0.7, 1)),
            key(
                0.9, hand_l=reach(0, 3.0, 1.3, -30, 10, -30), hips=(0, -0.15, -0.1), chest=(4, 8, 0), head=(12, 0, -14)
            ),
            key(
                1.2,
                hand_l=reach(-0.3, 1.5, 1.2, 50, 0, -80),
                hips=(0, -0.4, -0.1),
                chest=(38, 5, 0),
                head=(40, 0, 0),
                fist=(0.1, 1),
            ),
            step("foot_l", 1.3, 1.7, lunge, STAND["foot_l"]),
            key(
                (1.9, 2.7),
                hand_r=carry(0.75, 3.5, 0.6, -50, -25, 0),
                hand_l=carry(-1.4, 2.4, 0.4, 20, -50, 30),
                chest=(-4, 0, 0),
                support=0,
            ),
            key(2.3, head=(22, 0, 18)),
            end=READY,
        ),
    }


def _gestures():
    """For the left arm alone."""

    def repeated(first, second, fist):
        beats = [key(time, hand_l=(first, second)[beat % 2]) for beat, time in enumerate(np.linspace(0.6, 1.8, 5))]
        return keyed(2.4, STAND, *beats, key((0.6, 1.8), fist=(fist, 1)))

    flexing = [key(time, fist=(beat % 2, 1)) for beat, time in enumerate(np.linspace(0.5, 1.9, 5))]
    return {
        "wipe_apron": repeated(carry(-0.2, 2.75, 0.52, 20, 70, 0), carry(-0.3, 2.2, 0.48, 50, 60, 0), 0.1),
        "claw_mask": repeated(carry(-0.22, 3.7, 0.62, -75, 40, 0), carry(-0.2, 3.45, 0.66, -70, 40, 0), 0.55),
        "beat_head": repeated(carry(-0.36, 3.85, 0.35, -70, 30, 0), carry(-0.75, 3.8, 0.45, -70, 0, 0), 1),
        "flex_hand": keyed(2.4, STAND, key((0.5, 1.9), hand_l=carry(-0.5, 2.85, 1.0, -35, 20, 70)), *flexing),
    }


def clips():
    standing = {"idle": _heaving(STAND, 3.6), "ready": _heaving(READY, 1.8)}
    roars = {"roar": _roar(0), "roar_left": _roar(-40), "roar_right": _roar(40)}
    return {
        **standing,
        **roars,
        **_gaits(),
        **_turns(),
        **_attacks(),
        **_stun(),
        **_obstacles(),
        **_lockers(),
        **_gestures(),
    }
