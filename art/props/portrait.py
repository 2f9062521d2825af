"""Renders a model to a small picture under studio light, with the game's own materials."""

from functools import cache

import numpy as np
import yaml
from mathutils import Euler
from PIL import Image

from common import shading
from common.files import ASSETS

SUPERSAMPLING = 3
KEY_LIGHT = np.array([-0.45, -0.6, 0.66])
HALFWAY = np.array([-0.25, -0.89, 0.37])


@cache
def _material(name):
    fields = yaml.safe_load((ASSETS / f"materials/{name}.yaml").read_text())
    texture = np.ones((1, 1, 4))
    if "albedo" in fields:
        texture = np.asarray(Image.open(ASSETS / f"textures/{fields['albedo']}.png").convert("RGBA")) / 255
    return texture * [*fields.get("color", (1, 1, 1))[:3], 1], fields.get("gloss", 0), fields.get("unlit", False)


def _shade(material, normals, uvs, tints):
    texture, gloss, unlit = _material(material)
    height, width = texture.shape[:2]
    texels = texture[(-uvs[:, 1] % 1 * height).astype(int) % height, (uvs[:, 0] % 1 * width).astype(int) % width]
    if not unlit:
        normals = normals / np.linalg.norm(normals, axis=1, keepdims=True)
        light = 0.55 + 0.8 * (normals @ KEY_LIGHT).clip(0)
        shine = gloss * (0.45 * (normals @ HALFWAY).clip(0) ** 24 + 0.2 * (1 + normals[:, 1]).clip(0, 1) ** 2)
        texels[:, :3] *= tints * light[:, None] + shine[:, None]
    else:
        texels[:, :3] *= tints
    return texels


def _fill(canvas, depths, material, corners):
    """`corners` has three rows of: pixel x, depth, pixel y, normal, uv, tint."""
    flat = corners[:, [0, 2]]
    basis = np.column_stack([flat, np.ones(3)])
    if np.linalg.det(basis) > -1e-6:
        return
    limit = np.array(depths.shape[::-1])
    low, high = (edge.astype(int).clip(0, limit) for edge in (flat.min(0), flat.max(0) + 1))
    x, y = np.mgrid[low[0] : high[0], low[1] : high[1]].reshape(2, -1)
    weights = np.column_stack([x + 0.5, y + 0.5, np.ones(len(x))]) @ np.linalg.inv(basis)
    seen = (weights.min(1) >= -1e-6) & (weights @ corners[:, 1] < depths[y, x])
    x, y, values = x[seen], y[seen], weights[seen] @ corners
    colours = _shade(material, values[:, 3:6], values[:, 6:8], values[:, 8:])
    solid = colours[:, 3] > 0.5
    canvas[y[solid], x[solid]], depths[y[solid], x[solid]] = colours[solid], values[solid, 1]


def portrait(model, size, yaw=0, pitch=0, roll=0, width=None):
    """An RGBA picture of `size` pixels, from the front and without perspective.

    It shows `width` units about the origin, or else the whole model.
    """
    turn = np.array(Euler(np.radians([pitch, roll, yaw]), "ZXY").to_matrix()).T
    corners_of = shading.bake(model.root, model.on_floor)
    parts = [
        (material, np.array([[*(p[:] @ turn), *(n[:] @ turn), *uv, *tint] for p, n, uv, tint in corners]))
        for node in model.root.walk()
        for material, corners in corners_of(node).items()
    ]
    pixels = np.array(size) * SUPERSAMPLING
    points = np.vstack([rows[:, [0, 2]] for _, rows in parts])
    centre = 0 if width else (points.min(0) + points.max(0)) / 2
    scale = pixels[0] / width if width else 0.92 * (pixels / np.ptp(points, axis=0)).min()
    canvas, depths = np.zeros((*pixels[::-1], 4)), np.full(pixels[::-1], np.inf)
    for material, rows in parts:
        rows[:, [0, 2]] = (rows[:, [0, 2]] - centre) * (scale, -scale) + pixels / 2
        for corners in rows.reshape(-1, 3, rows.shape[1]):
            _fill(canvas, depths, material, corners)
    return Image.fromarray((canvas.clip(0, 1) * 255).astype(np.uint8)).resize(size, Image.LANCZOS)
