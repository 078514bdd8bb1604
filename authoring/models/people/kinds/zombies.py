"""The infected. Their skin is paler than the green dusk they walk in, and their eyes glow."""

from common import shapes
from common.mesh import colour

from ..figure import Build, Kind, both_sides, on_left
from ..parts import body, gear, head, headgear
from ..parts.paint import (
    BLACK,
    BONE,
    CHARCOAL,
    FIRE_LIGHT,
    GREEN_LIGHT,
    GREY,
    LEATHER,
    RED_LIGHT,
    STEEL,
    WHITE,
    YELLOW,
    bands,
    mottled,
    worn,
)

SALLOW, ASHEN, BLOATED, STAIN = map(colour, ("A9C48C", "BFC6D2", "8C9478", "6E2A2C"))
RUST, DENIM, GOWN, NAVY = map(colour, ("C2503A", "44587A", "F0A9C0", "2C3C6B"))
_GAUNT = dict(chest=0.92, belly=0.86, arms=0.85, legs=0.86)


def torn(cloth, skin):
    return mottled(cloth, cloth, cloth.shade(0.8), cloth, cloth.shade(0.65), skin, cloth, cloth.shade(0.45), grain=1.5)


def _corpse(skin, top, trousers, sleeve_end, trouser_end, eyes, feet=None):
    flesh = worn(skin, 0.15)
    return [
        body.trunk(top, trousers),
        body.arms(top, flesh, sleeve_end),
        body.legs(bands(flesh, trouser_end, trousers)),
        body.boots(feet or skin, feet or skin, 0.21),
        body.claws(skin, skin.shade(0.6)),
        head.head(skin),
        head.dead_face(eyes),
    ]


def ribs(*heights):
    return [
        gear.mark(
            STAIN,
            [
                (0.005, heights[0] - 0.03),
                (0.07, heights[0] - 0.02),
                (0.075, heights[-1] + 0.03),
                (0, heights[-1] + 0.02),
            ],
        ),
        *[gear.panel(BONE, 0.04, y, (0.08, 0.016, 0.018), roll=-10) for y in heights],
    ]


_RIOT_SHIELD = [
    (shapes.rectangle(0.56, 1.0, 0.08), 0.03, STEEL),
    (shapes.rectangle(0.48, 0.92, 0.06), 0.033, NAVY),
    ([(-0.24, -0.08), (0.24, -0.08), (0.24, 0.06), (-0.24, 0.06)], 0.036, WHITE),
    ([(-0.16, 0.26), (0.16, 0.26), (0.16, 0.37), (-0.16, 0.37)], 0.036, BLACK),
]

KINDS = {
    "zombie_man": Kind(
        Build(**_GAUNT),
        [
            *_corpse(SALLOW, torn(RUST, SALLOW), worn(DENIM, 0.25), 1.22, 0.29, FIRE_LIGHT, LEATHER),
            head.hair(mottled(CHARCOAL, CHARCOAL, CHARCOAL, STAIN), 1.65, 1.73, 0.008),
            gear.coat_tails(worn(RUST, 0.3), 0.8, 35, 0.0, ragged=0.08),
            *ribs(1.2, 1.24, 1.28),
        ],
    ),
    "zombie_woman": Kind(
        Build(woman=True, arms=0.92, legs=0.84),
        [
            *_corpse(ASHEN, torn(GOWN, GOWN), GOWN, 1.33, 0.78, RED_LIGHT),
            head.hair(BLACK, volume=0.016),
            head.long_hair(BLACK, 1.42),
            gear.coat_tails(torn(GOWN, GOWN), 0.52, 2, 0.04, ragged=0.1),
            gear.cuff(WHITE, 0.9, 1.02),
            on_left(gear.garter(WHITE, 0.3, 0.4)),
        ],
    ),
    "zombie_bomb": Kind(
        Build(chest=1.3, belly=2.15, arms=1.15, legs=1.25),
        [
            *_corpse(BLOATED, bands(worn(BLOATED, 0.35), 1.35, torn(WHITE, BLOATED)), CHARCOAL, 1.33, 0.44, FIRE_LIGHT),
            gear.blisters(
                FIRE_LIGHT,
                (1.12, 5, 0.12),
                (1.24, 38, 0.08),
                (1.07, -42, 0.085),
                (1.28, -24, 0.06),
                (1.2, 170, 0.13),
                (1.38, -150, 0.09),
                (1.46, 120, 0.08),
            ),
        ],
    ),
    "zombie_shield": Kind(
        Build(chest=1.05),
        [
            *_corpse(SALLOW, worn(NAVY, 0.3), worn(NAVY, 0.3), 1.14, 0, FIRE_LIGHT, BLACK),
            headgear.helmet(WHITE, NAVY, ear=1.62),
            gear.vest(worn(CHARCOAL, 0.3)),
            gear.belt(BLACK),
            both_sides(gear.shoulder_pad(WHITE), gear.leg_plate(GREY, 0.44, (0.1, 0.25, 0.03))),
            on_left(gear.shield(_RIOT_SHIELD)),
        ],
    ),
    "zombie_spitter": Kind(
        Build(**_GAUNT),
        [
            *_corpse(SALLOW, torn(YELLOW, SALLOW), worn(YELLOW, 0.3), 1.09, 0, GREEN_LIGHT, BLACK),
            headgear.hood(worn(YELLOW, 0.3)),
            gear.belt(BLACK),
            gear.blisters(
                GREEN_LIGHT,
                (1.46, 0, 0.07),
                (1.45, 135, 0.15),
                (1.44, -130, 0.13),
                (1.25, 180, 0.14),
                (1.28, 25, 0.055),
            ),
        ],
    ),
}
