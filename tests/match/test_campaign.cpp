// The campaign: the stored progress read as far as it parses, which missions open, the line-up
// and recruit limits a mission starts with, the help panels' pages, and the mission panel of a
// match controller in campaign mode.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "match/campaign_missions.h"
#include "match/campaign_panel.h"
#include "match/recruit_panels.h"
#include "match_test_support.h"
#include "ui/dropdown.h"
#include "ui/panel_animation.h"
#include "ui/widgets.h"

namespace hexfront::testing {
namespace {

TEST(CampaignProgress, TheStoredTextIsReadAsFarAsItParses) {
    struct Case {
        std::string text;
        std::vector<int> missions;
    };
    // A piece counts only if the whole of it is an integer in range: in 3.5;4x;4 the first two
    // pieces are dropped entirely, not cut to 3 and 4. Order and duplicates are kept, so 3;4;4
    // gives three entries.
    const std::vector<Case> cases = {
        {"", {}},      {"3", {3}},        {"3;x;5", {3, 5}},         {"3;4;4", {3, 4, 4}},
        {";;3;", {3}}, {"3.5;4x;4", {4}}, {"99999999999999;6", {6}}, {"20;21", {20, 21}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(SetMissionsFromString(c.text), c.missions);
    }
    EXPECT_EQ(MissionsToString({3, 4, 4}), "3;4;4");
    EXPECT_EQ(MissionsToString({}), "");
}

TEST(CampaignProgress, AMissionOpensWhenTheOneBeforeItOnItsSideIsWon) {
    // Only mission 3 is won. Mission 4 opens because 3 is in the list, 5 stays closed because 4 is
    // not, and 0, 2 and 3 are open without the mission before them having been won.
    const std::vector<int> won = {3};
    EXPECT_TRUE(IsMissionUnlocked(won, 0));
    EXPECT_TRUE(IsMissionUnlocked(won, 2));
    EXPECT_TRUE(IsMissionUnlocked(won, 3));
    EXPECT_TRUE(IsMissionUnlocked(won, 4));
    EXPECT_FALSE(IsMissionUnlocked(won, 5));
    // The coalition's list opens on its own and never reads the alliance's wins.
    EXPECT_TRUE(IsMissionUnlocked(won, kFirstCoalitionMission));
    EXPECT_FALSE(IsMissionUnlocked({3, 4, 5, 6, 7, 8, 9, 10, 11}, kFirstCoalitionMission + 1));
    EXPECT_TRUE(IsMissionUnlocked({20}, 21));
    EXPECT_FALSE(IsMissionUnlocked(won, 12));
}

TEST(CampaignProgress, NoCoalitionIndexIsAnAllianceOne) {
    for (const CampaignMission* coalition : MissionsOfSide(CampaignSide::coalition)) {
        // Wins of both sides are stored as bare numbers in one list, so an index shared by two
        // sides would count a win on one as a win on the other.
        EXPECT_GT(coalition->index, kLastAllianceMission);
    }
    EXPECT_EQ(MissionsOfSide(CampaignSide::tutorial).size(), 3u);
    EXPECT_EQ(MissionsOfSide(CampaignSide::alliance).size(), 9u);
    EXPECT_EQ(MissionsOfSide(CampaignSide::coalition).size(), 8u);
}

TEST(CampaignRecruitLimits, EachMissionOffersItsOwnUnitsAndNoMore) {
    // One object serves the whole test on purpose: each call for a mission must replace the limits
    // of the call before it, not add to them.
    CampaignRecruitLimits limits;
    limits.SetUnitsLimitationsByMission(1);
    EXPECT_EQ(limits.OfferedUnits(1, RecruitPanelKind::ground), (std::vector<int>{20, 21, 22, 24}));
    EXPECT_EQ(limits.OfferedUnits(1, RecruitPanelKind::air), (std::vector<int>{32, 33, 34}));
    EXPECT_EQ(limits.OfferedUnits(1, RecruitPanelKind::naval), (std::vector<int>{40, 41, 43, 44}));

    limits.SetUnitsLimitationsByMission(2);
    EXPECT_EQ(limits.OfferedUnits(1, RecruitPanelKind::naval), (std::vector<int>{44}));
    EXPECT_EQ(limits.OfferedUnits(1, RecruitPanelKind::ground),
              (std::vector<int>{20, 21, 22, 24, 25}));

    // Mission 2 right after mission 1 gives back what mission 1 took away.
    limits.SetUnitsLimitationsByMission(3);
    EXPECT_FALSE(limits.IsOffered(0, RecruitPanelKind::ground, 9));
    limits.SetUnitsLimitationsByMission(4);
    for (const int unit : {6, 7, 8, 9, 10}) {
        EXPECT_TRUE(limits.IsOffered(0, RecruitPanelKind::ground, unit)) << unit;
    }
    EXPECT_FALSE(limits.IsOffered(0, RecruitPanelKind::ground, 2));
    EXPECT_FALSE(limits.IsOffered(0, RecruitPanelKind::ground, 11));

    // The faction's harbour rules hold whatever the mission: no submarine, no German carrier.
    limits.SetUnitsLimitationsByMission(-1);
    // With -1 no mission narrows the choice and only the faction's own rules remain: faction 0
    // gets 41, 43 and 44 but not the 40 that faction 1 was offered above. A faction number without
    // units, such as 5, gives an empty list.
    EXPECT_EQ(limits.OfferedUnits(0, RecruitPanelKind::naval), (std::vector<int>{41, 43, 44}));
    EXPECT_EQ(limits.OfferedUnits(2, RecruitPanelKind::naval), (std::vector<int>{43, 44}));
    EXPECT_TRUE(limits.OfferedUnits(5, RecruitPanelKind::ground).empty());
}

class TutorialPagesTest : public ::testing::Test {
  protected:
    TutorialPagesTest() { ui.SetScreenSize(1920.0f, 1080.0f); }

    // Members are built in the order they are declared, and the script comes last because it is
    // given the interface's root, the texts and a callback that counts in clicks. Moving it up
    // would hand it objects that do not exist yet.
    Scheduler scheduler;
    HalfSizeMeasurer measurer;
    Interface ui{scheduler, measurer};
    KeysAsTexts keys;
    int clicks = 0;
    TutorialScript script{
        ui.root(), "TutorialPanel", keys, {{"a", "A"}, {"b", "B"}, {"c", "C"}}, [this] {
            ++clicks;
        }};

    // Gives the index of the visible page, or -1 when none is visible. A second visible page is
    // reported as a failure, so callers need not check the hidden pages themselves.
    int ShownPage() const {
        int shown = -1;
        for (std::size_t i = 0; i < script.pages.size(); ++i) {
            if (script.pages[i]->IsVisible()) {
                EXPECT_EQ(shown, -1) << "two pages show";
                shown = static_cast<int>(i);
            }
        }
        return shown;
    }
};

TEST_F(TutorialPagesTest, NextAndPreviousTurnThePagesAndHideTheButtonAtEachEnd) {
    EXPECT_EQ(ShownPage(), 0);
    EXPECT_FALSE(script.previous.IsVisible());
    EXPECT_TRUE(script.next.IsVisible());

    script.PressNext();
    EXPECT_EQ(ShownPage(), 1);
    EXPECT_TRUE(script.previous.IsVisible());
    EXPECT_TRUE(script.next.IsVisible());
    script.PressNext();
    EXPECT_EQ(ShownPage(), 2);
    EXPECT_FALSE(script.next.IsVisible());
    EXPECT_TRUE(script.previous.IsVisible());

    script.PressPrevious();
    EXPECT_EQ(ShownPage(), 1);
    EXPECT_TRUE(script.previous.IsVisible());
    script.PressPrevious();
    EXPECT_EQ(ShownPage(), 0);
    EXPECT_FALSE(script.previous.IsVisible());
    EXPECT_TRUE(script.next.IsVisible());
    // The callback ran once for each press, two forward and two back.
    EXPECT_EQ(clicks, 4);
}

TEST_F(TutorialPagesTest, PreviousOnThePageAfterTheFirstHidesThePreviousButton) {
    // Turns back from the middle page without having reached the last one, a route the test above
    // does not take.
    script.PressNext();
    ASSERT_EQ(ShownPage(), 1);
    script.PressPrevious();
    EXPECT_EQ(ShownPage(), 0);
    EXPECT_FALSE(script.previous.IsVisible());
}

// A match controller in campaign mode with the shipped mission maps in "Campaign/".
class CampaignTest : public MatchTest {
  protected:
    void InstallCampaign() {
        // Copies the shipped maps into the test's own folder, so a test may overwrite one without
        // touching the original. Call it once per test: copy_file reports an error when the target
        // already exists.
        const std::filesystem::path shipped = Resources::Locate(std::nullopt, nullptr) / "campaign";
        std::filesystem::create_directories(dir.path() / "Campaign");
        for (const auto& entry : std::filesystem::directory_iterator(shipped)) {
            std::filesystem::copy_file(entry.path(),
                                       dir.path() / "Campaign" / entry.path().filename());
        }
    }
    GameManager& OpenCampaign(const std::string& progress, int side = 0) {
        InstallCampaign();
        // An empty progress is not stored at all, which leaves the record as a new player has it.
        // Progress and side are written before the controller is made, so that it starts from
        // them.
        if (!progress.empty()) {
            EXPECT_TRUE(settings.StoreMissionsCompleted(progress));
        }
        EXPECT_TRUE(settings.Store(kFactionSelection, side));
        manager = std::make_unique<GameManager>(
            MatchServices{scheduler, ui, store, settings, keys, screen, screen, camera, screen,
                          audio, mainMenu, kTracks},
            TypeOfGame::campaign, 0, 7);
        Settle();
        return *manager;
    }
    CampaignPanel& Campaign() { return manager->campaign; }
    ::testing::AssertionResult PressPath(const std::string& path) {
        // The clock is run even after a refused press, so the next step starts from a settled
        // interface. The result carries the interface's own error text into the failed assertion.
        const Status pressed = ui.Press(path);
        Settle();
        if (!pressed) {
            return ::testing::AssertionFailure() << pressed.error();
        }
        return ::testing::AssertionSuccess();
    }
    // Selects an entry by pressing it, as a player does.
    bool Press(const std::string& entry) {
        // A refusal comes back as plain false, not as a failure, because some tests expect a
        // locked entry to refuse the press.
        const bool pressed =
            static_cast<bool>(ui.Press("SelectMissionsFromCampaignPanel/" + entry));
        Settle();
        return pressed;
    }
};

TEST_F(CampaignTest, ProgressThreeOpensTheSecondMissionButNotTheThird) {
    OpenCampaign("3");
    CampaignPanel& campaign = Campaign();
    EXPECT_TRUE(campaign.SelectMissionsFromCampaignPanel.IsShown());
    // Entries count from 0 while alliance missions are stored from 3, so entry 0 is mission 3,
    // already won. Entry 1 is mission 4 and open, and entry 2 is mission 5, locked until 4 is won.
    EXPECT_TRUE(campaign.allianceEntries[0].won->IsVisible());
    EXPECT_FALSE(campaign.allianceEntries[1].won->IsVisible());
    EXPECT_FALSE(campaign.allianceEntries[1].lock->IsVisible());
    EXPECT_TRUE(campaign.allianceEntries[1].button->IsEnabled());
    EXPECT_TRUE(campaign.allianceEntries[2].lock->IsVisible());
    EXPECT_FALSE(campaign.allianceEntries[2].button->IsEnabled());

    // Pressing a locked entry must leave no trace: the selection stays at -1 and the start button
    // stays hidden. Only the press on alliance2 selects something, stored as index 4.
    EXPECT_FALSE(Press("AllianceList/alliance3"));
    EXPECT_EQ(campaign.indexOfMissionSelected, -1);
    EXPECT_FALSE(campaign.ButtonStartMission.IsVisible());
    ASSERT_TRUE(Press("AllianceList/alliance2"));
    EXPECT_EQ(campaign.indexOfMissionSelected, 4);
    EXPECT_EQ(campaign.mapStringSelectedOnCampaign, "Mission2");
    EXPECT_TRUE(campaign.allianceEntries[1].marker->IsVisible());
    EXPECT_EQ(campaign.name.GetText(), "alliance_m2_Name");
    EXPECT_EQ(campaign.background.image, "images/campaign/Campaign_Mission2.svg");
    EXPECT_TRUE(campaign.ButtonStartMission.IsVisible());
}

TEST_F(CampaignTest, ADamagedRecordKeepsEveryWinThatCanStillBeRead) {
    OpenCampaign("0;3;junk;;4");
    // Reading goes on past junk and the empty piece, so the 4 behind them still counts. It is that
    // 4 which opens entry 2, mission 5.
    EXPECT_EQ(Campaign().missionsCompleted, (std::vector<int>{0, 3, 4}));
    EXPECT_TRUE(Campaign().tutorialEntries[0].won->IsVisible());
    EXPECT_TRUE(Campaign().allianceEntries[2].button->IsEnabled());
}

TEST_F(CampaignTest, MissionFiveSeatsASovietHumanAgainstGermanComputersWithoutTeams) {
    OpenCampaign("3;4;5;6");
    Campaign().difficulty.SetValue(kDifficultyHard, false);
    ASSERT_TRUE(Press("AllianceList/alliance5"));
    ASSERT_TRUE(PressPath("SelectMissionsFromCampaignPanel/startMission"));
    Settle();
    ASSERT_TRUE(manager->hasStartedTheGame);
    // The stored side was 0, yet after the start this holds 2, the same faction as the human's
    // seat.
    EXPECT_EQ(Campaign().factionSelection, 2);
    for (int slot = 0; slot < kNumberOfSetupRows; ++slot) {
        SCOPED_TRACE(slot);
        const PlayerInfo& info = Row(slot).info;
        EXPECT_EQ(info.WillPlay, slot < 4);
        // Rows past the fourth are checked only for not taking part, since this mission seats four
        // players.
        if (slot >= 4) {
            continue;
        }
        EXPECT_EQ(info.isHumanPlayer, slot == 0);
        EXPECT_EQ(info.faction, slot == 0 ? 2 : 0);
        EXPECT_EQ(info.currentColor, slot == 0 ? 3 : 1);
        if (slot > 0) {
            EXPECT_EQ(info.cpuDifficlty, kDifficultyHard);
        }
        // Rows count from 0 and starting positions from 1, so row 0 starts at position 1 and row 3
        // at position 4.
        EXPECT_EQ(info.startingPos, slot + 1);
        EXPECT_EQ(info.team, 0);
    }
    EXPECT_TRUE(Campaign().objectivesBox.objectivesOpen);
    EXPECT_EQ(Campaign().objectivesBox.text.GetText(), "alliance_m5_Objectives");
    EXPECT_FALSE(Campaign().tutorials[0]->panel.IsVisible());
}

TEST_F(CampaignTest, ADamagedMissionMapIsRefusedWithItsReasonAndTheListComesBack) {
    OpenCampaign("");
    // The first text is not JSON at all, the second is well-formed JSON with nothing but a player
    // count. Both must end in the same message.
    for (const char* damage : {"not a map at all", "{\"numberOfPlayers\": 2}"}) {
        SCOPED_TRACE(damage);
        // The file is damaged after the controller has opened, which works because the map is read
        // when the mission is started.
        WriteWholeFile(dir.path() / "Campaign" / "Tutorial1", damage);
        // Cleared in each round so that the second one cannot pass on the message left by the
        // first. The second round also needs the mission list back on screen, or its own press
        // would find nothing to select.
        manager->messageShown.clear();
        ASSERT_TRUE(Press("TutorialList/tutorial0"));
        ASSERT_TRUE(PressPath("SelectMissionsFromCampaignPanel/startMission"));
        EXPECT_EQ(manager->messageShown, "errorDamagedMap");
        EXPECT_FALSE(manager->hasStartedTheGame);
        EXPECT_TRUE(Campaign().SelectMissionsFromCampaignPanel.IsShown());
        EXPECT_TRUE(Campaign().missionsCompleted.empty());
    }
}

TEST_F(CampaignTest, TheCoalitionPlaysItsCopyOfTheAllianceMapFromTheLastStart) {
    OpenCampaign("", 1);
    EXPECT_TRUE(Campaign().CoalitionList.IsVisible());
    EXPECT_FALSE(Campaign().AllianceList.IsVisible());
    ASSERT_TRUE(Press("CoalitionList/coalition1"));
    ASSERT_TRUE(PressPath("SelectMissionsFromCampaignPanel/startMission"));
    Settle();
    // The first seat goes to a computer at start 1 and the human takes the second seat at start 2,
    // the reverse of an alliance mission, where the human sits in row 0.
    EXPECT_FALSE(Row(0).info.isHumanPlayer);
    EXPECT_EQ(Row(0).info.faction, 0);
    EXPECT_EQ(Row(0).info.startingPos, 1);
    EXPECT_TRUE(Row(1).info.isHumanPlayer);
    EXPECT_EQ(Row(1).info.faction, 2);
    EXPECT_EQ(Row(1).info.startingPos, 2);
    // The human moves first, with the army the map gives his start.
    const BoardRegistry& board = manager->map().board;
    // Turn numbers count players from 1, so 2 means row 1, the human.
    EXPECT_EQ(board.currentHumanPlayerIndexTurn, 2);
}

TEST_F(CampaignTest, ATutorialOpensItsHelpPanelAfterTheFirstTurnBegins) {
    OpenCampaign("");
    ASSERT_TRUE(Press("TutorialList/tutorial1"));
    // A tutorial's description shows no picture: its help pages have their own.
    EXPECT_FALSE(Campaign().background.IsVisible());
    // Pressed directly and not through PressPath, which would run the clock until the tasks have
    // ended and so pass the moment when the cover lifts.
    ASSERT_TRUE(ui.Press("SelectMissionsFromCampaignPanel/startMission"));
    // The panel waits a moment after the cover has lifted from the first turn.
    ASSERT_TRUE(
        scheduler
            .RunUntil(
                [this] { return manager->hasStartedTheGame && !manager->BlackCover.IsVisible(); },
                60 * 60)
            .has_value());
    // Time is measured from the frame in which the cover was first seen gone. The panel must still
    // be hidden at that point, or the delay checked below would mean nothing.
    const double lifted = scheduler.Now();
    EXPECT_FALSE(Campaign().tutorials[1]->panel.IsVisible());
    ASSERT_TRUE(
        scheduler.RunUntil([this] { return Campaign().tutorials[1]->panel.IsVisible(); }, 60 * 60)
            .has_value());
    EXPECT_NEAR(scheduler.Now() - lifted, kTutorialDelaySeconds, 0.1);
    Settle();
    EXPECT_TRUE(Campaign().tutorials[1]->panel.IsVisible());
    EXPECT_FALSE(Campaign().tutorials[0]->panel.IsVisible());
    EXPECT_EQ(Campaign().objectivesBox.text.GetText(), "tut2_objectives");
    // The objectives box is open after a mission starts, so a single press closes it and brings
    // the arrow back to 0.
    Campaign().objectivesBox.PressObjectives();
    EXPECT_FALSE(Campaign().objectivesBox.box.IsVisible());
    EXPECT_EQ(Campaign().objectivesBox.arrowRotation, 0.0f);
}

// The units the shown button panel of the recruit frame offers, in slot order.
std::vector<int> OfferedInPanel(const RecruitPanels& recruit, std::string_view panelName) {
    // The recruit panel must already be open and settled. A name that matches no panel gives an
    // empty list, which then differs from the units a caller expects.
    std::vector<int> offered;
    for (const RecruitButtonPanel& buttons : recruit.panels) {
        if (buttons.panel.name != panelName) {
            continue;
        }
        EXPECT_TRUE(buttons.panel.IsShown()) << panelName;
        for (std::size_t slot = 0; slot < buttons.slots.size(); ++slot) {
            // A negative number marks a slot without a unit. A slot may also hold a unit and still
            // be hidden, and that unit is not on offer, so both conditions are needed.
            if (buttons.unitOfSlot[slot] >= 0 && buttons.slots[slot]->IsVisible()) {
                offered.push_back(buttons.unitOfSlot[slot]);
            }
        }
    }
    return offered;
}

TEST_F(CampaignTest, TheHumansRecruitPanelsOfferOnlyWhatTheMissionAllows) {
    OpenCampaign("0;1");
    // The kind of base is passed as a member function, so one search serves headquarters and
    // harbours alike. The human is player 1 in these tutorials. The pointer belongs to the board
    // being played, so a base must be looked up again after another mission has been loaded.
    auto humanBase = [this](bool (Location::*kind)() const) -> Location* {
        for (const auto& base : manager->map().board.listOfLocations) {
            if (base->belongToPlayer == 1 && ((*base).*kind)()) {
                return base.get();
            }
        }
        ADD_FAILURE() << "no such base of the human";
        return nullptr;
    };
    ASSERT_TRUE(Press("TutorialList/tutorial1"));
    ASSERT_TRUE(PressPath("SelectMissionsFromCampaignPanel/startMission"));
    Location* hq = humanBase(&Location::isHeadquarters);
    ASSERT_NE(hq, nullptr);
    manager->OpenRecruitUnitsHQPanel(*hq);
    Settle();
    // The same four units as for mission 1 in the limits test, now read from the buttons a player
    // sees.
    EXPECT_EQ(OfferedInPanel(manager->recruitPanels, "RecruitUnitsUSAPanel"),
              (std::vector<int>{20, 21, 22, 24}));
    manager->recruitPanels.CloseRecruitUnitsPanel();
    Settle();

    // The next tutorial, straight after: its own limits, none of the last one's.
    manager->PressReturnToMissionsSelected();
    Settle();
    ASSERT_TRUE(Press("TutorialList/tutorial2"));
    ASSERT_TRUE(PressPath("SelectMissionsFromCampaignPanel/startMission"));
    Location* harbor = humanBase(&Location::isHarbor);
    ASSERT_NE(harbor, nullptr);
    manager->OpenRecruitUnitsHarborPanel(*harbor);
    Settle();
    EXPECT_EQ(OfferedInPanel(manager->recruitPanels, "RecruitUnitsNavalPanel"),
              (std::vector<int>{44}));
    manager->recruitPanels.CloseRecruitUnitsPanel();
    Settle();
    manager->OpenRecruitUnitsHQPanel(*humanBase(&Location::isHeadquarters));
    Settle();
    EXPECT_EQ(OfferedInPanel(manager->recruitPanels, "RecruitUnitsUSAPanel"),
              (std::vector<int>{20, 21, 22, 24, 25}));
}

TEST_F(CampaignTest, WinningTheLastMissionRecordsItAndShowsTheCampaignCompleteOnce) {
    // Winning 3 to 10 is what unlocks alliance9, stored as 11, while leaving the last win still to
    // be recorded.
    OpenCampaign("3;4;5;6;7;8;9;10");
    ASSERT_TRUE(Press("AllianceList/alliance9"));
    ASSERT_TRUE(PressPath("SelectMissionsFromCampaignPanel/startMission"));
    Settle();
    // The end panel is opened by hand because no match is fought here, and its second button is
    // pressed at the end of the test.
    OpenPanel(manager->endOfMatch.MissionEndStatusPanel);
    Settle();
    manager->SetVictory();
    EXPECT_TRUE(Campaign().VictoryMissionPanel.IsVisible());
    EXPECT_EQ(settings.ReadMissionsCompleted(), "3;4;5;6;7;8;9;10;11");
    // The victory panel has to be closed before the second win; otherwise the check that it does
    // not come back could not tell a new panel from the old one.
    Campaign().PressCloseVictoryCampaign();
    manager->SetVictory();
    EXPECT_FALSE(Campaign().VictoryMissionPanel.IsVisible());
    // A repeated win is added to the record again, so 11 stands there twice. Readers of the record
    // must therefore accept duplicates, as SetMissionsFromString does.
    EXPECT_EQ(settings.ReadMissionsCompleted(), "3;4;5;6;7;8;9;10;11;11");
    // Back at the list, the won mission carries its mark.
    ASSERT_TRUE(PressPath(manager->endOfMatch.second.Path()));
    Settle();
    EXPECT_TRUE(Campaign().SelectMissionsFromCampaignPanel.IsShown());
    EXPECT_TRUE(Campaign().allianceEntries[8].won->IsVisible());
    EXPECT_FALSE(manager->hasStartedTheGame);
}

}  // namespace
}  // namespace hexfront::testing

namespace hexfront::testing {
namespace {

// Tutorial 1 played as a newcomer plays it: every turn each unit walks towards the nearest
// enemy and shoots when it can, and a unit standing on an enemy base takes it.
class TutorialRunTest : public CampaignTest {
  protected:
    MapGenerator& Map() { return manager->map(); }
    bool Give(const PlayerOrder& order) {
        // The clock runs after each order, so the next decision is made on a board where the
        // order's effects have finished. The result says whether the order was accepted, not what
        // came of it.
        const bool taken = Map().Dispatch(order);
        Settle();
        return taken;
    }
    bool Select(UnitCharacter& unit) {
        // A unit already selected is not clicked again. A click may open a menu instead of
        // selecting at once, and then the ground unit is chosen from it. The final comparison
        // matters because either step can leave something else selected, or nothing.
        if (Map().commands.selectedUnit != &unit) {
            Give(PlayerOrder::ClickCell(unit.myPoint));
            if (Map().commands.IsMenuOpen()) {
                Give(PlayerOrder::Press(ActionButton::SelectGroundUnit));
            }
        }
        return Map().commands.selectedUnit == &unit;
    }
    // What the unit goes for: a squad the enemy's base, anything else the nearest enemy.
    std::optional<HexPoint> Goal(const UnitCharacter& unit) {
        std::optional<HexPoint> goal;
        // 1 << 20 is 1048576, far beyond any distance on these boards, so the first enemy
        // considered always replaces it.
        int best = 1 << 20;
        if (unit.IsInfantry()) {
            for (const auto& base : Map().board.listOfLocations) {
                // Takes the first matching base in list order, not the nearest. Only the owner is
                // compared, so an unowned headquarters or airstrip counts as well. With no such
                // base left, infantry goes for the nearest enemy like the others.
                if (base->belongToPlayer != unit.belongToPlayer &&
                    (base->isHeadquarters() || base->isAirstrip())) {
                    return base->myPoint;
                }
            }
        }
        auto consider = [&](HexPoint p) {
            // The strict comparison keeps the earlier unit when two are equally far away. With no
            // active enemy the goal stays empty and Advance does nothing.
            if (const int d = HexDistance(unit.myPoint, p); d < best) {
                best = d;
                goal = p;
            }
        };
        for (const auto& other : Map().board.listOfUnitsCharacters) {
            if (other->isUnitGroupActive && other->belongToPlayer != unit.belongToPlayer) {
                consider(other->myPoint);
            }
        }
        return goal;
    }
    void PlayTurn() {
        // The units are gathered before any order is given, because orders may change the board's
        // list while it is being walked. A unit can be lost during the turn, which is why
        // isUnitGroupActive is read again before each action.
        std::vector<UnitCharacter*> own;
        for (const auto& unit : Map().board.listOfUnitsCharacters) {
            if (unit->isUnitGroupActive && unit->belongToPlayer == 1) {
                own.push_back(unit.get());
            }
        }
        for (UnitCharacter* unit : own) {
            // A unit on a base it does not own stays there: it starts the capture unless one is
            // already running, may still shoot, and skips the move that would take it off the
            // base.
            if (unit->isUnitGroupActive && Select(*unit) && OnEnemyBase(*unit)) {
                if (!unit->isCapturingLocation) {
                    Give(PlayerOrder::Of(PlayerOrderKind::captureLocation));
                }
                TryAttack(*unit);
                continue;
            }
            // Shooting comes first, and only a unit that could not shoot walks. After the walk it
            // is selected again and gets a second chance, as the move may have brought an enemy
            // into range.
            if (unit->isUnitGroupActive && Select(*unit) && !TryAttack(*unit)) {
                Advance(*unit);
                if (unit->isUnitGroupActive && Select(*unit)) {
                    TryAttack(*unit);
                }
            }
            // Catches a unit that reached a base in this very turn, so that the capture begins now
            // and not a turn later.
            if (unit->isUnitGroupActive && OnEnemyBase(*unit) && !unit->isCapturingLocation) {
                Give(PlayerOrder::Of(PlayerOrderKind::captureLocation));
            }
        }
        Give(PlayerOrder::Of(PlayerOrderKind::nextTurn));
        // The order to start the turn is given only while the hand-over cover is waiting for it.
        if (manager->IsHandOverCoverShown()) {
            Give(PlayerOrder::Of(PlayerOrderKind::startTurn));
        }
    }
    bool OnEnemyBase(const UnitCharacter& unit) {
        const Location* base = Map().board.GetLocationWithPoint(unit.myPoint);
        // True for an unowned base too, since any owner other than the unit's own will do. A cell
        // without a base gives a null pointer and so false.
        return base != nullptr && base->belongToPlayer != unit.belongToPlayer;
    }
    // A unit with an enemy in range shoots the first one it may.
    bool TryAttack(UnitCharacter& unit) {
        // The targets are asked for without naming a unit, so the caller must have selected this
        // one first. PlayTurn does so before each call.
        const std::vector<HexPoint> targets = Map().targets.GetPointsOfPossibleTargets();
        if (targets.empty() || unit.NumberOfAttacks <= 0) {
            return false;
        }
        Give(PlayerOrder::ClickCell(targets.front()));
        const ActionMenu& menu = Map().commands.Unit_Action_Options;
        // Clicking a target only opens the menu; the attack is given by the button. The ground
        // attack is tried before the air attack, and false is returned when the menu offers
        // neither, which lets PlayTurn move the unit instead.
        for (const ActionButton attack :
             {ActionButton::AttackGroundUnit, ActionButton::AttackAirUnit}) {
            if (Map().commands.IsMenuOpen() && menu.IsShown(attack)) {
                return Give(PlayerOrder::Press(attack));
            }
        }
        return false;
    }
    // One click towards the goal: onto an enemy it is an attack, onto a free cell a move.
    void Advance(UnitCharacter& unit) {
        const std::optional<HexPoint> goal = Goal(unit);
        const std::vector<HexPoint> cells = Map().targets.GetPointsOfPossibleAction();
        // This check also protects the search below: on an empty list min_element returns the end,
        // which must not be dereferenced.
        if (!goal || cells.empty()) {
            return;
        }
        const HexPoint step = *std::min_element(
            cells.begin(), cells.end(),
            [&](HexPoint a, HexPoint b) { return HexDistance(a, *goal) < HexDistance(b, *goal); });
        // The unit moves only if it gets strictly closer. From distance 3 a cell at distance 2 is
        // taken and one at distance 3 is not, which keeps it from wandering sideways turn after
        // turn.
        if (HexDistance(step, *goal) >= HexDistance(unit.myPoint, *goal)) {
            return;
        }
        Give(PlayerOrder::ClickCell(step));
        const ActionMenu& menu = Map().commands.Unit_Action_Options;
        if (!Map().commands.IsMenuOpen()) {
            return;
        }
        // The order is the preference: attack if the cell allows it, else move, and cancel last so
        // that the menu does not stay open for the next unit.
        for (const ActionButton choice :
             {ActionButton::AttackGroundUnit, ActionButton::AttackAirUnit,
              ActionButton::MoveToPlace, ActionButton::CancelAction}) {
            if (menu.IsShown(choice)) {
                Give(PlayerOrder::Press(choice));
                return;
            }
        }
    }
};

TEST_F(TutorialRunTest, WinningTheFirstTutorialThroughTheInterfaceMarksItAndStoresTheProgress) {
    OpenCampaign("");
    ASSERT_TRUE(Press("TutorialList/tutorial0"));
    Campaign().difficulty.SetValue(kDifficultyEasy, false);
    ASSERT_TRUE(PressPath("SelectMissionsFromCampaignPanel/startMission"));
    Settle();
    ASSERT_TRUE(manager->hasStartedTheGame);
    EXPECT_TRUE(Campaign().tutorials[0]->panel.IsVisible());
    ASSERT_TRUE(PressPath(Campaign().tutorials[0]->next.Path()));
    ASSERT_TRUE(PressPath(Campaign().tutorials[0]->panel.Child("close")->Path()));
    Settle();
    EXPECT_FALSE(Campaign().tutorials[0]->panel.IsVisible());

    // The limit of 60 turns keeps a match that is never decided from running forever; in that case
    // the assertion after the loop fails.
    for (int turn = 0; turn < 60 && !manager->endOfMatch.IsEndPanelOpen(); ++turn) {
        ASSERT_NO_FATAL_FAILURE(PlayTurn());
    }
    ASSERT_TRUE(manager->endOfMatch.IsEndPanelOpen());
    // The end panel being open does not yet tell a win from a loss, so the title is checked before
    // the stored progress.
    ASSERT_EQ(manager->endOfMatch.title.GetText(), "missionCompleted");
    EXPECT_EQ(settings.ReadMissionsCompleted(), "0");
    ASSERT_TRUE(PressPath(manager->endOfMatch.second.Path()));
    Settle();
    EXPECT_TRUE(Campaign().SelectMissionsFromCampaignPanel.IsShown());
    EXPECT_TRUE(Campaign().tutorialEntries[0].won->IsVisible());
    EXPECT_FALSE(Campaign().tutorials[0]->panel.IsVisible());
    EXPECT_FALSE(Campaign().objectivesBox.ButtonObjectives.IsVisible());

    // A new session reads the same record.
    manager.reset();
    Settle();
    // A second SettingsStore on the same key-value store has to read the record from there, so a
    // win that the first one merely remembered would not show.
    SettingsStore again{store};
    EXPECT_EQ(again.ReadMissionsCompleted(), "0");
}

}  // namespace
}  // namespace hexfront::testing
