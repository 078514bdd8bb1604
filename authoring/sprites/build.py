#!/usr/bin/python3
"""Remakes assets/sprites: `build.py` for all of it, `build.py ui/ hud/scope` for names with those prefixes.

Every module beside this file with a `sprites()` generator contributes. Gun pictures are cut from renders of the
models, so the models are built first.
"""

import importlib
import io
import json
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

import numpy
from PIL import Image
from scipy import ndimage

from svg import ASSETS

OUTPUT = ASSETS / "sprites"
OVERSAMPLING = 2


def all_sprites():
    for file in sorted(Path(__file__).parent.glob("*.py")):
        if "\ndef sprites(" in file.read_text():
            yield from importlib.import_module(file.stem).sprites()


def bleed(image):
    """Gives clear pixels their nearest neighbour's colour, so that filtering draws no dark fringe."""
    pixels = numpy.array(image)
    clear = pixels[..., 3] < 4
    if clear.any() and not clear.all():
        rows, columns = ndimage.distance_transform_edt(clear, return_distances=False, return_indices=True)
        pixels[..., :3] = pixels[rows, columns, :3]
    return Image.fromarray(pixels)


def render(sprite):
    command = ["rsvg-convert", "--zoom", str(OVERSAMPLING)]
    png = subprocess.run(command, input=sprite.document().encode(), stdout=subprocess.PIPE, check=True).stdout
    image = Image.open(io.BytesIO(png)).convert("RGBA").reduce(OVERSAMPLING)
    target = OUTPUT / f"{sprite.name}.png"
    target.parent.mkdir(parents=True, exist_ok=True)
    bleed(image).save(target)


def write_borders(sprites):
    """Keeps the entries of pictures that were not made here."""
    file = OUTPUT / "borders.json"
    borders = json.loads(file.read_text()) if file.exists() else {}
    for sprite in sprites:
        borders.pop(sprite.name, None)
        if sprite.border:
            borders[sprite.name] = [sprite.border] * 4 if isinstance(sprite.border, int) else list(sprite.border)
    rows = ",\n".join(f'  "{name}": {border}' for name, border in sorted(borders.items()))
    file.write_text(f"{{\n{rows}\n}}\n")


def main(prefixes):
    sprites = [sprite for sprite in all_sprites() if sprite.name.startswith(prefixes or "")]
    with ThreadPoolExecutor(3) as pool:
        list(pool.map(render, sprites))
    write_borders(sprites)
    print(f"{len(sprites)} sprites")


if __name__ == "__main__":
    main(tuple(sys.argv[1:]))
