"""Hard-surface modelling for guns and props: bevelled slabs and turned shapes, in the engine's axes.

x is right, y up and z forward. Bevels are painted a little lighter than their faces, which reads as worn edges.
"""

import math
from contextlib import contextmanager
from pathlib import Path

import bmesh
import bpy
import numpy as np
from mathutils import Euler, Matrix, Vector
from mathutils.bvhtree import BVHTree

from .bake import Baked
from .gltf import write_pieces

ASSETS = Path(__file__).resolve().parents[3] / "assets"
TO_BLENDER = Matrix(((-1, 0, 0), (0, 0, -1), (0, 1, 0)))
CENTIMETRES = 0.01
UPRIGHT = (-90, 0, 0)  # Turns a shape's z axis to point up.
SIDEWAYS = (0, 90, 0)  # Turns it to point right.


def paint(code, self_lit=False):
    """An sRGB colour as linear RGBA; alpha 0 marks a surface that gives off its own light."""
    channels = (int(code[i : i + 2], 16) / 255 for i in (1, 3, 5))
    return (*(((c + 0.055) / 1.055) ** 2.4 if c > 0.04045 else c / 12.92 for c in channels), 0.0 if self_lit else 1.0)


def shade(colour, factor):
    return (*(min(1.0, channel * factor) for channel in colour[:3]), colour[3])


class Shape:
    """One mesh under construction. Lengths are in `unit` metres; `bevel` is the default edge width."""

    def __init__(self, unit=1.0, bevel=0.0):
        self.bevel = bevel
        self.points = []
        self.faces = []  # (point indices, colour, smooth)
        self.markers = {}
        self._transform = Matrix.Scale(unit, 4)

    @contextmanager
    def at(self, x=0, y=0, z=0, turn=(0, 0, 0), scale=(1, 1, 1)):
        """Moves, turns (degrees about x, y, z) and scales whatever is added inside the block."""
        outer = self._transform
        self._transform = outer @ Matrix.LocRotScale(
            Vector((x, y, z)), Euler([math.radians(a) for a in turn]), Vector(scale)
        )
        yield
        self._transform = outer

    def marker(self, name, x, y, z):
        self.markers[name] = self._transform @ Vector((x, y, z))

    def slab(self, outline, width, colour, x=0, bevel=None):
        """A side view, as (z, y) points, given a width."""
        rings = [[(x + side * width / 2, y, z) for z, y in outline] for side in (-1, 1)]
        self.loft(rings, colour, min(self.bevel, width / 3) if bevel is None else bevel)

    def box(self, z, y, width, colour, x=0, bevel=None):
        """`z` and `y` are (from, to)."""
        if bevel is None:
            bevel = min(self.bevel, width / 3, abs(z[1] - z[0]) / 3, abs(y[1] - y[0]) / 3)
        self.slab([(z[0], y[0]), (z[1], y[0]), (z[1], y[1]), (z[0], y[1])], width, colour, x, bevel)

    def lathe(self, profile, colour, y=0, x=0, sides=12):
        """Turns (z, radius) points about a line along z."""
        angles = [2 * math.pi * (i + 0.5) / sides for i in range(sides)]
        rings = [[(x + radius * math.cos(a), y + radius * math.sin(a), z) for a in angles] for z, radius in profile]
        self.loft(rings, colour, smooth=sides > 8)

    def tube(self, z, radius, colour, y=0, x=0, sides=12):
        self.lathe([(z[0], radius), (z[1], radius)], colour, y, x, sides)

    def loft(self, rings, colour, bevel=0, smooth=False):
        """Skins rings of equally many (x, y, z) points and closes both ends."""
        mesh = bmesh.new()
        rows = [[mesh.verts.new(point) for point in ring] for ring in rings]
        for near, far in zip(rows, rows[1:]):
            for i in range(len(near)):
                mesh.faces.new((near[i - 1], near[i], far[i], far[i - 1]))
        mesh.faces.new(rows[0])
        mesh.faces.new(rows[-1])
        bmesh.ops.recalc_face_normals(mesh, faces=mesh.faces[:])
        worn = set()
        if bevel:
            sharp = [edge for edge in mesh.edges if edge.calc_face_angle(0) > 0.5]
            worn = set(
                bmesh.ops.bevel(mesh, geom=sharp, offset=bevel, segments=1, affect="EDGES", clamp_overlap=True)["faces"]
            )
        mesh.verts.index_update()
        first = len(self.points)
        self.points += [self._transform @ vertex.co for vertex in mesh.verts]
        for face in mesh.faces:
            self.faces.append(
                ([first + v.index for v in face.verts], shade(colour, 1.5) if face in worn else colour, smooth)
            )
        mesh.free()

    def triangles(self):
        return sum(len(indices) - 2 for indices, _, _ in self.faces)

    def bounds(self):
        return Vector(map(min, zip(*self.points))), Vector(map(max, zip(*self.points)))


def _hemisphere(count=14):
    for i in range(count):
        spread, angle = math.sqrt((i + 0.5) / count) * 0.95, i * 2.39996
        yield Vector((spread * math.cos(angle), spread * math.sin(angle), math.sqrt(1 - spread**2)))


def _bake_colours(mesh, colours, reach):
    """Paints each face corner, darkened by whatever of the mesh lies within `reach` of it."""
    tree = BVHTree.FromPolygons([v.co for v in mesh.vertices], [p.vertices for p in mesh.polygons])
    layer = mesh.color_attributes.new("Colour", "FLOAT_COLOR", "CORNER")
    mesh.color_attributes.active_color = layer
    mesh.color_attributes.render_color_index = 0
    fan = list(_hemisphere())
    for face, colour in zip(mesh.polygons, colours):
        frame = face.normal.to_track_quat("Z", "Y")
        for loop, vertex in zip(face.loop_indices, face.vertices):
            # Corners are often buried in a neighbour, so look out from a little way inside the face.
            eye = mesh.vertices[vertex].co.lerp(face.center, 0.25) + face.normal * reach * 0.02
            hidden = sum(tree.ray_cast(eye, frame @ ray, reach)[0] is not None for ray in fan) / len(fan)
            layer.data[loop].color = shade(colour, 1 - 0.5 * hidden * colour[3])


def clear_scene():
    for collection in (bpy.data.objects, bpy.data.meshes):
        for item in list(collection):
            collection.remove(item)


def add_object(name, shape, centred=False):
    """Puts the shape in the scene; `centred` moves its origin to its middle."""
    low, high = shape.bounds()
    origin = (low + high) / 2 if centred else Vector()
    mesh = bpy.data.meshes.new(name)
    # The change of axes is a mirroring, so the winding is reversed too.
    mesh.from_pydata([TO_BLENDER @ (p - origin) for p in shape.points], [], [face[0][::-1] for face in shape.faces])
    mesh.polygons.foreach_set("use_smooth", [face[2] for face in shape.faces])
    mesh.use_auto_smooth = True
    mesh.auto_smooth_angle = math.radians(42)
    mesh.update()
    _bake_colours(mesh, [face[1] for face in shape.faces], (high - low).length * 0.06)
    node = bpy.data.objects.new(name, mesh)
    node.location = TO_BLENDER @ origin
    bpy.context.scene.collection.objects.link(node)
    return node


def _baked(mesh):
    """The mesh's vertex arrays, back in the engine's axes, with equal corners shared."""
    mesh.calc_normals_split()
    mesh.calc_loop_triangles()
    to_engine, colours = TO_BLENDER.inverted(), mesh.color_attributes["Colour"].data
    corners = [
        (*to_engine @ mesh.vertices[loop.vertex_index].co, *to_engine @ loop.normal, *colours[loop.index].color)
        for loop in mesh.loops
    ]
    vertices, index = np.unique(np.round(corners, 5), axis=0, return_inverse=True)
    triangles = index[np.array([tuple(triangle.loops)[::-1] for triangle in mesh.loop_triangles])]
    return Baked(vertices[:, :3], vertices[:, 3:6], vertices[:, 6:], [], triangles)


def export_scene(model, markers=None):
    """Writes the scene's meshes. Blender 3.4's own exporter scrambles colours that are stored by face corner."""
    to_engine = TO_BLENDER.inverted()
    pieces = {node.name: (to_engine @ node.location, _baked(node.data)) for node in bpy.data.objects}
    write_pieces(ASSETS / "models" / f"{model}.glb", pieces, markers or {})


def save(model, shape):
    """Writes a one-mesh model and leaves it alone in the scene."""
    clear_scene()
    node = add_object("body", shape)
    export_scene(model, shape.markers)
    print(f"{model}: {shape.triangles()} triangles")
    return node
