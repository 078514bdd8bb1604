"""A coloured, skinned polygon mesh, assembled from shapes."""

from dataclasses import dataclass

import numpy as np

from .space import MIRROR, unit, vec


@dataclass(frozen=True)
class Colour:
    """A linear colour. `glows` is the share of it, 0 to 1, that is self-lit and takes no occlusion."""

    rgb: tuple
    glows: float = 0.0

    def shade(self, factor):
        return Colour(tuple(min(1.0, channel * factor) for channel in self.rgb), self.glows)


def colour(code, glows=0.0):
    """A colour from its sRGB code, such as "FFB02E"."""
    srgb = vec(list(bytes.fromhex(code))) / 255
    return Colour(tuple(np.where(srgb < 0.04045, srgb / 12.92, ((srgb + 0.055) / 1.055) ** 2.4)), glows)


@dataclass
class Shape:
    """Points and polygons with no colour yet. Each polygon's right-hand-rule normal points outwards."""

    points: np.ndarray
    polygons: list

    def placed(self, at=(0, 0, 0), turned=np.eye(3)):
        return Shape(self.points @ turned.T + vec(at), self.polygons)

    def scaled(self, factors):
        return Shape(self.points * vec(factors), self.polygons)

    def flipped(self):
        return Shape(self.points, [polygon[::-1] for polygon in self.polygons])

    def mirrored(self):
        return self.scaled(MIRROR).flipped()

    def without(self, unwanted):
        """Drops the polygons for whose centre `unwanted` is true."""
        return Shape(self.points, [p for p in self.polygons if not unwanted(self.points[list(p)].mean(axis=0))])


@dataclass
class Face:
    points: np.ndarray
    normals: np.ndarray
    colour: Colour
    weights: list  # one {bone: weight} per point
    group: str


def _area_vector(points):
    return np.cross(points, np.roll(points, -1, axis=0)).sum(axis=0)


def _other_side(bone):
    return bone[:-1] + {"_l": "r", "_r": "l"}.get(bone[-2:], bone[-1])


class Mesh:
    def __init__(self):
        self.faces = []

    def add(self, shape, paint, skin=None, soft=0.0, group=""):
        """Adds a shape.

        `paint` is a colour, or a function from a polygon's centre to one. `skin` is a bone's name, or a function from
        a point to {bone: weight}. `soft` runs from flat facets (0) to smooth shading (1). `group` names the shape for
        `cast`.
        """
        areas = [_area_vector(shape.points[list(polygon)]) for polygon in shape.polygons]
        smooth = np.zeros_like(shape.points)
        for polygon, area in zip(shape.polygons, areas):
            smooth[list(polygon)] += unit(area)
        for polygon, area in zip(shape.polygons, areas):
            points = shape.points[list(polygon)]
            normals = unit(unit(area) * (1 - soft) + unit(smooth[list(polygon)]) * soft)
            weights = [skin(point) if callable(skin) else {skin: 1.0} for point in points]
            face_colour = paint(points.mean(axis=0)) if callable(paint) else paint
            self.faces.append(Face(points, normals, face_colour, weights, group))

    def add_pair(self, shape, paint, skin=None, **options):
        """Adds a shape made for the right side, and its mirror image on the left side's bones."""
        first = len(self.faces)
        self.add(shape, paint, skin, **options)
        self.mirror_from(first, keep=True)

    def mirror_from(self, first, keep=False):
        """Moves (or with `keep`, copies) the faces from index `first` on to the other side."""
        mirrored = []
        for face in self.faces[first:]:
            weights = [{bone and _other_side(bone): share for bone, share in w.items()} for w in face.weights[::-1]]
            mirrored.append(
                Face(face.points[::-1] * MIRROR, face.normals[::-1] * MIRROR, face.colour, weights, face.group)
            )
        self.faces[len(self.faces) if keep else first :] = mirrored

    def cast(self, origin, direction, group, right_only=False):
        """Where a ray first meets the shapes of `group`, and the normal there."""
        faces = [f for f in self.faces if f.group == group and not (right_only and f.points[:, 0].mean() < 0)]
        corners = vec([face.points[list(triple)] for face in faces for triple in fan(len(face.points))])
        direction = unit(direction)
        edge_1, edge_2 = corners[:, 1] - corners[:, 0], corners[:, 2] - corners[:, 0]
        normals = np.cross(edge_1, edge_2)
        slope = np.maximum(-(normals @ direction), 1e-12)
        offset = vec(origin) - corners[:, 0]
        swept = np.cross(offset, direction)
        u, v = (edge_2 * swept).sum(axis=1) / slope, -(edge_1 * swept).sum(axis=1) / slope
        inside = (slope > 1e-12) & (u > -1e-6) & (v > -1e-6) & (u + v < 1 + 1e-6)
        if not inside.any():
            raise ValueError(f"the ray from {origin} along {direction} misses '{group}'")
        distances = np.where(inside, (offset * normals).sum(axis=1) / slope, np.inf)
        nearest = distances.argmin()
        return vec(origin) + direction * distances[nearest], unit(normals[nearest])

    def triangles(self):
        """Index triples into the faces' points, laid end to end."""
        triples, first = [], 0
        for face in self.faces:
            triples += [[first + corner for corner in triple] for triple in fan(len(face.points))]
            first += len(face.points)
        return np.array(triples)


def fan(corner_count):
    return [(0, corner, corner + 1) for corner in range(1, corner_count - 1)]
