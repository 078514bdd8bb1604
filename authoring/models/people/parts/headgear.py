"""Helmets, hats and what is worn on the face. Most of a kind's outline at a distance comes from here."""

import numpy as np

from common import shapes
from common.space import turn, vec

from ..figure import SOFT, part
from ..skeleton import NECK
from .head import crown
from .paint import BLACK, CHARCOAL, bands


def _wear(figure, shape, paint, soft=0.4):
    figure.add(shape, paint, "head", soft, "hat")


@part
def helmet(figure, paint, band=None, flare=0.014, ear=1.675):
    _wear(figure, crown((1.728, 1.724, ear, 1.645), 0.024, 1.85, flare), paint)
    lining = shapes.tube([(1.735, 0.122, 0.134, 0.004)], 10, 2.4, caps=(True, False))
    figure.add(lining, BLACK, "head")
    if band:
        ring = shapes.tube([(1.745, 0.133, 0.145, 0.004), (1.785, 0.127, 0.139, 0.004)], 10, 2.4, caps=(False, False))
        _wear(figure, ring, band)


@part
def hood(figure, paint):
    sections = [
        (1.5, 0.11, 0.11, -0.01),
        (1.6, 0.135, 0.15, -0.005),
        (1.74, 0.132, 0.16, 0),
        (1.825, 0.085, 0.14, -0.005),
    ]
    angles = (0, 42, 80, 120, 160, 200, 240, 280, 318)
    shape = shapes.tube([*sections, (1.865, 0.02, 0.06, -0.05)], angles=angles, caps=(False, True))
    opening = shape.without(lambda centre: centre[2] > 0.11 and 1.58 < centre[1] < 1.74)
    _wear(figure, opening, paint)
    figure.add(opening.without(lambda centre: centre[2] < -0.06).flipped(), BLACK, "head")


def _peak(y, reach, drop):
    arc = np.radians([-62, -32, 0, 32, 62])
    inner = np.column_stack([np.sin(arc) * 0.108, np.full(5, y), np.cos(arc) * 0.115])
    outer = inner + np.outer(np.cos(arc) ** 2, (0, -drop, reach))
    return shapes.two_sided(shapes.loft([outer, inner], caps=(False, False), closed=False))


@part
def cap(figure, paint, peak=None, ear=1.725):
    _wear(figure, crown((1.738, 1.735, ear, min(ear, 1.7)), 0.014, 1.84), paint)
    _wear(figure, _peak(1.745, 0.11, 0.035), peak or paint.shade(0.7))


@part
def peaked_cap(figure, paint, band, badge):
    top = shapes.tube(
        [(1.73, 0.11, 0.122, 0.004), (1.775, 0.112, 0.124, 0.004), (1.82, 0.15, 0.16, 0.01), (1.84, 0.13, 0.14, 0.01)],
        10,
        caps=(False, True),
    )
    top.points[20:, 1] += top.points[20:, 2] * 0.2
    _wear(figure, top, bands(band, 1.775, paint))
    _wear(figure, _peak(1.738, 0.075, 0.025), BLACK)
    figure.mount(
        shapes.slab(shapes.rectangle(0.036, 0.036), 0.012, 0.012), figure.spot(0, 1.8, group="hat"), badge, "head", 45
    )


@part
def beret(figure, paint):
    shape = shapes.tube(
        [(0, 0.108, 0.12), (0.025, 0.11, 0.122), (0.05, 0.145, 0.145, 0, 0.02), (0.095, 0.09, 0.1, 0, 0.01)], 10
    )
    _wear(figure, shape.placed((0, 1.745, 0), turn(-6, 0, -11)), paint)


@part
def brimmed_hat(figure, paint, band, brim=0.21, height=0.11, curl=0.0):
    top = 1.75 + height
    sections = [(1.745, 0.117, 0.13), (1.78, 0.114, 0.127), (top, 0.092, 0.108), (top + 0.012, 0.05, 0.08)]
    _wear(figure, shapes.tube(sections, 10, 2.4, caps=(False, True)), bands(band, 1.78, paint))
    rim = shapes.tube(
        [(1.735, brim, brim * 1.06), (1.748, brim * 0.72, brim * 0.78), (1.75, 0.1, 0.11)],
        10 + 4 * figure.build.fine,
        caps=(False, False),
    )
    rim.points[:, 1] += curl * (np.abs(rim.points[:, 0]) / brim) ** 3
    _wear(figure, shapes.two_sided(rim), paint)


@part
def goggles(figure, frame, lens, y=1.69, group="head"):
    """Over the eyes, or with the group "hat" pushed up on to the headgear."""
    first = len(figure.faces)
    spot = figure.spot(0.043, y, group=group)
    spot = (spot[0], spot[1] + vec([0, 0, 0.7]))
    figure.mount(shapes.slab(shapes.rectangle(0.08, 0.052), 0.012, 0.012).scaled((1, 1, 0.8)), spot, frame, "head")
    figure.mount(shapes.slab(shapes.rectangle(0.062, 0.036), 0.005, 0.005).placed((0, 0, 0.009)), spot, lens, "head")
    figure.mirror_from(first, keep=True)


@part
def visor(figure, paint, bottom=1.668, top=1.712, pad=0.012):
    sections = [(bottom, 0.1 + pad, 0.114 + pad, 0.006), (top, 0.102 + pad, 0.116 + pad, 0.006)]
    figure.add(
        shapes.tube(sections, squareness=2.5, angles=(-85, -47, -13, 13, 47, 85), caps=(False, False), closed=False),
        paint,
        "head",
    )


@part
def face_scarf(figure, paint):
    sections = [(1.5, 0.03, 0.03, 0.11), (1.57, 0.092, 0.1, 0.03), (1.655, 0.11, 0.126, 0.016)]
    figure.add(
        shapes.tube(sections, angles=(0, 45, 90, 135, 180, 225, 270, 315), squareness=2.3, caps=(False, False)),
        paint,
        "head",
        0.4,
    )


@part
def respirator(figure, paint, filters):
    figure.add(
        shapes.lathe((0, 1.63, 0.08), (0, -0.35, 1), [(0, 0.062), (0.075, 0.036)], caps=(False, True)), paint, "head"
    )
    figure.add_pair(shapes.rod((0.04, 1.605, 0.11), (0.095, 1.58, 0.15), 0.034, caps=(False, True)), filters, "head")


@part
def ear_cups(figure, paint, size=0.045, reach=0.135):
    cup = shapes.lathe(
        (0.095, 1.672, -0.004),
        (1, 0, 0),
        [(0, size), (reach - 0.107, size), (reach - 0.095, size * 0.65)],
        figure.limb_sides,
        caps=(False, True),
    )
    figure.add_pair(cup, paint, "head", soft=0.2)


@part
def headband(figure, paint):
    """Joins the ear cups round the back of the head."""
    sections = [(1.668, 0.122, 0.134), (1.69, 0.122, 0.134)]
    shape = shapes.tube(
        sections, squareness=2.4, angles=(90, 125, 162, 198, 235, 270), caps=(False, False), closed=False
    )
    figure.add(shapes.two_sided(shape), paint, "head")


@part
def microphone(figure, light):
    path = [(0.125, 1.655, 0.01), (0.105, 1.615, 0.085), (0.055, 1.602, 0.128)]
    for start, end in zip(path, path[1:]):
        figure.add(shapes.rod(start, end, 0.005, sides=4, caps=(False, False)), BLACK, "head")
    figure.add(shapes.ball(path[-1], (0.014, 0.01, 0.01), 5, 2), CHARCOAL, "head")
    figure.add_pair(shapes.rod((0.13, 1.672, -0.004), (0.142, 1.672, -0.004), 0.011, caps=(False, True)), light, "head")


@part
def collar(figure, paint, size=1.0, top=1.56):
    """A scarf or a turned-up collar."""
    size *= figure.build.chest**0.6
    sections = [(1.465, 0.115, 0.105), (1.51, 0.118, 0.115), (top, 0.088, 0.09), (top - 0.01, 0.05, 0.05)]
    shape = shapes.tube([(y, w * size, d * size) for y, w, d in sections], figure.trunk_sides, caps=(False, False))
    shape.points[:, 1] -= shape.points[:, 2] * 0.25
    figure.add(shape, paint, NECK, SOFT / 2)
