#pragma once
// A fixture board played by the computer players: the board controller with every rule part,
// the headless panels and screen, and the computer players it made, on a test clock.

#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>

#include "ai/computer_match.h"
#include "ai/movement_planning.h"
#include "ai/npc_move.h"
#include "fixtures/board_fixture.h"

namespace hexfront::testing {

struct AiRig {
    explicit AiRig(std::string_view text, std::uint64_t seed = 1,
                   MatchOptions options = {false, false, false, false})
        : fixture(Build(text)), match(std::move(fixture.board), fixture.texts, seed, options) {
        // The units stand as a match start leaves them.
        for (auto& unit : board().listOfUnitsCharacters) {
            unit->SetUnitsStartFromTheBeginningOfGame();
        }
    }

    static BoardFixture Build(std::string_view text) {
        Result<BoardFixture> built = BuildBoardFixture(text);
        EXPECT_TRUE(built.ok()) << built.error();
        return built.ok() ? std::move(built).value() : BoardFixture{};
    }

    UnitCharacter& Unit(std::string_view label) { return fixture.Unit(label); }
    BoardRegistry& board() { return match.board(); }
    MapGenerator& map() { return match.map(); }
    ComputerPlayers& computer() { return match.computer; }
    MovementPlanner& planner() { return match.computer.Planner(); }
    NpcMover& mover() { return match.computer.Mover(); }
    PlayerInfo& Player(int number) { return *board().GetPlayerInfo(number); }
    Location& BaseAt(HexPoint p) { return *board().GetLocationWithPoint(p); }
    // A unit at the start of its turn: full moves and attacks, free to act.
    UnitCharacter& Ready(std::string_view label) {
        UnitCharacter& unit = Unit(label);
        map().supply.ResetActionPoints(unit);
        return unit;
    }
    void Settle() { EXPECT_TRUE(match.Settle()); }

    BoardFixture fixture;
    ComputerMatch match;
};

}  // namespace hexfront::testing
