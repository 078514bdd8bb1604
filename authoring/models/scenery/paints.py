"""Named colours. Wherever a paint is asked for, one of these names or an sRGB code will do."""

from functools import cache

from common.mesh import Colour, colour

PAINTS = {
    "white": "F1EDE4", "cream": "EBDDBC", "ochre": "DDAE68", "rose": "DDA48E", "sky": "A9C6D2",
    "sand": "D9B780", "adobe": "D8AE7E", "khaki": "B09C6C", "canvas": "B9AE84", "teal": "5B9C98",
    "olive": "66744A", "green": "4F8468", "leaf": "4F8F3A", "lime": "86B345", "moss": "5F8440", "straw": "C4A55C",
    "rust": "A9553A", "terracotta": "C4623C", "brick": "A25A44", "red": "B8352F", "orange": "EE7426",
    "yellow": "EDB32A", "blue": "3C6E9F", "navy": "2F4560", "snow": "F2F6FB",
    "timber": "8C6540", "plank": "B08A58", "bark": "654830",
    "stone": "B5A993", "concrete": "B4B2AA", "grey": "8B9096", "silver": "BCC4CA", "steel": "66727E",
    "slate": "4A5260", "iron": "383D45", "black": "22252A", "glass": "2F4656",
}  # fmt: skip


@cache
def paint(name):
    return name if isinstance(name, Colour) else colour(PAINTS.get(name, name))


def shade(name, factor):
    return paint(name).shade(factor)


def glow(name, share=1.0):
    return Colour(paint(name).rgb, share)


LAMP = glow("FFE2A0")
