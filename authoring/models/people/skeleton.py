"""The skeleton that every person shares, and how points are weighted to it."""

import numpy as np

from common.rig import Joint, Rig, Stance
from common.space import turn, vec

SIDES = {"r": 1, "l": -1}
ARM_X, LEG_X = 0.22, 0.10
FIST = vec([0, -0.075, 0])  # from the wrist
GUN_IN_HAND = turn(pitch=90)  # A hanging fist points a gun at the ground.


def human_rig(shoulder_spread=0.0):
    bones = [
        Joint("hips", None, (0, 0.96, 0)),
        Joint("spine", "hips", (0, 1.06, 0)),
        Joint("chest", "spine", (0, 1.25, 0)),
        Joint("neck", "chest", (0, 1.49, 0)),
        Joint("head", "neck", (0, 1.57, 0)),
    ]
    sockets = [
        Joint("socket_head", "head", (0, 1.68, 0.01)),
        Joint("socket_chest", "chest", (0, 1.33, 0)),
        Joint("socket_back", "chest", (0, 1.33, -0.2)),
    ]
    for side, sign in SIDES.items():
        arm, leg = sign * (ARM_X + shoulder_spread), sign * LEG_X
        wrist = vec([arm, 0.87, 0])
        bones += [
            Joint(f"shoulder_{side}", "chest", (sign * 0.05, 1.43, 0)),
            Joint(f"upper_arm_{side}", f"shoulder_{side}", (arm, 1.43, 0)),
            Joint(f"forearm_{side}", f"upper_arm_{side}", (arm, 1.14, 0)),
            Joint(f"hand_{side}", f"forearm_{side}", wrist),
            Joint(f"thigh_{side}", "hips", (leg, 0.92, 0)),
            Joint(f"shin_{side}", f"thigh_{side}", (leg, 0.51, 0)),
            Joint(f"foot_{side}", f"shin_{side}", (leg, 0.10, 0)),
        ]
        sockets += [
            Joint(f"socket_gun_{side}", f"hand_{side}", wrist + FIST, GUN_IN_HAND),
            Joint(f"socket_palm_{side}", f"hand_{side}", wrist + FIST),
        ]
    return Rig(bones, sockets)


HUMAN = human_rig()


def spread_stance():
    """Limbs held away from the trunk, for baking occlusion."""
    turns = {name: np.eye(3) for name in HUMAN.bones}
    for side, sign in SIDES.items():
        turns.update({f"{bone}_{side}": turn(roll=sign * 65) for bone in ("upper_arm", "forearm", "hand")})
        turns.update({f"{bone}_{side}": turn(roll=sign * 10) for bone in ("thigh", "shin", "foot")})
    return Stance(vec(HUMAN.root.position), turns)


def by_height(*stops):
    """A skin that blends between bones, from stops of (y, bone) listed from the bottom up."""
    heights = [height for height, _ in stops]

    def weights(point):
        return {bone: np.interp(point[1], heights, [name == bone for _, name in stops]) for _, bone in stops}

    return weights


TRUNK = by_height((1.0, "hips"), (1.13, "spine"), (1.29, "chest"))
NECK = by_height((1.47, "chest"), (1.53, "neck"), (1.60, "head"))
ARM = by_height((1.105, "forearm_r"), (1.175, "upper_arm_r"), (1.38, "upper_arm_r"), (1.52, "shoulder_r"))
LEG = by_height(
    (0.09, "foot_r"), (0.17, "shin_r"), (0.46, "shin_r"), (0.56, "thigh_r"), (0.84, "thigh_r"), (1.0, "hips")
)


def skirt(point):
    """A coat's skin: the trunk above the belt, and more and more the nearer leg below it."""
    if point[1] >= 0.98:
        return TRUNK(point)
    legs = np.interp(point[1], [0.7, 0.98], [0.85, 0])
    right = np.interp(point[0], [-0.07, 0.07], [0, 1])
    return {"hips": 1 - legs, "thigh_r": legs * right, "thigh_l": legs * (1 - right)}
