"""Chapter 2: the old town's square and its market street, at noon."""

from ground import ROAD
from scenery import nature, town, yard

FLAGS = ("BFB196", "B6A78B", "C6BAA2", "B9A184")
COBBLES = ("A39C92", "948E88", "B0A698")


def _houses():
    return [
        town.house(2, "white", "blue", "terracotta"),
        town.house(3, "ochre", "green"),
        town.house(2, "rose", "teal", "green"),
        town.house(3, "white", "teal", "blue"),
        town.house(2, "sky", "timber"),
    ]


def _town(a):
    a.air = {
        "sunHeight": 52, "sunBearing": 215, "sunColor": "#FFF4E0", "sunStrength": 1.05, "skyLight": "#A4B8DC",
        "groundLight": "#B09C88", "zenith": "#2F7AD6", "horizon": "#B4D8F2", "clouds": 0.36,
        "fogColor": "#D4E2EE", "fogStart": 35, "fogEnd": 560,
    }  # fmt: skip
    a.covers = ("concrete", "timber", "sandbag")
    a.put(nature.hills("7C9A5C", "8FA468", 260, 62, 7), 0, 20)
    a.belt(town.hill_house("white"), 9, (85, 120), (-50, 50), (0.9, 1.3))
    a.belt(town.hill_house("cream"), 8, (75, 100), (-44, 46), (0.8, 1.1))
    a.row(_houses()[:3], (-8, -19), (8, -19), 3, 180)
    a.strew(nature.tuft("moss"), 22, (0.4, 0.7))
    a.strew(yard.litter("terracotta"), 10)
    return a.earth("8F846F", "9C917C")


def town1(a):
    """The square, with its fountain before the town hall."""
    ground = _town(a)
    ground.paving(FLAGS, (-18, -5), (18, 11), (1.0, 0.8), 0.04, 0.5)
    ground.paving(FLAGS, (-26, 11), (26, 51), (2.6, 2.5), 0.05, 0.5)
    for side in (-1, 1):
        ground.paving(FLAGS, (side * 22 - 4, -5), (side * 22 + 4, 11), (2, 1.6), 0.05)
        ground.paving(
            ("B5694A", "A85E44"), (side * 2.4 - 0.2, -5), (side * 2.4 + 0.2, 27), (0.4, 0.8), 0.03, layer=ROAD
        )
    ground.paving(("B5694A", "A85E44"), (-18, 5.4), (18, 5.8), (0.8, 0.4), 0.03, layer=ROAD + 1)
    ground.ring("B5694A", 0, 33, 4.5, 0.6)

    houses = _houses()
    a.put(town.fountain(), 0.5, 32, 0, 1.15)
    a.put(town.town_hall(), 5, 55)
    a.put(town.bell_tower(), -9, 49)
    a.row(houses[1:], (-16, 55), (-32, 52), 3)
    a.row(houses[2:], (19, 52), (35, 50), 3)
    a.row(houses, (-25, -3), (-28, 37), 6, -86)
    a.row(houses[::-1], (25, -3), (29, 37), 6, 86)
    a.raised(town.terrace, (-18, 31, -12), (18, 30, 12))
    a.each(town.stall("terracotta"), (-15, 12, -25), (10, 46), (17, 21, 30))
    a.each(town.stall("teal"), (15, 11.5, 25), (-17.5, 21, -30))
    a.each(town.cafe_table("terracotta"), (-13, 5), (-17, 3), (-18, 7.5))
    a.each(town.street_lamp(), (-10.5, 8), (10.5, 8), (-13, 40), (13, 40))
    a.each(town.bench(), (5.2, 7, 12), (13, 3, 70), (-4.8, 8, -10))
    a.each(town.planter(), (3.6, 7.2), (-3.3, 4.4), (7, 6.7), (-9.5, 7), (12.5, 5), (-20, 1))
    a.put(yard.car("sky"), 18, 3, 60)
    a.put(yard.drain(), 1.2, 3)
    a.put(town.bunting(48), 0, 11, 4, y=-0.6)
    a.grove(nature.tree("leaf"), (20, 15), (-20.5, 16), (16, 45))
    a.grove(nature.cypress(), (-14.5, 46), (-5, 51), (-22, 43), (24, 43))


def town2(a):
    """A market street that leads to the old gate."""
    ground = _town(a)
    a.air |= {"sunHeight": 48, "sunBearing": 150}
    a.shift = 1
    ground.paving(COBBLES, (-4.5, -5), (4.5, 9), (0.5, 0.4), 0.04, 0.5)
    ground.paving(COBBLES, (-4.5, 9), (4.5, 61), (1.5, 1.3), 0.04, 0.5)
    for side in (-1, 1):
        ground.paving(FLAGS, (side * 13.5 - 9, -5), (side * 13.5 + 9, 13), (1.5, 1.2), 0.05)
        ground.paving(FLAGS, (side * 13.5 - 9, 13), (side * 13.5 + 9, 52), (3, 3), 0.05)
        ground.paving(("E2DAC8",), (side * 4.5 - 0.2, -5), (side * 4.5 + 0.2, 50), (0.4, 1.5), 0.04, layer=ROAD)

    houses = _houses()
    a.put(town.archway(), 1, 49)
    a.put(town.bell_tower(), 9, 62, 20, 1.15)
    a.put(town.fountain(), 1, 66)
    a.put(town.town_hall(), 0, 90)
    a.row(houses[2:], (-9, 51), (-25, 49), 3)
    a.row(houses[:2], (15, 50), (23, 48), 2, 10)
    a.raised(town.terrace, (-14, 21, -18), (13, 36, 8))
    a.row(houses[1:], (-19, -3), (-20.5, 13), 3, -85)
    a.each(houses[3], (-23.5, 24, -60), (-20, 38, -50))
    a.row(houses[::-1], (19, -2), (24, 30), 5, 80)
    a.each(town.stall("green"), (13, 12, 35), (-9.5, 43, -10))
    a.each(town.stall("terracotta"), (15, 21, 30), (-13.8, 9, -35))
    a.each(town.cafe_table("blue"), (12.5, 3), (13.5, 7))
    a.each(town.street_lamp(), (-9, 4), (9.8, 7), (5.5, 44), (-3.5, 44))
    a.each(town.planter(), (5.2, 5), (5.3, 8), (-5.2, 6), (-13.5, 1), (-14, 3))
    a.put(town.bench(), -7, 7.5, -20)
    a.put(yard.cases("plank"), 3.2, 8.5, -25)
    a.put(yard.car("cream"), -12.5, 4, -70)
    a.put(yard.drain(), 2, 2.5)
    for z, span in ((13, 36), (22, 42)):
        a.put(town.bunting(span), 1, z, z % 9 - 4, y=z / 30 - 1)
    a.grove(nature.cypress(), (8, 53), (19, 38), (-15, 44))
    a.grove(nature.tree("moss"), (18, 27))


LAYOUTS = {"Town1": town1, "Town2": town2}
