// The built-in scenario maps as a player meets them: each one loads, seats the players its name
// promises on a headquarters or an airstrip, lets every army reach its enemies by land, sea or
// air, puts harbours only where ships reach something, and carries a short match between hard
// computer players without breaking a rule of the board.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "frontend/builtin_documents.h"
#include "map_file.h"
#include "mapdoc/map_document.h"
#include "platform/text_lookup.h"
#include "rules/movement_costs.h"
#include "sim_output.h"
#include "simulation.h"
#include "turns/headless_match.h"

namespace hexfront {
namespace {

// A built-in document: a mission in "campaign/", a scenario map in "maps/".
std::filesystem::path ShippedPath(std::string_view name) {
    const bool mission = std::find(kCampaignDocuments.begin(), kCampaignDocuments.end(), name) !=
                         kCampaignDocuments.end();
    return std::filesystem::path(HEXFRONT_SOURCE_DIR) / "assets" / (mission ? "campaign" : "maps") /
           std::string(name);
}

MapDocument ReadShipped(std::string_view name) {
    const Result<MapDocument> document = sim::ReadMapFile(ShippedPath(name).string());
    EXPECT_TRUE(document.ok()) << document.error();
    return document ? document.value() : MapDocument{};
}

// Cells reachable from `from` through cells `passable` lets in (the start always counts).
template <typename Passable>
std::set<HexPoint> Flood(const BoardRegistry& board, HexPoint from, Passable passable) {
    std::set<HexPoint> reached{from};
    std::vector<HexPoint> open{from};
    while (!open.empty()) {
        const HexPoint p = open.back();
        open.pop_back();
        for (const HexPoint n : board.GetNeighbours(p)) {
            const WalkableCell* cell = board.GetCellWithPoint(n);
            if (cell != nullptr && !reached.contains(n) && passable(*cell)) {
                reached.insert(n);
                open.push_back(n);
            }
        }
    }
    return reached;
}

std::set<HexPoint> ByLand(const BoardRegistry& board, HexPoint from) {
    return Flood(board, from, [](const WalkableCell& c) { return GroundTerrainAllowsMove(c); });
}

// The water a ship leaving a harbour sails, with the harbour itself.
std::set<HexPoint> BySea(const BoardRegistry& board, HexPoint harbour) {
    return Flood(board, harbour, [&](const WalkableCell& c) {
        return NavalTerrainAllowsMove(c, board.HasHarbor(c.myPoint));
    });
}

bool TouchesAny(const BoardRegistry& board, const std::set<HexPoint>& cells, HexPoint p) {
    if (cells.contains(p)) {
        return true;
    }
    for (const HexPoint n : board.GetNeighbours(p)) {
        if (cells.contains(n)) {
            return true;
        }
    }
    return false;
}

// What a player starting on `start` reaches without walking: by sea from a harbour his army
// can walk to, by air from an airstrip it can walk to (air transports and aircraft).
struct Reach {
    std::set<HexPoint> land;
    std::set<HexPoint> sea;
    bool air = false;
};

Reach ReachFrom(const BoardRegistry& board, HexPoint start) {
    Reach reach;
    reach.land = ByLand(board, start);
    for (const auto& base : board.listOfLocations) {
        if (!reach.land.contains(base->myPoint)) {
            continue;
        }
        if (base->isHarbor()) {
            const std::set<HexPoint> sea = BySea(board, base->myPoint);
            reach.sea.insert(sea.begin(), sea.end());
        }
        reach.air = reach.air || base->isAirstrip();
    }
    return reach;
}

class BuiltInMap : public testing::TestWithParam<std::string_view> {};

TEST_P(BuiltInMap, LoadsWithItsPlayersOnHeadquartersOrAirstrips) {
    const std::string name(GetParam());
    const maptool::MapFile file(ShippedPath(name));
    const Result<KeyValueDocument> document = file.Open();
    ASSERT_TRUE(document.ok()) << document.error();
    const MapDocumentReading reading = ReadMapDocumentRecords(document.value());
    EXPECT_TRUE(reading.problems.empty()) << name << ": " << reading.problems.front();
    // A scenario map's name says its players; a mission's count is checked by its line-up.
    const int players = std::isdigit(static_cast<unsigned char>(name[0])) != 0
                            ? name[0] - '0'
                            : document.value().GetInt(kNumberOfPlayersKey).value_or(0);
    EXPECT_EQ(document.value().GetInt(kNumberOfPlayersKey).value(), players);

    const KeysAsTexts texts;
    HeadlessMatch match(BoardRegistry{}, texts, 1);
    ASSERT_TRUE(match.LoadDocument(ReadShipped(name)).ok());
    const BoardRegistry& board = match.board();
    ASSERT_EQ(board.GetNumberOfPlayerPos(), players);

    std::vector<Reach> reaches;
    for (const auto& start : board.listOfPlayerStartPos) {
        const Location* base = board.GetLocationWithPoint(start->myPoint);
        ASSERT_NE(base, nullptr) << name << ": start " << start->playerPositionNumber;
        EXPECT_TRUE(base->isHeadquarters() || base->isAirstrip())
            << name << ": start " << start->playerPositionNumber << " stands on no front base";
        EXPECT_EQ(base->belongToPlayer, start->playerPositionNumber) << name;
        reaches.push_back(ReachFrom(board, start->myPoint));
    }
    // Every army can get at every other: on foot, by ship to the enemy's shore, or by air.
    for (std::size_t a = 0; a < reaches.size(); ++a) {
        for (std::size_t b = 0; b < reaches.size(); ++b) {
            const HexPoint enemy = board.listOfPlayerStartPos[b]->myPoint;
            const bool byLand = reaches[a].land.contains(enemy);
            bool bySea = false;
            for (const HexPoint p : reaches[b].land) {
                bySea = bySea || TouchesAny(board, reaches[a].sea, p);
            }
            EXPECT_TRUE(byLand || bySea || reaches[a].air)
                << name << ": start " << a + 1 << " cannot reach start " << b + 1;
        }
    }
}

TEST_P(BuiltInMap, HarboursOpenOnWaterThatLeadsSomewhere) {
    const std::string name(GetParam());
    const KeysAsTexts texts;
    HeadlessMatch match(BoardRegistry{}, texts, 1);
    ASSERT_TRUE(match.LoadDocument(ReadShipped(name)).ok());
    const BoardRegistry& board = match.board();
    for (const auto& harbour : board.listOfLocations) {
        if (!harbour->isHarbor()) {
            continue;
        }
        const std::set<HexPoint> sea = BySea(board, harbour->myPoint);
        int basesOnTheShore = 0;
        for (const auto& other : board.listOfLocations) {
            if (other.get() != harbour.get() && TouchesAny(board, sea, other->myPoint)) {
                ++basesOnTheShore;
            }
        }
        EXPECT_GT(sea.size(), 10u) << name << ": harbour at " << harbour->numberInGrid;
        EXPECT_GT(basesOnTheShore, 0)
            << name << ": harbour at " << harbour->numberInGrid << " reaches no other base by sea";
    }
}

TEST_P(BuiltInMap, ShortMatchOfHardComputersKeepsEveryRule) {
    const std::string name(GetParam());
    sim::SimSettings settings;
    settings.mapFile = ShippedPath(name).string();
    for (int slot = 0; slot < name[0] - '0'; ++slot) {
        settings.players.push_back({2, slot % 3, 0});
    }
    settings.seed = 17;
    settings.maxTurns = 8;
    sim::Simulation simulation(BoardRegistry{}, settings);
    ASSERT_TRUE(simulation.LoadDocument(ReadShipped(name)).ok());
    const sim::SimReport report = simulation.Run();
    EXPECT_TRUE(report.breaches.empty()) << name << "\n" << sim::ReportText(report);
    EXPECT_NE(report.outcome, sim::SimOutcome::stalled) << name;
    EXPECT_NE(report.outcome, sim::SimOutcome::sequencerStopped) << name;
    EXPECT_GT(report.playerTurns, 0) << name;
}

std::string TestName(const testing::TestParamInfo<std::string_view>& info) {
    std::string name;
    for (const char c : info.param) {
        if (std::isalnum(static_cast<unsigned char>(c))) {
            name += c;
        }
    }
    return name;
}

INSTANTIATE_TEST_SUITE_P(Scenario, BuiltInMap, testing::ValuesIn(kScenarioMaps), TestName);
INSTANTIATE_TEST_SUITE_P(Campaign, BuiltInMap, testing::ValuesIn(kCampaignDocuments), TestName);

}  // namespace
}  // namespace hexfront
