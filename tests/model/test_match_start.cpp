/*
 * Checks how a board is made ready for the first turn: bases go to the slots that start on them,
 * then colours, names, action points and the first player are settled. One test runs the whole
 * sequence through StartMatchOnBoard, while the others call single steps on the same board text.
 * Owners and turns count players from 1 while playersInfo counts from 0, so slot 1 is
 * playersInfo[0]. Owner 0 means neutral.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixtures/board_fixture.h"
#include "model/board_registry.h"
#include "model/match_start.h"

namespace hexfront {
namespace {

using testing::BoardFixture;
using testing::BoardFromText;

// Three start positions on bases, one more on open ground; slot 3 sits out.
constexpr std::string_view kMatch = R"(
      . . .
     . . . .
    . . . . .
     . . . .
      . . .
    player 1 cpu start=2 color=3
    player 2 human start=3 color=1
    player 3 human start=1 color=2 plays=0
    player 4 cpu start=4 color=0
    base -2,0 type=0 owner=4
    base 2,0 type=0
    base 0,2 type=1 owner=2
    base 0,0 type=2 owner=1
    start 0,2
    start 2,0
    start -2,0
    start 1,-2
    spawner 0,-2 kind=3 owner=1
    unit 1,0 kind=9 owner=2 label=tank
    unit -1,0 kind=0 owner=0 label=neutral
    current 7
)";

// Start positions are numbered from 1 in the order the start lines are listed: 0,2 is position 1,
// 2,0 is position 2 and -2,0 is position 3. A slot gets the base on the position whose number is
// in its startingPos.
TEST(MatchStart, BasesOnStartPositionsGoToTheSlotStandingThere) {
    BoardFixture f = BoardFromText(kMatch);
    // Slot 3 starts on position 1 even though it does not play: the base is still its.
    f.board.playersInfo[0].startingPos = 2;
    f.board.playersInfo[1].startingPos = 6;  // position 3 has nobody: its base turns neutral
    SetBelongsAccordingToStartingPos(f.board);
    EXPECT_EQ(f.board.GetLocationWithPoint({0, 2})->belongToPlayer, 3);
    EXPECT_EQ(f.board.GetLocationWithPoint({2, 0})->belongToPlayer, 1);
    // The board text gives this base to player 4, so 0 shows that the old owner is overwritten
    // when no slot claims the position.
    EXPECT_EQ(f.board.GetLocationWithPoint({-2, 0})->belongToPlayer, 0);
    // A base without a marker keeps its owner.
    EXPECT_EQ(f.board.GetLocationWithPoint({0, 0})->belongToPlayer, 1);
}

TEST(MatchStart, TheWholeSequenceHandsOutBasesColoursNamesAndTheFirstTurn) {
    BoardFixture f = BoardFromText(kMatch);
    std::vector<const UnitCharacter*> refilled;
    MatchStartSetup setup;
    // Names are read by slot, so only entry 1 is used, for the playing human in slot 2. Computer
    // players are numbered among themselves: slot 4 is the second of them and becomes "CPU2".
    setup.setupRowNames = {"ignored", "Mara", "Sits out", "ignored too"};
    // The refill is left to the caller. This one also records each unit it is given, which shows
    // later who was refilled.
    setup.resetActionPoints = [&](UnitCharacter& unit) {
        refilled.push_back(&unit);
        unit.NumberOfMoves = unit.GetMaxNumberOfMoves();
    };
    UnitCharacter& tank = f.Unit("tank");
    // Set by hand so that the start has a flag to clear.
    tank.justSpawned = true;

    StartMatchOnBoard(f.board, setup);

    EXPECT_EQ(f.board.GetLocationWithPoint({0, 2})->belongToPlayer, 3);   // position 1: slot 3
    EXPECT_EQ(f.board.GetLocationWithPoint({2, 0})->belongToPlayer, 1);   // position 2
    EXPECT_EQ(f.board.GetLocationWithPoint({-2, 0})->belongToPlayer, 2);  // position 3
    EXPECT_EQ(f.board.GetLocationWithPoint({0, 0})->belongToPlayer, 1);

    const Location& owned = *f.board.GetLocationWithPoint({2, 0});
    EXPECT_TRUE(owned.view.ownerTintShown);
    // Slot 1 has color=3 in the board text, and that number is used directly as an index into the
    // colour list.
    const Color slotOneColor = f.board.playerPossibleColors[3];
    EXPECT_EQ(owned.view.ownerTint, (Color{slotOneColor.r, slotOneColor.g, slotOneColor.b, 0.77f}));
    EXPECT_FALSE(f.board.GetLocationWithPoint({2, 0})->view.ownerTint ==
                 f.board.GetLocationWithPoint({-2, 0})->view.ownerTint);

    // A unit takes the whole colour including its opacity, while a base replaces the opacity with
    // 0.77.
    EXPECT_EQ(tank.view.tint, f.board.playerPossibleColors[1]);
    EXPECT_TRUE(tank.canAction);
    EXPECT_FALSE(tank.justSpawned);
    EXPECT_EQ(tank.NumberOfMoves, 3);
    EXPECT_EQ(refilled, (std::vector<const UnitCharacter*>{&tank}));  // not the neutral unit

    EXPECT_EQ(f.board.playersInfo[0].playerName, "CPU1");
    EXPECT_EQ(f.board.playersInfo[1].playerName, "Mara");
    EXPECT_EQ(f.board.playersInfo[2].playerName, "player");  // not playing: untouched
    EXPECT_EQ(f.board.playersInfo[3].playerName, "CPU2");
    // The board text starts with 7 as the current player. Slot 2 is the first human who plays,
    // since slot 1 is a computer.
    EXPECT_EQ(f.board.currentHumanPlayerIndexTurn, 2);

    // The start markers and the spawner below are hidden once the match begins.
    for (const auto& marker : f.board.listOfPlayerStartPos) {
        EXPECT_FALSE(marker->view.shown);
    }
    EXPECT_FALSE(f.board.listOfUnitSpawners.front()->view.pictureShown);
}

TEST(MatchStart, WithoutAPlayingHumanTheCurrentPlayerStays) {
    BoardFixture f = BoardFromText(kMatch);
    // This leaves slot 3 as the only human, and it does not play, so the 7 from the board text
    // must remain. As soon as slot 3 plays, it gets the turn.
    f.board.playersInfo[1].isHumanPlayer = false;
    SetFirstPlayerStarting(f.board);
    EXPECT_EQ(f.board.currentHumanPlayerIndexTurn, 7);
    f.board.playersInfo[2].WillPlay = true;
    SetFirstPlayerStarting(f.board);
    EXPECT_EQ(f.board.currentHumanPlayerIndexTurn, 3);
}

TEST(MatchStart, AColourIndexWithoutAnEntryTintsWhite) {
    BoardFixture f = BoardFromText(kMatch);
    // Slot 1 owns the base at 0,0 from the board text. Its tint falls back to white, still with
    // the fixed opacity.
    f.board.playersInfo[0].currentColor = 40;
    SetLocationsColoursToPlayers(f.board);
    EXPECT_EQ(f.board.GetLocationWithPoint({0, 0})->view.ownerTint, (Color{1, 1, 1, 0.77f}));
}

TEST(MatchStart, AHumanWithoutASetupRowNameGetsAnEmptyName) {
    BoardFixture f = BoardFromText(kMatch);
    // Slot 2 would read entry 1, but the list ends after entry 0. The result is an empty name, not
    // a computer name and not the old one.
    SetPlayersNames(f.board, {"only one"});
    EXPECT_EQ(f.board.playersInfo[1].playerName, "");
}

}  // namespace
}  // namespace hexfront
