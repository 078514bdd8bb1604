"""Writes binary glTF. glTF is right-handed, so x is negated here, as the engine does again on import."""

import json
import struct

import numpy as np

from .space import MIRROR, quaternion, vec

_MIRROR_TURN = vec([1, -1, -1, 1])
_COMPONENT_TYPES = {"uint8": 5121, "uint16": 5123, "float32": 5126}
_ELEMENT_TYPES = {1: "SCALAR", 3: "VEC3", 4: "VEC4", 16: "MAT4"}
_VERTICES, _INDICES = 34962, 34963


class _Document:
    def __init__(self):
        self.json = {"asset": {"version": "2.0"}, "scene": 0, "scenes": [{"nodes": []}]}
        self.data = bytearray()

    def append(self, kind, entry):
        self.json.setdefault(kind, []).append(entry)
        return len(self.json[kind]) - 1

    def accessor(self, values, dtype="float32", target=None, bounded=False):
        values = np.asarray(values).astype(dtype).reshape(len(values), -1)
        view = {"buffer": 0, "byteOffset": len(self.data), "byteLength": values.nbytes}
        if target:
            view["target"] = target
        self.data += values.tobytes() + bytes(-values.nbytes % 4)
        entry = {
            "bufferView": self.append("bufferViews", view),
            "componentType": _COMPONENT_TYPES[dtype],
            "count": len(values),
            "type": _ELEMENT_TYPES[values.shape[1]],
        }
        if bounded:
            entry.update(min=values.min(axis=0).tolist(), max=values.max(axis=0).tolist())
        return self.append("accessors", entry)

    def node(self, entry, parent=None):
        index = self.append("nodes", entry)
        if parent is None:
            self.json["scenes"][0]["nodes"].append(index)
        else:
            self.json["nodes"][parent].setdefault("children", []).append(index)
        return index

    def joints(self, rig, joints):
        """Adds a node for each joint, and gives their indices by name."""
        indices = {}
        for joint in joints:
            entry = {"name": joint.name, "translation": (rig.offset(joint) * MIRROR).round(5).tolist()}
            if not np.allclose(joint.turn, np.eye(3)):
                entry["rotation"] = (quaternion(joint.turn) * _MIRROR_TURN).tolist()
            indices[joint.name] = self.node(entry, indices.get(joint.parent))
        return indices

    def save(self, path):
        self.json["buffers"] = [{"byteLength": len(self.data)}]
        text = json.dumps(self.json, separators=(",", ":")).encode()
        text += b" " * (-len(text) % 4)
        chunks = (
            struct.pack("<I4s", len(text), b"JSON") + text + struct.pack("<I4s", len(self.data), b"BIN") + self.data
        )
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_bytes(struct.pack("<4sII", b"glTF", 2, 12 + len(chunks)) + chunks)


def _influences(weights, bone_names):
    joints, shares = np.zeros((len(weights), 4)), np.zeros((len(weights), 4))
    for row, weight in enumerate(weights):
        for column, bone in enumerate(bone for bone in weight if weight[bone] > 0):
            joints[row, column], shares[row, column] = bone_names.index(bone), weight[bone]
    return joints, shares / shares.sum(axis=1, keepdims=True)


def _add_skin(document, rig):
    nodes = document.joints(rig, [*rig.bones.values(), *rig.sockets])
    inverse_binds = np.tile(np.eye(4), (len(rig.bones), 1, 1))
    inverse_binds[:, 3, :3] = [-vec(bone.position) * MIRROR for bone in rig.bones.values()]
    skin = {"joints": [nodes[name] for name in rig.bones], "inverseBindMatrices": document.accessor(inverse_binds)}
    return document.append("skins", skin)


def _surface_attributes(document, baked):
    return {
        "POSITION": document.accessor(baked.points * MIRROR, target=_VERTICES, bounded=True),
        "NORMAL": document.accessor(baked.normals * MIRROR, target=_VERTICES),
        "COLOR_0": document.accessor(baked.colours, target=_VERTICES),
    }


def write_model(path, baked, rig=None):
    """One mesh of one primitive on a node named "body", skinned when there is a rig."""
    document = _Document()
    attributes = _surface_attributes(document, baked)
    body = {"name": "body", "mesh": 0}
    if rig:
        joints, shares = _influences(baked.weights, list(rig.bones))
        attributes["JOINTS_0"] = document.accessor(joints, "uint8", _VERTICES)
        attributes["WEIGHTS_0"] = document.accessor(shares, target=_VERTICES)
        body["skin"] = _add_skin(document, rig)
    indices = document.accessor(baked.triangles[:, ::-1].ravel(), "uint16", _INDICES)
    document.append("meshes", {"name": path.stem, "primitives": [{"attributes": attributes, "indices": indices}]})
    document.node(body)
    document.save(path)


def write_pieces(path, pieces, markers):
    """Rigid meshes side by side. `pieces` maps a node's name to (position, baked), `markers` to a position."""
    document = _Document()
    for name, (position, baked) in pieces.items():
        primitive = {
            "attributes": _surface_attributes(document, baked),
            "indices": document.accessor(baked.triangles[:, ::-1].ravel(), "uint16", _INDICES),
        }
        mesh = document.append("meshes", {"name": name, "primitives": [primitive]})
        document.node({"name": name, "mesh": mesh, "translation": (vec(position) * MIRROR).round(5).tolist()})
    for name, position in markers.items():
        document.node({"name": name, "translation": (vec(position) * MIRROR).round(5).tolist()})
    document.save(path)


def write_faceted(path, meshes):
    """Flat-shaded meshes, stored small and without normals. `meshes` maps a name to (points, colours, triangles)."""
    document = _Document()
    for name, (points, colours, triangles) in meshes.items():
        attributes = {"POSITION": document.accessor(points.round(3) * MIRROR, target=_VERTICES, bounded=True)}
        if colours is not None:
            attributes["COLOR_0"] = document.accessor((colours.clip(0, 1) * 65535).round(), "uint16", _VERTICES)
            document.json["accessors"][-1]["normalized"] = True
        indices = document.accessor(triangles[:, ::-1].ravel(), "uint16", _INDICES)
        mesh = document.append("meshes", {"name": name, "primitives": [{"attributes": attributes, "indices": indices}]})
        document.node({"name": name, "mesh": mesh})
    document.save(path)


def _continuous(quaternions):
    """Keeps neighbours in one hemisphere, so that blending between them takes the short way."""
    for index in range(1, len(quaternions)):
        if quaternions[index] @ quaternions[index - 1] < 0:
            quaternions[index] *= -1
    return quaternions


def write_clips(path, rig, clips):
    """`clips` maps a name to (times, stances). Every bone gets a rotation track, and the root a translation track."""
    document = _Document()
    nodes = document.joints(rig, rig.bones.values())
    for name, (times, stances) in clips.items():
        tracks = [(rig.root.name, "translation", vec([stance.root for stance in stances]) * MIRROR)]
        for bone in rig.bones:
            turns = quaternion(vec([rig.local_turn(stance, bone) for stance in stances]))
            tracks.append((bone, "rotation", _continuous(turns * _MIRROR_TURN)))
        clock = document.accessor(times, bounded=True)
        samplers = [{"input": clock, "output": document.accessor(values)} for _, _, values in tracks]
        channels = [
            {"sampler": index, "target": {"node": nodes[bone], "path": kind}}
            for index, (bone, kind, _) in enumerate(tracks)
        ]
        document.append("animations", {"name": name, "samplers": samplers, "channels": channels})
    document.save(path)
