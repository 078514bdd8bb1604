"""Chapter 3: the container port, under cloud."""

from ground import MARKING, ROAD
from scenery import nature, port, rail, yard

SLABS = ("9A9C9C", "929596", "A3A3A0")
WATER = "46707E"


def _port(a):
    a.air = {
        "sunHeight": 44, "sunBearing": 140, "sunColor": "#F6F2E8", "sunStrength": 0.72, "skyLight": "#C2CCDA",
        "groundLight": "#989CA2", "zenith": "#6C8098", "horizon": "#C4CED6", "clouds": 0.85, "cloudColor": "#D6DCE2",
        "sunGlow": 0, "fogColor": "#BAC6CE", "fogStart": 25, "fogEnd": 380,
    }  # fmt: skip
    a.covers = ("concrete", "timber")
    a.put(nature.hills("steel", "steel", 300, 30, 6), 0, 20)
    a.each(port.stack(2, "blue"), (-6, -16), (8, -17))
    a.strew(yard.litter("plank"), 12)
    a.strew(nature.tuft("olive"), 14, (0.4, 0.7))
    ground = a.earth("5C6064", "686C6E")
    ground.paving(SLABS, (-36, -8), (36, 58), (3, 3), 0.06)
    ground.patches("7C8084", 14, 1.2)
    ground.patches("8494A0", 8, 0.9, (-12, 1), (12, 14), MARKING + 1)
    ground.cracks("5C6064", 12)
    return ground


def port1(a):
    """The quay, with a ship lying across the view."""
    ground = _port(a)
    ground.polygon(WATER, [(-600, 58), (600, 58), (600, 700), (-600, 700)], ROAD)
    for x in (-3.2, 3.2):
        ground.strip("D8AE34", [(x, -8), (x, 54)], 0.16, MARKING)
    ground.hatching("D8AE34", (-14, 6), (-3.4, 7.2))
    ground.hatching("D8AE34", (3.4, 3), (13, 4.2))

    a.put(port.ship(), -1, 84, 0, 0.72)
    a.each(port.quay_crane(), (-35, 66, -25, 0.85), (40, 70, -155, 0.85), (-85, 66, -60))
    a.each(port.quay_edge(32), (-16, 57), (16, 57))
    a.raised(port.container_deck, (-17, 28), (19, 34))
    a.each(port.stack(1, "rust"), (-16.5, 13, 10), (10, 46, -5), (-10.5, 46, 6), (18.5, 23, 12))
    a.each(port.stack(2, "teal"), (17.5, 12.5, -15), (-17, 50, 6), (-23, 2, 90))
    a.each(port.stack(3, "blue"), (-24, 19, 30), (25, 5, 90), (27, 26, -20), (-28, 38))
    a.each(port.stack(2, "blue"), (24, -2, 90), (-25, 9, 90), (29, 15, 90), (23, 48))
    a.put(yard.warehouse(20, "silver", "blue", "PIER 3"), -40, 14, -90)
    a.put(yard.warehouse(20, "rust", "navy", "PIER 4"), 44, 18, 90)
    a.put(port.forklift(), 14, 5.5, 200)
    a.each(yard.floodlight(9), (-14, 44), (22, 18, 30))
    a.each(yard.pallet(), (4.6, 6.4, 20), (-10, 4, 50), (-11, 5.2, 10))
    a.each(port.cable_reel(), (-4.2, 5, 35), (11, 9, -20))
    a.each(yard.barrels("blue"), (6.4, 8.5), (-13.5, 9.5), (-16, 3))
    a.each(yard.cone(), (2.6, 4.5), (2.9, 7))
    a.put(yard.crates("plank"), -17, 7, -40)
    a.put(yard.barrier("yellow"), -7, 8.5, 8)


def port2(a):
    """A lane between the stacks, under a gantry, with the water on the right."""
    ground = _port(a)
    a.air |= {"sunBearing": 225}
    a.shift = -2
    ground.polygon(WATER, [(21, -200), (600, -200), (600, 700), (21, 700)], MARKING + 2)
    ground.road("666A6E", [(-1.5, -30), (-1.5, 120)], 8, "D8AE34")
    ground.hatching("D8AE34", (3, 7), (14, 8.2))

    a.put(port.gantry(27), -2, 41)
    a.put(port.ship(), 35, 66, 72)
    a.each(port.quay_crane(), (12, 84, 0), (12, 130, 0))
    a.each(port.quay_edge(32), (20.6, 6, 90), (20.6, 38, 90))
    a.raised(port.container_deck, (-15.5, 22, -12), (13, 30, 5))
    a.each(port.stack(3, "blue"), (-11, 49), (-22, 14, 20), (-24, 33), (-10, 66, 90))
    a.each(port.stack(2, "teal"), (6.5, 48), (-16.5, 11, 15), (-19, 48), (4, 64, 90))
    a.each(port.stack(2, "blue"), (-21, 4, 90), (-21, -3, 90), (-28, 24, 90), (-29, 44))
    a.each(port.stack(1, "rust"), (15, 13, -10), (14, 52))
    a.put(yard.truck("blue", "rust"), -2, 60, 75)
    a.put(yard.cabin("white", "blue"), 16.5, 22, 10, 0.9)
    a.put(yard.warehouse(20, "silver", "blue", "PIER 3"), -6, 110)
    a.put(port.forklift(), -13.5, 4, -30)
    a.put(yard.floodlight(9), 19, 9, 50)
    a.row(rail.track(24), (10.5, 2), (10.5, 26), 2, 90)
    a.each(yard.pallet(), (-4.6, 5.4, 20), (4, 4, 60))
    a.each(yard.barrier("yellow"), (4.6, 9, -10), (-8, 7, 20))
    a.each(yard.barrels("teal"), (14, 8), (16, 2))
    a.put(port.cable_reel(), 6.4, 5.6, -40)
    a.put(yard.tyres(), -3.4, 8)
    a.belt(yard.tower_block(16, 8, "grey"), 6, (190, 240), (45, 100))


LAYOUTS = {"Port1": port1, "Port2": port2}
