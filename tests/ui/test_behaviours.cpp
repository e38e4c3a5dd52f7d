/*
 * Checks the ready-made behaviours and the tooltip by attaching them to widgets and feeding
 * pointer input through the `ui` that UiTest provides. A test builds elements at known rectangles,
 * sends moves, presses and releases, and then reads scale, visibility, focus or screen position.
 * Where an element is moved, Layout or LateUpdate runs between the input and the reading. The
 * limits on positions come from a 1920 x 1080 screen.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/log.h"
#include "ui/behaviours.h"
#include "ui/tooltip.h"
#include "ui/widgets.h"
#include "ui_test_support.h"

namespace hexfront {
namespace {

using testing::UiTest;

TEST_F(UiTest, PressedButtonsGrowAndComeBack) {
    // OnlyButton on its own, and MouseOver on a button, share the same growth.
    Button& play = AddAt<Button>(ui.root(), "play", 100, 100, 200, 80);
    // A resting scale other than 1 shows that growth is added to the element's own scale and taken
    // off again: play goes from 0.9 to 0.93 and back to 0.9, not to 1.
    play.scale = {0.9f, 0.9f};
    play.AddBehaviour<OnlyButton>();
    Button& quit = AddAt<Button>(ui.root(), "quit", 100, 300, 200, 80);
    Image& glow = AddAt<Image>(quit, "glow", 0, 0, 200, 80);
    quit.AddBehaviour<MouseOver>(&glow);
    EXPECT_FALSE(glow.IsVisible());

    struct Case {
        Button* button;
        Vec2 at;
        Vec2 resting;
    };
    for (const Case& c : {Case{&play, {150, 120}, {0.9f, 0.9f}}, Case{&quit, {150, 320}, {1, 1}}}) {
        ui.PointerMove(kMousePointer, c.at);
        ui.PointerDown(kMousePointer, c.at);
        EXPECT_FLOAT_EQ(c.button->scale.x, c.resting.x + 0.03f) << c.button->name;
        EXPECT_FLOAT_EQ(c.button->scale.y, c.resting.y + 0.03f);
        ui.PointerUp(kMousePointer, c.at);
        EXPECT_EQ(c.button->scale, c.resting);
        ui.PointerDown(kMousePointer, c.at);
        c.button->SetVisible(false);
        EXPECT_EQ(c.button->scale, c.resting) << "hiding a pressed button restores it";
        c.button->SetVisible(true);
        // Ends the press that hiding cut short, so that the pointer starts the next case with no
        // button held.
        ui.PointerUp(kMousePointer, c.at);
    }
}

TEST_F(UiTest, MouseOverShowsItsMarkOnlyWhileHovered) {
    Panel& card = AddAt<Panel>(ui.root(), "card", 100, 100, 300, 300);
    Image& mark = AddAt<Image>(card, "mark", 0, 0, 40, 40);
    card.AddBehaviour<MouseOver>(&mark);
    // The inner button spans (200, 200) to (300, 300) on screen, so (250, 250) hits it and not the
    // card itself, while (150, 150) misses both children and presses the panel directly.
    AddAt<Button>(card, "inner", 100, 100, 100, 100);
    ui.PointerMove(kMousePointer, {120, 120});
    EXPECT_TRUE(mark.IsVisible());
    ui.PointerMove(kMousePointer, {250, 250});
    EXPECT_TRUE(mark.IsVisible()) << "over a button inside the card is still over the card";
    const Vec2 before = card.scale;
    ui.PointerDown(kMousePointer, {150, 150});
    EXPECT_EQ(card.scale, before) << "a panel does not grow";
    ui.PointerUp(kMousePointer, {150, 150});
    ui.PointerMove(kMousePointer, {900, 900});
    EXPECT_FALSE(mark.IsVisible());
}

TEST_F(UiTest, SelectButtonTakesTheFocusAndMarksItself) {
    Button& general = AddAt<Button>(ui.root(), "general", 100, 100, 200, 80);
    Image& generalMark = AddAt<Image>(general, "mark", 0, 0, 20, 20);
    Button& video = AddAt<Button>(ui.root(), "video", 400, 100, 200, 80);
    Image& videoMark = AddAt<Image>(video, "mark", 0, 0, 20, 20);
    // Attached in the opposite order to the buttons' creation: video is created last but general
    // gets its behaviour last, so the focus on general shows that attaching decides.
    video.AddBehaviour<SelectButton>(&videoMark);
    general.AddBehaviour<SelectButton>(&generalMark);
    EXPECT_EQ(ui.Focused(), &general) << "the last one made is selected";
    EXPECT_TRUE(generalMark.IsVisible());
    EXPECT_FALSE(videoMark.IsVisible());
    ui.Navigate(NavAction::Right);
    EXPECT_EQ(ui.Focused(), &video);
    EXPECT_TRUE(videoMark.IsVisible());
    EXPECT_FALSE(generalMark.IsVisible());
}

struct DragCase {
    const char* what;
    Vec2 to;        // where the grip point is dragged
    Vec2 expected;  // the panel's pivot on screen afterwards
};

class DragHandlerKeepsThePanelInside : public UiTest,
                                       public ::testing::WithParamInterface<DragCase> {};

TEST_P(DragHandlerKeepsThePanelInside, WhereverItIsDragged) {
    // A 400 x 200 panel with its pivot a quarter from the left and at the top, gripped 50 px
    // right of the pivot and 20 px below it.
    Panel& panel = AddAt<Panel>(ui.root(), "recruit", 500, 300, 400, 200);
    panel.pivot = {0.25f, 0.0f};
    panel.AddBehaviour<DragHandler>();
    ui.Layout();
    const Vec2 grip{panel.ScreenPivot().x + 50, panel.ScreenPivot().y + 20};
    ui.PointerDown(kMousePointer, grip);
    ui.PointerMove(kMousePointer, GetParam().to);
    ui.PointerUp(kMousePointer, GetParam().to);
    ui.Layout();
    EXPECT_EQ(panel.ScreenPivot(), GetParam().expected) << GetParam().what;
    const UiRect r = panel.ScreenRect();
    EXPECT_GE(r.x, 0.0f);
    EXPECT_GE(r.y, 0.0f);
    EXPECT_LE(r.Right(), 1920.0f);
    EXPECT_LE(r.Bottom(), 1080.0f);
}

// The pivot lies 100 px from the panel's left edge and on its top edge, so staying on the screen
// limits it to x 100..1620 and y 0..880. Before that limit the pivot is the target less the grip
// offset of (50, 20): 1900 - 50 = 1850 is cut to 1620, and 0 - 20 = -20 is raised to 0.
INSTANTIATE_TEST_SUITE_P(
    Drags, DragHandlerKeepsThePanelInside,
    ::testing::Values(DragCase{"inside", {800, 500}, {750, 480}},
                      DragCase{"past the right edge", {1900, 500}, {1620, 480}},
                      DragCase{"past the left edge", {0, 500}, {100, 480}},
                      DragCase{"past the top", {800, 0}, {750, 0}},
                      DragCase{"past the bottom-right corner", {3000, 3000}, {1620, 880}}),
    [](const auto& p) { return "case" + std::to_string(p.index); });

TEST_F(UiTest, DragWindowHoldsTheWindowByItsTopEdge) {
    Panel& window = AddAt<Panel>(ui.root(), "window", 200, 200, 400, 300);
    window.pivot = {0.5f, 0.5f};
    window.AddBehaviour<DragWindow>();
    ui.PointerDown(kMousePointer, {300, 250});
    // The offset of the press is not kept: the middle of the window's top edge jumps to the
    // pointer. With the pivot at the centre of a 300 px high window, the pivot ends at 400 + 150 =
    // 550. The button is still held here, so the window moves during the drag and not on release.
    ui.PointerMove(kMousePointer, {800, 400});
    ui.Layout();
    EXPECT_EQ(window.ScreenPivot(), (Vec2{800, 550}));
    EXPECT_FLOAT_EQ(window.ScreenRect().y, 400.0f);
}

TEST_F(UiTest, FollowMouseTracksThePointerInInterfaceUnits) {
    ASSERT_TRUE(ui.SetScale(0.5f).ok());
    Element& marker = AddAt(ui.root(), "marker", 0, 0, 10, 10);
    marker.AddBehaviour<FollowMouse>().SetValues(40, -20);
    ui.PointerMove(kMousePointer, {300, 300});
    ui.LateUpdate();
    ui.Layout();
    // The offset is in interface units: half that in pixels.
    EXPECT_EQ(marker.ScreenPivot(), (Vec2{320, 290}));
}

TEST_F(UiTest, SortingLayerExposedOrdersDrawingAndWarnsOfUnknownLayers) {
    // Layers are named from back to front. The layer is compared before the order inside it, so
    // order 3 in Panels still lies behind order 0 in Popups.
    ui.SetSortingLayers({"Default", "Panels", "Popups"});
    Panel& popup = AddAt<Panel>(ui.root(), "popup", 0, 0, 100, 100);
    popup.AddBehaviour<SortingLayerExposed>("Popups", 0);
    Panel& panel = AddAt<Panel>(ui.root(), "panel", 0, 0, 100, 100);
    panel.AddBehaviour<SortingLayerExposed>("Panels", 3);
    ui.Layout();
    EXPECT_EQ(ui.HitTest({50, 50}), &popup) << "made first, but its layer is in front";
    const DrawList list = ui.BuildDrawList();
    ASSERT_FALSE(list.empty());
    EXPECT_EQ(list.back().source, &popup);

    std::vector<std::string> warnings;
    const Log::Sink old = Log::SetSink([&](LogLevel level, std::string_view m) {
        if (level == LogLevel::Warning) {
            warnings.emplace_back(m);
        }
    });
    panel.AddBehaviour<SortingLayerExposed>("Tooltips", 1);
    // The old sink must be back before the ASSERT below, which leaves the test at once on failure
    // and would leave the log with a lambda that refers to the dead `warnings`.
    Log::SetSink(old);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("Tooltips"), std::string::npos);
}

class Tooltips : public UiTest {
  protected:
    // The tooltip lives in the overlay, offset from the pointer by 20 to the right and 30 down;
    // the positions expected in both tests rest on these values.
    Tooltips() : tip(ui.overlay().Add<Tooltip>("tooltip")) { tip.SetValues(20, 30); }
    Tooltip& tip;
};

TEST_F(Tooltips, FollowsThePointerAndFitsItsText) {
    ui.PointerMove(kMousePointer, {400, 300});
    tip.Show("Movement points");
    ui.Layout();
    const Theme& t = ui.theme();
    const float textWidth = 15 * t.fontSmall * 0.5f;
    EXPECT_EQ(tip.ScreenRect(),
              (UiRect{420, 330, textWidth + 1 + 2 * t.padding, t.fontSmall + 2 * t.padding}));
    ui.PointerMove(kMousePointer, {500, 600});
    ui.LateUpdate();
    EXPECT_FLOAT_EQ(tip.ScreenRect().x, 520.0f);
    EXPECT_FLOAT_EQ(tip.ScreenRect().y, 630.0f);
    EXPECT_FALSE(ui.IsPointerOverInterface()) << "a tooltip never takes the pointer";
    tip.Hide();
    EXPECT_FALSE(tip.IsShown());
}

TEST_F(Tooltips, StaysOnScreenAtTheEdgesAndWrapsLongTexts) {
    ui.PointerMove(kMousePointer, {1910, 1075});
    tip.Show("Attack versus heavy armor");
    ui.LateUpdate();
    const UiRect r = tip.ScreenRect();
    EXPECT_FLOAT_EQ(r.Right(), 1910.0f - 20.0f) << "flipped to the left of the pointer";
    EXPECT_FLOAT_EQ(r.Bottom(), 1075.0f - 30.0f) << "and above it";

    ASSERT_TRUE(ui.SetScale(0.5f).ok());
    // A 200-letter word with no space in it, then a short one: the width limit must hold even for
    // the long word. The limit is in interface units, hence the factor 0.5 for the pixels of
    // ScreenRect.
    tip.Show(std::string(200, 'x') + " " + std::string(10, 'y'));
    ui.LateUpdate();
    EXPECT_GT(tip.text().Lines().size(), 1u);
    EXPECT_LE(tip.ScreenRect().w, (ui.theme().tooltipMaxWidth + 1 + 2 * ui.theme().padding) * 0.5f);
    EXPECT_GE(tip.ScreenRect().x, 0.0f);
    EXPECT_GE(tip.ScreenRect().y, 0.0f);
}

}  // namespace
}  // namespace hexfront
