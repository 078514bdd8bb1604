"""The four bosses, made at a soldier's height."""

import numpy as np

from common.mesh import colour

from ..figure import BACK, Build, Kind, both_sides, on_left
from ..parts import body, gear, head, headgear
from ..parts.paint import (
    BLACK,
    BONE,
    BRASS,
    CHARCOAL,
    CYAN_LIGHT,
    FIRE_LIGHT,
    GREEN_LIGHT,
    GREY,
    LEATHER,
    ORANGE,
    PALE,
    RED,
    RED_LIGHT,
    STEEL,
    TANNED,
    WHITE,
    bands,
    mottled,
    open_front,
    worn,
)
from .zombies import STAIN, ribs

IRON, ROYAL, GINGER, HIDE, CREAM, DENIM = map(colour, ("5B6675", "B5222B", "B3541F", "7B4E2C", "F0DDB0", "35486B"))
MIDNIGHT, FROST, BRUISE = map(colour, ("232A45", "D5DEEA", "9A7FB0"))


def _kite(scale):
    corners = [(0, -0.62), (0.27, -0.38), (0.34, 0.3), (0.22, 0.44), (-0.22, 0.44), (-0.34, 0.3), (-0.27, -0.38)]
    return np.array(corners) * scale


_CROWN_EMBLEM = [
    (0, -0.1),
    (0.14, -0.1),
    (0.19, 0.17),
    (0.085, 0.05),
    (0, 0.23),
    (-0.085, 0.05),
    (-0.19, 0.17),
    (-0.14, -0.1),
]
_KING_SHIELD = [
    (_kite(1), 0.045, BRASS),
    (_kite(0.88), 0.055, ROYAL),
    (_CROWN_EMBLEM, 0.068, BRASS),
    ([(0, -0.4), (0.07, -0.28), (0, -0.16), (-0.07, -0.28)], 0.068, STEEL),
]
_CROWN_POINTS = [
    ((0.115 * np.sin(a), 1.77, 0.127 * np.cos(a)), (0.155 * np.sin(a), 1.95, 0.165 * np.cos(a)), 0.034)
    for a in np.radians(np.arange(0, 360, 45))
]
_HULK_FLESH = mottled(BRUISE, BRUISE, BRUISE.shade(0.8), BRUISE.shade(1.15), BRUISE.shade(0.65))

KINDS = {
    "boss_king": Kind(
        Build(chest=1.36, belly=1.32, arms=1.42, legs=1.18, head=1.15, shoulder_spread=0.08, fine=True),
        [
            body.trunk(CHARCOAL, CHARCOAL),
            body.arms(CHARCOAL),
            body.legs(CHARCOAL),
            body.boots(IRON),
            body.fists(IRON, STEEL),
            head.head(TANNED, GINGER),
            head.face(GINGER, 0.011),
            head.moustache(GINGER.shade(1.25), 0.05),
            head.tufts(
                GINGER,
                ((0, 1.585, 0.085), (0, 1.42, 0.21), 0.062),
                ((0.05, 1.59, 0.07), (0.06, 1.47, 0.17), 0.045),
                ((-0.05, 1.59, 0.07), (-0.06, 1.47, 0.17), 0.045),
            ),
            headgear.helmet(STEEL, BRASS, ear=1.6),
            gear.spikes(BRASS, "head", *_CROWN_POINTS),
            gear.vest(bands(IRON, 1.29, STEEL), 1.06, 0.03),
            gear.band(BRASS, 1.275, 1.3, 0.038),
            gear.coat_tails(ROYAL, 0.62, 30),
            gear.belt(LEATHER, BRASS, 0.03, 0.1),
            gear.panel(RED_LIGHT, 0, 1.19, (0.07, 0.07, 0.02), roll=45),
            gear.cape(worn(ROYAL), 0.6, 0.05),
            both_sides(
                gear.cuff(STEEL, 0.88, 1.06, 0.016),
                gear.shoulder_pad(STEEL, 1.15, BRASS),
                gear.spikes(BRASS, "upper_arm_r", ((0.35, 1.5, 0), (0.44, 1.67, 0), 0.04)),
                gear.leg_plate(STEEL, 0.34, (0.1, 0.19, 0.03)),
                gear.leg_plate(BRASS),
                gear.leg_plate(IRON, 0.73, (0.13, 0.2, 0.03)),
            ),
            on_left(gear.shield(_KING_SHIELD)),
        ],
    ),
    "boss_cowboy": Kind(
        Build(chest=1.12, belly=1.15, arms=1.15, legs=1.08, fine=True),
        [
            body.trunk(open_front(LEATHER, CREAM), DENIM),
            body.arms(CREAM, TANNED, 1.14),
            body.legs(worn(DENIM)),
            body.boots(HIDE, height=0.3),
            body.fists(HIDE),
            head.head(TANNED, TANNED.shade(0.6)),
            head.face(BLACK, 0.01),
            head.moustache(BLACK, 0.055),
            head.hair(BLACK, 1.58),
            headgear.brimmed_hat(HIDE.shade(0.55), BRASS, 0.28, 0.15, 0.085),
            gear.canister(LEATHER, (0.025, 1.602, 0.11), (0.07, 1.59, 0.2), 0.009, bone="head"),
            gear.canister(FIRE_LIGHT, (0.068, 1.59, 0.196), (0.077, 1.588, 0.214), 0.01, bone="head"),
            gear.belt(LEATHER, BRASS, 0.02, 0.09),
            gear.pouches(BRASS, 1.015, (-58, -46, -34, 34, 46, 58), (0.018, 0.06, 0.02)),
            gear.mantle([RED, CREAM, ORANGE, ORANGE], 1.12, rows=6),
            headgear.collar(RED, 0.9, 1.58),
            gear.canister(ORANGE, (0.09, 1.05, -0.25), (0.09, 1.52, -0.25), 0.075),
            gear.canister(ORANGE, (-0.09, 1.05, -0.25), (-0.09, 1.52, -0.25), 0.075),
            both_sides(
                gear.cuff(HIDE, 0.88, 0.99, 0.014),
                gear.garter(LEATHER, 0.7, 0.73),
                gear.leg_plate(LEATHER, 0.76, (0.09, 0.22, 0.05), 90),
                gear.leg_plate(BONE, 0.89, (0.04, 0.09, 0.05), 90, 0.01),
                gear.spikes(STEEL, "foot_r", ((0.1, 0.08, -0.07), (0.1, 0.08, -0.16), 0.022)),
            ),
        ],
    ),
    "boss_shooter": Kind(
        Build(chest=1.05, belly=0.96, fine=True),
        [
            body.trunk(open_front(FROST, MIDNIGHT, 0.08), MIDNIGHT),
            body.arms(FROST),
            body.legs(MIDNIGHT),
            body.boots(BLACK, GREY, 0.3),
            body.fists(BLACK),
            head.head(PALE, hood=MIDNIGHT),
            headgear.helmet(MIDNIGHT, flare=-0.004, ear=1.6),
            headgear.visor(RED_LIGHT, 1.672, 1.712, 0.016),
            headgear.respirator(GREY, CHARCOAL),
            headgear.ear_cups(STEEL, 0.042, 0.155),
            both_sides(gear.spikes(STEEL, "head", ((0.14, 1.68, -0.01), (0.17, 1.95, -0.13), 0.024))),
            gear.coat_tails(FROST, 0.4, 28, 0.09),
            gear.belt(BLACK, CYAN_LIGHT, 0.02),
            gear.panel(MIDNIGHT, 0, 1.33, (0.27, 0.17, 0.035), cut=0.04),
            gear.panel(RED_LIGHT, 0, 1.34, (0.05, 0.05, 0.012), roll=45),
            gear.pouches(CHARCOAL, 1.15, (-28, 0, 28), (0.06, 0.1, 0.04), GREY),
            headgear.collar(FROST, 1.12, 1.6),
            gear.backpack(MIDNIGHT, (0.24, 0.3, 0.11)),
            gear.panel(CYAN_LIGHT, 0, 1.28, (0.04, 0.2, 0.012), BACK),
            both_sides(
                gear.shoulder_pad(MIDNIGHT, 1.15, CYAN_LIGHT),
                gear.cuff(MIDNIGHT, 0.88, 1.05, 0.012),
                gear.leg_plate(STEEL),
                gear.leg_plate(GREY, 0.34, (0.08, 0.17, 0.03)),
            ),
        ],
    ),
    "boss_zombie": Kind(
        Build(chest=1.75, belly=1.4, arms=1.95, legs=1.3, head=1.2, shoulder_spread=0.15, fine=True),
        [
            body.trunk(_HULK_FLESH, CHARCOAL),
            body.arms(_HULK_FLESH),
            body.legs(bands(_HULK_FLESH, 0.44, worn(CHARCOAL, 0.3))),
            body.boots(BRUISE, BRUISE, 0.21),
            body.claws(BRUISE, BONE),
            head.head(BRUISE.shade(1.2)),
            head.dead_face(GREEN_LIGHT),
            gear.coat_tails(mottled(WHITE, BONE, STAIN, WHITE), 0.66, 30, 0.02, ragged=0.12),
            gear.belt(LEATHER, pad=0.025),
            *ribs(1.15, 1.2, 1.25),
            gear.strap(GREY, (0.15, 1.08), (-0.22, 1.46), 0.05),
            gear.blisters(BRUISE, (1.42, 180, 0.25)),
            gear.blisters(
                GREEN_LIGHT,
                (1.45, 50, 0.07),
                (1.16, -38, 0.065),
                (1.24, -52, 0.045),
                (1.2, 150, 0.1),
                (1.15, -160, 0.07),
            ),
            gear.spikes(
                BONE, "chest", ((0, 1.55, -0.25), (0, 2.0, -0.42), 0.07), ((0, 1.4, -0.38), (0, 1.6, -0.7), 0.06)
            ),
            both_sides(
                gear.spikes(BONE, "chest", ((0.14, 1.5, -0.2), (0.32, 1.92, -0.32), 0.06)),
                gear.spikes(
                    BONE,
                    "upper_arm_r",
                    ((0.38, 1.45, 0), (0.52, 1.74, 0), 0.06),
                    ((0.45, 1.38, 0), (0.66, 1.5, 0), 0.045),
                ),
                gear.spikes(BONE, "forearm_r", ((0.43, 1.05, -0.04), (0.58, 1.2, -0.14), 0.04)),
                gear.spikes(BONE, "head", ((0.045, 1.575, 0.095), (0.075, 1.65, 0.155), 0.016)),
                gear.cuff(GREY, 0.89, 0.96, 0.022),
            ),
        ],
    ),
}
