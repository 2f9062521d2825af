"""Pictures that cover much of the screen."""

import numpy as np
from common.noise import mix, noise, smoothstep

from .pen import picture

SCREEN = (360, 640)
SHEET = (640, 512)


def _noise(shape, seed, feature, roughness=0.7, stretch=(1, 1)):
    return noise(max(shape), seed, feature, roughness, stretch)[: shape[0], : shape[1]]


def _grid(shape):
    """Coordinates from -1 to 1, down and across."""
    return np.meshgrid(np.linspace(-1, 1, shape[0]), np.linspace(-1, 1, shape[1]), indexing="ij")


def _outwardness():
    """0 in the middle of the screen, 1 at the middle of an edge, more in the corners."""
    y, x = _grid(SCREEN)
    return (abs(x) ** 2.6 + abs(y) ** 2.6) ** (1 / 2.6)


def vignette():
    return picture(0, 0.92 * smoothstep(0.4, 1.3, _outwardness()))


def heal():
    glow = smoothstep(0.55, 1.3, _outwardness() + 0.03 * _noise(SCREEN, 1, 60, 0.3))
    return picture((0.62, 0.86, 0.68), 0.6 * glow)


def blood():
    outward = _outwardness()
    depth = outward + 0.08 * _noise(SCREEN, 2, 70, 0.6) + 0.025 * _noise(SCREEN, 3, 8, 0.3, (1, 7))
    pools = smoothstep(0.96, 1.0, depth)
    drops = smoothstep(4.8, 5.05, _noise(SCREEN, 4, 5, 0.15) + 3.2 * np.minimum(outward, 0.9))
    color = mix((0.48, 0.02, 0.02), (0.17, 0.0, 0.01), smoothstep(0.9, 1.3, depth))
    return picture(color, np.maximum(0.88 * np.maximum(pools, drops), 0.55 * smoothstep(0.45, 1.1, outward)))


def paper():
    y, x = _grid(SHEET)
    inside = np.minimum((1 - abs(y)) * SHEET[0], (1 - abs(x)) * SHEET[1]) / 2 + 1.6 * _noise(SHEET, 5, 40)
    age = 0.55 * smoothstep(55, 0, inside) + 0.3 * smoothstep(-0.5, 3, _noise(SHEET, 6, 120))
    folds = sum(np.exp(-abs(axis) * 220) + 0.3 * np.exp(-abs(axis) * 12) * (axis > 0) for axis in (x, y))
    shade = 1 - 0.09 * folds + 0.008 * _noise(SHEET, 7, 2)
    return picture(mix((0.84, 0.8, 0.69), (0.5, 0.39, 0.24), age) * shade[..., None], smoothstep(6, 7.5, inside))


OVERLAYS = (vignette, heal, blood, paper)
