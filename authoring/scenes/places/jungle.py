"""Chapter 4: an outpost in the jungle, and the temple beyond it, in green haze."""

from ground import MARKING, PAVING
from scenery import jungle, nature, yard

MUD = "8F7450"


def _jungle(a):
    a.air = {
        "sunHeight": 46, "sunBearing": 130, "sunColor": "#FFF2C4", "sunStrength": 1.0, "skyLight": "#A8C4BC",
        "groundLight": "#84946C", "zenith": "#6CB0B4", "horizon": "#DCEBC4", "clouds": 0.3, "cloudColor": "#F6FAE4",
        "fogColor": "#B6D4AA", "fogStart": 24, "fogEnd": 290,
    }  # fmt: skip
    a.covers = ("timber", "sandbag")
    a.put(nature.hills("35663F", "3C7440", 150, 52, 11), 0, 20)
    a.belt(jungle.thicket(), 22, (68, 76), (-42, 42), (1.3, 2))
    for bearings in ((-180, -48), (48, 180)):
        a.belt(jungle.thicket(), 11, (31, 37), bearings, (1, 1.5))
    for bearings in ((-110, -40), (40, 110)):
        a.belt(jungle.giant_tree(), 6, (33, 46), bearings, (0.9, 1.2))
    a.effect("motes", 0, 0, 8, tint="#F4FFB0")
    ground = a.earth("4C7438", "6A8C40", "8A9A4C")
    ground.patches("5A8038", 16, 1.5, layer=PAVING)
    return ground


def jungle1(a):
    """Stilt huts inside a palisade, along a muddy track."""
    ground = _jungle(a)
    track = [(3, -12), (2, 2), (-1, 14), (1, 30), (0, 60)]
    ground.strip("7E8048", track, 6.5, PAVING + 0.6, ragged=0.6, step=1.2)
    ground.strip(MUD, track, 4.4, ragged=0.4, step=1)
    ground.ruts("735A3C", track)
    ground.patches("74846C", 4, 0.55, (0, 2), (3, 10), MARKING + 1)

    a.each(jungle.palisade(12), (-9.5, 48), (9.5, 48))
    a.each(jungle.palisade(6), (-16, 12.5, -20), (17, 22, 20))
    a.each(yard.watchtower("bark", "plank", "straw"), (-5, 52), (5.5, 52))
    a.raised(jungle.platform, (-17.5, 30, -15), (17, 32, 12))
    a.each(jungle.hut(2.2), (-13.5, 55, -10, 1.15), (16, 53, 15, 1.15), (-23.5, 17, -50), (21, 4, 75))
    a.put(yard.tent("olive"), 16.5, 13.5, 35)
    a.put(yard.truck("olive", "canvas"), 9.5, 44.5, 175)
    a.put(yard.crates("timber"), -9, 44.5, 0, 1.2)
    a.put(yard.container("olive"), -19, 24.5, -20)
    a.put(jungle.shelter(), -17, 3.5, -70)
    a.put(yard.crates("plank"), -17.5, 3.5, -70)
    a.put(jungle.boardwalk(9), -6.5, 6, 70)
    a.put(jungle.log(), 6.8, 7, -25)
    a.put(yard.cases("olive"), -3.6, 8.4, 20)
    a.put(yard.barrels("olive"), 12, 8.5)
    a.put(yard.sandbags(3, "olive"), 12.5, 3.5, 60)
    a.grove(jungle.giant_tree(), (-24, 44), (25, 45), (-2, 66), (-25, 62), (12, 66), (25, 20), (30, 62))
    a.grove(nature.palm(7), (-13, 8), (13.5, 6.5), (-20, 10), (21, 26), (-14, 43))
    a.grove(nature.palm(9), (14.5, 44), (-23, 29), (20, 16), (-8, 58))
    a.grove(nature.fern("leaf"), (-12, 6), (-13, 10), (13, 9.5), (14, 1), (-14, 0), (18, 8), (-20, 8), size=(1.6, 2.2))
    verge = lambda x, z: abs(x - 1) > 3.2
    a.strew(nature.fern("leaf"), 36, (0.5, 1), verge)
    a.strew(nature.tuft("lime"), 110, where=verge)
    a.strew(nature.pebbles("grey"), 12)


def jungle2(a):
    """An overgrown causeway, over a stream, to a stepped temple."""
    ground = _jungle(a)
    a.air |= {"sunBearing": 222}
    stream = [(-60, 2), (-20, 7), (-4, 6.5), (8, 8.5), (24, 6), (60, 12)]
    ground.strip(MUD, stream, 3.8, PAVING + 0.6, ragged=0.4, step=1.2)
    ground.strip("5E9C94", stream, 2.6, ragged=0.25, step=1.2)
    ground.strip("9CCCBC", stream, 0.12, MARKING - 0.8, 0.4, 0.1, dashed=True, step=0.9)
    ground.paving(("98998A", "8A9078", "A6A492"), (-3, -5), (4, 52), (1.15, 1.0), 0.09, 0.5, 0.1, MARKING)

    a.put(jungle.temple(), 2, 65)
    a.each(jungle.stone_head(), (-8, 46, -10, 1.25), (10.5, 46, 12, 1.25), (-15, 13, -35))
    a.raised(jungle.platform, (-19, 35, -18), (15.5, 23, 22))
    a.each(jungle.ruined_wall(), (16.5, 11.5, 25), (-18.5, 23, -20), (19, 42, 20), (-18, 1, -75))
    a.each(jungle.pillar(6), (-4.5, 50), (7, 51), (13.5, 4), (-20, 17))
    a.each(jungle.pillar(3), (-12, 3), (17, 1.5), (-13.5, 19))
    a.each(jungle.pillar(1), (-3.8, 9.5, 10, 0.9), (4.8, 4.6, 30, 0.7), (-4, 29), (5, 33))
    a.put(jungle.hut(2.2), 24, 9, 70)
    a.put(yard.tent("canvas"), -23, 11, -60)
    a.put(jungle.log(), -7.5, 6.5, 60)
    a.each(nature.boulders("grey", "moss"), (8.5, 6.4, 0, 0.35), (-10, 8.5, 90, 0.4), (26, 32, 0, 2))
    a.grove(jungle.giant_tree(), (-17, 54), (21, 54), (-27, 30), (27, 22), (-30, 58), (34, 56))
    a.grove(nature.palm(9), (-12.5, 48), (15, 47), (-22, 20), (20, 15), (-14.5, 6))
    a.grove(nature.fern("leaf"), (-12.5, 10), (12.5, 9), (13, 2), (-14, 2), (19, 5), (-18, 10), size=(1.6, 2.2))
    verge = lambda x, z: abs(x - 0.5) > 3.4 and abs(z - 7.3) > 1.8
    a.strew(nature.fern("leaf"), 36, (0.5, 1), verge)
    a.strew(nature.tuft("lime"), 110, where=lambda x, z: abs(z - 7.3) > 1.6 and abs(x - 0.5) > 2)


LAYOUTS = {"Jungle1": jungle1, "Jungle2": jungle2}
