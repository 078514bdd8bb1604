"""Leg positions and gun holds that the clip sets combine into poses."""

from ..posing import Pose

# Standing and kneeling share one hip yaw, so that an upper-body clip suits both.
BRACED = dict(
    hips=(0, 0.905, 0),
    pelvis=(4, 26, 0),
    foot_l=(-0.15, 0.1, 0.22),
    toes_l=(0, 8, 0),
    knee_l=(0, 0, 1),
    foot_r=(0.2, 0.1, -0.2),
    toes_r=(0, 52, 0),
    knee_r=(0.7, 0, 0.7),
)
KNEELING = dict(
    hips=(0, 0.38, -0.14),
    pelvis=(14, 26, 0),
    foot_l=(-0.14, 0.1, 0.24),
    toes_l=(0, 5, 0),
    knee_l=(-0.1, 0.8, 1),
    foot_r=(0.1, 0.205, -0.3),
    toes_r=(62, 25, 0),
    knee_r=(0.5, -0.3, 1),
)
AT_EASE = dict(
    hips=(0, 0.94, 0),
    pelvis=(0, 12, 0),
    foot_l=(-0.16, 0.1, 0.07),
    toes_l=(0, -8, 0),
    foot_r=(0.17, 0.1, -0.05),
    toes_r=(0, 25, 0),
    knee_r=(0.4, 0, 1),
)
STRIDING = dict(foot_r=(0.095, 0.1, 0), foot_l=(-0.095, 0.1, 0), toes_r=(0, 4, 0), toes_l=(0, -4, 0))

_TWO_HANDS = dict(grip_r=1, support=1, elbow_l=(-0.35, -1, 0))
SHOULDERED = dict(_TWO_HANDS, hand_r=(0.135, -0.03, 0.24), aim_r=(0, 0, 0), elbow_r=(1, -0.75, -0.2))
LOW_READY = dict(_TWO_HANDS, hand_r=(0.15, -0.25, 0.22), aim_r=(24, -48, 0), elbow_r=(1, -0.4, -0.6))
PORT = dict(_TWO_HANDS, hand_r=(0.13, -0.3, 0.24), aim_r=(-22, -58, 0), elbow_r=(0.8, -0.5, -0.6))
AT_HIP = dict(_TWO_HANDS, hand_r=(0.17, -0.33, 0.14), aim_r=(0, 0, 0), elbow_r=(0.6, 0, -1))
LAUNCHER = dict(_TWO_HANDS, hand_r=(0.19, -0.04, 0.2), aim_r=(0, 0, 0), elbow_r=(0.6, -1, 0))

AIM = Pose(**BRACED, **SHOULDERED, chest=(9, 40, 0), head=(7, 4, -9))
CROUCH_AIM = Pose(**KNEELING, **SHOULDERED, chest=(24, 38, 6), head=(8, 4, -9))
RPG_AIM = Pose(**BRACED, **LAUNCHER, chest=(2, 38, 0), head=(4, 2, -3))
IDLE = Pose(**AT_EASE, **LOW_READY, chest=(3, 14, 0))
RUNNING = Pose(**STRIDING, **PORT, hips=(0, 0.88, 0.03), pelvis=(10, 0, 0), chest=(19, 10, 0), head=(4, 0, 0))
HIDING = Pose(**KNEELING, **_TWO_HANDS).but(
    hips=(0, 0.33, -0.17),
    pelvis=(24, 26, 0),
    chest=(53, 24, 8),
    head=(20, 0, 0),
    hand_r=(0.17, -0.22, 0.13),
    aim_r=(-14, -48, 0),
    elbow_r=(1, -0.2, -0.6),
    elbow_l=(-1, -0.6, 0),
)
