"""Vectors and rotations in engine space: x right, y up, z forward; metres and degrees."""

import numpy as np
from scipy.spatial.transform import Rotation

RIGHT, UP, FORWARD = np.eye(3)
MIRROR = np.array([-1.0, 1.0, 1.0])


def vec(values):
    return np.array(values, dtype=float)


def unit(vector):
    vector = vec(vector)
    return vector / np.maximum(np.linalg.norm(vector, axis=-1, keepdims=True), 1e-9)


def mix(start, end, share):
    return start + (end - start) * share


def turn(pitch=0.0, yaw=0.0, roll=0.0):
    """A rotation matrix from the engine's Euler angles: positive pitch looks down, positive yaw turns right."""
    return Rotation.from_euler("zxy", [roll, pitch, yaw], degrees=True).as_matrix()


def blend_turns(start, end, share):
    step = Rotation.from_matrix(start.T @ end).as_rotvec()
    return start @ Rotation.from_rotvec(step * share).as_matrix()


def facing(direction, up=UP):
    """The rotation matrix whose +z is `direction` and whose +y leans towards `up`."""
    forward = unit(direction)
    if abs(forward @ unit(up)) > 0.999:
        up = FORWARD
    right = unit(np.cross(up, forward))
    return np.column_stack([right, np.cross(forward, right), forward])


def quaternion(matrix):
    return Rotation.from_matrix(matrix).as_quat()
