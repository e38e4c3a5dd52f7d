// The match's screens at the window sizes players have, in every language: the scenario setup
// with eight rows, then the running match's top panel, unit panel, a recruit panel, the end
// panel with the score and the saves panel. No control outside the window, no two blocks of a
// screen over each other, and every text inside its control.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "frontend/builtin_documents.h"
#include "frontend/main_menu_scene.h"
#include "match/settings/settings_keys.h"
#include "model/location.h"
#include "play/play_scene.h"
#include "play_test_support.h"
#include "texts/languages.h"
#include "ui/dropdown.h"
#include "ui/scroll_list.h"
#include "ui/text_field.h"
#include "ui/widgets.h"

namespace hexfront {
namespace {

using testing::FrontEnd;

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

struct Window {
    int width;
    int height;
};

std::string Describe(const UiRect& r) {
    return std::to_string(static_cast<int>(r.x)) + "," + std::to_string(static_cast<int>(r.y)) +
           " " + std::to_string(static_cast<int>(r.w)) + "x" +
           std::to_string(static_cast<int>(r.h));
}

bool IsControl(const Element& element) {
    return dynamic_cast<const Button*>(&element) != nullptr ||
           dynamic_cast<const Panel*>(&element) != nullptr ||
           dynamic_cast<const Dropdown*>(&element) != nullptr ||
           dynamic_cast<const TextField*>(&element) != nullptr ||
           dynamic_cast<const Toggle*>(&element) != nullptr;
}

bool Overlap(const UiRect& a, const UiRect& b) {
    const UiRect both = Intersect(a, b);
    return both.w > 0.5f && both.h > 0.5f;
}

class MatchLayout : public ::testing::TestWithParam<Window> {
  protected:
    void Open(int language) {
        const Window window = GetParam();
        app = std::make_unique<FrontEnd>();
        ASSERT_TRUE(app->Settings().Store(kLanguage, language));
        app->platform.screenWidth = window.width;
        app->director.SetScreenPixels(
            {static_cast<float>(window.width), static_cast<float>(window.height)});
        InstallBuiltInDocuments(app->resources, app->store);
        app->director.PlayScenario("8P - Total War");
        app->director.ChangeSceneIfAsked();
        app->RunSeconds(2.0);
        ASSERT_NE(static_cast<PlayScene&>(app->scene()).scenario(), nullptr);
    }
    GameManager& manager() { return static_cast<PlayScene&>(app->scene()).scenario()->manager(); }

    // Every shown control lies inside the window; every shown text fits its rectangle, and
    // every entry of a shown drop-down fits its caption.
    void CheckFits(const std::string& screen) {
        SCOPED_TRACE(screen);
        const Window window = GetParam();
        app->ui().Layout();
        const UiRect inside{-0.5f, -0.5f, static_cast<float>(window.width) + 1.0f,
                            static_cast<float>(window.height) + 1.0f};
        int controls = 0;
        std::function<void(const Element&, const UiRect&)> visit = [&](const Element& element,
                                                                       const UiRect& view) {
            if (!element.IsShown()) {
                return;
            }
            const UiRect r = element.ScreenRect();
            // A list shows only what is scrolled into its view.
            if (!Overlap(r, view) || Intersect(r, view).h < r.h - 1.0f) {
                return;
            }
            if (IsControl(element) && !r.IsEmpty()) {
                ++controls;
                EXPECT_TRUE(r.x >= inside.x && r.y >= inside.y && r.Right() <= inside.Right() &&
                            r.Bottom() <= inside.Bottom())
                    << element.Path() << " at " << Describe(r) << " leaves the window";
            }
            if (const auto* text = dynamic_cast<const Text*>(&element)) {
                CheckText(*text, text->GetText());
            }
            if (const auto* dropdown = dynamic_cast<const Dropdown*>(&element)) {
                const auto* caption = dynamic_cast<const Text*>(dropdown->Child("caption"));
                for (const std::string& option : dropdown->Options()) {
                    CheckText(*caption, option);
                }
            }
            const bool scrolls = dynamic_cast<const ScrollList*>(&element) != nullptr;
            for (const auto& child : element.Children()) {
                visit(*child, scrolls ? r : view);
            }
        };
        visit(app->ui().root(), UiRect{-1.0e6f, -1.0e6f, 2.0e6f, 2.0e6f});
        EXPECT_GT(controls, 0) << "nothing shown";
    }

    void CheckText(const Text& text, const std::string& content) {
        if (content.empty()) {
            return;
        }
        const UiRect r = text.ScreenRect();
        const float px = text.FontSize() * text.PixelScale().y;
        std::vector<std::string> lines;
        if (text.wrap) {
            lines = WrapText(measure, content, px, r.w);
        } else {
            std::size_t start = 0;
            for (std::size_t end; (end = content.find('\n', start)) != std::string::npos;
                 start = end + 1) {
                lines.push_back(content.substr(start, end - start));
            }
            lines.push_back(content.substr(start));
        }
        const float widest = WidestLine(measure, lines, px);
        EXPECT_LE(widest, r.w + 1.0f)
            << text.Path() << " \"" << content << "\" is " << widest << " wide in " << Describe(r);
        // A line's letters need its size; the spacing only lies between lines.
        const float tall = px + measure.LineHeight(px) * static_cast<float>(lines.size() - 1);
        EXPECT_LE(tall, r.h + 1.0f)
            << text.Path() << " \"" << content << "\" is " << tall << " tall in " << Describe(r);
    }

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
        ASSERT_TRUE(app->Press("ButtonStartGame"));
        app->RunSeconds(3.0);
        BoardRegistry& board = manager().map().board;
        ASSERT_EQ(board.currentHumanPlayerIndexTurn, 1);
        ASSERT_TRUE(app->Shown("PlayerTopInfoPanel"));
        CheckFits("top panel");
        CheckApart("bottom corner", {&app->Find("PlayerTopInfoPanel"), &app->Find("ButtonScore"),
                                     &app->Find("ButtonEndTurn"), &app->Find("ButtonPreviousUnit"),
                                     &app->Find("ButtonNextUnit")});

        const UnitCharacter* unit = nullptr;
        for (const auto& candidate : board.listOfUnitsCharacters) {
            if (candidate->isUnitGroupActive && candidate->belongToPlayer == 1) {
                unit = candidate.get();
                break;
            }
        }
        ASSERT_NE(unit, nullptr);
        const MatchOptions options = manager().setupOptions.options;
        manager().unitInfo.SetUnitsInfoPanel(true, UnitPanelSubject{board, options, unit});
        CheckFits("unit panel");
        CheckApart("unit panel", {&app->Find("UnitInfoPanel"), &app->Find("PlayerTopInfoPanel"),
                                  &app->Find("ButtonEndTurn")});
        manager().unitInfo.SetUnitsInfoPanel(false, UnitPanelSubject{board, options, nullptr});

        Location* headquarters = nullptr;
        for (const auto& location : board.listOfLocations) {
            if (location->belongToPlayer == 1) {
                headquarters = location.get();
                break;
            }
        }
        ASSERT_NE(headquarters, nullptr);
        manager().recruitPanels.OpenRecruitUnitsHQPanel(*headquarters, board);
        app->RunSeconds(0.5);
        ASSERT_TRUE(manager().recruitPanels.IsOpen());
        CheckFits("recruit panel");

        manager().saves.panel.Open();
        app->RunSeconds(0.5);
        CheckFits("saves panel");
        manager().saves.panel.Close();

        manager().endOfMatch.SetVictory(TypeOfGame::scenario, board);
        manager().endOfMatch.ShowScorePanel(board);
        app->RunSeconds(1.0);
        ASSERT_TRUE(manager().endOfMatch.IsEndPanelOpen());
        CheckFits("end panel");
        CheckApart("end panel", {&app->Find("MissionEndStatusPanel"),
                                 &app->Find("ScorePanelToDisplay"), &app->Find("ButtonScore")});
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
    const Window window = GetParam();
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
                         ::testing::Values(Window{1024, 768}, Window{1366, 768}, Window{1920, 1080},
                                           Window{1920, 1017}, Window{2560, 1440},
                                           Window{3840, 2160}),
                         [](const ::testing::TestParamInfo<Window>& size) {
                             return std::to_string(size.param.width) + "x" +
                                    std::to_string(size.param.height);
                         });

}  // namespace
}  // namespace hexfront
