"""What anyone with a gun does."""

from ..motion import Gait, breathing, keyed, stepping, sway
from ..posing import Pose
from .stances import AIM, AT_HIP, BRACED, CROUCH_AIM, HIDING, IDLE, KNEELING, LOW_READY, RPG_AIM, RUNNING, STRIDING

GUNNER = Pose(**BRACED, **AT_HIP, chest=(6, 42, 0), head=(3, 0, 0))
# The gun hangs from the right hand while the left is busy.
ONE_HANDED = AIM.but(
    support=0,
    chest=(4, 25, 0),
    head=(0, 0, 0),
    hand_r=(0.28, -0.36, 0.12),
    aim_r=(18, 0, 0),
    elbow_r=(0.5, 0, -1),
    hand_l=(-0.2, -0.1, 0.35),
    elbow_l=(-1, -0.6, 0),
)
# A free hand starts from the fore-grip and rises well ahead of the shoulder, so that the elbow never flips over.
_LETTING_GO = AIM.but(hand_l=(0, -0.03, 0.55))
_RISING = dict(hand_l=(-0.26, 0.12, 0.48))


def recoil(pose, length, force=1.0):
    kicked = pose.plus(
        hand_r=(0, 0.006 * force, -0.035 * force),
        aim_r=(-2.5 * force, 0, 0),
        chest=(-2.2 * force, 1.5 * force, 0),
        head=(-force, 0, 0),
        hips=(0, 0, -0.006 * force),
    )
    return keyed((0, pose), (length / 6, kicked), (length, pose))


def reload(pose, length):
    """Tilts the gun, pulls the magazine, takes another from the belt and slaps it home."""
    tilted = pose.but(hand_r=(0.14, -0.17, 0.24), aim_r=(-24, -28, -28), support=0, elbow_l=(-1, -0.8, 0))
    tilted = tilted.plus(head=(16, 0, 6), chest=(2, -8, 0))
    at_well, at_belt = tilted.but(hand_l=(0.04, -0.2, 0.36)), tilted.but(hand_l=(-0.17, -0.44, 0.08))
    keys = [
        (0, pose.but(hand_l=(0.1, -0.05, 0.45))),
        (0.16, at_well),
        (0.26, at_well.plus(hand_l=(-0.07, -0.12, 0))),
        (0.42, at_belt.plus(chest=(3, -6, 0))),
        (0.57, at_well.plus(hand_l=(-0.04, -0.09, 0))),
        (0.66, at_well.plus(hand_r=(0, 0.03, 0), hand_l=(0, 0.04, 0), aim_r=(-7, 0, 0))),
        (0.8, tilted.but(hand_l=(0.05, -0.05, 0.4), support=0.6)),
        (1, pose.but(hand_l=(0.1, -0.05, 0.45))),
    ]
    return keyed(*[(share * length, key) for share, key in keys])


def _hit_light():
    struck = AIM.plus(chest=(-14, 12, 5), head=(-18, 10, 8), hand_r=(0.03, -0.03, -0.03), aim_r=(-14, 10, 0))
    return keyed((0, AIM), (0.08, struck), (0.4, AIM))


def _hit_heavy():
    thrown = ONE_HANDED.but(
        chest=(-22, 48, 8), head=(-32, 25, 10), hand_l=(-0.3, 0.04, 0.54), aim_r=(-30, 35, 0), hand_r=(0.38, -0.2, 0.05)
    ).plus(hips=(0, -0.02, -0.07))
    doubled = ONE_HANDED.but(chest=(36, 20, -4), head=(38, 0, 0), hand_l=(0, -0.24, 0.06), aim_r=(40, 0, 0))
    doubled = doubled.plus(hips=(0, -0.07, -0.05))
    return keyed(
        (0, _LETTING_GO), (0.1, thrown), (0.45, doubled), (0.7, doubled.plus(head=(-22, 0, 0))), (1.1, _LETTING_GO)
    )


def overarm_throw(ready, release, length):
    """A right-handed throw from `ready` and back."""
    free = ready.but(support=0, grip_r=0, elbow_l=(-1, -0.6, 0))
    cocked = free.but(
        chest=(-12, 62, -6),
        head=(-8, 5, 0),
        hand_r=(0.3, 0.26, -0.34),
        elbow_r=(1, -0.5, -0.3),
        hand_l=(-0.14, 0.04, 0.52),
    ).plus(hips=(0, 0, -0.07))
    loosed = free.but(
        chest=(12, -8, 8),
        head=(-4, 0, 0),
        hand_r=(0.22, 0.42, 0.32),
        elbow_r=(1, -0.2, 0.1),
        hand_l=(-0.34, -0.25, 0.15),
    ).plus(hips=(0, 0, 0.05), pelvis=(0, -14, 0))
    spent = free.but(
        chest=(28, -24, 4), head=(6, 0, 0), hand_r=(-0.04, -0.3, 0.46), elbow_r=(1, 0, 0), hand_l=(-0.32, -0.36, -0.14)
    ).plus(hips=(0, -0.04, 0.09), pelvis=(4, -20, 0))
    return keyed((0, ready), (release - 0.13, cocked), (release, loosed), (release + 0.17, spent), (length, ready))


def _throw_left():
    """The right hand keeps its weapon."""
    cocked = ONE_HANDED.but(chest=(-10, -25, 6), hand_l=(-0.3, 0.34, -0.22), hand_r=(0.2, -0.3, 0.3))
    loosed = ONE_HANDED.but(chest=(10, 35, -6), hand_l=(-0.16, 0.42, 0.36))
    spent = ONE_HANDED.but(chest=(24, 52, -4), hand_l=(0.06, -0.25, 0.5), hand_r=(0.28, -0.36, -0.08))
    return keyed(
        (0, _LETTING_GO),
        (0.11, ONE_HANDED.but(hand_l=(-0.22, 0.24, 0.34))),
        (0.23, cocked),
        (0.35, loosed),
        (0.52, spent),
        (0.9, _LETTING_GO),
    )


def _summon_point():
    raised = ONE_HANDED.but(hand_l=(-0.3, 0.42, 0.14), head=(-5, -45, 0), chest=(-3, 8, 0))
    pointing = ONE_HANDED.but(hand_l=(-0.16, 0.1, 0.8), chest=(10, 36, 0))
    return keyed((0, _LETTING_GO), (0.3, raised), (0.52, pointing), (0.72, pointing), (1, _LETTING_GO))


def _summon_wave():
    back = ONE_HANDED.but(hand_l=(-0.42, 0.44, -0.08), head=(0, -70, 0), chest=(-3, -5, 0))
    over = ONE_HANDED.but(hand_l=(-0.16, 0.5, 0.3), head=(0, -25, 0), chest=(5, 18, 0))
    return keyed(
        (0, _LETTING_GO),
        (0.18, ONE_HANDED.but(**_RISING)),
        (0.4, back),
        (0.65, over),
        (0.9, back),
        (1.2, over.plus(hand_l=(0, -0.2, 0.25))),
        (1.7, _LETTING_GO),
    )


def _heal():
    at_pouch = ONE_HANDED.but(hand_l=(-0.2, -0.45, 0.08), head=(25, -15, 0), chest=(10, 12, 0))
    aloft = ONE_HANDED.but(hand_l=(-0.24, 0.58, 0.2), head=(-22, -8, 0), chest=(-7, 22, -5))
    return keyed(
        (0, _LETTING_GO),
        (0.22, at_pouch),
        (0.42, ONE_HANDED.but(**_RISING)),
        (0.6, aloft),
        (0.82, aloft.plus(hand_l=(0, -0.05, 0))),
        (1.2, _LETTING_GO),
    )


def _plant():
    pose = Pose(
        **KNEELING,
        chest=(58, 8, 0),
        head=(52, 0, 0),
        hand_r=(0.12, -0.48, 0.2),
        hand_l=(-0.02, -0.46, 0.24),
        elbow_r=(1, 0, -0.4),
        elbow_l=(-1, 0, -0.4)
    ).but(pelvis=(30, 20, 0))
    busy = sway(breathing(pose, 1.2), 3, hand_r=(0.02, 0.035, 0))
    return sway(busy, 1, hand_l=(0.04, 0.01, 0.03), head=(0, 8, 0))


def _kidnap_hold():
    pose = Pose(
        **BRACED,
        chest=(8, -8, 0),
        grip_r=1,
        hand_r=(0.14, -0.14, 0.36),
        aim_r=(14, -8, 0),
        elbow_r=(1, -1, 0),
        hand_l=(-0.34, -0.4, 0.16)
    ).but(pelvis=(2, 12, 0))
    return sway(breathing(pose, 2.0), head=(0, 28, 0), hand_l=(0, 0.03, 0.03))


def _dodge(sign):
    ducked = AIM.plus(
        hips=(0.2 * sign, -0.24, 0),
        chest=(22, 0, -20 * sign),
        head=(8, 0, -12 * sign),
        pelvis=(10, 0, -8 * sign),
        hand_r=(0, -0.12, -0.03),
        aim_r=(12, -20, 0),
    )
    return keyed((0, AIM), (0.2, ducked), (0.4, ducked.plus(hips=(0, -0.02, 0))), (0.7, AIM))


def fall_back(start, landing, length):
    limp = start.but(support=0, grip_r=0.0, elbow_r=(1, -0.3, -0.4), elbow_l=(-1, -0.3, -0.4))
    struck = limp.but(chest=(-20, 30, 4), head=(-30, 10, 0), hand_r=(0.4, -0.15, 0.25), hand_l=(-0.38, -0.05, 0.5))
    struck = struck.plus(hips=(0, 0, -0.08))
    sinking = struck.but(
        hips=(0, min(0.5, start["hips"][1]), -0.36),
        pelvis=(-35, 15, 0),
        chest=(-30, 10, 0),
        head=(5, 0, 0),
        hand_r=(0.4, 0, 0.35),
        knee_r=(0.4, 0.6, 1),
        knee_l=(0, 0.6, 1),
    )
    flat = limp.but(
        hips=(0, 0.14, -0.55),
        pelvis=(-88, 0, 0),
        chest=(-86, 0, 0),
        head=(-95, 0, 25),
        hand_r=(0.66, -0.13, 0.2),
        hand_l=(-0.58, -0.13, 0.36),
        elbow_r=(0.3, -0.3, -1),
        elbow_l=(-0.3, -0.3, -1),
        grip_r=1,
        aim_r=(0, 35, -85),
        foot_l=(-0.2, 0.09, 0.27),
        toes_l=(-65, -30, 0),
        knee_l=(-0.3, 1, 0),
        foot_r=(0.2, 0.1, 0.05),
        toes_r=(-15, 30, 0),
        knee_r=(0.6, 1, 0),
    )
    bounced = flat.plus(hips=(0, 0.025, 0), chest=(7, 0, 0), head=(16, 0, 0), hand_l=(0, 0.1, 0), foot_l=(0, 0.08, 0))
    return keyed(
        (0, start.but(hand_l=_LETTING_GO["hand_l"])),
        (landing * 0.2, struck),
        (landing * 0.66, sinking),
        (landing, flat),
        (landing + 0.13, bounced),
        (length, flat),
    )


def _fall_forward():
    clutching = AIM.but(
        support=0,
        chest=(26, 15, 0),
        head=(24, 0, 0),
        hand_l=(0, -0.22, 0.1),
        aim_r=(45, 0, 0),
        hand_r=(0.28, -0.45, 0.1),
        elbow_l=(-1, -0.4, 0),
    ).plus(hips=(0, -0.06, 0))
    buckled = clutching.but(
        hips=(0, 0.47, 0.2),
        pelvis=(18, 8, 0),
        chest=(34, 5, 0),
        head=(35, 0, 0),
        foot_l=(-0.14, 0.17, -0.12),
        toes_l=(70, 0, 0),
        foot_r=(0.16, 0.17, -0.2),
        toes_r=(70, 10, 0),
        knee_r=(0.2, -0.5, 1),
        knee_l=(-0.2, -0.5, 1),
    )
    flat = buckled.but(
        hips=(0, 0.15, 0.5),
        pelvis=(88, 0, 0),
        chest=(88, 0, 0),
        head=(85, 0, 40),
        hand_r=(0.45, -0.12, 0.3),
        hand_l=(-0.36, -0.12, -0.45),
        aim_r=(0, 20, 85),
        elbow_r=(1, 0.2, -0.4),
        elbow_l=(-1, 0.2, 0),
        foot_l=(-0.2, 0.1, -0.33),
        foot_r=(0.17, 0.1, -0.3),
        toes_l=(150, 0, 0),
        toes_r=(150, 0, 0),
        knee_r=(1, -0.3, 0),
        knee_l=(-0.3, -1, 0),
    )
    bounced = flat.plus(chest=(-6, 0, 0), foot_l=(0, 0.12, 0.02))
    return keyed((0, AIM), (0.18, clutching), (0.5, buckled), (0.85, flat), (0.97, bounced), (1.2, flat))


_WALKING = Pose(**STRIDING, **LOW_READY, hips=(0, 0.925, 0), pelvis=(2, 0, 0), chest=(5, 12, 0))
_GUNNER_WALKING = GUNNER.but(**STRIDING, hips=(0, 0.91, 0), pelvis=(3, 14, 0), knee_r=(0.2, 0, 1))

CLIPS = {
    "idle": sway(breathing(IDLE, 2.4), head=(0, 14, 0), hips=(0.008, 0, 0)),
    "walk": stepping(_WALKING, Gait(1.0, 1.2, contact=0.58, lift=0.05, bounce=0.016, turn=4)),
    "run": stepping(RUNNING, Gait(2 / 3, 4.0, contact=0.3, lift=0.25, bounce=0.03, turn=8)),
    "aim": breathing(AIM, 2.0, 0.6),
    "crouch_aim": breathing(CROUCH_AIM, 2.0, 0.6),
    "fire": recoil(AIM, 0.2),
    "crouch_fire": recoil(CROUCH_AIM, 0.2),
    "crouch_hide": sway(breathing(HIDING, 2.0), head=(0, 12, 0)),
    "reload": reload(AIM, 1.6),
    "crouch_reload": reload(CROUCH_AIM, 1.6),
    "hit_light": _hit_light(),
    "hit_heavy": _hit_heavy(),
    "throw": overarm_throw(AIM, 0.35, 0.9),
    "throw_left": _throw_left(),
    "rpg_aim": breathing(RPG_AIM, 2.0, 0.6),
    "rpg_fire": recoil(RPG_AIM, 0.7, force=3.2),
    "gunner_idle": breathing(GUNNER, 2.0),
    "gunner_walk": stepping(_GUNNER_WALKING, Gait(1.1, 1.0, contact=0.6, lift=0.05, bounce=0.018, turn=2)),
    "gunner_fire": recoil(GUNNER, 0.2, force=1.3),
    "summon_point": _summon_point(),
    "summon_wave": _summon_wave(),
    "heal": _heal(),
    "plant": _plant(),
    "kidnap_hold": _kidnap_hold(),
    "dodge_left": _dodge(-1),
    "dodge_right": _dodge(1),
    "death": fall_back(AIM, 0.75, 1.2),
    "death_forward": _fall_forward(),
}
