"""Photographs a gun for the menus; authoring/sprites turns the render into sprites."""

from pathlib import Path

import bpy
from mathutils import Vector

RENDERS = Path(__file__).resolve().parents[2] / "sprites" / "renders"

WIDTH, HEIGHT = 705, 255
MARGIN = 1.07
LIGHTS = (
    ((-0.5, 0.2, 0.95), 3.8, (1, 0.95, 0.86)),
    ((0.5, -0.4, 0.6), 5, (0.6, 0.85, 1)),
    ((-0.7, -0.5, -0.45), 0.7, (0.8, 0.9, 1)),
)


def vertex_colour_material():
    material = bpy.data.materials.new("studio")
    material.use_nodes = True
    nodes, link = material.node_tree.nodes, material.node_tree.links.new
    surface, colour, glow = nodes["Principled BSDF"], nodes.new("ShaderNodeVertexColor"), nodes.new("ShaderNodeMath")
    colour.layer_name = "Colour"
    glow.operation = "SUBTRACT"
    glow.inputs[0].default_value = 1
    link(colour.outputs["Color"], surface.inputs["Base Color"])
    link(colour.outputs["Color"], surface.inputs["Emission"])
    link(colour.outputs["Alpha"], glow.inputs[1])
    link(glow.outputs[0], surface.inputs["Emission Strength"])
    surface.inputs["Roughness"].default_value = 0.42
    surface.inputs["Metallic"].default_value = 0.25
    surface.inputs["Specular"].default_value = 0.3
    material.cycles.sample_as_light = False
    return material


def add_facing(data, direction):
    """Adds a light or camera that looks at the origin from `direction`."""
    node = bpy.data.objects.new(data.name, data)
    node.rotation_mode = "QUATERNION"
    node.rotation_quaternion = Vector(direction).to_track_quat("Z", "Y")
    bpy.context.scene.collection.objects.link(node)
    return node


def light(scene):
    scene.world = bpy.data.worlds.new("studio")
    scene.world.color = (0.42, 0.45, 0.5)
    for direction, energy, colour in LIGHTS:
        sun = bpy.data.lights.new("sun", "SUN")
        sun.energy, sun.color, sun.angle = energy, colour, 0.4
        add_facing(sun, direction)


def frame(scene, subject):
    """Looks at the gun's right side, a little from above and ahead, and fills the picture with it."""
    camera = scene.camera = add_facing(bpy.data.cameras.new("camera"), (-1, -0.22, 0.2))
    turn = camera.rotation_quaternion
    seen = [turn.inverted() @ vertex.co for vertex in subject.data.vertices]
    low, high = Vector(map(min, zip(*seen))), Vector(map(max, zip(*seen)))
    camera.location = turn @ ((low + high) / 2 + Vector((0, 0, 4)))
    camera.data.type = "ORTHO"
    camera.data.ortho_scale = max(high.x - low.x, (high.y - low.y) * WIDTH / HEIGHT) * MARGIN


def photograph(subject, name):
    scene = bpy.context.scene
    subject.data.materials.append(vertex_colour_material())
    light(scene)
    frame(scene, subject)
    scene.render.engine = "CYCLES"
    scene.cycles.samples, scene.cycles.use_denoising, scene.cycles.filter_width = 32, False, 1.2
    scene.cycles.max_bounces = 2
    scene.view_settings.view_transform = "Standard"
    scene.render.film_transparent = True
    scene.render.resolution_x, scene.render.resolution_y = WIDTH, HEIGHT
    scene.render.filepath = str(RENDERS / f"{name}.png")
    for stamp in (name for name in dir(scene.render) if name.startswith("use_stamp")):
        setattr(scene.render, stamp, False)  # Else the file would record the date and this machine's name.
    bpy.ops.render.render(write_still=True)
