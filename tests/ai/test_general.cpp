// The General level: expected exchanges read from the combat rules, the attack it picks and the
// one it refuses, the strike at the end of a walk in either seat, its bases buying as soon as a
// slot is free and they can pay and buying lifts for units with no way by land, units leaving a
// recruiting slot and mending when badly hurt, orders that do not change with what its side
// cannot see, and the same match from the same seed.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "ai/general_exchange.h"
#include "ai/unit_tasks.h"
#include "ai_rig.h"
#include "mapdoc/practice_board.h"
#include "model/match_state_hash.h"
#include "model/player_info.h"
#include "model/unit_catalogue.h"
#include "platform/text_lookup.h"

namespace hexfront::testing {
namespace {

// Player 2 is a USA General; player 1 a German human whose turn it is.
constexpr const char* kField = R"(
        . . . . .
       . . . . . .
      . . . . . . .
     . . . . . . . .
    . . . . . . . . .
     . . . . . . . .
      . . . . . . .
       . . . . . .
        . . . . .
    player 1 human team=0 faction=0
    player 2 cpu team=0 faction=1 difficulty=3 credits=0
    current 1
)";

std::string Field(const std::string& lines) {
    return std::string(kField) + lines;
}

TEST(GeneralExchange, ReadsStrikeCounterAndCoverFromTheCombatRules) {
    AiRig rig(R"(
      . . .
     . . f .
    . . . . .
     . . . .
      . . .
    player 1 human team=0 faction=0
    player 2 cpu team=0 faction=1 difficulty=3
    current 1
    unit 0,0 kind=29 owner=2 label=tank
    unit 1,0 kind=11 owner=1 label=heavy
    unit -1,0 kind=0 owner=1 label=soldier
    unit 0,1 kind=0 owner=1 label=inForest
    )");
    const UnitCharacter& tank = rig.Unit("tank");
    // Attack 2 against five defence points that each block with one chance in two: 2 points
    // 1/32 of the time, 1 point 5/32; the heavy tank answers with 9 against no defence.
    const ExpectedExchange heavy =
        ExpectExchange(rig.board(), tank, tank.myPoint, rig.Unit("heavy"), false);
    EXPECT_NEAR(heavy.dealt, 7.0 / 32.0, 1e-9);
    EXPECT_NEAR(heavy.taken, 9.0, 1e-9);
    EXPECT_DOUBLE_EQ(heavy.killChance, 0.0);
    EXPECT_DOUBLE_EQ(heavy.deathChance, 0.0);
    // Infantry in the open takes the full 6 and answers with 1.
    const ExpectedExchange open =
        ExpectExchange(rig.board(), tank, tank.myPoint, rig.Unit("soldier"), false);
    EXPECT_NEAR(open.dealt, 6.0, 1e-9);
    EXPECT_NEAR(open.taken, 1.0, 1e-9);
    // The same soldier in a forest blocks some of it; two cells away it cannot answer.
    const ExpectedExchange forest =
        ExpectExchange(rig.board(), tank, tank.myPoint, rig.Unit("inForest"), false);
    EXPECT_LT(forest.dealt, open.dealt);
    const ExpectedExchange fromAfar =
        ExpectExchange(rig.board(), tank, {-1, 2}, rig.Unit("soldier"), false);
    EXPECT_DOUBLE_EQ(fromAfar.taken, 0.0);
    // A wounded target dies of the strike: no answer at all.
    rig.Unit("soldier").currentHealth = 4;
    const ExpectedExchange finish =
        ExpectExchange(rig.board(), tank, tank.myPoint, rig.Unit("soldier"), false);
    EXPECT_DOUBLE_EQ(finish.killChance, 1.0);
    EXPECT_DOUBLE_EQ(finish.taken, 0.0);
    EXPECT_NEAR(finish.dealt, 4.0, 1e-9);
}

TEST(GeneralAttack, StrikesTheTargetTheExchangeFavoursAndRefusesABadOne) {
    AiRig rig(Field(R"(
    unit 0,0 kind=29 owner=2 label=tank
    unit 1,0 kind=11 owner=1 label=heavy
    unit -1,0 kind=0 owner=1 label=soldier
    )"));
    UnitCharacter& tank = rig.Ready("tank");
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(rig.computer().SearchForAttackOpportunity(tank), &rig.Unit("soldier"));
    }
    // Alone with the heavy tank it does not trade itself away, and lets the turn go on.
    rig.Unit("soldier").isUnitGroupActive = false;
    tank.canPassToTheNextUnit = false;
    EXPECT_EQ(rig.computer().SearchForAttackOpportunity(tank), nullptr);
    EXPECT_TRUE(tank.canPassToTheNextUnit);
}

TEST(GeneralAttack, FinishesTheWoundedTargetFirst) {
    AiRig rig(Field(R"(
    unit 0,0 kind=29 owner=2 label=tank
    unit 1,0 kind=0 owner=1 label=fresh
    unit -1,0 kind=0 owner=1 label=wounded
    )"));
    rig.Unit("wounded").currentHealth = 5;
    EXPECT_EQ(rig.computer().SearchForAttackOpportunity(rig.Ready("tank")), &rig.Unit("wounded"));
}

// Two computer players; the General holds `seat`, the match is judged for the first seat.
std::string Duel(int seat) {
    const int other = 3 - seat;
    return "  . . .\n . . . .\n. . . . .\n . . . .\n  . . .\n" +
           ("player " + std::to_string(seat) + " cpu team=0 faction=1 difficulty=3\n") +
           ("player " + std::to_string(other) + " cpu team=0 faction=0 difficulty=2\n") +
           "current 1\n" + ("unit -1,0 kind=29 owner=" + std::to_string(seat) + " label=tank\n") +
           ("unit 1,0 kind=0 owner=" + std::to_string(other) + " label=soldier\n");
}

TEST(GeneralAttack, WalksToItsPreyAndStrikesOnArrivalInEverySeat) {
    for (const int seat : {1, 2}) {
        AiRig rig(Duel(seat));
        UnitCharacter& soldier = rig.Unit("soldier");
        const int health = soldier.currentHealth;
        rig.match.scheduler.Start(rig.map().sequencer.ComputerTurn(seat - 1));
        rig.Settle();
        EXPECT_EQ(HexDistance(rig.Unit("tank").myPoint, soldier.myPoint), 1) << "seat " << seat;
        EXPECT_TRUE(soldier.currentHealth < health || !soldier.isUnitGroupActive)
            << "seat " << seat;
    }
}

TEST(GeneralProduction, BuysWhenItCanPayAndTheSlotIsFree) {
    AiRig rig(Field(R"(
    base 0,0 type=0 owner=2
    base 4,0 type=2 owner=1
    )"));
    Location& hq = rig.BaseAt({0, 0});
    rig.Player(2).currentCredits = 5000;
    rig.computer().AssignTasks(hq);
    const int chosen = hq.possibleUnitToRecruit;
    ASSERT_GE(chosen, 0);
    rig.computer().ExecuteTask(hq);
    const UnitCharacter* recruit = rig.board().GetUnitGroundWithPoint({0, 0});
    ASSERT_NE(recruit, nullptr);
    EXPECT_EQ(recruit->UNIT_ID, chosen);
    EXPECT_EQ(rig.Player(2).currentCredits, 5000 - rig.match.prices.GetPrice(chosen));
    // The slot is taken now: nothing more this pass.
    rig.computer().AssignTasks(hq);
    EXPECT_EQ(hq.possibleUnitToRecruit, -1);
    const int left = rig.Player(2).currentCredits;
    rig.computer().ExecuteTask(hq);
    EXPECT_EQ(rig.Player(2).currentCredits, left);
}

TEST(GeneralProduction, AnswersTheArmourItSeesWithAnAntiTankKind) {
    AiRig rig(Field(R"(
    base 0,0 type=0 owner=2
    unit 2,0 kind=11 owner=1 label=heavy
    unit 2,-1 kind=11 owner=1 label=heavy2
    unit 1,1 kind=11 owner=1 label=heavy3
    )"));
    Location& hq = rig.BaseAt({0, 0});
    rig.Player(2).currentCredits = 100000;
    rig.Player(2).listOfEnemyUnitsOnSight = {&rig.Unit("heavy"), &rig.Unit("heavy2"),
                                             &rig.Unit("heavy3")};
    rig.computer().AssignTasks(hq);
    const int armour = hq.possibleUnitToRecruit;
    rig.Player(2).listOfEnemyUnitsOnSight.clear();
    rig.computer().AssignTasks(hq);
    const int unseen = hq.possibleUnitToRecruit;
    ASSERT_GE(armour, 0);
    ASSERT_GE(unseen, 0);
    const UnitKind* kind = FindUnitKind(armour);
    ASSERT_NE(kind, nullptr);
    EXPECT_GE(kind->vsHeavyArmor, FindUnitKind(unseen)->vsHeavyArmor);
}

// What player 2's airstrip buys for soldiers of which `stuck` find no way by land.
int AirstripPick(int stuck, const std::string& more = "") {
    AiRig rig(Field(R"(
    base 0,0 type=1 owner=2
    unit 2,0 kind=20 owner=2 label=a
    unit 2,-1 kind=20 owner=2 label=b
    unit 3,-1 kind=20 owner=2 label=c
    unit 3,-2 kind=20 owner=2 label=d
    unit 3,-3 kind=20 owner=2 label=e
    )" + more));
    rig.Player(2).currentCredits = 100000;
    for (const char* label : {"a", "b", "c", "d", "e"}) {
        rig.Unit(label).couldNotFindAGoodAction = stuck-- > 0;
    }
    Location& airstrip = rig.BaseAt({0, 0});
    rig.computer().AssignTasks(airstrip);
    return airstrip.possibleUnitToRecruit;
}

TEST(GeneralProduction, BuysALiftForTheUnitsThatFindNoWayByLand) {
    constexpr int kAirTransport = 34;
    EXPECT_NE(AirstripPick(0), kAirTransport);
    EXPECT_EQ(AirstripPick(1), kAirTransport);
    // One lift for every four waiting, at least one.
    const std::string oneLift = "unit -2,0 kind=34 owner=2\n";
    EXPECT_NE(AirstripPick(4, oneLift), kAirTransport);
    EXPECT_EQ(AirstripPick(5, oneLift), kAirTransport);
}

TEST(GeneralUnits, LeaveAFreeRecruitingSlotAndMendWhenBadlyHurt) {
    AiRig rig(Field(R"(
    base 0,0 type=0 owner=2
    base -3,0 type=2 owner=2
    base 4,0 type=2 owner=1
    unit 0,0 kind=29 owner=2 label=onSlot
    unit 3,-2 kind=20 owner=2 label=hurt
    unit 4,-3 kind=0 owner=1 label=enemy
    )"));
    UnitCharacter& hurt = rig.Unit("hurt");
    hurt.currentHealth = 3;
    rig.Player(2).listOfEnemyUnitsOnSight = {&rig.Unit("enemy")};
    rig.computer().AssignTasks(hurt);
    EXPECT_EQ(hurt.currentTask, kTaskFallBack);
    const int before = HexDistance(hurt.myPoint, {-3, 0});
    rig.computer().ExecuteTask(hurt);
    rig.Settle();
    // To the city, where infantry mends, rather than onto the headquarters' slot.
    EXPECT_LT(HexDistance(hurt.myPoint, {-3, 0}), before);

    UnitCharacter& onSlot = rig.Unit("onSlot");
    rig.Player(2).listOfEnemyUnitsOnSight.clear();
    rig.computer().AssignTasks(onSlot);
    rig.computer().ExecuteTask(onSlot);
    rig.Settle();
    EXPECT_NE(onSlot.myPoint, (HexPoint{0, 0}));
}

// What player 2 has where after its turn: each unit's kind and cell.
std::vector<std::pair<int, HexPoint>> AfterAGeneralTurn(const std::string& hidden) {
    MatchOptions fog;
    fog.hasFogOfwar = true;
    AiRig rig(Field(R"(
    base 0,0 type=0 owner=2
    base 4,0 type=2 owner=1
    unit -1,0 kind=29 owner=2 label=tank
    unit 0,-1 kind=20 owner=2 label=soldier
    unit 1,2 kind=0 owner=1 label=seen
    )" + hidden),
              7, fog);
    rig.Player(2).currentCredits = 3000;
    rig.match.scheduler.Start(rig.map().sequencer.ComputerTurn(1));
    rig.Settle();
    std::vector<std::pair<int, HexPoint>> units;
    for (const auto& unit : rig.board().listOfUnitsCharacters) {
        if (unit->belongToPlayer == 2) {
            units.emplace_back(unit->UNIT_ID, unit->myPoint);
        }
    }
    return units;
}

TEST(GeneralHonesty, AnEnemyItsSideCannotSeeChangesNothing) {
    const std::vector<std::pair<int, HexPoint>> without = AfterAGeneralTurn("");
    // Far beyond the sight of every unit and base of player 2.
    for (const char* hidden : {"unit -4,4 kind=11 owner=1\n", "unit 0,4 kind=0 owner=1\n",
                               "unit -4,4 kind=12 owner=1\n unit -3,4 kind=12 owner=1\n"
                               "unit -2,4 kind=12 owner=1\n unit -4,3 kind=12 owner=1\n"}) {
        EXPECT_EQ(AfterAGeneralTurn(hidden), without) << hidden;
    }
}

// A short computer-only match of Generals against hard players on a practice board.
std::uint64_t PlaySeededMatch(std::uint64_t seed, int rounds) {
    const KeysAsTexts texts;
    PracticeBoardSpec spec{12, 4, 8, kDifficultyGeneral, 1500, seed};
    BoardRegistry board = BuildPracticeBoard(spec);
    board.playersInfo[1].cpuDifficlty = kDifficultyHard;
    board.playersInfo[3].cpuDifficlty = kDifficultyHard;
    ComputerMatch match(std::move(board), texts, seed);
    match.scheduler.SetInstantWaits(true);
    EXPECT_TRUE(match.Start());
    for (int round = 0; round < rounds; ++round) {
        for (int slot = 0; slot < 4; ++slot) {
            const TaskHandle turn = match.scheduler.Start(match.map().sequencer.ComputerTurn(slot));
            EXPECT_TRUE(match.scheduler.RunUntil([&] { return turn.IsDone(); }, 1 << 20));
        }
    }
    return HashMatchState(match.board());
}

TEST(GeneralMatch, SameSeedSameMatch) {
    const std::uint64_t first = PlaySeededMatch(5, 12);
    EXPECT_EQ(PlaySeededMatch(5, 12), first);
    EXPECT_NE(PlaySeededMatch(6, 12), first);
}

}  // namespace
}  // namespace hexfront::testing
