// Every front-end screen at the window sizes players have, full screen and in a window with the
// desktop's bars taking some height: no control outside the window, no panel over the title or
// the version in the corner.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "layout_checks.h"
#include "ui/slider.h"

namespace hexfront {
namespace {

using testing::Describe;
using testing::FrontEnd;
using testing::WindowSize;

// What a screen is made of that must lie whole inside the window.
bool MustBeInside(const Element& element) {
    return dynamic_cast<const Button*>(&element) != nullptr ||
           dynamic_cast<const Panel*>(&element) != nullptr ||
           dynamic_cast<const Slider*>(&element) != nullptr ||
           dynamic_cast<const Toggle*>(&element) != nullptr ||
           dynamic_cast<const Dropdown*>(&element) != nullptr;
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
    testing::WalkTheMainMenu(app, window,
                             [&](const std::string& screen) { CheckScreen(app, screen, window); });
}

INSTANTIATE_TEST_SUITE_P(AtEverySize, FrontEndLayout, ::testing::ValuesIn(testing::kWindowSizes),
                         testing::SizeName);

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
