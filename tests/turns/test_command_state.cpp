// The command state machine: what a click offers with the selection and what stands on the
// cell, and what each menu command and mode does.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixtures/board_fixture.h"
#include "turns/headless_match.h"

namespace hexfront {
namespace {

using testing::BoardFixture;
using testing::BoardFromText;
using B = ActionButton;

// Grass everywhere but the bottom row of water.
constexpr const char* kBoard = R"(
      . . .
     . . . .
    . . . . .
     . . . .
      w w w
    player 1 human credits=1000
    player 2 cpu
)";

// A match on kBoard plus the units and bases a test adds, with shortcuts to its parts. Tests act
// through Click, Press and Give, as a player would, and then read the state; units are looked up
// by their label in the board text.
struct Orders {
    explicit Orders(const std::string& lines, MatchOptions options = {false, false, false, false})
        : fixture(BoardFromText(std::string(kBoard) + lines)),
          match(std::move(fixture.board), fixture.texts, 11, options) {
        // EXPECT rather than ASSERT, because ASSERT returns from the function it stands in and a
        // constructor does not allow that.
        EXPECT_TRUE(match.Start());
    }
    UnitCharacter& Unit(std::string_view label) { return fixture.Unit(label); }
    CommandState& commands() { return match.map().commands; }
    std::vector<B> Offered() const { return match.menu().ShownButtons(); }
    // Selects the unit by clicking its cell, then clicks p.
    void SelectThenClick(std::string_view label, HexPoint p) {
        // The first click must select the labelled unit, or the second would test something else.
        // A failed ASSERT leaves only this helper, and the calling test goes on. When p is the
        // unit's own cell, the second click opens the menu for that cell.
        ASSERT_TRUE(match.Click(Unit(label).myPoint));
        ASSERT_EQ(commands().selectedUnit, &Unit(label));
        ASSERT_TRUE(match.Click(p));
    }

    // Must stay declared before match: members are built in this order, and match takes over the
    // fixture's board and uses its texts.
    BoardFixture fixture;
    HeadlessMatch match;
};

TEST(ClickMenu, AnOwnTankNextToTheSelectedInfantryOffersSelectSwapAndCancelButNoMove) {
    Orders o(R"(
    unit 0,0 kind=0 owner=1 label=infantry
    unit 1,0 kind=9 owner=1 label=tank
)");
    o.SelectThenClick("infantry", {1, 0});
    // The comparison covers order as well as content, so the list follows the menu's order and not
    // that of the test's name. There is no MoveToPlace, because the tank already holds the ground
    // of that cell.
    EXPECT_EQ(o.Offered(), (std::vector<B>{B::SelectGroundUnit, B::CancelAction, B::SwapPosition}));
    EXPECT_EQ(o.match.menu().IconOf(B::SelectGroundUnit), ActionIcon::heavyArmor);
    EXPECT_TRUE(o.commands().isToSwapAGroundUnit);
    const Vec2 centre = o.match.board().layout.ToWorld({1, 0});
    EXPECT_TRUE(o.match.menu().menuShown);
    // The menu hangs below the centre of the clicked cell by kActionMenuDrop, while the frame
    // marks the cell itself.
    EXPECT_EQ(o.match.menu().position, (Vec2{centre.x, centre.y - kActionMenuDrop}));
    EXPECT_TRUE(o.match.menu().frameShown);
    EXPECT_EQ(o.match.menu().framedCell, (HexPoint{1, 0}));
    // While the menu is open the board takes no clicks.
    EXPECT_FALSE(o.match.Click({-1, 0}));

    ASSERT_TRUE(o.match.Press(B::SwapPosition));
    // Both halves of the swap are complete when Press returns, so the points can be read without
    // running frames by hand.
    EXPECT_EQ(o.Unit("infantry").myPoint, (HexPoint{1, 0}));
    EXPECT_EQ(o.Unit("tank").myPoint, (HexPoint{0, 0}));
    EXPECT_FALSE(o.match.menu().menuShown);
}

TEST(ClickMenu, OwnHeadquartersOfferTheBaseBesideItsUnitAndOpenRecruitingWhenEmpty) {
    Orders o(R"(
    base -1,0 type=0 owner=1
    base -2,2 type=1 owner=1
    base 1,-1 type=0 owner=2
    unit -1,0 kind=0 owner=1 label=guard
    unit 0,0 kind=9 owner=1 label=tank
)");
    // The guard stands on the headquarters, so one click could mean the base, the guard or a swap
    // with it, and each gets its button.
    o.SelectThenClick("tank", {-1, 0});
    EXPECT_EQ(o.Offered(), (std::vector<B>{B::SelectBase, B::SelectGroundUnit, B::CancelAction,
                                           B::SwapPosition}));
    EXPECT_EQ(o.match.menu().IconOf(B::SelectBase), ActionIcon::headquarters);
    EXPECT_EQ(o.match.menu().IconOf(B::SelectGroundUnit), ActionIcon::infantry);
    ASSERT_TRUE(o.match.Press(B::SelectBase));
    EXPECT_EQ(o.match.panels.recruitPanel, HeadlessPanels::RecruitPanel::headquarters);
    EXPECT_FALSE(o.match.menu().menuShown);

    // An empty own airstrip in reach of the selected tank: the base or a move there.
    o.match.panels.CloseRecruitPanel();
    // The tank is still selected after the recruit panel was opened and closed, which is why a
    // move is offered beside the base.
    ASSERT_TRUE(o.match.Click({-2, 2}));
    EXPECT_EQ(o.Offered(), (std::vector<B>{B::SelectBase, B::MoveToPlace, B::CancelAction}));
    EXPECT_EQ(o.match.menu().IconOf(B::SelectBase), ActionIcon::airstrip);
    ASSERT_TRUE(o.match.Press(B::CancelAction));
    EXPECT_FALSE(o.match.menu().menuShown);

    // With nothing selected an empty own headquarters opens its recruit panel at once; an
    // enemy one does nothing.
    o.commands().DeselectPreviousSelectedCharacter();
    // The click is accepted but has no effect on an enemy base: the panel, closed above, stays
    // closed.
    ASSERT_TRUE(o.match.Click({1, -1}));
    EXPECT_EQ(o.match.panels.recruitPanel, HeadlessPanels::RecruitPanel::none);
    // The empty own base clicked here is the airstrip, type 1, so it is the airstrip's recruit
    // panel that opens, without a menu in between.
    ASSERT_TRUE(o.match.Click({-2, 2}));
    EXPECT_EQ(o.match.panels.recruitPanel, HeadlessPanels::RecruitPanel::airstrip);
    EXPECT_FALSE(o.match.menu().menuShown);
    EXPECT_EQ(o.commands().selectedUnit, nullptr);
}

TEST(ClickMenu, ASelectedAircraftOverAnEnemyTankUnderEmptySkyMayAttackOrMove) {
    Orders o(R"(
    unit 0,1 kind=12 owner=1 label=fighter
    unit 1,0 kind=9 owner=2 label=enemyTank
)");
    o.SelectThenClick("fighter", {1, 0});
    // Ground and air are separate layers of a cell. The enemy tank fills only the ground, so the
    // fighter may still move over it, and with nothing in the air there is no AttackAirUnit.
    EXPECT_EQ(o.Offered(), (std::vector<B>{B::MoveToPlace, B::CancelAction, B::AttackGroundUnit}));
    EXPECT_EQ(o.match.menu().IconOf(B::AttackGroundUnit), ActionIcon::heavyArmor);
}

TEST(ClickMenu, NoAttackForAUnitWithoutAttacksLeftOrForAnAirTransport) {
    Orders o(R"(
    unit 0,0 kind=9 owner=1 label=tank
    unit 1,0 kind=9 owner=2 label=enemyTank
    unit -1,1 kind=15 owner=1 label=airTransport
    unit -1,1 kind=0 owner=2 label=enemyBelow
)");
    o.SelectThenClick("tank", {1, 0});
    EXPECT_TRUE(o.match.menu().IsShown(B::AttackGroundUnit));
    // Cancelling closes the menu but keeps the tank selected, so the next click on the enemy opens
    // a new menu without selecting again. The first menu showed the attack button, which ties its
    // absence later to the spent attack.
    ASSERT_TRUE(o.match.Press(B::CancelAction));

    // Still highlighted, but the attack is spent.
    o.Unit("tank").NumberOfAttacks = 0;
    ASSERT_TRUE(o.match.Click({1, 0}));
    EXPECT_FALSE(o.match.menu().IsShown(B::AttackGroundUnit));

    o.commands().DeselectPreviousSelectedCharacter();
    // The transport shares its cell with an enemy on the ground. The first click still selects the
    // transport, and the second offers no attack on either layer.
    o.SelectThenClick("airTransport", {-1, 1});
    EXPECT_FALSE(o.match.menu().IsShown(B::AttackGroundUnit));
    EXPECT_FALSE(o.match.menu().IsShown(B::AttackAirUnit));
}

TEST(AttackCommand, WithoutAmmunitionTheAttackOnlyPlaysTheOutOfAmmunitionSound) {
    Orders o(R"(
    unit 0,0 kind=9 owner=1 label=tank
    unit 1,0 kind=9 owner=2 label=enemyTank
)");
    o.Unit("tank").currentAmmo = 0;
    o.SelectThenClick("tank", {1, 0});
    // Drops the sounds of selecting and clicking, so the exact comparison below shows that the
    // refused attack plays one sound and nothing else.
    o.match.screen.sounds.clear();
    ASSERT_TRUE(o.match.Press(B::AttackGroundUnit));
    EXPECT_EQ(o.match.screen.sounds, (std::vector<std::string>{"outOfAmmo"}));
    EXPECT_EQ(o.Unit("enemyTank").currentHealth, o.Unit("enemyTank").GetMaxHealth());
    // The refused attack is not used up, so the tank still has it.
    EXPECT_EQ(o.Unit("tank").NumberOfAttacks, 1);
}

TEST(AttackCommand, ACruiseMissileFromTheBattleshipsMenuCostsExactly350Credits) {
    Orders o(R"(
    unit 0,-2 kind=41 owner=1 label=battleship
    unit 0,1 kind=9 owner=2 label=enemyTank
)");
    // The second click is on the battleship's own cell; this is the menu that holds the missile
    // button. Pressing it only readies the missile, and the credits and ammunition go when a
    // target is attacked.
    o.SelectThenClick("battleship", {0, -2});
    EXPECT_EQ(o.Offered(), (std::vector<B>{B::SelectNavalUnit, B::CancelAction, B::CruiseMissile}));
    ASSERT_TRUE(o.match.Press(B::CruiseMissile));
    EXPECT_TRUE(o.match.map().targets.IsLaunchingCruiseMissileMode());
    EXPECT_EQ(o.match.screen.Count("click"), 1);  // the rule's own click, not a second one

    ASSERT_TRUE(o.match.Click({0, 1}));
    ASSERT_TRUE(o.match.menu().IsShown(B::AttackGroundUnit));
    ASSERT_TRUE(o.match.Press(B::AttackGroundUnit));
    // Firing takes 350 of 1000 credits, leaving 650, and 15 of 30 rounds, leaving 15. The mode
    // ends with the shot, so a further attack would be a normal one.
    EXPECT_EQ(o.match.board().playersInfo[0].currentCredits, 1000 - 350);
    EXPECT_EQ(o.Unit("battleship").currentAmmo, 30 - 15);
    EXPECT_FALSE(o.match.map().targets.IsLaunchingCruiseMissileMode());
}

TEST(AttackCommand, ACruiseMissileIsRefusedWithoutTheCreditsAndANormalAttackCostsNothing) {
    Orders o(R"(
    unit 0,-2 kind=41 owner=1 label=battleship
    unit 0,1 kind=9 owner=2 label=enemyTank
)");
    // One credit below the price of 350, the highest amount that must still be refused.
    o.match.board().playersInfo[0].currentCredits = 349;
    o.SelectThenClick("battleship", {0, -2});
    ASSERT_TRUE(o.match.Press(B::CruiseMissile));
    EXPECT_FALSE(o.match.map().targets.IsLaunchingCruiseMissileMode());
    EXPECT_EQ(o.match.screen.Count("notAvailable"), 1);

    // The same target is attacked as in the test before, but with no missile readied: no credits
    // go and only 1 round is spent, leaving 29.
    ASSERT_TRUE(o.match.Click({0, 1}));
    ASSERT_TRUE(o.match.Press(B::AttackGroundUnit));
    EXPECT_EQ(o.match.board().playersInfo[0].currentCredits, 349);
    EXPECT_EQ(o.Unit("battleship").currentAmmo, 30 - 1);
}

TEST(AttackCommand, ReadyingTheCruiseMissileClosesAMenuBuiltForANormalAttack) {
    Orders o(R"(
    unit 0,-2 kind=41 owner=1 label=battleship
    unit 0,0 kind=9 owner=2 label=enemyTank
)");
    o.SelectThenClick("battleship", {0, 0});
    ASSERT_TRUE(o.match.menu().IsShown(B::AttackGroundUnit));
    // The order is given past the open menu, whose attack button was built for a normal attack. If
    // the menu stayed open, that button would now fire the missile and cost 350 credits.
    ASSERT_TRUE(o.match.Give(PlayerOrder::Of(PlayerOrderKind::cruiseMissile)));
    ASSERT_TRUE(o.match.map().targets.IsLaunchingCruiseMissileMode());
    EXPECT_FALSE(o.match.menu().menuShown);
    // A closed menu takes no press, so the old attack button cannot be used and the credits stay
    // at 1000.
    EXPECT_FALSE(o.match.Press(B::AttackGroundUnit));
    EXPECT_EQ(o.match.board().playersInfo[0].currentCredits, 1000);
}

TEST(AttackCommand, AReadiedCruiseMissileIsNotFiredOnceTheMoneyForItIsSpent) {
    Orders o(R"(
    unit 0,-2 kind=41 owner=1 label=battleship
    unit 0,1 kind=9 owner=2 label=enemyTank
)");
    o.SelectThenClick("battleship", {0, -2});
    ASSERT_TRUE(o.match.Press(B::CruiseMissile));
    ASSERT_TRUE(o.match.map().targets.IsLaunchingCruiseMissileMode());
    // Recruiting at an own base leaves the missile readied but takes the credits.
    o.match.board().playersInfo[0].currentCredits = 200;

    ASSERT_TRUE(o.match.Click({0, 1}));
    o.match.screen.sounds.clear();
    // The price is checked again at the shot, not only when the missile is readied. With 200
    // credits the attack is refused, and credits, ammunition and the target's health all stay as
    // they were.
    ASSERT_TRUE(o.match.Press(B::AttackGroundUnit));
    EXPECT_EQ(o.match.screen.Count("notAvailable"), 1);
    EXPECT_EQ(o.match.board().playersInfo[0].currentCredits, 200);
    EXPECT_EQ(o.Unit("battleship").currentAmmo, 30);
    EXPECT_EQ(o.Unit("enemyTank").currentHealth, o.Unit("enemyTank").GetMaxHealth());
}

TEST(DeployMode, AClickOutsideTheMarkedCellsLeavesTheModeAndAClickOnOneUnloads) {
    Orders o(R"(
    unit 0,0 kind=5 owner=1 label=apc
    unit 0,0 kind=0 owner=1 label=rider in=apc
)");
    ASSERT_TRUE(o.match.Click({0, 0}));
    // A copy, not a reference, because the unloading mode replaces this list with the cells around
    // the transport and the original is needed for the comparison after it.
    const std::vector<HexPoint> ownMoves = o.match.map().movement.pointsOfPossibleMove;
    ASSERT_TRUE(o.match.Give(PlayerOrder::ChooseCarriedUnit(0)));
    EXPECT_TRUE(o.commands().isDeployingFromTransport);
    // The apc stands at 0,0, away from the edge, so all six neighbours are places to unload.
    EXPECT_EQ(o.match.map().movement.pointsOfPossibleMove.size(), 6u);

    // This cell is two away from the apc. The click only leaves the mode: the apc does not move,
    // the rider stays aboard, and the transport's own move cells come back.
    ASSERT_TRUE(o.match.Click({-2, 2}));
    EXPECT_FALSE(o.commands().isDeployingFromTransport);
    EXPECT_EQ(o.match.map().movement.pointsOfPossibleMove, ownMoves);
    EXPECT_EQ(o.Unit("apc").myPoint, (HexPoint{0, 0}));
    EXPECT_TRUE(o.Unit("rider").isBeingTransported);

    ASSERT_TRUE(o.match.Give(PlayerOrder::ChooseCarriedUnit(0)));
    ASSERT_TRUE(o.match.Click({1, 0}));
    EXPECT_FALSE(o.Unit("rider").isBeingTransported);
    EXPECT_EQ(o.Unit("rider").myPoint, (HexPoint{1, 0}));
    // Unloading keeps the transport selected and does not pass the selection to the rider.
    EXPECT_EQ(o.commands().selectedUnit, &o.Unit("apc"));
}

// Choosing a carried unit while the menu is open must not leave a menu command to run under the
// unloading marks: a re-selection or a swap would otherwise turn the transport's own move cells
// into places to put the rider down, far from the transport.
TEST(DeployMode, ChoosingACarriedUnitClosesTheOpenMenuSoNoMenuCommandRunsInTheMode) {
    Orders o(R"(
    unit 0,0 kind=5 owner=1 label=apc
    unit 0,0 kind=0 owner=1 label=rider in=apc
)");
    o.SelectThenClick("apc", {0, 0});
    ASSERT_TRUE(o.match.menu().menuShown);
    ASSERT_TRUE(o.match.Give(PlayerOrder::ChooseCarriedUnit(0)));
    EXPECT_TRUE(o.commands().isDeployingFromTransport);
    EXPECT_FALSE(o.match.menu().menuShown);
    // Refused because the menu is closed; running it would select the apc again and put its own
    // move cells in place of the unloading ones.
    EXPECT_FALSE(o.match.Press(B::SelectGroundUnit));

    // Two cells away is in the transport's reach, not next to it: no place to unload.
    ASSERT_TRUE(o.match.Click({2, 0}));
    EXPECT_TRUE(o.Unit("rider").isBeingTransported);
    EXPECT_EQ(o.Unit("rider").myPoint, o.Unit("apc").myPoint);
    EXPECT_FALSE(o.commands().isDeployingFromTransport);
}

TEST(BoardingCommand, InfantryNextToAnOwnApcMayEnterIt) {
    Orders o(R"(
    unit 0,0 kind=0 owner=1 label=infantry
    unit 1,0 kind=5 owner=1 label=apc
)");
    o.SelectThenClick("infantry", {1, 0});
    EXPECT_TRUE(o.match.menu().IsShown(B::EnterGroundUnit));
    ASSERT_TRUE(o.match.Press(B::EnterGroundUnit));
    EXPECT_TRUE(o.Unit("infantry").isBeingTransported);
    // The passenger takes over the transport's cell, and the selection is dropped because the
    // infantry is no longer a unit on the board to command.
    EXPECT_EQ(o.Unit("infantry").myPoint, (HexPoint{1, 0}));
    EXPECT_EQ(o.commands().selectedUnit, nullptr);
}

TEST(PlainClicks, AClickOnAFreeCellInReachMovesTheSelectedUnitAtOnce) {
    Orders o(R"(
    unit 0,0 kind=9 owner=1 label=tank
    unit 1,1 kind=9 owner=2 label=enemy
)");
    ASSERT_TRUE(o.match.Click({1, 1}));  // an enemy is not selected
    EXPECT_EQ(o.commands().selectedUnit, nullptr);
    ASSERT_TRUE(o.match.Click({0, 0}));
    // The last cell in the list, whatever its distance. The check below rules out a list that
    // holds only the tank's own cell, where the click would not be a move.
    const HexPoint farthest = o.match.map().movement.pointsOfPossibleMove.back();
    ASSERT_NE(farthest, (HexPoint{0, 0}));
    ASSERT_TRUE(o.match.Click(farthest));
    EXPECT_FALSE(o.match.menu().menuShown);
    EXPECT_EQ(o.Unit("tank").myPoint, farthest);
    EXPECT_EQ(o.commands().selectedUnit, &o.Unit("tank"));
    EXPECT_LT(o.Unit("tank").NumberOfMoves, o.Unit("tank").GetMaxNumberOfMoves());
}

TEST(EscapeKey, EscapeClosesTheOpenMenuInsteadOfOpeningTheOptions) {
    Orders o(R"(
    unit 0,0 kind=0 owner=1 label=infantry
    unit 1,0 kind=9 owner=1 label=tank
)");
    o.SelectThenClick("infantry", {1, 0});
    // Dispatch, unlike the Give used below, lets the test see the state before the next frame: the
    // menu is still up. Settle then lets that frame pass, and only an escape with no menu open
    // reaches the options.
    ASSERT_TRUE(o.match.map().Dispatch(PlayerOrder::Of(PlayerOrderKind::escape)));
    EXPECT_TRUE(o.match.menu().menuShown);  // it goes one frame later
    ASSERT_TRUE(o.match.Settle());
    EXPECT_FALSE(o.match.menu().menuShown);
    EXPECT_FALSE(o.match.panels.optionsPanelOpen);

    ASSERT_TRUE(o.match.Give(PlayerOrder::Of(PlayerOrderKind::escape)));
    EXPECT_TRUE(o.match.panels.optionsPanelOpen);
}

// The kinds do not fall into even ranges: 5, 7 and 8 share the medium car sound, while 6 between
// them sounds like a tank. Kind 41 has no selection sound, so its row expects an empty optional.
TEST(Selection, EachKindOfUnitHasItsSelectionSound) {
    struct Case {
        int kind;
        std::optional<SelectionSound> sound;
    };
    const Case cases[] = {
        {0, SelectionSound::selectInfantry},  {3, SelectionSound::selectInfantry},
        {4, SelectionSound::selectCarSmall},  {5, SelectionSound::selectCarMedium},
        {7, SelectionSound::selectCarMedium}, {8, SelectionSound::selectCarMedium},
        {6, SelectionSound::selectTank},      {9, SelectionSound::selectTank},
        {31, SelectionSound::selectTank},     {12, SelectionSound::selectPlane},
        {34, SelectionSound::selectPlane},    {41, std::nullopt},
    };
    GameRandom random(3);
    for (const Case& c : cases) {
        UnitCharacter unit;
        unit.SetNewUnit(c.kind, random);
        EXPECT_EQ(SelectionSoundOf(unit), c.sound) << "kind " << c.kind;
    }
}

TEST(Selection, DeselectingHidesThePanelAndEveryHighlight) {
    Orders o(R"(
    unit 0,0 kind=9 owner=1 label=tank
    unit 1,0 kind=9 owner=2 label=enemy
)");
    ASSERT_TRUE(o.match.Click({0, 0}));
    EXPECT_TRUE(o.match.panels.unitPanelShown);
    EXPECT_TRUE(o.Unit("tank").view.selectionShown);
    EXPECT_EQ(o.match.screen.Count("selectTank"), 1);
    // The enemy next to the tank fills the target list before the deselection; without it, the
    // empty list checked at the end would prove nothing.
    EXPECT_FALSE(o.match.map().targets.pointsOfPossibleTargets.empty());

    o.commands().DeselectPreviousSelectedCharacter();
    EXPECT_FALSE(o.match.panels.unitPanelShown);
    EXPECT_FALSE(o.Unit("tank").view.selectionShown);
    EXPECT_TRUE(o.match.map().movement.pointsOfPossibleMove.empty());
    EXPECT_TRUE(o.match.map().targets.pointsOfPossibleTargets.empty());
}

}  // namespace
}  // namespace hexfront
