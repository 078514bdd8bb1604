"""Heads, faces and hair."""

import numpy as np

from common import shapes
from common.mesh import Shape, colour
from common.space import facing, mix, vec

from ..figure import FRONT, SOFT, part
from ..skeleton import NECK
from .paint import BLACK, BONE, WHITE

# y, half width, back, front
_SKULL = [
    (1.548, 0.044, 0.03, 0.104),
    (1.578, 0.08, -0.03, 0.114),
    (1.625, 0.094, -0.08, 0.118),
    (1.668, 0.101, -0.102, 0.114),
    (1.712, 0.101, -0.108, 0.117),
    (1.77, 0.092, -0.1, 0.104),
    (1.805, 0.056, -0.066, 0.066),
]
_ANGLES = (13, 47, 85, 125, 162, 198, 235, 275, 313, 347)
_MOUTH = colour("6B3129")


def _covered_by_beard(point):
    return point[2] > -0.01 and point[1] < (1.668 if abs(point[0]) > 0.08 else 1.625)


@part
def head(figure, skin, beard=None, hood=None):
    """`hood` covers all but the eyes."""
    jaw = [0.72, 0.84, 0.93, 0.97, 0.97, 1, 1] if figure.build.woman else [1] * len(_SKULL)
    sections = [(y, w * slim, (front - back) / 2, (front + back) / 2) for (y, w, back, front), slim in zip(_SKULL, jaw)]

    def paint(point):
        if hood and not (1.668 < point[1] < 1.712 and point[2] > 0.07):
            return hood
        return beard if beard and _covered_by_beard(point) else skin

    figure.add(shapes.tube(sections, squareness=2.5, angles=_ANGLES), paint, "head", 0.75, "head")
    girth = 0.044 if figure.build.woman else 0.058 * figure.build.chest
    neck = shapes.tube(
        [(1.47, girth * 1.1, girth * 1.1, -0.008), (1.62, girth, girth, 0)], figure.limb_sides, caps=(False, False)
    )
    figure.add(neck, hood or skin, NECK, SOFT)

    size = 0.75 if figure.build.woman else 1
    nose = (
        vec([(0, 0.06, -0.001), (-0.02, 0.004, -0.002), (0, 0.008, 0.028), (0.02, 0.004, -0.002), (0, -0.004, 0)])
        * size
    )
    figure.add(
        Shape(nose + (0, 1.64, 0.114), [(0, 1, 2), (0, 2, 3), (1, 4, 2), (2, 4, 3)]), (hood or skin).shade(0.92), "head"
    )
    if not hood:
        ear = shapes.slab([(-0.008, -0.026), (0.012, -0.02), (0.02, 0.022), (-0.012, 0.022)], 0.016, 0.004)
        figure.add_pair(ear.placed((0.095, 1.672, -0.004), facing((1, 0, 0.3))), skin.shade(0.88), "head")


def feature(figure, corners, paint, lift=0.002, paired=True):
    """Draws an anticlockwise outline on the face."""
    first = len(figure.faces)
    figure.decal(corners, paint, FRONT, "head", "head", lift)
    if paired:
        figure.mirror_from(first, keep=True)


@part
def face(figure, brows, frown=0.008, iris=BLACK, mouth=_MOUTH):
    """A negative `frown` looks worried."""
    feature(figure, [(0.025, 1.678), (0.046, 1.674), (0.066, 1.681), (0.06, 1.696), (0.03, 1.695)], WHITE)
    feature(figure, [(0.035, 1.677), (0.052, 1.677), (0.053, 1.696), (0.034, 1.696)], iris, 0.0035)
    inner, outer, thickness = 1.705 - frown, 1.705 + frown / 3, 0.008 if figure.build.woman else 0.014
    feature(
        figure, [(0.022, inner), (0.073, outer), (0.069, outer + thickness), (0.022, inner + thickness)], brows, 0.005
    )
    if mouth:
        feature(figure, [(-0.017, 1.598), (0.017, 1.598), (0.027, 1.606), (-0.027, 1.606)], mouth, 0.003, paired=False)


@part
def dead_face(figure, glow):
    feature(figure, [(0.022, 1.672), (0.05, 1.66), (0.074, 1.68), (0.07, 1.712), (0.022, 1.7)], colour("2E2430"), 0.003)
    feature(figure, [(0.032, 1.679), (0.059, 1.679), (0.062, 1.7), (0.032, 1.693)], glow, 0.006)
    feature(figure, [(0, 1.579), (0.022, 1.579), (0.036, 1.622), (0, 1.622)], colour("35141A"), 0.006)
    for x in (0.008, 0.023):
        feature(figure, [(x, 1.602), (x + 0.007, 1.62), (x - 0.007, 1.62)], BONE, 0.009)


@part
def moustache(figure, paint, droop=0.03):
    corners = [(0, 1.614), (0.03, 1.61), (0.046, 1.61 - droop), (0.044, 1.624), (0, 1.636)]
    feature(figure, corners[3:] + corners[:3], paint, 0.007)


def crown(rim, pad, top, flare=0.0, rows=4, squareness=2.4):
    """A shell over the skull, whose lower edge is at the heights `rim` (brow, temple, ear, nape)."""
    angles = vec(_ANGLES)
    x, z = shapes.outline(angles, squareness)
    edge = np.interp(np.minimum(angles, 360 - angles), [13, 47, 85, 150], rim)
    widest = 1.735
    rings = []
    for row in range(rows):
        share = np.sin(np.pi / 2 * row / (rows - 1))
        y = mix(edge, top, share) if row != 1 else np.maximum(widest + 0.012, mix(edge, top, 0.3))
        round_off = np.clip(1 - (np.maximum(y - widest, 0) / (top + 0.006 - widest)) ** 2.4, 0, 1) ** (1 / 2.4)
        extra = pad + (flare if row == 0 else 0)
        rings.append(np.column_stack([x * (0.101 + extra) * round_off, y, 0.004 + z * (0.113 + extra) * round_off]))
    return shapes.loft(rings, caps=(False, True))


@part
def hair(figure, paint, nape=1.625, side=1.7, volume=0.01):
    shell = crown((1.76, 1.752, side, nape), volume, 1.818 + volume, flare=-0.006)
    figure.add(shell, paint, "head", 0.4)


@part
def tufts(figure, paint, *locks):
    """Each lock is (root, tip, radius)."""
    for root, tip, radius in locks:
        figure.add(shapes.spike(root, tip, radius, sides=5), paint, "head", 0.3)


@part
def ponytail(figure, paint):
    tail = shapes.lathe((0, 1.7, -0.11), (0, -1, -0.42), [(0, 0.022), (0.07, 0.046), (0.16, 0.034), (0.26, 0.006)], 5)
    figure.add(tail, paint, "head", 0.4)


@part
def long_hair(figure, paint, end=1.5):
    curtain = shapes.tube(
        [(end, 0.118, 0.1, -0.03), (1.64, 0.122, 0.125, -0.005), (1.76, 0.106, 0.118, 0.002)],
        angles=_ANGLES[1:-1] + vec([15, 0, 0, 0, 0, 0, 0, -15]),
        caps=(False, False),
        closed=False,
    )
    curtain.points[0:8:2, 1] -= 0.035
    figure.add(shapes.two_sided(curtain), paint, "head", 0.4)
