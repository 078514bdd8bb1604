"""Clothing layers, webbing and armour."""

import numpy as np

from common import shapes
from common.space import FORWARD, turn, vec

from ..figure import BACK, FRONT, SOFT, part
from ..skeleton import ARM, FIST, GUN_IN_HAND, LEG, LEG_X, TRUNK, skirt
from .paint import STEEL, bands


def plate(width, height, depth, cut=0.0):
    return shapes.slab(shapes.rectangle(width, height, cut), depth, min(depth, 0.012))


@part
def vest(figure, paint, bottom=1.08, pad=0.024):
    sections = [figure.section(bottom), *figure.layer(bottom + 0.005, 1.475, pad), figure.section(1.515, pad / 2)]
    sections = [(y + pad / 2 * (y > 1.47), w - pad / 2 * (y > 1.35), d, z) for y, w, d, z in sections]
    figure.add(figure.trunk_shape(sections), paint, TRUNK, 0.35, "trunk")


@part
def band(figure, paint, bottom, top, pad=0.008):
    figure.add(figure.trunk_shape(figure.layer(bottom, top, pad)), paint, TRUNK, 0.35, "trunk")


@part
def belt(figure, paint, buckle=STEEL, pad=0.014, buckle_size=0.05):
    sections = [*figure.layer(0.985, 1.045, pad), figure.section(1.05)]
    figure.add(figure.trunk_shape(sections), paint, TRUNK, 0.35, "trunk")
    figure.mount(plate(buckle_size * 1.3, buckle_size, 0.012), figure.spot(0, 1.015), buckle)


@part
def coat_tails(figure, paint, hem=0.58, gap=22, flare=0.05, ragged=0.0):
    """Hangs from the belt, open at the front by `gap` degrees each way."""
    _, width, depth, _ = figure.section(0.92, 0.028)
    width, depth = max(width, 0.225 * figure.build.legs), max(depth, 0.165 * figure.build.legs)
    sections = [(hem, width + flare, depth + flare), (0.86, width + 0.008, depth + 0.008), figure.section(1.03, 0.012)]
    count = figure.trunk_sides + 2
    shape = shapes.tube(
        sections, squareness=2.6, angles=np.linspace(gap, 360 - gap, count), caps=(False, False), closed=False
    )
    shape.points[0:count:2, 1] += ragged
    figure.add(shapes.two_sided(shape), paint, skirt, SOFT / 2)


@part
def cape(figure, paint, hem=0.85, ragged=0.08):
    spread = figure.build.chest
    sections = [
        (hem, 0.27, 0.21, -0.05),
        (1.2, 0.25, 0.18, -0.025),
        (1.43, 0.235, 0.155, -0.01),
        (1.53, 0.12, 0.1, -0.01),
    ]
    shape = shapes.tube(
        [(y, w * spread, d * spread, z) for y, w, d, z in sections],
        squareness=2.6,
        angles=np.linspace(112, 248, 7),
        caps=(False, False),
        closed=False,
    )
    shape.points[0:7:2, 1] += ragged
    figure.add(shapes.two_sided(shape), paint, TRUNK, SOFT / 2)


def _over_shoulders(point):
    arm = np.interp(abs(point[0]), [0.12, 0.3], [0, 0.85])
    return {"chest": 1 - arm, "upper_arm_r" if point[0] > 0 else "upper_arm_l": arm}


@part
def mantle(figure, paint, point=1.2, rows=3):
    """Cloth over the shoulders that hangs to a point in front and behind."""
    sides = figure.trunk_sides
    _, _, depth, _ = figure.section(1.29, 0.05)
    edge, shoulder = vec((1.385, figure.arm_x + 0.115, depth + 0.02)), vec((1.5, figure.arm_x + 0.05, depth - 0.035))
    sections = [*np.linspace(edge, shoulder, rows - 1), (1.555, 0.075, 0.075)]
    shape = shapes.tube(sections, angles=np.arange(sides) * 360 / sides, squareness=2.2, caps=(False, False))
    hang = np.abs(np.cos(np.arange(sides) * 2 * np.pi / sides)) ** 2 * (edge[0] - point)
    for row, share in enumerate(np.linspace(1, 0.12, rows - 1)):
        shape.points[row * sides : (row + 1) * sides, 1] -= hang * share
    for row in range(rows - 1):
        strip = shapes.Shape(shape.points, shape.polygons[row * sides : (row + 1) * sides])
        figure.add(strip, paint[row % len(paint)], _over_shoulders, 0.3)
    figure.add(shapes.Shape(shape.points, shape.polygons[:sides]).flipped(), paint[0].shade(0.5), _over_shoulders)


@part
def pouches(figure, paint, y, angles, size=(0.07, 0.1, 0.045), flap=None):
    width, height, depth = size
    for angle in angles:
        spot = figure.spot_around(y, angle)
        figure.mount(plate(width, height, depth), spot, paint)
        if flap:
            figure.mount(plate(width + 0.006, height * 0.36, depth + 0.006).placed((0, height * 0.35, 0)), spot, flap)


@part
def panel(figure, paint, x, y, size, side=FRONT, cut=0.0, roll=0.0):
    """An armour plate, a badge or a lamp; later parts can be mounted on it."""
    point, _ = figure.spot(x, y, side)
    figure.mount(plate(*size, cut), (point, FORWARD * side), paint, roll=roll, group="trunk")


@part
def mark(figure, paint, corners, side=FRONT):
    figure.decal(corners, paint, side, lift=0.006)


@part
def cross(figure, paint, y, size, side=FRONT):
    spot = figure.spot(0, y, side)
    for bar in (plate(size, size / 3, 0.018), plate(size / 3, size, 0.02)):
        figure.mount(bar, (spot[0], FORWARD * side), paint)


@part
def strap(figure, paint, low, high, width=0.045, sides=(FRONT, BACK)):
    """Runs from `low` to `high` (x, y), on the chest and on the back."""
    for side in sides:
        figure.ribbon(np.linspace(low, high, 9), width, paint, side)


@part
def rounds(figure, paint, low, high, count, radius=0.012, length=0.075):
    """Cartridges or grenades along a strap."""
    along = vec(high) - vec(low)
    across = vec([along[1], -along[0], 0]) / np.linalg.norm(along) * length / 2
    for x, y in np.linspace(low, high, count):
        point, normal = figure.spot(x, y)
        centre = point + normal * (radius + 0.004)
        figure.add(
            shapes.rod(centre - across, centre + across, radius, radius * 0.7, sides=4 + (radius > 0.02)),
            paint,
            lambda _, point=point: TRUNK(point),
            0.3,
        )


@part
def backpack(figure, paint, size=(0.27, 0.3, 0.13), y=1.28):
    point, _ = figure.spot(0, y, BACK)
    figure.add(shapes.block(point - (0, 0, size[2] / 2 - 0.02), size, 0.03), paint, "chest", 0.2, "trunk")


@part
def side_pocket(figure, paint, centre, size):
    figure.add(shapes.block(centre, size, 0.014), paint, "chest", 0.2)


@part
def streamer(figure, paint, path, width):
    """A loose end of cloth that tapers along a path of points."""
    spans = np.outer(np.linspace(0.7, 1, len(path)), (width / 2, 0, 0))
    spans[-1] *= 0.1
    rows = [[point - span, point + span] for point, span in zip(vec(path), spans)]
    figure.add(shapes.two_sided(shapes.loft(rows, caps=(False, False), closed=False)), paint, "chest", 0.3)


@part
def canister(figure, paint, start, end, radius, tip=None, bone="chest"):
    """A tank, a drum or a bedroll; with `tip`, a rocket."""
    span = vec(end) - vec(start)
    length = np.linalg.norm(span)
    if tip:
        figure.add(shapes.rod(start, end, radius, sides=5, caps=(True, False)), paint, bone, 0.4)
        figure.add(
            shapes.lathe(end, span, [(0, radius), (0.06, radius * 2), (0.22, 0.006)], 6, (False, False)), tip, bone, 0.4
        )
    else:
        lip = min(radius, length) * 0.2
        profile = [(0, radius - lip), (lip, radius), (length - lip, radius), (length, radius - lip)]
        figure.add(
            shapes.lathe(start, span, profile if radius > 0.035 else profile[1:3], 8 if radius > 0.05 else 5),
            paint,
            bone,
            0.4,
        )


@part
def spikes(figure, paint, bone, *points):
    """Each is (root, tip, radius)."""
    for root, tip, radius in points:
        figure.add(shapes.spike(root, tip, radius, sides=5), paint, bone, 0.2)


@part
def blisters(figure, paint, *places):
    """Each is (y, angle about the trunk, radius)."""
    for y, angle, radius in places:
        point, _ = figure.spot_around(y, angle)
        lit_from_above = bands(
            paint.shade(0.45), point[1] - radius / 3, paint.shade(0.75), point[1] + radius / 3, paint
        )
        figure.add(shapes.ball(point, [radius] * 3, 6, 4), lit_from_above, lambda _, point=point: TRUNK(point), 0.8)


@part
def shoulder_pad(figure, paint, size=1.0, trim=None):
    size *= figure.build.arms
    sections = [(-0.075, 0.092, 0.094), (-0.05, 0.094, 0.097), (0.02, 0.088, 0.092), (0.066, 0.05, 0.06)]
    shape = shapes.tube(sections if trim else sections[:1] + sections[2:], figure.limb_sides, 2.4, caps=(False, True))
    placed = shape.scaled([size] * 3).placed((figure.arm_x, 1.44, 0))
    figure.add(placed, bands(trim or paint, 1.44 - 0.05 * size, paint), "upper_arm_r", 0.3, "arm")


@part
def cuff(figure, paint, bottom, top, pad=0.008):
    """A ring round the arm: a rolled sleeve, an armband or a bracer."""
    _ring(figure, paint, bottom, top, pad, "arm", figure.arm_x, ARM)


@part
def garter(figure, paint, bottom, top, pad=0.006):
    _ring(figure, paint, bottom, top, pad, "leg", LEG_X, LEG)


def _ring(figure, paint, bottom, top, pad, group, x, skin):
    def loop(y, lift):
        points = []
        for angle in shapes.around(figure.limb_sides):
            outwards = turn(yaw=angle) @ FORWARD
            point, _ = figure.cast(vec([x, y, 0]) + outwards * 0.3, -outwards, group, right_only=True)
            points.append(point + outwards * lift)
        return points

    rings = [loop(bottom, pad), loop(top, pad)]
    if figure.build.fine:
        rings = [loop(bottom, -0.002), *rings, loop(top, -0.002)]
    figure.add(shapes.loft(rings, caps=(False, False)), paint, skin, 0.3)


@part
def leg_plate(figure, paint, y=0.5, size=(0.1, 0.13, 0.032), angle=0, cut=0.025):
    """A knee pad by default; also a shin guard, a pocket or a holster."""
    point, _ = figure.spot_around(y, angle, "leg", LEG_X)
    shape = plate(*vec(size) * figure.build.legs, cut if figure.build.fine else 0)
    figure.mount(shape.placed((0, 0, -0.006)), (point, turn(yaw=angle) @ FORWARD), paint, lambda _: LEG(point))


@part
def shield(figure, layers):
    """Fixed before the fist. Each layer is (outline, height of its top, paint), the first being the board."""
    fist = vec([figure.arm_x, 0.87, 0]) + FIST
    for index, (corners, depth, paint) in enumerate(layers):
        shape = shapes.slab(corners, depth, 0.014)
        if index == 0:
            shape.polygons.append(tuple(reversed(range(len(corners)))))
        figure.add(shape.placed((0, 0, 0.07 + 0.002 * index)).placed(fist, GUN_IN_HAND), paint, "hand_r")
