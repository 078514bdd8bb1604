"""Geometry, occlusion baking and glTF output for scripted models. Everything is in engine space."""
