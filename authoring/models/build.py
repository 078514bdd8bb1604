#!/usr/bin/env python3
"""Makes assets/models/. With no argument it makes everything; otherwise the groups, units or clip sets named."""

import sys

import hardware_models
from people import cast

GROUPS = {"people": cast.build, "hardware": hardware_models.build}


def main(names):
    unknown = set(names) - GROUPS.keys() - cast.NAMES
    if unknown:
        sys.exit(f"nothing is called {', '.join(sorted(unknown))}")
    for group, build in GROUPS.items():
        if not names or group in names:
            build()
    if cast.NAMES & set(names):
        cast.build(names)


if __name__ == "__main__":
    main(sys.argv[1:])
