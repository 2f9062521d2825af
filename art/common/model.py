"""A kit for building rigid models from simple solids. It runs inside Blender.

Coordinates are Blender's: z is up and a model faces -y. Angles are degrees about x, y, z.

    @model
    def lever(m):                                    # assets/models/GROUP/lever.glb
        m.paint("painted_metal", (0.3, 0.4, 0.3))    # holds for the solids that follow
        m.box((1, 0.4, 1.4), at=(0, -0.2, 2.6), bevel=0.04)
        with m.node("Handle", pivot=(0, -0.4, 2.6)):  # coordinates stay those of the model
            m.paint("steel")
            m.cylinder((0, -0.4, 2.6), (0, -0.9, 3.2), 0.04)
"""

import math
from contextlib import contextmanager
from dataclasses import dataclass, field

import bmesh
from mathutils import Euler, Matrix, Vector

from . import glb, recipes, shading
from .files import asset_path

ORIGIN = (0, 0, 0)
UNIT_SQUARE = ((0, 0), (1, 0), (1, 1), (0, 1))


@dataclass
class Paint:
    material: str
    tint: tuple = (1, 1, 1)
    tile: float = 2.0  # units that one repeat of the texture covers
    occluded: bool = True


@dataclass
class Solid:
    points: list
    faces: list  # counter-clockwise from outside
    paint: Paint
    smooth: float  # edges flatter than this angle are shaded round
    uvs: list = None  # one for each point; box-projected if there are none


@dataclass
class Node:
    name: str
    pivot: Vector
    solids: list = field(default_factory=list)
    children: list = field(default_factory=list)

    def walk(self):
        yield self
        for child in self.children:
            yield from child.walk()


def _matrix(at=ORIGIN, rot=ORIGIN, scale=1):
    scale = (scale,) * 3 if isinstance(scale, (int, float)) else scale
    return Matrix.LocRotScale(Vector(at), Euler([math.radians(angle) for angle in rot]), Vector(scale))


def _circle(radius, sides):
    angles = (math.tau * (side + 0.5) / sides for side in range(sides))
    return [(radius * math.cos(angle), radius * math.sin(angle)) for angle in angles]


def rounded(path, radius, steps=3, closed=False):
    """The path (2-D or 3-D) with each corner replaced by a curve."""
    path = [Vector(point) for point in path]
    result = [] if closed else [path[0]]
    for index in range(len(path)) if closed else range(1, len(path) - 1):
        corner = path[index]
        legs = (path[index - 1] - corner, path[(index + 1) % len(path)] - corner)
        start, end = (corner + leg.normalized() * min(radius, leg.length * 0.49) for leg in legs)
        shares = (step / steps for step in range(steps + 1))
        result += [start.lerp(corner, t).lerp(corner.lerp(end, t), t) for t in shares]
    return result if closed else result + [path[-1]]


class Model:
    def __init__(self):
        self.root = Node("Body", Vector(ORIGIN))
        self.on_floor = False  # whether the plane z = 0 darkens what is near it
        self._node = self.root
        self._transform = Matrix.Identity(4)
        self._paint = Paint("steel")

    def paint(self, material, tint=(1, 1, 1), tile=2.0, occluded=True):
        """Sets the look of the solids that follow. What glows should not be `occluded`."""
        self._paint = Paint(material, tint, tile, occluded)

    @contextmanager
    def node(self, name, pivot=ORIGIN):
        """Gathers solids in a named, unrotated node that turns about `pivot`. Nodes nest, and may be empty."""
        parent, self._node = self._node, Node(name, self._transform @ Vector(pivot))
        parent.children.append(self._node)
        yield
        self._node = parent

    @contextmanager
    def placed(self, at=ORIGIN, rot=ORIGIN, scale=1):
        """Moves, turns and scales (or mirrors) the solids that are made inside."""
        outer = self._transform
        self._transform = outer @ _matrix(at, rot, scale)
        yield
        self._transform = outer

    def mesh(self, points, faces, at=ORIGIN, rot=ORIGIN, smooth=50, uvs=None):
        transform = self._transform @ _matrix(at, rot)
        if transform.is_negative:
            faces = [face[::-1] for face in faces]
        self._node.solids.append(Solid([transform @ Vector(p) for p in points], faces, self._paint, smooth, uvs))

    def box(self, size, at=ORIGIN, rot=ORIGIN, bevel=0.0, segments=1):
        """A box centred on `at`: 12 triangles, or 44 with a bevel."""
        shape = bmesh.new()
        bmesh.ops.create_cube(shape, size=1, matrix=_matrix(scale=size))
        if bevel:
            offset = min(bevel, min(size) * 0.45)
            bmesh.ops.bevel(shape, geom=shape.edges[:], offset=offset, segments=segments, profile=0.5, affect="EDGES")
        shape.verts.index_update()
        faces = [[vertex.index for vertex in face.verts] for face in shape.faces]
        self.mesh([vertex.co.copy() for vertex in shape.verts], faces, at, rot)
        shape.free()

    def loft(self, rings, at=ORIGIN, rot=ORIGIN, smooth=50, caps=True):
        """A skin over rings of equally many points, each counter-clockwise seen from the next."""
        count = len(rings[0])
        faces = [
            [base + side, base + (side + 1) % count, base + count + (side + 1) % count, base + count + side]
            for base in range(0, count * (len(rings) - 1), count)
            for side in range(count)
        ]
        if caps:
            faces += [list(range(count))[::-1], [count * (len(rings) - 1) + side for side in range(count)]]
        self.mesh([point for ring in rings for point in ring], faces, at, rot, smooth)

    def lathe(self, profile, at=ORIGIN, rot=ORIGIN, sides=12, smooth=50, caps=True):
        """Turns (radius, z) pairs about z. The profile runs up the outside (and down the inside)."""
        self.loft([[(x, y, z) for x, y in _circle(radius, sides)] for radius, z in profile], at, rot, smooth, caps)

    def cylinder(self, start, end, radius, end_radius=None, sides=8):
        self.tube([start, end], [radius, radius if end_radius is None else end_radius], sides)

    def sphere(self, radius, at=ORIGIN, scale=1, sides=10):
        rows = sides // 2 + 1
        angles = (math.pi * row / rows for row in range(rows + 1))
        with self.placed(at, scale=scale):
            self.lathe([(radius * math.sin(a), -radius * math.cos(a)) for a in angles], sides=sides, smooth=80)

    def tube(self, path, radius, sides=6, bend=0.0, closed=False):
        """A pipe along a path, with corners rounded by `bend`; without one, `radius` may list one for each point."""
        path = rounded(path, bend, closed=closed) if bend else [Vector(point) for point in path]
        radii = [radius] * len(path) if isinstance(radius, (int, float)) else radius
        before, after = (path[-1], path[0]) if closed else (path[0], path[-1])
        padded = [before, *path, after]
        rings, frame = [], None
        for previous, point, following, width in zip(padded, path, padded[2:], radii):
            heading = (point - previous).normalized() + (following - point).normalized()
            if frame is None:
                frame = heading.to_track_quat("Z", "Y")
            frame = (frame @ Vector((0, 0, 1))).rotation_difference(heading) @ frame
            rings.append([point + frame @ Vector((x, y, 0)) for x, y in _circle(width, sides)])
        self.loft(rings + rings[:1] if closed else rings, smooth=75, caps=not closed)

    def ring(self, radius, thickness, at=ORIGIN, rot=ORIGIN, steps=14, sides=6):
        """A torus about z; `thickness` is the radius of its tube."""
        with self.placed(at, rot):
            self.tube([(x, y, 0) for x, y in _circle(radius, steps)], thickness, sides, closed=True)

    def prism(self, outline, depth, at=ORIGIN, rot=ORIGIN):
        """An (x, z) outline, concave or not, given `depth` along y, half to each side."""
        outline = [tuple(point) for point in outline]
        area = sum(a[0] * b[1] - b[0] * a[1] for a, b in zip(outline, outline[1:] + outline[:1]))
        outline = outline if area > 0 else outline[::-1]
        self.loft([[(x, y, z) for x, z in outline] for y in (depth / 2, -depth / 2)], at, rot, smooth=35)

    def sheet(self, surface, columns, rows, at=ORIGIN, rot=ORIGIN, both_sides=False):
        """The points `surface(u, v)` for u and v from 0 to 1. From its front, u runs right and v up."""
        points = [surface(column / columns, row / rows) for row in range(rows + 1) for column in range(columns + 1)]
        corners = (row * (columns + 1) + column for row in range(rows) for column in range(columns))
        faces = [[first, first + 1, first + columns + 2, first + columns + 1] for first in corners]
        self.mesh(points, faces, at, rot, smooth=89)
        if both_sides:
            self.mesh(points, [face[::-1] for face in faces], at, rot, smooth=89)

    def picture(self, size, at=ORIGIN, rot=ORIGIN, region=(0, 0, 1, 1)):
        """A (width, height) rectangle that faces -y and shows the texture's (left, bottom, right, top)."""
        points = [((u - 0.5) * size[0], 0, (v - 0.5) * size[1]) for u, v in UNIT_SQUARE]
        uvs = [(region[2 * u], region[1 + 2 * v]) for u, v in UNIT_SQUARE]
        self.mesh(points, [[0, 1, 2, 3]], at, rot, uvs=uvs)

    def save(self, name):
        """Bakes occlusion and writes assets/models/NAME.glb. Solids outside any node go in the node "Body"."""
        triangles = glb.write(asset_path("models", name, ".glb"), self.root, shading.bake(self.root, self.on_floor))
        print(f"  {triangles} triangles")


def model(build):
    """Decorator: a recipe that hands `build` a new Model and saves it as GROUP/function_name."""
    group = recipes.group_of(build)

    def make():
        result = Model()
        build(result)
        result.save(f"{group}/{build.__name__}")

    recipes.register(group, build.__name__, make)
    return build
