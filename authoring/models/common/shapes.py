"""The shapes that models are made of."""

import numpy as np

from .mesh import Shape
from .space import facing, vec


def loft(rings, caps=(True, True), closed=True):
    """Skins rings of equal size. Seen from the last ring, each runs from +z towards +x."""
    size = len(rings[0])
    polygons = []
    for row in range(len(rings) - 1):
        for column in range(size if closed else size - 1):
            here, beside = row * size + column, row * size + (column + 1) % size
            polygons.append((here, beside, beside + size, here + size))
    if caps[0]:
        polygons.append(tuple(reversed(range(size))))
    if caps[1]:
        polygons.append(tuple(range((len(rings) - 1) * size, len(rings) * size)))
    return Shape(np.concatenate([vec(ring) for ring in rings]), polygons)


def outline(angles, squareness=2.0):
    """Unit (x, z) points at `angles` (0 is the front) of a circle that `squareness` above 2 pushes into corners."""
    radians = np.radians(angles)
    x, z = np.sin(radians), np.cos(radians)
    reach = (np.abs(x) ** squareness + np.abs(z) ** squareness) ** (-1 / squareness)
    return x * reach, z * reach


def around(sides):
    """Evenly spread angles that leave a flat side at the front."""
    return (np.arange(sides) + 0.5) * 360 / sides


def tube(sections, sides=8, squareness=2.0, caps=(True, True), angles=None, closed=True):
    """An upright body through sections of (y, half width, half depth[, z[, x]]), listed from the bottom up."""
    x, z = outline(around(sides) if angles is None else angles, squareness)
    rings = []
    for section in sections:
        y, half_width, half_depth, centre_z, centre_x = (*section, 0, 0)[:5]
        rings.append(np.column_stack([centre_x + x * half_width, np.full(len(x), y), centre_z + z * half_depth]))
    return loft(rings, caps, closed)


def lathe(start, direction, profile, sides=6, caps=(True, True)):
    """A round body along `direction`, through a profile of (distance, radius)."""
    upright = tube([(distance, radius, radius) for distance, radius in profile], sides, caps=caps)
    right, up, forward = facing(direction).T
    return upright.placed(start, np.column_stack([right, forward, -up]))


def rod(start, end, radius, end_radius=None, sides=6, caps=(True, True)):
    span = vec(end) - vec(start)
    profile = [(0, radius), (np.linalg.norm(span), radius if end_radius is None else end_radius)]
    return lathe(start, span, profile, sides, caps)


def spike(start, end, radius, sides=4):
    base = rod(start, end, radius, sides=sides).points[:sides]
    return Shape(np.vstack([base, vec(end)]), [(side, (side + 1) % sides, sides) for side in range(sides)])


def ball(centre, radii, sides=6, rows=4):
    latitudes = np.radians(np.linspace(-90, 90, 2 * rows + 1)[1::2])
    return tube([(np.sin(a), np.cos(a), np.cos(a)) for a in latitudes], sides).scaled(radii).placed(centre)


def slab(corners, depth, bevel):
    """An anticlockwise (x, y) outline raised to z = `depth`, with a bevelled top and no underside."""
    corners = vec(corners)
    middle = (corners.max(axis=0) + corners.min(axis=0)) / 2
    inset = middle + (corners - middle) * (1 - 2 * bevel / np.ptp(corners, axis=0))
    levels = (
        [(corners, 0), (corners, depth - bevel), (inset, depth)] if depth > bevel else [(corners, 0), (inset, depth)]
    )
    return loft([np.column_stack([ring, np.full(len(ring), z)]) for ring, z in levels], caps=(False, True))


def rectangle(width, height, cut=0.0):
    """An anticlockwise outline about the origin; `cut` takes off the corners."""
    x, y = width / 2, height / 2
    if not cut:
        return [(-x, -y), (x, -y), (x, y), (-x, y)]
    half = [(x - cut, -y), (x, cut - y), (x, y - cut), (x - cut, y)]
    return half + [(-a, -b) for a, b in half]


def block(centre, size, bevel):
    """A box with every edge bevelled."""
    x, y, z = vec(size) / 2
    levels = [(-z, bevel), (bevel - z, 0), (z - bevel, 0), (z, bevel)]
    rings = [
        [(a, b, at) for a, b in rectangle(2 * (x - inset), 2 * (y - inset), bevel - inset / 2)] for at, inset in levels
    ]
    return loft(rings).placed(centre)


def sheet(points):
    return Shape(vec(points), [tuple(range(len(points)))])


def two_sided(shape):
    """For cloth and brims, which are seen from both sides."""
    count = len(shape.points)
    backs = [tuple(index + count for index in (polygon[0], *polygon[:0:-1])) for polygon in shape.polygons]
    return Shape(np.vstack([shape.points, shape.points]), shape.polygons + backs)
