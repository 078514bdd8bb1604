"""Chapter 5: the rail yard at sunset."""

import numpy as np

from ground import PAVING
from scenery import nature, rail, yard

LENGTH = 24


def _yard(a):
    a.air = {
        "sunHeight": 19, "sunBearing": 236, "sunColor": "#FFBC80", "sunStrength": 1.5, "skyLight": "#A8A0C4",
        "groundLight": "#A0807C", "zenith": "#54589C", "horizon": "#FFB078", "clouds": 0.45, "cloudColor": "#FFC0A0",
        "fogColor": "#EBAA86", "fogStart": 30, "fogEnd": 420, "exposure": 1.1, "shadowSize": 100,
    }  # fmt: skip
    a.covers = ("timber", "concrete", "sandbag")
    a.put(nature.hills("70587C", "70587C", 260, 36, 7), 0, 20)
    a.belt(yard.tower_block(16, 5, "8A6470"), 11, (130, 170), (-90, 90), (0.8, 1.3))
    a.put(rail.boxcar("green"), 1, -24)
    a.strew(nature.tuft("straw"), 70)
    a.strew(nature.pebbles("grey"), 40)
    ground = a.earth("84725F", "988672", "A8947A")
    ground.patches("84746A", 16, 1.3, layer=PAVING)
    return ground


def _line(a, x, z, heading, lengths):
    """A straight track from (x, z). Gives a function that stands a wagon on it, so many metres along."""
    step = np.array([np.sin(np.radians(heading)), np.cos(np.radians(heading))])
    along = lambda metres: (x, z) + step * metres
    a.ground.strip("7A7470", [along(0), along(lengths * LENGTH)], 3.3, ragged=0.15)
    a.row(rail.track(LENGTH), along(LENGTH / 2), along((lengths - 0.5) * LENGTH), lengths, heading - 90)
    return lambda wagon, metres: a.put(wagon, *along(metres), heading + 90)


def rail1(a):
    """Tracks run from the player's feet into the engine shed."""
    _yard(a)
    _line(a, -5.5, -16, -2, 3)(rail.boxcar("green"), 64)
    _line(a, 2.9, -16, -2, 3)(rail.locomotive(), 66)
    _line(a, 11, -16, -2, 3)(rail.tank_wagon("silver"), 64)
    _line(a, -15, -16, -3, 2)(rail.coal_wagon(), 27)
    right = _line(a, 14, -16, 4, 2)
    right(rail.boxcar("rust"), 27)
    right(rail.tank_wagon("iron"), 17)

    a.put(rail.engine_shed(3), 0.4, 64)
    a.raised(rail.signal_box, (-17, 30, -8), (17.5, 35, 8))
    a.put(rail.water_tower(), -19, 52)
    a.put(rail.goods_store(3), 25, 56, 10)
    a.each(rail.goods_store(2), (29, 20, 80), (28, 2, 90), (-33, 50, -30))
    a.each(yard.chimney(24, "brick", "cream"), (17, 76), (-48, 70))
    a.put(yard.crates("plank"), -16, 22, -10, 1.3)
    a.put(yard.crates("timber"), 17.5, 23, 10, 1.3)
    a.each(rail.signal(), (-11.5, 9), (12.5, 19), (5, 45))
    a.row(yard.power_pole(), (-23, -8), (-23, 24), 3, -90)
    a.each(rail.sleepers(), (6.6, 7, 20), (-11, 3.5))
    a.each(yard.barrels("olive"), (-3, 8), (12.3, 3))
    a.put(yard.fence(24), -28, 8, -90)
    a.grove(nature.dead_tree(), (-33, 20), (-36, 4))


def rail2(a):
    """Sidings cross the view, under a footbridge, before the goods stores."""
    _yard(a)
    a.air |= {"sunBearing": 122}
    _line(a, -48, 0.5, 84, 4)(rail.boxcar("blue"), 26)
    second = _line(a, -48, 8, 84, 4)
    second(rail.tank_wagon("silver"), 29)
    second(rail.coal_wagon(), 67)
    third = _line(a, -48, 17, 84, 4)
    third(rail.locomotive(), 70)
    third(rail.boxcar("green"), 21)
    far = _line(a, -48, 40.5, 84, 4)
    for wagon, metres in (
        (rail.boxcar("rust"), 38),
        (rail.tank_wagon("iron"), 49.5),
        (rail.boxcar("green"), 61),
        (rail.coal_wagon(), 71),
    ):
        far(wagon, metres)

    a.raised(rail.signal_box, (-15, 23.5, -10), (16, 32, 10))
    a.put(yard.footbridge(30, "green"), 0, 52, -6)
    a.each(rail.goods_store(3), (-14, 64, -6), (20, 66, -6), (-32, 36, -60))
    a.put(rail.goods_store(2), 3, 66, -6)
    a.put(rail.water_tower(), 25, 50)
    a.each(yard.chimney(24, "brick", "cream"), (-3, 82), (4, 90))
    a.put(rail.engine_shed(2), 52, 22, 84)
    a.each(rail.signal(), (11.5, 9.5), (-11, 8), (3, 42))
    a.each(rail.sleepers(), (-4.6, 8, 20), (12.5, 2.5))
    a.put(yard.barrels("blue"), 5.5, 9)
    a.put(yard.crates("plank"), 18, 3, 60)
    a.put(yard.pallet(), 3.2, 2.8, 30)


LAYOUTS = {"Rail1": rail1, "Rail2": rail2}
