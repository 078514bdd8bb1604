"""Chapter 6: a radar station and its airstrip in the mountains, at a cold noon."""

from ground import MARKING, PAVING
from scenery import nature, snow, yard


def _snow(a):
    a.air = {
        "sunHeight": 32, "sunBearing": 235, "sunColor": "#FFF6EA", "sunStrength": 0.85, "skyLight": "#A4BCE6",
        "groundLight": "#B4C0D4", "zenith": "#3A78C4", "horizon": "#C8E0F4", "clouds": 0.42, "grain": 0.09,
        "fogColor": "#D6E4F2", "fogStart": 30, "fogEnd": 600, "exposure": 0.95,
    }  # fmt: skip
    a.covers = ("concrete", "sandbag", "timber")
    a.put(nature.hills("snow", "snow", 130, 15, 8), 0, 20)
    a.put(nature.hills("7C8CA4", "snow", 330, 115, 17), 0, 20)
    a.belt(nature.pine(), 34, (70, 92), (-50, 50), (1.2, 2))
    for bearings in ((-180, -45), (45, 180)):
        a.belt(nature.pine(), 22, (29, 46), bearings, (1, 1.7))
    a.effect("snowfall", 0, 0, 6)
    ground = a.earth("CCDAEC", "E6EDF6", "F6F8FC")
    ground.patches("C4D6EA", 14, 1.3, layer=PAVING)
    return ground


def snow1(a):
    """The station's yard, below the radar dome."""
    ground = _snow(a)
    track = [(1, -12), (2.4, 3), (0, 16), (-2, 34), (-3, 60)]
    ground.strip("C2CCDA", track, 4.2, ragged=0.3, step=1.2)
    ground.ruts("98A4B6", track)
    ground.ruts("BCC8DA", [(-14, 0), (-5, 6), (6, 10), (22, 8)])

    a.put(snow.radome(), 7, 56)
    a.each(snow.bunker(9), (-10, 48, -5), (18, 13, 30))
    a.raised(snow.lookout, (-16.5, 26, -12), (18.5, 34, 14))
    a.each(snow.hut(), (-22, 17, -50), (-22, 3, -80), (20, 52, 20))
    a.put(snow.snowcat(), -14.8, 11, -20)
    a.put(yard.crates("plank"), -16, 21.5, -15, 1.2)
    a.put(snow.fuel_tank(), 9, 45.5)
    a.put(snow.fuel_tank(), 19.5, 24, 15)
    a.put(yard.mast(22, "orange"), -13, 60)
    a.put(yard.watchtower("steel", "orange", "snow"), -24, 48)
    a.put(yard.flag("orange"), 13, 8)
    a.put(yard.fence(24), 24, 2, 90)
    a.each(snow.stores(), (-3.5, 5, 20), (12, 4, -50))
    a.each(yard.barrier("orange"), (6.4, 7.5, -15), (-8, 8, 15))
    a.put(yard.barrels("blue"), -13, 4)
    a.each(snow.marker_pole(), (4.6, 3), (4.2, 7), (-0.8, 7), (3, 12), (-2.6, 12))
    a.each(nature.boulders("steel", "snow"), (17, 2, 0, 0.8), (9, 5, 60, 0.3))
    a.grove(nature.pine(), (-18, 50), (26, 28), (-26, 30), (15, 47), (20, 6), (-3, 64), size=(1, 1.4))
    verge = lambda x, z: abs(x - 1.5) > 3.6
    a.strew(nature.mound("snow"), 22, (0.4, 1), verge)
    a.strew(nature.tuft("khaki"), 36, (0.5, 1), verge)
    a.strew(nature.pebbles("steel"), 14)


def snow2(a):
    """The swept apron before a hangar, beside the great dish."""
    ground = _snow(a)
    a.air |= {"sunBearing": 135}
    a.shift = 2
    ground.paving(("8E98A6", "98A2B0", "868F9E"), (-9, -8), (15, 49), (3, 3), 0.06, layer=PAVING + 0.6)
    ground.ring("E8782C", 3, 8, 4.4, 0.3)
    ground.strip("E8782C", [(3, 12.5), (4, 48)], 0.25, MARKING, dashed=True)
    for x in (-9, 15):
        ground.patches("E6EDF6", 22, 1.9, (x - 1, -4), (x + 1, 40), MARKING + 1)
    ground.patches("DCE6F2", 16, 0.8, (-8, 0), (14, 24), MARKING + 1)

    a.put(snow.hangar(), 6, 60, 5)
    a.put(snow.dish(), -16, 54, -25, 1.15)
    a.raised(snow.lookout, (-14.5, 22, -18), (20, 36, 15))
    a.put(snow.snowcat(), 10.5, 45, 190)
    a.put(yard.truck("steel", "white"), -7, 45.5, -10)
    a.put(snow.fuel_tank(), 16.5, 12, 20)
    a.put(snow.hut(), 26, 21, 60)
    a.put(yard.container("orange"), 19, 26, 20)
    a.put(snow.bunker(9), -18.5, 10, -40)
    a.put(yard.container("navy"), 21, 3, 80)
    a.put(yard.mast(22, "orange"), 27, 58)
    a.put(yard.floodlight(7), 13, 7.5, 30)
    a.put(yard.flag("orange"), -12, 6)
    a.each(nature.boulders("steel", "snow"), (-26, 36, 0, 3), (-21, 0, 70, 1.3))
    a.each(snow.stores(), (6, 5, -20), (-5, 8, 30))
    a.each(yard.cone(), (-2.6, 4), (8, 8))
    a.each(yard.tank_trap(), (-8, 5), (-11, 2.5, 40))
    a.put(yard.barrels("blue"), 13, 3)
    a.grove(nature.pine(), (-24, 22), (-22, 44), (-8, 60), (29, 42), (-16, 2), size=(1, 1.4))
    verge = lambda x, z: not -8 < x < 14
    a.strew(nature.mound("snow"), 22, (0.5, 1.2), verge)
    a.strew(nature.tuft("khaki"), 24, (0.5, 1), verge)


LAYOUTS = {"Snow1": snow1, "Snow2": snow2}
