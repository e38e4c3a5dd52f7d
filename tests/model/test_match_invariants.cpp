// The board rules the simulation checks after every action, each broken on purpose once, and the
// state hash that tells two runs apart.

#include <gtest/gtest.h>

#include <functional>

#include "fixtures/board_fixture.h"
#include "model/board_invariants.h"
#include "model/match_state_hash.h"

namespace hexfront::testing {
namespace {

// The rows run from y = 2 at the top to y = -2 at the bottom. So 0,2 is the m, the ship at 1,-1
// stands on a w, and the fighter is over the w at 1,0. The rider shares the cell of its transport
// without counting as a second surface unit.
constexpr std::string_view kBoard = R"(
      . . m
     . . . w
    . . . w x
     . . w w
      . . .
    player 1 human team=0
    player 2 cpu team=0
    current 1
    base -2,0 type=4 owner=2
    unit 0,0 kind=9 owner=1 label=tank
    unit 1,0 kind=12 owner=1 label=fighter
    unit 1,-1 kind=43 owner=2 label=ship
    unit -1,0 kind=25 owner=2 label=apc
    unit -1,0 kind=20 owner=2 label=rider in=apc
)";

// The rule text must equal the reported one exactly, as it is compared as a string.
struct BreakCase {
    const char* rule;
    std::function<void(BoardFixture&)> breakIt;
};

TEST(BoardInvariants, EachRuleIsCaughtWhenBroken) {
    const BreakCase cases[] = {
        {"one surface unit per cell",
         [](BoardFixture& f) {
             // The transport already stands on -1,0, which is open land, so only the sharing of
             // the cell is wrong.
             f.Unit("tank").myPoint = {-1, 0};
         }},
        {"one aircraft per cell",
         [](BoardFixture& f) {
             // The new aircraft gets a real player as its owner, so that no ownership rule can
             // break along with the one meant here. The tank on 0,0 is a surface unit and does not
             // count.
             f.board.AddUnit(32, {0, 0}, f.random)->belongToPlayer = 2;
             f.Unit("fighter").myPoint = {0, 0};
         }},
        {"ground unit on land it can stand on",
         [](BoardFixture& f) {
             // This is water. The fighter is on the same cell, but as an aircraft it leaves the
             // surface rule intact.
             f.Unit("tank").myPoint = {1, 0};
         }},
        {"ground unit on land it can stand on",
         [](BoardFixture& f) {
             // The mountain, which this tank cannot stand on. It is the second way to break the
             // same rule.
             f.Unit("tank").myPoint = {0, 2};
         }},
        {"ship on water or in a harbour",
         [](BoardFixture& f) {
             // Open land without a base, so the harbour exception does not apply either.
             f.Unit("ship").myPoint = {0, -1};
         }},
        {"passenger on its transport's cell",
         [](BoardFixture& f) {
             // An empty land cell, while the transport stays on -1,0.
             f.Unit("rider").myPoint = {-2, 1};
         }},
        {"passenger linked to an active transport of its owner",
         [](BoardFixture& f) { f.Unit("apc").isUnitGroupActive = false; }},
        {"transport within capacity",
         [](BoardFixture& f) { f.Unit("apc").maxTroopsTransport = 0; }},
        {"no negative moves, fuel or ammunition",
         [](BoardFixture& f) { f.Unit("tank").currentFuel = -1; }},
        {"health within the maximum",
         [](BoardFixture& f) { f.Unit("tank").currentHealth = f.Unit("tank").GetMaxHealth() + 1; }},
        {"unit owner is a player", [](BoardFixture& f) { f.Unit("fighter").belongToPlayer = 3; }},
        {"base owner is a player",
         [](BoardFixture& f) { f.board.listOfLocations.front()->belongToPlayer = -1; }},
    };
    for (const BreakCase& c : cases) {
        // A new board for each case, since the changes are not undone.
        BoardFixture f = BoardFromText(kBoard);
        // If the untouched board already had a breach, the count below would say nothing about the
        // change.
        ASSERT_TRUE(CheckBoardInvariants(f.board).empty()) << "the sound board";
        c.breakIt(f);
        const std::vector<InvariantBreach> breaches = CheckBoardInvariants(f.board);
        // Exactly one breach means that a change may not trip a second rule. Stopping here also
        // keeps front() from being called on an empty list.
        ASSERT_EQ(breaches.size(), 1u) << c.rule;
        EXPECT_EQ(breaches.front().rule, c.rule);
    }
}

TEST(MatchStateHash, ChangesWithTheStateAndOnlyWithIt) {
    BoardFixture a = BoardFromText(kBoard);
    BoardFixture b = BoardFromText(kBoard);
    // The identities are drawn, so align them before comparing.
    for (std::size_t i = 0; i < a.board.listOfUnitsCharacters.size(); ++i) {
        b.board.listOfUnitsCharacters[i]->UNIT_ID_INTERNAL =
            a.board.listOfUnitsCharacters[i]->UNIT_ID_INTERNAL;
        // The transport link stores an identity as well. Were only the unit identities copied, the
        // rider on b would still name the old identity of its transport and the hashes would
        // differ.
        b.board.listOfUnitsCharacters[i]->myTransport_ID_INTERNAL =
            a.board.listOfUnitsCharacters[i]->myTransport_ID_INTERNAL;
    }
    EXPECT_EQ(HashMatchState(a.board), HashMatchState(b.board));
    b.Unit("tank").currentHealth -= 1;
    EXPECT_NE(HashMatchState(a.board), HashMatchState(b.board));
    // The health is put back first, so that the next difference can only come from the credits.
    b.Unit("tank").currentHealth += 1;
    // Index 1 is player 2, as the list counts from 0.
    b.board.playersInfo[1].currentCredits += 5;
    EXPECT_NE(HashMatchState(a.board), HashMatchState(b.board));
}

}  // namespace
}  // namespace hexfront::testing
