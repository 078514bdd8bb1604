"""A figure under construction, and the ways in which parts are fitted to what is already on it."""

from dataclasses import dataclass
from functools import wraps

import numpy as np

from common import shapes
from common.mesh import Mesh
from common.space import FORWARD, facing, turn, vec

from .skeleton import ARM_X, TRUNK, human_rig

SOFT = 0.6  # Cloth and skin: facets show, but gently.
FRONT, BACK = 1, -1
_TRUNK_SQUARENESS = 2.7
_HEAD_PIVOT = vec([0, 1.68, 0])

# y, half width, half depth, z
_MAN = [
    (0.82, 0.07, 0.07, 0),
    (0.92, 0.175, 0.12, -0.005),
    (1.02, 0.165, 0.115, 0),
    (1.13, 0.16, 0.115, 0.003),
    (1.29, 0.19, 0.135, 0.008),
    (1.41, 0.205, 0.122, 0),
    (1.475, 0.175, 0.088, -0.01),
    (1.52, 0.065, 0.06, -0.01),
]
_WOMAN = [
    (0.82, 0.07, 0.07, 0),
    (0.92, 0.18, 0.12, -0.01),
    (1.02, 0.155, 0.108, -0.005),
    (1.13, 0.125, 0.092, 0.003),
    (1.29, 0.16, 0.128, 0.022),
    (1.41, 0.178, 0.098, 0),
    (1.465, 0.165, 0.07, -0.01),
    (1.505, 0.052, 0.05, -0.01),
]


@dataclass(frozen=True)
class Build:
    woman: bool = False
    chest: float = 1.0  # Factors on the girth of an ordinary soldier.
    belly: float = 1.0
    arms: float = 1.0
    legs: float = 1.0
    head: float = 1.1  # Large heads keep faces and headgear readable far off.
    shoulder_spread: float = 0.0  # Metres added to each side; such a figure cannot hold a gun in both hands.
    fine: bool = False  # More sides and fingers, for those seen from near by.


class Figure(Mesh):
    def __init__(self, build):
        super().__init__()
        self.build = build
        self.rig = human_rig(build.shoulder_spread)
        self.arm_x = ARM_X + build.shoulder_spread
        self.trunk_sides, self.limb_sides = (12, 8) if build.fine else (8, 6)
        self.sections = vec(_WOMAN if build.woman else _MAN)
        girth = np.interp(
            self.sections[:, 0],
            [0.86, 1.05, 1.15, 1.36, 1.48, 1.52],
            [build.legs, build.belly, build.belly, build.chest, build.chest, 1 + (build.chest - 1) / 2],
        )
        self.sections[:, 1:3] *= girth[:, None]

    def section(self, y, pad=0.0):
        """The trunk's section at a height, `pad` thicker."""
        half_width, half_depth, z = (np.interp(y, self.sections[:, 0], column) for column in self.sections.T[1:])
        return y, half_width + pad, half_depth + pad, z

    def layer(self, bottom, top, pad):
        """The sections of a layer that follows the trunk."""
        heights = [bottom, *(y for y in self.sections[:, 0] if bottom + 0.015 < y < top - 0.015), top]
        return [self.section(y, pad) for y in heights]

    def trunk_shape(self, sections, caps=(False, False)):
        return shapes.tube(sections, self.trunk_sides, _TRUNK_SQUARENESS, caps)

    def enlarge_head(self):
        """Done last, so that every face and hat is made for a head of one size."""
        for face in self.faces:
            if all(weight == {"head": 1.0} for weight in face.weights):
                face.points = _HEAD_PIVOT + (face.points - _HEAD_PIVOT) * self.build.head

    def spot(self, x, y, side=FRONT, group="trunk"):
        """The point of the outermost layer seen from the front or the back, and its normal."""
        return self.cast((x, y, 2 * side), -FORWARD * side, group)

    def spot_around(self, y, angle, group="trunk", x=0.0):
        """The same, seen from an angle about an upright axis at `x`; 0 is the front and 90 the right."""
        outwards = turn(yaw=angle) @ FORWARD
        return self.cast(vec([x, y, 0]) + outwards, -outwards, group)

    def mount(self, shape, spot, paint, skin=None, roll=0.0, group=""):
        """Stands a shape, made facing +z, on a spot. Unless given a skin it moves as one with the trunk there."""
        point, normal = spot
        placed = shape.placed(point - normal * 0.004, facing(normal) @ turn(roll=roll))
        self.add(placed, paint, skin or (lambda _: TRUNK(point)), group=group)

    def decal(self, corners, paint, side=FRONT, group="trunk", skin=TRUNK, lift=0.004):
        """Projects an anticlockwise (x, y) outline, small enough to lie nearly flat, on to a group."""
        spots = [self.spot(x, y, side, group) for x, y in corners]
        points = [point + normal * lift for point, normal in spots]
        self.add(shapes.sheet([points[0], *points[1:][::side]]), paint, skin)

    def ribbon(self, path, width, paint, side=FRONT, lift=0.01):
        """Lays a strap on the trunk along an (x, y) path that runs upwards."""
        path = vec(path)
        along = path[-1] - path[0]
        across = vec([along[1], -along[0]]) / np.linalg.norm(along) * width / 2 * side
        spots = [[self.spot(*(point + shift), side) for shift in (-across, across)] for point in path]
        rows = [[point + normal * lift for point, normal in row] for row in spots]
        self.add(shapes.loft(rows, caps=(False, False), closed=False), paint, TRUNK)


def part(function):
    """Makes `function(figure, ...)` a part: calling it without the figure gives an entry for a `Kind`'s list."""

    @wraps(function)
    def configure(*arguments, **options):
        return lambda figure: function(figure, *arguments, **options)

    return configure


@part
def both_sides(figure, *parts):
    """Parts are made for the right side; this puts them on both."""
    first = len(figure.faces)
    for add_to in parts:
        add_to(figure)
    figure.mirror_from(first, keep=True)


@part
def on_left(figure, *parts):
    first = len(figure.faces)
    for add_to in parts:
        add_to(figure)
    figure.mirror_from(first)


@dataclass
class Kind:
    """A build, and its parts from the skin outwards: later parts are fitted on to earlier ones."""

    build: Build
    parts: list

    def assemble(self):
        figure = Figure(self.build)
        for add_to in self.parts:
            add_to(figure)
        figure.enlarge_head()
        return figure
