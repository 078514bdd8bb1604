"""The kits that arenas are built from. `authoring/scenes/build.py` saves the pieces that its layouts use."""
