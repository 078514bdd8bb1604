"""The shared palette, and paints that vary over a shape."""

import numpy as np

from common.mesh import Colour, colour

PALE, FAIR, TANNED, BROWN, DARK = map(colour, ("F0C3A2", "E6AE86", "CE9166", "A56B45", "7A4B32"))
BLACK, CHARCOAL, GREY, STEEL, WHITE = map(colour, ("24262B", "43474F", "6C727B", "A9B1BA", "F1F1EA"))
LEATHER, CANVAS, OLIVE, BRASS, BONE = map(colour, ("5C3D2A", "A38F66", "59633F", "E0AE45", "E9DFC0"))
RED, ORANGE, YELLOW, AMBER, GREEN = map(colour, ("DC352C", "F5791F", "F7CB26", "FFB02E", "23B85A"))
RED_LIGHT, CYAN_LIGHT, GREEN_LIGHT, FIRE_LIGHT = (
    colour(code, glows=1) for code in ("FF4A36", "55DDF5", "B4F53C", "FFA426")
)


def accent(base):
    """A kind's own colour. It is partly self-lit, so that the kind can still be told at night."""
    return Colour(base.rgb, glows=0.2)


def _at(paint, point):
    return paint(point) if callable(paint) else paint


def bands(*layers):
    """Paints and the heights between them, from the bottom up: `bands(boots, 0.3, trousers, 1.0, shirt)`."""
    return lambda point: _at(layers[::2][np.searchsorted(layers[1::2], point[1])], point)


def mottled(*colours, grain=1.0):
    """A repeatable scatter of colours, for camouflage, rags and rot."""

    def paint(point):
        noise = np.sin(np.round(point * 14 * grain) @ (12.9898, 78.233, 37.719)) * 43758.5453
        return colours[int(noise % 1 * len(colours))]

    return paint


def worn(base, amount=0.12):
    return mottled(base, base, base.shade(1 - amount), base.shade(1 + amount), grain=2)


def open_front(outer, inner, half_width=0.06):
    """A jacket worn open."""
    return lambda point: _at(inner if abs(point[0]) < half_width and point[2] > 0 else outer, point)
