"""Chapter 1: a checkpoint on a desert road, and the village behind it, in the morning."""

from ground import PAVING
from scenery import desert, nature, yard


def _desert(a):
    a.air = {
        "sunHeight": 33, "sunBearing": 125, "sunColor": "#FFE9C6", "sunStrength": 1.1, "skyLight": "#A4B6D6",
        "groundLight": "#AA9074", "zenith": "#3E8CCB", "horizon": "#C4E2E6", "clouds": 0.28,
        "fogColor": "#EBDFC6", "fogStart": 30, "fogEnd": 620,
    }  # fmt: skip
    a.covers = ("sandbag", "concrete", "sandbag")
    a.put(nature.hills("sand", "sand", 170, 13, 9), 0, 20)
    a.put(nature.hills("C79468", "B97F5C", 380, 70, 13), 0, 20)
    a.each(desert.wall(16), (-8, -16, 180), (14, -17, 180))
    a.grove(nature.palm(7), (-12, -19), (5, -20))
    ground = a.earth("C9A068", "D9B780", "E6CA96")
    ground.patches("CFA870", 22, 1.6, layer=PAVING)
    return ground


def desert1(a):
    """The road runs from the player's feet through the gate."""
    ground = _desert(a)
    road = [(1.5, -40), (1.5, 0), (0.5, 22), (0, 48), (6, 90), (24, 140)]
    ground.road("77716B", road, 7.5, "E2C060")
    ground.patches("D4B27C", 9, 1.0, (-3.2, 1), (-2, 30))
    ground.patches("D4B27C", 9, 1.0, (4.2, 1), (5.4, 30))
    ground.ruts("BF9862", [(-5, -4), (-6.5, 5), (-12, 10), (-26, 9)])
    ground.cracks("8A7458", 12)

    a.put(desert.gate(), 0, 47)
    a.each(desert.wall(24), (-19, 48), (19, 48))
    a.each(desert.booth(), (-9.5, 44), (15, 12.5, 10))
    a.put(yard.truck("teal", "canvas"), 10.5, 44, 170)
    a.put(yard.truck("olive", "canvas"), 2, 56, 80)
    a.raised(desert.blockhouse, (-17, 29, -14), (18, 33, 12))
    a.each(yard.watchtower("timber", "teal", "cream"), (-13, 52, 0, 1.25), (21, 21, 20))
    a.put(yard.truck("teal", "canvas"), -16.5, 13, -20)
    a.put(desert.house(8, "adobe", "room"), -23.5, 22, -50)
    a.put(desert.house(7, "cream", "tank"), -25, 4, -80)
    a.put(desert.house(8, "cream", "dome"), 22, 57)
    a.put(desert.house(8, "adobe", "room"), -27, 55)
    a.each(yard.tent("canvas"), (21, 10, 70), (22, 1, 90))
    a.each(desert.wall(24), (-33, 14, -90), (31, 16, 90), (32, 38, 90), (-32, 38, -90))
    a.put(yard.blast_wall("teal"), 19.5, 25, 15)
    a.put(yard.mast(20), 33, 64)
    a.put(yard.sign("STOP", "red"), 10, 7, 14)
    a.each(yard.barrier("teal"), (-4.2, 7, 20), (6.4, 9.5, -15), (-12, 3.5, -55), (3, 31, 5))
    a.each(yard.sandbags(3), (12.5, 3.5, 50), (-9, 8.5, -10))
    a.each(yard.tank_trap(), (-7, 5), (8.5, 5.2, 40), (-12, 8, 70), (13, 18, 10), (-13, 19))
    a.each(yard.cone(), (-1.6, 4.5), (4.4, 4), (4.3, 6.3))
    a.each(yard.crates("plank"), (16.5, 6, 40), (-18, 6.5, -50))
    a.each(yard.barrels("teal"), (12, 10), (-14.5, 9.8))
    a.put(yard.tyres(), -3.6, 3.2, 160, 0.85)
    a.row(yard.power_pole(), (-7, 56), (-7, 104), 4, -90)
    a.grove(nature.palm(7), (-20, 17), (-28, 12), (26, 28), (14, 53), (-20, 52), (27, 5))
    a.grove(nature.palm(9), (-22, 38), (25, 43), (17, 51), (-29, 30))
    a.each(desert.mesa(34), (-62, 150, 20), (150, 90, 70), (-160, 40, 80, 1.2))
    a.each(desert.mesa(46), (70, 190, -10, 1.2), (-150, 150, 50))
    a.effect("smoke_column", -36, 0, 80, scale=2)
    off_road = lambda x, z: abs(x - 1) > 4.2
    a.strew(nature.tuft("straw"), 60, where=off_road)
    a.strew(nature.pebbles("khaki"), 36)
    a.strew(nature.bush("khaki"), 8, (0.4, 0.7), lambda x, z: abs(x) > 9)


def desert2(a):
    """A fuel stop under the cliffs, with the road crossing the view."""
    ground = _desert(a)
    a.air |= {"sunHeight": 26, "sunBearing": 238}
    a.shift = -2
    ground.road("77716B", [(-120, -14), (-30, 10), (0, 19), (30, 24), (120, 30)], 7, "E2C060")
    ground.ruts("BF9862", [(3, -6), (2.4, 4), (-1, 11), (-8, 15)])
    ground.ruts("C6A06A", [(-9, -4), (-3, 5), (6, 10), (20, 11)])
    ground.cracks("B08C5C", 14)

    a.put(desert.fuel_stop(), 15, 41, 20)
    a.put(yard.truck("rust", "tank"), 11.5, 36.5, 200)
    a.raised(desert.blockhouse, (-19, 34, -20), (16.5, 22, 28))
    a.put(desert.house(8, "cream", "dome"), -2, 53, 0, 1.35)
    a.put(yard.crates("plank"), -9, 46, 5, 1.3)
    a.each(desert.house(8, "adobe", "room"), (-15, 48, -10), (8, 55, 10, 1.2), (-24, 21, -60), (25, 4, 80))
    a.each(desert.house(7, "cream", "tank"), (22, 52, 15), (-17.5, 11, -35), (-22, 55), (29, 15, 70))
    a.put(desert.windpump(), -9, 57, -15, 1.3)
    a.put(yard.truck("teal", "canvas"), 16, 10.5, 205)
    a.put(yard.watchtower("timber", "teal", "cream"), 27, 36, 30)
    a.each(desert.wall(16), (-26, 1, -80), (34, 28, 70))
    a.each(
        nature.boulders("C48A5C", "sand"),
        (-31, 32, 20, 3),
        (-36, 18, 90, 3.6),
        (-30, 46, 160, 2.5),
        (-10, 5, 40, 0.45),
        (38, 2, 0, 3),
    )
    a.each(desert.mesa(34), (-62, 72, 50), (-80, 5, 90), (26, 135, 0, 1.1), (130, 50, 70))
    a.put(desert.mesa(46), -35, 150, 10)
    a.put(yard.car("teal"), -17, 4, 30)
    a.each(yard.barrier("red"), (4.5, 7.5, -20), (12, 3, 60))
    a.put(yard.sandbags(3), -4.5, 8, 12)
    a.each(yard.tyres(), (7.5, 5), (-12, 7, 90))
    a.put(yard.cases("olive"), -2.9, 3.4, 25)
    a.put(yard.sign("FUEL", "teal"), -10.5, 8.5, -20)
    a.put(yard.crates("plank"), 19, 4, 60)
    a.grove(desert.cactus(), (11, 6), (-13.5, 2), (15, 0), (-15, 21))
    a.grove(nature.palm(9), (4, 48), (-7, 49), (22, 15), (-22, 14), (17, 50), (30, 44))
    a.strew(nature.tuft("straw"), 70, where=lambda x, z: abs(z - 19 - x * 0.25) > 4)
    a.strew(nature.pebbles("C48A5C"), 40)
    a.strew(nature.bush("khaki"), 10, (0.35, 0.6), lambda x, z: z < 12 and abs(x) > 6)


LAYOUTS = {"Desert1": desert1, "Desert2": desert2}
