"""An arena's ground: mottled earth out to the horizon, with roads, paving and markings laid on it."""

import random

import numpy as np
from scipy import interpolate, ndimage

from common import gltf
from common.mesh import fan
from common.space import mix, unit, vec
from scenery.paints import paint, shade

EARTH = -0.03  # Each layer lies a little higher, and all stay under the feet and the marks at y = 0.
LAYER = 0.005
EARTH_LEVEL, PAVING, ROAD, STAIN, MARKING = range(5)
SHELTERED = 0.5  # What is left of the ground's colour at the foot of a wall.


def _stations(first, fine_to, coarse_to):
    """Grid lines a metre apart near the player, and ever wider beyond."""
    stations = [*np.arange(first, fine_to, 1.25), *np.arange(fine_to, coarse_to, 2.5)]
    while stations[-1] < 600:
        stations.append(stations[-1] * 1.55)
    return stations


def _along(path, step):
    """Evenly spaced points on a smooth curve through (x, z) points, each with the direction to its right."""
    path = vec(path)
    lengths = np.concatenate([[0], np.cumsum(np.linalg.norm(np.diff(path, axis=0), axis=1))])
    curve = interpolate.CubicSpline(lengths, path, bc_type="natural")
    places = np.linspace(0, lengths[-1], max(2, int(lengths[-1] / step) + 1))
    return curve(places), unit(curve(places, 1))[:, ::-1] * (1, -1)


class Ground:
    def __init__(self, name, colours):
        self.name = f"ground/{name.lower()}"
        self.colours = vec([paint(colour).rgb for colour in colours])
        self.random = random.Random(name)
        self._noise = np.random.default_rng(self.random.getrandbits(32)).random((64, 64))
        self._polygons = []  # ((x, z) corners, layer, colour)

    def polygon(self, colour, outline, layer):
        outline = vec(outline)
        x, z = outline.T
        clockwise = (x * np.roll(z, -1) - z * np.roll(x, -1)).sum() < 0
        self._polygons.append((outline if clockwise else outline[::-1], layer, paint(colour)))

    def paving(self, colours, low, high, tile, joint=0.0, bond=0.0, missing=0.0, layer=PAVING):
        """Slabs over a rectangle, each of its own shade. `bond` shifts every other row."""
        width, depth = tile
        for row, z in enumerate(np.arange(low[1], high[1] - 0.01, depth)):
            for x in np.arange(low[0] - bond * width * (row % 2), high[0] - 0.01, width):
                # A joint seen edge-on from afar is thinner than a pixel, and would only sparkle.
                side, end = joint / 2 * (abs(x) < 11), joint / 2 * (z < 6 + joint * 60)
                left, right = max(x, low[0]) + side, min(x + width, high[0]) - side
                near, far = z + end, min(z + depth, high[1]) - end
                if self.random.random() >= missing:
                    colour = shade(self.random.choice(colours), self.random.uniform(0.93, 1.07))
                    self.polygon(colour, [(left, near), (right, near), (right, far), (left, far)], layer)

    def strip(self, colour, path, width, layer=ROAD, offset=0.0, ragged=0.0, dashed=False, step=2.5):
        """A band along a curve: a road, a rut, a painted line."""
        points, rights = _along(path, step)
        edges = [
            [point + right * (offset + side * width / 2 + self.random.uniform(-ragged, ragged)) for side in (-1, 1)]
            for point, right in zip(points, rights)
        ]
        for near, far in list(zip(edges, edges[1:]))[:: 2 if dashed else 1]:
            self.polygon(colour, [*near, *far[::-1]], layer)

    def road(self, colour, path, width, line):
        self.strip(colour, path, width, ragged=0.08)
        self.strip(line, path, 0.16, MARKING, dashed=True, step=2)
        for side in (-1, 1):
            self.strip("D8D4C8", path, 0.12, MARKING, side * (width / 2 - 0.4))

    def ruts(self, colour, path):
        for side in (-1, 1):
            self.strip(colour, path, 0.34, STAIN + 0.5, side * 0.85, ragged=0.05, step=1.2)

    def patch(self, colour, x, z, radius, layer=STAIN, ragged=0.2):
        angles = np.linspace(0, 2 * np.pi, 20 if np.hypot(x, z) < 14 else 9, endpoint=False)
        reach = radius * (1 + sum(ragged / 1.5 * np.sin(angles * n + self.random.uniform(0, 6.3)) for n in (2, 3, 5)))
        rim = np.column_stack([x + reach * np.sin(angles) * (1 + ragged), z + reach * np.cos(angles)])
        self.polygon(colour, [(x, z), *rim, rim[0]], layer)

    def patches(self, colour, count, radius, low=(-22, -1), high=(22, 26), layer=STAIN):
        for _ in range(count):
            x, z = (self.random.uniform(a, b) for a, b in zip(low, high))
            self.patch(colour, x, z, radius * self.random.uniform(0.4, 1.2), layer + self.random.uniform(-0.4, 0.4))

    def cracks(self, colour, count):
        for _ in range(count):
            path = [vec((self.random.uniform(-12, 12), self.random.uniform(0, 12)))]
            heading = self.random.uniform(0, 6.3)
            for _ in range(4):
                bend = heading + self.random.uniform(-0.9, 0.9)
                path.append(path[-1] + 0.55 * vec((np.sin(bend), np.cos(bend))))
            self.strip(colour, path, 0.035, MARKING + 0.5, ragged=0.012, step=0.4)

    def ring(self, colour, x, z, radius, width, layer=MARKING):
        angles = np.linspace(0, 2 * np.pi, 25)
        self.strip(
            colour, np.column_stack([x + radius * np.sin(angles), z + radius * np.cos(angles)]), width, layer, step=0.8
        )

    def hatching(self, colour, low, high):
        (left, near), (right, far) = low, high
        for x in np.arange(left, right - (far - near), 0.9):
            self.polygon(
                colour, [(x, near), (x + 0.4, near), (x + 0.4 + far - near, far), (x + far - near, far)], MARKING
            )

    def _mottle(self, points, size):
        return ndimage.map_coordinates(self._noise, points.T / size + 20, order=1, mode="grid-wrap")

    def _earth(self):
        half = _stations(0, 12.5, 35)
        xs = [-x for x in half[:0:-1]] + half
        zs = [-600, -150, -50, -22, -12, -8, -5, *_stations(-2.5, 15, 55)]
        points = vec([(x, z) for z in zs for x in xs])
        blend = (self._mottle(points, 6) * 0.65 + self._mottle(points, 1.7) * 0.35 - 0.5) * 2 + 0.5
        stops = np.linspace(0, 1, len(self.colours))
        colours = np.column_stack([np.interp(blend, stops, channel) for channel in self.colours.T])
        cells = [row * len(xs) + column for row in range(len(zs) - 1) for column in range(len(xs) - 1)]
        triangles = [t for a in cells for t in ((a, a + len(xs), a + 1), (a + 1, a + len(xs), a + len(xs) + 1))]
        return points, colours, triangles

    def triangle_count(self):
        return len(self._earth()[2]) + sum(len(outline) - 2 for outline, _, _ in self._polygons)

    def save(self, folder, survey):
        flat, colours, triangles = self._earth()
        flat, colours, heights = [flat], [colours], [EARTH] * len(flat)
        for outline, layer, colour in self._polygons:
            triangles += [np.add(triple, len(heights)) for triple in fan(len(outline))]
            flat.append(outline)
            colours.append(np.outer(0.88 + 0.24 * self._mottle(outline, 3), colour.rgb))
            heights += [EARTH + layer * LAYER] * len(outline)
        flat = np.concatenate(flat)
        points = np.column_stack([flat[:, 0], heights, flat[:, 1]])
        light = mix(1.0, SHELTERED, survey.at(np.pad(survey.shelter()[1:-1, 1:-1], 1), points))
        colours = np.column_stack([np.concatenate(colours) * light[:, None], np.ones(len(points))])
        gltf.write_faceted(folder / f"{self.name}.glb", {"body": (points, colours, np.array(triangles))})
