"""Turns sculpted pieces into light meshes that share one painted texture."""

from dataclasses import dataclass, field, replace
from typing import Callable

import bpy
import numpy as np
from scipy import ndimage

from .fields import slope
from .skeleton import unit

ISLAND_GAP = 5  # texels


@dataclass
class Piece:
    shape: Callable  # points -> signed distances
    paint: Callable  # points -> colours
    weights: Callable  # points -> {bone: weights}
    bounds: tuple  # (lowest corner, highest corner)
    cell: float  # the finest detail of the shape
    triangles: int
    detail: float = 1.0  # texels for its size, relative to the other pieces
    rotation: np.ndarray = field(default_factory=lambda: np.eye(3))  # from the space it is sculpted in, scale included
    origin: tuple = (0, 0, 0)
    paired: bool = False  # sculpted for the right side and mirrored onto the left
    symmetric: bool = False


@dataclass
class Surface:
    positions: np.ndarray
    faces: np.ndarray
    uvs: np.ndarray = None  # for each corner of each face, from the texture's top left
    weights: dict = None

    def normals(self):
        a, b, c = self.positions[self.faces].transpose(1, 0, 2)
        total = np.zeros_like(self.positions)
        for corner in self.faces.T:
            np.add.at(total, corner, np.cross(b - a, c - a))
        return unit(total)

    def mirrored(self):
        weights = {bone.replace(".R", ".L"): share for bone, share in self.weights.items()}
        return Surface(self.positions * (-1, 1, 1), self.faces[:, ::-1], self.uvs[:, ::-1], weights)


def _contour(piece):
    """Surface nets: a vertex in each cell that the surface crosses, a quad across each edge that it cuts."""
    low, high = np.array(piece.bounds, float)
    counts = np.ceil((high - low) / piece.cell).astype(int) + 1
    low = (low + high - (counts - 1) * piece.cell) / 2
    values = piece.shape(low + np.indices(counts).reshape(3, -1).T * piece.cell).reshape(counts)
    values = np.pad(values[1:-1, 1:-1, 1:-1], 1, constant_values=piece.cell)
    quads, cuts = [], []
    for axis, (step, u, v) in enumerate(np.roll(np.eye(3, dtype=int), -shift, 0) for shift in range(3)):
        edges = np.argwhere(np.diff(values < 0, axis=axis))
        near, far = values[tuple(edges.T)], values[tuple((edges + step).T)]
        ring = np.column_stack([np.ravel_multi_index((edges - back).T, counts) for back in (u + v, v, 0, u)])
        quads.append(np.where((near < 0)[:, None], ring, ring[:, ::-1]))
        cuts.append(edges + step * (near / (near - far))[:, None])
    _, corners, shared = np.unique(np.concatenate(quads).ravel(), return_inverse=True, return_counts=True)
    sums = np.column_stack([np.bincount(corners, np.repeat(cut, 4)) for cut in np.concatenate(cuts).T])
    return low + sums / shared[:, None] * piece.cell, corners.reshape(-1, 4)


def _blender_object(positions, faces):
    bpy.ops.wm.read_factory_settings(use_empty=True)
    mesh = bpy.data.meshes.new("piece")
    mesh.from_pydata(positions.tolist(), [], faces.tolist())
    thing = bpy.data.objects.new("piece", mesh)
    bpy.context.collection.objects.link(thing)
    bpy.context.view_layer.objects.active = thing
    thing.select_set(True)
    return thing


def _light_mesh(piece):
    positions, quads = _contour(piece)
    thing = _blender_object(positions, np.concatenate([quads[:, [0, 1, 2]], quads[:, [0, 2, 3]]]))
    decimate = thing.modifiers.new("decimate", "DECIMATE")
    decimate.ratio = piece.triangles / (2 * len(quads))
    decimate.use_collapse_triangulate = True
    decimate.use_symmetry = piece.symmetric
    mesh = thing.evaluated_get(bpy.context.evaluated_depsgraph_get()).data
    return Surface(np.array([v.co for v in mesh.vertices]), np.array([face.vertices for face in mesh.polygons]))


def _unwrap(pieces, surfaces, size):
    starts = np.cumsum([0] + [len(surface.positions) for surface in surfaces])
    positions = np.concatenate([surface.positions * piece.detail for piece, surface in zip(pieces, surfaces)])
    thing = _blender_object(positions, np.concatenate([s.faces + start for s, start in zip(surfaces, starts)]))
    bpy.ops.object.mode_set(mode="EDIT")
    bpy.ops.mesh.select_all(action="SELECT")
    bpy.ops.uv.smart_project(angle_limit=np.radians(62), island_margin=ISLAND_GAP / size, area_weight=1)
    bpy.ops.object.mode_set(mode="OBJECT")
    uvs = np.array([corner.uv for corner in thing.data.uv_layers[0].data]).reshape(-1, 3, 2)
    for surface, own in zip(surfaces, np.split(uvs, np.cumsum([len(surface.faces) for surface in surfaces]))):
        surface.uvs = own


def _texels(surface, size):
    """The (column, row) of every texel that the surface covers, and the point that each shows."""
    texels, points = [], []
    for uv, corners in zip(surface.uvs * size - 0.5, surface.positions[surface.faces]):
        basis = np.column_stack([uv, np.ones(3)])
        if abs(np.linalg.det(basis)) < 1e-6:
            continue
        low, high = np.floor(uv.min(0)).astype(int), np.ceil(uv.max(0)).astype(int) + 1
        grid = np.indices(high - low).reshape(2, -1).T + low
        inverse = np.linalg.inv(basis)
        shares = np.column_stack([grid, np.ones(len(grid))]) @ inverse
        covered = (shares > -0.5 * np.hypot(*inverse[:2])).all(1)  # half a texel beyond each edge
        texels.append(grid[covered].clip(0, size - 1))
        points.append(shares[covered] @ corners)
    return np.concatenate(texels), np.concatenate(points)


def _shading(piece, points):
    """Darkens creases and undersides, which keeps the detail that the light mesh has lost."""
    normals = slope(piece.shape, points)
    surface = piece.shape(points)
    reaches = np.array([1.5, 4, 9]) * piece.cell
    openness = np.mean([((piece.shape(points + normals * r) - surface) / r).clip(0, 1) for r in reaches], 0)
    return (0.4 + 0.6 * np.minimum(openness * 1.12, 1)) * (0.93 + 0.12 * normals[:, 1])


def _bake(pieces, surfaces, size):
    image = np.full((size, size, 3), np.nan)
    for piece, surface in zip(pieces, surfaces):
        texels, points = _texels(surface, size)
        gap = piece.shape(points).clip(-piece.cell, piece.cell)
        points = points - slope(piece.shape, points) * gap[:, None]
        image[texels[:, 1], texels[:, 0]] = piece.paint(points) * _shading(piece, points)[:, None]
    nearest = ndimage.distance_transform_edt(np.isnan(image[..., 0]), return_distances=False, return_indices=True)
    return image[tuple(nearest)]


def build(pieces, texture_size, scale=1.0):
    """Returns each named piece's surfaces (two if it is paired), in place and weighted, and their texture."""
    surfaces = [_light_mesh(piece) for piece in pieces.values()]
    _unwrap(pieces.values(), surfaces, texture_size)
    texture = _bake(pieces.values(), surfaces, texture_size)
    placed = {}
    for (name, piece), surface in zip(pieces.items(), surfaces):
        positions = (surface.positions @ piece.rotation.T + piece.origin) * scale
        surface = replace(surface, positions=positions, weights=piece.weights(surface.positions))
        placed[name] = [surface, surface.mirrored()] if piece.paired else [surface]
    return placed, texture
