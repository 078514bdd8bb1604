"""The player's soldier, in the interface's colours. His back is on screen in every battle, so it carries the most."""

from common.mesh import colour

from ..figure import BACK, FRONT, Build, Kind, both_sides, on_left
from ..parts import body, gear, head, headgear
from ..parts.paint import AMBER, BLACK, CHARCOAL, CYAN_LIGHT, FAIR, LEATHER, STEEL, worn

SHIRT, TROUSERS, ARMOUR, PLATE = map(colour, ("5F8296", "77785C", "2F3C4E", "4A5D75"))
WEBBING, FLAP, HAIR, STUBBLE = map(colour, ("A08A60", "86714C", "4A3020", "B88763"))


def _chevron(y, half_width=0.06):
    return [(0, y - 0.012), (half_width, y - 0.045), (half_width, y - 0.02), (0, y + 0.013), (-half_width, y - 0.02),
            (-half_width, y - 0.045)]


_QUIFF = [
    ((0.055, 1.785, 0.06), (0.075, 1.835, 0.135), 0.04),
    ((0.005, 1.79, 0.07), (0.025, 1.85, 0.15), 0.045),
    ((-0.045, 1.785, 0.065), (-0.03, 1.845, 0.135), 0.042),
    ((0.03, 1.8, 0.0), (0.05, 1.862, 0.075), 0.05),
    ((-0.03, 1.8, -0.005), (-0.018, 1.865, 0.065), 0.05),
    ((0, 1.79, -0.055), (0.01, 1.855, 0.0), 0.055),
]

HERO = Kind(Build(chest=1.05, arms=1.08, legs=1.04, fine=True), [
    body.trunk(SHIRT, TROUSERS), body.arms(SHIRT, FAIR, 1.14), body.legs(worn(TROUSERS, 0.1)),
    body.boots(LEATHER), body.fists(CHARCOAL, FAIR),
    head.head(FAIR, beard=STUBBLE), head.face(HAIR, frown=0.006, iris=colour("24485C")),
    head.hair(HAIR), head.tufts(HAIR, *_QUIFF),
    headgear.ear_cups(ARMOUR, 0.036), headgear.microphone(CYAN_LIGHT),
    gear.vest(ARMOUR, 1.09), gear.belt(LEATHER),
    both_sides(gear.strap(WEBBING, (0.105, 1.3), (0.115, 1.485), 0.048)),
    gear.panel(PLATE, 0, 1.335, (0.2, 0.15, 0.024), cut=0.03),
    gear.mark(AMBER, _chevron(1.365, 0.05)),
    gear.pouches(WEBBING, 1.17, (-29, 0, 29), (0.07, 0.115, 0.042), FLAP),
    gear.pouches(WEBBING, 1.0, (-62, -150, 150), (0.085, 0.095, 0.05), FLAP),
    gear.backpack(PLATE, (0.25, 0.29, 0.11), 1.285),
    gear.panel(ARMOUR, 0, 1.31, (0.16, 0.16, 0.018), BACK, cut=0.025),
    gear.mark(AMBER, _chevron(1.355, 0.055), BACK), gear.mark(AMBER, _chevron(1.31, 0.055), BACK),
    gear.panel(CYAN_LIGHT, 0, 1.2, (0.11, 0.016, 0.01), BACK),
    gear.canister(WEBBING, (-0.15, 1.105, -0.185), (0.15, 1.105, -0.185), 0.052, bone="spine"),
    gear.canister(CHARCOAL, (-0.15, 1.24, -0.19), (-0.15, 1.41, -0.19), 0.036),
    gear.canister(BLACK, (-0.15, 1.4, -0.19), (-0.17, 1.68, -0.22), 0.006),
    headgear.collar(worn(AMBER), 1.02),
    gear.mark(AMBER.shade(0.85), [(0, 1.405), (0.07, 1.47), (-0.07, 1.47)], FRONT),
    both_sides(
        gear.cuff(SHIRT.shade(1.35), 1.135, 1.185, 0.011), gear.cuff(CHARCOAL, 0.875, 0.915),
        gear.shoulder_pad(PLATE, 0.92, AMBER),
        gear.garter(BLACK, 0.47, 0.5), gear.leg_plate(ARMOUR), gear.garter(LEATHER.shade(0.7), 0.235, 0.268),
    ),
    gear.garter(BLACK, 0.72, 0.75), gear.leg_plate(CHARCOAL, 0.74, (0.085, 0.19, 0.045), 90),
    gear.leg_plate(STEEL, 0.85, (0.04, 0.08, 0.04), 90, 0.008),
    on_left(gear.leg_plate(WEBBING, 0.72, (0.11, 0.14, 0.04), 90, 0.012)),
])
