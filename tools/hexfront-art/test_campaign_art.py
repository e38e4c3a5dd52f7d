#!/usr/bin/env python3
"""Checks the campaign pictures against their generator and the names the game asks for.

    test_campaign_art.py SOURCE_TREE

The generator, run into a fresh folder, writes exactly the files in assets/images/campaign, byte
for byte; every picture the campaign's code names ("images/campaign/NAME.svg"), each mission's
background among them, is among them;
every file is well-formed SVG.
"""

import filecmp
import os
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

HERE = os.path.dirname(os.path.abspath(__file__))


def main():
    root = sys.argv[1]
    folder = os.path.join(root, "assets", "images", "campaign")
    problems = []
    with tempfile.TemporaryDirectory() as fresh:
        subprocess.run([sys.executable, os.path.join(HERE, "campaign_art.py"), fresh], check=True,
                       stdout=subprocess.DEVNULL)
        written, committed = set(os.listdir(fresh)), set(os.listdir(folder))
        problems += [f"{n}: written by the generator but not committed" for n in written - committed]
        problems += [f"{n}: committed but not written by the generator" for n in committed - written]
        for name in sorted(written & committed):
            if not filecmp.cmp(os.path.join(fresh, name), os.path.join(folder, name), shallow=False):
                problems.append(f"{name}: differs from what the generator writes")
    source = ""
    for name in ("campaign_missions.cpp", "campaign_panel.cpp", "campaign_tutorial.cpp"):
        with open(os.path.join(root, "src", "match", name), encoding="utf-8") as f:
            source += f.read()
    for name in set(re.findall(r'"images/campaign/([A-Za-z_]+)\.svg"', source)):
        if name + ".svg" not in committed:
            problems.append(f"{name}: named by the game but not drawn")
    for name in [f"Campaign_Mission{n}" for n in range(1, 10)]:
        if f"{name}.svg" not in committed:
            problems.append(f"{name}: the mission background is missing")
    for name in sorted(committed):
        try:
            ET.parse(os.path.join(folder, name))
        except ET.ParseError as error:
            problems.append(f"{name}: not well-formed SVG ({error})")
    for problem in problems:
        print(problem)
    sys.exit(1 if problems else 0)


if __name__ == "__main__":
    main()
