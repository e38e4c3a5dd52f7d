// The spatial rules on a busy board: a side-20 hexagon with 8 players, 300 units and 40 bases.
// The fog rebuild and the range of fire are plain scans over the lists; the unit-count variants
// show how they grow.

#include <benchmark/benchmark.h>

#include <vector>

#include "model/board_registry.h"
#include "platform/random.h"
#include "rules/match_options.h"
#include "rules/movement.h"
#include "rules/presentation_sink.h"
#include "rules/sight.h"
#include "turns/target_sets.h"

namespace hexfront {
namespace {

// Times sight, movement and range-of-fire queries on a generated board, with presentation and
// commands stubbed out so that the rules run without a display or a player. BusyBoard fills one
// board with terrain, bases and units, and hands it to the sight, movement and target parts, which
// work on that shared state. A benchmark builds its board before the timed loop, picks a unit
// through First where it needs one, and then repeats a single query. Those that find no fitting
// unit skip with an error.
class QuietPresentation : public PresentationSink {
  public:
    TaskHandle GlideUnitTo(UnitCharacter&, Vec3, double) override { return {}; }
    void SetMovingAnimation(UnitCharacter&, bool) override {}
    void SetMovingSounds(UnitCharacter&, MovingSound) override {}
    void SetUnitSprites(UnitCharacter&) override {}
    void RefreshActionPointsDisplay(UnitCharacter&) override {}
    void HideOrderPanels() override {}
    void PlayRadarDetectionSound() override {}
    void PlayClickSound() override {}
    void PlayNotAvailableSound() override {}
    void PlayOutOfAmmoSound() override {}
};

// With no unit selected and the orders ignored, MovementPart can be driven directly by the
// benchmarks.
class NoCommands : public CommandView {
  public:
    UnitCharacter* SelectedUnit() const override { return nullptr; }
    void SetPossibleTargetPointsFrom(UnitCharacter&) override {}
    void ActionCancel() override {}
};

constexpr int kSide = 20;
constexpr int kPlayers = 8;
constexpr int kBases = 40;
// Infantry, tanks, artillery, aircraft and ships in the mix a long match reaches.
constexpr int kLandKinds[] = {20, 23, 24, 26, 28, 30, 31, 50, 56, 57};
// The constructor indexes the kind tables with their lengths written out as 10, 3 and 2, and names
// the air kinds again in its placement test, so a change to a table must be carried there too.
constexpr int kAirKinds[] = {12, 32, 58};
constexpr int kSeaKinds[] = {41, 43};

// Members are initialised in declaration order, so the board, options and stubs must stay above
// the parts built from them. The constructor body fills the board only after those parts exist.
struct BusyBoard {
    BoardRegistry board;
    MatchOptions options;
    QuietPresentation presentation;
    NoCommands commands;
    SightPart sight{board, options};
    MovementPart movement{board, commands};
    TargetSetsPart targets{board, options, sight, movement, presentation};

    explicit BusyBoard(int units) {
        // The constant seed gives the same draws on each run, so timings for one unit count
        // compare like with like.
        GameRandom random(20);
        if (!board.CreateCells(kSide).ok()) {
            return;
        }
        for (const auto& cell : board.grid) {
            // One roll decides all four flags through separate bands, so a cell gets at most one
            // feature: 26 makes a mountain, 30 a river, and 38 or more leaves it plain.
            const int roll = random.Range(0, 100);
            cell->hasForest = roll < 15;
            cell->hasHill = roll >= 15 && roll < 25;
            cell->isMountain = roll >= 25 && roll < 28;
            cell->hasRiver = roll >= 28 && roll < 38;
        }
        board.playersInfo.resize(kPlayers);
        for (int i = 0; i < kPlayers; ++i) {
            board.playersInfo[static_cast<std::size_t>(i)].WillPlay = true;
            board.playersInfo[static_cast<std::size_t>(i)].isHumanPlayer = i == 0;
        }
        const auto& points = board.shape.Points();
        const auto pick = [&] {
            return points[static_cast<std::size_t>(
                random.Range(0, static_cast<int>(points.size())))];
        };
        for (int i = 0; i < kBases; ++i) {
            HexPoint p = pick();
            // Redraws until the cell has no base yet, which ends only while the board has more
            // cells than kBases.
            while (board.HasLocationWithPoint(p)) {
                p = pick();
            }
            if (Location* base = board.AddLocation(i % 6, p, random)) {
                // Owners cycle from 0 to 8, and 0 is an owner no unit gets: base 8 goes to player
                // 8, base 9 to 0.
                base->belongToPlayer = i % (kPlayers + 1);
            }
        }
        for (int i = 0; i < units; ++i) {
            int kind = kLandKinds[i % 10];
            // Each seventh unit is an aircraft: unit 7 takes kAirKinds[1], which is 32, while unit
            // 5 keeps land kind 30.
            if (i % 7 == 0) {
                kind = kAirKinds[i % 3];
            }
            HexPoint p = pick();
            for (int tries = 0; tries < 1000; ++tries) {
                const WalkableCell* cell = board.GetCellWithPoint(p);
                const bool air = kind == 12 || kind == 32 || kind == 58;
                // Air and ground units are checked separately, so an aircraft may share a cell
                // with a ground unit.
                const bool freeSlot = air ? !board.HasAirUnitHere(p) : !board.HasGroundUnitHere(p);
                if (freeSlot && (air || (!cell->hasRiver && !cell->isMountain))) {
                    break;
                }
                // A land unit drawn onto a free river cell becomes a ship there instead of drawing
                // again, so unit 5 would turn into kind 43. The mix of land and sea therefore
                // depends on the draws.
                if (cell->hasRiver && !board.HasGroundUnitHere(p) && !air) {
                    kind = kSeaKinds[i % 2];
                    break;
                }
                p = pick();
            }
            if (UnitCharacter* unit = board.AddUnit(kind, p, random)) {
                unit->belongToPlayer = 1 + i % kPlayers;
            }
        }
    }

    // The first unit on the board that the test takes, of player 1 when `ownFirst` is set.
    template <typename Pred>
    UnitCharacter* First(Pred pred, bool ownFirst) {
        // Player 1 is a preference, not a condition: the second pass accepts any owner if the
        // first found no match.
        for (const int pass : {0, 1}) {
            for (const auto& unit : board.listOfUnitsCharacters) {
                if (pred(*unit) && (!ownFirst || pass == 1 || unit->belongToPlayer == 1)) {
                    return unit.get();
                }
            }
        }
        return nullptr;
    }
};

void BM_FullFogRebuild(benchmark::State& state) {
    BusyBoard busy(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        busy.sight.SetInitialLineOfSightForPlayerGroups();
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_FullFogRebuild)->Arg(75)->Arg(150)->Arg(300)->Arg(600)->Complexity();

// What one step of a walk costs in sight: the walker's own update.
void BM_WalkStepSight(benchmark::State& state) {
    BusyBoard busy(static_cast<int>(state.range(0)));
    // Prepares the sight state outside the timed loop, so only the single unit's update is
    // measured.
    busy.sight.SetInitialLineOfSightForPlayerGroups();
    UnitCharacter* tank = busy.First([](const UnitCharacter& u) { return u.IsTank(); }, true);
    if (tank == nullptr) {
        state.SkipWithError("no tank");
        return;
    }
    for (auto _ : state) {
        busy.sight.SetLineOfSightForThisCharacter(*tank);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_WalkStepSight)->Arg(75)->Arg(150)->Arg(300)->Arg(600)->Complexity();

void MoveRange(benchmark::State& state, int kind, int moves) {
    BusyBoard busy(300);
    UnitCharacter* unit =
        busy.First([kind](const UnitCharacter& u) { return u.UNIT_ID == kind; }, false);
    if (unit == nullptr) {
        state.SkipWithError("no unit of that kind");
        return;
    }
    // Moves and fuel are set by hand, so the measured range does not hang on the values the unit
    // was created with.
    unit->NumberOfMoves = moves;
    unit->currentFuel = 50;
    for (auto _ : state) {
        busy.movement.SetPossibleMovePointsFrom(*unit);
        benchmark::DoNotOptimize(busy.movement.pointsOfPossibleMove.data());
    }
}
void BM_MoveRangeAircraft6(benchmark::State& state) {
    MoveRange(state, 32, 6);
}
void BM_MoveRangeTank3(benchmark::State& state) {
    MoveRange(state, 30, 3);
}
BENCHMARK(BM_MoveRangeAircraft6);
BENCHMARK(BM_MoveRangeTank3);

void BM_ArtilleryRangeOfFire(benchmark::State& state) {
    BusyBoard busy(static_cast<int>(state.range(0)));
    UnitCharacter* artillery =
        busy.First([](const UnitCharacter& u) { return u.IsArtillery(); }, true);
    if (artillery == nullptr) {
        state.SkipWithError("no artillery");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(busy.targets.ReturnEnemiesOnRangeOfFire(*artillery));
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ArtilleryRangeOfFire)->Arg(75)->Arg(150)->Arg(300)->Arg(600)->Complexity();

}  // namespace
}  // namespace hexfront
