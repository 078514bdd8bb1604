"""A piece of scenery: coloured faces, a plain hull that stops feet and bullets, and any lamps and effects.

A piece stands on y = 0 with its front towards -z, where the player is. Vehicles drive along +x.
"""

import functools
import random
from contextlib import contextmanager

import numpy as np

from common import gltf, shapes
from common.mesh import Shape, fan
from common.occlusion import CELL, openness
from common.space import MIRROR, mix, turn, unit, vec

from .paints import paint

SOLID_FROM = 0.4  # A shape joins the hull when it is this large in two directions.
DARKEST = 0.5  # What is left of a colour in a closed corner.
OCCLUSION_CELLS = 110  # Across the piece's longest side.


def piece(build):
    """Makes `build(piece, *options)` a function of the options alone, which gives one named piece for each set."""

    @functools.cache
    def made(*options, mirrored=False):
        kit = build.__module__.rsplit(".", 1)[-1]
        words = [build.__name__, *(str(option).lower().replace(".", "p").replace(" ", "_") for option in options)]
        result = Piece(f"{kit}/{'_'.join(words + ['mirrored'] * mirrored)}", mirrored)
        build(result, *options)
        if mirrored:
            result.reflect()
        return result

    return functools.wraps(build)(made)


def _normal(points):
    following = np.roll(points, -1, axis=0)
    return unit(
        (points[:, [1, 2, 0]] * following[:, [2, 0, 1]] - points[:, [2, 0, 1]] * following[:, [1, 2, 0]]).sum(0)
    )


def _outward(shape):
    """Turns a convex shape inside out if it needs it."""
    first = shape.points[list(shape.polygons[0])]
    return shape if _normal(first) @ (first.mean(axis=0) - shape.points.mean(axis=0)) > 0 else shape.flipped()


def _level(outline, y, spread=1.0):
    return [(x * spread, y, z * spread) for x, z in outline]


def _triangles(faces):
    starts = np.cumsum([0] + [len(face) for face in faces])
    return np.array([np.add(triple, start) for face, start in zip(faces, starts) for triple in fan(len(face))])


class Piece:
    def __init__(self, name, mirrored):
        self.name = name
        self.mirrored = mirrored  # It will be reflected left to right once it is built.
        self.random = random.Random(name)
        self.faces = []  # (points, colour)
        self.hull = []  # points
        self.fittings = []  # (position, the keys of a scene node)
        self.occluded = True
        self.deck = None  # The height of a perch's floor.
        self._turn, self._at, self._solid = np.eye(3), np.zeros(3), True

    # Where the next shapes go

    @contextmanager
    def moved(self, at=(0, 0, 0), yaw=0, pitch=0, roll=0, size=1):
        before = self._turn, self._at
        self._turn, self._at = self._turn @ turn(pitch, yaw, roll) * size, self._placed(at)
        yield
        self._turn, self._at = before

    @contextmanager
    def loose(self):
        """Shapes added meanwhile stay out of the hull."""
        before, self._solid = self._solid, False
        yield
        self._solid = before

    def walls(self, width, depth, at=(0, 0, 0), back=False):
        """Visits a block's front and sides. Gives each one's width, with the wall at z = 0 and facing -z."""
        for yaw in (0, 90, -90, 180)[: 4 if back else 3]:
            across, out = (depth, width) if yaw % 180 else (width, depth)
            with self.moved(at, yaw), self.moved((0, 0, -out / 2)):
                yield across

    def around(self, count, at=(0, 0, 0), start=0):
        for index in range(count):
            with self.moved(at, start + 360 * index / count):
                yield index

    def _placed(self, points):
        return vec(points) @ self._turn.T + self._at

    # Shapes

    def add(self, colour, shape, hull=None, vary=0.0, top=None):
        """`vary` shades each face a little differently; `top` paints those that look up."""
        points = self._placed(shape.points)
        for index, polygon in enumerate(shape.polygons):
            face = points[list(polygon)]
            if face[:, 1].max() < 0.001:
                continue
            chosen = colour(index) if callable(colour) else colour
            if top and _normal(face)[1] > 0.62:
                chosen = top
            self.faces.append((face, paint(chosen).shade(1 + self.random.uniform(-vary, vary))))
        if hull and sorted(np.ptp(hull.points, axis=0))[1] >= SOLID_FROM:
            self.block(hull)

    def block(self, shape):
        """Adds a shape to the hull alone."""
        if self._solid:
            points = self._placed(shape.points)
            self.hull += [points[list(polygon)] for polygon in shape.polygons]

    def box(self, colour, at, size, bevel=0.0, taper=1.0, **look):
        """A box standing on `at`. `bevel` takes off its upright and top edges; `taper` narrows its top."""
        width, height, depth = size
        base = shapes.rectangle(width, depth)
        plain = shape = _outward(shapes.loft([_level(base, 0), _level(base, height, taper)])).placed(at)
        if bevel:
            cut = shapes.rectangle(width, depth, bevel)
            lid = shapes.rectangle(width - 2 * bevel, depth - 2 * bevel, bevel / 2)
            rings = [_level(cut, 0), _level(cut, height - bevel, taper), _level(lid, height, taper)]
            shape = _outward(shapes.loft(rings)).placed(at)
        self.add(colour, shape, plain, **look)

    def round(self, colour, at, profile, sides=10, **look):
        """An upright round body through (y, radius) pairs. A list of colours paints it band by band."""
        shape = shapes.tube([(y, radius, radius) for y, radius in profile], sides).placed(at)
        bands = (lambda face: colour[min(face // sides, len(colour) - 1)]) if isinstance(colour, list) else colour
        self.add(bands, shape, shape, **look)

    def rod(self, colour, start, end, radius, sides=4, end_radius=None, **look):
        thick = radius >= SOLID_FROM / 2
        shape = shapes.rod(start, end, radius, end_radius, sides, caps=(thick, thick))
        self.add(colour, shape, shape if thick else None, **look)

    def line(self, colour, points, radius, sides=3):
        for start, end in zip(points, points[1:]):
            self.rod(colour, start, end, radius, sides)

    def prism(self, colour, outline, near, far, **look):
        """A convex (x, y) outline, drawn out from z = `near` to `far`."""
        shape = _outward(shapes.loft([[(x, y, z) for x, y in outline] for z in (near, far)]))
        self.add(colour, shape, shape, **look)

    def roof(self, colour, at, size, hip=0.0, **look):
        """A pitched roof with its ridge along x. `hip` draws the ridge in from each end."""
        width, height, depth = size
        ends = [
            [(side * width / 2, 0, -depth / 2), (side * (width / 2 - hip), height, 0), (side * width / 2, 0, depth / 2)]
            for side in (-1, 1)
        ]
        shape = _outward(shapes.loft(ends)).placed(at)
        self.add(colour, shape, shape, **look)

    def lump(self, colour, at, radii, sides=6, rows=3, rough=0.16, vary=0.08, **look):
        """An uneven ball: a rock, a drift, a crown of leaves."""
        ball = shapes.ball((0, 0, 0), (1, 1, 1), sides, rows)
        points = ball.points + [[self.random.uniform(-rough, rough) for _ in range(3)] for _ in ball.points]
        facets = [tuple(polygon[i] for i in triple) for polygon in ball.polygons for triple in fan(len(polygon))]
        shape = Shape(points * vec(radii) + at, facets)
        self.add(colour, shape, shape, vary=vary, **look)

    def decal(self, colour, outline, z):
        """A convex (x, y) outline that faces -z."""
        sheet = shapes.sheet([(x, y, z) for x, y in outline])
        self.add(colour, sheet if _normal(sheet.points)[2] < 0 else sheet.flipped())

    def panel(self, colour, at, size, arched=False):
        """A rectangle that stands on `at` and faces -z."""
        (x, y, z), half, height = at, size[0] / 2, size[1]
        head = [(half, height), (-half, height)]
        if arched:
            head = [(half * np.cos(a), height - half + half * np.sin(a)) for a in np.linspace(0, np.pi, 6)]
        self.decal(colour, [(x + a, y + b) for a, b in [(-half, 0), (half, 0), *head]], z)

    def floor(self, colour, at, size, **look):
        """A rectangle that faces up."""
        self.add(colour, shapes.sheet(_level(shapes.rectangle(*size), 0)[::-1]).placed(at), **look)

    def disc(self, colour, at, radius, sides=10):
        angles = np.radians(shapes.around(sides))
        self.decal(colour, zip(at[0] + radius * np.sin(angles), at[1] + radius * np.cos(angles)), at[2])

    def cloth(self, colour, points, **look):
        """A polygon seen from both sides, that stops nothing."""
        self.add(colour, shapes.two_sided(shapes.sheet(points)), **look)

    def include(self, other, at=(0, 0, 0), yaw=0, size=1):
        with self.moved(at, yaw, size=size):
            self.faces += [(self._placed(points), colour) for points, colour in other.faces]
            self.hull += [self._placed(points) for points in other.hull if self._solid]
            self.fittings += [(self._placed(position), keys) for position, keys in other.fittings]

    def light(self, at, colour="#FFD6A0", strength=1.5, reach=12):
        keys = {"name": "Lamp", "PointLight": {"color": colour, "strength": strength, "range": reach}}
        self.fittings.append((self._placed(at), keys))

    def effect(self, name, at, **emitter):
        self.fittings.append((self._placed(at), {"template": f"fx/{name}", "ParticleEmitter": emitter}))

    def halo(self, at, size, tint="#FFD9A090"):
        glare = {"sprite": "fx/glow", "size": [size, size], "facing": "camera", "additive": 0.9, "tint": tint}
        self.fittings.append((self._placed(at), {"name": "Halo", "QuadRenderer": glare}))

    # The finished piece

    def reflect(self):
        self.faces = [(points[::-1] * MIRROR, colour) for points, colour in self.faces]
        self.hull = [points[::-1] * MIRROR for points in self.hull]
        self.fittings = [(position * MIRROR, keys) for position, keys in self.fittings]

    @functools.cached_property
    def hull_triangles(self):
        return np.concatenate(self.hull)[_triangles(self.hull)]

    def triangle_count(self):
        return sum(len(points) - 2 for points, _ in self.faces)

    def save(self, folder):
        faces = [points for points, _ in self.faces]
        colours = vec([(*colour.rgb, 1 - colour.glows) for points, colour in self.faces for _ in points])
        if self.occluded:
            colours[:, :3] *= mix(1.0, _daylight(faces), colours[:, 3])[:, None]
        meshes = {"body": (np.concatenate(faces), colours, _triangles(faces))}
        if self.hull:
            corners, indices = np.unique(self.hull_triangles.reshape(-1, 3).round(3), axis=0, return_inverse=True)
            meshes["hull"] = (corners, None, indices.reshape(-1, 3))
        gltf.write_faceted(folder / f"{self.name}.glb", meshes)


def _daylight(faces):
    """How much light reaches each corner: less in creases, and less near the ground."""
    points = np.concatenate(faces)
    normals = np.concatenate([np.tile(_normal(face), (len(face), 1)) for face in faces])
    probes = np.concatenate([mix(face, face.mean(axis=0), 0.22) for face in faces])
    shrink = CELL * OCCLUSION_CELLS / max(np.ptp(points, axis=0).max(), 3)
    creases = mix(DARKEST, 1.0, openness(points[_triangles(faces)] * shrink, probes * shrink, normals))
    lift = (points[:, 1] / min(points[:, 1].max(), 2.5)).clip(0, 1)
    return creases * mix(0.7, 1.0, np.maximum(np.sqrt(lift), normals[:, 1] * 0.8))
