"""The arenas' layouts, by the name that follows "PlayScene_"."""

from . import desert, fortress, hospital, jungle, port, rail, refinery, snow, town

PLACES = (desert, town, port, jungle, rail, snow, hospital, refinery, fortress)
LAYOUTS = {name: layout for place in PLACES for name, layout in place.LAYOUTS.items()}
