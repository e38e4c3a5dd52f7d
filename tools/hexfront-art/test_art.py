#!/usr/bin/env python3
"""Checks the battlefield pictures against their generator and the names the game asks for.

    test_art.py SOURCE_TREE

1. The generator, run into a fresh folder, writes exactly the files in assets/battlefield, byte
   for byte: the committed pictures are the generator's, nobody edited one by hand.
2. Every sprite name in sprite_names.txt has its picture.
3. Every picture is well-formed SVG with a size that matches its view box, and every owner
   layer has the same box as the picture it colours.
"""

import filecmp
import os
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

HERE = os.path.dirname(os.path.abspath(__file__))
SVG_NS = "{http://www.w3.org/2000/svg}"


def compare_with_generator(folder, problems, generator="hexfront_art.py"):
    with tempfile.TemporaryDirectory() as fresh:
        subprocess.run([sys.executable, os.path.join(HERE, generator), fresh], check=True,
                       stdout=subprocess.DEVNULL)
        written, committed = set(os.listdir(fresh)), set(os.listdir(folder))
        for name in sorted(written - committed):
            problems.append(f"{name}: written by the generator but not in {folder}")
        for name in sorted(committed - written):
            problems.append(f"{name}: in {folder} but the generator does not write it")
        for name in sorted(written & committed):
            if not filecmp.cmp(os.path.join(fresh, name), os.path.join(folder, name),
                               shallow=False):
                problems.append(f"{name}: differs from what the generator writes")


def check_names(folder, problems):
    with open(os.path.join(HERE, "sprite_names.txt"), encoding="utf-8") as fh:
        names = [n.strip() for n in fh if n.strip() and not n.startswith("#")]
    for name in names:
        if not os.path.isfile(os.path.join(folder, name + ".svg")):
            problems.append(f"{name}: the game asks for it and there is no {name}.svg")


def view_box(path, problems):
    try:
        root = ET.parse(path).getroot()
    except ET.ParseError as err:
        problems.append(f"{os.path.basename(path)}: not well-formed ({err})")
        return None
    if root.tag != SVG_NS + "svg":
        problems.append(f"{os.path.basename(path)}: the root element is {root.tag}, not svg")
        return None
    box = root.get("viewBox", "")
    parts = box.split()
    if len(parts) != 4 or [root.get("width"), root.get("height")] != parts[2:]:
        problems.append(f"{os.path.basename(path)}: size {root.get('width')} x "
                        f"{root.get('height')} does not match the view box \"{box}\"")
    return box


def check_files(folder, problems):
    boxes = {}
    for name in sorted(os.listdir(folder)):
        if not name.endswith(".svg"):
            problems.append(f"{name}: not an SVG picture")
            continue
        boxes[name[:-4]] = view_box(os.path.join(folder, name), problems)
    for name, box in boxes.items():
        if name.endswith("_Owner"):
            coloured = name[:-len("_Owner")]
            # A unit's owner layer colours its body: Germany_Tank1_Owner goes with _Body.
            partner = next((n for n in (coloured, coloured + "_Body", coloured + "_BodyA")
                            if n in boxes), None)
            if partner is None:
                problems.append(f"{name}: colours no picture")
            elif boxes[partner] != box:
                problems.append(f"{name}: view box \"{box}\" differs from {partner}'s "
                                f"\"{boxes[partner]}\"")


def main(argv):
    if len(argv) != 2:
        print("usage: test_art.py SOURCE_TREE", file=sys.stderr)
        return 2
    folder = os.path.join(argv[1], "assets", "battlefield")
    problems = []
    compare_with_generator(folder, problems)
    check_names(folder, problems)
    check_files(folder, problems)
    for p in problems:
        print(p)
    if problems:
        print(f"{len(problems)} problems; rerun tools/hexfront-art/hexfront_art.py "
              f"assets/battlefield after changing the generator")
        return 1
    print(f"{len(os.listdir(folder))} pictures match their generator")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
