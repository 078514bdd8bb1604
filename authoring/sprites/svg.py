"""Small functions that return SVG text; a drawing is those pieces added together. The y axis points down."""

import base64
import hashlib
import math
from dataclasses import dataclass
from pathlib import Path
from xml.sax.saxutils import escape

ASSETS = Path(__file__).resolve().parents[2] / "assets"

INK = "#141A22"
SLATE = "#222C38"
STEEL = "#55677C"
TEXT = "#EEF2F5"
AMBER = "#FFB02E"
CYAN = "#3FC8E4"
RED = "#F0483E"
GREEN = "#6BD16B"
BLUE = "#3F8CF0"
PURPLE = "#B067F0"
GOLD = "#FFC83A"
SILVER = "#C2CEDA"
BRONZE = "#D0834A"
OLIVE = "#728446"
OUTLINE = "#0B0F15"
WHITE = "#FFFFFF"
BLACK = "#000000"


@dataclass
class Sprite:
    name: str  # Path under assets/sprites, without extension.
    width: int
    height: int
    drawing: str
    border: object = None  # Nine-slice border: one number, or (left, bottom, right, top).

    def document(self):
        return (
            f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
            f'width="{self.width}" height="{self.height}">{self.drawing}</svg>'
        )


# Colours and paints


def mix(first, second, share):
    pairs = ((int(first[i : i + 2], 16), int(second[i : i + 2], 16)) for i in (1, 3, 5))
    return "#" + "".join(f"{round(a + (b - a) * share):02X}" for a, b in pairs)


def lighter(colour, share=0.3):
    return mix(colour, WHITE, share)


def darker(colour, share=0.3):
    """Shadows lean towards the kit's cool ink rather than black."""
    return mix(colour, "#10101C", share)


@dataclass
class Paint:
    id: str
    definition: str


def _id(content):
    return "d" + hashlib.sha1(content.encode()).hexdigest()[:10]


def _gradient(tag, geometry, stops):
    body = ""
    for index, stop in enumerate(stops):
        if isinstance(stop, str):
            stop = (index / (len(stops) - 1), stop)
        offset, colour, opacity = (*stop, 1)[:3]
        body += f'<stop offset="{offset}" stop-color="{colour}" stop-opacity="{opacity}"/>'
    name = _id(geometry + body)
    return Paint(name, f'<{tag} id="{name}" {geometry}>{body}</{tag}>')


def linear(*stops, to=(0, 1)):
    """A stop is a colour (evenly spread) or (offset, colour[, opacity]). Runs downwards unless `to` says otherwise."""
    return _gradient("linearGradient", f'x1="0" y1="0" x2="{to[0]}" y2="{to[1]}"', stops)


def radial(*stops, centre=(0.5, 0.5), radius=0.5):
    return _gradient("radialGradient", f'cx="{centre[0]}" cy="{centre[1]}" r="{radius}"', stops)


def lit(colour):
    """A face lit from the upper left."""
    return linear(lighter(colour, 0.3), colour, darker(colour, 0.3), to=(0.35, 1))


def rounded(colour, upright=True):
    """A cylinder's shading."""
    stops = (0, darker(colour, 0.1)), (0.25, lighter(colour, 0.5)), (0.5, colour), (1, darker(colour, 0.5))
    return linear(*stops, to=(1, 0) if upright else (0, 1))


def ball(colour):
    return radial((0, lighter(colour, 0.5)), (0.45, colour), (1, darker(colour, 0.55)), centre=(0.35, 0.3), radius=0.8)


# Shapes. Each takes a fill, then `stroke`, `width` and any SVG attribute with "_" for "-".


def _element(tag, geometry, fill, stroke=None, width=2, **style):
    definitions = ""
    for key, paint in (("fill", fill), ("stroke", stroke)):
        if isinstance(paint, Paint):
            definitions += f"<defs>{paint.definition}</defs>"
            paint = f"url(#{paint.id})"
        style[key] = paint or "none"
    style = {"stroke_width": width, "stroke_linejoin": "round", "stroke_linecap": "round", **style}
    attributes = " ".join(f'{key.replace("_", "-")}="{value}"' for key, value in style.items())
    return f"{definitions}<{tag} {geometry} {attributes}/>"


def path(data, fill=WHITE, **style):
    return _element("path", f'd="{data}"', fill, **style)


def line(data, colour=WHITE, width=6, **style):
    return path(data, None, stroke=colour, width=width, **style)


def rect(x, y, w, h, fill=WHITE, r=0, **style):
    return _element("rect", f'x="{x}" y="{y}" width="{w}" height="{h}" rx="{r}"', fill, **style)


def ellipse(x, y, rx, ry, fill=WHITE, **style):
    return _element("ellipse", f'cx="{x}" cy="{y}" rx="{rx}" ry="{ry}"', fill, **style)


def circle(x, y, r, fill=WHITE, **style):
    return ellipse(x, y, r, r, fill, **style)


def ring(x, y, r, colour=WHITE, width=6, **style):
    return circle(x, y, r, None, stroke=colour, width=width, **style)


def text(words, x, y, size, fill=WHITE, outline=0, **style):
    """Bold text centred on x, with its baseline at y."""
    style = {"font_family": "Play", "font_weight": "bold", "font_size": size, "text_anchor": "middle", **style}

    def layer(**paint):
        return _element("text", f'x="{x}" y="{y}"', **paint, **style)[:-2] + f">{escape(words)}</text>"

    return (layer(fill=OUTLINE, stroke=OUTLINE, width=outline * 2) if outline else "") + layer(fill=fill)


def picture(file, x, y, w, h):
    """Embeds a PNG file."""
    data = base64.b64encode(file.read_bytes()).decode()
    return f'<image x="{x}" y="{y}" width="{w}" height="{h}" xlink:href="data:image/png;base64,{data}"/>'


# Path data


def polygon(points):
    return "M" + " L".join(f"{x:.2f} {y:.2f}" for x, y in points) + "Z"


def polar(x, y, radius, degrees):
    """The point at an angle clockwise from straight up."""
    return x + radius * math.sin(math.radians(degrees)), y - radius * math.cos(math.radians(degrees))


def regular(x, y, radius, sides, turn=0):
    return polygon(polar(x, y, radius, turn + 360 * i / sides) for i in range(sides))


def star(x, y, radius, inner=0.5, points=5):
    return polygon(polar(x, y, radius * (inner if i % 2 else 1), 180 * i / points) for i in range(points * 2))


def cog(x, y, radius, root, teeth=8):
    pitch = 360 / teeth
    profile = (root, -0.3), (radius, -0.18), (radius, 0.18), (root, 0.3)
    return polygon(polar(x, y, r, pitch * (tooth + offset)) for tooth in range(teeth) for r, offset in profile)


def cut_box(x, y, w, h, cut, small=None):
    """The kit's outline: a large cut at the upper left and lower right, a small one at the other corners."""
    small = min(3, cut) if small is None else small
    right, bottom = x + w, y + h
    top_edge = [(x, y + cut), (x + cut, y), (right - small, y), (right, y + small)]
    return polygon(top_edge + [(right, bottom - cut), (right - cut, bottom), (x + small, bottom), (x, bottom - small)])


# Operations on drawings


def place(drawing, x=0, y=0, scale=1, turn=0, pivot=(0, 0)):
    """Puts the drawing's pivot at (x, y), scaled and turned clockwise about it."""
    transform = f"translate({x} {y}) rotate({turn}) scale({scale}) translate({-pivot[0]} {-pivot[1]})"
    return f'<g transform="{transform}">{drawing}</g>'


def turned(drawing, degrees, centre=32):
    return place(drawing, centre, centre, turn=degrees, pivot=(centre, centre))


def around(drawing, count, centre=32, start=0):
    return "".join(turned(drawing, start + 360 * i / count, centre) for i in range(count))


def mirrored(drawing, axis=32):
    return f'<g transform="translate({2 * axis} 0) scale(-1 1)">{drawing}</g>'


def symmetric(drawing, axis=32):
    return drawing + mirrored(drawing, axis)


def faded(drawing, opacity):
    return f'<g opacity="{opacity}">{drawing}</g>'


def clipped(drawing, data):
    name = _id(data)
    return f'<clipPath id="{name}"><path d="{data}"/></clipPath><g clip-path="url(#{name})">{drawing}</g>'


def stencil(drawing, paint=WHITE, w=64, h=64):
    """Paints where the drawing is white; what it draws in black is cut out."""
    name = _id(drawing)
    mask = f'<mask id="{name}" maskUnits="userSpaceOnUse" x="0" y="0" width="{w}" height="{h}">{drawing}</mask>'
    return f'{mask}<g mask="url(#{name})">{rect(0, 0, w, h, paint)}</g>'


def _filtered(drawing, steps):
    name = _id(steps)
    region = 'x="-50%" y="-50%" width="200%" height="200%" color-interpolation-filters="sRGB"'
    return f'<filter id="{name}" {region}>{steps}</filter><g filter="url(#{name})">{drawing}</g>'


def blurred(drawing, radius):
    return _filtered(drawing, f'<feGaussianBlur stdDeviation="{radius}"/>')


def _halo(drawing, radius, gain, colour, opacity, drop):
    return _filtered(
        drawing,
        f'<feGaussianBlur in="SourceAlpha" stdDeviation="{radius}"/>'
        f'<feComponentTransfer><feFuncA type="linear" slope="{gain}" intercept="{(1 - gain) * 0.03}"/>'
        f'</feComponentTransfer><feOffset dy="{drop}" result="shape"/>'
        f'<feFlood flood-color="{colour}" flood-opacity="{opacity}"/><feComposite in2="shape" operator="in"/>'
        '<feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge>',
    )


def glowing(drawing, colour, radius=3, opacity=0.8):
    return _halo(drawing, radius, 1.4, colour, opacity, 0)


def shadowed(drawing, radius=1.5, opacity=0.6, drop=1):
    return _halo(drawing, radius, 1.6, BLACK, opacity, drop)


def outlined(drawing, width=2):
    """A dark contour round the whole silhouette."""
    return _halo(drawing, width * 0.65, 14, OUTLINE, 1, 0)


def solid(data, colour, paint=None):
    """A shaded shape with a dark edge and a bright upper rim: the building block of the coloured icons."""
    rim = place(line(data, lighter(colour, 0.65), 1.6, opacity=0.75), 0.7, 1.3)
    return path(data, paint or lit(colour)) + clipped(rim, data) + line(data, darker(colour, 0.72), 1.1)
