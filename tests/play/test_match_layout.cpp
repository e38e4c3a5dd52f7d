// The match's screens at the window sizes players have, in every language: the scenario setup
// with eight rows, then the running match's top panel, unit panel, a recruit panel, the end
// panel with the score and the saves panel. No control outside the window, no two blocks of a
// screen over each other, and every text inside its control.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "layout_checks.h"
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

// Full screen, then a window on a desktop of that size less its bars.
INSTANTIATE_TEST_SUITE_P(AtEverySize, MatchLayout,
                         ::testing::Values(WindowSize{1024, 768}, WindowSize{1366, 768},
                                           WindowSize{1920, 1080}, WindowSize{1920, 1017},
                                           WindowSize{2560, 1440}, WindowSize{3840, 2160}),
                         testing::SizeName);

}  // namespace
}  // namespace hexfront
