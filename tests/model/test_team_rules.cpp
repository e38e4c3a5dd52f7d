#include <gtest/gtest.h>

#include <string>

#include "fixtures/board_fixture.h"
#include "model/board_registry.h"

namespace hexfront {
namespace {

// Four slots: 1 and 2 without a team, 3 and 4 in team 3, 5 in team 5.
BoardRegistry FourTeamsBoard() {
    BoardRegistry board;
    for (const int team : {0, 0, 3, 3, 5}) {
        PlayerInfo player;
        player.WillPlay = true;
        player.team = team;
        board.playersInfo.push_back(player);
    }
    return board;
}

UnitCharacter UnitOf(int owner, int kind = 9) {
    UnitCharacter unit;
    GameRandom random(9);
    unit.SetNewUnit(kind, random);
    unit.belongToPlayer = owner;
    return unit;
}

TEST(TeamRules, EnemiesAreOwnedDifferentPlayersWithoutACommonTeam) {
    const BoardRegistry board = FourTeamsBoard();
    const struct {
        int a, b;
        bool enemies;
    } cases[] = {
        {1, 2, true},                                // both without a team
        {3, 4, false},                               // team 3 with team 3
        {3, 5, true},                                // different teams
        {1, 3, true},                                // no team against a team
        {3, 1, true},  {1, 1, false},                // nobody is his own enemy
        {3, 3, false}, {0, 1, false},                // neutral is nobody's enemy
        {1, 0, false}, {0, 0, false}, {1, 9, true},  // an owner without a slot has no team
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.a << " against " << c.b);
        EXPECT_EQ(board.OwnersAreEnemies(c.a, c.b), c.enemies);
        const UnitCharacter unit = UnitOf(c.a);
        const UnitCharacter target = UnitOf(c.b);
        EXPECT_EQ(board.IsMyEnemy(unit, target), c.enemies);
        EXPECT_EQ(board.IsEnemyOfPlayer(c.a, target), c.enemies);
        Location base;
        base.belongToPlayer = c.a;
        EXPECT_EQ(board.IsMyEnemy(base, target), c.enemies);
    }
}

TEST(TeamRules, TwoSlotsAreEnemiesUnlessBothShareATeam) {
    const BoardRegistry board = FourTeamsBoard();
    const auto& p = board.playersInfo;
    EXPECT_TRUE(BoardRegistry::IsMyEnemy(p[0], p[1]));
    EXPECT_TRUE(BoardRegistry::IsMyEnemy(p[0], p[2]));
    EXPECT_FALSE(BoardRegistry::IsMyEnemy(p[2], p[3]));
    EXPECT_TRUE(BoardRegistry::IsMyEnemy(p[3], p[4]));
}

TEST(TeamRules, AlliesShareTheReferencePlayersNonZeroTeam) {
    BoardRegistry board = FourTeamsBoard();
    const struct {
        int reference, owner;
        bool ally;
    } cases[] = {
        {3, 4, true},  {3, 3, true},   // with a team, one is his own ally
        {1, 1, false}, {1, 2, false},  // without a team nobody is an ally
        {3, 5, false}, {3, 0, false},  // neutral is nobody's ally
        {0, 3, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.reference << " and " << c.owner);
        board.currentHumanPlayerIndexTurn = c.reference;
        const UnitCharacter unit = UnitOf(c.owner);
        const UnitCharacter reference = UnitOf(c.reference);
        Location base;
        base.belongToPlayer = c.owner;
        EXPECT_EQ(board.OwnerIsAllyOf(c.reference, c.owner), c.ally);
        EXPECT_EQ(board.UnitCharacterAlliedToCurrentPlayerPlaying(unit), c.ally);
        EXPECT_EQ(board.LocationAlliedToCurrentPlayerPlaying(base), c.ally);
        EXPECT_EQ(board.UnitCharacterAlliedToThisCharacter(reference, unit), c.ally);
        EXPECT_EQ(board.LocationBelongsToAlly(base), c.ally);
        EXPECT_EQ(board.LocationBelongsToAlly(c.reference, base), c.ally);
    }
}

TEST(TeamRules, OnlyAUnitWithNoAttackAgainstAircraftCannotTargetOne) {
    const struct {
        int attackerKind, targetKind;
        bool canTarget;
    } cases[] = {
        {9, 12, false},   // a tank against a fighter
        {8, 12, true},    // the anti-aircraft vehicle
        {12, 14, true},   // fighter against bomber
        {14, 12, false},  // bomber against fighter
        {9, 0, true},     // ground targets are always fine
        {15, 9, true},    // even for a transport with no attack at all
        {40, 41, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(
            BoardRegistry::CanTargetThisUnit(UnitOf(1, c.attackerKind), UnitOf(2, c.targetKind)),
            c.canTarget)
            << c.attackerKind << " at " << c.targetKind;
    }
}

}  // namespace
}  // namespace hexfront
