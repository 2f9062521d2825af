"""Pictures and materials for particles, flashes and marks."""

import numpy as np

from common.files import write_material, write_texture
from common.noise import mix, noise, smoothstep
from common.recipes import recipe

SIZE = 128
Y, X = np.mgrid[1 : -1 : SIZE * 1j, -1 : 1 : SIZE * 1j]
RADIUS, ANGLE = np.hypot(X, Y), np.arctan2(Y, X)
INSIDE = 1 - smoothstep(0.85, 1, RADIUS)
WHITE = (1, 1, 1)


def _write(name, colour, alpha, glows=False, **fields):
    name = f"effects/{name}"
    write_texture(name, np.dstack([np.broadcast_to(colour, (SIZE, SIZE, 3)), alpha * INSIDE]))
    write_material(name, albedo=name, blend="additive" if glows else "alpha", unlit=glows, two_sided=True, **fields)


def _heat(level):
    return mix(mix((0.9, 0.16, 0.02), (1, 0.62, 0.12), level * 1.8), (1, 0.96, 0.8), level * 2.2 - 1.2)


def _spots(seed, amount):
    spots = np.random.default_rng(seed).uniform((-0.65, -0.65, 0.02), (0.65, 0.65, 0.08), (amount, 3))
    return np.max([1 - smoothstep(0.6, 1, np.hypot(X - x, Y - y) / size) for x, y, size in spots], axis=0)


@recipe
def effects():
    billows, grain = noise(SIZE, 1, 20, 0.7), noise(SIZE, 2, 6)
    _write(
        "smoke",
        mix((0.7, 0.7, 0.7), WHITE, 0.6 + 0.2 * billows),
        (1 - smoothstep(0, 0.95, RADIUS)) * (0.7 + 0.17 * billows),
    )
    _write("spark", _heat(np.exp(-4 * RADIUS**2)), np.exp(-7 * RADIUS**2), glows=True)
    _write("flare", WHITE, np.exp(-4.5 * RADIUS) * 1.3 + 0.5 * np.exp(-40 * abs(X * Y) - 3.5 * RADIUS), glows=True)

    licks = noise(SIZE, 3, 14, 0.55, (1, 2.5))
    flame = (1 - np.hypot((X + 0.06 * licks * (Y + 1)) / (0.48 - 0.3 * Y), (Y + 0.1) / 0.85) + 0.07 * licks).clip(0)
    _write("flame", _heat(flame), smoothstep(0, 0.5, flame), glows=True)
    flash = (1 - RADIUS / (0.45 + 0.42 * abs(np.cos(2.5 * ANGLE)) ** 4 + 0.07 * billows)).clip(0)
    _write("muzzle_flash", _heat(flash * 1.4), smoothstep(0, 0.45, flash), glows=True)

    chipped = RADIUS + 0.07 * billows + 0.03 * grain
    hole = mix((0.02, 0.02, 0.02), (0.3, 0.28, 0.26), smoothstep(0.2, 0.5, chipped))
    _write("bullet_hole", hole, 1 - smoothstep(0.35, 0.75, chipped))
    pool = 1 - smoothstep(0.38, 0.44, chipped - 0.12 * np.sin(7 * ANGLE + billows).clip(0) ** 4)
    blood = mix((0.22, 0.01, 0.01), (0.45, 0.03, 0.02), 0.5 + 0.25 * billows)
    _write("blood", blood, 0.95 * np.maximum(pool, _spots(4, 26)), gloss=0.7)
    shard = (abs(X + 0.3 * Y) < 0.32 * (0.75 - Y)) & (Y + 0.4 * X > -0.5)
    _write("chip", mix((0.6, 0.6, 0.6), WHITE, 0.5 + 0.2 * grain), shard)
