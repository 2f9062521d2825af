"""Tileable patterns, as square arrays whose first row is the image's top."""

import numpy as np
from scipy import ndimage, spatial


def noise(size, seed, feature=32, roughness=1.0, stretch=(1, 1)):
    """Fractal noise with mean 0 and deviation 1.

    `feature` is the size of the largest blotches in pixels, a higher `roughness` keeps more fine detail,
    and `stretch` (x, y) draws the blotches out into streaks.
    """
    white = np.random.default_rng(seed).standard_normal((size, size))
    frequency = np.fft.fftfreq(size) * feature * 2
    radius = np.hypot(frequency[None, :] * stretch[0], frequency[:, None] * stretch[1])
    field = np.fft.ifft2(np.fft.fft2(white) / (1 + radius**2) ** (0.75 / roughness)).real
    return (field - field.mean()) / field.std()


def cell_edges(size, seed, count):
    """Roughly the distance in pixels to the nearest border between `count` random cells: cracks, flakes."""
    sites = np.random.default_rng(seed).random((count, 2)) * size
    distances, _ = spatial.cKDTree(sites, boxsize=size).query(np.indices((size, size)).reshape(2, -1).T, k=2)
    return (distances[:, 1] - distances[:, 0]).reshape(size, size) / 2


def warp(field, seed, amount, feature=24):
    """Shifts every pixel by about `amount` pixels, which makes straight lines wander."""
    size = len(field)
    shifts = np.stack([noise(size, seed + axis, feature) for axis in range(2)]) * amount
    return ndimage.map_coordinates(field, np.indices(field.shape) + shifts, order=1, mode="grid-wrap")


def blur(field, radius):
    return ndimage.gaussian_filter(field, radius, mode="wrap")


def smoothstep(low, high, field):
    t = np.clip((field - low) / (high - low), 0, 1)
    return t * t * (3 - 2 * t)


def mix(under, over, mask):
    """Lays one colour (or RGB image) over another where the grey `mask` is 1."""
    mask = np.clip(mask, 0, 1)[..., None]
    return np.asarray(under) * (1 - mask) + np.asarray(over) * mask


def normal_map(height, strength=1.0):
    """The tangent-space normals (green up) of a height field that is measured in pixels."""
    right = (np.roll(height, -1, 1) - np.roll(height, 1, 1)) * strength / 2
    up = (np.roll(height, 1, 0) - np.roll(height, -1, 0)) * strength / 2
    normals = np.dstack([-right, -up, np.ones_like(height)])
    return normals / np.linalg.norm(normals, axis=2, keepdims=True) / 2 + 0.5
