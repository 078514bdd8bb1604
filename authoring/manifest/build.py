#!/usr/bin/env python3
"""Lists every shipped file in assets/manifest.csv with its size and SHA-256, which the game and `playtest check`
hold the files to. Run after any change under assets/; scripts/author does so after remaking anything."""

import hashlib
from pathlib import Path

ASSETS = Path(__file__).resolve().parents[2] / "assets"
MANIFEST = ASSETS / "manifest.csv"


def main():
    lines = ["The shipped files and what each must be (made by scripts/author manifest)", "path,size,sha256"]
    for path in sorted(p for p in ASSETS.rglob("*") if p.is_file() and p != MANIFEST):
        data = path.read_bytes()
        lines.append(f"{path.relative_to(ASSETS).as_posix()},{len(data)},{hashlib.sha256(data).hexdigest()}")
    MANIFEST.write_text("\n".join(lines) + "\n", encoding="utf-8")
    print(f"{MANIFEST.relative_to(ASSETS.parent)}: {len(lines) - 2} files")


if __name__ == "__main__":
    main()
