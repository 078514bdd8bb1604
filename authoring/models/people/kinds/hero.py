"""The player's soldier, in the interface's colours. His back is on screen in every battle, so it carries the most."""

from common.mesh import colour

from ..figure import BACK, FRONT, Build, Kind, both_sides, on_left
from ..parts import body, gear, head, headgear
from ..parts.paint import AMBER, BLACK, CHARCOAL, CYAN_LIGHT, FAIR, LEATHER, STEEL, bands, worn

SHIRT, TROUSERS, ARMOUR, PLATE = map(colour, ("5F8296", "77785C", "2F3C4E", "4A5D75"))
WEBBING, FLAP, HAIR, STUBBLE = map(colour, ("A08A60", "86714C", "4A3020", "B88763"))


def _chevron(y, half_width=0.06):
    return [
        (0, y - 0.012),
        (half_width, y - 0.045),
        (half_width, y - 0.02),
        (0, y + 0.013),
        (-half_width, y - 0.02),
        (-half_width, y - 0.045),
    ]


_QUIFF = [
    ((0.055, 1.785, 0.06), (0.075, 1.835, 0.135), 0.04),
    ((0.005, 1.79, 0.07), (0.025, 1.85, 0.15), 0.045),
    ((-0.045, 1.785, 0.065), (-0.03, 1.845, 0.135), 0.042),
    ((0.03, 1.8, 0.0), (0.05, 1.862, 0.075), 0.05),
    ((-0.03, 1.8, -0.005), (-0.018, 1.865, 0.065), 0.05),
    ((0, 1.79, -0.055), (0.01, 1.855, 0.0), 0.055),
    ((0.05, 1.775, -0.06), (0.085, 1.715, -0.13), 0.042),
    ((-0.05, 1.775, -0.06), (-0.085, 1.715, -0.13), 0.042),
    ((0, 1.785, -0.075), (0, 1.71, -0.155), 0.046),
]

_BODY = [
    body.trunk(SHIRT, TROUSERS),
    body.arms(SHIRT, FAIR, 1.22),
    body.legs(worn(TROUSERS, 0.1)),
    body.boots(LEATHER),
    body.fists(CHARCOAL, FAIR),
]
_HEAD = [
    head.head(FAIR, beard=STUBBLE),
    head.face(HAIR, frown=0.006, iris=colour("24485C")),
    head.hair(bands(HAIR.shade(0.7), 1.73, HAIR)),
    head.tufts(worn(HAIR.shade(1.3), 0.25), *_QUIFF),
    headgear.ear_cups(ARMOUR, 0.036),
    headgear.headband(PLATE),
    headgear.microphone(CYAN_LIGHT),
]
_VEST = [
    gear.vest(ARMOUR, 1.09),
    gear.belt(LEATHER),
    both_sides(gear.strap(WEBBING, (0.105, 1.3), (0.115, 1.485), 0.048)),
    gear.panel(PLATE, 0, 1.335, (0.2, 0.15, 0.024), cut=0.03),
    gear.mark(AMBER, _chevron(1.365, 0.05)),
    gear.pouches(WEBBING, 1.17, (-29, 0, 29), (0.07, 0.115, 0.042), FLAP),
    gear.band(PLATE, 1.11, 1.15, 0.028),
    gear.pouches(WEBBING, 1.0, (-62, -150, 150), (0.085, 0.095, 0.05), FLAP),
]
_PACK = [
    gear.backpack(PLATE, (0.27, 0.3, 0.11), 1.285),
    gear.side_pocket(WEBBING, (0.15, 1.25, -0.185), (0.055, 0.15, 0.085)),
    gear.side_pocket(FLAP, (0.151, 1.305, -0.185), (0.064, 0.05, 0.094)),
    gear.panel(ARMOUR, 0, 1.31, (0.16, 0.16, 0.018), BACK, cut=0.025),
    gear.mark(AMBER, _chevron(1.358, 0.055), BACK),
    gear.mark(AMBER, _chevron(1.31, 0.055), BACK),
    gear.panel(CYAN_LIGHT, 0, 1.2, (0.11, 0.018, 0.016), BACK),
    gear.canister(WEBBING, (-0.15, 1.105, -0.185), (0.15, 1.105, -0.185), 0.052, bone="spine"),
    both_sides(gear.canister(LEATHER, (0.07, 1.105, -0.185), (0.095, 1.105, -0.185), 0.058, bone="spine")),
    gear.canister(CHARCOAL, (-0.15, 1.24, -0.19), (-0.15, 1.41, -0.19), 0.036),
    gear.canister(BLACK, (-0.15, 1.4, -0.19), (-0.17, 1.68, -0.22), 0.006),
]
_SCARF = [
    headgear.collar(worn(AMBER), 1.02),
    gear.streamer(AMBER, [(0.03, 1.54, -0.11), (0.06, 1.48, -0.17), (0.09, 1.445, -0.235), (0.12, 1.35, -0.255)], 0.06),
    gear.mark(AMBER.shade(0.85), [(0, 1.405), (0.07, 1.47), (-0.07, 1.47)], FRONT),
]
_LIMB_GEAR = [
    both_sides(
        gear.cuff(SHIRT.shade(1.35), 1.205, 1.255, 0.011),
        gear.cuff(CHARCOAL, 0.875, 0.915),
        gear.shoulder_pad(PLATE, 0.92, AMBER),
        gear.garter(BLACK, 0.47, 0.5),
        gear.leg_plate(ARMOUR),
        gear.garter(LEATHER.shade(0.7), 0.235, 0.268),
    ),
    gear.garter(BLACK, 0.72, 0.75),
    gear.leg_plate(CHARCOAL, 0.74, (0.085, 0.19, 0.045), 90),
    gear.leg_plate(STEEL, 0.85, (0.04, 0.08, 0.04), 90, 0.008),
    on_left(gear.leg_plate(WEBBING, 0.72, (0.11, 0.14, 0.04), 90, 0.012)),
]

HERO = Kind(Build(chest=1.05, arms=1.08, head=1.05, fine=True), _BODY + _HEAD + _VEST + _PACK + _SCARF + _LIMB_GEAR)
