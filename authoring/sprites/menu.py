"""The main menu's own buttons and the level map's route and difficult looks."""

from emblems import icon, level_button
from glyphs import glyph
from kit import button
from shop import gift
from svg import AMBER, PURPLE, RED, TEXT, WHITE, Sprite, cut_box, line, rect, solid, star

# The five level buttons of a chapter, from the route's top left (assets/templates/menu/map/strip.json).
ROUTE_STOPS = (16, 210), (148, 60), (280, 190), (412, 40), (544, 160)


def calendar():
    page = solid(cut_box(8, 14, 84, 80, 8, 8), "#E4EAF0") + solid(cut_box(8, 14, 84, 24, 8, 1), RED)
    rings = "".join(rect(x, 4, 9, 22, "#8797AA", 4, stroke="#2A3442") for x in (25, 66))
    return page + rings + solid(star(50, 67, 24), AMBER)


def route():
    data = "M{} {}".format(*ROUTE_STOPS[0])
    for (x0, y0), (x1, y1) in zip(ROUTE_STOPS, ROUTE_STOPS[1:]):
        data += f" C{x0 + 80} {y0} {x1 - 80} {y1} {x1} {y1}"
    return line(data, "#0B0F15", 18, opacity=0.55) + line(data, WHITE, 6, stroke_dasharray="10 14")


def sprites():
    for name in ("back", "settings"):
        yield Sprite(f"menu/button_{name}", 72, 56, button("#3B4B5F", 72, 56) + glyph(name, 36, 26, 36, TEXT))
    yield icon("menu/events", calendar(), 72)
    yield icon("menu/offer", gift("#3FA64A"), 72)
    yield icon("menu/gift", gift(RED), 72)
    yield Sprite("menu/route", 560, 240, route())
    yield icon("menu/level_hard_cleared", level_button(PURPLE, "#43206A", boss=True), 96)
