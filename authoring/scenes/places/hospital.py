"""Chapter 7: the quarantined hospital at dusk."""

from ground import MARKING, ROAD
from scenery import hospital, nature, yard
from scenery.paints import glow

BEAM = "E8F8E0"


def _hospital(a):
    a.air = {
        "sunHeight": 24, "sunBearing": 215, "sunColor": "#D0D8B8", "sunStrength": 0.45, "skyLight": "#808EA0",
        "groundLight": "#586860", "zenith": "#1C3038", "horizon": "#A0AC68", "clouds": 0.6, "cloudColor": "#66785C",
        "sunGlow": 0.2, "fogColor": "#587460", "fogStart": 26, "fogEnd": 260, "rim": 0.9,
    }  # fmt: skip
    a.covers = ("concrete", "sandbag", "timber")
    a.belt(yard.tower_block(16, 8, "slate", True), 14, (95, 135), (-100, 100), (0.8, 1.3))
    a.put(hospital.ward(20, 3), 0, -24, 180)
    a.fill_light("#F0F4E8")
    a.effect("motes", 0, 0, 8, tint="#B8F080")
    a.effect("mist", 0, 0, 46, tint="#9CC878")
    a.strew(yard.litter("white"), 26)
    a.strew(nature.tuft("olive"), 30, (0.5, 1))
    ground = a.earth("585E5E", "666C6A", "70746E")
    ground.patches("4C5252", 16, 1.3, layer=ROAD - 1.5)
    ground.patches(glow("5C8438", 0.08), 4, 0.5, (-12, 2), (12, 14), MARKING + 1)
    ground.cracks("383C3C", 16)
    return ground


def hospital1(a):
    """The forecourt, where the ambulances came in."""
    ground = _hospital(a)
    for x in (-11, -8.3, -5.6, -2.9, 4.5, 7.2, 9.9, 12.6):
        ground.strip("C4C8BC", [(x, 3), (x, 8)], 0.12, MARKING)
    ground.hatching("C4A838", (-2.6, 9), (4.4, 10.2))
    ground.strip("C4C8BC", [(0.8, -6), (0.8, 44)], 0.15, MARKING, dashed=True, step=2)

    a.put(hospital.entrance(), 0, 58)
    a.each(hospital.ward(20, 3), (-16, 59), (16, 59), (-33, 36, -70), (34, 36, 70))
    a.raised(hospital.scaffold, (-17, 30, -12), (17.5, 30, 12))
    a.each(hospital.ambulance(), (-9.5, 45, -10), (15, 12, 205), (-18, 3, -60))
    a.put(hospital.washdown(), 10, 47)
    a.each(yard.tent("white", "green"), (-17, 14, -35), (24, 15, 60), (21, 3, 85))
    a.put(yard.cabin("white", "green", True), 19, 23, 15)
    a.put(yard.container("green"), -20, 22.5, -15)
    a.each(yard.floodlight(6, BEAM), (-12, 8, -70), (11.5, 6.5, 70), (-14, 40, -30), (14, 41, 30))
    a.each(yard.fence(24), (-26, 6, -90), (27, 8, 90))
    a.each(hospital.trolley(), (4.4, 6.2, 30), (-13, 4, 80))
    a.each(hospital.waste(), (-3.4, 4.2), (12, 9.5, 90), (-12.5, 10))
    a.each(hospital.cordon(), (-5.5, 8, 12), (8, 8.5, -20))
    a.put(yard.fire_barrel(), 13, 2.5)
    a.each(yard.cone(), (2.4, 3.4), (-1.4, 8.6))
    a.grove(nature.dead_tree(), (-24, 26), (25, 29), (-18, 47), (20, 47), (-29, 10), (31, 8), size=(1.2, 1.6))


def hospital2(a):
    """The field hospital on the lawn, round the landing pad."""
    ground = _hospital(a)
    a.air |= {"sunBearing": 140}
    a.shift = -1.5
    for side in (-1, 1):
        ground.strip("566440", [(side * 19, -10), (side * 17.5, 20), (side * 19, 60)], 20, 1.3, ragged=0.4)
    ground.paving(("747A76", "6A726E"), (-6, -5), (7.5, 14.5), (1.5, 1.5), 0.05, layer=ROAD)
    ground.ring("D0B43C", 1.5, 6.5, 4.2, 0.3)
    for path in ([(0.2, 4.5), (0.2, 8.5)], [(2.8, 4.5), (2.8, 8.5)], [(0.2, 6.5), (2.8, 6.5)]):
        ground.strip("DCE0D4", path, 0.45, MARKING)

    a.put(hospital.gateway(), -2, 48)
    a.put(hospital.entrance(), 22, 62, 35)
    a.each(hospital.ward(20, 3), (35, 44, 65), (35, 14, 90))
    a.put(hospital.helicopter(), 9, 45, 195, 1.15)
    a.each(yard.blast_wall("yellow"), (-10.5, 47), (-17, 47), (6.5, 52), (-23, 45, -20))
    a.put(yard.watchtower("steel", "olive", "iron"), -14, 52)
    a.put(yard.truck("olive", "olive"), -3, 58, 70)
    a.raised(hospital.scaffold, (-19, 34, -16), (15, 22, 22))
    a.each(yard.tent("white", "green"), (-16, 12.5, -30), (-20.5, 23, -35), (-21, 2, -85), (23, 12, 60))
    a.put(hospital.washdown(), 15.5, 10.5, 35)
    a.put(hospital.ambulance(), 18, 2, 240)
    a.each(yard.floodlight(6, BEAM), (-11, 6, -70), (11.5, 5, 70), (-13, 42, -30), (14.5, 37, 30))
    a.put(yard.fence(24), -28, 12, -90)
    a.each(hospital.trolley(), (-4.6, 6.5, -20), (13, 1.5, 60))
    a.each(hospital.waste(), (6.4, 7), (-12, 9, 90))
    a.put(yard.cases("white"), -7, 4.6, 30)
    a.put(yard.fire_barrel(), -13.5, 2)
    a.effect("smoke_column", -30, 0, 70, scale=2.2, tint="#303830")
    a.grove(nature.dead_tree(), (-26, 32), (-8, 58), (22, 36), (-31, 14), (-30, 0), (-24, 54), size=(1.2, 1.7))


LAYOUTS = {"Hospital1": hospital1, "Hospital2": hospital2}
