#!/usr/bin/env python3
"""Writes every battlefield picture of Hexfront as SVG from a few parameters.

The style (palette, light, outline, view, owner layers, sizes) is described in assets/ART.md;
this program is the one place it is applied, so every picture follows it. Run it with the
folder to write into (assets/battlefield in the source tree); the output is the same byte for
byte on every run.
"""

import math
import os
import random
import sys

# ---------------------------------------------------------------------------------------------
# Style
# ---------------------------------------------------------------------------------------------

OUTLINE = "#1c1f18"
LINE = 3.0  # outline width in a 256-unit picture
CELL_W, CELL_H = 256, 296  # pointy-top hex: width = sqrt(3) * radius, height = 2 * radius
CX, CY = 128, 148
APOTHEM = 128.0
RADIUS = 148.0
UNIT = 256  # unit pictures: a square box, ground line at GROUND
GROUND = 176
FIGURE = 128  # infantry figures: their own square box, feet at FEET
FEET = 116
SHADOW = "#000000"
SHADOW_OPACITY = 0.33
OWNER_LIGHT = "#ffffff"  # owner layers: white where the player colour shows in full
OWNER_SHADE = "#b4b4b4"  # and grey where it is in shade; the painter multiplies by the colour

# Each faction's paint: light (lit top faces), mid (sides), dark (undersides, tracks), and the
# colour of its marking.
FACTIONS = {
    "Germany": {"light": "#9aa08a", "mid": "#737a66", "dark": "#4b5043", "mark": "germany"},
    "USA": {"light": "#a89d66", "mid": "#7d7448", "dark": "#554e2f", "mark": "usa"},
    "SOVIET": {"light": "#6f8f5a", "mid": "#4f6a3e", "dark": "#344629", "mark": "soviet"},
    "Navy": {"light": "#a9b2b8", "mid": "#7d878f", "dark": "#535b61", "mark": None},
}
STEEL = "#3a3d38"
RUBBER = "#2b2d29"
SKIN = "#d9a87e"
FLASH_OUTER = "#f08a24"
FLASH_INNER = "#fff1a8"
SMOKE_LIGHT = "#b9b5aa"
SMOKE_DARK = "#5c5a55"

GROUNDS = {
    "Grassland": {"base": "#86a152", "light": "#9fb966", "dark": "#6a8440", "hill": "#7f9a4a"},
    "Desert": {"base": "#d4b97c", "light": "#e4cf98", "dark": "#b89c60", "hill": "#c8aa6a"},
    "Fallout": {"base": "#8a8466", "light": "#a39c78", "dark": "#6c674f", "hill": "#7d775b"},
}
WATER = {"base": "#3f77a3", "light": "#6ea0c8", "dark": "#2d5b82"}
ROAD = {"edge": "#6d5c44", "fill": "#b7a582", "light": "#cdbd9c"}
WOOD = {"deck": "#8a6a43", "joint": "#5e4529", "rail": "#4a3620"}
ROCK = {"light": "#b3b0a8", "mid": "#8c8980", "dark": "#5f5c55", "snow": "#f1f2ee"}
GOLD = {"light": "#f3d46a", "mid": "#d6a936", "dark": "#8f6b1a"}
CREAM = "#f4ecd0"

# Neighbour directions in the game's fixed order: East, NorthEast, NorthWest, West, SouthWest,
# SouthEast. On screen NorthEast is up and to the right.
DIRECTION_ANGLES = [0, 60, 120, 180, 240, 300]

# The border cells' six side groups and the two directions in which each side looks off the
# board: 1 bottom row, 2 top row, 3 lower right, 4 lower left, 5 upper right, 6 upper left.
SIDE_OUTWARD = {1: (4, 5), 2: (1, 2), 3: (0, 5), 4: (3, 4), 5: (0, 1), 6: (2, 3)}


def f(v):
    """A number as written into the files: one decimal at most, no trailing zero."""
    s = f"{v:.1f}"
    if s.endswith(".0"):
        s = s[:-2]
    return "0" if s == "-0" else s


def pts(points):
    return " ".join(f"{f(x)},{f(y)}" for x, y in points)


def poly(points, fill, stroke=OUTLINE, width=LINE, extra=""):
    s = f' stroke="{stroke}" stroke-width="{f(width)}" stroke-linejoin="round"' if stroke else ""
    return f'<polygon points="{pts(points)}" fill="{fill}"{s}{extra}/>'


def rect(x, y, w, h, fill, stroke=OUTLINE, width=LINE, r=0, extra=""):
    s = f' stroke="{stroke}" stroke-width="{f(width)}" stroke-linejoin="round"' if stroke else ""
    rr = f' rx="{f(r)}"' if r else ""
    return (f'<rect x="{f(x)}" y="{f(y)}" width="{f(w)}" height="{f(h)}"{rr} fill="{fill}"'
            f'{s}{extra}/>')


def ellipse(x, y, rx, ry, fill, stroke=OUTLINE, width=LINE, extra=""):
    s = f' stroke="{stroke}" stroke-width="{f(width)}"' if stroke else ""
    return f'<ellipse cx="{f(x)}" cy="{f(y)}" rx="{f(rx)}" ry="{f(ry)}" fill="{fill}"{s}{extra}/>'


def line(points, colour, width, cap="round", extra=""):
    return (f'<polyline points="{pts(points)}" fill="none" stroke="{colour}" '
            f'stroke-width="{f(width)}" stroke-linecap="{cap}" stroke-linejoin="round"{extra}/>')


def outlined_line(points, colour, width):
    """A limb, barrel or road: the outline is the same line drawn wider underneath."""
    return line(points, OUTLINE, width + 2 * LINE) + line(points, colour, width)


def star(x, y, r_out, r_in, n=5, rot=-90):
    out = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + 180.0 * i / n)
        out.append((x + r * math.cos(a), y + r * math.sin(a)))
    return out


def svg(width, height, title, body):
    return (f'<?xml version="1.0" encoding="UTF-8"?>\n'
            f'<!-- Hexfront: {title}. Written by tools/hexfront-art; edit the generator. -->\n'
            f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}">\n' + "\n".join(body) + "\n</svg>\n")


def hex_corners(cx=CX, cy=CY, r=RADIUS):
    return [(cx + r * math.cos(math.radians(a)), cy - r * math.sin(math.radians(a)))
            for a in (90, 30, -30, -90, -150, 150)]


def edge_mid(direction, scale=1.0):
    a = math.radians(DIRECTION_ANGLES[direction])
    return (CX + APOTHEM * scale * math.cos(a), CY - APOTHEM * scale * math.sin(a))




def inside(x, y, margin):
    """Whether the point lies in the cell's hex at least margin away from every edge."""
    return all((x - CX) * math.cos(math.radians(a)) - (y - CY) * math.sin(math.radians(a))
               <= APOTHEM - margin for a in DIRECTION_ANGLES)


def spot(r, margin):
    """A random point of the hex, margin away from its edges. The game's SVG renderer knows no
    clip paths, so texture stays inside the cell by where it is put."""
    while True:
        x, y = CX + r.uniform(-APOTHEM, APOTHEM), CY + r.uniform(-RADIUS, RADIUS)
        if inside(x, y, margin):
            return x, y


def rng(name):
    return random.Random(name)


# ---------------------------------------------------------------------------------------------
# Terrain
# ---------------------------------------------------------------------------------------------

def tufts(r, colour, count, size, margin=12):
    out = []
    for _ in range(count):
        x, y = spot(r, margin)
        s = size * r.uniform(0.7, 1.3)
        out.append(line([(x - s, y), (x - s * 0.3, y - s * 1.2), (x, y - s * 0.2),
                         (x + s * 0.4, y - s * 1.1), (x + s, y)], colour, 2.2))
    return out


def ground(kind, variant):
    g = GROUNDS[kind]
    r = rng(f"ground{kind}{variant}")
    body = [poly(hex_corners(), g["base"], stroke=None)]
    for _ in range(7):
        x, y = spot(r, 36)
        body.append(ellipse(x, y, r.uniform(16, 34), r.uniform(8, 16),
                            r.choice([g["light"], g["dark"]]), stroke=None,
                            extra=' opacity="0.45"'))
    if kind == "Grassland":
        body += tufts(r, g["dark"], 12, 6)
    elif kind == "Desert":
        for _ in range(4):
            x, y = spot(r, 34)
            body.append(line([(x - 30, y), (x, y - 6), (x + 30, y)], g["dark"], 2.2,
                             extra=' opacity="0.7"'))
        for _ in range(10):
            x, y = spot(r, 6)
            body.append(ellipse(x, y, 2.5, 2, g["dark"], stroke=None))
    else:
        for _ in range(9):
            x, y = spot(r, 16)
            body.append(line([(x, y), (x + r.uniform(-14, 14), y + r.uniform(4, 12))],
                             g["dark"], 2.2))
        for _ in range(3):
            x, y = spot(r, 14)
            body.append(ellipse(x, y, r.uniform(6, 12), r.uniform(3, 6), "#a7a24e", stroke=None,
                                extra=' opacity="0.6"'))
    return svg(CELL_W, CELL_H, f"{kind.lower()} ground, variant {variant}", body)


def deformation(variant):
    r = rng(f"deformation{variant}")
    body = []
    for _ in range(r.randint(2, 4)):
        x, y = spot(r, 34)
        w, h = r.uniform(14, 28), r.uniform(6, 11)
        body.append(ellipse(x, y, w, h, "#000000", stroke=None, extra=' opacity="0.16"'))
        body.append(ellipse(x - w * 0.2, y - h * 0.3, w * 0.6, h * 0.45, "#ffffff", stroke=None,
                            extra=' opacity="0.14"'))
    for _ in range(r.randint(3, 6)):
        x, y = spot(r, 10)
        body.append(ellipse(x, y, 3.5, 2.5, ROCK["mid"], width=1.5))
    return svg(CELL_W, CELL_H, f"ground deformation {variant}", body)


def water(variant):
    r = rng(f"water{variant}")
    body = [poly(hex_corners(), WATER["base"], stroke=None)]
    for _ in range(5):
        x, y = spot(r, 42)
        body.append(ellipse(x, y, r.uniform(20, 40), r.uniform(8, 14), WATER["dark"],
                            stroke=None, extra=' opacity="0.5"'))
    for _ in range(11):
        x, y = spot(r, 16)
        w = r.uniform(7, 13)
        body.append(line([(x - w, y), (x, y - 5), (x + w, y)], WATER["light"], 3))
    return svg(CELL_W, CELL_H, f"water, wave picture {variant}", body)


def lump(x, y, w, h, colour, light, dark):
    """A rounded mound lit from the upper left."""
    return [ellipse(x, y, w, h, colour),
            ellipse(x - w * 0.28, y - h * 0.32, w * 0.5, h * 0.42, light, stroke=None),
            f'<path d="M{f(x + w * 0.15)},{f(y + h * 0.92)} Q{f(x + w * 0.85)},{f(y + h * 0.6)} '
            f'{f(x + w * 0.95)},{f(y)}" fill="none" stroke="{dark}" stroke-width="5" '
            f'stroke-linecap="round"/>']


def mound(x, base_y, w, h, g):
    """A hill's body: lit on its upper-left flank, in shade on its right one."""
    left, right, top = (x - w, base_y), (x + w, base_y), (x - w * 0.12, base_y - h)
    outline = (f"M{f(left[0])},{f(left[1])} C{f(x - w * 0.8)},{f(base_y - h * 0.7)} "
               f"{f(x - w * 0.45)},{f(top[1])} {f(top[0])},{f(top[1])} "
               f"C{f(x + w * 0.3)},{f(top[1])} {f(x + w * 0.8)},{f(base_y - h * 0.6)} "
               f"{f(right[0])},{f(right[1])} Q{f(x)},{f(base_y + h * 0.18)} "
               f"{f(left[0])},{f(left[1])} Z")
    shade = (f"M{f(top[0] + w * 0.05)},{f(top[1] + 2)} C{f(x + w * 0.3)},{f(top[1] + 2)} "
             f"{f(x + w * 0.78)},{f(base_y - h * 0.58)} {f(right[0] - 3)},{f(right[1] - 1)} "
             f"Q{f(x + w * 0.4)},{f(base_y + h * 0.12)} {f(x + w * 0.1)},{f(base_y + h * 0.1)} "
             f"C{f(x + w * 0.25)},{f(base_y - h * 0.4)} {f(x + w * 0.1)},{f(top[1] + h * 0.3)} "
             f"{f(top[0] + w * 0.05)},{f(top[1] + 2)} Z")
    light = (f"M{f(x - w * 0.8)},{f(base_y - h * 0.3)} C{f(x - w * 0.66)},{f(base_y - h * 0.8)} "
             f"{f(x - w * 0.4)},{f(top[1] + 3)} {f(top[0] - 4)},{f(top[1] + 4)} "
             f"C{f(x - w * 0.3)},{f(top[1] + h * 0.3)} {f(x - w * 0.55)},{f(base_y - h * 0.5)} "
             f"{f(x - w * 0.8)},{f(base_y - h * 0.3)} Z")
    return [f'<path d="{outline}" fill="{g["hill"]}" stroke="{OUTLINE}" stroke-width="{LINE}" '
            f'stroke-linejoin="round"/>',
            f'<path d="{shade}" fill="{g["dark"]}"/>', f'<path d="{light}" fill="{g["light"]}"/>']


def hill(kind, variant):
    g = GROUNDS[kind]
    r = rng(f"hill{kind}{variant}")
    body = [ellipse(CX + 10, CY + 52, 112, 26, SHADOW, stroke=None, extra=' opacity="0.2"')]
    # A smaller shoulder behind the main mound, on one side or the other.
    side = r.choice([-1, 1])
    body += mound(CX + side * r.uniform(40, 56), CY + 26, r.uniform(50, 62), r.uniform(56, 70), g)
    body += mound(CX + r.uniform(-10, 10), CY + 52, r.uniform(96, 108), r.uniform(84, 100), g)
    if kind == "Grassland":
        body += tufts(r, g["dark"], 4, 5, margin=70)
    return svg(CELL_W, CELL_H, f"hill on {kind.lower()}, variant {variant}", body)


def tree(x, y, s, dead, r):
    out = [ellipse(x + s * 0.5, y + 2, s * 0.9, s * 0.3, SHADOW, stroke=None,
                   extra=' opacity="0.25"')]
    if dead:
        out.append(outlined_line([(x, y), (x, y - s * 2.0)], "#5a4a3a", 5))
        for side in (-1, 1):
            yy = y - s * r.uniform(0.9, 1.6)
            out.append(outlined_line([(x, yy), (x + side * s * 0.7, yy - s * 0.6)], "#5a4a3a", 3))
        return out
    out.append(outlined_line([(x, y), (x, y - s * 0.8)], "#5b4430", 5))
    out.append(poly([(x - s, y - s * 0.6), (x, y - s * 2.6), (x + s, y - s * 0.6)], "#3f6a2e"))
    out.append(poly([(x - s * 0.78, y - s * 1.3), (x, y - s * 2.6), (x - s * 0.1, y - s * 1.2)],
                    "#5e8c44", stroke=None))
    return out


def forest(variant):
    dead = variant >= 4
    r = rng(f"forest{variant}")
    spots = [(CX + r.uniform(-78, 78), CY + r.uniform(-40, 78)) for _ in range(7)]
    body = []
    for x, y in sorted(spots, key=lambda p: p[1]):
        body += tree(x, y, r.uniform(17, 23), dead, r)
    kind = "dead trees on fallout" if dead else "forest"
    return svg(CELL_W, CELL_H, f"{kind}, variant {variant}", body)


def mountain(variant):
    r = rng(f"mountain{variant}")
    body = [ellipse(CX + 8, CY + 60, 110, 32, SHADOW, stroke=None, extra=' opacity="0.2"')]
    peaks = sorted([(CX + r.uniform(-60, 60), r.uniform(70, 105)) for _ in range(3)],
                   key=lambda p: -p[1])
    for i, (x, h) in enumerate(peaks):
        base_y = CY + 56 - i * 6
        w = h * 0.85
        top = (x + r.uniform(-8, 8), base_y - h)
        body.append(poly([(x - w, base_y), top, (x + w, base_y)], ROCK["mid"]))
        body.append(poly([(x - w, base_y), top, (top[0] + w * 0.1, base_y)], ROCK["light"],
                         stroke=None))
        body.append(poly([(top[0] - h * 0.22, top[1] + h * 0.28), top,
                          (top[0] + h * 0.24, top[1] + h * 0.3),
                          (top[0] + h * 0.05, top[1] + h * 0.2)], ROCK["snow"], width=2))
        body.append(line([(x + w * 0.55, base_y - 4), (top[0] + 6, top[1] + h * 0.4)],
                         ROCK["dark"], 3, extra=' opacity="0.8"'))
    return svg(CELL_W, CELL_H, f"mountain, variant {variant}", body)


def pattern_name(bits):
    return "".join("1" if b else "0" for b in bits)


def road(bits):
    arms = [edge_mid(d, 1.04) for d in range(6) if bits[d]]
    centre = (CX, CY)
    body = []
    for end in arms:
        body.append(line([centre, end], ROAD["edge"], 44, cap="butt"))
    body.append(ellipse(CX, CY, 22, 22, ROAD["edge"], stroke=None))
    for end in arms:
        body.append(line([centre, end], ROAD["fill"], 36, cap="butt"))
    body.append(ellipse(CX, CY, 18, 18, ROAD["fill"], stroke=None))
    for end in arms:
        mid = (CX + (end[0] - CX) * 0.55, CY + (end[1] - CY) * 0.55)
        body.append(line([(CX + (end[0] - CX) * 0.25, CY + (end[1] - CY) * 0.25), mid],
                         ROAD["light"], 6, extra=' opacity="0.7"'))
    if not arms:
        body.append(ellipse(CX - 4, CY - 4, 9, 7, ROAD["light"], stroke=None,
                            extra=' opacity="0.7"'))
    return svg(CELL_W, CELL_H, f"road toward neighbours {pattern_name(bits)}", body)


def bridge(bits):
    arms = [edge_mid(d, 1.04) for d in range(6) if bits[d]]
    centre = (CX, CY)
    body = []
    for end in arms or [centre]:
        body.append(line([centre, end], SHADOW, 60, cap="butt", extra=' opacity="0.3"'
                         ' transform="translate(6,10)"'))
    for end in arms:
        body.append(line([centre, end], WOOD["rail"], 60, cap="butt"))
    body.append(ellipse(CX, CY, 30, 30, WOOD["rail"], stroke=None))
    for end in arms:
        body.append(line([centre, end], WOOD["deck"], 50, cap="butt"))
        body.append(line([centre, end], WOOD["joint"], 50, cap="butt",
                         extra=' stroke-dasharray="2 9"'))
    body.append(ellipse(CX, CY, 25, 25, WOOD["deck"], stroke=None))
    return svg(CELL_W, CELL_H, f"bridge deck toward neighbours {pattern_name(bits)}", body)


def crater(variant):
    r = rng(f"crater{variant}")
    w, h = r.uniform(26, 36), r.uniform(14, 19)
    x, y = CX + r.uniform(-6, 6), CY + r.uniform(-6, 6)
    body = [ellipse(x, y, w + 8, h + 6, "#6b5a44", stroke=None, extra=' opacity="0.55"'),
            ellipse(x, y, w, h, "#3a3128"),
            ellipse(x + w * 0.15, y + h * 0.2, w * 0.65, h * 0.55, "#241e18", stroke=None)]
    for _ in range(r.randint(4, 7)):
        a = r.uniform(0, 2 * math.pi)
        d = r.uniform(1.15, 1.6)
        body.append(ellipse(x + math.cos(a) * w * d, y + math.sin(a) * h * d, r.uniform(2, 4.5),
                            r.uniform(1.5, 3), "#4d4134", width=1.5))
    return svg(CELL_W, CELL_H, f"explosion crater {variant}", body)


def border(side):
    """Shade along the edges that face off the board, in three bands darkening outward."""
    corners = hex_corners()
    body = []
    for d in SIDE_OUTWARD[side]:
        # The edge toward direction d runs between the corners on either side of its middle.
        a, b = corners[(1 - d) % 6], corners[(2 - d) % 6]
        for depth, opacity in ((0.45, 0.12), (0.25, 0.16), (0.1, 0.22)):
            def toward_centre(p):
                return (p[0] + (CX - p[0]) * depth, p[1] + (CY - p[1]) * depth)
            body.append(poly([a, b, toward_centre(b), toward_centre(a)], "#10140c", stroke=None,
                             extra=f' opacity="{f(opacity)}"'))
    return svg(CELL_W, CELL_H, f"edge of the board, side {side}", body)


def road_end(side):
    body = []
    for d in SIDE_OUTWARD[side]:
        start, end = edge_mid(d, 0.55), edge_mid(d, 1.04)
        body.append(line([start, end], ROAD["edge"], 44, cap="butt"))
        body.append(line([start, end], ROAD["fill"], 36, cap="butt"))
        a = math.radians(DIRECTION_ANGLES[d])
        ux, uy = math.cos(a), -math.sin(a)
        px, py = -uy, ux
        tip = (CX + ux * APOTHEM * 0.92, CY + uy * APOTHEM * 0.92)
        back = (tip[0] - ux * 16, tip[1] - uy * 16)
        body.append(line([(back[0] + px * 11, back[1] + py * 11), tip,
                          (back[0] - px * 11, back[1] - py * 11)], CREAM, 5))
    return svg(CELL_W, CELL_H, f"road leaving the board, side {side}", body)


def grid_outline():
    return svg(CELL_W, CELL_H, "cell outline",
               [poly(hex_corners(r=RADIUS - 1.5), "none", stroke="#10140c", width=2,
                     extra=' opacity="0.35"')])


def tile():
    return svg(CELL_W, CELL_H, "base tile under the ground",
               [poly(hex_corners(), "#5b5140", stroke=None)])


# ---------------------------------------------------------------------------------------------
# Bases, start positions, spawners
# ---------------------------------------------------------------------------------------------

def flag(x, y, owner):
    """The pole belongs to the base picture, the cloth to its owner layer."""
    if not owner:
        return [outlined_line([(x, y), (x, y - 92)], "#d8d4c8", 3),
                ellipse(x, y - 94, 4, 4, GOLD["mid"], width=2)]
    cloth = [(x + 2, y - 90), (x + 46, y - 82), (x + 40, y - 70), (x + 48, y - 58), (x + 2, y - 62)]
    return [poly(cloth, OWNER_LIGHT),
            poly([(x + 2, y - 70), (x + 44, y - 66), (x + 48, y - 58), (x + 2, y - 62)],
                 OWNER_SHADE, stroke=None)]


def band(owner, ry=30):
    """The owner ring around a base's foot; in the base picture its place is a dark rim."""
    if owner:
        return [ellipse(CX, CY + 44, 100, ry + 8, "none", stroke=OWNER_LIGHT, width=10),
                ellipse(CX, CY + 44, 100, ry + 8, "none", stroke=OUTLINE, width=2)]
    return [ellipse(CX, CY + 44, 106, ry + 14, SHADOW, stroke=None, extra=' opacity="0.22"')]


def box3d(x, y, w, h, depth, wall, roof, wall_dark=None, roof_peak=False):
    """A building seen from the south and above: its front wall and its roof behind it."""
    out = [rect(x, y, w, h, wall)]
    if wall_dark:
        out.append(rect(x + w * 0.7, y + 1.5, w * 0.3 - 1.5, h - 3, wall_dark, stroke=None))
    if roof_peak:
        out.append(poly([(x - 4, y), (x + w * 0.5, y - depth), (x + w + 4, y)], roof))
    else:
        out.append(poly([(x, y), (x + 8, y - depth), (x + w + 8, y - depth), (x + w, y)], roof))
    return out


def windows(x, y, w, rows, cols, colour="#3b4650"):
    out = []
    for i in range(rows):
        for j in range(cols):
            out.append(rect(x + 6 + j * (w - 12) / cols, y + 6 + i * 14, 7, 8, colour,
                            width=1.5))
    return out


def base_picture(kind, variant, owner):
    r = rng(f"base{kind}{variant}")
    body = band(owner)
    fx, fy = CX + 70, CY + 34
    if kind == "HQ":
        if not owner:
            body += box3d(CX - 70, CY - 6, 110, 54, 26, "#c9bfa4", "#7b6e58", "#aa9f86")
            body += windows(CX - 70, CY - 6, 110, 2, 5)
            body += box3d(CX - 34, CY - 44, 48, 32, 18, "#d6ceb4", "#6a5e4a")
            body.append(outlined_line([(CX - 10, CY - 62), (CX - 10, CY - 104)], STEEL, 2))
            for i in range(4):
                body.append(ellipse(CX - 86 + i * 20, CY + 52, 11, 7, "#b49d6e", width=2))
            body.append(poly(star(CX - 15, CY + 21, 13, 5.5), GOLD["mid"], width=2))
    elif kind == "Airstrip":
        if not owner:
            strip = [(CX - 112, CY + 40), (CX - 70, CY - 6), (CX + 112, CY - 6), (CX + 70, CY + 40)]
            body.append(poly(strip, "#6b6a64"))
            body.append(line([(CX - 74, CY + 17), (CX + 74, CY + 17)], CREAM, 4,
                             extra=' stroke-dasharray="16 12"'))
            body += box3d(CX - 60, CY - 60, 70, 38, 22, "#9aa08a", "#6a705e", roof_peak=False)
            body.append(rect(CX - 44, CY - 44, 38, 22, "#2f332c", width=2))
            body.append(outlined_line([(CX + 40, CY - 30), (CX + 40, CY - 70)], STEEL, 2))
            body.append(poly([(CX + 40, CY - 70), (CX + 64, CY - 64), (CX + 40, CY - 58)],
                             "#e8863a", width=2))
    elif kind == "City":
        if not owner:
            spots = [(-74, -10), (-20, -30), (30, -16), (-46, 26), (8, 20)]
            r.shuffle(spots)
            for dx, dy in sorted(spots[:3 + variant % 3], key=lambda p: p[1]):
                w, h = r.uniform(36, 46), r.uniform(28, 44)
                wall = r.choice(["#d8cdb0", "#cdb89a", "#e0d6c0"])
                roof = r.choice(["#a8523c", "#8c4a3a", "#6f6a66"])
                body += box3d(CX + dx, CY + dy, w, h, 20, wall, roof, roof_peak=True)
                body += windows(CX + dx, CY + dy, w, 1 + int(h > 36), 2)
    elif kind == "Bunker":
        if not owner:
            body.append(f'<path d="M{f(CX - 84)},{f(CY + 40)} Q{f(CX - 80)},{f(CY - 50)} '
                        f'{f(CX)},{f(CY - 52)} Q{f(CX + 80)},{f(CY - 50)} {f(CX + 84)},'
                        f'{f(CY + 40)} Z" fill="#9d9a90" stroke="{OUTLINE}" '
                        f'stroke-width="{LINE}"/>')
            body.append(ellipse(CX - 28, CY - 22, 34, 16, "#bdbab0", stroke=None))
            body.append(rect(CX - 44, CY + 2, 88, 10, "#22241f", width=2, r=4))
            for i in range(5):
                body.append(ellipse(CX - 96 + i * 48, CY + 50, 16, 8, "#b49d6e", width=2))
    elif kind == "Harbor":
        if not owner:
            body.append(poly([(CX - 112, CY + 14), (CX + 112, CY + 14), (CX + 112, CY + 60),
                              (CX - 112, CY + 60)], WATER["base"]))
            body.append(line([(CX - 90, CY + 40), (CX - 70, CY + 36), (CX - 50, CY + 40)],
                             WATER["light"], 3))
            body += box3d(CX - 100, CY - 4, 200, 18, 16, "#8d8a80", "#a9a69c")
            body += box3d(CX - 88, CY - 56, 56, 34, 18, "#b89a6a", "#7b6448")
            body.append(outlined_line([(CX + 30, CY - 8), (CX + 30, CY - 96)], "#d8a432", 5))
            body.append(outlined_line([(CX + 30, CY - 92), (CX + 84, CY - 80)], "#d8a432", 5))
            body.append(line([(CX + 78, CY - 80), (CX + 78, CY - 40)], STEEL, 2))
            for i in range(3):
                body.append(rect(CX - 20 + i * 16, CY - 30, 14, 18,
                                 ["#a8523c", "#3f6c8f", "#c9a13c"][i], width=2))
    elif kind == "StrategicPoint":
        if not owner:
            body += lump(CX - 10, CY + 14, 80, 36, "#a6956e", "#c3b48c", "#7f704f")
            body.append(rect(CX - 26, CY - 38, 32, 40, "#8e8a7c"))
            body.append(ellipse(CX - 10, CY - 52, 30, 14, "#c9c7be"))
            body.append(line([(CX - 10, CY - 52), (CX + 12, CY - 72)], STEEL, 3))
            body.append(ellipse(CX + 12, CY - 72, 4, 4, "#d74a36", width=1.5))
            fx, fy = CX + 56, CY + 20
    body += flag(fx, fy, owner)
    name = {"HQ": "headquarters", "Airstrip": "airstrip", "City": f"city {variant}",
            "Bunker": "fortified bunker", "Harbor": "harbour",
            "StrategicPoint": "strategic point"}[kind]
    return svg(CELL_W, CELL_H, name + (" owner layer" if owner else ""), body)


# Digits as strokes on a 10 x 16 grid, for the start position numbers.
DIGITS = {
    1: [[(3, 3), (6, 0), (6, 16)]],
    2: [[(0, 3), (3, 0), (7, 0), (10, 3), (10, 6), (0, 16), (10, 16)]],
    3: [[(0, 1), (9, 0), (4, 6), (10, 10), (8, 16), (0, 15)]],
    4: [[(8, 16), (8, 0), (0, 11), (10, 11)]],
    5: [[(10, 0), (1, 0), (0, 7), (8, 7), (10, 11), (8, 16), (0, 15)]],
    6: [[(9, 0), (2, 5), (0, 12), (3, 16), (8, 16), (10, 12), (7, 8), (1, 9)]],
    7: [[(0, 0), (10, 0), (3, 16)]],
    8: [[(5, 7), (1, 4), (4, 0), (8, 1), (9, 4), (5, 7), (0, 11), (3, 16), (8, 16), (10, 11),
         (5, 7)]],
}


def start_position(number):
    body = [ellipse(CX, CY + 40, 70, 30, SHADOW, stroke=None, extra=' opacity="0.25"'),
            ellipse(CX, CY + 34, 62, 26, "none", stroke=CREAM, width=8),
            ellipse(CX, CY + 34, 62, 26, "none", stroke=OUTLINE, width=2),
            poly([(CX - 28, CY - 44), (CX + 28, CY - 44), (CX + 28, CY + 6), (CX, CY + 24),
                  (CX - 28, CY + 6)], "#2f3e5c")]
    strokes = DIGITS[number]
    for s in strokes:
        p = [(CX - 10 + x * 2, CY - 32 + y * 2) for x, y in s]
        body.append(line(p, CREAM, 6))
    return svg(CELL_W, CELL_H, f"start position {number}", body)


def spawner(owner):
    if owner:
        body = [poly([(CX - 24, CY - 70), (CX + 24, CY - 70), (CX + 24, CY - 20),
                      (CX + 44, CY - 20), (CX, CY + 24), (CX - 44, CY - 20), (CX - 24, CY - 20)],
                     OWNER_LIGHT),
                poly([(CX + 4, CY - 70), (CX + 24, CY - 70), (CX + 24, CY - 20),
                      (CX + 44, CY - 20), (CX + 4, CY + 20)], OWNER_SHADE, stroke=None)]
        return svg(CELL_W, CELL_H, "reinforcement spawner owner layer", body)
    body = [poly(hex_corners(r=RADIUS * 0.8), "none", stroke=OUTLINE, width=11),
            poly(hex_corners(r=RADIUS * 0.8), "none", stroke=CREAM, width=6,
                 extra=' stroke-dasharray="22 14"'),
            ellipse(CX, CY + 40, 48, 16, SHADOW, stroke=None, extra=' opacity="0.3"')]
    return svg(CELL_W, CELL_H, "reinforcement spawner", body)


# ---------------------------------------------------------------------------------------------
# Markings
# ---------------------------------------------------------------------------------------------

def marking(kind, x, y, s):
    if kind == "germany":
        arm = s * 0.34
        cross = []
        for cx, cy, w, h in ((x - s, y - arm, 2 * s, 2 * arm), (x - arm, y - s, 2 * arm, 2 * s)):
            cross.append((cx, cy, w, h))
        return ([rect(cx - 1.5, cy - 1.5, w + 3, h + 3, CREAM, stroke=None)
                 for cx, cy, w, h in cross]
                + [rect(cx, cy, w, h, "#1a1a1a", stroke=None) for cx, cy, w, h in cross])
    if kind == "usa":
        return [ellipse(x, y, s * 1.05, s * 1.05, CREAM, width=1.5),
                poly(star(x, y, s * 0.9, s * 0.36), "#2f3e5c", stroke=None)]
    if kind == "soviet":
        return [poly(star(x, y, s * 1.1, s * 0.45), "#c0392b", stroke=CREAM, width=1.5)]
    return []


# ---------------------------------------------------------------------------------------------
# Vehicles
# ---------------------------------------------------------------------------------------------

# Each vehicle from a handful of numbers: hull length and height, the depth of its top face, how
# it runs (tracks, or a number of wheels), and its weapon.
VEHICLES = {
    "LRV": dict(length=128, height=26, depth=26, wheels=2, weapon="mg", cab=True),
    "APC": dict(length=150, height=36, depth=30, wheels=4, weapon="mg", box=True),
    "Artillery": dict(length=150, height=26, depth=30, tracks=True, weapon="howitzer"),
    "MLRS": dict(length=156, height=28, depth=30, wheels=3, weapon="rockets", cab=True),
    "AA": dict(length=146, height=28, depth=30, tracks=True, weapon="flak"),
    "Tank1": dict(length=140, height=24, depth=30, tracks=True, weapon="gun", turret=(54, 22),
                  gun=62, calibre=7),
    "Tank2": dict(length=160, height=28, depth=34, tracks=True, weapon="gun", turret=(64, 26),
                  gun=78, calibre=9),
    "Tank3": dict(length=176, height=32, depth=38, tracks=True, weapon="gun", turret=(74, 30),
                  gun=78, calibre=11),
}

# Small differences per faction: how the glacis slopes, and the turret's shape.
FACTION_SHAPE = {
    "Germany": dict(slope=0.22, turret="box"),
    "USA": dict(slope=0.3, turret="cast"),
    "SOVIET": dict(slope=0.4, turret="dome"),
}


def vehicle_parts(faction, kind):
    v = VEHICLES[kind]
    shape = FACTION_SHAPE[faction]
    paint = FACTIONS[faction]
    length, height, depth = v["length"], v["height"], v["depth"]
    x0 = CX - length / 2
    x1 = CX + length / 2
    run_h = 24 if v.get("tracks") else 22
    hull_bottom = GROUND - run_h * 0.55
    hull_top = hull_bottom - height
    slope = shape["slope"] * height * 2
    body, owner = [], []
    muzzle = (x1, hull_top)
    shadow = [ellipse(CX + 6, GROUND - 2, length * 0.58, 15, SHADOW, stroke=None,
                      extra=f' opacity="{SHADOW_OPACITY}"')]
    # The far track or wheels peek out above the top face's back edge.
    if v.get("tracks"):
        body.append(rect(x0 + 4, hull_top - depth - 4, length - 8, 10, paint["dark"], r=5))
    # Top face, then the side.
    top = [(x0 + 6, hull_top), (x0 + 16, hull_top - depth), (x1 - slope, hull_top - depth),
           (x1, hull_top)]
    body.append(poly(top, paint["light"]))
    side = [(x0, hull_top), (x1, hull_top), (x1 - slope * 0.5, hull_bottom), (x0 + 6, hull_bottom)]
    body.append(poly(side, paint["mid"]))
    body.append(line([(x0 + 4, hull_bottom - 4), (x1 - slope * 0.5 - 2, hull_bottom - 4)],
                     paint["dark"], 4))
    owner.append(rect(x0 + 18, hull_top + 5, length * 0.3, height - 12, OWNER_LIGHT))
    owner.append(rect(x0 + 18, hull_top + height - 11, length * 0.3, 4, OWNER_SHADE, stroke=None))
    # Running gear.
    if v.get("tracks"):
        body.append(rect(x0 - 4, GROUND - run_h, length + 8, run_h, RUBBER, r=run_h / 2))
        n = max(4, int(length / 30))
        for i in range(n):
            wx = x0 + 12 + i * (length - 16) / (n - 1)
            body.append(ellipse(wx, GROUND - run_h / 2, run_h * 0.36, run_h * 0.36, "#5d6058",
                                width=2))
    else:
        n = v["wheels"]
        for i in range(n):
            wx = x0 + 22 + i * (length - 44) / max(1, n - 1)
            body.append(ellipse(wx, GROUND - 13, 14, 14, RUBBER))
            body.append(ellipse(wx, GROUND - 13, 6, 6, "#6d7068", width=2))
    mark_at = (x0 + length * 0.62, hull_top + height * 0.5)
    weapon = v["weapon"]
    ty = hull_top - depth * 0.55
    if v.get("cab"):
        cx0 = x1 - 46
        body += box3d(cx0, hull_top - 26, 36, 26, 12, paint["mid"], paint["light"])
        body.append(rect(cx0 + 20, hull_top - 21, 12, 12, "#7fa0b0", width=2))
    if v.get("box"):
        body += box3d(x0 + 12, hull_top - 30, length - 50, 30, 18, paint["mid"], paint["light"])
        body.append(rect(x0 + 20, hull_top - 22, 12, 10, "#2b2f29", width=2))
        ty = hull_top - 42
    if weapon == "mg":
        gx = CX - 6 if not v.get("cab") else x0 + 40
        body.append(rect(gx - 10, ty - 10, 20, 12, paint["mid"], r=3))
        body.append(outlined_line([(gx + 8, ty - 6), (gx + 44, ty - 8)], STEEL, 3))
        muzzle = (gx + 46, ty - 8)
    elif weapon == "gun":
        tw, th = v["turret"]
        tx = CX - tw * 0.55
        tb = ty + 4
        if shape["turret"] == "dome":
            body.append(f'<path d="M{f(tx)},{f(tb)} Q{f(tx + 2)},{f(tb - th * 1.5)} '
                        f'{f(tx + tw * 0.55)},{f(tb - th * 1.3)} Q{f(tx + tw)},{f(tb - th * 1.2)} '
                        f'{f(tx + tw)},{f(tb)} Z" fill="{paint["mid"]}" stroke="{OUTLINE}" '
                        f'stroke-width="{LINE}"/>')
        elif shape["turret"] == "cast":
            body.append(poly([(tx, tb), (tx + 6, tb - th), (tx + tw - 10, tb - th),
                              (tx + tw, tb - th * 0.4), (tx + tw, tb)], paint["mid"]))
        else:
            body.append(poly([(tx, tb), (tx + 2, tb - th), (tx + tw, tb - th), (tx + tw, tb)],
                             paint["mid"]))
        body.append(poly([(tx + 4, tb - th * 0.9), (tx + tw * 0.6, tb - th * 0.9),
                          (tx + tw * 0.55, tb - th * 0.6), (tx + 6, tb - th * 0.6)],
                         paint["light"], stroke=None))
        gy = tb - th * 0.5
        gx = tx + tw
        body.append(outlined_line([(gx, gy), (gx + v["gun"], gy)], paint["dark"], v["calibre"]))
        body.append(rect(gx + v["gun"] - 8, gy - v["calibre"] * 0.75, 10, v["calibre"] * 1.5,
                         paint["dark"], width=2))
        muzzle = (gx + v["gun"] + 4, gy)
        owner.append(rect(tx + 6, tb - th * 0.45, tw - 14, th * 0.3, OWNER_LIGHT))
        mark_at = (x0 + length * 0.66, hull_top + height * 0.5)
        # The commander's hatch.
        body.append(ellipse(tx + tw * 0.3, tb - th - 1, 9, 4, paint["dark"], width=2))
    elif weapon == "howitzer":
        tx = CX - 40
        body += box3d(tx, ty - 20, 60, 26, 14, paint["mid"], paint["light"])
        body.append(outlined_line([(tx + 54, ty - 10), (tx + 150, ty - 52)], paint["dark"], 10))
        muzzle = (tx + 154, ty - 54)
        owner.append(rect(tx + 4, ty - 10, 52, 8, OWNER_LIGHT))
    elif weapon == "rockets":
        rx = x0 + 8
        pod = [(rx, ty + 4), (rx + 18, ty - 44), (rx + 92, ty - 30), (rx + 80, ty + 8)]
        body.append(poly(pod, paint["mid"]))
        for i in range(3):
            for j in range(4):
                cx_ = rx + 22 + j * 16 + i * 5
                cy_ = ty - 30 + i * 11 + j * 2.5
                body.append(ellipse(cx_, cy_, 5, 4, "#22241f", width=1.5))
        muzzle = (rx + 94, ty - 34)
        owner.append(poly([(rx + 3, ty - 2), (rx + 8, ty - 14), (rx + 84, ty - 2),
                           (rx + 81, ty + 6)], OWNER_LIGHT))
    elif weapon == "flak":
        tx = CX - 30
        body += box3d(tx, ty - 18, 52, 24, 14, paint["mid"], paint["light"])
        for dy in (0, 9):
            body.append(outlined_line([(tx + 40, ty - 12 + dy), (tx + 104, ty - 58 + dy)],
                                      paint["dark"], 4))
        body.append(ellipse(tx + 14, ty - 34, 14, 6, "#8f9a96", width=2))
        muzzle = (tx + 108, ty - 56)
        owner.append(rect(tx + 4, ty - 10, 44, 8, OWNER_LIGHT))
    body += marking(paint["mark"], mark_at[0], mark_at[1], 7)
    # The muzzle flash and the moving dust are details switched on by the painter.
    flash = flash_burst(muzzle[0] + 6, muzzle[1], 14)
    dust = [ellipse(x0 - 10 - i * 16, GROUND - 8 - i * 5, 12 - i * 2, 8 - i, SMOKE_LIGHT,
                    width=2, extra=f' opacity="{f(0.85 - i * 0.2)}"') for i in range(3)]
    return body, shadow, owner, flash, dust


def flash_burst(x, y, s):
    return [poly(star(x, y, s, s * 0.45, n=7, rot=0), FLASH_OUTER, width=2),
            poly(star(x, y, s * 0.55, s * 0.25, n=7, rot=12), FLASH_INNER, stroke=None)]


# ---------------------------------------------------------------------------------------------
# Aircraft
# ---------------------------------------------------------------------------------------------

AIR_Y = 104  # aircraft fly: their body is drawn well above the ground line, shadow below

AIRCRAFT = {
    "Fighter": dict(length=150, wing="swept", span=50, engines=0, fin=34),
    "AttackPlane": dict(length=150, wing="straight", span=56, engines=0, fin=30, rear_pods=True),
    "Bomber": dict(length=190, wing="swept", span=66, engines=2, fin=40),
    "AirTransport": dict(length=150, wing="rotor", span=0, engines=0, fin=26),
}


def engine_pods(wing, count, paint, propellers):
    """Engines under a wing's leading edge, from its root (wing[3]) toward its tip (wing[2])."""
    out = []
    for i in range(count):
        t = (i + 1) / (count + 1)
        ex = wing[3][0] + (wing[2][0] - wing[3][0]) * t
        ey = wing[3][1] + (wing[2][1] - wing[3][1]) * t
        out.append(rect(ex - 14, ey - 5, 24, 10, paint["dark"], r=5))
        if propellers:
            out.append(ellipse(ex + 12, ey, 2.5, 11, "#22241f", width=1.5))
    return out


def aircraft_parts(faction, kind):
    a = AIRCRAFT[kind]
    paint = FACTIONS[faction]
    length = a["length"]
    x0, x1 = CX - length / 2, CX + length / 2
    y = AIR_Y
    body, owner = [], []
    shadow = [f'<g opacity="{SHADOW_OPACITY}" transform="translate({f(14)},{f(GROUND - y - 14)}) '
              f'scale(1,0.45) translate(0,{f(y * 0.55 / 0.45)})">']
    silhouette = []
    fus_h = 22 if kind != "Bomber" else 28
    if a["wing"] == "rotor":
        fus_h = 34
    # The far wing, behind the fuselage.
    span = a["span"]
    if a["wing"] == "swept":
        far = [(CX - 4, y - 6), (CX - 34, y - span), (CX - 18, y - span), (CX + 26, y - 6)]
        near = [(CX - 10, y + 6), (CX - 48, y + span), (CX - 26, y + span), (CX + 30, y + 6)]
    elif a["wing"] == "straight":
        far = [(CX - 16, y - 6), (CX - 22, y - span), (CX, y - span), (CX + 12, y - 6)]
        near = [(CX - 20, y + 6), (CX - 26, y + span), (CX + 2, y + span), (CX + 14, y + 6)]
    else:
        far = near = None
    if far:
        body.append(poly(far, paint["mid"]))
        body += engine_pods(far, a["engines"], paint, kind == "Bomber")
        silhouette.append(far)
    # Fuselage.
    if a["wing"] == "rotor":
        fus = [(x0 + 10, y - 4), (x0 + 60, y - 8), (x1 - 40, y - fus_h * 0.8),
               (x1 - 6, y - fus_h * 0.3), (x1 - 4, y + fus_h * 0.5), (x1 - 60, y + fus_h * 0.6),
               (x0 + 60, y + 8), (x0 + 10, y + 4)]
    else:
        fus = [(x0, y - 4), (x0 + 20, y - fus_h * 0.5), (x1 - 40, y - fus_h * 0.5),
               (x1, y + 2), (x1 - 40, y + fus_h * 0.5), (x0 + 20, y + fus_h * 0.5), (x0, y + 4)]
    body.append(poly(fus, paint["mid"]))
    silhouette.append(fus)
    body.append(poly([(x0 + 22, y - fus_h * 0.42), (x1 - 42, y - fus_h * 0.42),
                      (x1 - 20, y - fus_h * 0.1), (x0 + 24, y - fus_h * 0.1)], paint["light"],
                     stroke=None))
    if a.get("rear_pods"):
        for dy in (-fus_h * 0.5 - 6, fus_h * 0.5 - 2):
            body.append(rect(x0 + 34, y + dy - 4, 34, 14, paint["dark"], r=7))
            body.append(ellipse(x0 + 66, y + dy + 3, 3, 6, "#22241f", width=1.5))
    # Canopy.
    if a["wing"] == "rotor":
        body.append(poly([(x1 - 36, y - fus_h * 0.7), (x1 - 10, y - fus_h * 0.25),
                          (x1 - 12, y), (x1 - 40, y - 4)], "#8fb4c6", width=2))
    else:
        body.append(ellipse(x1 - 46, y - fus_h * 0.5, 16, 7, "#8fb4c6", width=2))
    # Tail fin.
    fin = [(x0 + 4, y - 4), (x0 + 4, y - a["fin"] - 8), (x0 + 22, y - a["fin"] - 8),
           (x0 + 40, y - 6)]
    body.append(poly(fin, paint["mid"]))
    silhouette.append(fin)
    owner.append(poly([(x0 + 6, y - a["fin"] + 2), (x0 + 6, y - a["fin"] - 6),
                       (x0 + 22, y - a["fin"] - 6), (x0 + 28, y - a["fin"] + 2)], OWNER_LIGHT))
    owner.append(rect(CX - 12, y - fus_h * 0.45, 12, fus_h * 0.9, OWNER_LIGHT))
    if near:
        body.append(poly(near, paint["mid"]))
        body.append(poly(near[:2] + [(near[1][0] + 6, near[1][1] - 3),
                                     (near[0][0] + 10, near[0][1])], paint["light"], stroke=None))
        body += engine_pods(near, a["engines"], paint, kind == "Bomber")
        silhouette.append(near)
    body += marking(paint["mark"], near[1][0] + 14 if near else CX - 20,
                    near[1][1] - 10 if near else y + 2, 7)
    # Tail plane.
    tail = [(x0 + 6, y + 2), (x0 - 6, y + 20), (x0 + 10, y + 20), (x0 + 32, y + 4)]
    body.append(poly(tail, paint["mid"]))
    silhouette.append(tail)
    if a["wing"] == "rotor":
        body.append(rect(CX - 4, y - fus_h * 0.8 - 10, 8, 12, STEEL, width=2))
        body.append(ellipse(CX, y - fus_h * 0.8 - 12, 100, 10, "#cfd3cc", width=2,
                            extra=' opacity="0.55"'))
        body.append(line([(CX - 96, y - fus_h * 0.8 - 14), (CX + 96, y - fus_h * 0.8 - 10)],
                         STEEL, 3))
        body.append(ellipse(x0 + 12, y - 16, 4, 14, "#cfd3cc", width=1.5, extra=' opacity="0.7"'))
        silhouette.append([(x0 + 10, y - 4), (x1 - 4, y - 4), (x1 - 4, y + 12), (x0 + 10, y + 4)])
    for s in silhouette:
        shadow.append(poly(s, SHADOW, stroke=None))
    shadow.append("</g>")
    flash = flash_burst(x1 + 8, y + 4, 12)
    return body, shadow, owner, flash, None


# ---------------------------------------------------------------------------------------------
# Ships
# ---------------------------------------------------------------------------------------------

WATERLINE = 170


def ship_parts(kind):
    paint = FACTIONS["Navy"]
    body, owner = [], []
    wl = WATERLINE
    length = {"AircraftCarrier": 214, "Battleship": 206, "Submarine": 170, "Destroyer": 176,
              "LanderTransport": 150}[kind]
    x0, x1 = CX - length / 2, CX + length / 2
    shadow = [ellipse(CX, wl + 6, length * 0.56, 14, "#163553", stroke=None,
                      extra=' opacity="0.45"'),
              line([(x0 - 16, wl + 8), (x0 + 20, wl + 4)], "#dbe8f0", 3, extra=' opacity="0.8"'),
              line([(x1 - 10, wl + 4), (x1 + 14, wl + 10)], "#dbe8f0", 3, extra=' opacity="0.8"')]
    muzzle = (x1, wl - 40)
    if kind == "Submarine":
        body.append(f'<path d="M{f(x0)},{f(wl)} Q{f(x0 + 20)},{f(wl - 18)} '
                    f'{f(x0 + 60)},{f(wl - 18)} '
                    f'L{f(x1 - 30)},{f(wl - 18)} Q{f(x1)},{f(wl - 16)} {f(x1)},{f(wl)} Z" '
                    f'fill="#46505a" stroke="{OUTLINE}" stroke-width="{LINE}"/>')
        body += box3d(CX - 24, wl - 52, 40, 36, 10, "#46505a", "#5d6873")
        body.append(line([(CX - 10, wl - 62), (CX - 10, wl - 84)], STEEL, 3))
        owner.append(rect(CX - 20, wl - 44, 32, 8, OWNER_LIGHT))
        muzzle = None
    elif kind == "LanderTransport":
        body.append(rect(x0, wl - 18, length, 22, "#2f332c", r=10))
        body += box3d(x0 + 10, wl - 44, length - 20, 28, 18, paint["mid"], paint["light"])
        body += box3d(x1 - 60, wl - 70, 34, 26, 10, paint["mid"], paint["light"])
        body.append(rect(x1 - 52, wl - 64, 20, 8, "#8fb4c6", width=2))
        for i in range(2):
            body.append(ellipse(x0 + 26 + i * 30, wl - 70, 14, 14, paint["dark"]))
            body.append(line([(x0 + 12 + i * 30, wl - 70), (x0 + 40 + i * 30, wl - 70)], STEEL, 2))
        owner.append(rect(x0 + 16, wl - 36, length * 0.4, 10, OWNER_LIGHT))
        muzzle = None
    else:
        hull = [(x0, wl - 26), (x1 + 6, wl - 32), (x1 - 22, wl), (x0 + 12, wl)]
        body.append(poly(hull, paint["mid"]))
        body.append(poly([(x0, wl - 26), (x1 + 6, wl - 32), (x1 - 6, wl - 38), (x0 + 8, wl - 32)],
                         paint["light"]))
        body.append(line([(x0 + 10, wl - 6), (x1 - 24, wl - 6)], "#7a3a30", 6))
        owner.append(rect(x0 + 14, wl - 22, length * 0.3, 8, OWNER_LIGHT))
        if kind == "AircraftCarrier":
            body.append(poly([(x0 - 6, wl - 34), (x1 + 12, wl - 38), (x1 - 2, wl - 50),
                              (x0 + 6, wl - 46)], "#5d6266"))
            body.append(line([(x0 + 20, wl - 41), (x1 - 10, wl - 44)], CREAM, 2.5,
                             extra=' stroke-dasharray="12 10"'))
            body += box3d(CX + 30, wl - 78, 30, 32, 10, paint["mid"], paint["light"])
            body.append(line([(CX + 44, wl - 86), (CX + 44, wl - 106)], STEEL, 3))
            body.append(poly([(CX - 60, wl - 46), (CX - 40, wl - 56), (CX - 20, wl - 46)],
                             paint["dark"], width=2))
            muzzle = None
        else:
            big = kind == "Battleship"
            body += box3d(CX - 36, wl - 66, 62, 30, 10, paint["mid"], paint["light"])
            body += box3d(CX - 22, wl - 96, 34, 30, 8, paint["mid"], paint["light"])
            body.append(rect(CX - 40, wl - 90, 14, 26, paint["dark"]))
            owner.append(rect(CX - 40, wl - 86, 14, 8, OWNER_LIGHT))
            body.append(line([(CX - 4, wl - 104), (CX - 4, wl - 124)], STEEL, 3))
            turrets = [(x1 - 50, 1), (x0 + 34, -1)] + ([(x1 - 84, 1)] if big else [])
            for tx, d in turrets:
                body.append(rect(tx - 14, wl - 48, 28, 14, paint["mid"], r=5))
                end = (tx + d * (40 if big else 28), wl - 44)
                body.append(outlined_line([(tx, wl - 42), end], paint["dark"], 6 if big else 4))
            muzzle = (x1 - 50 + (44 if big else 32), wl - 44)
            if big:
                body.append(rect(CX + 34, wl - 58, 20, 12, paint["dark"], width=2))
    flash = flash_burst(muzzle[0] + 8, muzzle[1], 14) if muzzle else None
    if kind == "Battleship":
        # The cruise missile's launch flash, from the cell behind the bridge.
        flash = flash + [ellipse(CX + 44, wl - 66, 10, 16, FLASH_OUTER, width=2)]
    return body, shadow, owner, flash, None


# ---------------------------------------------------------------------------------------------
# Infantry figures
# ---------------------------------------------------------------------------------------------

FIGURE_PAINT = {
    "german": {"uniform": "#6f7563", "dark": "#4b5043", "helmet": "stahl", "weapon": STEEL},
    "usa": {"uniform": "#7d7448", "dark": "#554e2f", "helmet": "round", "weapon": STEEL},
    "soviet": {"uniform": "#5d7745", "dark": "#3b4d2c", "helmet": "peak", "weapon": "#5a4331"},
}

# Each pose: joint angles in degrees (0 points down the body, positive swings forward, to the
# right where the figure faces), the crouch of the hips, the arm pose and the weapon drawn.
POSES = {
    "stand": [dict(thigh=(4, -4), shin=(0, 0), crouch=0, lean=0, arms="carry")],
    "run": [dict(thigh=(34, -26), shin=(-40, -10), crouch=3, lean=14, arms="carry"),
            dict(thigh=(12, -6), shin=(-60, -20), crouch=1, lean=12, arms="carry"),
            dict(thigh=(-26, 34), shin=(-10, -40), crouch=3, lean=14, arms="carry"),
            dict(thigh=(-6, 12), shin=(-20, -60), crouch=1, lean=12, arms="carry")],
    "fire1": [dict(thigh=(14, -14), shin=(0, 0), crouch=1, lean=4, arms="aim"),
              dict(thigh=(14, -14), shin=(0, 0), crouch=1, lean=4, arms="aim", flash=True),
              dict(thigh=(14, -14), shin=(0, 0), crouch=1, lean=-2, arms="aim", recoil=True)],
    "fire2": [dict(thigh=(76, -10), shin=(-16, -88), crouch=18, lean=6, arms="aim"),
              dict(thigh=(76, -10), shin=(-16, -88), crouch=18, lean=6, arms="aim", flash=True),
              dict(thigh=(76, -10), shin=(-16, -88), crouch=18, lean=0, arms="aim", recoil=True)],
    "repair": [dict(thigh=(76, -10), shin=(-16, -88), crouch=18, lean=24, arms="tool_up"),
               dict(thigh=(76, -10), shin=(-16, -88), crouch=18, lean=30, arms="tool_down",
                    sparks=True),
               dict(thigh=(76, -10), shin=(-16, -88), crouch=18, lean=26, arms="tool_mid")],
}
# The stand pose breathes: a second frame a hair lower.
POSES["stand"].append(dict(POSES["stand"][0], crouch=1))
NO_AMMO = {"stand": [dict(POSES["stand"][0], arms="empty"), dict(POSES["stand"][1], arms="empty")],
           "run": [dict(p, arms="empty") for p in POSES["run"]]}

# Where the figures of an infantry group stand in the unit box: the top-left corner of each
# figure box, by the number of figures. The last figure is drawn last and stands in front.
FIGURE_PLACES = {
    1: [(68, 60)],
    2: [(40, 48), (86, 70)],
    3: [(32, 42), (100, 46), (66, 70)],
}

FIGURE_KINDS = {"gunner": "rifle", "at": "tube", "elite": "smg", "eng": "wrench"}


def offset(p, angle, length):
    a = math.radians(angle)
    return (p[0] + length * math.sin(a), p[1] + length * math.cos(a))


def figure_parts(faction, kind, pose):
    paint = FIGURE_PAINT[faction]
    weapon = FIGURE_KINDS[kind]
    arms = pose["arms"]
    hip = (60, FEET - 44 + pose["crouch"])
    body, owner = [], []
    # Legs, the far one first and darker.
    for i, shade in ((1, paint["dark"]), (0, paint["uniform"])):
        knee = offset(hip, pose["thigh"][i], 22)
        foot = offset(knee, pose["shin"][i] + pose["thigh"][i] * 0.2, 22)
        body.append(outlined_line([hip, knee, foot], shade, 8))
        body.append(outlined_line([foot, (foot[0] + 6, foot[1])], "#2a2520", 6))
    shoulder = offset(hip, 180 - pose["lean"], 30)
    if kind in ("eng", "at"):
        pack = offset(hip, 180 - pose["lean"], 18)
        body.append(rect(pack[0] - 17, pack[1] - 11, 12, 22, paint["dark"], r=3))
    body.append(outlined_line([hip, shoulder], paint["uniform"], 15))
    owner.append(outlined_line([offset(hip, 180 - pose["lean"], 6),
                                offset(hip, 180 - pose["lean"], 22)], OWNER_LIGHT, 11))
    owner.append(line([offset(hip, 180 - pose["lean"], 6),
                       offset(hip, 180 - pose["lean"], 22)], OWNER_SHADE, 3,
                      extra=' transform="translate(-3.5,0)"'))
    head = offset(shoulder, 180 - pose["lean"] * 0.5, 12)
    body.append(ellipse(head[0] + 1, head[1], 7, 7.5, SKIN))
    hx, hy = head
    if paint["helmet"] == "stahl":
        body.append(f'<path d="M{f(hx - 10)},{f(hy + 1)} L{f(hx - 8)},{f(hy - 4)} '
                    f'Q{f(hx)},{f(hy - 14)} '
                    f'{f(hx + 8)},{f(hy - 4)} L{f(hx + 9)},{f(hy)} Z" fill="{paint["dark"]}" '
                    f'stroke="{OUTLINE}" stroke-width="1.5" stroke-linejoin="round"/>')
    elif paint["helmet"] == "round":
        body.append(f'<path d="M{f(hx - 9)},{f(hy - 1)} Q{f(hx)},{f(hy - 15)} '
                    f'{f(hx + 9)},{f(hy - 1)} Z" '
                    f'fill="{paint["dark"]}" stroke="{OUTLINE}" stroke-width="1.5"/>')
        body.append(line([(hx - 10, hy - 1), (hx + 10, hy - 1)], OUTLINE, 2))
    else:
        body.append(f'<path d="M{f(hx - 8)},{f(hy - 1)} Q{f(hx - 6)},{f(hy - 13)} '
                    f'{f(hx + 4)},{f(hy - 11)} '
                    f'Q{f(hx + 9)},{f(hy - 8)} {f(hx + 12)},{f(hy - 2)} Z" fill="{paint["dark"]}" '
                    f'stroke="{OUTLINE}" stroke-width="1.5"/>')
    if kind == "elite":
        body.append(line([(hx - 9, hy - 3), (hx + 8, hy - 3)], "#c9b037", 2))
    # Arms and weapon.
    muzzle = None
    if arms in ("carry", "empty"):
        hand = offset(shoulder, 20, 20)
        body.append(outlined_line([shoulder, offset(shoulder, 10, 11), hand], paint["uniform"], 6))
        if arms == "carry":
            if weapon == "tube":
                body.append(outlined_line([(shoulder[0] - 18, shoulder[1] + 4),
                                           (shoulder[0] + 22, shoulder[1] - 6)], "#4f5a45", 7))
            elif weapon == "wrench":
                body.append(outlined_line([hand, offset(hand, 30, 14)], "#9aa0a8", 3))
            else:
                ln = 30 if weapon == "rifle" else 20
                body.append(outlined_line([offset(hand, -60, 10), offset(hand, 120, ln - 10)],
                                          paint["weapon"], 3))
    elif arms == "aim":
        back = 3 if pose.get("recoil") else 0
        hand = (shoulder[0] + 14 - back, shoulder[1] + 4)
        body.append(outlined_line([shoulder, (shoulder[0] + 6 - back, shoulder[1] + 9), hand],
                                  paint["uniform"], 6))
        if weapon == "tube":
            a = (shoulder[0] - 20 - back, shoulder[1] - 1)
            b = (shoulder[0] + 30 - back, shoulder[1] - 5)
            body.append(outlined_line([a, b], "#4f5a45", 7))
            muzzle = (b[0] + 6, b[1])
            if pose.get("flash"):
                body.append(ellipse(a[0] - 8, a[1] + 1, 8, 5, SMOKE_LIGHT, width=1.5))
        else:
            # Engineers put the wrench away and fight with a carbine.
            ln = 32 if weapon == "rifle" else 24
            body.append(outlined_line([(shoulder[0] - 2 - back, shoulder[1] + 1),
                                       (shoulder[0] + ln - back, shoulder[1] - 1)],
                                      paint["weapon"], 3))
            muzzle = (shoulder[0] + ln + 4 - back, shoulder[1] - 1)
    else:
        angle = {"tool_up": 150, "tool_mid": 110, "tool_down": 70}[arms]
        elbow = offset(shoulder, angle - 30, 11)
        hand = offset(elbow, angle, 10)
        body.append(outlined_line([shoulder, elbow, hand], paint["uniform"], 6))
        body.append(outlined_line([hand, offset(hand, angle + 40, 14)], "#9aa0a8", 3.5))
        if pose.get("sparks"):
            tip = offset(hand, angle + 40, 16)
            body.append(poly(star(tip[0] + 3, tip[1] + 3, 7, 2.5, n=6), FLASH_INNER,
                             stroke=FLASH_OUTER, width=1.2))
    if pose.get("flash") and muzzle:
        body += [poly(star(muzzle[0] + 4, muzzle[1], 8, 3.5, n=6, rot=0), FLASH_OUTER, width=1.2),
                 poly(star(muzzle[0] + 4, muzzle[1], 4.5, 2, n=6, rot=0), FLASH_INNER, stroke=None)]
    return body, owner


def figure_shadow():
    return svg(FIGURE, FIGURE, "infantry figure shadow",
               [ellipse(64, FEET, 24, 6, SHADOW, stroke=None,
                        extra=f' opacity="{SHADOW_OPACITY}"')])


# ---------------------------------------------------------------------------------------------
# Effects, icons, veterancy
# ---------------------------------------------------------------------------------------------

EFFECT = 256  # effect pictures: a square box centred on the point the effect plays at


def explosion(name, frame, frames, size, debris, smoke, seed, bursts=1):
    """One frame of a blast; several bursts spread along the ground for salvoes and bombs."""
    r = rng(f"{seed}{frame}")
    body = []
    spots = [(EFFECT / 2, EFFECT / 2)] if bursts == 1 else [
        (EFFECT / 2 + (i - (bursts - 1) / 2) * size * 1.1, EFFECT / 2 + (12 if i % 2 else -10))
        for i in range(bursts)]
    for i, (cx, cy) in enumerate(spots):
        # Later bursts of a salvo trail the first by one frame.
        t = min(1.0, (max(0, frame - (i % 2)) + 1) / frames)
        body += blast(r, cx, cy, t, size, debris, smoke)
    return svg(EFFECT, EFFECT, f"{name}, frame {frame + 1} of {frames}", body)


def blast(r, cx, cy, t, size, debris, smoke):
    body = []
    puffs = 6 + int(size / 20)
    for i in range(puffs):
        a = 2 * math.pi * i / puffs + r.uniform(-0.3, 0.3)
        d = size * (0.3 + 0.5 * t) * r.uniform(0.6, 1.0)
        rad = size * (0.25 + 0.25 * t) * r.uniform(0.7, 1.1)
        colour = smoke if t > 0.6 and i % 2 else FLASH_OUTER
        if t > 0.85:
            colour = smoke
        body.append(ellipse(cx + math.cos(a) * d, cy - math.sin(a) * d * 0.8, rad, rad * 0.9,
                            colour, width=LINE,
                            extra=f' opacity="{f(1.0 - 0.5 * max(0, t - 0.5))}"'))
    if t <= 0.75:
        body.append(ellipse(cx, cy, size * 0.42 * (1.2 - t), size * 0.38 * (1.2 - t), FLASH_INNER,
                            width=2))
    if debris:
        for _ in range(debris):
            a = r.uniform(0.2, math.pi - 0.2)
            d = size * (0.6 + 0.7 * t)
            x, y = cx + math.cos(a) * d, cy - math.sin(a) * d
            body.append(rect(x - 3, y - 3, 6, 6, "#3a3128", width=1.5))
    return body


def machine_gun(frame):
    r = rng(f"mg{frame}")
    body = []
    for _ in range(4):
        x, y = 128 + r.uniform(-50, 50), 128 + r.uniform(-24, 24)
        body.append(ellipse(x, y + 6, 12, 5, "#6b5a44", stroke=None, extra=' opacity="0.6"'))
        body.append(poly(star(x, y, 10, 3.5, n=6, rot=r.uniform(0, 60)), FLASH_INNER,
                         stroke=FLASH_OUTER, width=1.5))
        body.append(line([(x, y), (x + r.uniform(-6, 6), y - 18)], "#8a7a60", 2.5))
    return svg(EFFECT, EFFECT, f"machine-gun hits, frame {frame + 1} of 3", body)


def smoke(frame, heavy):
    r = rng(f"smoke{heavy}{frame}")
    colour = SMOKE_DARK if heavy else SMOKE_LIGHT
    n = 6 if heavy else 4
    body = []
    for i in range(n):
        y = 200 - i * 28 - frame * 9
        x = 128 + math.sin(i * 1.3 + frame) * 12 + i * 4
        rad = (14 if heavy else 10) + i * 4
        body.append(ellipse(x, y, rad, rad * 0.85, colour, width=2,
                            extra=f' opacity="{f(0.9 - i * 0.12)}"'))
    if heavy:
        body.append(poly(star(124, 212, 14, 6, n=7), FLASH_OUTER, width=2))
    return svg(EFFECT, EFFECT, f"{'heavy ' if heavy else ''}smoke, frame {frame + 1} of 3", body)


def cruise_missile():
    body = [ellipse(40, 128, 24, 8, SMOKE_LIGHT, width=2, extra=' opacity="0.8"'),
            poly([(56, 120), (196, 120), (220, 128), (196, 136), (56, 136)], "#c9ccc4"),
            poly([(70, 120), (58, 100), (76, 100), (96, 120)], "#9aa0a8"),
            poly([(70, 136), (58, 156), (76, 156), (96, 136)], "#9aa0a8"),
            poly([(140, 120), (150, 110), (162, 110), (160, 120)], "#9aa0a8"),
            poly([(196, 120), (220, 128), (196, 136)], "#c0392b")]
    body += flash_burst(46, 128, 12)
    return svg(EFFECT, EFFECT, "cruise missile in flight, nose to the right", body)


def anti_air_missile(kind):
    length = 110 if kind == "AA" else 90
    x0 = 128 - length / 2
    body = [ellipse(x0 - 10, 128, 16, 6, SMOKE_LIGHT, width=2, extra=' opacity="0.8"'),
            poly([(x0, 123), (x0 + length - 14, 123), (x0 + length, 128), (x0 + length - 14, 133),
                  (x0, 133)], "#d8d8cf"),
            poly([(x0, 123), (x0 - 4, 112), (x0 + 10, 112), (x0 + 16, 123)], "#9aa0a8", width=2),
            poly([(x0, 133), (x0 - 4, 144), (x0 + 10, 144), (x0 + 16, 133)], "#9aa0a8", width=2)]
    name = "anti-aircraft missile" if kind == "AA" else "fighter missile"
    return svg(EFFECT, EFFECT, name + ", nose to the right", body)


def capture(frame):
    lift = [0, 8][frame]
    body = [outlined_line([(110, 200), (110, 70)], "#d8d4c8", 3),
            poly([(112, 74 + lift), (168, 84 - lift), (160, 98), (170, 112 - lift),
                  (112, 106 + lift)], CREAM),
            poly(star(136, 92, 10, 4), GOLD["mid"], width=1.5),
            ellipse(110, 202, 26, 7, SHADOW, stroke=None, extra=' opacity="0.3"')]
    return svg(EFFECT, EFFECT, f"capturing, frame {frame + 1} of 2", body)


def repair(frame):
    angle = [-20, 20][frame]
    body = [f'<g transform="rotate({angle} 128 128)">',
            outlined_line([(96, 160), (150, 106)], "#b7bcc2", 12),
            f'<path d="M140,96 a24,24 0 1,0 24,24 l-14,0 l-10,-10 z" fill="#b7bcc2" '
            f'stroke="{OUTLINE}" stroke-width="{LINE}" stroke-linejoin="round"/>', "</g>"]
    for i, (x, y) in enumerate([(176, 80), (190, 120), (80, 92)]):
        if (i + frame) % 2 == 0:
            body.append(poly(star(x, y, 11, 4, n=6), FLASH_INNER, stroke=FLASH_OUTER, width=1.5))
    return svg(EFFECT, EFFECT, f"repairing, frame {frame + 1} of 2", body)


def blood():
    r = rng("blood")
    body = [ellipse(128, 140, 40, 22, "#6e1414", width=2)]
    for _ in range(6):
        a = r.uniform(0, 2 * math.pi)
        body.append(ellipse(128 + math.cos(a) * 52, 140 + math.sin(a) * 28, r.uniform(4, 8),
                            r.uniform(3, 5), "#7f1a18", width=1.5))
    body.append(ellipse(116, 132, 14, 6, "#9a2a24", stroke=None))
    return svg(EFFECT, EFFECT, "blood puddle", body)


ICON = 128


def class_icon(kind):
    body = [poly([(64, 4), (118, 34), (118, 94), (64, 124), (10, 94), (10, 34)], "#2f3a28",
                 width=4)]
    c = CREAM
    if kind == "Infantry":
        body.append(f'<path d="M30,74 Q32,36 64,34 Q96,36 98,74 Z" fill="{c}" stroke="{OUTLINE}" '
                    f'stroke-width="3"/>')
        body.append(line([(24, 76), (104, 76)], c, 8))
    elif kind == "LightArmor":
        body.append(rect(24, 52, 80, 24, c, r=4))
        body.append(rect(40, 38, 34, 16, c))
        for x in (40, 88):
            body.append(ellipse(x, 82, 10, 10, "#2f3a28", stroke=c, width=4))
    elif kind == "HeavyArmor":
        body.append(rect(20, 66, 88, 22, c, r=11))
        body.append(poly([(28, 66), (36, 52), (92, 52), (100, 66)], c))
        body.append(rect(44, 38, 36, 16, c))
        body.append(line([(78, 44), (112, 44)], c, 6))
    elif kind == "Aircraft":
        body.append(poly([(16, 62), (100, 56), (112, 64), (100, 72), (16, 66)], c))
        body.append(poly([(52, 60), (36, 26), (48, 26), (76, 60)], c))
        body.append(poly([(52, 68), (36, 102), (48, 102), (76, 68)], c))
        body.append(poly([(18, 62), (14, 44), (26, 44), (32, 62)], c))
    else:
        body.append(poly([(16, 70), (112, 70), (98, 90), (26, 90)], c))
        body.append(rect(42, 50, 36, 20, c))
        body.append(line([(60, 50), (60, 32)], c, 5))
    return svg(ICON, ICON, f"class icon: {kind}", body)


# Cell highlights of the commands: a tinted hex inside the cell with a bolder rim, and a sign.
HIGHLIGHTS = {
    "Move": ("#f4ecd0", None),
    "Target": ("#e0452f", "target"),
    "Repair": ("#4fb0e0", "cross"),
    "Radar": ("#f0c040", "rings"),
}


def highlight(kind):
    colour, sign = HIGHLIGHTS[kind]
    body = [poly(hex_corners(r=RADIUS * 0.92), colour, stroke=None, extra=' opacity="0.28"'),
            poly(hex_corners(r=RADIUS * 0.86), "none", stroke=colour, width=7,
                 extra=' opacity="0.9"')]
    if sign == "target":
        body += [ellipse(CX, CY, 34, 34, "none", stroke=OUTLINE, width=11),
                 ellipse(CX, CY, 34, 34, "none", stroke=colour, width=6)]
        for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
            seg = [(CX + dx * 22, CY + dy * 22), (CX + dx * 50, CY + dy * 50)]
            body.append(outlined_line(seg, colour, 6))
    elif sign == "cross":
        body += [rect(CX - 12, CY - 36, 24, 72, colour), rect(CX - 36, CY - 12, 72, 24, colour),
                 rect(CX - 10, CY - 10, 20, 20, colour, stroke=None)]
    elif sign == "rings":
        for rad in (16, 36, 56):
            body.append(ellipse(CX, CY, rad, rad * 0.8, "none", stroke=colour, width=4,
                                extra=' opacity="0.85"'))
    return svg(CELL_W, CELL_H, f"cell highlight: {kind.lower()}", body)


def selection_marker(blocked):
    """The hex under the pointer: white, or red with the blocked sign over a mountain."""
    colour = "#e0452f" if blocked else "#ffffff"
    body = [poly(hex_corners(r=RADIUS - 5), "none", stroke=OUTLINE, width=12),
            poly(hex_corners(r=RADIUS - 5), "none", stroke=colour, width=6)]
    if blocked:
        body += [ellipse(CX, CY, 40, 40, "none", stroke=OUTLINE, width=16),
                 ellipse(CX, CY, 40, 40, "none", stroke=colour, width=10),
                 outlined_line([(CX - 28, CY + 28), (CX + 28, CY - 28)], colour, 10)]
    return svg(CELL_W, CELL_H, "cell under the pointer" + (", blocked" if blocked else ""), body)


def unit_selection():
    """The ring under the selected unit, on the ground line of the unit box."""
    body = [ellipse(CX, GROUND - 4, 96, 30, "none", stroke=OUTLINE, width=13),
            ellipse(CX, GROUND - 4, 96, 30, "none", stroke=CREAM, width=7)]
    for dx in (-1, 1):
        x = CX + dx * 96
        body.append(poly([(x, GROUND - 14), (x + dx * 14, GROUND - 4), (x, GROUND + 6)],
                         CREAM, width=2))
    return svg(UNIT, UNIT, "selected unit ring", body)


DISPLAY = 64  # status displays above a unit: their own small box


def status_display(kind):
    """Health, moves and passenger badges: white, tinted with the owner's colour by the painter,
    which writes the number over them."""
    body = []
    if kind == "Health":
        body.append(poly(hex_corners(32, 32, 30), "#ffffff", width=3))
    elif kind == "Moves":
        body.append(rect(4, 8, 56, 48, "#ffffff", r=10, width=3))
        body.append(poly([(50, 20), (60, 32), (50, 44)], "#b4b4b4", stroke=None))
    else:
        body.append(rect(4, 8, 56, 48, "#ffffff", r=24, width=3))
        body.append(rect(10, 14, 44, 36, "none", r=18, stroke="#b4b4b4", width=3))
    return svg(DISPLAY, DISPLAY, f"{kind.lower()} badge", body)


def warning(kind):
    """Low fuel and low ammunition signs: light grey, which the painter tints yellow or red."""
    body = [poly([(32, 4), (62, 58), (2, 58)], "#ffffff", width=3)]
    if kind == "Fuel":
        body += [rect(22, 24, 18, 26, "#3a3d38", stroke=None, r=2),
                 line([(40, 28), (46, 34), (46, 46)], "#3a3d38", 3)]
    else:
        for x in (22, 32, 42):
            body.append(f'<path d="M{x - 3},50 L{x - 3},32 Q{x},24 {x + 3},32 L{x + 3},50 Z" '
                        f'fill="#3a3d38"/>')
    return svg(DISPLAY, DISPLAY, f"low {kind.lower()} warning", body)


def cell_shade():
    """A plain white hex the painter tints and fades over a cell: the threat overlay and the
    reach of an enemy unit."""
    body = [poly(hex_corners(r=RADIUS * 0.94), "#ffffff", stroke=None),
            poly(hex_corners(r=RADIUS * 0.88), "none", stroke="#b4b4b4", width=6)]
    return svg(CELL_W, CELL_H, "cell shade for the overlays", body)


# The player symbols, one per slot, so that a side is told by shape as well as by colour. Cream
# with the outline, like the markings; they sit beside the health badge and on a base's foot.
SYMBOLS = ("Circle", "Square", "Triangle", "Diamond", "Star", "Cross", "Hexagon", "Ring")


def player_symbol(kind):
    c = DISPLAY / 2
    width = 4
    if kind == "Circle":
        body = [ellipse(c, c, 22, 22, CREAM, width=width)]
    elif kind == "Square":
        body = [rect(12, 12, 40, 40, CREAM, width=width)]
    elif kind == "Triangle":
        body = [poly([(c, 6), (58, 54), (6, 54)], CREAM, width=width)]
    elif kind == "Diamond":
        body = [poly([(c, 4), (58, c), (c, 60), (6, c)], CREAM, width=width)]
    elif kind == "Star":
        body = [poly(star(c, c + 2, 28, 12), CREAM, width=width)]
    elif kind == "Cross":
        body = [poly([(24, 6), (40, 6), (40, 24), (58, 24), (58, 40), (40, 40), (40, 58),
                      (24, 58), (24, 40), (6, 40), (6, 24), (24, 24)], CREAM, width=width)]
    elif kind == "Hexagon":
        body = [poly(hex_corners(c, c, 27), CREAM, width=width)]
    else:
        body = [ellipse(c, c, 24, 24, CREAM, width=width),
                ellipse(c, c, 11, 11, OUTLINE, stroke=None)]
    return svg(DISPLAY, DISPLAY, f"player symbol: {kind.lower()}", body)


def veterancy(level):
    body = []
    if level <= 3:
        for i in range(level):
            y = 88 - i * 26
            body.append(outlined_line([(26, y), (64, y - 24), (102, y)], GOLD["mid"], 12))
            body.append(line([(30, y - 3), (64, y - 26)], GOLD["light"], 3))
    else:
        cy, rad = (50, 40) if level == 5 else (64, 46)
        body.append(poly(star(64, cy, rad, rad * 0.41), GOLD["mid"], width=4))
        body.append(poly([(64, cy - rad), (64 + rad * 0.17, cy - rad * 0.35), (64, cy)],
                         GOLD["light"], stroke=None))
        if level == 5:
            body.append(outlined_line([(30, 112), (64, 96), (98, 112)], GOLD["mid"], 10))
    return svg(ICON, ICON, f"veterancy level {level}", body)


GLYPH_W, GLYPH_H = 32, 48  # the digits of the numbers over units: their own narrow box
# Each glyph as strokes in a 0-1 box (x right, y down), drawn as thick lines so that a number
# reads at a glance over any ground.
GLYPHS = {
    "0": [[(0.2, 0.15), (0.8, 0.15), (0.8, 0.85), (0.2, 0.85), (0.2, 0.15)]],
    "1": [[(0.3, 0.3), (0.55, 0.15), (0.55, 0.85)], [(0.3, 0.85), (0.8, 0.85)]],
    "2": [[(0.2, 0.15), (0.8, 0.15), (0.8, 0.5), (0.2, 0.5), (0.2, 0.85), (0.8, 0.85)]],
    "3": [[(0.2, 0.15), (0.8, 0.15), (0.8, 0.85), (0.2, 0.85)], [(0.3, 0.5), (0.8, 0.5)]],
    "4": [[(0.2, 0.15), (0.2, 0.55), (0.8, 0.55)], [(0.7, 0.15), (0.7, 0.85)]],
    "5": [[(0.8, 0.15), (0.2, 0.15), (0.2, 0.5), (0.8, 0.5), (0.8, 0.85), (0.2, 0.85)]],
    "6": [[(0.8, 0.15), (0.2, 0.15), (0.2, 0.85), (0.8, 0.85), (0.8, 0.5), (0.2, 0.5)]],
    "7": [[(0.2, 0.15), (0.8, 0.15), (0.45, 0.85)]],
    "8": [[(0.2, 0.15), (0.8, 0.15), (0.8, 0.85), (0.2, 0.85), (0.2, 0.15)],
          [(0.2, 0.5), (0.8, 0.5)]],
    "9": [[(0.8, 0.5), (0.2, 0.5), (0.2, 0.15), (0.8, 0.15), (0.8, 0.85), (0.2, 0.85)]],
    "Plus": [[(0.15, 0.5), (0.85, 0.5)], [(0.5, 0.3), (0.5, 0.7)]],
    "Minus": [[(0.15, 0.5), (0.85, 0.5)]],
}


def glyph(name):
    """One digit or sign of a floating number or a status display: white with the outline, so
    the painter can tint it (the hit numbers red, the counters black on their badge)."""
    body = [outlined_line([(x * GLYPH_W, y * GLYPH_H) for x, y in stroke], "#ffffff", 6)
            for stroke in GLYPHS[name]]
    return svg(GLYPH_W, GLYPH_H, f"number glyph {name.lower()}", body)


# ---------------------------------------------------------------------------------------------
# The catalogue: every file and how it is made
# ---------------------------------------------------------------------------------------------

FACTION_VEHICLES = {
    "Germany": ["LRV", "APC", "Artillery", "MLRS", "AA", "Tank1", "Tank2", "Tank3"],
    "USA": ["LRV", "APC", "Artillery", "MLRS", "AA", "Tank1", "Tank2", "Tank3"],
    "SOVIET": ["LRV", "APC", "MLRS", "AA", "Tank1", "Tank2"],
}
FACTION_AIRCRAFT = {
    "Germany": ["Fighter", "AttackPlane", "Bomber", "AirTransport"],
    "USA": ["Fighter", "Bomber", "AirTransport"],
    "SOVIET": ["Fighter", "AttackPlane"],
}
SHIPS = ["AircraftCarrier", "Battleship", "Submarine", "Destroyer", "LanderTransport"]
# Infantry groups: root group, body/shadow prefix, figure kind, number of figures.
INFANTRY_GROUPS = {
    "german": [("Germany_Infantry", "gunner", 3), ("Germany_InfantryAT", "at", 2),
               ("Germany_Infantry_Elite", "elite", 2), ("Germany_InfantryENG", "eng", 1)],
    "usa": [("USA_Infantry", "gunner", 3), ("USA_InfantryAT", "at", 2),
            ("USA_Infantry_Elite", "elite", 2), ("USA_InfantryENG", "eng", 1)],
    "soviet": [("SOVIET_Infantry", "gunner", 3), ("SOVIET_InfantryENG", "eng", 1)],
}


def unit_files(group, what, parts):
    body, shadow, owner, flash, dust = parts
    out = {f"{group}_Shadow": svg(UNIT, UNIT, f"{what}: shadow", shadow),
           f"{group}_Owner": svg(UNIT, UNIT, f"{what}: owner colour layer", owner)}
    if flash:
        out[f"{group}_Muzzle"] = svg(UNIT, UNIT, f"{what}: muzzle flash", flash)
    if dust:
        out[f"{group}_Dust"] = svg(UNIT, UNIT, f"{what}: dust while moving", dust)
    return body, out


def figure_states(kind):
    states = ["stand", "run", "fire1"]
    return states + (["repair"] if kind == "eng" else []) + ["fire2"]


def catalogue():
    """Every picture by file name (without .svg) and a function that writes it."""
    files = {}
    for kind in GROUNDS:
        for v in (1, 2, 3):
            files[f"Ground_{kind}{v}"] = lambda k=kind, v=v: ground(k, v)
            files[f"Hill_{kind}{v}"] = lambda k=kind, v=v: hill(k, v)
    for v in range(1, 6):
        files[f"Deformation{v}"] = lambda v=v: deformation(v)
        files[f"Crater{v}"] = lambda v=v: crater(v)
    for v in (1, 2, 3):
        files[f"Water{v}"] = lambda v=v: water(v)
        files[f"Mountain{v}"] = lambda v=v: mountain(v)
    for v in range(1, 7):
        files[f"Forest{v}"] = lambda v=v: forest(v)
    files["Tile"] = tile
    files["Grid"] = grid_outline
    for n in range(64):
        bits = [(n >> d) & 1 for d in range(6)]
        files[f"Road_{pattern_name(bits)}"] = lambda b=bits: road(b)
        files[f"Bridge_{pattern_name(bits)}"] = lambda b=bits: bridge(b)
    for side in range(1, 7):
        files[f"Border_Side{side}"] = lambda s=side: border(s)
        files[f"RoadEnd_Side{side}"] = lambda s=side: road_end(s)
    for kind, variants in (("HQ", [1]), ("Airstrip", [1]), ("City", [1, 2, 3]), ("Bunker", [1]),
                           ("Harbor", [1]), ("StrategicPoint", [1])):
        for v in variants:
            name = f"Base_{kind}{v if kind == 'City' else ''}"
            files[name] = lambda k=kind, v=v: base_picture(k, v, False)
            files[name + "_Owner"] = lambda k=kind, v=v: base_picture(k, v, True)
    for n in range(1, 9):
        files[f"StartPosition{n}"] = lambda n=n: start_position(n)
    files["Spawner"] = lambda: spawner(False)
    files["Spawner_Owner"] = lambda: spawner(True)
    for kind in HIGHLIGHTS:
        files[f"Highlight_{kind}"] = lambda k=kind: highlight(k)
    files["SelectionMarker"] = lambda: selection_marker(False)
    files["SelectionMarker_Blocked"] = lambda: selection_marker(True)
    files["UnitSelection"] = unit_selection
    for kind in ("Health", "Moves", "Transport"):
        files[f"Display_{kind}"] = lambda k=kind: status_display(k)
    for kind in ("Fuel", "Ammo"):
        files[f"Warning_{kind}"] = lambda k=kind: warning(k)
    files["Highlight_Shade"] = cell_shade
    for kind in SYMBOLS:
        files[f"Symbol_{kind}"] = lambda k=kind: player_symbol(k)

    def add_unit(group, body_name, what, parts):
        body, extra = unit_files(group, what, parts)
        files[body_name] = lambda: svg(UNIT, UNIT, f"{what}: body", body)
        for name, text in extra.items():
            files[name] = lambda t=text: t

    for faction, kinds in FACTION_VEHICLES.items():
        for kind in kinds:
            group = f"{faction}_{kind}"
            body_name = group + ("_BodyA" if group == "Germany_LRV" else "_Body")
            add_unit(group, body_name, f"{faction} {kind}", vehicle_parts(faction, kind))
    for faction, kinds in FACTION_AIRCRAFT.items():
        for kind in kinds:
            group = f"{faction}_{kind}"
            add_unit(group, group + "_Body", f"{faction} {kind}", aircraft_parts(faction, kind))
    for kind in SHIPS:
        add_unit(kind, kind + "_Body", kind, ship_parts(kind))

    def figure_file(faction, kind, pose, what, layer):
        def write():
            body, owner = figure_parts(faction, kind, pose)
            return svg(FIGURE, FIGURE, what + (" owner colour layer" if layer else ""),
                       owner if layer else body)
        return write

    for faction, groups in INFANTRY_GROUPS.items():
        for prefix, kind, figures in groups:
            for state in figure_states(kind):
                if faction == "soviet" and kind == "eng" and state == "fire2":
                    continue
                for i, pose in enumerate(POSES[state]):
                    name = f"{faction}_infantry_{kind}_{state}_{i + 1}"
                    what = f"{faction} {kind}, {state} frame {i + 1}"
                    files[name] = figure_file(faction, kind, pose, what, False)
                    files[name + "_Owner"] = figure_file(faction, kind, pose, what, True)
            if faction == "soviet" and kind == "gunner":
                for state, poses in NO_AMMO.items():
                    for i, pose in enumerate(poses):
                        name = f"soviet_infantry_gunner_no_ammo_{state}_{i + 1}"
                        what = f"soviet gunner without ammunition, {state} frame {i + 1}"
                        files[name] = figure_file(faction, kind, pose, what, False)
                        files[name + "_Owner"] = figure_file(faction, kind, pose, what, True)
            for n in range(1, figures + 1):
                pose = NO_AMMO["stand"][0] if (faction, kind, n) == ("soviet", "gunner", 2) \
                    else POSES["stand"][0]
                what = f"{faction} {kind}, figure {n} at rest"
                files[f"{prefix}_Body{n}"] = figure_file(faction, kind, pose, what, False)
                files[f"{prefix}_Body{n}_Owner"] = figure_file(faction, kind, pose, what, True)
                files[f"{prefix}_Shadow{n}"] = figure_shadow

    for frame in range(3):
        files[f"Effect_MachineGun_{frame + 1}"] = lambda fr=frame: machine_gun(fr)
        files[f"Effect_Smoke_{frame + 1}"] = lambda fr=frame: smoke(fr, False)
        files[f"Effect_HeavySmoke_{frame + 1}"] = lambda fr=frame: smoke(fr, True)
    # Name: what it is, blast size, debris pieces, smoke colour, bursts side by side.
    blasts = {"ATExplosion": ("anti-tank explosion", 66, 0, SMOKE_DARK, 1),
              "RocketExplosion": ("rocket explosions", 44, 2, SMOKE_DARK, 3),
              "BomberExplosion": ("bomb explosions", 46, 3, SMOKE_DARK, 4),
              "ChopperExplosion": ("helicopter-fire explosions", 40, 1, SMOKE_DARK, 2),
              "A10Explosion": ("attack-plane explosions", 38, 2, SMOKE_DARK, 4),
              "VehicleExplosion": ("vehicle explosion", 96, 8, "#3c3a36", 1),
              "AircraftExplosion": ("aircraft explosion", 84, 6, SMOKE_LIGHT, 1)}
    for key, (what, size, debris, colour, bursts) in blasts.items():
        for frame in range(4):
            files[f"Effect_{key}_{frame + 1}"] = (
                lambda w=what, fr=frame, s=size, d=debris, c=colour, k=key, b=bursts:
                explosion(w, fr, 4, s, d, c, k, b))
    files["Effect_CruiseMissile"] = cruise_missile
    files["Effect_MissileAA"] = lambda: anti_air_missile("AA")
    files["Effect_MissileFighter"] = lambda: anti_air_missile("Fighter")
    for frame in range(2):
        files[f"Effect_Capture_{frame + 1}"] = lambda fr=frame: capture(fr)
        files[f"Effect_Repair_{frame + 1}"] = lambda fr=frame: repair(fr)
    files["Effect_Blood"] = blood
    for kind in ("Infantry", "LightArmor", "HeavyArmor", "Aircraft", "Naval"):
        files[f"Icon_{kind}"] = lambda k=kind: class_icon(k)
    for level in range(1, 6):
        files[f"Veterancy{level}"] = lambda lv=level: veterancy(lv)
    for name in GLYPHS:
        files[f"Digit_{name}"] = lambda n=name: glyph(n)
    return files


def main(argv, pictures=catalogue, program="hexfront_art.py"):
    """Writes every picture of a catalogue into the folder the command line names."""
    if len(argv) != 2:
        print(f"usage: {program} OUTPUT_FOLDER", file=sys.stderr)
        return 2
    out = argv[1]
    os.makedirs(out, exist_ok=True)
    files = pictures()
    for name in sorted(files):
        with open(os.path.join(out, name + ".svg"), "w", encoding="utf-8", newline="\n") as fh:
            fh.write(files[name]())
    print(f"{len(files)} pictures written to {out}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
