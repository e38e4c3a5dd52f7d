// Every text of the main menu, the scenario setup, the campaign's mission panel and the running
// match's panels in every language, laid out and measured with the game's own font (the faces
// it draws with, through SDL_ttf) at every window size the layout tests use: no label wider or
// taller than its control, no drop-down entry wider than its caption, no control outside the
// window. The layout tests below the program estimate widths; this one measures them.

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/ui_font.h"
#include "play/layout_checks.h"
#include "texts/languages.h"

namespace hexfront {
namespace {

using testing::FitCheck;
using testing::FrontEnd;
using testing::WindowSize;

class TextFit : public ::testing::TestWithParam<WindowSize> {
  protected:
    static void SetUpTestSuite() {
        ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
        Result<std::unique_ptr<UiFont>> opened =
            UiFont::Open(FontChoice::Installed(Resources::Locate(std::nullopt, nullptr)));
        ASSERT_TRUE(opened) << opened.error() << " (scripts/setup.sh installs the fonts)";
        font = std::move(opened).value().release();
    }
    static void TearDownTestSuite() {
        delete font;
        font = nullptr;
        TTF_Quit();
    }
    // The face the game draws that language with.
    static void UseLanguage(const LanguageEntry& language) {
        font->UseFaceFor(language.isoCode);
        if (language.isoCode == "ja") {
            ASSERT_NE(font->CurrentFace().file.filename().string().find("Noto"), std::string::npos)
                << "the Japanese face is not installed (scripts/setup.sh: fonts-noto-cjk)";
        }
    }

    // Runs `screens` once a language, on a fresh program measuring with that language's face.
    static void InEveryLanguage(
        const std::function<void(FrontEnd&, const LanguageEntry&)>& screens) {
        ASSERT_NE(font, nullptr);
        for (const LanguageEntry& language : kLanguages) {
            SCOPED_TRACE(std::string(language.resourceName));
            ASSERT_NO_FATAL_FAILURE(UseLanguage(language));
            FrontEnd app(std::nullopt, font);
            screens(app, language);
        }
    }
    void Check(FrontEnd& app, const std::string& screen) const {
        FitCheck(*font).Screen(app.ui(), GetParam(), screen);
    }

    // The play scene in a mode the main menu stores before opening it.
    void OpenThePlaySceneIn(FrontEnd& app, const LanguageEntry& language, int mode) const {
        ASSERT_TRUE(app.Settings().Store(kLanguage, language.value));
        ASSERT_TRUE(app.Settings().Store(kTypeOfGame, mode));
        testing::UseWindow(app, GetParam());
        app.Load(kGameplaySceneName);
        app.RunSeconds(1.1);
    }

    static inline UiFont* font = nullptr;
};

TEST_P(TextFit, EveryMainMenuScreenFitsWithTheRealFontInEveryLanguage) {
    InEveryLanguage([&](FrontEnd& app, const LanguageEntry& language) {
        ASSERT_TRUE(app.Settings().Store(kLanguage, language.value));
        testing::WalkTheMainMenu(app, GetParam(), [&](const std::string& screen) {
            ASSERT_FALSE(app.texts.FilesAlreadyLoaded().empty());
            ASSERT_EQ(app.texts.FilesAlreadyLoaded().front(), language.resourceName);
            Check(app, screen);
        });
    });
}

TEST_P(TextFit, TheScenarioSetupFitsWithTheRealFontInEveryLanguage) {
    InEveryLanguage([&](FrontEnd& app, const LanguageEntry& language) {
        ASSERT_NO_FATAL_FAILURE(testing::OpenTheEightPlayerSetup(app, language.value, GetParam()));
        Check(app, "setup");
        // A computer row shows its difficulty where a human's name stands.
        ASSERT_TRUE(app.Press("PlayerRow0/type"));
        Check(app, "setup, a computer in the first row");
    });
}

TEST_P(TextFit, TheRunningMatchsPanelsFitWithTheRealFontInEveryLanguage) {
    InEveryLanguage([&](FrontEnd& app, const LanguageEntry& language) {
        ASSERT_NO_FATAL_FAILURE(testing::OpenTheEightPlayerSetup(app, language.value, GetParam()));
        testing::WalkTheRunningMatch(
            app, [&](const std::string& screen) { Check(app, screen); },
            [](const std::string&, const std::vector<const Element*>&) {});
    });
}

TEST_P(TextFit, TheCampaignsMissionPanelFitsWithTheRealFontInEveryLanguage) {
    InEveryLanguage([&](FrontEnd& app, const LanguageEntry& language) {
        ASSERT_NO_FATAL_FAILURE(OpenThePlaySceneIn(app, language, kModeCampaign));
        ASSERT_TRUE(app.Shown("SelectMissionsFromCampaignPanel"));
        Check(app, "mission lists");
        ASSERT_TRUE(app.Press("TutorialList/tutorial0"));
        app.RunSeconds(0.5);
        Check(app, "the first tutorial chosen");
    });
}

TEST_P(TextFit, TheMapEditorsBarsAndPanelsFitWithTheRealFontInEveryLanguage) {
    InEveryLanguage([&](FrontEnd& app, const LanguageEntry& language) {
        ASSERT_NO_FATAL_FAILURE(OpenThePlaySceneIn(app, language, kModeMapEditor));
        ASSERT_TRUE(app.Press("editTerrain"));
        app.RunSeconds(0.3);
        Check(app, "terrain tools");
        ASSERT_TRUE(app.Press("addUnits"));
        app.RunSeconds(0.3);
        Check(app, "unit tools");
    });
}

INSTANTIATE_TEST_SUITE_P(AtEverySize, TextFit, ::testing::ValuesIn(testing::kWindowSizes),
                         testing::SizeName);

}  // namespace
}  // namespace hexfront
