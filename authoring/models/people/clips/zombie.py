"""The lopsided, heavy-headed movement of the infected."""

from ..motion import Gait, breathing, keyed, stepping, sway
from ..posing import Pose

SLOUCH = Pose(
    hips=(0, 0.89, -0.03),
    pelvis=(8, 0, 3),
    chest=(30, -6, -7),
    head=(2, 8, 16),
    foot_r=(0.17, 0.1, -0.1),
    foot_l=(-0.15, 0.1, 0.12),
    toes_r=(0, -14, 0),
    knee_r=(-0.1, 0, 1),
    hand_r=(0.25, -0.6, 0.18),
    hand_l=(-0.22, -0.3, 0.48),
    elbow_r=(0.6, -0.6, -0.6),
    elbow_l=(-0.5, -0.9, -0.4),
)
_REACHING = SLOUCH.but(
    hand_r=(0.24, -0.17, 0.58), hand_l=(-0.22, -0.04, 0.6), foot_r=(0.13, 0.1, 0), foot_l=(-0.12, 0.1, 0)
)


def _lurching(pose, gait):
    rolled = sway(stepping(pose, gait), chest=(4, 0, 7), hips=(0.02, 0.012, 0))
    return sway(rolled, lag=0.2, head=(6, 0, 9), hand_r=(0.03, 0.06, 0), hand_l=(0.03, -0.06, 0))


def _claw(ready):
    raised = ready.but(chest=(-6, 42, 10), head=(-8, 5, 0), hand_r=(0.46, 0.36, -0.14), hand_l=(-0.2, -0.14, 0.46))
    struck = ready.but(chest=(30, -20, -6), head=(4, 0, 0), hand_r=(0.05, -0.02, 0.72), hand_l=(-0.4, -0.36, 0))
    spent = struck.but(chest=(42, -42, -10), hand_r=(-0.34, -0.42, 0.36), hand_l=(-0.36, -0.3, -0.25))
    lunge = dict(hips=(0, -0.06, 0.17), pelvis=(6, -15, 0))
    return [(0.3, raised.plus(hips=(0, 0.01, -0.06))), (0.45, struck.plus(**lunge)), (0.6, spent.plus(**lunge))]


def _spit():
    reared = SLOUCH.but(chest=(-24, 0, 0), head=(-40, 0, 0), hand_r=(0.42, -0.4, 0.2), hand_l=(-0.42, -0.4, 0.2))
    heaved = SLOUCH.but(chest=(46, 0, 0), head=(-8, 0, 0), hand_r=(0.46, -0.48, -0.08), hand_l=(-0.46, -0.48, -0.08))
    heaved = heaved.plus(hips=(0, -0.07, 0.1), pelvis=(12, 0, 0))
    return keyed((0, SLOUCH), (0.38, reared), (0.55, heaved), (0.78, heaved.plus(head=(14, 0, 8))), (1.2, SLOUCH))


def _swell():
    clenched = SLOUCH.but(chest=(42, 0, 0), head=(35, 0, 0), hand_r=(0.2, -0.35, 0.2), hand_l=(-0.2, -0.35, 0.2))
    burst = SLOUCH.but(chest=(-28, 0, 0), head=(-45, 0, 0), hand_r=(0.7, 0.25, -0.05), hand_l=(-0.7, 0.25, -0.05))
    rising = keyed((0, SLOUCH), (0.35, clenched.plus(hips=(0, -0.12, 0))), (1, burst.plus(hips=(0, 0.03, 0.06))))
    return sway(rising, 7, chest=(0, 4, 4), head=(0, 9, 0))


def _slam():
    aloft = SLOUCH.but(
        chest=(-20, 0, 0),
        head=(-18, 0, 0),
        hand_r=(0.16, 0.58, -0.12),
        hand_l=(-0.16, 0.58, -0.12),
        elbow_r=(1, 0, 0),
        elbow_l=(-1, 0, 0),
        hips=(0, 0.93, -0.06),
    )
    lifting = aloft.but(chest=(4, 0, 0), hand_r=(0.26, 0.04, 0.5), hand_l=(-0.26, 0.08, 0.5))
    falling = aloft.but(chest=(25, 0, 0), hand_r=(0.16, 0.25, 0.55), hand_l=(-0.16, 0.25, 0.55), hips=(0, 0.8, 0))
    down = aloft.but(
        hips=(0, 0.52, -0.06),
        pelvis=(42, 0, 0),
        chest=(72, 0, 0),
        head=(30, 0, 0),
        hand_r=(0.16, -0.45, 0.4),
        hand_l=(-0.16, -0.45, 0.4),
        knee_r=(0.5, 0, 1),
        knee_l=(-0.5, 0, 1),
    )
    return keyed(
        (0, SLOUCH),
        (0.24, lifting),
        (0.48, aloft),
        (0.61, falling),
        (0.7, down),
        (0.98, down.plus(head=(-22, 0, 0))),
        (1.5, SLOUCH),
    )


_LEFT_CLAW = [(time, pose.mirrored()) for time, pose in _claw(SLOUCH.mirrored())]

CLIPS = {
    "zombie_idle": sway(sway(breathing(SLOUCH, 2.4, 2), hips=(0.025, 0, 0), chest=(0, 5, 4)), lag=0.2, head=(5, 0, 10)),
    "zombie_walk": _lurching(_REACHING, Gait(1.2, 1.0, contact=0.62, lift=0.03, bounce=0.018, turn=9)),
    "zombie_run": _lurching(
        _REACHING.but(hips=(0, 0.86, 0), chest=(36, 0, -4)),
        Gait(0.733, 3.0, contact=0.36, lift=0.17, bounce=0.03, arm_swing=0.08, turn=12),
    ),
    "zombie_attack_1": keyed((0, SLOUCH), *_claw(SLOUCH), (1, SLOUCH)),
    "zombie_attack_2": keyed((0, SLOUCH), *_LEFT_CLAW, (1, SLOUCH)),
    "zombie_spit": _spit(),
    "zombie_swell": _swell(),
    "zombie_hit": keyed(
        (0, SLOUCH), (0.08, SLOUCH.plus(chest=(-24, 16, 6), head=(-32, 0, -20), hand_r=(0.12, 0.2, 0.1))), (0.4, SLOUCH)
    ),
    "zombie_slam": _slam(),
}
