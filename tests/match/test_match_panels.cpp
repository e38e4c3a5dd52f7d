// The panels of a running match, driven by element names on a small board: the recruit panels
// (offer, prices in red, room, sounds, the carrier's), the unit panel (its lines, the rows of a
// transport's passengers, its buttons) with the cycling through one's own units, and the two
// tooltips. Every press that changes the match reaches the board as an order.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "match/unit_info_panel.h"
#include "match_test_support.h"
#include "model/unit_character.h"
#include "small_board.h"
#include "ui/tooltip.h"
#include "ui/widgets.h"

namespace hexfront::testing {
namespace {

// Prices are compared with these two colours exactly, with no tolerance, so a panel that tints its
// prices even slightly differently fails the tests.
constexpr Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

// Each test starts a match, presses elements by name, lets the scheduled work finish with Settle,
// and then reads the panels, the board and the recorded orders. The helpers that assert return
// void because ASSERT_ needs it. A failed ASSERT_ leaves only the helper, and the calling test
// still runs on.
class MatchPanelsTest : public MatchTest {
  protected:
    // The scenario panel starts with unlimited fuel and ammunition; these matches limit both
    // unless asked not to.
    void StartSmallMatch(int faction, int credits, bool limitedSupplies = true) {
        InstallBoard("Small", kSmallBoard);
        Open();
        Choose("Small.txt");
        // The faction is set on the first row before the start button is pressed, so a test that
        // wants another faction has to start another match.
        Row(0).info.faction = faction;
        if (limitedSupplies) {
            manager->setupOptions.PressUnlimitedAmmo();
            manager->setupOptions.PressUnlimitedFuel();
        }
        ASSERT_TRUE(ui.Press("ButtonStartGame"));
        Settle();
        ASSERT_TRUE(manager->hasStartedTheGame);
        ASSERT_TRUE(manager->IsEndTurnButtonShown());
        // Credits are written straight into the running match, after the start, so the amount a
        // test asks for is the one its panels see.
        Player().currentCredits = credits;
        // The recorder is attached once the match runs, so orders from the start itself are not in
        // the list. Restart destroys the manager, and each new start attaches the recorder again.
        manager->map().orders.onOrderTaken = [this](const PlayerOrder& order) {
            orders.push_back(order);
        };
        // Sounds made while starting are dropped, so a test's counts begin at zero.
        screen.sounds.clear();
        audio.played.clear();
    }
    // Call this between two starts in one test. It destroys the manager, so units, panels or lines
    // taken from the earlier match must not be used afterwards. The Maps folder goes too, and the
    // next start installs its board afresh.
    void Restart() {
        manager.reset();
        std::filesystem::remove_all(dir.path() / "Maps");
        orders.clear();
    }

    // The list counts from 0 while units carry the player's number from 1: the units of
    // playersInfo[0] have belongToPlayer 1.
    PlayerInfo& Player() { return manager->map().board.playersInfo[0]; }
    BoardRegistry& Board() { return manager->map().board; }
    // A click is dispatched as an order like the others. Tests that check the record therefore
    // clear it after opening a base, or count a single kind with Took.
    void ClickCell(HexPoint p) {
        manager->map().Dispatch(PlayerOrder::ClickCell(p));
        Settle();
    }
    // A click on an own base with nothing selected opens its recruit panel.
    void OpenBase(HexPoint p) {
        manager->map().commands.DeselectPreviousSelectedCharacter();
        ClickCell(p);
        ASSERT_TRUE(manager->IsRecruitPanelOpen());
    }
    // The earlier selection is dropped first, so that the click selects a unit instead of being
    // taken as a command to the one selected before. The assertion proves that some unit is
    // selected, not which one.
    void Select(HexPoint p) {
        manager->map().commands.DeselectPreviousSelectedCharacter();
        ClickCell(p);
        ASSERT_NE(manager->map().commands.selectedUnit, nullptr);
    }
    // Looks for a ground unit first and a naval one second, and gives null when the cell has
    // neither. Aircraft are not considered; the carrier test asks the board for those directly.
    UnitCharacter* SurfaceUnit(HexPoint p) {
        UnitCharacter* unit = Board().GetUnitGroundWithPoint(p);
        return unit != nullptr ? unit : Board().GetUnitNavalWithPoint(p);
    }
    // The panel and slot must exist as a Button, since the result is dereferenced at once.
    Button& Slot(const std::string& panel, int slot) {
        return *ui.FindAs<Button>(panel + "/slot" + std::to_string(slot));
    }
    // The static_cast relies on the slot having a child named "price" that really is a Text.
    Text& Price(const std::string& panel, int slot) {
        return *static_cast<Text*>(Slot(panel, slot).Child("price"));
    }
    // Slot numbers come out in ascending order, so they can be compared directly with a literal
    // list such as {1, 3, 4}.
    std::vector<int> ShownSlots(const std::string& panel) {
        std::vector<int> shown;
        for (int slot = 0; slot < kRecruitSlots; ++slot) {
            if (Slot(panel, slot).IsShown()) {
                shown.push_back(slot);
            }
        }
        return shown;
    }
    // Counts one kind of order since the record was last cleared, whatever other orders, such as
    // clicks, lie between.
    int Took(PlayerOrderKind kind) const {
        int count = 0;
        for (const PlayerOrder& order : orders) {
            count += order.kind == kind ? 1 : 0;
        }
        return count;
    }
    // Goes through the manager on every call, so it stays right after a Restart, where a kept
    // reference would not.
    UnitPanel& panel() { return manager->unitInfo; }

    // Orders in the sequence they were taken; emptied by Restart or by a test itself.
    std::vector<PlayerOrder> orders;
};

TEST_F(MatchPanelsTest, TheUsaHeadquartersAt300CreditsShowsInRedWhatItCannotPay) {
    StartSmallMatch(1, 300);
    OpenBase(kHQ);
    // Drops the click that opened the base, so that the single order expected at the end can only
    // be the recruitment.
    orders.clear();
    const RecruitButtonPanel* shown = manager->recruitPanels.ShownPanel();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->panel.name, "RecruitUnitsUSAPanel");
    EXPECT_EQ(manager->recruitPanels.title.GetText(), "groundUnitsDeploy");
    // The loop overwrites both, so each ends as the highest slot of its kind. If either is still
    // -1, the price table offers no such unit at 300 credits and the test stops before pressing
    // anything.
    int unaffordable = -1;
    int affordable = -1;
    for (int slot = 0; slot < kRecruitSlots; ++slot) {
        SCOPED_TRACE(slot);
        // Unit IDs of this panel follow the slots from 20 on: slot 0 is unit 20, slot 4 is unit
        // 24.
        const int price = manager->prices.GetPrice(20 + slot);
        EXPECT_TRUE(Slot("RecruitUnitsUSAPanel", slot).IsShown());
        EXPECT_EQ(Price("RecruitUnitsUSAPanel", slot).GetText(), "$ " + std::to_string(price));
        // The comparison is strict: a price of 300 stays white, 301 would be red.
        EXPECT_EQ(Price("RecruitUnitsUSAPanel", slot).color, price > 300 ? kRed : kWhite);
        (price > 300 ? unaffordable : affordable) = slot;
    }
    ASSERT_GE(unaffordable, 0);
    ASSERT_GE(affordable, 0);

    // The refused press comes first and must leave everything as it was: credits at 300, the panel
    // open and no order recorded. The affordable press below then starts from the same state.
    ASSERT_TRUE(ui.Press("RecruitUnitsUSAPanel/slot" + std::to_string(unaffordable)));
    Settle();
    EXPECT_EQ(screen.Count("notAvailable"), 1);
    EXPECT_EQ(Player().currentCredits, 300);
    EXPECT_TRUE(manager->IsRecruitPanelOpen());
    EXPECT_TRUE(orders.empty());

    ASSERT_TRUE(ui.Press("RecruitUnitsUSAPanel/slot" + std::to_string(affordable)));
    Settle();
    const int unitID = 20 + affordable;
    EXPECT_EQ(Player().currentCredits, 300 - manager->prices.GetPrice(unitID));
    ASSERT_NE(SurfaceUnit(kHQ), nullptr);
    EXPECT_EQ(SurfaceUnit(kHQ)->UNIT_ID, unitID);
    EXPECT_FALSE(manager->IsRecruitPanelOpen());
    EXPECT_EQ(manager->turnPanels.credits.GetText(),
              "$ " + std::to_string(Player().currentCredits));
    // Exactly one order after two presses shows that the refused one was stopped before it reached
    // the board.
    ASSERT_EQ(orders.size(), 1u);
    EXPECT_EQ(orders[0], PlayerOrder::Recruit(PlayerOrderKind::recruitUnit, kHQ, unitID));
}

TEST_F(MatchPanelsTest, APriceEqualToTheCreditsIsWithinReach) {
    StartSmallMatch(1, 0);
    // Unit 21 sits in slot 1. Its price is read from the table, so the test holds whatever the
    // unit costs.
    const int price = manager->prices.GetPrice(21);
    for (const int credits : {price - 1, price}) {
        SCOPED_TRACE(credits);
        // Credits are set before the base is opened, so each round reads the colours of a freshly
        // opened panel: red at one credit short, white at the exact price.
        Player().currentCredits = credits;
        OpenBase(kHQ);
        EXPECT_EQ(Price("RecruitUnitsUSAPanel", 1).color, credits >= price ? kWhite : kRed);
        // Escape closes the recruit panel and opens nothing else.
        manager->map().Dispatch(PlayerOrder::Of(PlayerOrderKind::escape));
        Settle();
        EXPECT_FALSE(manager->IsRecruitPanelOpen());
        EXPECT_FALSE(manager->optionsPanelOpen);
    }
}

TEST_F(MatchPanelsTest, TheRecruitSoundFollowsTheClassAndAFullCellRefuses) {
    StartSmallMatch(1, 20000);
    using Opener = void (GameManager::*)(Location&);
    // The open member is the manager's own method for that base. It is needed for the second half
    // of each round, when a click on the occupied cell no longer opens the panel.
    struct Case {
        HexPoint base;
        Opener open;
        const char* panel;
        int slot;
        const char* sound;
    };
    // Slot 3 is used at the harbour because ships are not offered in every slot there; for this
    // faction slot 2 is absent.
    const Case cases[] = {
        {kHQ, &GameManager::OpenRecruitUnitsHQPanel, "RecruitUnitsUSAPanel", 0, "recruitInfantry"},
        {kAirstrip, &GameManager::OpenRecruitUnitsAirstripPanel, "RecruitAirUnitsUSAPanel", 0,
         "recruitAircraft"},
        {kHarbor, &GameManager::OpenRecruitUnitsHarborPanel, "RecruitUnitsNavalPanel", 3,
         "recruitMotor"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.panel);
        OpenBase(c.base);
        ASSERT_TRUE(ui.Press(std::string(c.panel) + "/slot" + std::to_string(c.slot)));
        Settle();
        // Comparing the whole list also proves that no second sound was played. It is cleared next
        // so that the later check for silence concerns the refused press alone.
        EXPECT_EQ(audio.played, (std::vector<std::string>{c.sound}));
        audio.played.clear();
        // The new unit fills the cell (a click there now selects it): the same press is refused
        // and the panel stays open.
        const int credits = Player().currentCredits;
        ((*manager).*c.open)(*Board().GetLocationWithPoint(c.base));
        Settle();
        // Cleared after the panel is reopened, so the count of one belongs to the press that
        // follows.
        screen.sounds.clear();
        ASSERT_TRUE(ui.Press(std::string(c.panel) + "/slot" + std::to_string(c.slot)));
        Settle();
        EXPECT_EQ(screen.Count("notAvailable"), 1);
        EXPECT_EQ(Player().currentCredits, credits);
        EXPECT_TRUE(audio.played.empty());
        // A refusal leaves the panel open, so it is closed by hand before the next base is tried.
        ASSERT_TRUE(ui.Press("RecruitUnitsPanel/close"));
        Settle();
        EXPECT_FALSE(manager->IsRecruitPanelOpen());
    }
}

TEST_F(MatchPanelsTest, TheHarbourOffersItsFactionsShips) {
    // Indexed by faction number: faction 1 is offered slots 0, 1, 3 and 4, while faction 2 has
    // only 3 and 4.
    const std::vector<int> kOffers[] = {{1, 3, 4}, {0, 1, 3, 4}, {3, 4}};
    for (int faction = 0; faction < 3; ++faction) {
        SCOPED_TRACE(faction);
        StartSmallMatch(faction, 5000);
        OpenBase(kHarbor);
        EXPECT_EQ(manager->recruitPanels.ShownPanel()->panel.name, "RecruitUnitsNavalPanel");
        EXPECT_EQ(manager->recruitPanels.title.GetText(), "navalUnitsDeploy");
        EXPECT_EQ(ShownSlots("RecruitUnitsNavalPanel"), kOffers[faction]);
        Restart();
    }
}

TEST_F(MatchPanelsTest, TheCarrierLaunchesNoAirTransportAndRefusesWithAnAircraftAboard) {
    StartSmallMatch(1, 20000);
    OpenBase(kAirstrip);
    // The airstrip's offer is taken first for comparison: it has slots 0, 1 and 2, and the
    // carrier's later list lacks slot 2.
    EXPECT_EQ(ShownSlots("RecruitAirUnitsUSAPanel"), (std::vector<int>{0, 1, 2}));
    ASSERT_TRUE(ui.Press("RecruitUnitsPanel/close"));
    Settle();

    Select(kCarrier);
    ASSERT_TRUE(panel().UnitInfo_ButtonAircraftCarrier.IsShown());
    ASSERT_TRUE(ui.Press("UnitInfo_ButtonAircraftCarrier"));
    Settle();
    ASSERT_TRUE(manager->IsRecruitPanelOpen());
    // Airstrip and carrier share the same panel, and this flag tells the two apart.
    EXPECT_TRUE(manager->recruitPanels.OpenedFromAircraftCarrierUnit);
    EXPECT_EQ(ShownSlots("RecruitAirUnitsUSAPanel"), (std::vector<int>{0, 1}));
    ASSERT_TRUE(ui.Press("RecruitAirUnitsUSAPanel/slot0"));
    Settle();
    ASSERT_NE(Board().GetUnitAirWithPoint(kCarrier), nullptr);
    EXPECT_EQ(Board().GetUnitAirWithPoint(kCarrier)->UNIT_ID, 32);
    EXPECT_TRUE(audio.played.empty());  // a launch makes no recruit sound

    const int credits = Player().currentCredits;
    // The button is pressed again without a new selection, so the carrier has to remain selected
    // after its launch.
    ASSERT_TRUE(ui.Press("UnitInfo_ButtonAircraftCarrier"));
    Settle();
    screen.sounds.clear();
    ASSERT_TRUE(ui.Press("RecruitAirUnitsUSAPanel/slot1"));
    Settle();
    EXPECT_EQ(screen.Count("notAvailable"), 1);
    EXPECT_EQ(Player().currentCredits, credits);
    EXPECT_TRUE(manager->IsRecruitPanelOpen());
    // Two slots were pressed but one order was taken: the second was refused because the first
    // aircraft still occupies the carrier's cell.
    EXPECT_EQ(Took(PlayerOrderKind::carrierRecruit), 1);
}

TEST_F(MatchPanelsTest, ATransportShowsARowPerPassengerWithItsHealthBadge) {
    StartSmallMatch(1, 1000);
    std::vector<UnitCharacter*> riders = Board().GetUnitsOnTransport(*SurfaceUnit(kApc));
    ASSERT_EQ(riders.size(), 2u);
    // Set before the unit is selected, so the row already shows it when the panel opens. Riders
    // and rows share their order: riders[1] is rows[1], and level 2 gives the picture Veterancy2.
    riders[1]->veterancyLevel = 2;
    Select(kApc);
    ASSERT_TRUE(panel().UnitInfoPanel.IsShown());
    EXPECT_EQ(panel().UnitInfo_Transport.GetText(),
              "2/" + std::to_string(SurfaceUnit(kApc)->maxTroopsTransport));
    ASSERT_TRUE(panel().UnitInfo_TransportUnits.IsShown());
    ASSERT_GE(panel().rows.size(), 2u);
    EXPECT_EQ(panel().rows[0].name.GetText(), "infantry");
    EXPECT_EQ(panel().rows[1].name.GetText(), "infantryAT");
    EXPECT_FALSE(panel().rows[0].veterancy.IsVisible());
    EXPECT_TRUE(panel().rows[1].veterancy.IsVisible());
    EXPECT_EQ(panel().rows[1].veterancy.image, "battlefield/Veterancy2.svg");

    struct Case {
        int health;
        Color badge;
    };
    // The values lie on both sides of each colour change: 7 is green, 6 and 4 are orange, 3 is
    // red.
    const Case cases[] = {{7, {0.0f, 0.5f, 0.0f, 1.0f}},
                          {6, {1.0f, 0.5f, 0.0f, 1.0f}},
                          {4, {1.0f, 0.5f, 0.0f, 1.0f}},
                          {3, {1.0f, 0.0f, 0.0f, 1.0f}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.health);
        riders[0]->currentHealth = c.health;
        // The health was changed directly on the unit, not by an order, so the panel has to be
        // refreshed by hand.
        manager->RefreshUnitsInfoPanel();
        EXPECT_EQ(panel().rows[0].health.GetText(), std::to_string(c.health));
        EXPECT_EQ(panel().rows[0].badge.color, c.badge);
    }

    // A row chooses its rider for unloading, and only its marker shows.
    ASSERT_TRUE(ui.Press("UnitInfo_TransportUnits/row1"));
    Settle();
    EXPECT_TRUE(manager->map().commands.isDeployingFromTransport);
    EXPECT_FALSE(panel().rows[0].deploy.IsVisible());
    EXPECT_TRUE(panel().rows[1].deploy.IsVisible());
    EXPECT_EQ(Took(PlayerOrderKind::chooseCarriedUnit), 1);

    // An enemy's unit shows no rows and no buttons.
    manager->map().commands.SelectThisUnit(*SurfaceUnit({2, -2}));
    // The enemy's unit was selected by a direct call, not a click, so these checks depend only on
    // what the panel shows for a unit of another player.
    EXPECT_FALSE(panel().UnitInfo_TransportUnits.IsVisible());
    EXPECT_FALSE(panel().UnitInfo_ButtonCapture.IsVisible());
}

// Every figure reads with its name, each attack value beside the icon of the class it is
// against, and the figures a unit has stand together from the first line on, two to a line.
TEST_F(MatchPanelsTest, EveryFigureHasItsNameAndTheShownOnesStandTogether) {
    StartSmallMatch(1, 1000);
    Select(kApc);
    ASSERT_TRUE(panel().UnitInfoPanel.IsShown());
    struct Named {
        const Text* line;
        const char* key;
    };
    const std::vector<Named> named = {{&panel().UnitInfo_Experience, "statExperience"},
                                      {&panel().UnitInfo_Moves, "statMoves"},
                                      {&panel().UnitInfo_Sight, "statSight"},
                                      {&panel().UnitInfo_AttackRange, "statRange"},
                                      {&panel().UnitInfo_Cover, "statCover"},
                                      {&panel().UnitInfo_Fuel, "statFuel"},
                                      {&panel().UnitInfo_Ammo, "statAmmo"},
                                      {&panel().UnitInfo_Transport, "statCargo"},
                                      {&panel().UnitInfo_Radar, "statRadar"}};
    for (const Named& n : named) {
        // With dynamic_cast, a missing child and a child of another type both give null and stop
        // the test with the line's name.
        const auto* label = dynamic_cast<const Text*>(n.line->Child("label"));
        ASSERT_NE(label, nullptr) << n.line->name;
        EXPECT_EQ(label->GetText(), n.key);
    }
    struct Against {
        const Text* line;
        const char* icon;
    };
    for (const Against& a : {Against{&panel().UnitInfo_AttackVsInfantry, "Icon_Infantry"},
                             Against{&panel().UnitInfo_AttackVsLightArmor, "Icon_LightArmor"},
                             Against{&panel().UnitInfo_AttackVsHeavyArmor, "Icon_HeavyArmor"},
                             Against{&panel().UnitInfo_AttackVsAircraft, "Icon_Aircraft"},
                             Against{&panel().UnitInfo_AttackVsNaval, "Icon_Naval"}}) {
        const auto* icon = dynamic_cast<const Image*>(a.line->Child("icon"));
        ASSERT_NE(icon, nullptr) << a.line->name;
        EXPECT_EQ(icon->image, "battlefield/" + std::string(a.icon) + ".svg");
    }

    // Fuel and ammunition unlimited: their lines go and the others close up.
    for (const bool limited : {true, false}) {
        SCOPED_TRACE(limited);
        // The first round uses the match already running. The second needs a new one, because
        // supplies are chosen before the start; the pointers gathered above belong to the old
        // panel and are not used again.
        if (!limited) {
            Restart();
            StartSmallMatch(1, 1000, /*limitedSupplies=*/false);
            Select(kApc);
        }
        std::vector<const Text*> shown;
        // Listed in the order the panel is expected to fill its places, since the position checks
        // below compare neighbours in this list.
        for (const Text* line :
             {&panel().UnitInfo_Moves, &panel().UnitInfo_Sight, &panel().UnitInfo_AttackRange,
              &panel().UnitInfo_Cover, &panel().UnitInfo_Fuel, &panel().UnitInfo_Ammo,
              &panel().UnitInfo_Transport, &panel().UnitInfo_Radar}) {
            if (line->IsVisible()) {
                shown.push_back(line);
            }
        }
        EXPECT_EQ(panel().UnitInfo_Fuel.IsVisible(), limited);
        // With fewer than three lines the comparison with the line two places before would not run
        // at all.
        ASSERT_GE(shown.size(), 3u);
        for (std::size_t i = 0; i < shown.size(); ++i) {
            const Text& first = *shown[i - i % 2];
            EXPECT_EQ(shown[i]->position.y, first.position.y) << shown[i]->name;
            if (i >= 2) {
                // Two places back is the same column one line earlier, so x must match and y must
                // grow. A gap left by a hidden line in the wrong column would break this.
                EXPECT_EQ(shown[i]->position.x, shown[i - 2]->position.x) << shown[i]->name;
                EXPECT_GT(shown[i]->position.y, shown[i - 2]->position.y) << shown[i]->name;
            }
        }
        EXPECT_LT(shown[0]->position.x, shown[1]->position.x);
    }
}

TEST_F(MatchPanelsTest, RestockShowsOnlyWhenAmmunitionIsLimitedAndShort) {
    StartSmallMatch(1, 1000);
    UnitCharacter& apc = *SurfaceUnit(kApc);
    // Lowered before the selection, so the panel opens with the shortage already there.
    apc.currentAmmo = 1;
    Select(kApc);
    EXPECT_TRUE(panel().UnitInfo_Ammo.IsVisible());
    EXPECT_EQ(panel().UnitInfo_Ammo.GetText(), "1/" + std::to_string(apc.maxAmmo));
    ASSERT_TRUE(panel().UnitInfo_ButtonRestockAmmo.IsShown());
    ASSERT_TRUE(ui.Press("UnitInfo_ButtonRestockAmmo"));
    Settle();
    EXPECT_EQ(apc.currentAmmo, apc.maxAmmo);
    EXPECT_EQ(screen.Count("battle"), 1);  // the restock sound
    EXPECT_FALSE(panel().UnitInfo_ButtonRestockAmmo.IsVisible());
    EXPECT_EQ(Took(PlayerOrderKind::restockAmmo), 1);
    Restart();

    StartSmallMatch(1, 1000, /*limitedSupplies=*/false);
    // The same shortage as above, but with unlimited ammunition neither the figure nor the button
    // may appear.
    SurfaceUnit(kApc)->currentAmmo = 1;
    Select(kApc);
    EXPECT_FALSE(panel().UnitInfo_Ammo.IsVisible());
    EXPECT_FALSE(panel().UnitInfo_ButtonRestockAmmo.IsVisible());
}

TEST_F(MatchPanelsTest, TheEngineerBuildsARoadFromThePanel) {
    StartSmallMatch(1, 1000);
    Select(kEngineer);
    ASSERT_TRUE(panel().UnitInfo_ButtonBuildRoad.IsShown());
    ASSERT_TRUE(ui.Press("UnitInfo_ButtonBuildRoad"));
    Settle();
    EXPECT_TRUE(Board().GetCellWithPoint(kEngineer)->hasRoad);
    // The road costs 150: 1000 credits become 850.
    EXPECT_EQ(Player().currentCredits, 850);
    EXPECT_EQ(Took(PlayerOrderKind::buildRoad), 1);
}

TEST_F(MatchPanelsTest, CaptureShowsForAnOwnUnitOnABaseNotHisAndStartsTheCapture) {
    StartSmallMatch(1, 1000);
    // Select requires a unit on the cell, so this click has to pick the unit standing on the city.
    Select(kNeutralCity);
    ASSERT_TRUE(panel().UnitInfo_ButtonCapture.IsShown());
    ASSERT_TRUE(ui.Press("UnitInfo_ButtonCapture"));
    Settle();
    EXPECT_EQ(Took(PlayerOrderKind::captureLocation), 1);
    // The press only begins the capture: the unit is marked as capturing, and no change of owner
    // is expected here.
    EXPECT_TRUE(SurfaceUnit(kNeutralCity)->isCapturingLocation);
    // Off a base there is nothing to take.
    Select(kApc);
    EXPECT_FALSE(panel().UnitInfo_ButtonCapture.IsVisible());
}

TEST(UnitPanelLines, TheRangeShowsItsMinimumOnlyWhenTheUnitCannotFireAtItsNeighbours) {
    struct Case {
        int least;
        int most;
        const char* text;
    };
    // A minimum of 2 or more is written out, even when it equals the maximum, as in "3-3". At 1 or
    // 0 the unit reaches its neighbours and only the maximum is shown.
    for (const Case c : {Case{2, 5, "2-5"}, Case{1, 5, "5"}, Case{0, 1, "1"}, Case{3, 3, "3-3"}}) {
        UnitCharacter unit;
        unit.MinAttackRange = c.least;
        unit.MaxAttackRange = c.most;
        EXPECT_EQ(AttackRangeText(unit), c.text) << c.least << "-" << c.most;
    }
}

TEST_F(MatchPanelsTest, TheCyclingButtonsSelectOwnUnitsAndBringTheCamera) {
    StartSmallMatch(1, 1000);
    ASSERT_TRUE(panel().ButtonNextUnit.IsShown());
    ASSERT_TRUE(ui.Press("ButtonNextUnit"));
    Settle();
    // Kept for the comparison at the end: one step on and one step back must return to this unit,
    // wherever the cycle happened to begin.
    const UnitCharacter* first = manager->map().commands.selectedUnit;
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->belongToPlayer, 1);
    EXPECT_TRUE(panel().UnitInfoPanel.IsShown());
    ASSERT_FALSE(camera.targets.empty());
    // Only the latest target is read, because the list is not emptied at the start. The camera
    // aims 35 units beyond the unit's own y.
    EXPECT_FLOAT_EQ(camera.targets.back().y, Board().layout.ToWorld(first->myPoint).y + 35.0f);
    ASSERT_TRUE(ui.Press("ButtonNextUnit"));
    Settle();
    ASSERT_TRUE(ui.Press("ButtonPreviousUnit"));
    Settle();
    EXPECT_EQ(manager->map().commands.selectedUnit, first);
    EXPECT_EQ(Took(PlayerOrderKind::nextUnit), 2);
    EXPECT_EQ(Took(PlayerOrderKind::previousUnit), 1);
}

TEST_F(MatchPanelsTest, TheTooltipsExplainTheLinesAndTheUnits) {
    StartSmallMatch(1, 1000);
    Select(kApc);
    manager->ShowOneLineTooltip(1);
    EXPECT_TRUE(manager->tooltipOneLine.IsShown());
    EXPECT_EQ(manager->tooltipOneLine.Text(), "typeUnit: lightArmor");
    // A unit without veterancy has no veterancy text: the last one stays.
    manager->ShowOneLineTooltip(2);
    EXPECT_EQ(manager->tooltipOneLine.Text(), "typeUnit: lightArmor");
    // A number without a text behaves like the missing veterancy: the tooltip keeps what it said
    // before.
    manager->ShowOneLineTooltip(17);
    EXPECT_EQ(manager->tooltipOneLine.Text(), "typeUnit: lightArmor");
    manager->ShowOneLineTooltip(0);
    EXPECT_EQ(manager->tooltipOneLine.Text(), "health");
    manager->HideOneLineTooltip();
    EXPECT_FALSE(manager->tooltipOneLine.IsShown());

    manager->tooltipSmall.SetTooltip(118);
    EXPECT_EQ(manager->tooltipSmall.title, "buildRoad");
    EXPECT_EQ(manager->tooltipSmall.description, "buildRoadDesc");

    // The pointer on a recruit button explains its unit; leaving it hides the tooltip.
    OpenBase(kHQ);
    // The layout must be up to date before the button's rectangle is read, or the pointer could be
    // sent to the wrong place.
    ui.Layout();
    const UiRect rect = Slot("RecruitUnitsUSAPanel", 4).ScreenRect();
    // Aims at the centre of the button. Slot 4 is unit 24, whose name and description keys are
    // expected below.
    ui.PointerMove(kMousePointer, {rect.x + rect.w / 2.0f, rect.y + rect.h / 2.0f});
    EXPECT_TRUE(manager->tooltipSmall.IsShown());
    EXPECT_EQ(manager->tooltipSmall.title, "lrv");
    EXPECT_EQ(manager->tooltipSmall.description, "lrvDesc");
    ui.PointerMove(kMousePointer, {1.0f, 1.0f});
    EXPECT_FALSE(manager->tooltipSmall.IsShown());
}

}  // namespace
}  // namespace hexfront::testing
