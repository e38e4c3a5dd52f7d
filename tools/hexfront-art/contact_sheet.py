#!/usr/bin/env python3
"""Lays the battlefield pictures out the way the game stacks them, to look at them.

    contact_sheet.py PICTURES_FOLDER OUT.svg scene|units|figures|effects|panels

writes an SVG (in the pictures' folder or above it) that refers to the pictures by path and
paints the owner layers with sample player colours (the same multiply the game's painter
applies); render it with rsvg-convert -w WIDTH to see it at a chosen size per cell.
"""

import os
import sys

import hexfront_art as art

ROW = art.CELL_H * 3 / 4
COLOURS = ["#c8362e", "#2f6fc0", "#e0b52a", "#3c9a4a", "#8e44ad"]


def tint_filters():
    out = []
    for i, c in enumerate(COLOURS):
        r, g, b = (int(c[k:k + 2], 16) / 255 for k in (1, 3, 5))
        out.append(f'<filter id="owner{i}" color-interpolation-filters="sRGB"><feColorMatrix '
                   f'type="matrix" values="{r:.3f} 0 0 0 0 0 {g:.3f} 0 0 0 0 0 {b:.3f} 0 0 '
                   f'0 0 0 1 0"/>'
                   f'</filter>')
    return "<defs>" + "".join(out) + "</defs>"


class Sheet:
    def __init__(self, folder, out):
        self.folder = folder
        # The renderer reads referenced files only at or below the sheet's own folder.
        self.base = os.path.dirname(os.path.abspath(out))
        self.items = []

    def image(self, name, x, y, w, h, owner=None, flip=False):
        path = os.path.join(self.folder, name + ".svg")
        if not os.path.exists(path):
            raise SystemExit(f"no picture {name}")
        extra = f' filter="url(#owner{owner})"' if owner is not None else ""
        if flip:
            extra += f' transform="translate({2 * x + w},0) scale(-1,1)"'
        href = os.path.relpath(os.path.abspath(path), self.base)
        self.items.append(f'<image xlink:href="{href}" x="{x:.1f}" y="{y:.1f}" width="{w}" '
                          f'height="{h}"{extra}/>')

    def cell_origin(self, col, row):
        return col * art.CELL_W + (art.CELL_W / 2 if row % 2 else 0), row * ROW

    def unit(self, group, body, x, y, owner, flip=False):
        self.image(group + "_Shadow", x, y, art.UNIT, art.UNIT, flip=flip)
        self.image(body, x, y, art.UNIT, art.UNIT, flip=flip)
        self.image(group + "_Owner", x, y, art.UNIT, art.UNIT, owner, flip)

    def infantry(self, prefix, figures, x, y, owner, frame=None, flip=False):
        for n, (fx, fy) in enumerate(art.FIGURE_PLACES[figures], start=1):
            name = frame or f"{prefix}_Body{n}"
            self.image(f"{prefix}_Shadow{n}", x + fx, y + fy, art.FIGURE, art.FIGURE, flip=flip)
            self.image(name, x + fx, y + fy, art.FIGURE, art.FIGURE, flip=flip)
            self.image(name + "_Owner", x + fx, y + fy, art.FIGURE, art.FIGURE, owner, flip)

    def write(self, out, width, height):
        with open(out, "w", encoding="utf-8") as fh:
            fh.write(f'<svg xmlns="http://www.w3.org/2000/svg" '
                     f'xmlns:xlink="http://www.w3.org/1999/xlink" width="{width:.0f}" '
                     f'height="{height:.0f}" viewBox="0 0 {width:.0f} {height:.0f}">'
                     f'<rect width="100%" height="100%" fill="#2a2d26"/>{tint_filters()}\n')
            fh.write("\n".join(self.items))
            fh.write("\n</svg>\n")


def scene(sheet):
    """A small battlefield: every terrain, the bases, and units of the three sides on it."""
    cols, rows = 7, 5
    layout = [
        ["Water1", "Water2", "Water3", "G", "Forest1", "Hill", "Mountain1"],
        ["Water2", "Base_Harbor", "G", "Road_100100", "Road_101100", "Base_City1", "HillForest"],
        ["Water3", "Water1", "Bridge_100100", "Road_100101", "G", "Road_010001", "Base_HQ"],
        ["G", "Forest2", "G", "Crater1", "Base_Bunker", "Base_Airstrip", "Mountain2"],
        ["Desert", "Desert", "Fallout", "Forest5", "Base_StrategicPoint", "StartPosition1",
         "Spawner"],
    ]
    units = {
        (1, 0): ("ship", "Destroyer", 1), (0, 2): ("ship", "Submarine", 2),
        (2, 0): ("ship", "Battleship", 0), (1, 1): ("ship", "LanderTransport", 0),
        (2, 1): ("vehicle", "Germany_Tank3", 0), (3, 1): ("vehicle", "USA_Tank2", 1),
        (4, 1): ("infantry", ("USA_Infantry", 3), 1), (3, 2): ("vehicle", "SOVIET_Tank2", 2),
        (4, 0): ("infantry", ("Germany_InfantryAT", 2), 0),
        (5, 2): ("vehicle", "Germany_APC", 0), (2, 3): ("infantry", ("SOVIET_Infantry", 3), 2),
        (3, 3): ("vehicle", "USA_MLRS", 1), (5, 0): ("vehicle", "SOVIET_AA", 2),
        (1, 3): ("air", "USA_Fighter", 1), (6, 3): ("air", "Germany_Bomber", 0),
        (0, 3): ("infantry", ("Germany_InfantryENG", 1), 0),
        (1, 4): ("vehicle", "USA_Artillery", 1), (2, 4): ("air", "SOVIET_AttackPlane", 2),
    }
    owners = {(1, 1): 0, (5, 1): 1, (6, 2): 0, (4, 3): 2, (5, 3): 1, (4, 4): 3, (6, 4): 2}
    for row in range(rows - 1, -1, -1):
        for col in range(cols):
            x, y = sheet.cell_origin(col, row)
            what = layout[row][col]
            ground = {"Desert": "Ground_Desert2", "Fallout": "Ground_Fallout1"}.get(
                what, f"Ground_Grassland{1 + (col + row) % 3}")
            if not what.startswith("Water"):
                sheet.image(ground, x, y, art.CELL_W, art.CELL_H)
            if what.startswith(("Water", "Road", "Bridge", "Forest", "Mountain", "Crater",
                                "Base_", "StartPosition", "Spawner")):
                if what.startswith("Bridge"):
                    sheet.image("Water1", x, y, art.CELL_W, art.CELL_H)
                    sheet.image(what, x, y, art.CELL_W, art.CELL_H)
                    sheet.image(what.replace("Bridge", "Road"), x, y, art.CELL_W, art.CELL_H)
                else:
                    sheet.image(what, x, y, art.CELL_W, art.CELL_H)
                if (col, row) in owners:
                    sheet.image(what + "_Owner", x, y, art.CELL_W, art.CELL_H, owners[(col, row)])
            elif what in ("Hill", "HillForest"):
                sheet.image("Hill_Grassland2", x, y, art.CELL_W, art.CELL_H)
                if what == "HillForest":
                    sheet.image("Forest3", x, y - 20, art.CELL_W, art.CELL_H)
            sheet.image("Grid", x, y, art.CELL_W, art.CELL_H)
    for row in range(rows - 1, -1, -1):
        for col in range(cols):
            if (col, row) not in units:
                continue
            x, y = sheet.cell_origin(col, row)
            ux, uy = x, y + art.CELL_H / 2 - art.UNIT / 2
            kind, what, owner = units[(col, row)]
            flip = owner == 1
            if kind == "infantry":
                sheet.infantry(what[0], what[1], ux, uy, owner, flip=flip)
            else:
                body = what + ("_BodyA" if what == "Germany_LRV" else "_Body")
                sheet.unit(what, body, ux, uy, owner, flip)
    return cols * art.CELL_W + art.CELL_W / 2, (rows - 1) * ROW + art.CELL_H


def grid(sheet, entries, box=art.UNIT, per_row=8):
    for i, draw in enumerate(entries):
        draw(sheet, (i % per_row) * box, (i // per_row) * box)
    rows = (len(entries) + per_row - 1) // per_row
    return min(len(entries), per_row) * box, rows * box


def units(sheet):
    entries = []
    for faction, kinds in art.FACTION_VEHICLES.items():
        for kind in kinds:
            g = f"{faction}_{kind}"
            body = g + ("_BodyA" if g == "Germany_LRV" else "_Body")
            entries.append(lambda s, x, y, g=g, b=body, o=len(entries) % 5: s.unit(g, b, x, y, o))
    for faction, kinds in art.FACTION_AIRCRAFT.items():
        for kind in kinds:
            g = f"{faction}_{kind}"
            entries.append(lambda s, x, y, g=g, o=len(entries) % 5: s.unit(g, g + "_Body", x, y, o))
    for kind in art.SHIPS:
        entries.append(lambda s, x, y, g=kind, o=len(entries) % 5: s.unit(g, g + "_Body", x, y, o))
    for groups in art.INFANTRY_GROUPS.values():
        for prefix, _, figures in groups:
            entries.append(lambda s, x, y, p=prefix, n=figures, o=len(entries) % 5:
                           s.infantry(p, n, x, y, o))
    return grid(sheet, entries)


def figures(sheet, folder):
    names = sorted(n[:-4] for n in os.listdir(folder)
                   if n.endswith(".svg") and "_infantry_" in n and not n.endswith("_Owner.svg"))
    entries = [lambda s, x, y, n=n: (s.image(n, x, y, art.FIGURE, art.FIGURE),
                                     s.image(n + "_Owner", x, y, art.FIGURE, art.FIGURE, 0))
               for n in names]
    return grid(sheet, entries, box=art.FIGURE, per_row=16)


def effects(sheet, folder):
    names = sorted(n[:-4] for n in os.listdir(folder)
                   if n.endswith(".svg") and n.startswith(("Effect_", "Icon_", "Veterancy")))
    entries = [lambda s, x, y, n=n: s.image(n, x, y, art.EFFECT, art.EFFECT) for n in names]
    return grid(sheet, entries, per_row=10)


def panels(sheet, folder):
    """Every picture of a folder (the match panels' own, assets/ui/match) at the icon size."""
    names = sorted(n[:-4] for n in os.listdir(folder) if n.endswith(".svg"))
    entries = [lambda s, x, y, n=n: s.image(n, x + 8, y + 8, art.ICON, art.ICON) for n in names]
    return grid(sheet, entries, box=art.ICON + 16, per_row=6)


def main(argv):
    if len(argv) != 4:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    folder, out, what = argv[1:]
    sheet = Sheet(folder, out)
    size = {"scene": lambda: scene(sheet), "units": lambda: units(sheet),
            "figures": lambda: figures(sheet, folder),
            "effects": lambda: effects(sheet, folder),
            "panels": lambda: panels(sheet, folder)}.get(what)
    if size is None:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    width, height = size()
    sheet.write(out, width, height)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
