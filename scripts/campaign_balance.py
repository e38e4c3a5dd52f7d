#!/usr/bin/env python3
"""Win rates of the campaign's missions: seeded computer matches with hexfront-sim.

    scripts/campaign_balance.py [--build build] [--seeds 20] [--jobs 3] [--max-turns T]
                                [MISSION ...]

The human's side is played by a hard computer, every other slot by a computer of the difficulty
measured (easy, normal, hard), with the factions of the mission's line-up, fog of war on,
unlimited fuel and ammunition and the campaign's starting credits, as a mission starts in the
game. A mission counts as won when the game declares the human's side victorious before the
turn cap; a defeat or the turn cap is a loss. The coalition plays its own copies of the alliance's maps from their
last start position: its documents are made again from the sources with that position moved to
the first seat and the others after it in turn order, so the game judges the human's side and
the round goes as it does in the game, where the human moves first. MISSION names pick rows
("T1", "A5", "C3", ...); without any, every mission is played. The table is printed as Markdown.
"""

import argparse
import concurrent.futures
import json
import os
import re
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SOURCES = os.path.join(ROOT, "assets", "maps-src", "campaign")
DIFFICULTIES = ("easy", "normal", "hard")
# The campaign's starting credits: the scenario choice's initial entry.
CREDITS = 1000

# Row name, map, human faction, computer faction, whether the human takes the last start
# position; as the game's mission table has them.
MISSIONS = [
    ("T1", "Tutorial1", 1, 0, False),
    ("T2", "Tutorial2", 1, 0, False),
    ("T3", "Tutorial3", 1, 0, False),
    ("A1", "Mission1", 0, 2, False),
    ("A2", "Mission2", 0, 2, False),
    ("A3", "Mission3", 1, 0, False),
    ("A4", "Mission4", 1, 0, False),
    ("A5", "Mission5", 2, 0, False),
    ("A6", "Mission6", 2, 0, False),
    ("A7", "Mission7", 1, 0, False),
    ("A8", "Mission8", 1, 0, False),
    ("A9", "Mission9", 2, 0, False),
    ("C1", "Coalition1", 2, 0, True),
    ("C2", "Coalition2", 2, 0, True),
    ("C3", "Coalition3", 0, 1, True),
    ("C4", "Coalition4", 0, 1, True),
    ("C5", "Coalition5", 0, 2, True),
    ("C6", "Coalition6", 0, 2, True),
    ("C7", "Coalition7", 0, 1, True),
    ("C8", "Coalition8", 0, 1, True),
]


def source_of(map_name):
    return os.path.join(SOURCES, map_name + ".hexmap")


def players_of(source_text):
    return max(int(n) for n in re.findall(r"\bplayer (\d+)", source_text))


def turn_cap(source_text):
    """Rounds a patient player might give a mission before calling it lost."""
    side = int(re.search(r"^side (\d+)", source_text, re.M).group(1))
    return max(60, 5 * side)


def last_seat_first(source_text):
    """The source with its last player in the first seat and the others one seat on."""
    players = players_of(source_text)

    def moved(match):
        player = int(match.group(1))
        return "player %d" % (1 if player == players else player + 1)

    return re.sub(r"\bplayer (\d+)", moved, source_text)


def build_documents(mapsrc, folder, missions):
    """folder/alliance/NAME from the sources as written, folder/coalition/NAME turned round."""
    plain = sorted({m[1] for m in missions if not m[4]})
    turned = sorted({m[1] for m in missions if m[4]})
    if plain:
        subprocess.run([mapsrc, "build", "--out", os.path.join(folder, "alliance")] +
                       [source_of(name) for name in plain], check=True,
                       stdout=subprocess.DEVNULL)
    if turned:
        sources = os.path.join(folder, "sources")
        os.makedirs(sources, exist_ok=True)
        for name in turned:
            with open(source_of(name), encoding="utf-8") as text:
                moved = last_seat_first(text.read())
            with open(os.path.join(sources, name + ".hexmap"), "w", encoding="utf-8") as out:
                out.write(moved)
        subprocess.run([mapsrc, "build", "--out", os.path.join(folder, "coalition")] +
                       [os.path.join(sources, name + ".hexmap") for name in turned],
                       check=True, stdout=subprocess.DEVNULL)


def play(sim, folder, mission, difficulty, seed, max_turns):
    row, map_name, human, computer, last = mission
    with open(source_of(map_name), encoding="utf-8") as text:
        source = text.read()
    players = players_of(source)
    slots = ["cpu:hard:%d" % human] + ["cpu:%s:%d" % (difficulty, computer)] * (players - 1)
    document = os.path.join(folder, "coalition" if last else "alliance", map_name)
    command = [sim, "--map", document, "--players", ",".join(slots), "--seed", str(seed),
               "--max-turns", str(max_turns or turn_cap(source)), "--fog", "on",
               "--fuel", "unlimited", "--ammo", "unlimited", "--credits", str(CREDITS), "--json"]
    done = subprocess.run(command, capture_output=True, text=True, check=False)
    if done.returncode != 0:
        raise RuntimeError("%s %s seed %d: %s" % (row, difficulty, seed, done.stderr.strip()))
    report = json.loads(done.stdout)
    won = report["outcome"] == "victory of player 1"
    return won, report["turnsPlayed"], len(report["breaches"])


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default=os.path.join(ROOT, "build"))
    parser.add_argument("--seeds", type=int, default=20)
    parser.add_argument("--jobs", type=int, default=3)
    parser.add_argument("--max-turns", type=int, default=0)
    parser.add_argument("rows", nargs="*")
    args = parser.parse_args()

    sim = os.path.join(args.build, "tools", "hexfront-sim", "hexfront-sim")
    mapsrc = os.path.join(args.build, "tools", "hexfront-mapsrc", "hexfront-mapsrc")
    missions = [m for m in MISSIONS if not args.rows or m[0] in args.rows]
    unknown = set(args.rows) - {m[0] for m in MISSIONS}
    if unknown:
        print("unknown missions: %s" % " ".join(sorted(unknown)), file=sys.stderr)
        return 2
    jobs = [(m, d, seed) for m in missions for d in DIFFICULTIES
            for seed in range(1, args.seeds + 1)]
    wins = {}
    rounds = {}
    breaches = 0
    with tempfile.TemporaryDirectory(prefix="hexfront-campaign-") as folder:
        build_documents(mapsrc, folder, missions)
        with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, args.jobs)) as pool:
            futures = {pool.submit(play, sim, folder, m, d, seed, args.max_turns): (m[0], d)
                       for m, d, seed in jobs}
            for future in concurrent.futures.as_completed(futures):
                key = futures[future]
                won, played, broken = future.result()
                wins[key] = wins.get(key, 0) + (1 if won else 0)
                if won:
                    rounds.setdefault(key, []).append(played)
                breaches += broken

    print("| Mission | easy | normal | hard | rounds to win (median, hard) |")
    print("|---|---|---|---|---|")
    for m in missions:
        cells = ["%d/%d" % (wins.get((m[0], d), 0), args.seeds) for d in DIFFICULTIES]
        won_rounds = sorted(rounds.get((m[0], "hard"), []))
        median = won_rounds[len(won_rounds) // 2] if won_rounds else "-"
        print("| %s | %s | %s |" % (m[0], " | ".join(cells), median))
    print("\n%d games, %d invariant breaches" % (len(jobs), breaches))
    return 0 if breaches == 0 else 1


if __name__ == "__main__":
    sys.exit(main())
