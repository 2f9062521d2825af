"""Turns a model's solids into triangles with normals, texture coordinates and baked occlusion."""

import math
from collections import defaultdict

from mathutils import Vector, geometry
from mathutils.bvhtree import BVHTree

RAY_COUNT = 32
REACH_SHARE = 0.25  # of the model's size
DARKEST = 0.45
GOLDEN_ANGLE = math.pi * (3 - math.sqrt(5))
# Cosine-weighted directions about +z.
RAYS = [
    Vector((spread * math.cos(i * GOLDEN_ANGLE), spread * math.sin(i * GOLDEN_ANGLE), math.sqrt(1 - spread**2)))
    for i, spread in enumerate(math.sqrt((i + 0.5) / RAY_COUNT) for i in range(RAY_COUNT))
]


class Occluder:
    """Tells how much of its surroundings a point on the model sees."""

    def __init__(self, solids, on_floor):
        points, faces = [], []
        for solid in solids:
            faces += [[len(points) + index for index in face] for face in solid.faces]
            points += solid.points
        self.reach = REACH_SHARE * max(max(axis) - min(axis) for axis in zip(*points))
        if on_floor:
            faces.append([len(points) + corner for corner in range(3)])
            points += [(-100, -100, 0), (100, -100, 0), (0, 100, 0)]
        self.tree = BVHTree.FromPolygons(points, faces)

    def brightness(self, point, normal):
        frame = normal.to_track_quat("Z", "Y")
        start = point + normal * self.reach * 0.02
        shade = 0
        for ray in RAYS:
            direction = frame @ ray
            _, facing, _, distance = self.tree.ray_cast(start, direction, self.reach)
            if distance is not None:
                # A corner buried in another solid must not blacken the whole of its face.
                shade += 0.5 if facing.dot(direction) > 0 else 1 - distance / self.reach
        return 1 - (1 - DARKEST) * shade / RAY_COUNT


def _area_normal(points):
    return sum(((a - points[0]).cross(b - points[0]) for a, b in zip(points[1:], points[2:])), Vector())


def _box_uv(point, normal, tile):
    axis = max(range(3), key=lambda index: abs(normal[index]))
    u, v = ((1, 2), (0, 2), (0, 1))[axis]
    return (point[u] / tile, point[v] / tile)


def _corners(solid, occluder):
    """Yields (position, normal, uv, colour), three for each triangle."""
    faces = [(face, _area_normal([solid.points[index] for index in face])) for face in solid.faces]
    faces = [(face, normal) for face, normal in faces if normal.length > 1e-10]
    around = defaultdict(list)
    for face, normal in faces:
        for index in face:
            around[solid.points[index].to_tuple(5)].append(normal)
    for face, flat in faces:
        corners = []
        for index in face:
            point = solid.points[index]
            alike = (other for other in around[point.to_tuple(5)] if other.angle(flat) < math.radians(solid.smooth))
            normal = sum(alike, Vector()).normalized()
            light = occluder.brightness(point, normal) if solid.paint.occluded else 1
            uv = solid.uvs[index] if solid.uvs else _box_uv(point, flat, solid.paint.tile)
            corners.append((point, normal, uv, [channel * light for channel in solid.paint.tint]))
        for triangle in geometry.tessellate_polygon([[corner[0] for corner in corners]]):
            winding = _area_normal([corners[index][0] for index in triangle])
            if winding.length > 1e-10:
                yield from (corners[index] for index in (triangle if winding.dot(flat) > 0 else triangle[::-1]))


def bake(root, on_floor):
    """Returns a function that gives a node's triangle corners by material."""
    occluder = Occluder([solid for node in root.walk() for solid in node.solids], on_floor)

    def corners_of(node):
        by_material = defaultdict(list)
        for solid in node.solids:
            by_material[solid.paint.material] += _corners(solid, occluder)
        return by_material

    return corners_of
