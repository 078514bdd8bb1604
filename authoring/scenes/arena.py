"""What a layout script fills in: the air, the ground and the pieces that stand on it."""

import random
from dataclasses import dataclass

import numpy as np

from common.space import turn, vec
from ground import Ground
from scenery.piece import Piece

SOLID_WITHIN = 75  # Metres from the player. Pieces further off get no collider.


@dataclass
class Placement:
    piece: Piece
    at: tuple
    yaw: float
    size: float

    @property
    def solid(self):
        return bool(self.piece.hull) and np.hypot(self.at[0], self.at[2]) < SOLID_WITHIN

    def to_world(self, points):
        return vec(points) * self.size @ turn(yaw=self.yaw).T + self.at


class Arena:
    """Places are (x, z) on the ground. A piece at yaw 0 faces the player; at -90 it faces +x, at 90 -x."""

    def __init__(self, name):
        self.name = name
        self.random = random.Random(name)
        self.air = {}  # The fields of the scene's Environment.
        self.ground = None
        self.covers = ("concrete",)  # The kinds of breakable cover; the player's are of the first.
        self.shift = 0  # Moves the far rows of enemy places sideways.
        self.placements = []
        self.perches = []
        self.effects = []
        self.strewn = []

    def earth(self, *colours):
        self.ground = Ground(self.name, colours)
        return self.ground

    def put(self, piece, x, z, yaw=0, size=1, y=0):
        self.placements.append(Placement(piece, (x, y, z), yaw, size))

    def each(self, piece, *places):
        """Each place is (x, z[, yaw[, size]])."""
        for place in places:
            self.put(piece, *place)

    def row(self, pieces, start, end, count, yaw=0):
        """Evenly spaced pieces; a list of them is used in turn."""
        pieces = pieces if isinstance(pieces, list) else [pieces]
        for index, (x, z) in enumerate(np.linspace(start, end, count)):
            self.put(pieces[index % len(pieces)], x, z, yaw)

    def grove(self, piece, *places, size=(0.85, 1.25)):
        """Growing things, each turned and sized by chance."""
        for x, z in places:
            self.put(piece, x, z, self.random.uniform(0, 360), self.random.uniform(*size))

    def belt(self, piece, count, distance, bearings=(-100, 100), size=(0.9, 1.4)):
        """A grove along an arc round the player."""
        for bearing in np.radians(np.linspace(*bearings, count) + [self.random.uniform(-2, 2) for _ in range(count)]):
            reach = self.random.uniform(*distance)
            self.grove(piece, (reach * np.sin(bearing), reach * np.cos(bearing)), size=size)

    def strew(self, piece, count, size=(0.7, 1.3), where=lambda x, z: True):
        """Small things on open ground, thickest near the player."""
        self.strewn.append((piece, count, size, where))

    def raised(self, perch, left, right):
        """The two raised enemy places, each at (x, z[, yaw]), with their stairs towards the middle."""
        for variant, place in ((perch(), left), (perch(mirrored=True), right)):
            self.put(variant, *place)
            self.perches.append(self.placements[-1])

    def effect(self, name, x, y, z, **emitter):
        self.effects.append((vec((x, y, z)), {"template": f"fx/{name}", "ParticleEmitter": emitter}))

    def fill_light(self, colour):
        """Lights the middle of the field after dark, which the lamps at its sides do not reach."""
        lamp = {"color": colour, "strength": 1.0, "range": 20}
        self.effects.append((vec((0, 7, 19)), {"name": "Fill", "PointLight": lamp}))

    def fittings(self):
        carried = [(placed.to_world(at), keys) for placed in self.placements for at, keys in placed.piece.fittings]
        return carried + self.effects

    def settle(self, survey, walkable):
        """Finds room for what was strewn."""
        for piece, count, size, where in self.strewn:
            while count:
                bearing, reach = self.random.uniform(-1.5, 1.5), 3 + 27 * self.random.random() ** 1.9
                x, z = reach * np.sin(bearing) + self.random.uniform(-5, 5), reach * np.cos(bearing) - 2
                if survey.at(walkable, (x, 0, z)) and where(x, z) and not (abs(x) < 7 and z < 0.8):
                    self.grove(piece, (x, z), size=size)
                    count -= 1
