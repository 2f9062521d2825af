"""Writes skinned models, rigid limbs and clip libraries."""

import numpy as np
from common.files import asset_path
from common.glb import Document
from scipy.spatial.transform import Rotation

MIRROR = np.array([-1.0, 1.0, 1.0])  # the game mirrors x again when it loads a file
INFLUENCES = 4


def _quaternions(matrices):
    quaternions = Rotation.from_matrix(matrices).as_quat() * (1, -1, -1, 1)
    flips = np.where((quaternions[1:] * quaternions[:-1]).sum(1) < 0, -1, 1)
    return quaternions * np.cumprod([1, *flips])[:, None]


def _save(document, name, top):
    document.save(asset_path("models", f"characters/{name}", ".glb"), top)


def _add_bones(document, skeleton):
    rest = skeleton.rest()
    for name in skeleton.names:
        rotation, position = skeleton.local(rest, name)
        node = {"name": name, "translation": list(position * MIRROR), "rotation": list(_quaternions([rotation])[0])}
        children = [index for index, bone in enumerate(skeleton.bones.values()) if bone.parent == name]
        document.add("nodes", {**node, "children": children} if children else node)


def _add_skin(document, skeleton):
    binds = np.tile(np.eye(4), (len(skeleton.names), 1, 1))
    for bind, bone in zip(binds, skeleton.bones.values()):
        bind[:3, :3] = bone.rotation * np.outer(MIRROR, MIRROR)
        bind[:3, 3] = bone.position * MIRROR
    matrices = document.accessor(np.linalg.inv(binds).transpose(0, 2, 1).reshape(-1, 16), "float32")
    return document.add("skins", {"joints": list(range(len(binds))), "inverseBindMatrices": matrices})


def _influences(surface, skeleton):
    table = np.zeros((len(surface.positions), len(skeleton.names)))
    for bone, share in surface.weights.items():
        table[:, skeleton.names.index(bone)] = share
    joints = np.argsort(-table, axis=1, kind="stable")[:, :INFLUENCES]
    weights = np.take_along_axis(table, joints, 1)
    weights[weights < 0.02 * weights[:, :1]] = 0
    return [joints * (weights > 0), weights / weights.sum(1, keepdims=True)]


def _corners(surface, skeleton):
    columns = [surface.positions * MIRROR, surface.normals() * MIRROR]
    columns += _influences(surface, skeleton) if skeleton else []
    return np.column_stack([surface.uvs[:, ::-1].reshape(-1, 2), np.hstack(columns)[surface.faces[:, ::-1].ravel()]])


def _add_mesh(document, surfaces, material, skeleton=None):
    corners = np.concatenate([_corners(surface, skeleton) for surface in surfaces]).astype("float32")
    vertices, indices = np.unique(corners, axis=0, return_inverse=True)
    uvs, positions, normals, joints, weights = np.split(vertices, [2, 5, 8, 8 + INFLUENCES], axis=1)
    attributes = {
        "POSITION": document.accessor(
            positions, "float32", min=positions.min(0).tolist(), max=positions.max(0).tolist()
        ),
        "NORMAL": document.accessor(normals, "float32"),
        "TEXCOORD_0": document.accessor(uvs, "float32"),
    }
    if skeleton:
        attributes.update(JOINTS_0=document.accessor(joints, "uint8"), WEIGHTS_0=document.accessor(weights, "float32"))
    indices = document.accessor(indices.reshape(-1, 1), "uint16")
    primitive = {"attributes": attributes, "indices": indices, "material": document.material(material)}
    return document.add("meshes", {"primitives": [primitive]})


def write_skinned(name, skeleton, surfaces, material):
    document = Document()
    _add_bones(document, skeleton)
    mesh = _add_mesh(document, surfaces, material, skeleton)
    body = document.add("nodes", {"name": "Body", "mesh": mesh, "skin": _add_skin(document, skeleton)})
    _save(document, name, [0, body])


def write_rigid(name, nodes, material):
    """`nodes` maps each node's name to its (position, surfaces)."""
    document = Document()
    for node, (position, surfaces) in nodes.items():
        mesh = _add_mesh(document, surfaces, material)
        document.add("nodes", {"name": node, "translation": list(position * MIRROR), "mesh": mesh})
    _save(document, name, list(range(len(nodes))))


class _Library(Document):
    """Stores equal tracks once: many bones hold still, and alike, in many clips."""

    def __init__(self):
        super().__init__()
        self._known = {}

    def accessor(self, rows, kind, **extra):
        identity = (rows.shape, (np.round(rows, 5) + 0.0).tobytes())
        if identity not in self._known:
            self._known[identity] = super().accessor(rows, kind, **extra)
        return self._known[identity]


def _add_clip(document, skeleton, name, times, poses):
    def timeline(keys):
        return document.accessor(keys[:, None], "float32", min=[0.0], max=[float(np.float32(keys[-1]))])

    every_key, ends = timeline(times), timeline(times[[0, -1]])
    samplers, channels = [], []
    for node, bone in enumerate(skeleton.names):
        rotations, positions = zip(*(skeleton.local(pose, bone) for pose in poses))
        tracks = {} if bone.startswith(("Grip", "Eyes")) else {"rotation": _quaternions(rotations)}
        if bone in ("Root", "Hips"):
            tracks["translation"] = np.array(positions) * MIRROR
        for path, values in tracks.items():
            keys, values = (ends, values[[0, -1]]) if np.ptp(values, axis=0).max() < 1e-5 else (every_key, values)
            channels.append({"sampler": len(samplers), "target": {"node": node, "path": path}})
            samplers.append({"input": keys, "output": document.accessor(values, "float32")})
    document.add("animations", {"name": name, "samplers": samplers, "channels": channels})


def write_clips(name, rig, clips):
    document = _Library()
    _add_bones(document, rig.skeleton)
    for clip_name, clip in clips.items():
        times = clip.times()
        _add_clip(document, rig.skeleton, clip_name, times, [rig.pose(clip.at(time)) for time in times])
    _save(document, name, [0])
