#!/usr/bin/env python3
"""Balance table of the built-in maps: seeded matches between hard computer players on each map.

    scripts/balance_maps.py [--build build] [--games 80] [--jobs 6] [MAP NAME ...]

Every slot is a hard computer. The seats turn round with the seed: the maps are made again from
their sources with every player moved on by the seed's number of seats (hexfront-mapsrc
--seat-shift), so each start position is played by each computer slot as often, and the
factions turn round too. What the table measures is then the map, not the slot's place in the
turn order. A game counts as a victory when the game declares its end (the
first player wins or loses everything); otherwise at the turn cap the player holding the most
bases wins it (a tie shares the game). The table gives per map the share of games ended by a
victory, the median length in rounds, and the share of games won from each start position,
marked "!" where a position wins more than twice its fair share.
"""

import argparse
import concurrent.futures
import json
import os
import re
import statistics
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SOURCES = os.path.join(ROOT, "assets", "maps-src")


def read_sources():
    maps = []
    for file in sorted(os.listdir(SOURCES)):
        if not file.endswith(".hexmap"):
            continue
        with open(os.path.join(SOURCES, file), encoding="utf-8") as text:
            source = text.read()
        name = re.search(r"^name (.+)$", source, re.M).group(1).strip()
        side = int(re.search(r"^side (\d+)", source, re.M).group(1))
        players = int(name[0])
        maps.append({"name": name, "side": side, "players": players,
                     "source": os.path.join(SOURCES, file)})
    return maps


def turn_cap(side):
    """Long enough for armies to cross the board a few times."""
    return max(30, 4 * side)


def seat_shift(game, seed):
    return seed % game["players"]


def build_seatings(mapsrc, maps, folder):
    """Every map with every seat shift, in folder/SHIFT/NAME."""
    for shift in range(max(m["players"] for m in maps)):
        sources = [m["source"] for m in maps if shift < m["players"]]
        subprocess.run([mapsrc, "build", "--out", os.path.join(folder, str(shift)),
                        "--seat-shift", str(shift)] + sources, check=True)


def play(sim, folder, game, seed):
    # The factions turn at their own pace, so that no start position always meets the first
    # slot with the same faction.
    turn = seed // game["players"]
    players = ",".join(
        "cpu:hard:%d" % ((slot + turn) % 3) for slot in range(game["players"]))
    document = os.path.join(folder, str(seat_shift(game, seed)), game["name"])
    command = [sim, "--map", document, "--players", players,
               "--seed", str(seed), "--max-turns", str(turn_cap(game["side"])), "--json"]
    done = subprocess.run(command, capture_output=True, text=True, check=False)
    if done.returncode != 0:
        raise RuntimeError("%s seed %d: %s" % (game["name"], seed, done.stderr.strip()))
    return json.loads(done.stdout)


def winning_slots(report, players):
    """The computer slots that won the game, each with its share of it."""
    outcome = report["outcome"]
    if outcome.startswith("victory of player"):
        return {report["judgedPlayer"]: 1.0}
    alive = [p for p in report["players"]
             if not (outcome.startswith("defeat of player")
                     and p["player"] == report["judgedPlayer"])]
    if outcome.startswith("defeat of player") and players == 2:
        return {alive[0]["player"]: 1.0}
    most = max(p["bases"] for p in alive)
    leaders = [p["player"] for p in alive if p["bases"] == most]
    return {player: 1.0 / len(leaders) for player in leaders}


def winning_positions(report, game, seed):
    """The start positions of the shipped map that won, each with its share."""
    shift = seat_shift(game, seed)
    n = game["players"]
    return {(slot - 1 - shift) % n + 1: share
            for slot, share in winning_slots(report, n).items()}


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default=os.path.join(ROOT, "build"))
    parser.add_argument("--games", type=int, default=80)
    parser.add_argument("--jobs", type=int, default=6)
    parser.add_argument("names", nargs="*")
    args = parser.parse_args()

    sim = os.path.join(args.build, "tools", "hexfront-sim", "hexfront-sim")
    mapsrc = os.path.join(args.build, "tools", "hexfront-mapsrc", "hexfront-mapsrc")
    maps = [m for m in read_sources() if not args.names or m["name"] in args.names]
    jobs = [(m, seed) for m in maps for seed in range(1, args.games + 1)]
    results = {m["name"]: [] for m in maps}
    breaches = 0
    with tempfile.TemporaryDirectory(prefix="hexfront-balance-") as folder:
        build_seatings(mapsrc, maps, folder)
        with concurrent.futures.ThreadPoolExecutor(max_workers=min(args.jobs, 6)) as pool:
            futures = {pool.submit(play, sim, folder, m, seed): (m, seed) for m, seed in jobs}
            for future in concurrent.futures.as_completed(futures):
                game, seed = futures[future]
                report = future.result()
                breaches += len(report["breaches"])
                results[game["name"]].append((report, winning_positions(report, game, seed)))

    print("| Map | Turn cap | Victories | Median rounds | Won from start 1, 2, ... |")
    print("|---|---|---|---|---|")
    unfair = 0
    for m in maps:
        reports = results[m["name"]]
        shares = [0.0] * m["players"]
        for _, won in reports:
            for position, share in won.items():
                shares[position - 1] += share
        ended = sum(1 for r, _ in reports if not r["outcome"].startswith("turn cap"))
        fair = 1.0 / m["players"]
        cells = []
        for share in shares:
            part = share / len(reports)
            flag = "!" if part > 2 * fair else ""
            if flag and "Injustice" not in m["name"]:
                unfair += 1
            cells.append("%d%%%s" % (round(100 * part), flag))
        print("| %s | %d | %d%% | %g | %s |" % (
            m["name"], turn_cap(m["side"]), round(100 * ended / len(reports)),
            statistics.median(r["turnsPlayed"] for r, _ in reports), " ".join(cells)))
    print("\n%d games, %d invariant breaches, %d start positions above twice their fair share"
          % (len(jobs), breaches, unfair))
    return 0 if breaches == 0 and unfair == 0 else 1


if __name__ == "__main__":
    sys.exit(main())
