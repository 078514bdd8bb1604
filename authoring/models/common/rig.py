"""Bone hierarchies whose rest rotations are all the identity."""

from dataclasses import dataclass, field

import numpy as np

from .space import vec


@dataclass
class Joint:
    name: str
    parent: str  # None for the root
    position: tuple  # at rest, in model space
    turn: np.ndarray = field(default_factory=lambda: np.eye(3))  # only sockets are turned


@dataclass
class Stance:
    """One frame: the root bone's position and each bone's rotation in model space."""

    root: np.ndarray
    turns: dict


class Rig:
    def __init__(self, bones, sockets):
        """Parents come before their children."""
        self.bones = {bone.name: bone for bone in bones}
        self.sockets = sockets
        self.root = bones[0]

    def offset(self, joint):
        """A joint's rest position in its parent's space."""
        return vec(joint.position) - (vec(self.bones[joint.parent].position) if joint.parent else 0)

    def position(self, stance, name):
        """Where a bone is in a stance; only its ancestors' rotations are read."""
        bone = self.bones[name]
        if not bone.parent:
            return stance.root
        return self.position(stance, bone.parent) + stance.turns[bone.parent] @ self.offset(bone)

    def local_turn(self, stance, name):
        parent = self.bones[name].parent
        return stance.turns[parent].T @ stance.turns[name] if parent else stance.turns[name]

    def deform(self, stance, points, normals, weights):
        moved, turned = np.zeros_like(points), np.zeros_like(normals)
        for name, bone in self.bones.items():
            share = vec([weight.get(name, 0) for weight in weights])[:, None]
            rotation = stance.turns[name].T
            moved += share * ((points - bone.position) @ rotation + self.position(stance, name))
            turned += share * (normals @ rotation)
        return moved, turned
