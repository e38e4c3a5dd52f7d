#!/usr/bin/env python3
"""How the General computer level fares: seeded matches of General against hard, and of hard
against hard for comparison, on built-in maps of 2, 4 and 8 players, land and water, fog on.

    scripts/general_table.py [--build build] [--games 40] [--jobs 3] [--cap 100] [MAP NAME ...]

The seats alternate between the two levels (General, hard, General, ...), and every other game
the other way round (hard, General, ...), so each level plays each start position as often.
The factions turn round with the seed. A game is won by a level when the game declares its end
with only that level's players left standing; at the turn cap the level holding more units and
bases leads. The table gives per map the General side's win rate, the share of its games ended
in a victory before the cap, and the credits left unspent at the end by each General player
(median and largest); then the same for hard against hard (the first seat's side as "General").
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
    """Seats alternate first/second; odd games swap them. Factions turn with the game."""
    seats = []
    for seat in range(players_of(name)):
        level = first if (seat + game) % 2 == 0 else second
        seats.append((level, (seat + game) % 3))
    return seats


def play(sim, name, game, levels, cap):
    seats = lineup(name, game, *levels)
    players = ",".join(f"cpu:{level}:{faction}" for level, faction in seats)
    out = subprocess.run([sim, "--map", os.path.join(MAPS, name), "--players", players,
                          "--seed", str(game + 1), "--max-turns", str(cap), "--fog", "on",
                          "--json"], capture_output=True, text=True, check=True)
    report = json.loads(out.stdout)
    # The side under test: the seats of the first level in this game's seating.
    ours = [i for i in range(len(seats)) if (i + game) % 2 == 0]
    standing = [p for p in report["players"] if p["units"] > 0 or p["bases"] > 0]
    ended = not report["outcome"].startswith("turn cap") and report["outcome"] != "stalled"
    our_side = {p["player"] - 1 for p in report["players"]} & set(ours)
    left = {p["player"] - 1 for p in standing}
    if ended:
        won = left <= our_side and bool(left)
    else:
        def strength(side):
            return sum(p["units"] + p["bases"] for p in report["players"]
                       if (p["player"] - 1) in side)
        won = strength(our_side) > strength(set(range(len(seats))) - our_side)
    credits = [p["credits"] for p in report["players"] if (p["player"] - 1) in our_side]
    return {"won": won, "ended": ended, "victory": ended and won, "credits": credits,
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
                "ended": sum(r["ended"] for r in results) / games,
                "credits_median": statistics.median(credits),
                "credits_max": max(credits),
                "breaches": sum(r["breaches"] for r in results),
            })
    return rows


def show(title, rows, games, cap):
    print(f"\n{title} ({games} games a map, fog on, cap {cap} player-turns)")
    print(f"{'map':28} {'wins':>6} {'won by victory':>15} {'ended':>6} {'credits med':>12} "
          f"{'max':>7} {'breaches':>8}")
    for r in rows:
        print(f"{r['map']:28} {r['win']:6.0%} {r['victory']:15.0%} {r['ended']:6.0%} "
              f"{r['credits_median']:12.0f} {r['credits_max']:7d} {r['breaches']:8d}")
    n = len(rows)
    print(f"{'all':28} {sum(r['win'] for r in rows) / n:6.0%} "
          f"{sum(r['victory'] for r in rows) / n:15.0%} {sum(r['ended'] for r in rows) / n:6.0%}")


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
