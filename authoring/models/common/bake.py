"""Turns a mesh into vertex arrays, with occlusion baked into the colours."""

from dataclasses import dataclass

import numpy as np

from .occlusion import openness
from .space import mix, vec

DARKEST = 0.42  # What is left of a colour in a closed corner.
TOWARDS_CENTRE = 0.3  # A corner buried in another shape must not blacken its whole face.


@dataclass
class Baked:
    points: np.ndarray
    normals: np.ndarray
    colours: np.ndarray  # linear RGB; alpha 1 is lit and 0 self-lit
    weights: list
    triangles: np.ndarray


def bake(mesh, rig=None, stance=None):
    """Occlusion is measured in `stance` when one is given, so that limbs leave no shadow on the trunk."""
    points = np.concatenate([face.points for face in mesh.faces])
    normals = np.concatenate([face.normals for face in mesh.faces])
    weights = [weight for face in mesh.faces for weight in face.weights]
    colours = vec([(*face.colour.rgb, 1 - face.colour.glows) for face in mesh.faces for _ in face.points])
    triangles = mesh.triangles()

    posed, posed_normals = rig.deform(stance, points, normals, weights) if stance else (points, normals)
    faces = np.split(posed, np.cumsum([len(face.points) for face in mesh.faces])[:-1])
    probes = np.concatenate([mix(face, face.mean(axis=0), TOWARDS_CENTRE) for face in faces])
    light = mix(DARKEST, 1.0, openness(posed[triangles], probes, posed_normals))
    colours[:, :3] *= mix(1.0, light, colours[:, 3])[:, None]
    return Baked(points, normals, colours, weights, triangles)
