/*
 * Runs the opening and closing of panels frame by frame on the fixture's scheduler and checks
 * scale, visibility and the step that follows a close. Nothing moves until RunFrames is called, so
 * each test can stop at an exact frame, halfway or one short of the end. The last test drives the
 * same animation through button presses by name.
 */
#include <gtest/gtest.h>

#include "ui/panel_animation.h"
#include "ui/widgets.h"
#include "ui_test_support.h"

namespace hexfront {
namespace {

using testing::UiTest;

// Twelve frames of 1/60 s make the 0.2 s of the animation.
constexpr int kAnimationFrames = 12;

class PanelAnimation : public UiTest {
  protected:
    // The base class is built first, so ui is ready when the panel is added to its root. The panel
    // starts hidden, as the opening tests expect.
    PanelAnimation() : panel(AddAt<Panel>(ui.root(), "optionsPanel", 400, 200, 800, 600)) {
        panel.SetVisible(false);
    }
    Panel& panel;
};

TEST_F(PanelAnimation, OpensFromNothingToFullSizeInAFifthOfASecond) {
    OpenPanel(panel);
    EXPECT_TRUE(panel.IsVisible());
    EXPECT_EQ(panel.scale, (Vec2{0, 0}));
    scheduler.RunFrames(6);
    // Six of twelve frames is halfway. The wide bounds leave the shape of the curve free and still
    // catch a jump to either end.
    EXPECT_GT(panel.scale.x, 0.3f);
    EXPECT_LT(panel.scale.x, 0.7f);
    EXPECT_TRUE(IsPanelAnimating(panel));
    scheduler.RunFrames(kAnimationFrames - 6);
    EXPECT_EQ(panel.scale, (Vec2{1, 1}));
    EXPECT_FALSE(IsPanelAnimating(panel));
}

TEST_F(PanelAnimation, ClosingShrinksThenHidesAndRunsTheAfterStep) {
    OpenPanel(panel);
    scheduler.RunFrames(kAnimationFrames);
    int afterClosed = 0;
    ClosePanel(panel, [&] { ++afterClosed; });
    scheduler.RunFrames(kAnimationFrames - 1);
    EXPECT_TRUE(panel.IsVisible()) << "still shrinking";
    EXPECT_EQ(afterClosed, 0);
    scheduler.RunFrames(1);
    EXPECT_EQ(panel.scale, (Vec2{0, 0}));
    EXPECT_FALSE(panel.IsVisible());
    EXPECT_EQ(afterClosed, 1);

    // The panel is already hidden, so there is nothing to animate: the step runs inside the call,
    // with no frame in between.
    ClosePanel(panel, [&] { ++afterClosed; });
    EXPECT_EQ(afterClosed, 2) << "closing a closed panel only runs the after step";
}

TEST_F(PanelAnimation, ReopeningWhileClosingKeepsThePanelShown) {
    OpenPanel(panel);
    scheduler.RunFrames(kAnimationFrames);
    ClosePanel(panel);
    scheduler.RunFrames(4);
    ClosePanel(panel);  // a second close joins the first
    OpenPanel(panel);
    // Four of the twelve closing frames have run. Three full lengths leave time for the other
    // eight and a whole opening, so a late hide left over from the close would show up here.
    scheduler.RunFrames(3 * kAnimationFrames);
    EXPECT_TRUE(panel.IsVisible());
    EXPECT_EQ(panel.scale, (Vec2{1, 1}));
}

TEST_F(PanelAnimation, OneSidedFoldKeepsTheWidth) {
    OpenPanelOneSided(panel);
    EXPECT_EQ(panel.scale, (Vec2{1, 0}));
    scheduler.RunFrames(6);
    EXPECT_FLOAT_EQ(panel.scale.x, 1.0f);
    EXPECT_GT(panel.scale.y, 0.0f);
    scheduler.RunFrames(kAnimationFrames - 6);
    EXPECT_EQ(panel.scale, (Vec2{1, 1}));
    ClosePanelOneSided(panel);
    scheduler.RunFrames(kAnimationFrames);
    EXPECT_EQ(panel.scale, (Vec2{1, 0}));
    EXPECT_FALSE(panel.IsVisible());
}

TEST_F(PanelAnimation, APanelRemovedWhileClosingIsLeftAlone) {
    OpenPanel(panel);
    scheduler.RunFrames(kAnimationFrames);
    bool afterClosed = false;
    ClosePanel(panel, [&] { afterClosed = true; });
    scheduler.RunFrames(3);
    // The panel goes after 3 of 12 frames and is not read again below. A running count of 0 shows
    // that the animation has ended, not just that its after step was skipped.
    ui.root().Remove(panel);
    scheduler.RunFrames(kAnimationFrames);
    EXPECT_FALSE(afterClosed);
    EXPECT_EQ(scheduler.RunningCount(), 0u);
}

TEST_F(PanelAnimation, ColoursAndAlphaFadeOnTheSameClock) {
    // The black cover of the menu fades like this when the player leaves for a match.
    panel.color = {0, 0, 0, 0};
    // Both fades are given the same panel.tween, and neither may stop the other. After 60 frames,
    // one second, the two-second colour fade is at half and the one-second alpha fade is done.
    TweenTo(scheduler, panel.tween, panel.color, Color{0, 0, 0, 1}, 2.0);
    TweenTo(scheduler, panel.tween, panel.alpha, 0.25f, 1.0);
    scheduler.RunFrames(60);
    EXPECT_NEAR(panel.color.a, 0.5f, 1e-3f);
    EXPECT_FLOAT_EQ(panel.alpha, 0.25f);
    scheduler.RunFrames(60);
    EXPECT_EQ(panel.color, (Color{0, 0, 0, 1}));
}

// A small main menu, driven by name the way the end-to-end drivers do.
TEST_F(UiTest, MenuOpensAndClosesTheOptionsPanelByName) {
    Element& mainButtons = ui.root().Add<Element>("mainButtons");
    mainButtons.anchorMin = {0, 0};
    mainButtons.anchorMax = {1, 1};
    Button& options = AddAt<Button>(mainButtons, "options", 100, 100, 300, 80);
    Panel& panel = ui.root().Add<Panel>("optionsPanel");
    panel.size = {1200, 800};
    panel.SetVisible(false);
    Button& close = AddAt<Button>(panel, "close", 1100, 0, 100, 100);
    Text& title = AddAt<Text>(panel, "title", 0, 0, 1100, 100);

    // The handlers hold references to locals of this test, so they may run only while its body
    // does.
    options.onClick = [&] {
        mainButtons.SetVisible(false);
        OpenPanel(panel);
        title.SetText("Options");
    };
    close.onClick = [&] {
        ClosePanel(panel);
        mainButtons.SetVisible(true);
    };

    ASSERT_TRUE(ui.Press("options").ok());
    EXPECT_FALSE(ui.Press("close").ok()) << "a panel at scale 0 has nothing to press yet";
    scheduler.RunFrames(kAnimationFrames);
    EXPECT_FALSE(mainButtons.IsShown());
    EXPECT_EQ(panel.scale, (Vec2{1, 1}));
    const Text* shownTitle = ui.FindAs<Text>("optionsPanel/title");
    ASSERT_NE(shownTitle, nullptr);
    EXPECT_EQ(shownTitle->GetText(), "Options");

    // The close handler shows mainButtons at once, while the panel takes twelve more frames to
    // hide. After those, "options" can be pressed again.
    ASSERT_TRUE(ui.Press("optionsPanel/close").ok());
    scheduler.RunFrames(kAnimationFrames);
    EXPECT_FALSE(panel.IsVisible());
    EXPECT_TRUE(ui.Press("options").ok());
}

}  // namespace
}  // namespace hexfront
