"""Builds the guns, their menu renders and the props. They need Blender, so `build()` runs this file inside it."""

import subprocess
import sys
from pathlib import Path


def build():
    blender = ["blender", "--background", "--factory-startup", "--threads", "2", "--python-exit-code", "1"]
    subprocess.run([*blender, "--python", __file__], check=True, stdout=subprocess.DEVNULL)


if __name__ == "__main__":
    sys.path.insert(0, str(Path(__file__).parent))
    from guns import armoury
    from props import depot

    armoury.build()
    depot.build()
