"""Poses a skeleton from a few controls, solving arms and legs by inverse kinematics.

The controls, with angles as (pitch, yaw, roll) in degrees:
  root                 x, y, z, yaw
  hips                 offset from rest, in the root's space
  pelvis, chest, head  angles in the root's space, so that each can be set without regard to the others
  foot_l, foot_r       see `foot`
  hand_l, hand_r       see `reach` and `carry`
  fist                 how far the left and the right hand are closed
  point                how far the right index finger stays straight
  support              how far the left hand holds what the right one carries
"""

import numpy as np
from scipy.spatial.transform import Rotation

from .skeleton import FORWARD, SIDES, sided, turn, unit

RIGHT = np.array([1.0, 0.0, 0.0])
HEEL = np.array([0.0, -0.17, -0.08])  # from the ankle
FINGER_BENDS = {"1": 72, "2": 105}  # degrees in a closed fist, by joint


def foot(x, y, z, pitch=0, yaw=0):
    """The point of the floor under a flat foot's ankle. Positive pitch lifts the heel, negative the toes."""
    return (x, y, z, pitch, yaw)


def reach(x, y, z, pitch=0, yaw=0, roll=0):
    """A grip that stays put while the body moves. Unturned, the fingers point ahead and the thumb up."""
    return (x, y, z, pitch, yaw, roll, 0)


def carry(x, y, z, pitch=0, yaw=0, roll=0):
    """A grip, given for the upright body, that goes wherever the shoulder goes."""
    return (x, y, z, pitch, yaw, roll, 1)


def opposite(hand):
    """The same hold with the other hand."""
    return tuple(np.multiply(hand, (-1, 1, 1, 1, -1, -1, 1)))


def both(right):
    return {"hand_r": right, "hand_l": opposite(right)}


def between(a, b, share):
    return a @ Rotation.from_rotvec(Rotation.from_matrix(a.T @ b).as_rotvec() * share).as_matrix()


def _frame(direction, hinge):
    direction = unit(direction)
    normal = unit(np.cross(hinge, direction))
    return np.column_stack([np.cross(direction, normal), direction, normal])


class Rig:
    def __init__(self, skeleton, support):
        """`support` is the left hand's hold, as `reach` gives it, in the space of the right grip."""
        self.skeleton = skeleton
        self.support = support

    def pose(self, controls):
        """Each bone's (rotation, position) in the clip's space."""
        facing = turn(yaw=controls["root"][3])
        pose = {"Root": (facing, np.array(controls["root"][:3], float))}
        pelvis, chest, head = (facing @ turn(*controls[name]) for name in ("pelvis", "chest", "head"))
        pose["Hips"] = (pelvis, pose["Root"][1] + facing @ (self.skeleton["Hips"] + controls["hips"]))
        spine = {
            "Spine": between(pelvis, chest, 0.55),
            "Chest": chest,
            "Neck": between(chest, head, 0.5),
            "Head": head,
            "Eyes": head,
        }
        for name, rotation in spine.items():
            self._attach(pose, name, rotation)
        for side, fist in zip("RL", controls["fist"][::-1]):
            self._leg(pose, side, controls[f"foot_{side.lower()}"])
            self._arm(pose, side, *self._grip(pose, side, controls))
            self._fingers(pose, side, fist, controls["point"] if side == "R" else 0)
        return pose

    def _joint(self, pose, name):
        bone = self.skeleton.bones[name]
        parent = self.skeleton.bones[bone.parent]
        rotation, position = pose[bone.parent]
        return position + rotation @ parent.rotation.T @ (bone.position - parent.position)

    def _attach(self, pose, name, rotation):
        pose[name] = (rotation, self._joint(pose, name))

    def _two_bones(self, pose, names, target, pole, rest_pole):
        """Bends the first two of three bones so that the third lies on `target`, the middle joint towards `pole`."""
        top, middle, end = (self.skeleton[name] for name in names)
        upper, lower = np.linalg.norm(middle - top), np.linalg.norm(end - middle)
        start = self._joint(pose, names[0])
        direction = unit(target - start)
        distance = np.clip(np.linalg.norm(target - start), 0.2 * upper, 0.998 * (upper + lower))
        hinge, rest_hinge = unit(np.cross(direction, pole)), np.cross(end - top, rest_pole)
        run = (distance**2 + upper**2 - lower**2) / (2 * distance)
        bend = direction * run + np.cross(hinge, direction) * np.sqrt(max(upper**2 - run**2, 0))
        for name, now, rest in ((names[0], bend, middle - top), (names[1], direction * distance - bend, end - middle)):
            self._attach(pose, name, _frame(now, hinge) @ _frame(rest, rest_hinge).T)

    def _leg(self, pose, side, control):
        *place, pitch, yaw = control
        names = [f"{bone}.{side}" for bone in ("Thigh", "Shin", "Foot", "Toe")]
        ankle = self.skeleton[names[2]]
        pivot = self.skeleton[names[3]] - ankle if pitch > 0 else HEEL * self.skeleton.scale
        flat, tilted = turn(yaw=yaw), turn(pitch, yaw)
        target = place + ankle * (0, 1, 0) + (flat - tilted) @ pivot
        across = (pose["Hips"][0] + flat) @ RIGHT
        pole = np.cross(target - self._joint(pose, names[0]), across)
        self._two_bones(pose, names[:3], target, pole, FORWARD)
        self._attach(pose, names[2], tilted)
        self._attach(pose, names[3], turn(pitch - np.clip(pitch, 0, 45), yaw))

    def _grip(self, pose, side, controls):
        control = np.array(controls[f"hand_{side.lower()}"], float)
        place, carried = control[:3], control[6]
        shoulder = self.skeleton[f"UpperArm.{side}"]
        chest, chest_position = pose["Chest"]
        moved = chest_position + chest @ (shoulder - self.skeleton["Chest"]) + pose["Root"][0] @ (place - shoulder)
        rotation, place = (
            turn(yaw=controls["root"][3] * carried) @ turn(*control[3:6]),
            place + (moved - place) * carried,
        )
        if side == "R" or not controls["support"]:
            return rotation, place
        held, held_position = pose["Grip.R"]
        hold = held_position + held @ self.support[:3]
        return (
            between(rotation, held @ turn(*self.support[3:6]), controls["support"]),
            place + (hold - place) * controls["support"],
        )

    def _arm(self, pose, side, rotation, grip):
        sign, chest = SIDES[side], pose["Chest"][0]
        names = [f"{bone}.{side}" for bone in ("UpperArm", "Forearm", "Hand", "Grip")]
        rest = self.skeleton.bones[names[2]]
        wrist = grip - rotation @ rest.rotation.T @ (self.skeleton[names[3]] - rest.position)
        _, up, ahead = chest.T @ (wrist - self._joint(pose, f"Shoulder.{side}")) / self.skeleton.scale
        self._attach(
            pose,
            f"Shoulder.{side}",
            chest @ turn(0, -sign * 20 * np.clip(ahead, -0.6, 1), sign * np.clip(7 + 17 * up, -10, 22)),
        )
        direction = unit(wrist - self._joint(pose, names[0]))
        pole = np.cross(chest @ RIGHT, direction) + chest @ sided((0.55, -0.2, -0.2), sign)
        self._two_bones(pose, names[:3], wrist, pole, -FORWARD)
        self._share_twist(pose, names[1], rotation, rest.rotation)
        self._attach(pose, names[2], rotation)
        self._attach(pose, names[3], rotation)

    @staticmethod
    def _share_twist(pose, forearm, hand, rest_hand):
        """Turns the forearm part of the way with the hand, or the wrist would wring itself thin."""
        rotation, position = pose[forearm]
        relative = rest_hand.T @ rotation.T @ hand
        twist = np.arctan2(relative[1, 0] - relative[0, 1], relative[0, 0] + relative[1, 1])
        share = 0.55 * twist * min(1, (np.pi - abs(twist)) / 0.9)  # fades out, so that it cannot flip at a half turn
        pose[forearm] = (rotation @ Rotation.from_rotvec(rest_hand @ FORWARD * share).as_matrix(), position)

    def _fingers(self, pose, side, fist, point):
        sign, hand = SIDES[side], pose[f"Hand.{side}"][0]
        self._attach(pose, f"Thumb.{side}", hand @ turn(8 + 10 * fist, -sign * 10 * fist, sign * 42 * fist))
        for finger, curl in (("Index", fist * (1 - point) * 0.92), ("Fingers", fist)):
            bend = 0
            for joint, degrees in FINGER_BENDS.items():
                bend += degrees * curl
                self._attach(pose, f"{finger}{joint}.{side}", hand @ turn(yaw=-sign * bend))
