// Every picture the match screens name is a picture in the assets: the scenario screen with
// eight rows and a damaged map, a running match with the unit panel open on a loaded transport,
// every recruit panel of every faction, the victory and defeat panels, the saves panel and the
// campaign's missions. A name that resolves to nothing would draw an empty square.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "match/unit_info_panel.h"
#include "match_test_support.h"
#include "model/unit_character.h"
#include "platform/resources.h"
#include "small_board.h"
#include "ui/widgets.h"

namespace hexfront::testing {
namespace {

class MatchPicturesTest : public MatchTest {
  protected:
    // Every picture named below the root that is not in the assets, and every shown picture
    // element that names none, as "path: name".
    std::vector<std::string> MissingPictures() {
        std::vector<std::string> missing;
        Walk(ui.root(), missing);
        return missing;
    }
    void ExpectEveryPictureExists(const std::string& where) {
        SCOPED_TRACE(where);
        EXPECT_EQ(MissingPictures(), std::vector<std::string>{});
    }

    void StartHarbourMatch(int faction) {
        manager.reset();
        std::filesystem::remove_all(dir.path() / "Maps");
        InstallBoard("Harbour", kSmallBoard);
        Open();
        Choose("Harbour.txt");
        Row(0).info.faction = faction;
        ASSERT_TRUE(ui.Press("ButtonStartGame"));
        Settle();
        ASSERT_TRUE(manager->hasStartedTheGame);
        Board().playersInfo[0].currentCredits = 5000;
    }
    BoardRegistry& Board() { return manager->map().board; }
    void ClickCell(HexPoint p) {
        manager->map().commands.DeselectPreviousSelectedCharacter();
        manager->map().Dispatch(PlayerOrder::ClickCell(p));
        Settle();
    }

    Resources assets{Resources::Locate(std::nullopt, nullptr)};

  private:
    // A picture the game draws for itself (a map's preview) lies in the player's data folder.
    void Check(const Element& element, const std::string& name, std::vector<std::string>& out) {
        const PictureName picture = SplitPictureName(name);
        const bool exists = picture.inDataFolder
                                ? std::filesystem::is_regular_file(dir.path() / picture.file)
                                : assets.Exists(picture.file);
        if (!exists) {
            out.push_back(element.Path() + ": " + name);
        }
    }
    void Walk(const Element& element, std::vector<std::string>& out) {
        if (const auto* image = dynamic_cast<const Image*>(&element)) {
            if (!image->image.empty()) {
                Check(element, image->image, out);
            } else if (image->IsShown()) {
                out.push_back(element.Path() + ": (no picture)");
            }
        }
        if (const auto* button = dynamic_cast<const Button*>(&element)) {
            if (!button->icon.empty()) {
                Check(element, button->icon, out);
            }
        }
        for (const auto& child : element.Children()) {
            Walk(*child, out);
        }
    }
};

TEST_F(MatchPicturesTest, TheScenarioScreenWithEightRowsAndADamagedMap) {
    InstallMaps({"8P - Total War", "2P - Big Lake Battle"});
    WriteMap("Damaged.txt", "numberOfPlayers: two\n{{{");
    Open();
    Choose("8P - Total War");
    manager->slots.PressChangeTypeOfPlayer(1);
    Settle();
    ASSERT_EQ(manager->scenarioList.mapsSavedFiles.size(), 3u);
    ExpectEveryPictureExists("scenario screen");
}

TEST_F(MatchPicturesTest, TheUnitPanelOnATransportWithItsPassengersAndTheTooltips) {
    StartHarbourMatch(1);
    ClickCell(kApc);
    UnitPanel& panel = manager->unitInfo;
    ASSERT_TRUE(panel.UnitInfoPanel.IsShown());
    ASSERT_TRUE(ui.Press("UnitInfo_TransportUnits/row1"));
    Settle();
    ASSERT_TRUE(panel.rows[1].deploy.IsShown());
    Board().GetUnitsOnTransport(*manager->map().commands.selectedUnit)[0]->veterancyLevel = 5;
    manager->RefreshUnitsInfoPanel();
    ASSERT_TRUE(panel.rows[0].veterancy.IsShown());
    // The APC's own layers, its owner colour on the layer that takes it.
    EXPECT_EQ(panel.UnitInfo_Picture.Children().size(), 3u);
    manager->ShowOneLineTooltip(1);
    manager->tooltipSmall.SetTooltip(118);
    ExpectEveryPictureExists("unit panel");

    // A carrier's panel, its infantry-free rows and its button.
    ClickCell(kCarrier);
    ASSERT_TRUE(panel.UnitInfoPanel.IsShown());
    ExpectEveryPictureExists("carrier's panel");
}

TEST_F(MatchPicturesTest, EveryRecruitPanelOfEveryFactionShowsItsUnitsPictures) {
    for (int faction = 0; faction < 3; ++faction) {
        SCOPED_TRACE(faction);
        StartHarbourMatch(faction);
        for (const HexPoint base : {kHQ, kAirstrip, kHarbor}) {
            ClickCell(base);
            ASSERT_TRUE(manager->IsRecruitPanelOpen());
            int pictured = 0;
            for (const RecruitButtonPanel& buttons : manager->recruitPanels.panels) {
                for (const Button* slot : buttons.slots) {
                    if (slot->IsShown()) {
                        EXPECT_FALSE(slot->Child("picture")->Children().empty()) << slot->Path();
                        ++pictured;
                    }
                }
            }
            EXPECT_GT(pictured, 0);
            ExpectEveryPictureExists("recruit panel at " + std::to_string(base.x) + "," +
                                     std::to_string(base.y));
            manager->recruitPanels.CloseRecruitUnitsPanel();
            Settle();
        }
    }
}

TEST_F(MatchPicturesTest, TheVictoryAndDefeatPanelsWithTheScore) {
    StartHarbourMatch(0);
    manager->SetVictory();
    Settle();
    ASSERT_TRUE(manager->endOfMatch.IsEndPanelOpen());
    ExpectEveryPictureExists("victory");
    StartHarbourMatch(2);
    manager->SetDefeat();
    Settle();
    ExpectEveryPictureExists("defeat");
}

TEST_F(MatchPicturesTest, TheSavesPanel) {
    StartHarbourMatch(0);
    manager->saves.panel.Open();
    Settle();
    ASSERT_TRUE(manager->saves.panel.IsOpen());
    ExpectEveryPictureExists("saves panel");
}

TEST_F(MatchPicturesTest, TheCampaignsMissionsAndTutorial) {
    const std::filesystem::path shipped = assets.Root() / "campaign";
    std::filesystem::create_directories(dir.path() / "Campaign");
    for (const auto& entry : std::filesystem::directory_iterator(shipped)) {
        std::filesystem::copy_file(entry.path(), dir.path() / "Campaign" / entry.path().filename());
    }
    ASSERT_TRUE(settings.StoreMissionsCompleted("3"));
    manager = std::make_unique<GameManager>(
        MatchServices{scheduler, ui, store, settings, keys, screen, screen, camera, screen, audio,
                      mainMenu, kTracks},
        TypeOfGame::campaign, 0, 7);
    Settle();
    ASSERT_TRUE(manager->campaign.SelectMissionsFromCampaignPanel.IsShown());
    ExpectEveryPictureExists("campaign missions");
}

}  // namespace
}  // namespace hexfront::testing
