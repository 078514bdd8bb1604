"""The enemy's ranks: dark uniforms that stand out from pale ground, and one loud colour each for the night."""

from common.mesh import colour

from ..figure import BACK, FRONT, Build, Kind, both_sides, on_left
from ..parts import body, gear, head, headgear, paint
from ..parts.paint import (
    BLACK,
    BRASS,
    BROWN,
    CANVAS,
    CHARCOAL,
    DARK,
    FAIR,
    FIRE_LIGHT,
    GREY,
    LEATHER,
    OLIVE,
    PALE,
    RED_LIGHT,
    STEEL,
    TANNED,
    WHITE,
    accent,
    bands,
    mottled,
    open_front,
    worn,
)

UNIFORM = colour("50555F")
RED, GREEN, ORANGE, YELLOW = map(accent, (paint.RED, paint.GREEN, paint.ORANGE, paint.YELLOW))
VIOLET, BLUE, CRIMSON, MAGENTA, TEAL = map(accent, map(colour, ("8449CF", "2F6FD6", "A81F33", "D9338F", "19A79B")))
CAMOUFLAGE = mottled(UNIFORM, UNIFORM, UNIFORM.shade(0.7), UNIFORM.shade(1.35))
DARK_HAIR, FAIR_HAIR = colour("2B211D"), colour("C98A3C")


def _soldier(skin, top=UNIFORM, trousers=CAMOUFLAGE, sleeve=None, sleeve_end=0.0, gloves=BLACK):
    return [
        body.trunk(top, trousers),
        body.arms(sleeve or top, skin, sleeve_end),
        body.legs(trousers),
        body.boots(BLACK.shade(1.5)),
        body.fists(gloves, skin),
    ]


_KNEE_PADS = both_sides(gear.leg_plate(BLACK))

KINDS = {
    "rifleman": Kind(
        Build(),
        [
            *_soldier(TANNED),
            head.head(TANNED),
            head.face(DARK_HAIR),
            headgear.helmet(CHARCOAL, RED),
            gear.vest(RED),
            gear.belt(BLACK),
            both_sides(gear.strap(BLACK, (0.1, 1.2), (0.11, 1.48))),
            gear.pouches(CHARCOAL, 1.17, (-30, 0, 30)),
            gear.pouches(CHARCOAL, 1.0, (-70, 70)),
            both_sides(gear.shoulder_pad(RED, 0.95)),
            _KNEE_PADS,
        ],
    ),
    "medic": Kind(
        Build(woman=True),
        [
            *_soldier(PALE, gloves=GREEN),
            head.head(PALE),
            head.face(DARK_HAIR, 0.005),
            head.ponytail(FAIR_HAIR),
            headgear.helmet(WHITE, GREEN, 0.006),
            gear.vest(WHITE, pad=0.016),
            gear.belt(BLACK),
            gear.cross(GREEN, 1.3, 0.16),
            gear.backpack(WHITE, (0.36, 0.38, 0.17)),
            gear.cross(GREEN, 1.28, 0.24, BACK),
            gear.pouches(GREEN, 0.98, (-65, 65), (0.11, 0.12, 0.06)),
            both_sides(gear.cuff(GREEN, 1.26, 1.35)),
        ],
    ),
    "sniper": Kind(
        Build(chest=0.94, belly=0.94, arms=0.92, legs=0.94),
        [
            *_soldier(FAIR, CHARCOAL),
            head.head(FAIR, hood=BLACK),
            head.face(DARK_HAIR, mouth=None),
            gear.belt(LEATHER),
            gear.pouches(LEATHER, 1.0, (-45, 45)),
            headgear.hood(worn(VIOLET)),
            gear.cape(worn(VIOLET.shade(0.7)), 0.7),
            gear.mantle([VIOLET], 1.22),
            _KNEE_PADS,
        ],
    ),
    "grenadier": Kind(
        Build(chest=1.08, arms=1.15),
        [
            *_soldier(BROWN, CHARCOAL, sleeve_end=1.43),
            head.head(BROWN, DARK_HAIR),
            head.face(DARK_HAIR),
            headgear.beret(ORANGE),
            gear.vest(BLACK.shade(1.6), pad=0.012),
            gear.belt(ORANGE),
            headgear.collar(ORANGE),
            gear.strap(ORANGE, (-0.12, 1.07), (0.125, 1.47), 0.085),
            gear.rounds(OLIVE.shade(1.5), (-0.08, 1.13), (0.085, 1.4), 4, 0.032, 0.09),
            gear.pouches(ORANGE, 0.96, (-75, 75), (0.14, 0.16, 0.08), LEATHER),
            both_sides(gear.cuff(ORANGE, 0.88, 0.97)),
            _KNEE_PADS,
        ],
    ),
    "gunner": Kind(
        Build(chest=1.16, belly=1.25, arms=1.2, legs=1.15),
        [
            *_soldier(TANNED, CHARCOAL, CHARCOAL),
            head.head(TANNED, hood=BLACK),
            headgear.visor(FIRE_LIGHT, 1.675, 1.705),
            headgear.helmet(BLUE, ear=1.6),
            gear.vest(BLUE, 1.03, 0.03),
            gear.panel(BLUE, 0, 0.93, (0.17, 0.2, 0.03)),
            gear.panel(CHARCOAL, 0, 1.34, (0.24, 0.14, 0.03), cut=0.03),
            gear.rounds(BRASS, (0.13, 1.08), (-0.12, 1.25), 9),
            gear.canister(GREY, (0, 1.33, -0.16), (0, 1.33, -0.36), 0.23),
            both_sides(gear.shoulder_pad(BLUE, 1.12), gear.leg_plate(BLUE, 0.44, (0.1, 0.25, 0.035))),
        ],
    ),
    "rocketeer": Kind(
        Build(),
        [
            *_soldier(FAIR),
            head.head(FAIR),
            headgear.goggles(BLACK, ORANGE),
            head.moustache(DARK_HAIR),
            headgear.helmet(YELLOW),
            gear.vest(bands(CHARCOAL, 1.29, YELLOW)),
            gear.belt(BLACK),
            gear.pouches(YELLOW, 1.17, (-22, 22), (0.09, 0.11, 0.045)),
            gear.canister(OLIVE, (0.0, 1.0, -0.19), (-0.2, 1.72, -0.2), 0.03, YELLOW),
            gear.canister(OLIVE, (0.08, 1.0, -0.2), (-0.04, 1.76, -0.24), 0.03, YELLOW),
            _KNEE_PADS,
        ],
    ),
    "bomber": Kind(
        Build(belly=1.1),
        [
            *_soldier(TANNED, CHARCOAL, CHARCOAL, gloves=YELLOW),
            head.head(BLACK, hood=OLIVE),
            headgear.goggles(BLACK, RED_LIGHT),
            headgear.respirator(BLACK, YELLOW),
            gear.band(YELLOW, 1.08, 1.42, 0.012),
            *[gear.strap(BLACK, (x - 0.03, 1.3), (x + 0.03, 1.41), 0.035, [FRONT]) for x in (-0.09, 0, 0.09)],
            gear.pouches(RED, 1.17, (-68, -44, -22, 22, 44, 68), (0.05, 0.19, 0.045)),
            gear.panel(RED_LIGHT, 0, 1.18, (0.06, 0.05, 0.03)),
            gear.backpack(RED, (0.32, 0.4, 0.2)),
            gear.canister(STEEL, (0.11, 1.45, -0.24), (0.13, 1.95, -0.26), 0.008),
            both_sides(gear.garter(YELLOW, 0.34, 0.42)),
        ],
    ),
    "fugitive": Kind(
        Build(belly=1.15),
        [
            *_soldier(FAIR, CRIMSON, BLACK.shade(1.6), gloves=WHITE),
            head.head(FAIR),
            head.face(GREY),
            head.moustache(GREY, 0.012),
            head.hair(GREY, volume=0.002),
            headgear.peaked_cap(CRIMSON, BLACK, BRASS),
            gear.coat_tails(CRIMSON),
            gear.belt(BLACK, BRASS, 0.022),
            gear.strap(BRASS, (-0.12, 1.07), (0.12, 1.47), 0.055),
            gear.panel(WHITE, -0.09, 1.35, (0.06, 0.03, 0.012)),
            both_sides(
                gear.canister(BRASS, (0.13, 1.495, 0), (0.27, 1.48, 0), 0.033, bone="shoulder_r"),
                gear.cuff(BLACK, 0.88, 0.96),
            ),
        ],
    ),
    "courier": Kind(
        Build(chest=0.95, belly=0.95, legs=0.92),
        [
            *_soldier(BROWN, open_front(MAGENTA, BLACK), CHARCOAL, MAGENTA, 1.09),
            head.head(BROWN),
            head.face(DARK_HAIR, mouth=None),
            headgear.cap(MAGENTA, BLACK),
            headgear.face_scarf(BLACK),
            gear.belt(BLACK),
            gear.strap(CANVAS, (-0.12, 1.06), (0.11, 1.47)),
            gear.pouches(CANVAS, 0.95, (-100,), (0.27, 0.22, 0.09), LEATHER),
            both_sides(gear.cuff(WHITE, 1.24, 1.28)),
        ],
    ),
    "kidnapper": Kind(
        Build(chest=1.1, belly=1.08, arms=1.12),
        [
            *_soldier(TANNED, WHITE, BLACK.shade(1.8), bands(WHITE, 1.33, RED), 1.22),
            head.head(TANNED, hood=BLACK.shade(1.4)),
            head.face(DARK_HAIR, 0.011, mouth=RED),
            *[gear.band(RED, y, y + 0.06, 0.003) for y in (1.08, 1.2, 1.32)],
            gear.band(RED, 1.43, 1.5, 0.003),
            gear.belt(LEATHER),
            both_sides(gear.strap(BLACK, (0.085, 1.05), (0.11, 1.48), 0.035)),
            gear.leg_plate(LEATHER, 0.75, (0.08, 0.19, 0.045), 90),
        ],
    ),
    "cannoneer": Kind(
        Build(belly=1.12),
        [
            *_soldier(DARK, UNIFORM, TEAL.shade(0.55), sleeve_end=1.14, gloves=CANVAS),
            head.head(DARK),
            head.face(BLACK),
            headgear.cap(TEAL, ear=1.63),
            headgear.ear_cups(YELLOW, 0.052, 0.16),
            gear.band(TEAL, 1.02, 1.36),
            both_sides(gear.strap(TEAL, (0.09, 1.35), (0.11, 1.48))),
            gear.belt(LEATHER, pad=0.02),
            gear.rounds(BRASS, (0, 1.12), (0, 1.28), 3, 0.024, 0.2),
            on_left(gear.shoulder_pad(LEATHER)),
        ],
    ),
}
