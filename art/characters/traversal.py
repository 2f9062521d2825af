"""Getting over, up and through things: moves that the players and the enemy share, each at its own size."""

import numpy as np

from .motion import FEET, arrived, key, keyed, moved, step
from .rig import carry, foot, opposite, reach

VAULT_HEIGHT, VAULT_DEPTH = 1.7, 0.8
CLIMB_HEIGHT = 3.2


def vault(skeleton, stance, near, *extra):
    """Over an obstacle `near` ahead on the left hand, legs swung out to the right. The root stays on the floor."""
    size, top, middle = skeleton.scale, VAULT_HEIGHT, near + VAULT_DEPTH / 2
    end = arrived(stance, (0, 0, 2 * middle, 0))
    clearance = top + 0.45 * size - skeleton["Hips"][1]
    return keyed(
        1.0,
        stance,
        key(
            0.1,
            root=(0, 0, 0, 0),
            hips=(0, -0.25, 0.1),
            chest=(22, 0, 0),
            foot_l=stance["foot_l"],
            foot_r=stance["foot_r"],
        ),
        key((0.26, 0.5), hand_l=reach(-0.35 * size, top + 0.03, middle - 0.1, 10, 0, -90), fist=(0, stance["fist"][1])),
        key(0.27, foot_l=foot(0.5, top - 0.5, near - 0.6, 30), foot_r=foot(0.9, top - 0.2, near - 0.5, 30)),
        key(
            0.43,
            root=(0, 0, middle, 0),
            hips=(0.2, clearance, -0.1),
            pelvis=(0, -15, 42),
            chest=(32, -5, 34),
            head=(12, 0, 6),
        ),
        key(0.43, foot_l=foot(size, top + 0.1, middle + 0.3, 10), foot_r=foot(1.3 * size, top + 0.3, middle + 0.2, 10)),
        key(0.6, foot_l=foot(0.3, top - 0.5, 2 * middle - 0.1, -5), foot_r=foot(0.8, top - 0.2, 2 * middle, -5)),
        key(0.76, hips=(0, -0.45, -0.1), pelvis=(12, 0, 0), chest=(26, 0, 0), head=(8, 0, 0), hand_l=stance["hand_l"]),
        key(0.76, foot_l=end["foot_l"], foot_r=end["foot_r"]),
        key(0.82, root=end["root"]),
        *extra,
        end=end,
    )


def climb(skeleton, stance, wall, *extra, hands=("hand_l", "hand_r")):
    """Up a wall `wall` ahead. The root rises clear of the edge before it moves in, so that a capsule can follow."""
    size, top = skeleton.scale, CLIMB_HEIGHT
    end = arrived(stance, (0, top, 2 * wall + 0.1, 0))
    edge = reach(0.48 * size, top + 0.02, wall + 0.22, -5, -10, 90)
    holds = {name: edge if name == "hand_r" else opposite(edge) for name in hands}
    rest = skeleton["Hips"][1]

    def body(time, rise, height, depth, lean, gaze):
        angles = {"pelvis": (lean * 0.5, 0, 0), "chest": (lean, 0, 0), "head": (gaze, 0, 0)}
        return key(time, root=(0, rise, 0, 0), hips=(0, height - rest - rise, depth), **angles)

    brace, knee_up = foot(-0.25, 1.3, wall - 0.4, -25), foot(0.42 * size, top, wall + 0.25, 10, 15)
    return keyed(
        3.0,
        stance,
        body(0.3, 0, rest - 0.05, 0.1, 0, -22),
        body(0.6, 0, rest - 0.25, 0.15, 8, -12),
        body(1.15, 1.0, top - 0.4, wall - 0.62, 18, 22),
        body(1.65, 2.3, top + 0.2, wall - 0.42, 58, 42),
        body(2.1, top, top + 0.72 * size, wall - 0.15, 66, 30),
        key((0.45, 1.95), **holds),
        key(2.5, hips=(0, -0.6, 0.35), chest=(32, 0, 0), **{name: stance[name] for name in hands}),
        key(2.85, root=end["root"]),
        key(0.6, foot_l=stance["foot_l"], foot_r=stance["foot_r"]),
        key((0.9, 1.2), foot_l=brace),
        key(1.2, foot_r=foot(0.25, 1.15, 0.1, 40)),
        key(1.65, foot_l=foot(-0.25, top - 1.3, wall - 0.5, 30), foot_r=foot(0.6, top - 0.5, wall - 0.5, 20, 25)),
        key(2.2, foot_l=foot(-0.25, top - 0.2, wall - 0.6, 50)),
        key(2.4, foot_l=foot(-0.25, top + 0.25, wall + 0.2, 25)),
        key(2.6, foot_l=end["foot_l"]),
        key(1.95, foot_r=knee_up),
        step("foot_r", 2.6, 2.92, knee_up, end["foot_r"]),
        *extra,
        end=end,
    )


def sidle(stance, length, distance, *extra):
    """Left shoulder first along a ledge or through a gap, in three shuffles."""
    start, stop, shuffles = 0.12, length - 0.14, 3
    end = arrived(stance, (0, 0, distance, 0))
    beats = np.linspace(start, stop, 2 * shuffles + 1)
    steps = []
    for order, (name, sign) in enumerate(FEET.items()):
        prints = [foot(-0.1, 0, distance * n / shuffles - sign * 0.2 + 0.1, 0, 80) for n in range(1, shuffles)]
        prints = [stance[name], *prints, end[name]]
        steps += [step(name, *beats[2 * n + order :][:2], *prints[n : n + 2], lift=0.1) for n in range(shuffles)]
    return keyed(
        length,
        stance,
        key(start, root=(0, 0, 0, 0)),
        key(length / 2, root=(0, 0, distance / 2, 0)),
        key(stop + 0.04, root=end["root"]),
        key((0.3, stop - 0.2), pelvis=(0, 80, 0), chest=(0, 80, 0), head=(14, 12, 0), hips=(0, -0.22, 0)),
        key((0.3, stop - 0.2), hand_l=carry(-0.3, stance["hand_l"][1] + 0.6, 0.75, 20, 0, -20)),
        *steps,
        *extra,
        end=end,
    )


def turn_about(stance, angle, length, *extra):
    """On the spot: the head leads, and the feet follow in one or two steps each."""
    rounds = 1 if abs(angle) <= 90 else 2
    beats = np.linspace(0.08, length - 0.08, 2 * rounds + 1)
    steps = []
    for name, sign in FEET.items():
        prints = [moved(stance[name], (0, 0, 0, angle * n / rounds)) for n in range(rounds + 1)]
        steps += [step(name, *beats[2 * n + int(sign * angle < 0) :][:2], *prints[n : n + 2]) for n in range(rounds)]
    lead = np.clip(angle / 2, -45, 45)
    end = arrived(stance, (0, 0, 0, angle))
    return keyed(
        length,
        stance,
        key(0.1, root=(0, 0, 0, 0)),
        key(length - 0.12, root=end["root"]),
        key(length * 0.3, head=np.add(stance["head"], (0, lead, 0)), chest=np.add(stance["chest"], (0, lead / 3, 0))),
        *steps,
        *extra,
        end=end,
    )
