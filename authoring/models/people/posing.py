"""Poses as a few controls, and the solver that turns them into bone rotations."""

import numpy as np

from common.rig import Stance
from common.space import FORWARD, MIRROR, UP, blend_turns, mix, turn, unit, vec

from .skeleton import FIST, GUN_IN_HAND, HUMAN, SIDES

# Rotations are (pitch, yaw, roll) in model space, whatever the parent does.
_REST = {
    "hips": (0, 0.95, 0),
    "pelvis": (0, 0, 0),
    "chest": (0, 0, 0),
    "head": (0, 0, 0),
    "foot_r": (0.12, 0.10, 0),  # the ankle
    "foot_l": (-0.12, 0.10, 0),
    "toes_r": (0, 8, 0),  # the foot's rotation
    "toes_l": (0, -8, 0),
    "knee_r": (0.1, 0, 1),  # where the knee points
    "knee_l": (-0.1, 0, 1),
    "hand_r": (0.28, -0.6, 0.06),  # the fist, from the point between the shoulders
    "hand_l": (-0.28, -0.6, 0.06),
    "elbow_r": (0.5, -0.6, -0.6),  # where the elbow points
    "elbow_l": (-0.5, -0.6, -0.6),
    "aim_r": (0, 0, 0),  # the rotation of what the hand holds
    "aim_l": (0, 0, 0),
    "grip_r": 0,  # 0: the hand follows the forearm; 1: it follows its aim
    "grip_l": 0,
    "support": 0,  # 1 puts the left hand under the fore-grip of the gun in the right
    "twist": 0,  # yaw added to everything above the hips
    "facing": 0,  # yaw added to the whole figure
}
_ROTATIONS = ("pelvis", "chest", "head", "toes", "aim", "twist", "facing")
_FORE_GRIP = vec([-0.012, 0.015, 0.28])
_SUPPORT_TURN = turn(-20, 35, 60)
_SHOULDER_FOLLOW = 0.16  # How far a shoulder leans after its hand.


class Pose:
    """An immutable set of controls; those not given are at rest."""

    def __init__(self, **controls):
        unknown = controls.keys() - _REST.keys()
        if unknown:
            raise KeyError(f"unknown controls {sorted(unknown)}")
        self.controls = {name: vec(controls.get(name, rest)) for name, rest in _REST.items()}

    def __getitem__(self, name):
        return self.controls[name]

    def but(self, **controls):
        return Pose(**{**self.controls, **controls})

    def plus(self, **offsets):
        return self.but(**{name: self[name] + vec(offset) for name, offset in offsets.items()})

    def mirrored(self):
        controls = {}
        for name, value in self.controls.items():
            if name.startswith(_ROTATIONS):
                value = -value * MIRROR if value.ndim else -value
            elif value.ndim:
                value = value * MIRROR
            controls[name[:-1] + {"_l": "r", "_r": "l"}.get(name[-2:], name[-1])] = value
        return Pose(**controls)


def _hanging(direction, hinge):
    """The rotation of a limb bone that runs along `direction` and bends about `hinge`."""
    return np.column_stack([hinge, -direction, np.cross(hinge, -direction)])


def _reach(stance, bones, target, hint, bends_forward):
    """Turns the first two of three bones so that the third is at `target`, with the middle joint towards `hint`."""
    start = HUMAN.position(stance, bones[0])
    upper, lower = (np.linalg.norm(HUMAN.offset(HUMAN.bones[bone])) for bone in bones[1:])
    along = unit(target - start)
    distance = np.clip(np.linalg.norm(target - start), 0.1, (upper + lower) * 0.998)
    out = unit(hint - along * (hint @ along))
    near = (upper**2 - lower**2 + distance**2) / (2 * distance)
    middle = along * near + out * np.sqrt(upper**2 - near**2)
    hinge = np.cross(out, along) * (1 if bends_forward else -1)
    stance.turns[bones[0]] = _hanging(unit(middle), hinge)
    stance.turns[bones[1]] = _hanging(unit(along * distance - middle), hinge)


def _solve_trunk(stance, pose, twist):
    pelvis, chest, head = turn(*pose["pelvis"]), twist @ turn(*pose["chest"]), twist @ turn(*pose["head"])
    spine, neck = blend_turns(pelvis, chest, 0.55), blend_turns(chest, head, 0.45)
    stance.turns.update(hips=pelvis, spine=spine, chest=chest, neck=neck, head=head)


def _solve_leg(stance, pose, side):
    bones = [f"{bone}_{side}" for bone in ("thigh", "shin", "foot")]
    _reach(stance, bones, pose[f"foot_{side}"], pose[f"knee_{side}"], bends_forward=True)
    stance.turns[bones[2]] = turn(*pose[f"toes_{side}"])


def _solve_arm(stance, side, fist, aim, grip, elbow):
    chest = stance.turns["chest"]
    bones = [f"{bone}_{side}" for bone in ("upper_arm", "forearm", "hand")]
    towards = chest.T @ (fist - HUMAN.position(stance, f"shoulder_{side}"))
    forward, up = max(towards @ FORWARD - 0.15, 0), max(towards @ UP, 0)
    lean = np.degrees(_SHOULDER_FOLLOW / 0.17) * SIDES[side]
    stance.turns[f"shoulder_{side}"] = chest @ turn(yaw=-lean * forward, roll=lean * up * 0.7)

    held = aim @ GUN_IN_HAND.T
    loose = unit(fist - HUMAN.position(stance, bones[0])) * np.linalg.norm(FIST)
    _reach(stance, bones, fist - mix(loose, held @ FIST, grip), elbow, bends_forward=False)
    stance.turns[bones[2]] = blend_turns(stance.turns[bones[1]], held, grip)


def _solve_arms(stance, pose, twist):
    centre = (HUMAN.position(stance, "shoulder_r") + HUMAN.position(stance, "shoulder_l")) / 2
    right, gun = centre + twist @ pose["hand_r"], twist @ turn(*pose["aim_r"])
    _solve_arm(stance, "r", right, gun, pose["grip_r"], twist @ pose["elbow_r"])

    support = pose["support"]
    left = mix(centre + twist @ pose["hand_l"], right + gun @ _FORE_GRIP, support)
    aim = blend_turns(twist @ turn(*pose["aim_l"]), gun @ _SUPPORT_TURN, support)
    _solve_arm(stance, "l", left, aim, mix(pose["grip_l"], 1, support), twist @ pose["elbow_l"])


def solve(pose):
    stance = Stance(pose["hips"], {})
    twist, whole = turn(yaw=pose["twist"]), turn(yaw=pose["facing"])
    _solve_trunk(stance, pose, twist)
    for side in SIDES:
        _solve_leg(stance, pose, side)
    _solve_arms(stance, pose, twist)
    return Stance(whole @ stance.root, {bone: whole @ rotation for bone, rotation in stance.turns.items()})
