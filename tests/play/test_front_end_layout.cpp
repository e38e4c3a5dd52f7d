// Every front-end screen at the window sizes players have, full screen and in a window with the
// desktop's bars taking some height: no control outside the window, no panel over the title or
// the version in the corner.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "frontend/main_menu_scene.h"
#include "play_test_support.h"
#include "ui/dropdown.h"
#include "ui/slider.h"
#include "ui/widgets.h"

namespace hexfront {
namespace {

using testing::FrontEnd;

struct WindowSize {
    int width;
    int height;
};

// What a screen is made of that must lie whole inside the window.
bool MustBeInside(const Element& element) {
    return dynamic_cast<const Button*>(&element) != nullptr ||
           dynamic_cast<const Panel*>(&element) != nullptr ||
           dynamic_cast<const Slider*>(&element) != nullptr ||
           dynamic_cast<const Toggle*>(&element) != nullptr ||
           dynamic_cast<const Dropdown*>(&element) != nullptr;
}

std::string Describe(const UiRect& r) {
    return std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.w) + "x" +
           std::to_string(r.h);
}

void CheckScreen(FrontEnd& app, const std::string& screen, WindowSize window) {
    SCOPED_TRACE(screen);
    app.ui().Layout();
    const UiRect inside{-0.5f, -0.5f, static_cast<float>(window.width) + 1.0f,
                        static_cast<float>(window.height) + 1.0f};
    const Element& title = app.Find("titleBlock");
    const bool titleShown = title.IsShown();
    const Element& version = app.Find("versionLabel");
    int checked = 0;
    std::function<void(const Element&)> visit = [&](const Element& element) {
        if (!element.IsShown()) {
            return;
        }
        const UiRect r = element.ScreenRect();
        if (MustBeInside(element) && !r.IsEmpty()) {
            ++checked;
            EXPECT_TRUE(r.x >= inside.x && r.y >= inside.y && r.Right() <= inside.Right() &&
                        r.Bottom() <= inside.Bottom())
                << element.name << " at " << Describe(r) << " leaves the window";
            if (titleShown && dynamic_cast<const Panel*>(&element) != nullptr) {
                EXPECT_TRUE(Intersect(r, title.ScreenRect()).IsEmpty())
                    << element.name << " at " << Describe(r) << " covers the title at "
                    << Describe(title.ScreenRect());
            }
            if (version.IsShown() && dynamic_cast<const Panel*>(&element) != nullptr) {
                EXPECT_TRUE(Intersect(r, version.ScreenRect()).IsEmpty())
                    << element.name << " at " << Describe(r) << " covers the version";
            }
        }
        for (const auto& child : element.Children()) {
            visit(*child);
        }
    };
    visit(app.ui().root());
    EXPECT_GT(checked, 0) << "nothing shown";
}

class FrontEndLayout : public ::testing::TestWithParam<WindowSize> {};

TEST_P(FrontEndLayout, EveryScreenFitsTheWindow) {
    const WindowSize window = GetParam();
    FrontEnd app;
    app.platform.screenWidth = window.width;
    app.director.SetScreenPixels(
        {static_cast<float>(window.width), static_cast<float>(window.height)});
    app.Load(kMainMenuSceneName);
    app.RunSeconds(1.1);
    const auto settle = [&] { app.RunSeconds(0.3); };

    CheckScreen(app, "main buttons", window);
    ASSERT_TRUE(app.Press("playScenario"));
    settle();
    CheckScreen(app, "scenario buttons", window);
    ASSERT_TRUE(app.Press("backToMainMenu"));
    settle();
    ASSERT_TRUE(app.Press("campaign"));
    settle();
    ASSERT_TRUE(app.Press("allianceButton"));
    CheckScreen(app, "campaign side", window);
    ASSERT_TRUE(app.Press("closeCampaign"));
    settle();
    ASSERT_TRUE(app.Press("options"));
    settle();
    for (const char* tab : {"tabGeneral", "tabVideo", "tabAudio"}) {
        ASSERT_TRUE(app.Press(tab));
        CheckScreen(app, tab, window);
    }
    ASSERT_TRUE(app.Press("closeOptions"));
    settle();
    ASSERT_TRUE(app.Press("exit"));
    settle();
    CheckScreen(app, "exit question", window);
}

// Full screen, then a window on a desktop of that size less its bars.
INSTANTIATE_TEST_SUITE_P(
    AtEverySize, FrontEndLayout,
    ::testing::Values(WindowSize{1024, 768}, WindowSize{1024, 700}, WindowSize{1366, 768},
                      WindowSize{1366, 700}, WindowSize{1920, 1080}, WindowSize{1920, 1017},
                      WindowSize{2560, 1440}, WindowSize{2560, 1377}, WindowSize{3840, 2160},
                      WindowSize{3840, 2097}, WindowSize{1280, 800}),
    [](const ::testing::TestParamInfo<WindowSize>& size) {
        return std::to_string(size.param.width) + "x" + std::to_string(size.param.height);
    });

TEST(FrontEndLayout, TheInterfaceScaleFollowsTheWindowWhenItIsResized) {
    FrontEnd app;
    app.platform.screenWidth = 1920;
    app.Load(kMainMenuSceneName);
    app.RunSeconds(0.1);
    EXPECT_FLOAT_EQ(app.ui().Scale(), 1.0f);
    // Leaving full screen for a 1280 x 800 window.
    app.platform.screenWidth = 1280;
    app.director.SetScreenPixels({1280.0f, 800.0f});
    app.RunSeconds(0.1);
    EXPECT_FLOAT_EQ(app.ui().Scale(), 0.5f);
    EXPECT_FLOAT_EQ(app.Settings().Read(kUiScale), 0.5f);
    // A window as wide as the desktop but lower than the screens were made for: drawn smaller.
    app.platform.screenWidth = 1920;
    app.director.SetScreenPixels({1920.0f, 900.0f});
    app.RunSeconds(0.1);
    EXPECT_FLOAT_EQ(app.Settings().Read(kUiScale), 1.0f);
    EXPECT_FLOAT_EQ(app.ui().Scale(), 900.0f / Scene::kDesignArea.y);
}

}  // namespace
}  // namespace hexfront
