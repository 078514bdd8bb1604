"""Knows where the solid scenery is, and so where a man can walk, be seen and hide."""

import functools

import numpy as np
from scipy import ndimage

from common.occlusion import surface_samples
from common.space import vec

CELL = 0.25
LOW, HIGH = vec((-40, 0, -10)), vec((40, 12, 62))
ELBOW_ROOM = 2  # Cells that a walker keeps from walls and drops.


@functools.cache
def _hull_points(piece):
    points = np.concatenate(list(surface_samples(piece.hull_triangles, CELL * 0.8)))
    return points[points[:, 1] < HIGH[1]]


def _sight_lines(eyes, targets):
    eyes, targets = vec(eyes)[:, None, None], vec(targets)[None, :, None]
    return eyes + (targets - eyes) * np.linspace(0, 1, 300)[:, None]


class Survey:
    def __init__(self, placements):
        self.solid = np.zeros(((HIGH - LOW) / CELL).astype(int), dtype=bool)
        for placed in placements:
            if placed.solid:
                points = placed.to_world(_hull_points(placed.piece))
                self.solid[self._cells(points[((points >= LOW) & (points < HIGH)).all(axis=1)])] = True

    def _cells(self, points):
        cells = ((vec(points) - LOW) / CELL).astype(int).clip(0, np.subtract(self.solid.shape, 1))
        return tuple(np.moveaxis(cells, -1, 0))

    def at(self, chart, points):
        """Reads a chart, which has a value for each cell of the ground, under the points."""
        x, _, z = self._cells(points)
        return chart[x, z]

    def spots(self, chart, height):
        x, z = np.nonzero(chart)
        return np.column_stack([LOW[0] + x * CELL, np.full(len(x), height), LOW[2] + z * CELL])

    def walkable(self, start):
        """A chart of where one can walk from a point without leaving its level."""
        level = int(start[1] / CELL)
        free = ~self.solid[:, level + (2 if level else 1) : level + 8].any(axis=1)
        if level:
            free &= self.solid[:, level - 1 : level + 1].any(axis=1)
        regions, _ = ndimage.label(ndimage.binary_erosion(free, np.ones((3, 3)), ELBOW_ROOM))
        return (regions == self.at(regions, start)) & (regions > 0)

    def walks(self, walkable, start, furthest):
        """A chart of the metres to walk from a point."""
        metres, reached = np.full(walkable.shape, np.inf), np.zeros_like(walkable)
        x, _, z = self._cells(start)
        reached[x, z] = True
        for step in range(int(furthest / CELL)):
            reached = ndimage.binary_dilation(
                reached, ndimage.generate_binary_structure(2, 1 + step % 2), mask=walkable
            )
            metres[reached & np.isinf(metres)] = step * CELL
        return metres

    def blocked(self, eyes, targets):
        """For each eye and target, whether scenery stands between them."""
        return self.solid[self._cells(_sight_lines(eyes, targets))].any(axis=-1)

    def obstacles(self, eyes, targets):
        """The points at which scenery stands between any eye and any target."""
        points = _sight_lines(eyes, targets)
        return points[self.solid[self._cells(points)]]

    def shelter(self):
        """A chart of how much of the sky the scenery takes from the ground, 0 to 1."""
        low, tall = (self.solid[:, first:last].any(axis=1) for first, last in ((0, 4), (6, 16)))
        near, wide = (ndimage.binary_fill_holes(chart).astype(float) for chart in (low, tall))
        return (ndimage.gaussian_filter(near, 2.5) * 0.8 + ndimage.gaussian_filter(wide, 7) * 0.8).clip(0, 1)
