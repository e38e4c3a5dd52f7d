#!/usr/bin/env python3
"""Checks the main menu's pictures against their generator.

    test_menu_art.py SOURCE_TREE

The generator, run into a fresh folder, writes exactly the files in assets/images/menu, byte for
byte, every file is well-formed SVG with a size that matches its view box, and each backdrop
layer is as wide as the canvas and as high as its band. (That the menu places the layers by the
same bands is the menu's own test.)
"""

import os
import sys

from menu_art import BANDS, CANVAS_W
from test_art import compare_with_generator, view_box


def main(argv):
    if len(argv) != 2:
        print("usage: test_menu_art.py SOURCE_TREE", file=sys.stderr)
        return 2
    folder = os.path.join(argv[1], "assets", "images", "menu")
    problems = []
    compare_with_generator(folder, problems, "menu_art.py")
    boxes = {name[:-4]: view_box(os.path.join(folder, name), problems)
             for name in sorted(os.listdir(folder))}
    for layer, (_, height) in BANDS.items():
        if boxes.get(layer) != f"0 0 {CANVAS_W} {height}":
            problems.append(f"{layer}: view box \"{boxes.get(layer)}\" is not its band, "
                            f"0 0 {CANVAS_W} {height}")
    for p in problems:
        print(p)
    if problems:
        print(f"{len(problems)} problems; rerun tools/hexfront-art/menu_art.py assets/images/menu "
              f"after changing the generator")
        return 1
    print(f"{len(boxes)} pictures match their generator")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
