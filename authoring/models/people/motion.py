"""Clips: key poses, swaying loops and gaits."""

from dataclasses import dataclass
from typing import Callable

import numpy as np
from scipy.interpolate import CubicHermiteSpline, PchipInterpolator

from common.space import mix, vec

from .posing import Pose, solve
from .skeleton import SIDES

FRAMES_PER_SECOND = 30
_TOE_LENGTH, _HEEL_LENGTH = 0.17, 0.06


@dataclass
class Clip:
    length: float
    pose_at: Callable
    solver: Callable = solve

    def sample(self):
        """The frames' times and stances."""
        times = np.linspace(0, self.length, round(self.length * FRAMES_PER_SECOND) + 1)
        return times, [self.solver(self.pose_at(time)) for time in times]

    def mirrored(self):
        return Clip(self.length, lambda time: self.pose_at(time).mirrored())

    def changed(self, change):
        """This clip with `change(pose, phase)` applied to each frame; the phase runs from 0 to 1."""
        return Clip(self.length, lambda time: change(self.pose_at(time), time / self.length))


def wave(phase):
    return np.sin(2 * np.pi * phase)


def keyed(*keys):
    """Flows through keys of (time, pose) without overshooting them, starting and ending at rest."""
    times = [time for time, _ in keys]
    curves = {}
    for name in keys[0][1].controls:
        values = vec([pose[name] for _, pose in keys])
        slopes = PchipInterpolator(times, values).derivative()(times)
        slopes[[0, -1]] = 0
        curves[name] = CubicHermiteSpline(times, values, slopes)
    return Clip(times[-1], lambda time: Pose(**{name: curve(time) for name, curve in curves.items()}))


def sway(clip, cycles=1, lag=0.0, **amounts):
    """Adds a sine wave of the given size to some controls."""
    return clip.changed(
        lambda pose, phase: pose.plus(
            **{name: vec(size) * wave(phase * cycles - lag) for name, size in amounts.items()}
        )
    )


def breathing(pose, length, depth=1.0):
    """A loop that keeps a held pose alive."""
    held = Clip(length, lambda time: pose)
    return sway(held, hips=(0, 0.006 * depth, 0), chest=(-1.3 * depth, 0, 0), head=(-0.8 * depth, 0, 0))


@dataclass
class Gait:
    period: float  # seconds for two steps
    speed: float  # metres a second
    contact: float  # the share of the period for which a foot is down; under a half is a run
    lift: float  # how high an ankle rises
    bounce: float
    arm_swing: float = 0.0  # metres; 0 for hands that hold something
    turn: float = 6.0  # degrees of hip and shoulder swing

    @property
    def running(self):
        return self.contact < 0.5

    def ankle(self, phase):
        """Height, advance and foot pitch. A foot lands at phase 0, and moves at ground speed while it is down."""
        stride = self.speed * self.period * self.contact
        front = stride * (0.36 if self.running else 0.46)
        pitches = [-12, 0, 0, 38, 70 if self.running else 30, -5, -12]
        moments = [0, 0.2 * self.contact, 0.55 * self.contact, self.contact, mix(self.contact, 1, 0.3), 0.88, 1]
        pitch = PchipInterpolator(moments, pitches)(phase)
        if phase <= self.contact:
            height, advance = 0.0, front - stride * phase / self.contact
        else:
            swing = (phase - self.contact) / (1 - self.contact)
            slope = -self.speed * self.period * (1 - self.contact)
            advance = CubicHermiteSpline([0, 1], [front - stride, front], [slope * 0.8, slope * 0.6])(swing)
            height = self.lift * np.sin(np.pi * swing**0.8) ** 1.3
        # A tilted foot pivots on its toe or its heel, not on the ankle.
        tilt = np.radians(min(pitch, 38))
        lever = _TOE_LENGTH if tilt > 0 else -_HEEL_LENGTH
        height += lever * np.sin(tilt) + 0.1 * np.cos(tilt)
        advance += lever * (1 - np.cos(tilt)) + 0.1 * np.sin(tilt)
        return height, advance, pitch


def stepping(pose, gait):
    """Walks or runs on the spot along +z, carrying the upper body of `pose`."""

    def pose_at(time):
        phase = time / gait.period % 1
        stepped = pose
        for side, sign in SIDES.items():
            own = (phase + (sign < 0) * 0.5) % 1
            height, advance, pitch = gait.ankle(own)
            swing = -wave(own + 0.3) * gait.arm_swing
            stepped = stepped.but(**{f"foot_{side}": (pose[f"foot_{side}"][0], height, advance)})
            pump = swing * 0.45 if gait.running else 0
            stepped = stepped.plus(**{f"toes_{side}": (pitch, 0, 0), f"hand_{side}": (0, pump, swing)})
        # A runner is lowest over his planted foot, and a walker highest.
        rise = wave(2 * phase - gait.contact + 0.25) * (-1 if gait.running else 1)
        stride = wave(phase + 0.3)
        return stepped.plus(
            hips=(0.014 * wave(phase), gait.bounce * rise, 0),
            pelvis=(0, -gait.turn * stride, 2 * wave(phase)),
            chest=(-1.5 * rise, gait.turn * stride, 0),
            hand_r=(0.002 * gait.turn * stride, -0.3 * gait.bounce * rise, 0),
            aim_r=(2 * rise, 0.5 * gait.turn * stride, 0),
        )

    return Clip(gait.period, pose_at)
