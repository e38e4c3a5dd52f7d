#!/usr/bin/env python3
"""Writes the main menu's pictures as SVG, in the battlefield's style (assets/ART.md): the
backdrop's layers (a battlefield on the hex board at dusk: far mountains and the sea, the board
with a river, a coast, a headquarters and the three factions' units, a foreground ridge), the
drifting smoke and cloud, the three frames of the headquarters' flag, the Hexfront crest and the
icons of the menu buttons.

    menu_art.py OUTPUT_FOLDER        (assets/images/menu)

Every backdrop layer is a band of one 1920 x 1080 canvas, as wide as the canvas; BANDS gives
where each band lies. The menu places the layers by the same numbers, and the moving pieces
(clouds, smoke over WRECK_CELLS, the flag in FLAG_BOX) by the canvas points they belong to. The button icons are
white and light grey, tinted by the button with its text colour. The output is the same byte for
byte on every run.
"""

import math
import sys

from hexfront_art import main as art_main
from hexfront_art import (FIGURE_PLACES, GOLD, GROUNDS, OUTLINE, POSES, ROAD, ROCK, SHADOW,
                          SMOKE_DARK, SMOKE_LIGHT, WATER, box3d, ellipse, f, figure_parts, line,
                          outlined_line, poly, rect, rng, ship_parts, star, svg, tree,
                          vehicle_parts, windows)

CANVAS_W, CANVAS_H = 1920, 1080
# Each layer's band of the canvas: its top and its height. The menu reads the same table.
BANDS = {
    "Backdrop_Far": (250, 240),
    "Backdrop_Middle": (430, 650),
    "Backdrop_Near": (850, 230),
}
SKY = "#26332f"  # the menu paints the sky itself, as a flat field behind the far layer
HORIZON = {"high": "#3d4c43", "low": "#56634f"}
# The owner colours of the scene's three sides, light and shaded (the game's player colours).
OWNERS = {
    "red": ("#c2433a", "#86302a"),
    "blue": ("#3f73b8", "#2c5182"),
    "yellow": ("#d8b43c", "#977d29"),
}
WHITE = "#ffffff"
SHADE = "#b4b4b4"
ICON = 128

# The board: pointy-top cells at a third of the battlefield's size.
CELL_SCALE = 0.5
CELL_W = 256 * CELL_SCALE
ROW_STEP = 222 * CELL_SCALE
BOARD_TOP = 512  # the centre of the first row, on the canvas


def inner(picture):
    """The drawing of a whole picture, to be placed inside another one."""
    start = picture.index(">", picture.index("<svg")) + 2
    return picture[start:picture.rindex("</svg>")].rstrip("\n").split("\n")


def group(body, x, y, s=1.0, mirror=False, extra=""):
    """Places a drawing made in its own box with its origin at (x, y), scaled and mirrored."""
    sx = -s if mirror else s
    return ([f'<g transform="translate({f(x)},{f(y)}) scale({f(sx)},{f(s)})"{extra}>']
            + body + ["</g>"])


def owned(parts, owner):
    """An owner layer painted in a side's colour, as the game multiplies it."""
    light, shade = OWNERS[owner]
    return [p.replace(f'"{WHITE}"', f'"{light}"').replace(f'"{SHADE}"', f'"{shade}"')
            for p in parts]


def cell_centre(col, row):
    return (col * CELL_W + (CELL_W / 2 if row % 2 else 0), BOARD_TOP + row * ROW_STEP)


def hexagon(x, y, r):
    return [(x + r * math.cos(math.radians(a)), y - r * math.sin(math.radians(a)))
            for a in (90, 30, -30, -90, -150, 150)]


# ---------------------------------------------------------------------------------------------
# The board
# ---------------------------------------------------------------------------------------------

# What stands on the cells that are not plain grassland, by (column, row). Row 0 is the far edge.
WATER_CELLS = {(1, 0), (2, 1), (2, 2), (3, 3), (3, 4), (4, 5), (4, 6),  # the river
               (14, 0), (15, 0), (13, 1), (14, 1), (15, 1), (13, 2), (14, 2), (15, 2),  # the sea
               (14, 3), (15, 3), (14, 4), (15, 4), (14, 5), (15, 5), (15, 6)}
TERRAIN = {(0, 0): "forest", (0, 1): "forest", (5, 0): "hill", (6, 0): "hill", (4, 0): "forest",
           (0, 4): "forest", (1, 5): "forest", (5, 3): "crater", (11, 0): "hill",
           (12, 0): "forest", (10, 1): "hill", (12, 4): "forest", (11, 5): "crater",
           (7, 0): "forest", (9, 0): "hill", (13, 6): "forest",
           # The middle shows only on a screen wide enough for the menu's panels to leave it.
           (7, 2): "forest", (9, 2): "hill", (6, 1): "forest", (8, 3): "crater"}
ROAD_CELLS = [(0, 3), (1, 3), (2, 3), (3, 3), (4, 3)]
HQ_CELL = (3, 2)
CITY_CELL = (12, 2)
HARBOUR_CELL = (13, 3)


def ground_cell(col, row):
    x, y = cell_centre(col, row)
    g = GROUNDS["Grassland"]
    r = rng(f"menucell{col},{row}")
    if (col, row) in WATER_CELLS:
        out = [poly(hexagon(x, y, 75), WATER["base"], stroke=None)]
        for _ in range(3):
            wx, wy = x + r.uniform(-34, 34), y + r.uniform(-40, 40)
            out.append(line([(wx - 6, wy), (wx, wy - 3), (wx + 6, wy)], WATER["light"], 2))
        return out
    out = [poly(hexagon(x, y, 75), g["base"], stroke=None)]
    out.append(ellipse(x + r.uniform(-20, 20), y + r.uniform(-24, 24), r.uniform(14, 24),
                       r.uniform(6, 10), r.choice([g["light"], g["dark"]]), stroke=None,
                       extra=' opacity="0.45"'))
    for _ in range(3):
        tx, ty = x + r.uniform(-36, 36), y + r.uniform(-40, 40)
        out.append(line([(tx - 4, ty), (tx - 1, ty - 5), (tx + 1, ty - 1), (tx + 4, ty)],
                        g["dark"], 1.6))
    return out


def grid_lines():
    """The board's cell outlines, faint as in the game with grid lines on."""
    out = []
    for row in range(7):
        for col in range(16):
            x, y = cell_centre(col, row)
            out.append(poly(hexagon(x, y, 74), "none", stroke="#1c1f18", width=1.2,
                            extra=' opacity="0.35"'))
    return out


def shore_lines():
    """A light edge where the land meets the water, lit from the upper left."""
    out = []
    for (col, row) in sorted(WATER_CELLS):
        x, y = cell_centre(col, row)
        corners = hexagon(x, y, 74)
        for i in (4, 5, 0):  # the upper left edges catch the light on the far bank
            a, b = corners[i], corners[(i + 1) % 6]
            out.append(line([a, b], "#cdd9c0", 2.5, extra=' opacity="0.55"'))
    return out


def hill_on(x, y):
    g = GROUNDS["Grassland"]
    return [ellipse(x + 6, y + 18, 58, 14, SHADOW, stroke=None, extra=' opacity="0.2"'),
            f'<path d="M{f(x - 56)},{f(y + 22)} C{f(x - 44)},{f(y - 20)} {f(x - 10)},{f(y - 30)} '
            f'{f(x + 4)},{f(y - 30)} C{f(x + 22)},{f(y - 28)} {f(x + 48)},{f(y - 8)} '
            f'{f(x + 56)},{f(y + 22)} Z" fill="{g["hill"]}" stroke="{OUTLINE}" stroke-width="2"/>',
            f'<path d="M{f(x - 44)},{f(y + 12)} C{f(x - 36)},{f(y - 14)} {f(x - 14)},{f(y - 24)} '
            f'{f(x)},{f(y - 26)} C{f(x - 16)},{f(y - 12)} {f(x - 30)},{f(y + 2)} '
            f'{f(x - 44)},{f(y + 12)} Z" fill="{g["light"]}"/>',
            f'<path d="M{f(x + 10)},{f(y - 26)} C{f(x + 30)},{f(y - 20)} {f(x + 46)},{f(y - 4)} '
            f'{f(x + 52)},{f(y + 18)} L{f(x + 24)},{f(y + 20)} Z" fill="{g["dark"]}"/>']


def forest_on(x, y, seed, dead=False):
    r = rng(seed)
    spots = sorted([(x + r.uniform(-36, 36), y + r.uniform(-18, 34)) for _ in range(4)],
                   key=lambda p: p[1])
    out = []
    for tx, ty in spots:
        out += group(tree(0, 0, r.uniform(17, 22), dead, r), tx, ty, 0.55)
    return out


def crater_on(x, y):
    return [ellipse(x, y + 6, 26, 11, "#4a4a3e", width=2),
            ellipse(x + 3, y + 8, 17, 6, "#2e2f27", stroke=None),
            ellipse(x - 8, y + 1, 10, 4, "#6b6a55", stroke=None)]


def road_cells():
    pts_ = [cell_centre(c, r) for c, r in ROAD_CELLS]
    pts_ = [(pts_[0][0] - 70, pts_[0][1])] + pts_ + [(pts_[-1][0] + 40, pts_[-1][1] + 30)]
    return [line(pts_, ROAD["edge"], 22), line(pts_, ROAD["fill"], 16),
            line(pts_, ROAD["light"], 4, extra=' opacity="0.6"')]


def bridge():
    x, y = cell_centre(3, 3)
    deck = [(x - 40, y - 12), (x + 40, y - 12), (x + 40, y + 12), (x - 40, y + 12)]
    return [rect(x - 42, y - 11, 84, 26, "#5e4529", width=2),
            poly(deck, "#8a6a43", width=2),
            line([(x - 40, y - 12), (x + 40, y - 12)], "#4a3620", 4),
            line([(x - 20, y - 12), (x - 20, y + 12)], "#5e4529", 1.5),
            line([(x, y - 12), (x, y + 12)], "#5e4529", 1.5),
            line([(x + 20, y - 12), (x + 20, y + 12)], "#5e4529", 1.5),
            line([(x - 44, y + 14), (x + 44, y + 14)], "#4a3620", 4)]


def headquarters():
    """The red side's headquarters, its flag pole ready for the waving cloth."""
    x, y = cell_centre(*HQ_CELL)
    light, _ = OWNERS["red"]
    body = [ellipse(x, y + 22, 54, 19, "none", stroke=light, width=5),
            ellipse(x, y + 22, 54, 19, "none", stroke=OUTLINE, width=1.2)]
    b = []
    b += box3d(-70, -6, 110, 54, 26, "#c9bfa4", "#7b6e58", "#aa9f86")
    b += windows(-70, -6, 110, 2, 5)
    b += box3d(-34, -44, 48, 32, 18, "#d6ceb4", "#6a5e4a")
    b.append(poly(star(-15, 21, 13, 5.5), GOLD["mid"], width=2))
    body += group(b, x, y - 6, 0.5)
    px, py = FLAG_POLE
    body.append(outlined_line([(px, py), (px, py - 60)], "#d8d4c8", 2))
    body.append(ellipse(px, py - 61, 2.5, 2.5, GOLD["mid"], width=1.2))
    return body


FLAG_POLE = (cell_centre(*HQ_CELL)[0] + 36, cell_centre(*HQ_CELL)[1] + 14)
# The flag pictures' box on the canvas: the cloth hangs from the pole's top to the right.
FLAG_BOX = (FLAG_POLE[0], FLAG_POLE[1] - 62, 40, 28)


def city():
    x, y = cell_centre(*CITY_CELL)
    r = rng("menucity")
    b = []
    for dx, dy in [(-74, -10), (-20, -30), (30, -16), (-46, 26), (8, 20)]:
        w, h = r.uniform(36, 46), r.uniform(28, 44)
        b += box3d(dx, dy, w, h, 20, r.choice(["#d8cdb0", "#cdb89a", "#e0d6c0"]),
                   r.choice(["#a8523c", "#8c4a3a", "#6f6a66"]), roof_peak=True)
        b += windows(dx, dy, w, 1 + int(h > 36), 2)
    light, _ = OWNERS["blue"]
    return ([ellipse(x, y + 22, 54, 19, "none", stroke=light, width=5),
             ellipse(x, y + 22, 54, 19, "none", stroke=OUTLINE, width=1.2)]
            + group(b, x + 4, y - 8, 0.5))


def harbour():
    x, y = cell_centre(*HARBOUR_CELL)
    b = []
    b += box3d(-100, -4, 200, 18, 16, "#8d8a80", "#a9a69c")
    b += box3d(-88, -56, 56, 34, 18, "#b89a6a", "#7b6448")
    b.append(outlined_line([(30, -8), (30, -96)], "#d8a432", 5))
    b.append(outlined_line([(30, -92), (84, -80)], "#d8a432", 5))
    b.append(line([(78, -80), (78, -40)], "#3a3d38", 2))
    for i in range(3):
        b.append(rect(-20 + i * 16, -30, 14, 18, ["#a8523c", "#3f6c8f", "#c9a13c"][i], width=2))
    return group(b, x, y + 4, 0.5)


def vehicle(faction, kind, x, y, owner, mirror=False, dust=False, s=0.5):
    """A vehicle standing on (x, y): the unit box's ground line is at 176, its centre at 128."""
    body, shadow, own, _, dusts = vehicle_parts(faction, kind)
    parts = shadow + (dusts if dust else []) + body + owned(own, owner)
    return group(parts, x + (128 * s if mirror else -128 * s), y - 176 * s, s, mirror)


def ship(kind, x, y, owner, mirror=False, s=0.5):
    body, shadow, own, _, _ = ship_parts(kind)
    return group(shadow + body + owned(own, owner), x + (128 * s if mirror else -128 * s),
                 y - 170 * s, s, mirror)


def squad(faction, kind, x, y, owner, pose_name="run", count=3, s=0.5, mirror=False):
    """An infantry group standing on (x, y), its figures at the game's places in the unit box."""
    places = FIGURE_PLACES[count]
    out = []
    for i, (fx, fy) in enumerate(places):
        pose = POSES[pose_name][i % len(POSES[pose_name])]
        body, own = figure_parts(faction, kind, pose)
        shadow = [ellipse(60, 116, 20, 5, SHADOW, stroke=None, extra=' opacity="0.33"')]
        out += group(shadow + body + owned(own, owner), fx * 1.0, fy * 1.0, 0.5)
    return group(out, x + (128 * s if mirror else -128 * s), y - 176 * s, s, mirror)


def wreck(x, y):
    """A burnt-out hull; the menu's smoke rises from it."""
    return [ellipse(x + 4, y + 2, 34, 8, SHADOW, stroke=None, extra=' opacity="0.3"'),
            poly([(x - 30, y), (x - 24, y - 14), (x + 22, y - 16), (x + 30, y - 2)], "#3b3a33",
                 width=2),
            poly([(x - 12, y - 14), (x - 6, y - 24), (x + 10, y - 24), (x + 12, y - 14)],
                 "#2c2b26", width=2),
            line([(x + 10, y - 20), (x + 34, y - 30)], "#2c2b26", 4),
            ellipse(x - 4, y - 10, 6, 3, "#f08a24", stroke=None, extra=' opacity="0.8"')]


# The burnt-out hulls the menu's smoke rises from; the menu puts the plumes over them.
WRECK_CELLS = [(2, 0), (12, 1), (4, 2)]


def middle_layer():
    top, height = BANDS["Backdrop_Middle"]
    body = []
    for row in range(7):
        for col in range(16):
            body += ground_cell(col, row)
    body += shore_lines()
    body += grid_lines()
    body += road_cells()
    body += bridge()
    for (col, row), kind in sorted(TERRAIN.items(), key=lambda c: (c[0][1], c[0][0])):
        x, y = cell_centre(col, row)
        if kind == "hill":
            body += hill_on(x, y)
        elif kind == "forest":
            body += forest_on(x, y, f"menuforest{col},{row}")
        elif kind == "crater":
            body += crater_on(x, y)
    for col, row in WRECK_CELLS:
        body += wreck(*cell_centre(col, row))
    body += headquarters()
    body += city()
    body += harbour()
    # The units, far rows first so the nearer ones stand in front.
    x, y = cell_centre(1, 1)
    body += vehicle("Germany", "Artillery", x, y + 20, "red")
    x, y = cell_centre(11, 1)
    body += vehicle("USA", "Tank2", x, y + 20, "blue", mirror=True)
    x, y = cell_centre(14, 1)
    body += ship("Destroyer", x, y + 16, "blue", mirror=True)
    x, y = cell_centre(1, 2)
    body += vehicle("Germany", "Tank1", x, y + 22, "red", dust=True)
    x, y = cell_centre(6, 3)
    body += vehicle("Germany", "Tank3", x, y + 22, "red", dust=True)
    x, y = cell_centre(9, 3)
    body += squad("usa", "gunner", x, y + 24, "blue", pose_name="fire1", mirror=True)
    x, y = cell_centre(1, 4)
    body += vehicle("Germany", "Tank2", x, y + 22, "red", dust=True)
    x, y = cell_centre(12, 3)
    body += vehicle("USA", "APC", x, y + 22, "blue", mirror=True)
    x, y = cell_centre(11, 4)
    body += squad("soviet", "gunner", x, y + 24, "yellow", mirror=True)
    x, y = cell_centre(15, 5)
    body += ship("Battleship", x, y + 14, "blue", mirror=True)
    x, y = cell_centre(2, 5)
    body += squad("german", "gunner", x, y + 24, "red")
    x, y = cell_centre(13, 5)
    body += vehicle("SOVIET", "Tank1", x, y + 22, "yellow", mirror=True)
    return svg(CANVAS_W, height, "main menu backdrop, the board",
               group(body, 0, -top))


def far_layer():
    top, height = BANDS["Backdrop_Far"]
    r = rng("menufar")
    body = [rect(0, 60, CANVAS_W, 140, HORIZON["low"], stroke=None),
            rect(0, 24, CANVAS_W, 40, HORIZON["high"], stroke=None),
            # The far fields, seen between the pointed tops of the board's first row.
            rect(0, 196, CANVAS_W, height - 196, GROUNDS["Grassland"]["dark"], stroke=None)]
    # Two ranges of mountains behind the board's far edge, the farther one paler; snow on the
    # high peaks.
    for depth, (base, colour, lit) in enumerate([(176, "#6d7468", "#848a7c"),
                                                 (200, ROCK["dark"], ROCK["mid"])]):
        x = -80.0
        while x < CANVAS_W + 80:
            w = r.uniform(110, 190) * (1.2 if depth == 0 else 1.0)
            h = r.uniform(60, 120) * (0.8 if depth == 0 else 1.0)
            peak = (x + w * r.uniform(0.4, 0.6), base - h)
            body.append(poly([(x, base), peak, (x + w, base)], colour, width=2))
            body.append(poly([(x, base), peak, (peak[0] - w * 0.05, base)], lit, stroke=None))
            if h > 76:
                body.append(poly([(peak[0] - h * 0.18, peak[1] + h * 0.24), peak,
                                  (peak[0] + h * 0.2, peak[1] + h * 0.26),
                                  (peak[0] + h * 0.04, peak[1] + h * 0.17)], ROCK["snow"],
                                 width=1.5))
            x += w * r.uniform(0.55, 0.8)
    # The sea to the right runs out to the horizon past the last peaks.
    body.append(poly([(1580, height), (1700, 150), (CANVAS_W, 150), (CANVAS_W, height)],
                     WATER["dark"], stroke=OUTLINE, width=2))
    body.append(rect(1700, 150, CANVAS_W - 1700, 5, WATER["light"], stroke=None))
    for i in range(6):
        wx, wy = 1730 + i * 32, 168 + (i % 3) * 9
        body.append(line([(wx - 8, wy), (wx, wy - 3), (wx + 8, wy)], WATER["light"], 2))
    return svg(CANVAS_W, height, "main menu backdrop, far mountains and the sea", body)


def near_layer():
    top, height = BANDS["Backdrop_Near"]
    g = GROUNDS["Grassland"]
    body = []
    # A ridge in the foreground, darker for being out of the light, with a few lit tufts.
    ridge = (f"M0,{f(60)} C300,10 520,70 760,84 C1000,98 1200,60 1440,44 C1640,30 1800,56 "
             f"{CANVAS_W},30 L{CANVAS_W},{height} L0,{height} Z")
    body.append(f'<path d="{ridge}" fill="{g["dark"]}" stroke="{OUTLINE}" stroke-width="3"/>')
    body.append(f'<path d="M0,{f(78)} C300,30 520,88 760,102 C1000,116 1200,80 1440,64 '
                f'C1640,50 1800,76 {CANVAS_W},50 L{CANVAS_W},{height} L0,{height} Z" '
                f'fill="#5a7236"/>')
    r = rng("menunear")
    for _ in range(40):
        x = r.uniform(0, CANVAS_W)
        y = r.uniform(110, height - 10)
        body.append(line([(x - 8, y), (x - 3, y - 10), (x, y - 2), (x + 4, y - 9), (x + 8, y)],
                         g["base"], 2.4))
    # Sandbags on the left of the ridge, trees at the right end.
    for i in range(7):
        body.append(ellipse(140 + i * 34, 78 - (i % 2) * 2, 20, 11, "#b49d6e", width=2.5))
    for i in range(6):
        body.append(ellipse(157 + i * 34, 60, 20, 11, "#c5b07e", width=2.5))
    for tx, ty, s in [(1850, 96, 34), (1890, 130, 40), (60, 130, 36)]:
        body += tree(tx, ty, s, False, r)
    # A Soviet squad climbing the ridge, an American jeep on the road, near and large.
    body += squad("soviet", "at", 1700, 150, "yellow", pose_name="run", count=2, s=1.3,
                  mirror=True)
    body += vehicle("USA", "LRV", 1450, 136, "blue", mirror=True, dust=True, s=0.8)
    body += squad("german", "elite", 470, 160, "red", pose_name="fire2", count=2, s=1.3)
    return svg(CANVAS_W, height, "main menu backdrop, the ridge in front", body)


def smoke_plume():
    """A puff column, light grey over dark at its foot; the menu lets it rise and fade."""
    body = []
    for i in range(5):
        y = 150 - i * 26
        x = 60 + math.sin(i * 1.1) * 8 + i * 5
        rad = 12 + i * 5
        colour = SMOKE_DARK if i < 2 else SMOKE_LIGHT
        body.append(ellipse(x, y, rad, rad * 0.85, colour, width=2,
                            extra=f' opacity="{f(0.9 - i * 0.13)}"'))
    return svg(128, 180, "main menu smoke plume", body)


def cloud():
    body = []
    for x, y, rx, ry in [(70, 60, 50, 22), (130, 46, 60, 30), (196, 58, 48, 22), (140, 66, 90, 16)]:
        body.append(ellipse(x, y, rx, ry, "#4b5a52", stroke=None))
    for x, y, rx, ry in [(116, 40, 40, 16), (66, 52, 30, 10)]:
        body.append(ellipse(x, y, rx, ry, "#5d6b60", stroke=None))
    return svg(256, 96, "main menu cloud", body)


def flag(frame):
    """The headquarters' cloth waving: three frames of the same flag, its hoist on the left."""
    light, shade = OWNERS["red"]
    wave = [(0, 2, -2), (2, -1, 2), (-1, 3, -1)][frame]
    a, b, c = wave
    cloth = [(2, 2), (14, 3 + a), (26, 2 + b), (38, 4 + c), (38, 22 + c), (26, 20 + b),
             (14, 21 + a), (2, 20)]
    fold = [(14, 3 + a), (26, 2 + b), (26, 20 + b), (14, 21 + a)]
    return svg(40, 28, f"headquarters flag, frame {frame + 1} of 3",
               [poly(cloth, light, width=1.5), poly(fold, shade, stroke=None),
                poly(cloth, "none", width=1.5)])


# ---------------------------------------------------------------------------------------------
# The crest and the button icons
# ---------------------------------------------------------------------------------------------

def crest():
    """Hexfront's badge: a gold-rimmed hex cell with the board's green, a river and a tank, and
    the front's gold star above."""
    body = [poly(hexagon(133, 137, 118), SHADOW, stroke=None, extra=' opacity="0.33"'),
            poly(hexagon(128, 130, 118), GOLD["mid"], width=4),
            poly([p for p in hexagon(128, 130, 118)][4:] + [(128, 12), (128, 130)], GOLD["light"],
                 stroke=None),
            poly(hexagon(128, 130, 118), "none", width=4),
            poly(hexagon(128, 130, 98), GROUNDS["Grassland"]["base"], width=3),
            poly([(43, 81), (128, 32), (128, 130), (43, 130)], GROUNDS["Grassland"]["light"],
                 stroke=None, extra=' opacity="0.5"'),
            f'<path d="M46,168 C80,150 96,196 140,186 C176,178 190,200 212,178" fill="none" '
            f'stroke="{OUTLINE}" stroke-width="20" stroke-linecap="round"/>',
            f'<path d="M46,168 C80,150 96,196 140,186 C176,178 190,200 212,178" fill="none" '
            f'stroke="{WATER["base"]}" stroke-width="14" stroke-linecap="round"/>',
            poly(hexagon(128, 130, 98), "none", width=3)]
    body += vehicle("Germany", "Tank2", 130, 168, "red", s=0.7)
    body += [poly(star(128, 44, 26, 11), GOLD["light"], width=3),
             poly(star(128, 44, 26, 11)[5:8] + [(128, 44)], GOLD["mid"], stroke=None)]
    return svg(256, 256, "crest", body)


def icon(title, body):
    return svg(ICON, ICON, f"menu icon: {title}", body)


def icon_continue():
    """Go on: a pointer forward with a second one behind it."""
    return icon("continue", [poly([(22, 20), (70, 64), (22, 108)], SHADE, width=4),
                             poly([(54, 20), (110, 64), (54, 108)], WHITE, width=4)])


def icon_campaign():
    """A folded map with a flag planted on it."""
    sheet = [(12, 40), (46, 28), (82, 40), (116, 28), (116, 104), (82, 116), (46, 104), (12, 116)]
    return icon("campaign", [poly(sheet, WHITE, width=4),
                             poly([(46, 28), (82, 40), (82, 116), (46, 104)], SHADE, stroke=None),
                             poly(sheet, "none", width=4),
                             line([(30, 86), (50, 72), (70, 84), (96, 64)], OUTLINE, 4,
                                  extra=' stroke-dasharray="8 6"'),
                             outlined_line([(96, 64), (96, 14)], WHITE, 4),
                             poly([(98, 14), (122, 20), (98, 30)], WHITE, width=3)])


def icon_scenario():
    """Battle: two bold blades crossed, their guards and grips at the foot."""
    body = []
    for tip, hilt, guard in (((108, 18), (34, 92), ((20, 80), (46, 106))),
                             ((20, 18), (94, 92), ((82, 106), (108, 80)))):
        body.append(outlined_line([tip, hilt], WHITE, 12))
        body.append(outlined_line(list(guard), SHADE, 9))
        grip_end = (hilt[0] + (hilt[0] - tip[0]) * 0.22, hilt[1] + (hilt[1] - tip[1]) * 0.22)
        body.append(outlined_line([hilt, grip_end], SHADE, 9))
    return icon("scenario", body)


def icon_editor():
    """The map editor: a hex cell and the pencil drawing it."""
    cell = hexagon(50, 70, 40)
    pencil = [(66, 100), (104, 26), (122, 36), (84, 110), (62, 122)]
    return icon("map editor", [poly(cell, "none", stroke=OUTLINE, width=16),
                               poly(cell, "none", stroke=WHITE, width=9),
                               poly(pencil, WHITE, width=4),
                               poly([(104, 26), (122, 36), (116, 48), (98, 38)], SHADE, width=3),
                               poly([(66, 100), (84, 110), (62, 122)], OUTLINE, stroke=None)])


def icon_replay():
    """A replay: a film frame, the picture dark and the play sign bright in it."""
    return icon("replay", [rect(10, 22, 108, 84, WHITE, r=8, width=4),
                           rect(26, 38, 76, 52, OUTLINE, r=4, stroke=None),
                           poly([(52, 46), (84, 64), (52, 82)], WHITE, width=3)]
                + [rect(18 + i * 26, 26, 10, 7, OUTLINE, stroke=None) for i in range(4)]
                + [rect(18 + i * 26, 95, 10, 7, OUTLINE, stroke=None) for i in range(4)])


def icon_load():
    """A saved match: a dispatch case with its clasp."""
    return icon("load", [rect(40, 16, 48, 20, "none", stroke=WHITE, width=8, r=6),
                         rect(40, 16, 48, 20, "none", width=2, r=6),
                         rect(12, 34, 104, 78, WHITE, r=8, width=4),
                         rect(12, 34, 104, 26, SHADE, r=8, width=4),
                         rect(54, 52, 20, 18, WHITE, r=3, width=3)])


def icon_options():
    """The options: a cog."""
    teeth = []
    for i in range(8):
        a = i * 45.0
        for da, rr in ((-17, 40), (-10, 56), (10, 56), (17, 40)):
            t = math.radians(a + da)
            teeth.append((64 + rr * math.cos(t), 64 + rr * math.sin(t)))
    return icon("options", [poly(teeth, WHITE, width=4),
                            ellipse(64, 64, 28, 28, SHADE, width=4),
                            ellipse(64, 64, 12, 12, OUTLINE, stroke=None)])


def icon_exit():
    """Leaving: an open door and the arrow out."""
    return icon("exit", [rect(16, 14, 56, 100, SHADE, width=4),
                         poly([(16, 14), (52, 26), (52, 122), (16, 114)], WHITE, width=4),
                         ellipse(44, 70, 4, 5, OUTLINE, stroke=None),
                         outlined_line([(66, 64), (104, 64)], WHITE, 8),
                         poly([(96, 44), (122, 64), (96, 84)], WHITE, width=4)])


def icon_back():
    """Back: a pointer to the left."""
    return icon("back", [poly([(58, 18), (12, 64), (58, 110), (58, 82), (114, 82), (114, 46),
                               (58, 46)], WHITE, width=4),
                         poly([(58, 82), (114, 82), (114, 66), (58, 66)], SHADE, stroke=None),
                         poly([(58, 18), (12, 64), (58, 110), (58, 82), (114, 82), (114, 46),
                               (58, 46)], "none", width=4)])


def shield(mark):
    outline = [(20, 14), (108, 14), (108, 64), (64, 118), (20, 64)]
    return [poly(outline, WHITE, width=4),
            poly([(64, 14), (108, 14), (108, 64), (64, 118)], SHADE, stroke=None),
            poly(outline, "none", width=4)] + mark


def icon_alliance():
    """The alliance: a shield with a star."""
    return icon("alliance", shield([poly(star(64, 56, 26, 11), OUTLINE, stroke=None)]))


def icon_coalition():
    """The coalition: a shield with two crossed bars."""
    return icon("coalition", shield([line([(40, 34), (88, 86)], OUTLINE, 12, cap="butt"),
                                     line([(88, 34), (40, 86)], OUTLINE, 12, cap="butt")]))


def catalogue():
    files = {
        "Backdrop_Far": far_layer,
        "Backdrop_Middle": middle_layer,
        "Backdrop_Near": near_layer,
        "Smoke": smoke_plume,
        "Cloud": cloud,
        "Crest": crest,
        "Icon_Continue": icon_continue,
        "Icon_Campaign": icon_campaign,
        "Icon_Scenario": icon_scenario,
        "Icon_Editor": icon_editor,
        "Icon_Replay": icon_replay,
        "Icon_Load": icon_load,
        "Icon_Options": icon_options,
        "Icon_Exit": icon_exit,
        "Icon_Back": icon_back,
        "Icon_Alliance": icon_alliance,
        "Icon_Coalition": icon_coalition,
    }
    for frame in range(3):
        files[f"Flag_{frame + 1}"] = lambda fr=frame: flag(fr)
    return files


if __name__ == "__main__":
    sys.exit(art_main(sys.argv, catalogue, "menu_art.py"))
