// The main menu's finished look: the illustrated backdrop's layers, the crest and the buttons'
// icons are in its tree and their pictures ship; the backdrop covers the window at every size and
// moves by its own clock, a few pixels, the same way for the same frame steps; no icon pushes its
// button's text out in any language.

#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <string>
#include <vector>

#include "frontend/main_menu_scene.h"
#include "match/settings/settings_keys.h"
#include "play_test_support.h"
#include "ui/text_layout.h"
#include "ui/widgets.h"

namespace hexfront {
namespace {

using testing::FrontEnd;

// Every button of the menu's panels that carries an icon.
const char* const kIconButtons[] = {
    "continueMatch",  "campaign",        "playScenario",  "loadMatch",   "options",
    "exit",           "scenarioMode",    "mapEditorMode", "watchReplay", "backToMainMenu",
    "allianceButton", "coalitionButton", "closeCampaign",
};

// The moving pieces of the backdrop besides its layers.
const char* const kPieces[] = {"cloud1", "cloud2", "smoke1", "smoke2", "smoke3", "flag"};

std::vector<std::string> BackdropParts() {
    std::vector<std::string> parts;
    for (const MenuBackdrop::Layer& layer : MenuBackdrop::Layers()) {
        parts.emplace_back(layer.name);
    }
    parts.insert(parts.end(), std::begin(kPieces), std::end(kPieces));
    return parts;
}

// What a piece of the backdrop shows this frame.
struct Pose {
    float x;
    float y;
    float alpha;
    std::string image;
    bool operator==(const Pose&) const = default;
};

std::vector<Pose> Poses(FrontEnd& app) {
    std::vector<Pose> poses;
    for (const std::string& part : BackdropParts()) {
        const auto* image = app.ui().FindAs<DriftingImage>(part);
        if (image == nullptr) {
            ADD_FAILURE() << part << " is not a drifting picture";
            continue;
        }
        poses.push_back({image->drift.x, image->drift.y, image->alpha, image->image});
    }
    return poses;
}

// The svg's own height, as written on its root element.
float SvgHeight(const std::string& text) {
    std::smatch found;
    static const std::regex height(R"re(<svg[^>]*\sheight="([0-9.]+)")re");
    return std::regex_search(text, found, height) ? std::stof(found[1].str()) : -1.0f;
}

TEST(MainMenuLook, TheTreeNamesTheBackdropTheCrestAndAnIconPerButtonAndEachPictureShips) {
    FrontEnd app;
    app.Load(kMainMenuSceneName);
    app.RunSeconds(1.1);
    for (const std::string& part : BackdropParts()) {
        SCOPED_TRACE(part);
        const auto* image = app.ui().FindAs<Image>(part);
        ASSERT_NE(image, nullptr);
        EXPECT_TRUE(app.resources.Exists(image->image)) << image->image;
    }
    // The layers are the generator's bands of one canvas: the menu places them by the same
    // numbers, so a band changed on one side only would misplace the whole picture.
    for (const MenuBackdrop::Layer& layer : MenuBackdrop::Layers()) {
        const Result<std::string> text =
            app.resources.ReadText(std::string("images/menu/") + layer.picture + ".svg");
        ASSERT_TRUE(text) << layer.picture;
        EXPECT_FLOAT_EQ(SvgHeight(*text), layer.height) << layer.picture;
    }
    const auto* crest = app.ui().FindAs<Image>("titleBlock/crest");
    ASSERT_NE(crest, nullptr);
    EXPECT_TRUE(app.resources.Exists(crest->image));
    for (const char* button : kIconButtons) {
        SCOPED_TRACE(button);
        const auto* icon = app.ui().FindAs<Image>(std::string(button) + "/icon");
        ASSERT_NE(icon, nullptr);
        EXPECT_TRUE(app.resources.Exists(icon->image)) << icon->image;
    }
}

TEST(MainMenuLook, TheBackdropMovesWithFrameStepsTheSameWayForTheSameSteps) {
    FrontEnd first;
    FrontEnd second;
    for (FrontEnd* app : {&first, &second}) {
        app->Load(kMainMenuSceneName);
        app->RunSeconds(0.5);
    }
    const std::vector<Pose> early = Poses(first);
    EXPECT_EQ(early, Poses(second));
    first.RunSeconds(3.0);
    const std::vector<Pose> later = Poses(first);
    ASSERT_EQ(later.size(), early.size());
    const std::vector<std::string> parts = BackdropParts();
    for (std::size_t i = 0; i < later.size(); ++i) {
        EXPECT_NE(later[i], early[i]) << parts[i] << " stands still";
    }
    // Without frames nothing moves; with the same frames the other run catches up exactly.
    EXPECT_EQ(Poses(first), later);
    second.RunSeconds(3.0);
    EXPECT_EQ(Poses(second), later);
}

struct WindowSize {
    int width;
    int height;
};

class MainMenuBackdrop : public ::testing::TestWithParam<WindowSize> {};

// Over a whole sway of the layers: every layer covers the window's width, the sky and the
// bands stack without a gap down to the window's foot, and nothing wanders more than a few
// pixels.
TEST_P(MainMenuBackdrop, CoversTheWindowAndDriftsOnlyAFewPixels) {
    const WindowSize window = GetParam();
    FrontEnd app;
    app.platform.screenWidth = window.width;
    app.director.SetScreenPixels(
        {static_cast<float>(window.width), static_cast<float>(window.height)});
    app.Load(kMainMenuSceneName);
    app.RunSeconds(0.1);
    app.ui().Layout();
    const float pixelsPerCanvasUnit =
        std::max(window.width / MenuBackdrop::kCanvas.x, window.height / MenuBackdrop::kCanvas.y);
    for (int second = 0; second < 48; second += 3) {
        SCOPED_TRACE("at " + std::to_string(second) + " s");
        // The flat sky from the window's top, then each layer overlapping the one above it.
        const Element& sky = app.Find("backdrop/sky");
        EXPECT_LE(sky.ScreenRect().y, 0.0f);
        EXPECT_LE(sky.ScreenRect().x, 0.0f);
        EXPECT_GE(sky.ScreenRect().Right(), static_cast<float>(window.width));
        float bottom = sky.ScreenRect().Bottom();
        for (const MenuBackdrop::Layer& layer : MenuBackdrop::Layers()) {
            const auto* image = app.ui().FindAs<DriftingImage>(layer.name);
            ASSERT_NE(image, nullptr) << layer.name;
            const UiRect r = image->ScreenRect();
            const float dx = image->drift.x * image->PixelScale().x;
            EXPECT_LE(r.x + dx, 0.0f) << layer.name;
            EXPECT_GE(r.Right() + dx, static_cast<float>(window.width)) << layer.name;
            EXPECT_LE(std::abs(dx), 16.0f * pixelsPerCanvasUnit) << layer.name;
            EXPECT_LE(r.y, bottom) << layer.name << " leaves a gap above it";
            bottom = r.Bottom();
        }
        EXPECT_GE(bottom, static_cast<float>(window.height)) << "the ground ends above the edge";
        app.RunSeconds(3.0);
    }
}

INSTANTIATE_TEST_SUITE_P(AtPlayersSizes, MainMenuBackdrop,
                         ::testing::Values(WindowSize{1024, 768}, WindowSize{1366, 768},
                                           WindowSize{1920, 1017}, WindowSize{3840, 2160},
                                           WindowSize{1280, 1024}),
                         [](const ::testing::TestParamInfo<WindowSize>& size) {
                             return std::to_string(size.param.width) + "x" +
                                    std::to_string(size.param.height);
                         });

// Widths as the game's font gives them, a little generously: Latin and Cyrillic letters about
// 0.6 of the size on average, Chinese and Japanese characters a full square.
float FontLikeWidth(std::string_view text, float size) {
    float width = 0.0f;
    for (std::size_t at = 0; at < text.size(); at = Utf8Next(text, at)) {
        width += Utf8Decode(text, at) >= U'\u2e80' ? size : size * 0.6f;
    }
    return width;
}

TEST(MainMenuLook, EveryLabelFitsBesideItsIconInEveryLanguage) {
    std::vector<std::string> buttons(std::begin(kIconButtons), std::end(kIconButtons));
    buttons.emplace_back("startCampaign");  // no icon, and the longest label of its panel
    for (int language = 0; language < 9; ++language) {
        SCOPED_TRACE("language " + std::to_string(language));
        FrontEnd app;
        ASSERT_TRUE(app.Settings().Store(kLanguage, language));
        app.Load(kMainMenuSceneName);
        app.RunSeconds(0.1);
        app.ui().Layout();
        for (const std::string& name : buttons) {
            const auto* button = app.ui().FindAs<Button>(name);
            ASSERT_NE(button, nullptr) << name;
            const Text& label = button->label();
            ASSERT_FALSE(label.GetText().empty()) << name;
            // In the button's own units: the text inside its label, the label clear of the icon.
            const float width = FontLikeWidth(label.GetText(), label.FontSize());
            EXPECT_LE(width, label.LocalRect().w)
                << name << " \"" << label.GetText() << "\" is wider than its room";
            if (const auto* icon = app.ui().FindAs<Image>(name + "/icon")) {
                EXPECT_GE(label.LocalRect().x, icon->LocalRect().Right()) << name;
            }
        }
    }
}

}  // namespace
}  // namespace hexfront
