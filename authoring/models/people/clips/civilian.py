"""What people do with empty hands."""

from ..motion import Gait, breathing, keyed, stepping, sway
from ..posing import Pose
from .stances import AT_EASE, STRIDING


def _both_hands(hand, elbow):
    """Controls for the right arm and its mirror image."""
    return dict(hand_r=hand, elbow_r=elbow, hand_l=(-hand[0], *hand[1:]), elbow_l=(-elbow[0], *elbow[1:]))


_RUNNING = Pose(**STRIDING, hips=(0, 0.89, 0.03), pelvis=(8, 0, 0), chest=(16, 0, 0))
_SQUATTING = Pose(
    hips=(0, 0.34, -0.14),
    pelvis=(28, 0, 0),
    chest=(58, 0, 0),
    head=(55, 0, 0),
    foot_r=(0.16, 0.1, 0.04),
    foot_l=(-0.16, 0.1, 0.04),
    knee_r=(0.35, 0.5, 1),
    knee_l=(-0.35, 0.5, 1),
    **_both_hands((0.08, 0.27, 0.24), (0.5, -0.7, 0.6)),
)
_ON_BOTH_KNEES = Pose(
    hips=(0, 0.5, -0.05),
    chest=(5, 0, 0),
    head=(16, 0, 0),
    foot_r=(0.12, 0.15, -0.38),
    foot_l=(-0.12, 0.15, -0.38),
    toes_r=(105, 0, 0),
    toes_l=(105, 0, 0),
    **_both_hands((0.07, 0.27, -0.08), (1, 0.2, 0.4)),
)


def _cheer():
    low = Pose(hips=(0, 0.89, 0), head=(-6, 0, 0), **_both_hands((0.36, 0.3, 0.14), (1, -1, 0)))
    high = low.but(hips=(0, 0.96, 0), chest=(-6, 0, 0), head=(-14, 0, 0), **_both_hands((0.36, 0.62, 0.05), (1, -1, 0)))
    return sway(keyed((0, low), (0.25, high), (0.5, low), (0.75, high), (1, low)), chest=(0, 0, 6))


def _trembling(pose, length):
    return sway(breathing(pose, length, 1.5), 8, chest=(0, 0, 0.7), hand_r=(0.004, 0, 0), hand_l=(0.004, 0, 0))


CLIPS = {
    "civilian_idle": sway(breathing(Pose(**AT_EASE, chest=(1, 4, 0)), 3.0), head=(0, 32, 0), chest=(0, 6, 0)),
    "civilian_walk": stepping(
        Pose(**STRIDING, hips=(0, 0.925, 0), chest=(3, 0, 0), **_both_hands((0.27, -0.58, 0.04), (0.2, 0, -1))),
        Gait(1.0, 1.3, contact=0.56, lift=0.05, bounce=0.018, arm_swing=0.17),
    ),
    "sprint": stepping(
        _RUNNING.but(**_both_hands((0.25, -0.32, 0.1), (0.25, -0.4, -1))),
        Gait(0.6, 4.5, contact=0.29, lift=0.28, bounce=0.03, arm_swing=0.25, turn=11),
    ),
    "flee": stepping(
        _RUNNING.but(chest=(28, 0, 0), head=(22, 0, 0), **_both_hands((0.11, 0.35, 0.17), (0.8, -0.2, 0.8))),
        Gait(2 / 3, 3.5, contact=0.32, lift=0.22, bounce=0.028),
    ),
    "cower": _trembling(_SQUATTING, 1.6),
    "surrender": _trembling(
        Pose(hips=(0, 0.93, 0), head=(8, 0, 0), **_both_hands((0.42, 0.36, 0.1), (1, -1, 0.1))), 2.0
    ),
    "hostage_kneel": sway(_trembling(_ON_BOTH_KNEES, 2.0), head=(0, 12, 0)),
    "cheer": _cheer(),
}
