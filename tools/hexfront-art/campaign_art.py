#!/usr/bin/env python3
"""Writes the campaign's pictures as SVG: the tutorial help pages (each shows the control it
teaches on a few cells of the board), the nine mission backgrounds (a landscape of the mission's
ground), the lock and selection marker of the mission list, the bar under its chosen tab and the
campaign-complete emblem.

The style is the battlefield's (assets/ART.md): flat colour fields with one highlight and one
shade, the dark olive-black outline, light from the upper left, shadows down and to the right,
no text. Run it with the folder to write into (assets/images/campaign); the output is the same
byte for byte on every run.
"""

import math
import os
import sys

OUTLINE = "#1c1f18"
CREAM = "#f4ecd0"
GRASS = ("#9fb966", "#86a152", "#6a8440")
WATER = ("#6ea0c8", "#3f77a3", "#2d5b82")
ROAD = ("#cdbd9c", "#b7a582", "#6d5c44")
ROCK = ("#b3b0a8", "#8c8980", "#5f5c55")
GOLD = ("#f3d46a", "#d6a936", "#8f6b1a")
FOREST = ("#5f7d3c", "#4a6530", "#344a22")
SKY = ("#dfe6e4", "#c4d0cf")
USA = ("#a89d66", "#7d7448", "#554e2f")
GERMANY = ("#9aa08a", "#737a66", "#4b5043")
SOVIET = ("#6f8f5a", "#4f6a3e", "#344629")
NAVY = ("#a9b2b8", "#7d878f", "#535b61")
FIRE = ("#fff1a8", "#f08a24")
HIGHLIGHT = "#f4ecd0"


def svg(width, height, body):
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
        f'viewBox="0 0 {width} {height}">\n{body}</svg>\n'
    )


def poly(points, fill, line=3.0, extra=""):
    pts = " ".join(f"{x:.1f},{y:.1f}" for x, y in points)
    stroke = f' stroke="{OUTLINE}" stroke-width="{line}" stroke-linejoin="round"' if line else ""
    return f'<polygon points="{pts}" fill="{fill}"{stroke}{extra}/>\n'


def hex_points(cx, cy, r):
    return [(cx + r * math.cos(math.radians(90 + 60 * k)), cy + r * math.sin(math.radians(90 + 60 * k)))
            for k in range(6)]


def cell(cx, cy, r, tones, lit=False):
    body = poly(hex_points(cx, cy, r), tones[1], 2.0)
    body += poly(hex_points(cx - r * 0.08, cy - r * 0.08, r * 0.6), tones[0], 0, ' opacity="0.45"')
    if lit:
        body += poly(hex_points(cx, cy, r * 0.9), "none", 0,
                     f' stroke="{HIGHLIGHT}" stroke-width="5" stroke-dasharray="10 6"')
    return body


def board(cols, rows, r, x0, y0, paint=None, lit=()):
    """A patch of pointy-top cells; `paint` picks the tones of a cell, `lit` lists lit cells."""
    body = ""
    w = math.sqrt(3) * r
    for row in range(rows):
        for col in range(cols):
            cx = x0 + col * w + (w / 2 if row % 2 else 0)
            cy = y0 + row * r * 1.5
            tones = paint(col, row) if paint else GRASS
            body += cell(cx, cy, r, tones, (col, row) in lit)
    return body


def centre(col, row, r, x0, y0):
    w = math.sqrt(3) * r
    return x0 + col * w + (w / 2 if row % 2 else 0), y0 + row * r * 1.5


def shadow(cx, cy, rx, ry):
    return f'<ellipse cx="{cx + 6:.1f}" cy="{cy + 6:.1f}" rx="{rx}" ry="{ry}" fill="#000" opacity="0.33"/>\n'


def tank(cx, cy, paint, scale=1.0, facing=1):
    s = scale
    f = facing
    body = shadow(cx, cy + 14 * s, 34 * s, 9 * s)
    body += poly([(cx - 34 * s, cy + 4 * s), (cx + 34 * s, cy + 4 * s), (cx + 28 * s, cy + 18 * s),
                  (cx - 28 * s, cy + 18 * s)], paint[2])
    body += poly([(cx - 30 * s, cy - 8 * s), (cx + 30 * s, cy - 8 * s), (cx + 34 * s, cy + 4 * s),
                  (cx - 34 * s, cy + 4 * s)], paint[1])
    body += poly([(cx - 14 * s, cy - 20 * s), (cx + 12 * s, cy - 20 * s), (cx + 16 * s, cy - 8 * s),
                  (cx - 16 * s, cy - 8 * s)], paint[0])
    body += poly([(cx + f * 12 * s, cy - 16 * s), (cx + f * 44 * s, cy - 17 * s),
                  (cx + f * 44 * s, cy - 12 * s), (cx + f * 12 * s, cy - 11 * s)], paint[1], 2.0)
    return body


def soldier(cx, cy, paint, scale=1.0):
    s = scale
    body = shadow(cx, cy + 18 * s, 12 * s, 4 * s)
    body += poly([(cx - 8 * s, cy - 6 * s), (cx + 8 * s, cy - 6 * s), (cx + 6 * s, cy + 18 * s),
                  (cx - 6 * s, cy + 18 * s)], paint[1])
    body += f'<circle cx="{cx:.1f}" cy="{cy - 13 * s:.1f}" r="{7 * s:.1f}" fill="{paint[0]}" stroke="{OUTLINE}" stroke-width="2"/>\n'
    body += poly([(cx + 4 * s, cy - 2 * s), (cx + 22 * s, cy - 8 * s), (cx + 23 * s, cy - 5 * s),
                  (cx + 5 * s, cy + 2 * s)], paint[2], 1.5)
    return body


def squad(cx, cy, paint, scale=1.0):
    return soldier(cx - 12 * scale, cy, paint, scale) + soldier(cx + 10 * scale, cy + 4 * scale, paint, scale)


def boat(cx, cy, paint, scale=1.0, cargo=False):
    s = scale
    body = poly([(cx - 40 * s, cy - 6 * s), (cx + 34 * s, cy - 6 * s), (cx + 44 * s, cy - 14 * s),
                 (cx + 30 * s, cy + 10 * s), (cx - 36 * s, cy + 10 * s)], paint[1])
    body += poly([(cx - 36 * s, cy - 14 * s), (cx + 30 * s, cy - 14 * s), (cx + 34 * s, cy - 6 * s),
                  (cx - 40 * s, cy - 6 * s)], paint[0])
    if cargo:
        body += tank(cx - 4 * s, cy - 26 * s, USA, 0.45 * s)
    return body


def base(cx, cy, roof, wall):
    body = shadow(cx, cy + 16, 34, 8)
    body += poly([(cx - 30, cy - 10), (cx + 30, cy - 10), (cx + 30, cy + 16), (cx - 30, cy + 16)], wall)
    body += poly([(cx - 36, cy - 10), (cx, cy - 34), (cx + 36, cy - 10)], roof)
    return body


def flag(cx, cy, colour):
    body = f'<line x1="{cx}" y1="{cy}" x2="{cx}" y2="{cy - 60}" stroke="{OUTLINE}" stroke-width="4"/>\n'
    body += poly([(cx, cy - 60), (cx + 36, cy - 50), (cx, cy - 40)], colour)
    return body


def cursor(x, y, scale=1.0):
    s = scale
    return poly([(x, y), (x, y + 34 * s), (x + 9 * s, y + 26 * s), (x + 16 * s, y + 40 * s),
                 (x + 22 * s, y + 37 * s), (x + 15 * s, y + 23 * s), (x + 26 * s, y + 22 * s)], CREAM)


def arrow(points, colour=CREAM):
    path = " ".join(f"{x:.1f},{y:.1f}" for x, y in points)
    (x1, y1), (x2, y2) = points[-2], points[-1]
    a = math.atan2(y2 - y1, x2 - x1)
    head = [(x2 + 14 * math.cos(a), y2 + 14 * math.sin(a)),
            (x2 + 12 * math.cos(a + 2.3), y2 + 12 * math.sin(a + 2.3)),
            (x2 + 12 * math.cos(a - 2.3), y2 + 12 * math.sin(a - 2.3))]
    body = f'<polyline points="{path}" fill="none" stroke="{OUTLINE}" stroke-width="11" stroke-linecap="round" stroke-linejoin="round"/>\n'
    body += f'<polyline points="{path}" fill="none" stroke="{colour}" stroke-width="6" stroke-linecap="round" stroke-linejoin="round"/>\n'
    return body + poly(head, colour)


def burst(cx, cy, r):
    pts = []
    for k in range(16):
        rr = r if k % 2 == 0 else r * 0.5
        a = math.radians(k * 22.5)
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return poly(pts, FIRE[1]) + poly([(x * 0.5 + cx * 0.5, y * 0.5 + cy * 0.5) for x, y in pts], FIRE[0], 0)


def coin(cx, cy):
    body = f'<ellipse cx="{cx}" cy="{cy + 4}" rx="22" ry="9" fill="{GOLD[2]}" stroke="{OUTLINE}" stroke-width="2.5"/>\n'
    return body + f'<ellipse cx="{cx}" cy="{cy}" rx="22" ry="9" fill="{GOLD[0]}" stroke="{OUTLINE}" stroke-width="2.5"/>\n'


W, H, R = 480, 270, 46
X0, Y0 = 48, 50


def page(body_of):
    return svg(W, H, f'<rect width="{W}" height="{H}" fill="{GRASS[2]}"/>\n' + body_of())


def water_left(col, row):
    return WATER if col <= 1 else GRASS


def help_pages():
    pages = {}

    def select():
        b = board(5, 4, R, X0, Y0, lit={(1, 1)})
        x, y = centre(1, 1, R, X0, Y0)
        b += tank(x, y, USA)
        ex, ey = centre(3, 2, R, X0, Y0)
        b += squad(ex, ey, GERMANY)
        return b + cursor(x + 8, y - 4)

    def move():
        lit = {(1, 1), (2, 1), (1, 2), (2, 0), (0, 1), (2, 2)}
        b = board(5, 4, R, X0, Y0, lit=lit)
        x, y = centre(0, 1, R, X0, Y0)
        b += tank(x, y, USA)
        tx, ty = centre(2, 2, R, X0, Y0)
        b += arrow([(x + 30, y + 10), (tx - 40, ty - 10), (tx - 12, ty)])
        return b + cursor(tx + 4, ty - 6)

    def attack():
        b = board(5, 4, R, X0, Y0)
        x, y = centre(1, 1, R, X0, Y0)
        b += tank(x, y, USA)
        ex, ey = centre(2, 1, R, X0, Y0)
        b += tank(ex + 10, ey, GERMANY, 1.0, -1)
        b += burst(ex + 10, ey - 10, 34)
        return b + cursor(ex + 20, ey + 4)

    def capture():
        b = board(5, 4, R, X0, Y0)
        x, y = centre(2, 1, R, X0, Y0)
        b += base(x, y + 6, "#9b5a3c", ROAD[0])
        b += squad(x, y + 34, USA, 0.9)
        return b + flag(x + 40, y + 20, CREAM)

    def income():
        b = board(5, 4, R, X0, Y0)
        for col, row in ((1, 1), (3, 2)):
            x, y = centre(col, row, R, X0, Y0)
            b += base(x, y + 6, "#9b5a3c", ROAD[0])
        for k in range(4):
            b += coin(370, 120 - k * 12)
        return b + arrow([(250, 140), (320, 120)], GOLD[0])

    def recruit():
        b = board(5, 4, R, X0, Y0)
        x, y = centre(1, 1, R, X0, Y0)
        b += base(x, y + 6, "#6d5c44", GERMANY[0])
        b += poly([(250, 40), (450, 40), (450, 230), (250, 230)], "#3a3f33")
        for k, paint in enumerate((USA, USA, USA)):
            yy = 70 + k * 55
            b += poly([(265, yy - 20), (435, yy - 20), (435, yy + 25), (265, yy + 25)], "#5a604f", 2.0)
            b += (squad(300, yy, paint, 0.7) if k < 2 else tank(305, yy + 4, paint, 0.5))
            b += coin(400, yy + 2)
        return b + cursor(330, 100)

    def harbor():
        b = board(5, 4, R, X0, Y0, paint=water_left)
        x, y = centre(2, 1, R, X0, Y0)
        b += base(x, y + 6, "#5f6f7c", NAVY[0])
        bx, by = centre(1, 2, R, X0, Y0)
        b += boat(bx, by, NAVY)
        return b + cursor(x + 10, y)

    def board_up():
        b = board(5, 4, R, X0, Y0, paint=water_left)
        bx, by = centre(1, 1, R, X0, Y0)
        b += boat(bx, by, NAVY)
        tx, ty = centre(3, 1, R, X0, Y0)
        b += tank(tx, ty, USA, 0.8, -1)
        return b + arrow([(tx - 34, ty + 4), (bx + 40, by - 4)])

    def unload():
        b = board(5, 4, R, X0, Y0, paint=water_left)
        bx, by = centre(1, 1, R, X0, Y0)
        b += boat(bx, by, NAVY, 1.0, True)
        tx, ty = centre(3, 2, R, X0, Y0)
        b += arrow([(bx + 40, by + 4), (tx - 20, ty)])
        return b + cell(tx, ty, R, GRASS, True)

    makers = {
        "Help_Select": select, "Help_Move": move, "Help_Attack": attack,
        "Help_Capture": capture, "Help_Income": income, "Help_Recruit": recruit,
        "Help_Harbor": harbor, "Help_Board": board_up, "Help_Unload": unload,
    }
    for name, make in makers.items():
        pages[name] = page(make)
    return pages


BW, BH = 900, 340


def hills(y, amplitude, tones, seed):
    pts = [(0, BH)]
    for k in range(0, 11):
        x = k * BW / 10
        pts.append((x, y - amplitude * (0.5 + 0.5 * math.sin(k * 1.3 + seed))))
    pts.append((BW, BH))
    return poly(pts, tones[1], 3.0) + poly(pts[1:-1] + [(BW, y + 14), (0, y + 14)], tones[0], 0, ' opacity="0.35"')


def trees(y, count, seed, tones=FOREST):
    body = ""
    for k in range(count):
        x = (k * 97 + seed * 53) % BW
        s = 0.7 + ((k * 37 + seed) % 5) / 10
        body += shadow(x, y + 4, 16 * s, 5 * s)
        body += poly([(x, y - 56 * s), (x + 18 * s, y), (x - 18 * s, y)], tones[1 if k % 2 else 0], 2.5)
    return body


def river(y, width, tones=WATER):
    pts = [(0, y), (BW * 0.3, y - 12), (BW * 0.6, y + 10), (BW, y - 6),
           (BW, y - 6 + width), (BW * 0.6, y + 10 + width), (BW * 0.3, y - 12 + width), (0, y + width)]
    return poly(pts, tones[1]) + poly(pts[:4] + [(BW, y + 4), (0, y + 10)], tones[0], 0, ' opacity="0.5"')


def sky(top, bottom):
    return f'<rect width="{BW}" height="{BH}" fill="{top}"/>\n<rect y="{BH * 0.45}" width="{BW}" height="{BH * 0.55}" fill="{bottom}"/>\n'


def backgrounds():
    scenes = []
    # 1: the river crossing and its bridge
    s = sky(*SKY) + hills(170, 40, GRASS, 0) + river(230, 40)
    s += poly([(380, 226), (520, 226), (520, 244), (380, 244)], ROAD[1]) + tank(300, 290, GERMANY, 1.2)
    scenes.append(s + squad(640, 200, SOVIET, 1.0))
    # 2: the ridge of woods and hills
    s = sky(*SKY) + hills(150, 70, ROCK, 1) + hills(220, 40, GRASS, 2) + trees(230, 9, 2)
    scenes.append(s + tank(200, 300, GERMANY, 1.3) + tank(420, 305, GERMANY, 1.1))
    # 3: the landing on a beach
    s = sky(*SKY) + poly([(0, 200), (BW, 180), (BW, BH), (0, BH)], "#e4cf98") + river(260, 80)
    scenes.append(s + boat(250, 290, NAVY, 1.6, True) + squad(520, 220, USA, 1.2) + base(760, 170, "#9b5a3c", ROAD[0]))
    # 4: the bay and the headland
    s = sky(*SKY) + poly([(0, 190), (BW, 190), (BW, BH), (0, BH)], WATER[1]) + hills(210, 60, GRASS, 3)
    scenes.append(s + boat(300, 280, NAVY, 1.8) + boat(620, 300, NAVY, 1.4) + base(780, 160, "#6d5c44", GERMANY[0]))
    # 5: the steppe, wide open under the sky
    s = sky("#e8e0c8", "#d8cfa8") + hills(230, 15, ("#c9c08a", "#b3a970", "#8f8655"), 4)
    scenes.append(s + tank(250, 290, SOVIET, 1.3) + tank(450, 300, SOVIET, 1.2) + tank(650, 290, SOVIET, 1.1))
    # 6: the forest country
    s = sky(*SKY) + hills(200, 50, GRASS, 5) + trees(220, 14, 6) + trees(300, 10, 7)
    scenes.append(s + tank(460, 310, SOVIET, 1.2))
    # 7: the islands
    s = sky(*SKY) + poly([(0, 160), (BW, 160), (BW, BH), (0, BH)], WATER[1])
    for x, w in ((150, 120), (480, 160), (780, 100)):
        s += poly([(x - w, 220), (x - w * 0.5, 190), (x + w * 0.5, 190), (x + w, 220)], GRASS[1])
    scenes.append(s + boat(330, 290, NAVY, 1.6) + trees(205, 4, 8))
    # 8: the broad river line
    s = sky(*SKY) + hills(160, 30, GRASS, 6) + river(200, 70)
    s += poly([(0, 270), (BW, 270), (BW, BH), (0, BH)], GRASS[1])
    scenes.append(s + tank(220, 310, USA, 1.2) + tank(420, 315, USA, 1.2) + squad(620, 300, USA, 1.2))
    # 9: the capital of bunkers
    s = sky("#d8d4cc", "#b9b5aa") + hills(230, 20, ROCK, 7)
    for k in range(7):
        x = 80 + k * 125
        h = 60 + (k * 37) % 70
        s += poly([(x - 40, 240), (x - 40, 240 - h), (x + 40, 240 - h), (x + 40, 240)], ROCK[1 + k % 2])
    s += poly([(330, 250), (570, 250), (540, 215), (360, 215)], ROCK[2])
    scenes.append(s + tank(200, 310, SOVIET, 1.3) + tank(700, 305, SOVIET, 1.2) + burst(460, 150, 40))
    return {f"Campaign_Mission{k + 1}": svg(BW, BH, body) for k, body in enumerate(scenes)}


def emblems():
    lock = svg(64, 64, f'<rect x="14" y="28" width="36" height="28" rx="4" fill="{ROCK[1]}" stroke="{OUTLINE}" stroke-width="3"/>\n'
               f'<path d="M20 28 V20 A12 12 0 0 1 44 20 V28" fill="none" stroke="{OUTLINE}" stroke-width="8"/>\n'
               f'<path d="M20 28 V20 A12 12 0 0 1 44 20 V28" fill="none" stroke="{ROCK[0]}" stroke-width="4"/>\n'
               f'<circle cx="32" cy="40" r="5" fill="{OUTLINE}"/>\n')
    marker = svg(32, 64, poly([(4, 6), (28, 32), (4, 58)], GOLD[0]))
    # The bar under the chosen side's tab.
    tab = svg(200, 12, poly([(3, 2), (197, 2), (197, 10), (3, 10)], GOLD[1], 2.0)
              + poly([(6, 4), (194, 4), (194, 6), (6, 6)], GOLD[0], 0))
    star = []
    for k in range(10):
        r = 120 if k % 2 == 0 else 50
        a = math.radians(-90 + k * 36)
        star.append((320 + r * math.cos(a), 150 + r * math.sin(a)))
    complete = svg(640, 300, f'<circle cx="320" cy="150" r="140" fill="{GOLD[1]}" stroke="{OUTLINE}" stroke-width="4"/>\n'
                   + poly(star, GOLD[0], 4.0) + poly([(p[0] * 0.6 + 128, p[1] * 0.6 + 60) for p in star], CREAM, 0, ' opacity="0.4"'))
    return {"Campaign_Lock": lock, "Campaign_Marker": marker, "Campaign_Tab": tab,
            "Campaign_Complete": complete}


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: campaign_art.py OUTPUT_FOLDER")
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    pictures = {**help_pages(), **backgrounds(), **emblems()}
    for name, text in sorted(pictures.items()):
        with open(os.path.join(out, name + ".svg"), "w", encoding="utf-8", newline="\n") as f:
            f.write(text)
    print(f"{len(pictures)} pictures written to {out}")


if __name__ == "__main__":
    main()
