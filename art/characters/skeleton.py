"""The bones that every character has, and the two sets of proportions."""

from dataclasses import dataclass

import numpy as np
from scipy.spatial.transform import Rotation

SIDES = {"L": -1, "R": 1}
FORWARD = np.array([0.0, 0.0, 1.0])
ARM_SPREAD = 40  # degrees between a resting arm and the body

# In the right hand's own frame: the wrist at the origin, the fingers along +z, the thumb up, the palm facing -x.
HAND_JOINTS = {
    "Grip": ("Hand", (-0.068, 0, 0.175)),
    "Thumb": ("Hand", (-0.015, 0.04, 0.05)),
    "Index1": ("Hand", (0, 0.06, 0.19)),
    "Index2": ("Index1", (0, 0.064, 0.275)),
    "Fingers1": ("Hand", (0, -0.02, 0.187)),
    "Fingers2": ("Fingers1", (0, -0.02, 0.27)),
}


def turn(pitch=0, yaw=0, roll=0):
    """A rotation matrix from the game's Euler angles: positive pitch looks down, positive yaw turns right."""
    return Rotation.from_euler("zxy", [roll, pitch, yaw], degrees=True).as_matrix()


def unit(vector):
    return vector / np.maximum(np.linalg.norm(vector, axis=-1, keepdims=True), 1e-9)


def sided(point, sign):
    """A point of the right side, on the side that `sign` names."""
    return np.multiply(point, (sign, 1, 1))


@dataclass
class Bone:
    parent: str
    position: np.ndarray  # at rest, in the character's space
    rotation: np.ndarray


class Skeleton:
    """Proportions are those of a figure 3.4 tall, as it is sculpted; `scale` brings it to its true size."""

    def __init__(self, shoulder, hip, upper_arm, forearm, stoop=0.0, hand_size=1.0, scale=1.0):
        self.scale = scale
        self.hand_size = hand_size
        self.bones = {}
        self._add("Root", None, (0, 0, 0))
        self._add("Hips", "Root", (0, 1.86, 0))
        self._add("Spine", "Hips", (0, 2.08, 0))
        self._add("Chest", "Spine", (0, 2.4, 0))
        self._add("Neck", "Chest", (0, 2.84, -0.03 + stoop / 2))
        self._add("Head", "Neck", (0, 3.02, stoop))
        self._add("Eyes", "Head", (0, 3.15, 0.17 + stoop))
        for side, sign in SIDES.items():
            self._add_arm(side, sign, shoulder, upper_arm, forearm)
            self._add(f"Thigh.{side}", "Hips", (sign * hip, 1.78, 0))
            self._add(f"Shin.{side}", f"Thigh.{side}", (sign * (hip + 0.035), 0.97, 0.03))
            self._add(f"Foot.{side}", f"Shin.{side}", (sign * (hip + 0.07), 0.17, -0.03))
            self._add(f"Toe.{side}", f"Foot.{side}", (sign * (hip + 0.07), 0.05, 0.24))
        self.names = list(self.bones)

    def _add(self, name, parent, position, rotation=np.eye(3)):
        self.bones[name] = Bone(parent, np.array(position, float) * self.scale, rotation)

    def _add_arm(self, side, sign, shoulder, upper_arm, forearm):
        hand = turn(roll=sign * ARM_SPREAD) @ turn(pitch=78)
        top = np.array([sign * shoulder, 2.69, -0.02])
        elbow = top + turn(roll=sign * ARM_SPREAD) @ (0, -upper_arm, 0)
        wrist = elbow + hand @ FORWARD * forearm
        self._add(f"Shoulder.{side}", "Chest", (sign * 0.07, 2.72, 0))
        self._add(f"UpperArm.{side}", f"Shoulder.{side}", top)
        self._add(f"Forearm.{side}", f"UpperArm.{side}", elbow)
        self._add(f"Hand.{side}", f"Forearm.{side}", wrist, hand)
        for name, (parent, offset) in HAND_JOINTS.items():
            self._add(f"{name}.{side}", f"{parent}.{side}", wrist + hand @ sided(offset, sign) * self.hand_size, hand)

    def __getitem__(self, name):
        return self.bones[name].position

    def sculpted(self, name):
        """Where a joint is before scaling."""
        return self[name] / self.scale

    def rest(self):
        """The rest pose: each bone's (rotation, position) in the character's space."""
        return {name: (bone.rotation, bone.position) for name, bone in self.bones.items()}

    def local(self, pose, name):
        """A posed bone's (rotation, position) relative to its parent."""
        rotation, position = pose[name]
        parent_rotation, parent_position = pose.get(self.bones[name].parent, (np.eye(3), 0))
        return parent_rotation.T @ rotation, parent_rotation.T @ (position - parent_position)


PLAYER = Skeleton(shoulder=0.335, hip=0.165, upper_arm=0.58, forearm=0.52)
ENEMY = Skeleton(shoulder=0.52, hip=0.23, upper_arm=0.63, forearm=0.58, stoop=0.14, hand_size=1.35, scale=1.22)
