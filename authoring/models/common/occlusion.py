"""Ambient occlusion, found by marching rays through a grid of the cells that a mesh touches."""

import numpy as np

from .space import unit

CELL = 0.008
LIFT = 0.018  # Rays start this far off the surface, clear of its own cells.
REACH = 0.22
RAYS = 96


def _sphere_directions(count):
    heights = np.linspace(-1, 1, 2 * count + 1)[1::2]
    angles = np.arange(count) * np.pi * (3 - np.sqrt(5))
    radii = np.sqrt(1 - heights**2)
    return np.column_stack([radii * np.cos(angles), heights, radii * np.sin(angles)])


def surface_samples(corners, cell=CELL):
    """For each triangle, points on it that lie less than a cell apart."""
    for a, b, c in corners:
        steps = int(max(np.linalg.norm(b - a), np.linalg.norm(c - a)) / cell * 1.5) + 2
        u, v = np.meshgrid(np.linspace(0, 1, steps), np.linspace(0, 1, steps))
        inside = u + v <= 1
        yield a + np.outer(u[inside], b - a) + np.outer(v[inside], c - a)


def openness(triangle_corners, points, normals):
    """For each point, the share (0 to 1) of its hemisphere that the triangles leave open."""
    surface = np.concatenate(list(surface_samples(triangle_corners)))
    margin = REACH + 2 * LIFT
    origin = surface.min(axis=0) - margin

    def cells(positions):
        return tuple(np.moveaxis(((positions - origin) / CELL).astype(int), -1, 0))

    solid = np.zeros(np.add(cells(surface.max(axis=0) + margin), 1), dtype=bool)
    solid[cells(surface)] = True

    starts = points + unit(normals) * LIFT
    distances = np.arange(CELL, REACH, CELL)
    open_weight, total_weight = np.zeros(len(points)), np.zeros(len(points))
    for direction in _sphere_directions(RAYS):
        weight = np.maximum(normals @ direction, 0)
        blocked = solid[cells(starts[:, None] + np.outer(distances, direction))].any(axis=1)
        open_weight += weight * ~blocked
        total_weight += weight
    return open_weight / total_weight
