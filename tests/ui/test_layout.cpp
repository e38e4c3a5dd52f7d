/*
 * Checks how anchors, pivot, position, size and scale resolve to a rectangle in pixels, and which
 * element then answers to a point, a name or a path. The placement cases share one parameterised
 * test; the interface tests build a small tree on the fixture and compare it with numbers worked
 * out by hand. Those numbers rest on the fixture's 1920 x 1080 screen, so a change there shifts
 * them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "ui/widgets.h"
#include "ui_test_support.h"

namespace hexfront {
namespace {

using testing::UiTest;

// Anchors are fractions of the parent, the pivot a fraction of the element itself; position and
// size are in interface units. Where both anchors agree on an axis, size is the whole extent;
// where they differ, it is added to the span between them, so a negative size leaves margins.
struct PlacementCase {
    const char* what;
    float uiScale;
    Vec2 anchorMin;
    Vec2 anchorMax;
    Vec2 pivot;
    Vec2 position;
    Vec2 size;
    UiRect expected;  // pixels on a 1920 x 1080 screen
};

class Placement : public UiTest, public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(Placement, ResolvesTheScreenRectangle) {
    const PlacementCase& c = GetParam();
    ASSERT_TRUE(ui.SetScale(c.uiScale).ok());
    Element& e = ui.root().Add<Element>("e");
    e.anchorMin = c.anchorMin;
    e.anchorMax = c.anchorMax;
    e.pivot = c.pivot;
    e.position = c.position;
    e.size = c.size;
    ui.Layout();
    const UiRect r = e.ScreenRect();
    EXPECT_FLOAT_EQ(r.x, c.expected.x) << c.what;
    EXPECT_FLOAT_EQ(r.y, c.expected.y) << c.what;
    EXPECT_FLOAT_EQ(r.w, c.expected.w) << c.what;
    EXPECT_FLOAT_EQ(r.h, c.expected.h) << c.what;
}

// Bottom-left at scale 0.5, worked through: the area is 3840 x 2160 units, so the anchor is at (0,
// 2160) and the position puts the pivot at (100, 2060). Half the size back from there is (50,
// 2010), and halving gives (25, 1005) in pixels. Stretched at scale 0.5: 3840 - 40 = 3800 units
// wide, centred, which is 1900 pixels starting at 10.
INSTANTIATE_TEST_SUITE_P(
    AnchorsPivotsAndScale, Placement,
    ::testing::Values(PlacementCase{"centred, scale 1",
                                    1.0f,
                                    {0.5f, 0.5f},
                                    {0.5f, 0.5f},
                                    {0.5f, 0.5f},
                                    {0, 0},
                                    {200, 100},
                                    {860, 490, 200, 100}},
                      // At half scale the interface area is 3840 x 2160 units: the same units land
                      // at half the pixels.
                      PlacementCase{"centred, scale 0.5",
                                    0.5f,
                                    {0.5f, 0.5f},
                                    {0.5f, 0.5f},
                                    {0.5f, 0.5f},
                                    {0, 0},
                                    {200, 100},
                                    {910, 515, 100, 50}},
                      PlacementCase{"top-right corner, pivot top-right, scale 1",
                                    1.0f,
                                    {1, 0},
                                    {1, 0},
                                    {1, 0},
                                    {-20, 10},
                                    {300, 80},
                                    {1600, 10, 300, 80}},
                      PlacementCase{"top-right corner, pivot top-right, scale 0.5",
                                    0.5f,
                                    {1, 0},
                                    {1, 0},
                                    {1, 0},
                                    {-20, 10},
                                    {300, 80},
                                    {1760, 5, 150, 40}},
                      PlacementCase{"bottom-left, pivot at the centre, scale 0.5",
                                    0.5f,
                                    {0, 1},
                                    {0, 1},
                                    {0.5f, 0.5f},
                                    {100, -100},
                                    {100, 100},
                                    {25, 1005, 50, 50}},
                      PlacementCase{"stretched across the top with margins, scale 1",
                                    1.0f,
                                    {0, 0},
                                    {1, 0},
                                    {0.5f, 0},
                                    {0, 0},
                                    {-40, 60},
                                    {20, 0, 1880, 60}},
                      PlacementCase{"stretched across the top with margins, scale 0.5",
                                    0.5f,
                                    {0, 0},
                                    {1, 0},
                                    {0.5f, 0},
                                    {0, 0},
                                    {-40, 60},
                                    {10, 0, 1900, 30}}),
    [](const auto& p) { return "case" + std::to_string(p.index); });

TEST_F(UiTest, ChildrenFollowTheirParentAndScaleAboutItsPivot) {
    Element& panel = AddAt(ui.root(), "panel", 100, 100, 400, 200);
    panel.pivot = {0.5f, 0.5f};
    panel.position = {300, 200};  // pivot at (300, 200): the panel spans 100..500 x 100..300
    Element& child = panel.Add<Element>("child");
    // Anchor and pivot in the bottom-right corner pin the child to the panel's edges at 500 and
    // 300, so it starts at 500 - 100 = 400 and 300 - 50 = 250.
    child.anchorMin = child.anchorMax = {1.0f, 1.0f};
    child.pivot = {1.0f, 1.0f};
    child.size = {100, 50};
    ui.Layout();
    EXPECT_EQ(child.ScreenRect(), (UiRect{400, 250, 100, 50}));

    // Halving about (300, 200) leaves the panel 200..400 x 150..250. The child shrinks to 50 x 25
    // in the same corner, so it starts at (350, 225).
    panel.scale = {0.5f, 0.5f};
    ui.Layout();
    EXPECT_EQ(panel.ScreenRect(), (UiRect{200, 150, 200, 100}));
    EXPECT_EQ(child.ScreenRect(), (UiRect{350, 225, 50, 25}));

    // One zero axis is enough to empty the child. The point probed is the pivot, which scaling
    // leaves in place.
    panel.scale = {1.0f, 0.0f};  // folded: nothing of it is on screen
    ui.Layout();
    EXPECT_TRUE(child.ScreenRect().IsEmpty());
    EXPECT_EQ(ui.HitTest({300, 200}), nullptr);
}

TEST_F(UiTest, ScreenPositionLandsThePivotOnAPoint) {
    ASSERT_TRUE(ui.SetScale(0.5f).ok());
    Element& panel = AddAt(ui.root(), "panel", 100, 100, 400, 400);
    Element& marker = panel.Add<Element>("marker");
    marker.size = {20, 20};
    ui.Layout();
    // The target is in pixels, so at scale 0.5 it is (600, 400) in units. It lies to the right of
    // the panel, which covers 50..250 pixels on both axes: the marker is not held inside its
    // parent.
    marker.SetScreenPosition({300, 200});
    ui.Layout();
    EXPECT_EQ(marker.ScreenPivot(), (Vec2{300, 200}));
}

TEST_F(UiTest, HitTestingFrontToBackHonoursVisibilityAndBlocking) {
    Element& back = AddAt<Panel>(ui.root(), "back", 0, 0, 400, 400);
    Element& front = AddAt<Panel>(ui.root(), "front", 100, 100, 200, 200);
    Element& label = AddAt<Text>(front, "label", 0, 0, 200, 200);
    // This point is inside all three elements. HitTest is asked again after each change with no
    // Layout call between, so it has to take in the new state by itself.
    const Vec2 overlap{150, 150};
    ui.Layout();

    EXPECT_EQ(ui.HitTest(overlap), &front) << "the later sibling is in front; text lets through";
    front.SetVisible(false);
    EXPECT_EQ(ui.HitTest(overlap), &back) << "a hidden element is never hit";
    front.SetVisible(true);
    front.blocksPointer = false;
    EXPECT_EQ(ui.HitTest(overlap), &back);
    label.blocksPointer = true;
    EXPECT_EQ(ui.HitTest(overlap), &label) << "a child still blocks inside a see-through parent";
    // Sorting order outranks sibling order: back passes front and the blocking label inside it
    // too.
    back.sortingOrder = 5;
    EXPECT_EQ(ui.HitTest(overlap), &back) << "a higher sorting order comes to the front";

    EXPECT_EQ(ui.HitTest({500, 500}), nullptr);
    // Back alone covers (50, 50), so hiding it leaves nothing there. At (150, 150) the label still
    // blocks, and that counts as being over the interface.
    back.SetVisible(false);
    EXPECT_EQ(ui.HitTest({50, 50}), nullptr);
    ui.PointerMove(kMousePointer, {150, 150});
    EXPECT_TRUE(ui.IsPointerOverInterface());
    ui.PointerMove(kMousePointer, {1000, 900});
    EXPECT_FALSE(ui.IsPointerOverInterface());
}

TEST_F(UiTest, ClippingParentCutsHitsAndDrawing) {
    Element& viewport = AddAt<Panel>(ui.root(), "viewport", 0, 0, 200, 100);
    viewport.clipsChildren = true;
    // The row spans y 80..140 and the viewport ends at 100, so a hit at 90 counts and one at 120
    // does not, though it is within the row.
    Panel& inside = AddAt<Panel>(viewport, "row", 0, 80, 200, 60);  // hangs out at the bottom
    ui.Layout();
    EXPECT_EQ(ui.HitTest({50, 90}), &inside);
    EXPECT_EQ(ui.HitTest({50, 120}), nullptr) << "the part outside the viewport is cut off";

    const DrawList list = ui.BuildDrawList();
    auto push = std::find_if(list.begin(), list.end(),
                             [](const DrawCommand& c) { return c.kind == DrawKind::PushClip; });
    ASSERT_NE(push, list.end());
    EXPECT_EQ(push->rect, (UiRect{0, 0, 200, 100}));
    EXPECT_EQ(list.back().kind, DrawKind::PopClip);
}

TEST_F(UiTest, FindsElementsByNameAndPath) {
    Element& menu = ui.root().Add<Element>("mainButtons");
    Button& options = menu.Add<Button>("options", "Options");
    Element& video = ui.root().Add<Element>("optionsPanel").Add<Element>("video");
    ui.overlay().Add<Element>("tip");

    // A name has to match whole: "options" gives the button, not optionsPanel. A path may start
    // below the top level, as options/label does.
    EXPECT_EQ(ui.Find("options"), &options);
    EXPECT_EQ(ui.Find("mainButtons/options"), &options);
    EXPECT_EQ(ui.Find("options/label"), &options.label());
    EXPECT_EQ(ui.Find("optionsPanel/video"), &video);
    EXPECT_NE(ui.Find("tip"), nullptr) << "the overlay is searched too";
    EXPECT_EQ(ui.Find("optionsPanel/audio"), nullptr);
    EXPECT_EQ(ui.Find(""), nullptr);
    EXPECT_EQ(ui.FindAs<Button>("optionsPanel"), nullptr);
    EXPECT_EQ(options.Path(), "mainButtons/options");
}

TEST_F(UiTest, RefusesAnUnusableInterfaceScale) {
    // NaN compares false with every number, so a check written as "too small or too large" would
    // let it pass. A refused scale must leave the old one standing.
    for (float bad : {0.0f, -1.0f, 100.0f, std::numeric_limits<float>::quiet_NaN()}) {
        EXPECT_FALSE(ui.SetScale(bad).ok()) << bad;
        EXPECT_FLOAT_EQ(ui.Scale(), 1.0f);
    }
    EXPECT_TRUE(ui.SetScale(0.67f).ok());
    EXPECT_FLOAT_EQ(ui.AreaSize().x, 1920.0f / 0.67f);
}

TEST(Theme, SmallestTextStaysLegibleAtEveryInterfaceScale) {
    // The interface scales the settings give from the screen width, laptop to 4K.
    const Theme theme;
    // The smallest scale decides: at 0.5, 12 pixels need a font of at least 24 units.
    for (float uiScale : {0.5f, 0.67f, 0.8f, 1.0f}) {
        EXPECT_GE(SmallestFont(theme) * uiScale, 12.0f) << uiScale;
    }
}

}  // namespace
}  // namespace hexfront
