#!/usr/bin/env python3
"""Checks the match panels' pictures against their generator.

    test_ui_art.py SOURCE_TREE

The generator, run into a fresh folder, writes exactly the files in assets/ui/match, byte for
byte, and every file is well-formed SVG with a size that matches its view box. (That the panels
name only pictures that exist is the match tests' to check.)
"""

import os
import subprocess
import sys
import tempfile

from test_art import compare_with_generator, view_box

HERE = os.path.dirname(os.path.abspath(__file__))


def main(argv):
    if len(argv) != 2:
        print("usage: test_ui_art.py SOURCE_TREE", file=sys.stderr)
        return 2
    folder = os.path.join(argv[1], "assets", "ui", "match")
    problems = []
    compare_with_generator(folder, problems, "ui_art.py")
    for name in sorted(os.listdir(folder)):
        view_box(os.path.join(folder, name), problems)
    for p in problems:
        print(p)
    if problems:
        print(f"{len(problems)} problems; rerun tools/hexfront-art/ui_art.py assets/ui/match "
              f"after changing the generator")
        return 1
    print(f"{len(os.listdir(folder))} pictures match their generator")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
