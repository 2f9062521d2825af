"""How a player stands, travels, hides, falls and gets up."""

from dataclasses import replace

from . import traversal
from .motion import FEET, UPRIGHT, Gait, arrived, breathing, key, keyed, moved, nudged, step, swaying
from .rig import both, carry, foot, opposite, reach
from .skeleton import PLAYER

WALK_SPEED, RUN_SPEED, PUSH_SPEED = 4.2, 8.5, 0.2
CROUCH_SPEED = WALK_SPEED / 1.7
HEADINGS = {"": (0, 0), "_forward_right": (45, 28), "_right": (90, 55), "_back_right": (135, -28), "_back": (180, 0)}
HEADINGS |= {
    name.replace("right", "left"): (-way, -twist) for name, (way, twist) in HEADINGS.items() if "right" in name
}


def feet(x, z, pitch=0, y=0):
    return {name: foot(sign * x, y, z, pitch, sign * 8) for name, sign in FEET.items()}


def bent(drop, back, lean, gaze=0):
    """The trunk lowered, pushed back and leant forwards."""
    return {"hips": (0, -drop, -back), "pelvis": (lean * 0.55, 0, 0), "chest": (lean, 0, 0), "head": (gaze, 0, 0)}


STAND = UPRIGHT | {"hips": (0, -0.02, 0)} | feet(0.22, 0) | both(carry(0.43, 1.49, 0.13, 72, 0, 0))
CROUCH = STAND | bent(0.93, 0.42, 48) | feet(0.3, 0) | both(carry(0.36, 1.95, 0.42, 25, -20, 35))
RUNNING = STAND | bent(0.15, 0, 13) | both(carry(0.36, 2.06, 0.25, 5, -15, 10)) | {"fist": (0.8, 0.8)}
AIRBORNE = STAND | bent(0, 0, 8) | both(carry(0.75, 1.95, 0.3, 35, 25, 50))
AIRBORNE |= {"foot_l": foot(-0.22, 0.45, 0.25, 20), "foot_r": foot(0.22, 0.25, -0.35, 40)}
PUSHING = STAND | bent(0.22, -0.05, 24, 8) | both(reach(0.4, 2.4, 1.42, -75, 0, 90)) | {"fist": (0, 0)}
HIDDEN = STAND | both(carry(0.2, 2.25, 0.42, -40, -50, 0)) | {"fist": (0.6, 0.6)}
SEATED = STAND | bent(0.69, 0.12, 0) | feet(0.28, 0.72) | both(reach(0.52, 1.42, 0.48, 5, 0, 90))
BOUND = SEATED | {"head": (38, 0, 0)}
STRAINING = SEATED | bent(0.66, 0.14, 4, 42) | {"fist": (1, 1)}
ALL_FOURS = STAND | bent(0.92, 0.65, 78, 45) | feet(0.24, -1.65, 70) | both(reach(0.45, 0.02, 0.7, 0, 0, 90))
ALL_FOURS |= {"pelvis": (65, 0, 0), "fist": (0, 0)}
PRONE = ALL_FOURS | {"hips": (0, -1.6, -0.8), "pelvis": (88, 0, 0), "chest": (87, 0, 0), "head": (10, 70, 68)}
PRONE |= feet(0.3, -2.72, 85) | both(reach(0.72, 0.03, 0.45, 0, -10, 90)) | {"fist": (0.25, 0.15)}
SPRAWLING = {"hips": (0, -1.26, -0.6), **feet(0.27, -2.35, 78)}  # between the two, with the knees above the floor


def _gaits():
    walk = Gait(STAND | bent(0.11, 0, 4), WALK_SPEED, cycle=0.84, swing=(0.3, 0.3), in_place=True)
    sneak = replace(
        walk, stance=CROUCH, speed=CROUCH_SPEED, cycle=0.9, contact=0.55, lift=0.12, bob=0.015, swing=(0.1, 0.1)
    )
    clips = {"stand": keyed(walk.cycle, STAND), "squat": keyed(sneak.cycle, CROUCH)}
    for suffix, (heading, twist) in HEADINGS.items():
        backwards = abs(heading) > 90
        clips[f"walk{suffix}"] = replace(walk, heading=heading, twist=twist, trail=-0.16 if backwards else 0.16).clip()
        clips[f"sneak{suffix}"] = replace(
            sneak, heading=heading, twist=twist * 0.7, trail=-0.2 if backwards else 0.2
        ).clip()
    clips["run"] = Gait(
        RUNNING, RUN_SPEED, 0.66, contact=0.28, lift=0.62, bob=-0.05, swing=(0.45, 0.45), trail=0.25, in_place=True
    ).clip()
    clips["push"] = Gait(
        PUSHING, PUSH_SPEED, 2.6, contact=0.8, lift=0.1, bob=0.01, swing=(0, 0), trail=0.6, in_place=True
    ).clip()
    return clips


def _shuffle(stance, sign):
    """The view has already turned the body; the feet catch up."""
    lead, follow = list(FEET)[::-sign]
    behind = {name: moved(stance[name], (0, 0, 0, -sign * 25)) for name in FEET}
    steps = step(lead, 0.03, 0.22, behind[lead], stance[lead], 0.1) + step(
        follow, 0.22, 0.41, behind[follow], stance[follow], 0.1
    )
    return keyed(0.43, stance | behind, steps, end=stance)


def _jumps():
    sliding = STAND | bent(1.35, -0.35, -28) | {"pelvis": (-55, 0, 0), "hand_r": carry(0.6, 2.3, 0.7, -10, 0, 60)}
    sliding |= {
        "foot_l": foot(-0.2, 0.02, 1.2, -10),
        "foot_r": foot(0.22, 0.02, 1.85, -45),
        "hand_l": reach(-0.65, 0.15, -0.2, 20, -40, -90),
    }
    return {
        "jump": keyed(0.35, STAND | bent(0.2, 0.05, 12), key(0.12, **feet(0.22, -0.1, 45)), end=AIRBORNE),
        "air": swaying(1.0, AIRBORNE, hand_l=(1, (0, 0.1, 0.1, 0, 0, 0, 0)), hand_r=(1, (0, -0.1, -0.1, 0, 0, 0, 0))),
        "land_soft": keyed(0.3, STAND, key(0.1, **bent(0.3, 0.1, 14))),
        "land_hard": keyed(
            0.9, STAND, key((0.2, 0.42), **bent(1.1, 0.45, 68, 20), **both(reach(0.42, 0.38, 0.6, 55, 0, 90)))
        ),
        "slide": keyed(0.8, RUNNING, key((0.14, 0.6), **sliding), end=CROUCH),
    }


def _locker():
    door = reach(0.25, 2.4, 1.15, -20, 0, 30)
    marching = step("foot_l", 0.05, 0.35, STAND["foot_l"], STAND["foot_l"]) + step(
        "foot_r", 0.35, 0.65, STAND["foot_r"], STAND["foot_r"]
    )
    flailing = bent(0.05, -0.15, -14, -30) | both(carry(0.25, 2.75, 0.6, -50, -30, 20)) | feet(0.22, -0.3, 50)
    return {
        "locker_enter": keyed(
            1.5, STAND, marching, key(0.4, **bent(0.2, 0, 14, 8)), key(0.8, hand_r=door, **bent(0.05, 0, 8)), end=HIDDEN
        ),
        "locker": breathing(HIDDEN, length=2.2),
        "locker_exit": keyed(
            1.1,
            HIDDEN,
            marching,
            key(0.25, hand_r=reach(0.2, 2.5, 1.0, -70, 0, 90), fist=(0.3, 0), **bent(0.1, 0, 10)),
            end=STAND,
        ),
        "out_locker": keyed(
            3.4, HIDDEN, key((0.6, 0.85), **flailing), key((1.25, 1.6), **ALL_FOURS), *_getting_up(1.6, 3.3), end=STAND
        ),
    }


def _getting_up(start, stop):
    """From all fours, by way of one knee."""
    third = (stop - start) / 3
    on_knee = bent(0.88, 0.55, 42, 15) | {"hand_l": reach(-0.25, 1.05, 0.3, 30, 20, -90), "hand_r": STAND["hand_r"]}
    return [
        step("foot_l", start, start + third, ALL_FOURS["foot_l"], STAND["foot_l"], 0.1),
        key(start + third, **on_knee),
        key(start + 2 * third, **bent(0.35, 0.25, 32, 6)),
        step("foot_r", start + 1.3 * third, stop - 0.4 * third, ALL_FOURS["foot_r"], STAND["foot_r"]),
    ]


def _death():
    struck = bent(0.1, 0.2, -16, -32) | both(carry(0.3, 2.8, 0.65, -60, -20, 70))
    kneeling = bent(0.9, 0.7, 14, 0) | feet(0.24, -1.65, 70) | both(carry(0.2, 2.1, 0.4, 10, -60, 0))
    return {
        "die": keyed(
            2.0,
            STAND,
            key(0.22, **struck, **feet(0.22, -0.2)),
            key((0.75, 0.95), **kneeling),
            key(1.3, **ALL_FOURS),
            key(1.48, **SPRAWLING),
            key(1.7, **PRONE),
            end=PRONE,
        ),
        "revive": keyed(
            5.4,
            PRONE,
            key(0.9, **PRONE),
            key(
                1.7,
                **PRONE
                | {
                    "chest": (66, 0, 0),
                    "head": (5, 15, 8),
                    "hand_r": ALL_FOURS["hand_r"],
                    "hand_l": ALL_FOURS["hand_l"],
                },
            ),
            key(2.15, **SPRAWLING),
            key((2.6, 3.1), **ALL_FOURS),
            key(2.85, head=(25, -20, -5)),
            *_getting_up(3.1, 5.1),
            key(5.3, head=(-14, 0, 0)),
            end=STAND | {"head": (-14, 0, 0)},
        ),
    }


def _opening():
    slumped = SEATED | bent(0.7, 0.1, 24) | {"head": (40, 10, -14)}
    standing = arrived(STAND, (0, 0, 1.3, 0))
    tug = (0, 0.035, 0.03, 8, 0, 0, 0)
    freed = reach(0.2, 2.05, 0.75, -25, -25, -50)
    return {
        "wake": keyed(
            6.4,
            slumped,
            key(1.0, **slumped),
            key(2.2, head=(-12, 0, 6), chest=(4, 0, 0)),
            key(3.1, head=(-16, -48, 0), chest=(2, -8, 0)),
            key(4.1, head=(-16, 45, 0), chest=(2, 8, 0), fist=(0.3, 0.3), hand_r=SEATED["hand_r"]),
            key(4.9, head=(42, 42, 0), chest=(8, 6, 0), fist=(0.2, 1), hand_r=nudged(SEATED, hand_r=tug)["hand_r"]),
            key(5.6, head=(42, -40, 0), chest=(8, -6, 0), fist=(1, 1)),
            end=BOUND,
        ),
        "seated": breathing(BOUND, length=1.8),
        "struggle": swaying(
            1.8, STRAINING, chest=(3, (3, 13, 7)), head=(1, (2, 14, 3)), hand_r=(6, tug), hand_l=(5, tug)
        ),
        "break_free": keyed(
            3.6,
            STRAINING,
            key(0.15, **both(SEATED["hand_r"])),
            key(0.32, **both(reach(0.62, 2.15, 0.6, -50, 0, 60)), **bent(0.66, 0.12, -8, -14), fist=(1, 1)),
            key((0.9, 1.4), hand_r=freed, hand_l=opposite(freed), fist=(0.15, 0.15), **bent(0.69, 0.12, 8, 8)),
            key(1.85, **both(SEATED["hand_r"]), **bent(0.69, 0.05, 30, 0), root=(0, 0, 0, 0)),
            key(2.4, **bent(0.3, 0.05, 34, -6), root=(0, 0, 0.55, 0), **both(STAND["hand_r"])),
            key(3.3, root=standing["root"]),
            step("foot_l", 2.5, 2.9, SEATED["foot_l"], standing["foot_l"]),
            step("foot_r", 2.9, 3.3, SEATED["foot_r"], standing["foot_r"]),
            end=standing,
        ),
    }


def clips():
    braced = PUSHING | {"foot_l": foot(-0.18, 0, -0.4), "foot_r": foot(0.18, 0, -0.75)}
    bracing = [
        step(name, start, start + 0.3, STAND[name], braced[name], 0.1)
        for name, start in (("foot_r", 0.05), ("foot_l", 0.35))
    ]
    turns = {
        "turn_left": (STAND, -1),
        "turn_right": (STAND, 1),
        "crouch_turn_left": (CROUCH, -1),
        "crouch_turn_right": (CROUCH, 1),
    }
    return {
        "idle": breathing(STAND),
        "crouch": breathing(CROUCH),
        "push_start": keyed(0.7, STAND, *bracing, end=braced),
        "push_rest": breathing(braced, length=2.6),
        "vault": traversal.vault(PLAYER, STAND, 1.0, key(0.43, hand_r=carry(1.0, 2.5, 0.6, -10, 40, 70))),
        "climb": traversal.climb(PLAYER, STAND, 0.9),
        "ledge": traversal.sidle(STAND, 1.5, 3.6, key((0.3, 1.15), hand_r=carry(0.35, 1.8, -0.6, 50, 170, 0))),
        **{name: _shuffle(*how) for name, how in turns.items()},
        **_gaits(),
        **_jumps(),
        **_locker(),
        **_death(),
        **_opening(),
    }
