#!/usr/bin/env python3
"""How the General computer level fares: seeded matches of General against hard, and of hard
against hard for comparison, on built-in maps of 2, 4 and 8 players, land and water, fog on.

    scripts/general_table.py [--build build] [--games 40] [--jobs 3] [--cap 100] [MAP NAME ...]

The seats alternate between the two levels (General, hard, General, ...), and every other game
the other way round (hard, General, ...), so each level plays each start position as often.
On boards of more than two players each level's seats form one team (team 1 for the level under
test, team 2 for the other), so that two Generals never fight each other. The factions turn
round with the seed. The game judges the end for the first seat, as it would for a human
there: the match ends when that player has won (no enemy unit, headquarters or airstrip left)
or has lost every unit, headquarters and airstrip. That verdict decides for the first seat's
side: its victory is its side's, its defeat the other side's, even while its team mates still
have units ("all foes out" counts the victories where the beaten side had no unit left at all).
At the turn cap (counted in rounds of every player) the level holding more units and bases
leads. The table gives per map the General side's win rate, the share of its games ended in a
victory before the cap, the share ended, and the credits left unspent at the end by each General
player (median and largest); then the same for hard against hard (the first seat's side as
"General").
"""

import argparse
import concurrent.futures
import json
import os
import statistics
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
MAPS = os.path.join(ROOT, "assets", "maps")
DEFAULT_MAPS = [
    "2P - Full Battlefront",  # land
    "2P - Big Lake Battle",  # water
    "4P - Roads to Victory",  # land
    "4P - Dueling Islands",  # water
    "8P - Total War",  # land and water
    "2P - Mountain Pass",  # land, narrow
]


def players_of(name):
    return int(name[0])


def lineup(name, game, first, second):
    """Seats alternate first/second; odd games swap them. Factions turn with the game; each
    level's seats are one team on boards of more than two players."""
    seats = []
    teamed = players_of(name) > 2
    for seat in range(players_of(name)):
        ours = (seat + game) % 2 == 0
        team = (1 if ours else 2) if teamed else 0
        seats.append((first if ours else second, (seat + game) % 3, team))
    return seats


def play(sim, name, game, levels, cap):
    seats = lineup(name, game, *levels)
    players = ",".join(f"cpu:{level}:{faction}:{team}" for level, faction, team in seats)
    out = subprocess.run([sim, "--map", os.path.join(MAPS, name), "--players", players,
                          "--seed", str(game + 1), "--max-turns", str(cap), "--fog", "on",
                          "--json"], capture_output=True, text=True, check=True)
    report = json.loads(out.stdout)
    # The side under test: the seats of the first level in this game's seating.
    ours = {i for i in range(len(seats)) if (i + game) % 2 == 0}
    theirs = set(range(len(seats))) - ours
    judged = report["judgedPlayer"] - 1
    judged_side, other_side = (ours, theirs) if judged in ours else (theirs, ours)
    units = {p["player"] - 1: p["units"] for p in report["players"]}
    ended = report["outcome"].startswith(("victory", "defeat"))
    # The game's verdict on the first seat decides for its side: its victory leaves no enemy
    # unit, headquarters or airstrip; its defeat ends the match as lost for its side, though
    # its team mates may still have units ("wiped" tells the games where they had none).
    winner = None
    if report["outcome"].startswith("victory"):
        winner = judged_side
    elif report["outcome"].startswith("defeat"):
        winner = other_side
    loser = theirs if winner == ours else ours
    wiped = winner is not None and all(units[i] == 0 for i in loser)
    if winner is not None:
        won = winner == ours
    else:
        # At the cap the side holding more units and bases leads.
        def strength(side):
            return sum(p["units"] + p["bases"] for p in report["players"]
                       if (p["player"] - 1) in side)
        won = strength(ours) > strength(theirs)
    our_side = ours
    credits = [p["credits"] for p in report["players"] if (p["player"] - 1) in our_side]
    return {"won": won, "ended": ended, "victory": winner == ours,
            "wiped": winner == ours and wiped, "credits": credits,
            "breaches": len(report.get("breaches", []))}


def table(sim, maps, games, jobs, cap, levels):
    rows = []
    with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
        for name in maps:
            results = list(pool.map(lambda g: play(sim, name, g, levels, cap), range(games)))
            credits = [c for r in results for c in r["credits"]]
            rows.append({
                "map": name,
                "win": sum(r["won"] for r in results) / games,
                "victory": sum(r["victory"] for r in results) / games,
                "wiped": sum(r["wiped"] for r in results) / games,
                "ended": sum(r["ended"] for r in results) / games,
                "credits_median": statistics.median(credits),
                "credits_max": max(credits),
                "breaches": sum(r["breaches"] for r in results),
            })
    return rows


def show(title, rows, games, cap):
    print(f"\n{title} ({games} games a map, fog on, cap {cap} rounds)")
    print(f"{'map':28} {'wins':>6} {'won by victory':>15} {'all foes out':>13} {'ended':>6} "
          f"{'credits med':>12} {'max':>7} {'breaches':>8}")
    for r in rows:
        print(f"{r['map']:28} {r['win']:6.0%} {r['victory']:15.0%} {r['wiped']:13.0%} "
              f"{r['ended']:6.0%} {r['credits_median']:12.0f} {r['credits_max']:7d} "
              f"{r['breaches']:8d}")
    n = len(rows)
    print(f"{'all':28} {sum(r['win'] for r in rows) / n:6.0%} "
          f"{sum(r['victory'] for r in rows) / n:15.0%} {sum(r['wiped'] for r in rows) / n:13.0%} "
          f"{sum(r['ended'] for r in rows) / n:6.0%}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default=os.path.join(ROOT, "build"))
    parser.add_argument("--games", type=int, default=40)
    parser.add_argument("--jobs", type=int, default=3)
    parser.add_argument("--cap", type=int, default=100)
    parser.add_argument("--only-general", action="store_true")
    parser.add_argument("maps", nargs="*", default=DEFAULT_MAPS)
    args = parser.parse_args()
    sim = os.path.join(args.build, "tools", "hexfront-sim", "hexfront-sim")
    general = table(sim, args.maps, args.games, args.jobs, args.cap, ("general", "hard"))
    show("General against hard", general, args.games, args.cap)
    if not args.only_general:
        hard = table(sim, args.maps, args.games, args.jobs, args.cap, ("hard", "hard"))
        show("Hard against hard (the first seat's side)", hard, args.games, args.cap)
    breaches = sum(r["breaches"] for r in general)
    return 1 if breaches else 0


if __name__ == "__main__":
    sys.exit(main())
