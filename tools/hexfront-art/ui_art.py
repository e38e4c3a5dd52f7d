#!/usr/bin/env python3
"""Writes the match panels' own pictures as SVG, in the battlefield's style (assets/ART.md):
the marks of the map list (warning, chosen map), the human and computer icons of the setup
rows, the deploy marker of a passenger row, the three faction emblems of the turn panels, the
victory and defeat pictures and the plain fill of the health bar.

    ui_art.py OUTPUT_FOLDER        (assets/ui/match)

Icons that a button tints with its text colour are drawn in white and light grey; everything
else carries its own colours. The output is the same byte for byte on every run.
"""

import sys

from hexfront_art import main as art_main
from hexfront_art import (CREAM, FACTIONS, GOLD, ICON, OUTLINE, ellipse, line, marking,
                          outlined_line, poly, rect, star, svg)

WHITE = "#ffffff"
SHADE = "#b4b4b4"  # the shaded tone of a white icon: the tint darkens it with the rest
WARNING = {"light": "#f6d35a", "mid": "#e0a92c"}
DEFEAT = {"light": "#b9b5aa", "mid": "#8c8980", "dark": "#5f5c55"}


def shadow(points):
    """The cast shadow of a shape, down and to the right."""
    return poly([(x + 5, y + 6) for x, y in points], "#000000", stroke=None,
                extra=' opacity="0.33"')


def warning_mark():
    """A damaged map in the list: a yellow sign with an exclamation bar and dot."""
    sign = [(64, 10), (120, 110), (8, 110)]
    body = [shadow(sign), poly(sign, WARNING["mid"], width=4),
            poly([(64, 10), (36, 60), (64, 44)], WARNING["light"], stroke=None),
            rect(56, 40, 16, 42, OUTLINE, stroke=None, r=6),
            ellipse(64, 96, 9, 9, OUTLINE, stroke=None)]
    return svg(ICON, ICON, "warning mark of a map that cannot be played", body)


def selection_mark():
    """The chosen map: a gold pointer."""
    arrow = [(18, 16), (112, 64), (18, 112), (40, 64)]
    body = [shadow(arrow), poly(arrow, GOLD["mid"], width=4),
            poly([(18, 16), (112, 64), (40, 64)], GOLD["light"], stroke=None),
            poly(arrow, "none", width=4)]
    return svg(ICON, ICON, "chosen map marker", body)


def human_icon():
    """A soldier's head and shoulders under a helmet, in white for the button to tint."""
    body = [f'<path d="M18,120 Q20,80 64,78 Q108,80 110,120 Z" fill="{WHITE}" '
            f'stroke="{OUTLINE}" stroke-width="4"/>',
            f'<path d="M64,78 Q104,82 110,120 L80,120 Z" fill="{SHADE}"/>',
            ellipse(64, 56, 22, 25, WHITE, width=4),
            f'<path d="M34,50 Q36,14 64,14 Q92,14 94,50 Z" fill="{WHITE}" '
            f'stroke="{OUTLINE}" stroke-width="4"/>',
            f'<path d="M64,14 Q92,14 94,50 L72,50 Z" fill="{SHADE}"/>',
            line([(28, 50), (100, 50)], OUTLINE, 6)]
    return svg(ICON, ICON, "human player", body)


def computer_icon():
    """A field radio's screen on its stand, in white for the button to tint."""
    body = [rect(14, 16, 100, 72, WHITE, r=8, width=4),
            rect(24, 26, 80, 52, SHADE, r=4, width=3),
            line([(32, 62), (48, 46), (62, 58), (80, 38), (96, 48)], OUTLINE, 5),
            poly([(50, 88), (78, 88), (86, 108), (42, 108)], WHITE, width=4),
            rect(28, 106, 72, 10, SHADE, r=4, width=4)]
    return svg(ICON, ICON, "computer player", body)


def deploy_marker():
    """The passenger chosen to unload: a gold arrow down onto the ground."""
    arrow = [(46, 10), (82, 10), (82, 56), (106, 56), (64, 100), (22, 56), (46, 56)]
    body = [shadow(arrow), poly(arrow, GOLD["mid"], width=4),
            poly([(46, 10), (64, 10), (64, 100), (22, 56), (46, 56)], GOLD["light"], stroke=None),
            poly(arrow, "none", width=4),
            outlined_line([(20, 116), (108, 116)], CREAM, 6)]
    return svg(ICON, ICON, "unload marker", body)


def faction_emblem(faction):
    """A faction's round badge: its paint with a lit rim and its marking in the middle."""
    paint = FACTIONS[faction]
    body = [ellipse(69, 70, 56, 56, "#000000", stroke=None, extra=' opacity="0.33"'),
            ellipse(64, 64, 56, 56, paint["mid"], width=4),
            f'<path d="M22,46 A46,46 0 0 1 82,20" fill="none" stroke="{paint["light"]}" '
            f'stroke-width="8" stroke-linecap="round"/>',
            ellipse(64, 64, 44, 44, "none", stroke=paint["dark"], width=4)]
    body += marking(paint["mark"], 64, 64, 30)
    return svg(ICON, ICON, f"{faction} emblem", body)


def victory():
    """A gold star medal on a cream ribbon."""
    ribbon = [(40, 8), (88, 8), (78, 58), (50, 58)]
    medal = star(64, 82, 42, 18)
    body = [shadow(ribbon), poly(ribbon, CREAM, width=4),
            poly([(58, 8), (70, 8), (66, 58), (62, 58)], "#c0392b", stroke=None),
            shadow(medal), poly(medal, GOLD["mid"], width=4),
            poly([(64, 40), (64, 82), (24, 68)], GOLD["light"], stroke=None),
            poly(medal, "none", width=4),
            ellipse(64, 82, 12, 12, GOLD["dark"], width=3)]
    return svg(ICON, ICON, "victory", body)


def defeat():
    """A torn grey flag on a broken pole."""
    cloth = [(40, 18), (108, 26), (96, 42), (110, 58), (84, 62), (92, 76), (40, 70)]
    body = [shadow(cloth), poly(cloth, DEFEAT["light"], width=4),
            poly([(40, 48), (104, 54), (84, 62), (92, 76), (40, 70)], DEFEAT["mid"], stroke=None),
            poly(cloth, "none", width=4),
            outlined_line([(38, 14), (38, 84)], DEFEAT["dark"], 7),
            outlined_line([(42, 94), (30, 120)], DEFEAT["dark"], 7),
            outlined_line([(14, 120), (114, 120)], DEFEAT["mid"], 4)]
    return svg(ICON, ICON, "defeat", body)


def fill():
    """Plain white, stretched over a bar and tinted with its colour."""
    return svg(16, 16, "plain fill", [rect(0, 0, 16, 16, WHITE, stroke=None)])


def catalogue():
    files = {
        "Mark_Warning": warning_mark,
        "Mark_Selection": selection_mark,
        "Icon_Human": human_icon,
        "Icon_Computer": computer_icon,
        "DeployMarker": deploy_marker,
        "Mission_Victory": victory,
        "Mission_Defeat": defeat,
        "Fill": fill,
    }
    for faction, name in (("Germany", "Germany"), ("USA", "USA"), ("SOVIET", "Soviet")):
        files[f"Faction_{name}"] = lambda fa=faction: faction_emblem(fa)
    return files


if __name__ == "__main__":
    sys.exit(art_main(sys.argv, catalogue, "ui_art.py"))
