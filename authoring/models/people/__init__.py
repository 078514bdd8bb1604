"""Every person in the game, the drone, the turret, and their clips. See docs/content/characters.md."""
