"""Writes rigid models as binary glTF. Materials are names only: the game has their files."""

import json
import struct
from collections import defaultdict

import numpy as np

COMPONENT_TYPES = {"uint8": 5121, "uint16": 5123, "float32": 5126}
GAMMA = 2  # tints are chosen as they look on a screen, and stored as linear light
SHAPES = {1: "SCALAR", 2: "VEC2", 3: "VEC3", 4: "VEC4", 16: "MAT4"}


def _y_up(vector):
    return [vector[0], vector[2], -vector[1]]


class Document:
    """The tables and the buffer of one file."""

    def __init__(self):
        self.tables = defaultdict(list)
        self.data = b""

    def add(self, table, entry):
        self.tables[table].append(entry)
        return len(self.tables[table]) - 1

    def accessor(self, rows, kind, **extra):
        rows = rows.astype(kind)
        view = self.add("bufferViews", {"buffer": 0, "byteOffset": len(self.data), "byteLength": rows.nbytes})
        self.data += rows.tobytes() + bytes(-rows.nbytes % 4)
        layout = {"componentType": COMPONENT_TYPES[kind], "count": len(rows), "type": SHAPES[rows.shape[1]]}
        return self.add("accessors", {"bufferView": view, **layout, **extra})

    def material(self, name):
        entry = {"name": name}
        known = self.tables["materials"]
        return known.index(entry) if entry in known else self.add("materials", entry)

    def save(self, path, top):
        header = {"asset": {"version": "2.0"}, "scene": 0, "scenes": [{"nodes": top}]}
        text = json.dumps({**header, **self.tables, "buffers": [{"byteLength": len(self.data)}]}).encode()
        text += b" " * (-len(text) % 4)
        bodies = {b"JSON": text, b"BIN": self.data}
        chunks = b"".join(struct.pack("<I4s", len(body), tag) + body for tag, body in bodies.items())
        path.write_bytes(struct.pack("<4sII", b"glTF", 2, 12 + len(chunks)) + chunks)


class _RigidDocument(Document):
    def __init__(self, corners_of):
        super().__init__()
        self.corners_of = corners_of
        self.triangles = 0

    def primitive(self, material, corners, pivot):
        rows = [[*_y_up(p - pivot), *_y_up(n), uv[0], 1 - uv[1], *colour, 1] for p, n, uv, colour in corners]
        vertices, indices = np.unique(np.round(rows, 4).astype("float32"), axis=0, return_inverse=True)
        positions = vertices[:, :3]
        self.triangles += len(indices) // 3
        extent = {"min": positions.min(0).tolist(), "max": positions.max(0).tolist()}
        attributes = {
            "POSITION": self.accessor(positions, "float32", **extent),
            "NORMAL": self.accessor(vertices[:, 3:6], "float32"),
            "TEXCOORD_0": self.accessor(vertices[:, 6:8], "float32"),
            "COLOR_0": self.accessor(np.round(vertices[:, 8:].clip(0, 1) ** GAMMA * 65535), "uint16", normalized=True),
        }
        indices = self.accessor(indices.reshape(-1, 1), "uint16")
        return {"attributes": attributes, "indices": indices, "material": self.material(material)}

    def node(self, node, parent_pivot, children):
        entry = {"name": node.name, "translation": _y_up(node.pivot - parent_pivot)}
        if node.solids:
            parts = [self.primitive(name, corners, node.pivot) for name, corners in self.corners_of(node).items()]
            entry["mesh"] = self.add("meshes", {"primitives": parts})
        if children:
            entry["children"] = [self.node(child, node.pivot, child.children) for child in children]
        return self.add("nodes", entry)


def write(path, root, corners_of):
    """Writes the root's own solids and its children side by side. Returns the number of triangles."""
    document = _RigidDocument(corners_of)
    top = [document.node(root, root.pivot, [])] if root.solids else []
    top += [document.node(child, root.pivot, child.children) for child in root.children]
    document.save(path, top)
    return document.triangles
