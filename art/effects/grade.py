"""The colour lookup table: cold, sickly shadows under lamplight the colour of old paper."""

import numpy as np

from common.files import write_texture
from common.recipes import recipe

SIZE = 16
LUMA = np.array([0.3, 0.59, 0.11])
SHADOW_TINT = np.array([0.84, 1.04, 1.1])
LIGHT_TINT = np.array([1.04, 1.01, 0.9])
SATURATION = 0.88
CONTRAST = 0.22


@recipe
def grade():
    """A row of slices: red runs across a slice, green down it, blue from slice to slice."""
    steps = np.linspace(0, 1, SIZE)
    green, blue, red = np.meshgrid(steps, steps, steps, indexing="ij")
    color = np.stack([red, green, blue], axis=-1).reshape(SIZE, SIZE * SIZE, 3)

    level = (color @ LUMA)[..., None]
    color = level + (color - level) * SATURATION
    color += CONTRAST * (color * color * (3 - 2 * color) - color)
    color *= SHADOW_TINT + (LIGHT_TINT - SHADOW_TINT) * np.clip(level * 1.6, 0, 1)
    write_texture("effects/grade", color)
