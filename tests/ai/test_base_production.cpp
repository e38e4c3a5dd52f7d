// What computer bases buy: the cheap lists of a poor easy player, the answers to a seen enemy,
// the early scout of a hard player bought on credit, the free-slot rule and the one-in-four
// purchases of a base that is in no hurry.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "ai/base_production.h"
#include "ai/production_tables.h"
#include "ai_rig.h"

namespace hexfront::testing {
namespace {

// Drives base production directly on a small board where player 2 owns a headquarters, an airstrip
// and a harbour and player 1 has one heavy tank in reach. AssignTasks leaves a kind and a priority
// on the base, and ExecuteTask turns that plan into a unit and a charge, so a test that only plans
// leaves credits and slot untouched. Most choices are random, so the tests repeat a plan many
// times from one seed and compare counts with the expected shares. The last test checks the answer
// tables directly, without a board.
std::string Board(const std::string& player2, const std::string& extra = "") {
    return R"(
      . . .
     . . . .
    . . . . .
     . . w w
      . w w
    player 1 human team=0 faction=0
    )" + player2 +
           R"(
    current 1
    base 0,0 type=0 owner=2
    base 1,1 type=1 owner=2
    base 1,-1 type=4 owner=2
    unit -2,0 kind=11 owner=1 label=heavyTank
    )" + extra;
}

// Wraps a board and a production object that draws on the same prices, recruiting rules and random
// source as the match, so a purchase shows up at once in the board and credits the tests read.
struct ProductionRig {
    explicit ProductionRig(const std::string& text, std::uint64_t seed = 1)
        : rig(text, seed),
          production(rig.board(), rig.match.prices, rig.map().recruit, rig.match.random) {}

    Location& Hq() { return rig.BaseAt({0, 0}); }
    Location& Airstrip() { return rig.BaseAt({1, 1}); }
    Location& Harbor() { return rig.BaseAt({1, -1}); }
    PlayerInfo& Cpu() { return rig.Player(2); }
    int Price(int unitID) const { return rig.match.prices.GetPrice(unitID); }
    // Takes the recruit off the base again, so the slot is free for the next draw.
    void Clear(const Location& base) {
        // The recruit is only marked inactive and stays in listOfUnitsCharacters, so the length of
        // that list does not tell how many units still stand.
        for (auto& unit : rig.board().listOfUnitsCharacters) {
            if (unit->isUnitGroupActive && unit->myPoint == base.myPoint &&
                unit->belongToPlayer == 2) {
                unit->isUnitGroupActive = false;
            }
        }
    }

    // Members are built in declaration order and production's constructor arguments come out of
    // rig, so rig has to stay first.
    AiRig rig;
    BaseProduction production;
};

TEST(BaseProduction, PoorEasyPlayerBuysOnlyCheapInfantryAtItsHeadquarters) {
    ProductionRig p(Board("player 2 cpu team=0 faction=0 difficulty=0 credits=500"));
    // The case depends on 500 credits not covering kind 9; if prices change, the test stops here
    // instead of failing on the shares.
    ASSERT_LT(p.Cpu().currentCredits, p.Price(9));
    std::map<int, int> picks;
    for (int i = 0; i < 800; ++i) {
        p.production.AssignTasks(p.Hq());
        ++picks[p.Hq().possibleUnitToRecruit];
        EXPECT_EQ(p.Hq().currentTask, 0);
        EXPECT_EQ(p.Hq().taskPriority, 1);
    }
    // Check the size before the lookups below, since operator[] would insert a missing kind with a
    // count of zero. The draw is three to one, 600 and 200 out of 800.
    EXPECT_EQ(picks.size(), 2u);
    EXPECT_NEAR(picks[0], 600, 50);
    EXPECT_NEAR(picks[1], 200, 50);

    // Only the last of the 800 plans is carried out, so exactly one price leaves the 500 credits.
    p.production.ExecuteTask(p.Hq());
    EXPECT_EQ(p.Cpu().currentCredits, 500 - p.Price(p.Hq().possibleUnitToRecruit));
    EXPECT_TRUE(p.rig.board().HasGroundUnitHere({0, 0}));
}

TEST(BaseProduction, HardPlayerWithOneUnitEarlyGetsAScoutOnCredit) {
    ProductionRig p(Board("player 2 cpu team=0 faction=1 difficulty=2 credits=0", "turn 2\n"));
    UnitCharacter* only = p.rig.board().AddUnit(20, {-1, 1}, p.rig.match.random);
    only->belongToPlayer = 2;
    // The player's own list is set by hand to hold one unit, which with turn 2 gives the early,
    // nearly empty army this case needs.
    p.Cpu().listOfUnits = {only};

    p.production.AssignTasks(p.Hq());
    p.production.ExecuteTask(p.Hq());
    const UnitCharacter* scout = p.rig.board().GetUnitGroundWithPoint({0, 0});
    ASSERT_NE(scout, nullptr);
    EXPECT_EQ(scout->UNIT_ID, 24);
    // Starting from 0 credits, the balance ends at minus the scout's price: this purchase may go
    // into debt.
    EXPECT_EQ(p.Cpu().currentCredits, -p.Price(24));
}

TEST(BaseProduction, TakenSlotRecruitsNothingEvenWithEnemiesInSight) {
    ProductionRig p(Board("player 2 cpu team=0 faction=0 difficulty=2 credits=9000",
                          "unit 0,0 kind=0 owner=2 label=onHq\nunit 1,1 kind=12 owner=2 "
                          "label=onStrip\nunit 1,-1 kind=43 owner=2 label=inHarbor\n"));
    const std::size_t units = p.rig.board().listOfUnitsCharacters.size();
    // Each base is blocked by a unit of its own sort: ground, air, naval. With 9000 credits at
    // hand, lack of money cannot explain a missing recruit.
    for (Location* base : {&p.Hq(), &p.Airstrip(), &p.Harbor()}) {
        base->listOfEnemyUnitsOnSight = {&p.rig.Unit("heavyTank")};
        // One pass could skip a purchase by chance. Even at one in four, twenty passes without one
        // would happen only about 0.3 per cent of the time.
        for (int pass = 0; pass < 20; ++pass) {
            p.production.AssignTasks(*base);
            p.production.ExecuteTask(*base);
        }
    }
    EXPECT_EQ(p.rig.board().listOfUnitsCharacters.size(), units);
    EXPECT_EQ(p.Cpu().currentCredits, 9000);
}

TEST(BaseProduction, HardUsaHeadquartersAnswersAHeavyTankWithTankDestroyersMostOften) {
    ProductionRig p(Board("player 2 cpu team=0 faction=1 difficulty=2 credits=0"));
    p.Hq().listOfEnemyUnitsOnSight = {&p.rig.Unit("heavyTank")};
    std::map<int, int> picks;
    for (int i = 0; i < 1200; ++i) {
        p.production.AssignTasks(p.Hq());
        ++picks[p.Hq().possibleUnitToRecruit];
        EXPECT_EQ(p.Hq().taskPriority, 1);
    }
    EXPECT_EQ(picks.size(), 3u);
    // Kinds 21, 30 and 31 come up one to one to two, so 1200 draws give about 300, 300 and 600.
    // Nothing is bought, so having 0 credits does not matter.
    EXPECT_NEAR(picks[21], 300, 50);
    EXPECT_NEAR(picks[30], 300, 50);
    EXPECT_NEAR(picks[31], 600, 60);
}

TEST(BaseProduction, SovietHarbourNeverBuildsACarrierOrABattleship) {
    for (const int difficulty : {0, 1, 2}) {
        ProductionRig p(Board("player 2 cpu team=0 faction=2 difficulty=" +
                              std::to_string(difficulty) + " credits=1000"));
        UnitCharacter* battleship = p.rig.board().AddUnit(41, {2, -2}, p.rig.match.random);
        battleship->belongToPlayer = 1;
        for (int i = 0; i < 300; ++i) {
            // By turns: nothing in sight, a battleship, a tank; poor and rich.
            p.Harbor().listOfEnemyUnitsOnSight.clear();
            // Sight changes with i % 3 and money with i % 2, so six passes in a row cover every
            // pairing and 300 passes cover each one 50 times.
            if (i % 3 == 1) {
                p.Harbor().listOfEnemyUnitsOnSight = {battleship};
            } else if (i % 3 == 2) {
                p.Harbor().listOfEnemyUnitsOnSight = {&p.rig.Unit("heavyTank")};
            }
            p.Cpu().currentCredits = i % 2 == 0 ? 0 : 2000;
            p.production.AssignTasks(p.Harbor());
            const int pick = p.Harbor().possibleUnitToRecruit;
            EXPECT_TRUE(pick == 43 || pick == 44) << pick;
            p.production.ExecuteTask(p.Harbor());
            p.Clear(p.Harbor());
        }
    }
}

TEST(BaseProduction, BaseInNoHurryBuysInAboutOnePassOfFour) {
    ProductionRig p(Board("player 2 cpu team=0 faction=0 difficulty=1 credits=100000"));
    int bought = 0;
    for (int i = 0; i < 800; ++i) {
        // Refilled before each plan so earlier purchases cannot change the credits the next one is
        // based on; the 100000 in the board text is overwritten here.
        p.Cpu().currentCredits = 1000;
        p.production.AssignTasks(p.Hq());
        ASSERT_EQ(p.Hq().taskPriority, 2);
        p.production.ExecuteTask(p.Hq());
        bought += p.rig.board().HasGroundUnitHere({0, 0}) ? 1 : 0;
        p.Clear(p.Hq());
    }
    EXPECT_NEAR(bought, 200, 45);
}

TEST(BaseProduction, EasyPlayerOfMiddlingMeansRecruitsAtOneChanceInThree) {
    ProductionRig p(Board("player 2 cpu team=0 faction=0 difficulty=0 credits=1000"));
    int planned = 0;
    for (int i = 0; i < 900; ++i) {
        p.production.AssignTasks(p.Hq());
        // Task 0 is the recruiting one. Without ExecuteTask the slot stays free and the credits
        // stay at 1000, so all 900 plans start from the same position, and a third of them is 300.
        planned += p.Hq().currentTask == 0 ? 1 : 0;
    }
    EXPECT_NEAR(planned, 300, 50);
}

// One row of the ground table: the enemy kind seen, the buyer's faction and difficulty, and the
// full list expected. A kind listed twice must come back twice.
struct AnswerCase {
    const char* name;
    int enemy;
    int faction;
    int difficulty;
    UnitList expected;
};

TEST(ProductionTables, AnswersToSeenEnemies) {
    const AnswerCase ground[] = {
        {"apc seen by a hard German", 5, 0, 2, {1, 9, 9, 10, 10, 11, 11}},
        {"apc seen by a normal German", 25, 0, 1, {1, 1, 9, 10, 11}},
        {"aircraft seen by the Soviets", 33, 2, 0, {55}},
        {"Soviet aircraft count as any other", 58, 1, 0, {20, 24, 25}},
        {"heavy tank seen by a hard Soviet", 11, 2, 2, {57}},
        {"a faction outside the three", 9, 7, 0, {20}},
    };
    for (const AnswerCase& c : ground) {
        EXPECT_EQ(GroundAnswerTo(c.enemy, c.faction, c.difficulty), c.expected) << c.name;
    }
    EXPECT_EQ(AirAnswerTo(9, 0), (UnitList{13, 14}));
    EXPECT_EQ(AirAnswerTo(34, 2), (UnitList{58}));
    EXPECT_EQ(AirAnswerTo(50, 1), (UnitList{32, 33}));
    // Factions 5 here and 9 below are outside the three known ones and still get a usable list
    // instead of an empty one.
    EXPECT_EQ(AirAnswerTo(50, 5), (UnitList{24}));
    EXPECT_EQ(NavalAnswerTo(41, 1), (UnitList{41}));
    EXPECT_EQ(NavalAnswerTo(41, 2), (UnitList{43}));
    EXPECT_EQ(NavalAnswerTo(43, 9), (UnitList{43}));
    EXPECT_EQ(AirstripList(2, 0, false, 0), (UnitList{58, 59}));
    EXPECT_EQ(AirstripList(2, 1, false, 0), (UnitList{58, 59, 59}));
    // With the third argument true, raising the last one from 1 to 2 widens the list from kind 12
    // alone to 12, 13 and 14.
    EXPECT_EQ(AirstripList(0, 1, true, 1), (UnitList{12}));
    EXPECT_EQ(AirstripList(0, 1, true, 2), (UnitList{12, 13, 14}));
    EXPECT_EQ(GetLRVUnit(0), 4);
    EXPECT_EQ(GetLRVUnit(1), 24);
    EXPECT_EQ(GetLRVUnit(2), 52);
    // A faction past the third falls back to kind 0.
    EXPECT_EQ(GetLRVUnit(3), 0);
}

}  // namespace
}  // namespace hexfront::testing
