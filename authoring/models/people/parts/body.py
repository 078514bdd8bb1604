"""The trunk and the limbs, in their innermost clothes."""

import numpy as np

from common import shapes
from common.space import turn, vec

from ..figure import SOFT, part
from ..skeleton import ARM, LEG, LEG_X, TRUNK
from .paint import BLACK, bands

BELT_LINE = 1.02

# y, half width, half depth, z
_ARM = [
    (0.865, 0.034, 0.038, 0),
    (0.97, 0.044, 0.048, 0),
    (1.09, 0.057, 0.06, 0),
    (1.14, 0.053, 0.06, -0.008),
    (1.22, 0.058, 0.064, 0),
    (1.33, 0.066, 0.072, 0),
    (1.43, 0.08, 0.08, 0),
    (1.478, 0.07, 0.062, -0.004),
]
_SHOULDER_TUCK = ([1.33, 1.43, 1.478], [0, 0.014, 0.05])  # By height: the top of the arm leans into the trunk.
_LEG = [
    (0.2, 0.052, 0.056, -0.004),
    (0.29, 0.08, 0.088, -0.01),
    (0.44, 0.078, 0.086, -0.002),
    (0.51, 0.081, 0.09, 0.008),
    (0.59, 0.092, 0.1, 0.006),
    (0.78, 0.108, 0.12, 0.004),
    (0.96, 0.084, 0.112, -0.002),
]
_BOOT = [
    (0, 0.06, 0.14, 0.055),
    (0.028, 0.063, 0.144, 0.055),
    (0.075, 0.056, 0.13, 0.048),
    (0.125, 0.052, 0.072, 0.002),
]


@part
def trunk(figure, top, trousers):
    shape = figure.trunk_shape(figure.sections, caps=(True, True))
    figure.add(shape, bands(trousers, BELT_LINE, top), TRUNK, SOFT, "trunk")


def _limb(figure, sections, girth, x):
    return shapes.tube(
        [(y, w * girth, d * girth, z, x) for y, w, d, z in sections], figure.limb_sides, caps=(False, True)
    )


@part
def arms(figure, sleeve, skin=None, sleeve_end=0.0):
    """Bare below `sleeve_end`, where the sleeve has a cuff."""
    slim = figure.build.woman
    shape = _limb(figure, _ARM, figure.build.arms * (0.8 if slim else 1), figure.arm_x)
    shape.points[:, 0] -= np.interp(shape.points[:, 1], *_SHOULDER_TUCK) * (1.35 if slim else 1)
    shape.points[:, 1] -= (shape.points[:, 1] > 1.45) * (0.012 if slim else 0)
    figure.add_pair(shape, bands(skin, sleeve_end, sleeve), ARM, soft=SOFT, group="arm")


@part
def legs(figure, paint):
    shape = _limb(figure, _LEG, figure.build.legs * (0.9 if figure.build.woman else 1), LEG_X)
    figure.add_pair(shape.without(lambda centre: centre[1] > 0.95), paint, LEG, soft=SOFT, group="leg")


@part
def boots(figure, paint, sole=BLACK, height=0.27):
    girth = figure.build.legs * (0.9 if figure.build.woman else 1)
    cuff = 0.066 if height > 0.22 else 0.052
    sections = [(y, w * girth, d, z, LEG_X) for y, w, d, z in _BOOT] + [
        (height, cuff * girth, cuff * 1.12 * girth, -0.006, LEG_X)
    ]
    angles = shapes.around(8) if figure.build.fine else (28, 90, 152, 208, 270, 332)
    shape = shapes.tube(sections, squareness=3.2, caps=(True, False), angles=angles)
    figure.add_pair(shape, bands(sole, 0.028, paint), LEG, soft=0.4, group="leg")


def _at_wrist(figure, shape):
    size = figure.build.arms**0.8 * (0.88 if figure.build.woman else 1)
    return shape.scaled([size] * 3).placed((figure.arm_x, 0.87, 0))


@part
def fists(figure, glove, fingers=None):
    """Closed on a grip. The palm faces the thigh and the thumb points ahead."""
    fingers = fingers or glove
    if figure.build.fine:
        palm = shapes.tube(
            [(-0.092, 0.017, 0.048, 0, 0.02), (-0.045, 0.028, 0.052, 0, 0.012), (0.012, 0.03, 0.036)], 8, 3
        )
        pieces = [(palm, glove)]
        for index in range(4):
            curl = [(0.022, -0.085), (0.002, -0.112), (-0.03, -0.1), (-0.034, -0.07)]
            rings = [_knuckle(point, lean, 0.036 - index * 0.024) for point, lean in zip(curl, (0, 55, 125, 180))]
            pieces.append((shapes.loft(rings, caps=(False, True)), fingers))
    else:
        sections = [(-0.118, 0.024, 0.042, 0, -0.008), (-0.085, 0.042, 0.054, 0, -0.002), (0.008, 0.03, 0.036)]
        pieces = [(shapes.tube(sections, 6, 3, caps=(True, False)), bands(fingers, 0.785, glove))]
    thumb = shapes.rod((-0.008, -0.02, 0.03), (-0.03, -0.085, 0.058), 0.021, 0.014, sides=4, caps=(False, True))
    for shape, paint in [*pieces, (thumb, fingers)]:
        figure.add_pair(_at_wrist(figure, shape), paint, "hand_r", soft=0.4)


def _knuckle(point, lean, z):
    ring = vec([(-0.012, 0, 0.011), (-0.012, 0, -0.011), (0.012, 0, -0.011), (0.012, 0, 0.011)])
    return ring @ turn(roll=-lean).T + (*point, z)


@part
def claws(figure, skin, nails):
    palm = shapes.tube([(-0.09, 0.018, 0.052), (0.008, 0.028, 0.036)], 6, 3, caps=(True, False))
    figure.add_pair(_at_wrist(figure, palm), skin, "hand_r", soft=0.4)
    digits = [((0, -0.08, z), (-0.035, -0.19, z * 1.7)) for z in (-0.036, -0.012, 0.012, 0.036)]
    for root, tip in [*digits, ((-0.005, -0.03, 0.03), (-0.04, -0.1, 0.09))]:
        figure.add_pair(_at_wrist(figure, shapes.spike(root, tip, 0.019)), nails, "hand_r")
