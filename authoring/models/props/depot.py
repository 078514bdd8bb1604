"""Builds every prop."""

from common.hardware import add_object, clear_scene, export_scene, save
from props import obstacles, ordnance


def build():
    for name, shape in (*ordnance.shapes(), *obstacles.shapes()):
        save(f"props/{name}", shape)
    for name in obstacles.COVERS:
        clear_scene()
        for node, shape in obstacles.cover_parts(name):
            add_object(node, shape, centred=node != "base")
        export_scene(f"props/{name}")
