"""Shield work, leaps and roars. A shield is fixed to the left fist and faces along that hand's aim."""

from ..motion import Gait, breathing, keyed, stepping, sway
from ..posing import Pose

_WIDE = dict(
    foot_l=(-0.21, 0.1, 0.17),
    foot_r=(0.23, 0.1, -0.15),
    toes_l=(0, -10, 0),
    toes_r=(0, 32, 0),
    knee_l=(-0.25, 0, 1),
    knee_r=(0.55, 0, 1),
)
READY = Pose(
    **_WIDE,
    hips=(0, 0.89, 0),
    pelvis=(3, 14, 0),
    chest=(6, 14, 0),
    head=(3, 0, 0),
    grip_l=1,
    hand_l=(-0.28, -0.33, 0.34),
    aim_l=(0, -22, 0),
    elbow_l=(-0.7, -0.7, -0.4),
    grip_r=1,
    hand_r=(0.36, -0.4, 0.18),
    aim_r=(22, 14, 0),
    elbow_r=(0.6, -0.2, -1),
)
GUARD = READY.but(
    hips=(0, 0.76, -0.03), pelvis=(10, 24, 0), chest=(22, 30, 0), hand_l=(-0.04, -0.18, 0.42), aim_l=(-4, 0, 0)
)
_ADVANCING = READY.but(
    foot_l=(-0.13, 0.1, 0),
    foot_r=(0.13, 0.1, 0),
    toes_r=(0, 8, 0),
    knee_r=(0.2, 0, 1),
    pelvis=(5, 5, 0),
    chest=(11, 20, 0),
    hand_l=(-0.12, -0.33, 0.38),
    aim_l=(0, -6, 0),
)
_AIRBORNE = READY.but(
    hips=(0, 0.95, 0),
    chest=(4, 10, 0),
    head=(14, 0, 0),
    foot_l=(-0.17, 0.52, 0.24),
    foot_r=(0.17, 0.36, -0.3),
    toes_l=(25, 0, 0),
    toes_r=(65, 10, 0),
    hand_r=(0.36, 0.44, -0.04),
    aim_r=(-62, 0, 0),
    elbow_r=(1, -0.3, 0.3),
    hand_l=(-0.38, -0.14, 0.32),
    aim_l=(10, -30, 0),
)


def _shield_strike():
    drawn = READY.but(chest=(-10, -22, 0), hand_l=(-0.34, 0.14, 0.18), aim_l=(-20, -25, 0)).plus(hips=(0, 0.02, -0.1))
    driven = GUARD.but(
        hips=(0, 0.72, 0.2), chest=(32, 46, 0), hand_l=(-0.02, -0.2, 0.66), aim_l=(6, 4, 0), hand_r=(0.36, -0.3, -0.22)
    )
    return keyed((0, READY), (0.4, drawn), (0.55, driven), (0.78, driven.plus(hips=(0, 0, -0.03))), (1.2, READY))


def _axe_throw():
    drawn = READY.but(
        chest=(-14, 52, -4),
        hand_r=(0.34, 0.36, -0.3),
        aim_r=(-85, 10, 0),
        elbow_r=(1, 0, 0.1),
        hand_l=(-0.16, -0.2, 0.48),
    ).plus(hips=(0, 0, -0.08))
    lifting = READY.but(hand_r=(0.36, 0.08, 0.3), aim_r=(-35, 10, 0), elbow_r=(1, -0.6, 0))
    loosed = drawn.but(
        chest=(14, -12, 6),
        hand_r=(0.26, 0.36, 0.44),
        aim_r=(0, 0, 0),
        hand_l=(-0.44, -0.3, 0.14),
        aim_l=(0, -55, 0),
        hips=(0, 0.87, 0.07),
    )
    spent = loosed.but(chest=(32, -26, 4), hand_r=(0.04, -0.36, 0.48), aim_r=(75, -15, 0), hips=(0, 0.82, 0.11))
    return keyed((0, READY), (0.14, lifting), (0.28, drawn), (0.4, loosed), (0.58, spent), (1.1, READY))


def _land():
    impact = READY.but(
        hips=(0, 0.46, -0.06),
        pelvis=(26, 14, 0),
        chest=(50, 6, 0),
        head=(26, 0, 0),
        hand_r=(0.32, -0.45, 0.3),
        aim_r=(60, 0, 0),
        hand_l=(-0.42, -0.14, 0.24),
        aim_l=(0, -40, 0),
    )
    touching = impact.but(hips=(0, 0.72, -0.02), chest=(28, 6, 0), hand_r=(0.32, 0, 0.45), aim_r=(10, 0, 0))
    return keyed((0, touching), (0.1, impact), (0.34, impact.plus(head=(-26, 0, 0), hips=(0, 0.03, 0))), (0.8, READY))


def _roar():
    gathered = READY.but(
        hips=(0, 0.77, -0.03), chest=(36, 0, 0), head=(34, 0, 0), hand_r=(0.2, -0.34, 0.28), hand_l=(-0.2, -0.3, 0.3)
    )
    open_wide = READY.but(
        hips=(0, 0.9, 0.04),
        chest=(-20, 0, 0),
        head=(-28, 0, 0),
        hand_r=(0.6, 0.26, 0.1),
        hand_l=(-0.6, 0.16, 0.12),
        aim_r=(-40, 40, 0),
        aim_l=(-15, -55, 0),
        elbow_r=(0.6, -1, -0.3),
        elbow_l=(-0.6, -1, -0.3),
    )
    return keyed(
        (0, READY),
        (0.4, gathered),
        (0.7, open_wide),
        (0.92, open_wide.plus(head=(4, 20, 0), chest=(0, 6, 0))),
        (1.25, open_wide.plus(head=(4, -20, 0), chest=(2, -6, 0))),
        (1.8, READY),
    )


CLIPS = {
    "shield_idle": sway(breathing(READY, 2.4, 1.8), hand_r=(0, 0.015, 0), head=(0, 7, 0)),
    "shield_walk": stepping(_ADVANCING, Gait(1.1, 1.0, contact=0.6, lift=0.06, bounce=0.02, turn=5)),
    "shield_run": stepping(
        _ADVANCING.but(hips=(0, 0.86, 0.02), chest=(24, 22, 0)), Gait(0.733, 3.0, contact=0.36, lift=0.2, bounce=0.03)
    ),
    "shield_guard": breathing(GUARD, 1.6, 1.5),
    "shield_strike": _shield_strike(),
    "axe_throw": _axe_throw(),
    "leap": sway(breathing(_AIRBORNE, 0.8), foot_l=(0, 0.02, 0.03), foot_r=(0, -0.02, -0.03), hand_r=(0, 0.02, -0.02)),
    "land": _land(),
    "roar": _roar(),
}
