"""Chapter 8: the refinery at night."""

from ground import MARKING
from scenery import refinery, yard


def _refinery(a):
    a.air = {
        "sunHeight": 40, "sunBearing": 205, "sunColor": "#A4BCF0", "sunStrength": 0.5, "skyLight": "#66789E",
        "groundLight": "#705850", "zenith": "#0A1028", "horizon": "#54405C", "clouds": 0.3, "cloudColor": "#44384C",
        "sunGlow": 0.3, "stars": 0.9, "fogColor": "#5C4048", "fogStart": 30, "fogEnd": 300, "rim": 1.0,
    }  # fmt: skip
    a.covers = ("concrete", "concrete", "sandbag")
    a.belt(yard.chimney(34, "steel", "rust"), 4, (115, 140), (-70, 62), (0.8, 1.1))
    a.belt(refinery.column(22), 5, (90, 120), (-50, 80), (1, 1.3))
    a.put(refinery.storage_tank(9), 0, -26, 180)
    for side in (-1, 1):
        a.belt(refinery.far_tank(), 7, (58, 80), (side * 38, side * 105))
        a.row(yard.blast_wall("orange"), (side * 38, -8), (side * 38, 22), 6, side * 90)
    a.belt(refinery.far_tank(), 8, (125, 150), (-36, 36), (1.2, 1.7))
    a.fill_light("#FFDCB8")
    a.effect("motes", 0, 0, 8, tint="#FF9838")
    a.strew(yard.litter("rust"), 12)
    ground = a.earth("44484E", "54585E")
    ground.paving(("8A8C90", "808388", "92928F"), (-28, -8), (28, 52), (4, 3), 0.07)
    ground.patches("4A4C54", 14, 0.9)
    ground.cracks("44484E", 10)
    return ground


def refinery1(a):
    """The process yard, under a pipe bridge, before the columns and the flare."""
    ground = _refinery(a)
    for x in (-2.8, 3.4):
        ground.strip("D8AE34", [(x, -8), (x, 50)], 0.16, MARKING)
    ground.hatching("D8AE34", (-2.6, 6), (3.4, 7))

    a.put(refinery.pipe_rack(48, 6), 0, 48)
    a.each(refinery.column(22), (-7, 58), (13, 62, 30, 0.85))
    a.each(refinery.column(14), (-13, 56), (24, 24), (-25, 6, -70))
    a.put(refinery.flare_stack(), 4, 72)
    a.raised(refinery.pump_house, (-17, 29, -10), (18, 33, 10))
    a.each(refinery.vessel(), (-16.5, 13, -15), (9.5, 45), (-9, 45), (19, 22.5, 15))
    a.put(yard.truck("orange", "tank"), 16.5, 11.5, 200)
    a.each(refinery.storage_tank(3), (-30, 50, -25), (31, 6, 80))
    a.each(refinery.sphere_tank(), (27, 54), (-29, 21))
    a.put(refinery.pipe_rack(24, 4), -20, 0, -90)
    a.each(refinery.yard_lamp(), (-10.5, 7, -90), (11, 6, 90), (-13.5, 25, -90), (14.5, 27, 90), (0, 46))
    a.each(refinery.pipeline(5), (6.8, 8, -10), (-6.4, 6, 15))
    a.each(yard.barrels("blue"), (13, 3), (-13.5, 3))
    a.put(yard.drain(), 1.6, 3)
    a.put(yard.cone(), 4, 4.4)


def refinery2(a):
    """The tank farm's loading road, with the flare off to the left."""
    ground = _refinery(a)
    a.air |= {"sunBearing": 150}
    a.shift = 1.5
    ground.road("5C5E66", [(-2, -30), (0, 2), (4, 26), (2, 60), (-10, 110)], 7, "D8AE34")

    a.each(refinery.storage_tank(7), (-13, 56, -10), (-27, 14, -60))
    a.put(refinery.storage_tank(3), 33, 34, 45)
    a.each(refinery.sphere_tank(), (14, 55), (25, 62), (25, 6))
    a.put(refinery.flare_stack(), -27, 60)
    a.put(refinery.pipe_rack(36, 7), 0, 36, 14)
    a.put(refinery.column(22), 2, 78)
    a.raised(refinery.pump_house, (-14.5, 21.5, -20), (14, 39, 8))
    a.each(yard.truck("orange", "tank"), (-6.5, 45, -12), (17.5, 22, 200))
    a.put(refinery.vessel(), 16, 12, 20)
    a.put(yard.cabin("silver", "orange", True), -16.5, 9.5, -30)
    a.each(refinery.yard_lamp(), (-10, 5, -90), (11, 7, 90), (14, 28, 90), (-12, 38, -90), (4, 49))
    a.put(refinery.pipeline(8), 7, 6, 70)
    a.put(refinery.pipeline(5), -14, 2, -70)
    a.each(yard.barrier("yellow"), (-5, 8, 15), (13, 2.5, 60))
    a.put(yard.barrels("teal"), -6.6, 5)
    a.put(yard.fire_barrel(), 15, 6)


LAYOUTS = {"Refinery1": refinery1, "Refinery2": refinery2}
