#!/usr/bin/python3
"""Remakes the generated tables in assets/tables. With arguments, runs only the scripts of those names."""

import importlib
import sys
from pathlib import Path

sys.dont_write_bytecode = True


def build(names):
    here = Path(__file__).resolve().parent
    scripts = [path.stem for path in here.glob("*.py") if path.stem != "build"]
    packages = [path.parent.name for path in here.glob("*/__init__.py")]
    for name in names or sorted(scripts + packages):
        script = importlib.import_module(name)
        if hasattr(script, "main"):
            script.main()


if __name__ == "__main__":
    build(sys.argv[1:])
