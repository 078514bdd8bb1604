"""Bystanders: light clothes, bare hands and no webbing, so that nobody takes them for the enemy."""

from common.mesh import colour

from ..figure import FRONT, Build, Kind, both_sides
from ..parts import body, gear, head, headgear
from ..parts.paint import BROWN, FAIR, GREY, LEATHER, PALE, STEEL, WHITE, bands, open_front

SKY, DENIM, SAND, STRAW, LEMON, CHESTNUT = map(colour, ("6CC4F0", "4F7DB8", "D8C79E", "EBCB78", "FBE98C", "7A3F22"))
WORRIED = -0.007
_SLIGHT = dict(chest=0.92, arms=0.88, legs=0.88)

KINDS = {
    "escort": Kind(
        Build(**_SLIGHT),
        [
            body.trunk(open_front(WHITE, SKY), DENIM),
            body.arms(WHITE),
            body.legs(DENIM),
            body.boots(LEATHER, height=0.21),
            body.fists(PALE),
            head.head(PALE, STEEL.shade(0.8)),
            head.face(GREY, WORRIED),
            head.hair(STEEL.shade(0.8), volume=0.018),
            gear.coat_tails(WHITE, 0.55),
            gear.strap(DENIM.shade(0.5), (0, 1.17), (0, 1.47), 0.035, [FRONT]),
            both_sides(gear.strap(WHITE.shade(0.8), (0.065, 1.2), (0.085, 1.48), 0.045, [FRONT])),
            gear.panel(SKY, -0.125, 1.33, (0.04, 0.055, 0.012)),
        ],
    ),
    "civilian": Kind(
        Build(belly=1.06, **_SLIGHT),
        [
            body.trunk(open_front(SKY, WHITE), SAND),
            body.arms(SKY, BROWN, 1.22),
            body.legs(bands(BROWN, 0.44, SAND)),
            body.boots(WHITE, SAND, 0.21),
            body.fists(BROWN),
            head.head(BROWN),
            head.face(LEATHER.shade(0.4), WORRIED),
            head.hair(LEATHER.shade(0.4), volume=0.004),
            headgear.brimmed_hat(STRAW, SKY, 0.2, 0.085),
            gear.band(open_front(SKY, WHITE), 0.93, 1.1, 0.018),
            both_sides(gear.cuff(SKY.shade(1.2), 1.21, 1.25)),
        ],
    ),
    "hostage": Kind(
        Build(woman=True, legs=0.92),
        [
            body.trunk(LEMON, DENIM),
            body.arms(LEMON, FAIR, 1.33),
            body.legs(DENIM),
            body.boots(WHITE, SAND, 0.21),
            body.fists(FAIR),
            head.head(FAIR),
            head.face(CHESTNUT, WORRIED, mouth=colour("B8474A")),
            head.hair(CHESTNUT, volume=0.016),
            head.long_hair(CHESTNUT, 1.55),
            gear.belt(LEATHER, pad=0.008, buckle_size=0.035),
            gear.mark(FAIR, [(0, 1.41), (0.05, 1.47), (-0.05, 1.47)]),
        ],
    ),
}
