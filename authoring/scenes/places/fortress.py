"""Endless mode: a fortress courtyard, late in the afternoon."""

from ground import ROAD
from scenery import fortress, nature, yard


def base(a):
    """The courtyard, from the gate to the keep."""
    a.air = {
        "sunHeight": 30, "sunBearing": 222, "sunColor": "#FFD8A4", "sunStrength": 1.2, "skyLight": "#A4ACCC",
        "groundLight": "#A48C78", "zenith": "#4474B4", "horizon": "#F4D8B0", "clouds": 0.42, "cloudColor": "#FFE8CC",
        "fogColor": "#E8D0B0", "fogStart": 35, "fogEnd": 520,
    }  # fmt: skip
    a.covers = ("sandbag", "timber", "concrete")
    ground = a.earth("6E7C44", "8C8A54", "A08E68")
    stones = ("ADA28E", "9E9482", "B8AC94")
    ground.strip("7C7260", [(0.5, -8), (0.5, 50)], 9.2, 1, ragged=0.25)
    ground.paving(stones, (-4, -5), (5, 10), (0.75, 0.6), 0.05, 0.5, 0.03, ROAD)
    ground.paving(stones, (-4, 10), (5, 50), (1.5, 1.25), 0.06, 0.5, 0.03, ROAD)
    ground.paving(stones, (-24, 16), (24, 21), (1.5, 1.25), 0.08, 0.5, 0.1, ROAD - 0.5)

    a.put(nature.hills("6C8458", "8C8C84", 300, 80, 11), 0, 20)
    a.put(fortress.keep(), 0.5, 58)
    a.each(fortress.tower(12), (-10.5, 55), (11.5, 55))
    a.each(fortress.tower(9), (-28, 48), (29, 48), (-27, 14), (28, 14))
    a.each(fortress.curtain_wall(), (-19, 56), (20, 56), (-8, -17, 180), (8, -17, 180), (-22, -17, 180), (22, -17, 180))
    for side in (-1, 1):
        a.row(fortress.curtain_wall(), (side * 27.5, -13), (side * 29, 38), 4, side * 88)
    a.raised(fortress.bastion, (-17, 29, -10), (18, 31, 10))
    a.each(fortress.stable(), (-17.5, 13, -25), (20.5, 22, 20))
    a.put(yard.tent("cream"), 17, 11.5, 40)
    a.put(yard.crates("timber"), -9, 45, 0, 1.3)
    a.put(yard.crates("plank"), 10, 45, 0, 1.3)
    a.each(fortress.parapet(), (-18, 0, -70), (17, 0.5, 70))
    a.put(fortress.well(), -15, 4)
    a.each(fortress.cannon(), (6.6, 7, -140), (14, 3, -110))
    a.each(fortress.brazier(), (-4.6, 7), (11, 8), (-3, 47), (4, 47))
    a.each(fortress.hay(), (-7, 8.5, 20), (-12.5, 9))
    a.each(yard.flag("red"), (-12, 7), (12.5, 6.5))
    a.grove(nature.tree("moss"), (-22, 24), (22, 3), (-21, 45))
    lawn = lambda x, z: abs(x - 0.5) > 4.2
    a.strew(nature.tuft("moss"), 90, where=lawn)
    a.strew(nature.pebbles("stone"), 20)


LAYOUTS = {"Base": base}
