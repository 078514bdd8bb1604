"""The enemy's drone and the player's turret."""

from common import shapes
from common.mesh import Mesh, colour
from common.rig import Joint, Rig, Stance
from common.space import FORWARD, UP, turn, vec

from .motion import Clip, wave
from .parts.paint import AMBER, BLACK, CHARCOAL, CYAN_LIGHT, GREEN_LIGHT, GREY, RED, RED_LIGHT, STEEL, WHITE, bands
from .skeleton import GUN_IN_HAND

_ROTORS = {
    f"rotor_{n + 1}": vec([x, 0.1, z])
    for n, (x, z) in enumerate([(0.52, 0.44), (-0.52, 0.44), (-0.52, -0.44), (0.52, -0.44)])
}
_ROTOR_TURNS_PER_SECOND = 5
_DRONE_MUZZLE = (0, -0.2, -0.1)

DRONE_RIG = Rig(
    [Joint("drone_body", None, (0, 0, 0)), *(Joint(name, "drone_body", at) for name, at in _ROTORS.items())],
    [
        Joint("socket_head", "drone_body", (0, 0, 0.3)),
        Joint("socket_chest", "drone_body", (0, 0, 0)),
        Joint("socket_gun_r", "drone_body", _DRONE_MUZZLE),
        Joint("socket_palm_r", "drone_body", _DRONE_MUZZLE, GUN_IN_HAND.T),
    ],
)


def _add_rotor(mesh, bone, hub):
    guard = shapes.lathe(
        hub, UP, [(-0.045, 0.25), (-0.03, 0.285), (0.04, 0.28), (0.04, 0.255), (-0.045, 0.25)], 10, (False, False)
    )
    mesh.add(guard, RED, "drone_body", 0.3)
    mesh.add(shapes.rod(hub * 0.25, hub - UP * 0.07, 0.055, 0.035, 4, (False, False)), CHARCOAL, "drone_body")
    mesh.add(
        shapes.lathe(hub, UP, [(-0.13, 0.035), (-0.08, 0.06), (0.02, 0.05)]),
        bands(GREEN_LIGHT, 0.01, CHARCOAL),
        "drone_body",
    )
    blade = shapes.two_sided(shapes.sheet([(0, 0.025, 0), (-0.04, 0.01, 0.21), (0.035, 0.04, 0.235)]))
    for angle in (0, 120, 240):
        mesh.add(blade.placed(hub, turn(yaw=angle)), STEEL, bone)


def drone():
    mesh = Mesh()
    hull = shapes.tube(
        [
            (-0.17, 0.14, 0.22),
            (-0.06, 0.27, 0.38),
            (0.03, 0.28, 0.4),
            (0.13, 0.2, 0.3, -0.03),
            (0.18, 0.1, 0.18, -0.05),
        ],
        10,
        2.6,
    )
    mesh.add(hull, bands(CHARCOAL, -0.06, BLACK, 0.03, WHITE, 0.13, RED), "drone_body", 0.3)
    mesh.add(shapes.lathe((0, -0.02, 0.3), FORWARD, [(0, 0.13), (0.12, 0.125), (0.14, 0.1)], 8), GREY, "drone_body")
    mesh.add(shapes.lathe((0, -0.02, 0.44), FORWARD, [(0, 0.085), (0.03, 0.045)], 8), RED_LIGHT, "drone_body")
    mesh.add(shapes.block((0, -0.2, 0.05), (0.14, 0.11, 0.34), 0.02), GREY, "drone_body")
    mesh.add(shapes.rod((0, -0.2, 0.2), (0, -0.2, 0.56), 0.028), BLACK, "drone_body")
    mesh.add_pair(shapes.spike((0.1, 0.1, -0.22), (0.18, 0.38, -0.42), 0.04), CHARCOAL, "drone_body")
    for bone, hub in _ROTORS.items():
        _add_rotor(mesh, bone, hub)
    return mesh


def _drone_clip(length, attitude):
    """`attitude` gives the height, pitch and roll at a phase."""

    def stance_at(time):
        height, pitch, roll = attitude(time / length)
        body = turn(pitch, 0, roll)
        spin = 360 * _ROTOR_TURNS_PER_SECOND * time
        rotors = {name: body @ turn(yaw=spin * (-1) ** index + 40 * index) for index, name in enumerate(_ROTORS)}
        return Stance(UP * height, {"drone_body": body, **rotors})

    return Clip(length, stance_at, solver=lambda stance: stance)


DRONE_CLIPS = {
    "drone_hover": _drone_clip(
        2.0, lambda phase: (0.05 * wave(phase), 4 + 2 * wave(2 * phase), 4 * wave(phase + 0.25))
    ),
    "drone_fly": _drone_clip(1.0, lambda phase: (0.02 * wave(phase), 17, 3 * wave(phase))),
    "drone_hit": _drone_clip(0.4, lambda phase: vec([-0.1, -22, 24]) * wave(phase) * (1 - phase) + (0, 4, 4)),
}

_ARMOUR, _PLATE = colour("2F3C4E"), colour("5A708C")


def turret_base():
    mesh = Mesh()
    column = [(0.28, 0.12), (0.34, 0.2), (0.52, 0.2), (0.58, 0.11), (0.86, 0.1), (0.9, 0.2), (0.97, 0.2)]
    mesh.add(shapes.lathe((0, 0, 0), UP, column, 10), bands(_ARMOUR, 0.58, STEEL, 0.9, AMBER), soft=0.3)
    for angle in (45, 135, 225, 315):
        turned = turn(yaw=angle)
        mesh.add(shapes.rod((0, 0.45, 0.12), (0, 0.33, 0.5), 0.08, 0.065).placed(turned=turned), _PLATE)
        mesh.add(shapes.rod((0, 0.37, 0.48), (0, 0.04, 0.66), 0.06, 0.04).placed(turned=turned), _ARMOUR)
        mesh.add(shapes.block((0, 0.03, 0.68), (0.2, 0.06, 0.24), 0.02).placed(turned=turned), AMBER)
    return mesh


def turret_gun():
    """Made pointing along +z, then tipped so that the barrel is -y."""
    barrel = [(0.3, 0.1), (0.58, 0.1), (0.61, 0.05), (1.0, 0.045), (1.0, 0.075), (1.15, 0.07)]
    wing = shapes.block((0, 0, 0), (0.3, 0.5, 0.05), 0.02).placed((0.29, 0.02, 0.28), turn(-10, 22, 0))
    stripe = shapes.block((0, 0.14, 0), (0.26, 0.07, 0.062), 0.008).placed((0.29, 0.02, 0.28), turn(-10, 22, 0))
    pieces = [
        (shapes.block((0, 0, -0.03), (0.34, 0.32, 0.74), 0.05), _PLATE),
        (shapes.block((0, 0, -0.42), (0.24, 0.2, 0.1), 0.025), _ARMOUR),
        (shapes.block((0, 0, -0.47), (0.15, 0.03, 0.02), 0.006), CYAN_LIGHT),
        (shapes.lathe((0, 0, 0), FORWARD, barrel, 8), CHARCOAL),
        (shapes.lathe((0.17, -0.03, -0.12), (1, 0, 0), [(0, 0.19), (0.15, 0.19), (0.18, 0.14)], 10), AMBER),
        (shapes.block((-0.24, -0.02, -0.12), (0.16, 0.22, 0.34), 0.025), _ARMOUR),
        (shapes.block((0, 0.21, 0.05), (0.14, 0.12, 0.28), 0.025), _ARMOUR),
        (shapes.rod((0, 0.215, 0.18), (0, 0.215, 0.2), 0.036), CYAN_LIGHT),
        (wing, _ARMOUR),
        (wing.mirrored(), _ARMOUR),
        (stripe, AMBER),
        (stripe.mirrored(), AMBER),
    ]
    mesh = Mesh()
    for shape, paint in pieces:
        mesh.add(shape.placed(turned=GUN_IN_HAND), paint, soft=0.15)
    return mesh
