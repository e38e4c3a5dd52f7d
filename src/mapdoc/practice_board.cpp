#include "mapdoc/practice_board.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "platform/random.h"

namespace hexfront {

namespace {

// What each faction fields at the start: mostly infantry and armour, now and then an aircraft.
constexpr std::array<std::array<int, 8>, 3> kStartingForces{{
    {0, 0, 1, 4, 9, 10, 6, 12},
    {20, 20, 21, 24, 29, 30, 26, 32},
    {50, 50, 52, 53, 56, 57, 54, 58},
}};

// The cell at that angle and about that far from the centre, pulled in until it is on the board.
HexPoint RingPoint(const HexBoardShape& shape, int radius, double angle) {
    for (int r = radius; r > 0; --r) {
        const double x = r * std::cos(angle);
        const double y = r * std::sin(angle);
        const HexPoint p{static_cast<int>(std::lround(x - y / std::sqrt(3.0))),
                         static_cast<int>(std::lround(2.0 * y / std::sqrt(3.0)))};
        if (shape.Contains(p)) {
            return p;
        }
    }
    return {0, 0};
}

void PaintTerrain(BoardRegistry& board, GameRandom& draw, GameRandom& cosmetic) {
    for (const auto& cell : board.grid) {
        const int roll = draw.Range(0, 100);
        if (roll < 12) {
            cell->SetForest(1, cosmetic);
        } else if (roll < 20) {
            cell->SetHill(1, cosmetic);
        } else if (roll < 23) {
            cell->SetMountain(cosmetic);
        } else if (roll < 28) {
            cell->SetWater(1, board.roads, cosmetic);
        }
    }
}

// How far from its headquarters an army may stand: room for a hundred units and more, and for
// big armies a ring wide enough for about three cells a unit.
int ArmyRadius(int unitsPerPlayer) {
    int radius = 7;
    while (3 * radius * (radius + 1) + 1 < 3 * unitsPerPlayer) {
        ++radius;
    }
    return radius;
}

// Free land within a few cells of a point, nearest first.
std::vector<HexPoint> LandAround(const BoardRegistry& board, HexPoint centre, int radius) {
    std::vector<HexPoint> cells;
    for (const RangeEntry& entry : RangeSearch(
             board.shape, centre, radius, [](HexPoint) { return true; },
             [](HexPoint, HexPoint) { return 1; })) {
        const WalkableCell* cell = board.GetCellWithPoint(entry.point);
        if (cell != nullptr && cell->IsPartOfMap && !cell->isMountain && !cell->hasRiver &&
            !board.HasLocationWithPoint(entry.point)) {
            cells.push_back(entry.point);
        }
    }
    return cells;
}

}  // namespace

BoardRegistry BuildPracticeBoard(const PracticeBoardSpec& spec) {
    BoardRegistry board;
    GameRandom draw(spec.seed);
    GameRandom cosmetic(spec.seed ^ 0x9e3779b97f4a7c15ULL);
    const int side = std::max(3, spec.side);
    if (!board.CreateCells(side).ok()) {
        return board;
    }
    PaintTerrain(board, draw, cosmetic);

    const int players = std::clamp(spec.players, 1, 8);
    board.playersInfo.resize(static_cast<std::size_t>(players));
    const int radius = side - 2;
    const double offset = draw.Value01() * 2.0 * std::numbers::pi;
    for (int i = 0; i < players; ++i) {
        PlayerInfo& player = board.playersInfo[static_cast<std::size_t>(i)];
        player.WillPlay = true;
        player.isHumanPlayer = false;
        player.faction = i % 3;
        player.cpuDifficlty = spec.cpuDifficlty;
        player.currentCredits = spec.credits;
        player.currentColor = i;
        player.startingPos = i + 1;

        const double angle = offset + 2.0 * std::numbers::pi * i / players;
        const HexPoint home = RingPoint(board.shape, radius, angle);
        Location* hq = board.AddHQ(home, cosmetic);
        if (hq == nullptr) {
            continue;
        }
        hq->belongToPlayer = i + 1;
        const std::vector<HexPoint> land = LandAround(board, home, ArmyRadius(spec.unitsPerPlayer));
        const auto& forces = kStartingForces[static_cast<std::size_t>(player.faction)];
        int placed = 0;
        for (const HexPoint p : land) {
            if (placed == spec.unitsPerPlayer) {
                break;
            }
            const int kind = forces[static_cast<std::size_t>(draw.Range(0, 8))];
            const bool air = kind == 12 || kind == 32 || kind == 58;
            if (air ? board.HasAirUnitHere(p) : board.HasGroundUnitHere(p)) {
                continue;
            }
            if (UnitCharacter* unit = board.AddUnit(kind, p, draw)) {
                unit->belongToPlayer = i + 1;
                ++placed;
            }
        }
    }
    // Neutral cities between the players, and an airstrip in the middle.
    for (int i = 0; i < players * 2; ++i) {
        const HexPoint p =
            RingPoint(board.shape, radius / 2, offset + std::numbers::pi * (i + 0.5) / players);
        if (board.GetCellWithPoint(p) != nullptr && !board.HasLocationWithPoint(p) &&
            !board.HasAnyUnitHere(p)) {
            board.AddCity(p, cosmetic);
        }
    }
    if (!board.HasLocationWithPoint({0, 0}) && !board.HasAnyUnitHere({0, 0})) {
        board.AddAirstrip({0, 0}, cosmetic);
    }
    return board;
}

}  // namespace hexfront
