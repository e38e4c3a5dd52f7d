// The match's screens at the window sizes players have, in every language: the scenario setup
// with eight rows, then the running match's top panel, unit panel, a recruit panel, the end
// panel with the score and the saves panel. No control outside the window, no two blocks of a
// screen over each other, and every text inside its control.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "frontend/main_menu_scene.h"
#include "layout_checks.h"
#include "match/settings/settings_keys.h"
#include "texts/languages.h"

namespace hexfront {
namespace {

using testing::Describe;
using testing::FrontEnd;
using testing::Overlap;
using testing::WindowSize;

// Widths as the game's font gives them, a little generously: Latin and Cyrillic letters about
// 0.6 of the size on average, Chinese and Japanese characters a full square. (The scenes'
// measurer in the tests gives half the size for every character, which Chinese outgrows.)
class FontLikeMeasurer final : public TextMeasurer {
  public:
    float MeasureWidth(std::string_view text, float pixelSize) const override {
        float width = 0.0f;
        for (std::size_t at = 0; at < text.size(); at = Utf8Next(text, at)) {
            width += Utf8Decode(text, at) >= U'\u2e80' ? pixelSize : pixelSize * 0.6f;
        }
        return width;
    }
    float LineHeight(float pixelSize) const override { return pixelSize * 1.2f; }
};

class MatchLayout : public ::testing::TestWithParam<WindowSize> {
  protected:
    void Open(int language) {
        app = std::make_unique<FrontEnd>();
        ASSERT_NO_FATAL_FAILURE(testing::OpenTheEightPlayerSetup(*app, language, GetParam()));
    }
    GameManager& manager() { return static_cast<PlayScene&>(app->scene()).scenario()->manager(); }

    // Every shown control lies inside the window; every shown text fits its rectangle, and
    // every entry of a shown drop-down fits its caption.
    void CheckFits(const std::string& screen) { fits.Screen(app->ui(), GetParam(), screen); }

    // No two of the shown blocks cover each other.
    void CheckApart(const std::string& screen, const std::vector<const Element*>& blocks) {
        SCOPED_TRACE(screen);
        app->ui().Layout();
        for (std::size_t i = 0; i < blocks.size(); ++i) {
            for (std::size_t j = i + 1; j < blocks.size(); ++j) {
                if (!blocks[i]->IsShown() || !blocks[j]->IsShown()) {
                    continue;
                }
                EXPECT_FALSE(Overlap(blocks[i]->ScreenRect(), blocks[j]->ScreenRect()))
                    << blocks[i]->Path() << " at " << Describe(blocks[i]->ScreenRect())
                    << " covers " << blocks[j]->Path() << " at "
                    << Describe(blocks[j]->ScreenRect());
            }
        }
    }

    FontLikeMeasurer measure;
    testing::FitCheck fits{measure};
    std::unique_ptr<FrontEnd> app;
};

TEST_P(MatchLayout, TheScenarioSetupWithEightRowsFitsInEveryLanguage) {
    for (const LanguageEntry& language : kLanguages) {
        SCOPED_TRACE(std::string(language.resourceName));
        ASSERT_NO_FATAL_FAILURE(Open(language.value));
        ASSERT_NE(manager().ChosenMap(), nullptr);
        ASSERT_TRUE(app->Shown("PlayerRow7"));
        CheckFits("setup");
        std::vector<const Element*> blocks{&app->Find("ScenarioMaps"), &app->Find("FilterMapsBy"),
                                           &app->Find("SetupHeadings")};
        for (int slot = 0; slot < kNumberOfSetupRows; ++slot) {
            const Element& row = app->Find("PlayerRow" + std::to_string(slot));
            blocks.push_back(&row);
            std::vector<const Element*> cells;
            for (const auto& cell : row.Children()) {
                cells.push_back(cell.get());
            }
            CheckApart("row " + std::to_string(slot), cells);
        }
        for (const char* option :
             {"ButtonStartingCredits/credits", "ButtonFogOfWar", "ButtonUnlimitedFuel",
              "ButtonUnlimitedAmmo", "ButtonShowHideMap", "ButtonStartGame"}) {
            blocks.push_back(&app->Find(option));
        }
        CheckApart("setup", blocks);
        // A computer row shows its difficulty where a human's name stands.
        ASSERT_TRUE(app->Press("PlayerRow0/type"));
        CheckFits("setup, all computers");
    }
}

TEST_P(MatchLayout, TheRunningMatchsPanelsFitInEveryLanguage) {
    for (const LanguageEntry& language : kLanguages) {
        SCOPED_TRACE(std::string(language.resourceName));
        ASSERT_NO_FATAL_FAILURE(Open(language.value));
        testing::WalkTheRunningMatch(
            *app, [&](const std::string& screen) { CheckFits(screen); },
            [&](const std::string& screen, const std::vector<const Element*>& blocks) {
                CheckApart(screen, blocks);
            });
    }
}

// The play scene's options hold the most rows: every tab, its labels and every entry of its
// drop-downs fit, and no two rows of the general page run into each other.
TEST_P(MatchLayout, TheOptionsFitInEveryLanguage) {
    for (const LanguageEntry& language : kLanguages) {
        SCOPED_TRACE(std::string(language.resourceName));
        ASSERT_NO_FATAL_FAILURE(Open(language.value));
        static_cast<PlayScene&>(app->scene()).PressOptions();
        app->RunSeconds(0.5);
        for (const char* tab : {"tabVideo", "tabAudio", "tabGeneral"}) {
            ASSERT_TRUE(app->Press(tab));
            CheckFits(tab);
        }
        std::vector<const Element*> rows;
        for (const auto& row : app->Find("generalPage").Children()) {
            rows.push_back(row.get());
        }
        EXPECT_GE(rows.size(), 8u);
        CheckApart("general page", rows);
    }
}

// The campaign's mission selection, each side's list in front with a mission chosen: every
// mission name inside its button, both tabs and the description apart.
TEST_P(MatchLayout, TheMissionSelectionFitsInEveryLanguage) {
    const WindowSize window = GetParam();
    for (const LanguageEntry& language : kLanguages) {
        SCOPED_TRACE(std::string(language.resourceName));
        app = std::make_unique<FrontEnd>();
        ASSERT_TRUE(app->Settings().Store(kLanguage, language.value));
        app->platform.screenWidth = window.width;
        app->director.SetScreenPixels(
            {static_cast<float>(window.width), static_cast<float>(window.height)});
        app->Load(kMainMenuSceneName);
        app->RunSeconds(1.1);
        ASSERT_TRUE(app->Press("campaign"));
        app->RunSeconds(0.3);
        ASSERT_TRUE(app->Press("allianceButton"));
        ASSERT_TRUE(app->Press("startCampaign"));
        app->RunSeconds(4.5);
        for (const auto& [tab, entry] : {std::pair{"AllianceTab", "AllianceList/alliance1"},
                                         std::pair{"CoalitionTab", "CoalitionList/coalition1"}}) {
            ASSERT_TRUE(app->Press(tab));
            ASSERT_TRUE(app->Press(entry));
            app->RunSeconds(0.5);
            ASSERT_TRUE(app->Shown("SelectMissionsFromCampaignPanel/Description"));
            CheckFits(tab);
            CheckApart(tab, {&app->Find("TutorialList"), &app->Find("AllianceTab"),
                             &app->Find("CoalitionTab"), &app->Find("AllianceList"),
                             &app->Find("CoalitionList"), &app->Find("Description"),
                             &app->Find("SelectMissionsFromCampaignPanel/difficulty"),
                             &app->Find("startMission")});
        }
        // The campaign-complete panel, over the end of the last mission.
        CampaignPanel& campaign =
            static_cast<PlayScene&>(app->scene()).scenario()->manager().campaign;
        campaign.indexOfMissionSelected = kLastAllianceMission;
        campaign.RecordVictory();
        app->RunSeconds(0.5);
        ASSERT_TRUE(app->Shown("VictoryMissionPanel"));
        CheckFits("campaign complete");
    }
}

// Full screen, then a window on a desktop of that size less its bars.
INSTANTIATE_TEST_SUITE_P(AtEverySize, MatchLayout,
                         ::testing::Values(WindowSize{1024, 768}, WindowSize{1366, 768},
                                           WindowSize{1920, 1080}, WindowSize{1920, 1017},
                                           WindowSize{2560, 1440}, WindowSize{3840, 2160}),
                         testing::SizeName);

}  // namespace
}  // namespace hexfront
