// New units on the board: bought, launched from a carrier, or arriving as reinforcements, and
// the reuse of destroyed units' objects.

#include <gtest/gtest.h>

#include "model/board_registry.h"
#include "model/unit_prices.h"
#include "rules/recruit.h"
#include "test_combat_recorders.h"

namespace hexfront::testing {
namespace {

// Checks how units enter the board: bought, launched from a carrier or sent as reinforcements.
// RecruitPart reuses the object of a destroyed unit where there is one and otherwise lengthens the
// board's unit list, then sets the unit up for its new kind, owner and cell. Bought units have to
// wait, while reinforcements can act at once and may bring a camera move and a radio message. The
// board starts with an enemy carrier and its passenger, so a reused object has old state to lose.
constexpr std::string_view kField = R"(
      . . .
     . . . .
    . . . . .
     . . . .
      . . .
    player 1 human team=0 color=2
    player 2 cpu team=0 color=4
    current 1
    unit 1,0 kind=25 owner=2 label=apc
    unit 1,0 kind=20 owner=2 label=rider in=apc
)";

// The rig is declared before recruit because members are built in that order and recruit takes its
// parts and walker. Each test gets a new pair, so no destroyed unit carries over.
struct RecruitTest : ::testing::Test {
    RulesRig rig{kField};
    RecruitPart recruit{rig.Parts(), rig.walker};
    std::size_t UnitObjects() { return rig.board().listOfUnitsCharacters.size(); }
};

// RefreshAfterBattle is what retires the rider at 0 health and frees its object. The rider was
// being carried, so reuse must clear the transport state along with kind, owner, health and tint,
// or the new unit would still count as a passenger.
TEST_F(RecruitTest, DestroyedUnitsObjectServesTheNextRecruit) {
    UnitCharacter& rider = rig.Unit("rider");
    rider.currentHealth = 0;
    CombatPart(rig.Parts()).RefreshAfterBattle(rider);
    const std::size_t before = UnitObjects();

    UnitCharacter* fresh = recruit.RecruitUnit(9, {0, 0}, 1);
    ASSERT_EQ(fresh, &rider);
    EXPECT_EQ(UnitObjects(), before);
    EXPECT_TRUE(fresh->isUnitGroupActive);
    EXPECT_FALSE(fresh->isBeingTransported);
    EXPECT_EQ(fresh->myTransport_ID_INTERNAL, "");
    EXPECT_EQ(fresh->UNIT_ID, 9);
    EXPECT_EQ(fresh->belongToPlayer, 1);
    EXPECT_EQ(fresh->currentHealth, 10);
    EXPECT_EQ(fresh->myPoint, (HexPoint{0, 0}));
    EXPECT_EQ(fresh->UNIT_ID_INTERNAL.size(), 6u);
    EXPECT_EQ(fresh->view.tint, rig.board().GetPlayerColor(1));
    EXPECT_EQ(rig.board().GetUnitGroundWithPoint({0, 0}), fresh);

    // With every object in use the list grows.
    recruit.RecruitUnit(0, {-1, 0}, 1);
    EXPECT_EQ(UnitObjects(), before + 1);
}

// The second recruit round only lifts justSpawned; the unit still has no moves in the turn it is
// bought.
TEST_F(RecruitTest, BoughtUnitWaitsForItsNextTurnUnlessBoughtInTheSecondPass) {
    UnitCharacter* first = recruit.RecruitUnit(0, {0, 0}, 2);
    EXPECT_TRUE(first->justSpawned);
    EXPECT_EQ(first->NumberOfMoves, 0);
    EXPECT_FALSE(first->canAction);

    rig.board().GetPlayerInfo(2)->isSecondRecruitRound = true;
    UnitCharacter* second = recruit.RecruitUnit(0, {-1, 0}, 2);
    EXPECT_FALSE(second->justSpawned);
    EXPECT_EQ(second->NumberOfMoves, 0);  // it acts from the next turn on

    UnitCharacter* launched = recruit.RecruitUnitFromAircraftCarrier(12, {0, 1}, 2);
    EXPECT_FALSE(launched->justSpawned);
}

TEST_F(RecruitTest, ReinforcementActsAtOnceAndIsAnnouncedByRadio) {
    recruit.campaignMission = 3;
    UnitCharacter* unit = recruit.SpawnUnitReady(9, {0, 0}, 1);
    ASSERT_NE(unit, nullptr);
    EXPECT_FALSE(unit->justSpawned);
    EXPECT_TRUE(unit->canAction);
    EXPECT_EQ(unit->NumberOfAttacks, 1);
    EXPECT_EQ(unit->NumberOfMoves, unit->GetMaxNumberOfMoves());
    ASSERT_EQ(rig.match.cameraTargets.size(), 1u);
    EXPECT_EQ(rig.match.cameraTargets[0].y, rig.board().layout.ToWorld({0, 0}).y + 20.0f);

    // The message is delayed: it is absent after 60 frames and has played once by frame 67, so it
    // comes shortly after one second.
    rig.scheduler.RunFrames(60);  // one second: the radio is not heard yet
    EXPECT_EQ(rig.battle.SoundCount(BattleSound::radioReinforcementsArrived), 0);
    rig.scheduler.RunFrames(7);
    EXPECT_EQ(rig.battle.SoundCount(BattleSound::radioReinforcementsArrived), 1);

    EXPECT_EQ(rig.walker.MoveTo(*unit, {-1, 0}), 1);
}

// The two spawns separate the effects. Player 2's unit in mission 4 causes neither, while player
// 1's in mission 2 accounts for the single radio message but moves no camera, unlike in mission 3
// above.
TEST_F(RecruitTest, ComputersReinforcementIsNeitherHeardNorShown) {
    recruit.campaignMission = 4;
    recruit.SpawnUnitReady(9, {0, 0}, 2);
    recruit.campaignMission = 2;
    recruit.SpawnUnitReady(9, {-1, 0}, 1);
    rig.scheduler.RunFrames(120);
    EXPECT_TRUE(rig.match.cameraTargets.empty());
    EXPECT_EQ(rig.battle.SoundCount(BattleSound::radioReinforcementsArrived), 1);
}

// Cell 7,7 lies far outside this board, which reaches two cells from the centre. Both calls must
// return null and leave the unit list at its old length.
TEST_F(RecruitTest, OffTheBoardNothingIsTaken) {
    const std::size_t before = UnitObjects();
    EXPECT_EQ(recruit.RecruitUnit(9, {7, 7}, 1), nullptr);
    EXPECT_EQ(recruit.SpawnUnitReady(9, {7, 7}, 1), nullptr);
    EXPECT_EQ(UnitObjects(), before);
}

// Fog is switched on before the first recruit, since each unit's visibility is read straight after
// it is placed. Player 1 is the viewer, and from -2,0 the new unit does not see as far as 2,0.
TEST_F(RecruitTest, UnderFogOwnRecruitsLookAroundAndEnemiesStayHidden) {
    rig.options.hasFogOfwar = true;
    UnitCharacter* own = recruit.RecruitUnit(0, {-2, 0}, 1);
    EXPECT_TRUE(own->view.spriteGroupShown);
    EXPECT_FALSE(own->pointsWithVisibility.empty());
    UnitCharacter* enemy = recruit.RecruitUnit(0, {2, 0}, 2);  // four cells off
    EXPECT_FALSE(enemy->view.spriteGroupShown);
}

// Credits equal to the price are enough and leave 0. The second attempt is refused and must not
// push the balance below zero.
TEST(PayForRecruit, ChargesThePriceOnlyWhenItCanBePaid) {
    const UnitPrices prices;
    const int price = prices.GetPrice(9);
    PlayerInfo player;
    player.currentCredits = price;
    EXPECT_TRUE(PayForRecruit(player, prices, 9));
    EXPECT_EQ(player.currentCredits, 0);
    EXPECT_FALSE(PayForRecruit(player, prices, 9));
    EXPECT_EQ(player.currentCredits, 0);
}

}  // namespace
}  // namespace hexfront::testing
