"""What only the player's soldier does. His cover is at +z and the camera behind him."""

from ..motion import Gait, breathing, keyed, stepping, sway
from ..posing import Pose
from .soldier import fall_back, overarm_throw, reload
from .stances import AIM, AT_EASE, BRACED, CROUCH_AIM, HIDING, LOW_READY, RPG_AIM, RUNNING

LEFT, RIGHT = -1, 1
_SPRINT = Gait(0.6, 5.0, contact=0.27, lift=0.28, bounce=0.03, turn=9)
_GUN_HAND = ("hand_r", "aim_r", "grip_r", "grip_l", "elbow_r", "elbow_l")


def _cover(side):
    """Side-on to the wall, so that the camera sees his profile and his gun."""
    pose = HIDING.but(facing=58, head=(14, -18, 0), aim_r=(-20, -22, 0), hand_r=(0.2, -0.2, 0.1))
    if side == RIGHT:
        return pose
    held = {name: pose[name] for name in _GUN_HAND}
    return pose.mirrored().but(**held).but(chest=(50, -4, 0), aim_r=(-20, -42, 0), hand_r=(0.13, -0.2, 0.17))


def _running(side):
    return RUNNING.but(
        facing=90 * side, hips=(0, 0.85, 0.03), pelvis=(16, 0, 0), chest=(30, 10, 0), head=(6, -14 * side, 0)
    ).plus(hand_r=(0, 0.03, -0.04))


def _slide(side):
    lead, trail = ("l", "r") if side == RIGHT else ("r", "l")
    legs = {
        f"foot_{lead}": (-0.12 * side, 0.11, 0.62),
        f"toes_{lead}": (-40, 0, 0),
        f"knee_{lead}": (0, 1, 0.4),
        f"foot_{trail}": (0.06 * side, 0.14, -0.14),
        f"toes_{trail}": (70, 50 * side, 0),
        f"knee_{trail}": (side, 0, 1),
    }
    start = _running(side).but(**{f"foot_{lead}": (-0.1 * side, 0.16, 0.38), f"foot_{trail}": (0.1 * side, 0.18, -0.3)})
    skid = _running(side).but(
        **legs, hips=(0, 0.3, -0.08), pelvis=(-22, 15 * side, 0), chest=(-4, 10, 0), head=(8, 0, 0)
    )
    return keyed((0, start), (0.14, skid), (0.27, skid.plus(chest=(18, 0, 0))), (0.5, _cover(side)))


def _swap():
    lowered = AIM.but(
        hand_r=(0.26, -0.42, 0.02), aim_r=(62, -10, 0), support=0, hand_l=(-0.05, -0.36, 0.26), elbow_r=(0.6, 0, -1)
    ).plus(head=(14, 10, 0), chest=(4, 6, 0))
    return keyed((0, AIM), (0.2, lowered), (0.4, AIM))


_GRENADE_READY = Pose(
    **BRACED,
    chest=(0, 50, -3),
    head=(-3, 4, 0),
    hand_r=(0.32, 0.2, -0.17),
    elbow_r=(1, -0.7, -0.2),
    hand_l=(-0.17, -0.03, 0.55),
    elbow_l=(-1, -0.8, 0),
).plus(hips=(0, -0.04, -0.04))


def _grenade_throw():
    throw = overarm_throw(_GRENADE_READY, 0.25, 0.8)
    ducked = CROUCH_AIM.but(**LOW_READY).but(support=0, grip_r=0, hand_l=(-0.1, -0.25, 0.3))
    return keyed(*[(time, throw.pose_at(time)) for time in (0, 0.12, 0.25, 0.42)], (0.8, ducked))


def _rpg_raise():
    low = RPG_AIM.but(hand_r=(0.22, -0.3, 0.16), aim_r=(-35, -20, 0), chest=(24, 30, 0)).plus(hips=(0, -0.22, -0.04))
    hoisted = RPG_AIM.plus(hand_r=(0, 0.06, 0), aim_r=(-12, 0, 0), chest=(-5, 0, 0))
    return keyed((0, low), (0.32, hoisted), (0.5, RPG_AIM))


def _call():
    cover = _cover(RIGHT)
    radio = cover.but(
        support=0,
        facing=25,
        chest=(26, 15, 0),
        head=(14, -12, 10),
        hand_l=(-0.15, 0.17, 0.14),
        elbow_l=(-0.6, -1, 0.4),
        hand_r=(0.3, -0.28, 0.14),
        aim_r=(-35, 10, 0),
    ).plus(hips=(0, 0.06, 0))
    pointing = radio.but(chest=(10, 24, 0), head=(-12, -22, 0), hand_l=(-0.4, 0.36, 0.58)).plus(hips=(0, 0.1, 0.04))
    return keyed(
        (0, cover),
        (0.25, radio),
        (0.5, radio.plus(head=(7, 0, 0))),
        (0.75, radio),
        (1, pointing),
        (1.2, pointing),
        (1.6, cover),
    )


def _victory():
    lowered = Pose(**AT_EASE, **LOW_READY, chest=(3, 14, 0), hand_l=(-0.2, -0.35, 0.25))
    first_step = lowered.but(facing=55, head=(0, 35, 0)).plus(foot_r=(0, 0.09, 0))
    second_step = lowered.but(facing=125, head=(0, 25, 0)).plus(foot_l=(0, 0.09, 0))
    gathered = lowered.but(
        facing=175, support=0, hand_r=(0.27, -0.1, 0.24), aim_r=(-55, 0, 0), chest=(12, 10, 0), elbow_r=(1, -1, 0)
    ).plus(hips=(0, -0.08, 0))
    raised = gathered.but(
        facing=180,
        hips=(0, 0.945, 0),
        chest=(-7, -4, 7),
        head=(-10, 0, 0),
        hand_r=(0.36, 0.55, 0.08),
        aim_r=(-62, -65, 0),
        hand_l=(-0.28, -0.16, 0.26),
        elbow_l=(-0.5, -1, -0.4),
    )
    pumped = raised.plus(hand_r=(0.02, -0.14, 0.03), hips=(0, -0.025, 0), hand_l=(0, -0.07, -0.04))
    return keyed(
        (0, AIM),
        (0.22, first_step),
        (0.45, second_step),
        (0.66, gathered),
        (0.9, raised),
        (1.15, pumped),
        (1.4, raised),
        (2, raised.plus(head=(7, 0, 0), hand_r=(0, -0.03, 0))),
    )


def _menu_idle():
    pose = Pose(**AT_EASE, **LOW_READY, chest=(-2, 10, 0), head=(1, -4, 0))
    pose = pose.but(aim_r=(22, -66, 0), hand_r=(0.14, -0.25, 0.24)).plus(foot_l=(-0.03, 0, 0), foot_r=(0.03, 0, 0))
    return sway(sway(breathing(pose, 4.0), hips=(0.012, 0, 0), pelvis=(0, 0, 1.2)), lag=0.2, head=(0, 9, 0))


CLIPS = {
    "swap": _swap(),
    "grenade_aim_r": sway(breathing(_GRENADE_READY, 1.6), hand_r=(0, 0.012, 0.02)),
    "grenade_throw_r": _grenade_throw(),
    "rpg_raise": _rpg_raise(),
    "call": _call(),
    "hero_death": fall_back(AIM.plus(hips=(0, -0.15, 0)), 0.9, 1.4),
    "victory": _victory(),
    "menu_idle": _menu_idle(),
    "menu_aim": sway(breathing(AIM, 3.0), lag=0.25, twist=4),
}
CLIPS["grenade_aim_l"] = CLIPS["grenade_aim_r"].mirrored()
CLIPS["grenade_throw_l"] = CLIPS["grenade_throw_r"].mirrored()
for _name, _side in (("left", LEFT), ("right", RIGHT)):
    CLIPS[f"run_{_name}"] = stepping(_running(_side), _SPRINT)
    CLIPS[f"slide_{_name}"] = _slide(_side)
    CLIPS[f"cover_{_name}"] = sway(breathing(_cover(_side), 2.4, 1.3), head=(0, 9, 0))
    CLIPS[f"cover_reload_{_name}"] = reload(_cover(_side), 1.0)
