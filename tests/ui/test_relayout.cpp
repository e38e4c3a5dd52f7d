/*
 * Counts layouts to check that the tree is laid out again when something it depends on has
 * changed, and otherwise left alone. The fixture lays out a small tree and notes the count; the
 * tests then change something, send events or finish a frame, and compare. Events must see the new
 * places even if nobody asked for a layout.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "ui/scroll_list.h"
#include "ui/widgets.h"
#include "ui_test_support.h"

namespace hexfront {
namespace {

using testing::UiTest;

// A panel with a button and a text, laid out once and left alone.
class Relayout : public UiTest {
  protected:
    // Button and caption are added to panel, so panel has to be declared before them: members are
    // initialised in the order of declaration. The count is taken after LateUpdate, so the first
    // layout is not held against a test.
    Relayout()
        : panel(AddAt<Panel>(ui.root(), "panel", 100, 100, 400, 300)),
          button(AddAt<Button>(panel, "ok", 10, 10, 100, 40)),
          caption(AddAt<Text>(panel, "caption", 10, 60, 200, 30)) {
        caption.SetText("Ready");
        ui.LateUpdate();
        laidOut = ui.LayoutCount();
    }

    // Everything the interface does in a frame of a player moving and clicking the mouse.
    void BusyFrame() {
        // The point is inside the button, which covers 110..210 x 110..150, so hovering and
        // pressing are exercised along with the wheel and the keyboard.
        ui.Handle(PointerMoveEvent{kMousePointer, {150, 130}});
        Click({150, 130});
        ui.Handle(WheelEvent{{150, 130}, 1.0f});
        ui.Handle(KeyEvent{UiKey::Tab});
        ui.LateUpdate();
        ui.BuildDrawList();
    }

    int LayoutsSince() const { return ui.LayoutCount() - laidOut; }

    Panel& panel;
    Button& button;
    Text& caption;
    int laidOut = 0;
};

TEST_F(Relayout, AnUnchangedTreeIsNotLaidOutAgain) {
    for (int frame = 0; frame < 3; ++frame) {
        BusyFrame();
    }
    EXPECT_EQ(LayoutsSince(), 0);
    caption.SetText("Ready");
    BusyFrame();
    EXPECT_EQ(LayoutsSince(), 0) << "the same text again changes nothing";
    ui.SetScreenSize(1920.0f, 1080.0f);
    ASSERT_TRUE(ui.SetScale(1.0f).ok());
    BusyFrame();
    EXPECT_EQ(LayoutsSince(), 0) << "nor does the same screen or scale";
}

struct ChangeCase {
    const char* what;
    std::function<void()> change;
};

TEST_F(Relayout, EveryChangeTheLayoutReadsLaysItOutOnceBeforeTheNextEvent) {
    // The cases run in order on one tree: "shown" undoes "hidden", and "child removed" needs the
    // child that "child added" made.
    const ChangeCase cases[] = {
        {"position", [this] { panel.position.x += 5; }},
        {"size",
         [this] {
             button.size = {120, 40};
         }},
        {"scale",
         [this] {
             panel.scale = {0.5f, 0.5f};
         }},
        {"anchors",
         [this] {
             caption.anchorMax = {1.0f, 0.0f};
         }},
        {"pivot",
         [this] {
             button.pivot = {0.5f, 0.5f};
         }},
        {"hidden", [this] { button.SetVisible(false); }},
        {"shown", [this] { button.SetVisible(true); }},
        {"child added", [this] { panel.Add<Text>("more", "More"); }},
        {"child removed", [this] { panel.Remove(*panel.Child("more")); }},
        {"text", [this] { caption.SetText("Steady"); }},
        {"screen size", [this] { ui.SetScreenSize(1280.0f, 720.0f); }},
        {"interface scale", [this] { EXPECT_TRUE(ui.SetScale(1.5f).ok()); }},
    };
    for (const ChangeCase& c : cases) {
        c.change();
        // Read after the change, so a layout done inside the change itself would not count. It has
        // to come with the pointer event.
        const int before = ui.LayoutCount();
        ui.Handle(PointerMoveEvent{kMousePointer, {150, 130}});
        EXPECT_EQ(ui.LayoutCount(), before + 1) << c.what;
        BusyFrame();
        EXPECT_EQ(ui.LayoutCount(), before + 1) << c.what << ": once, not again";
    }
}

TEST_F(Relayout, ManyChangesInAFrameAreLaidOutOnce) {
    panel.position = {200, 100};
    button.size = {150, 40};
    caption.SetText("Go");
    panel.Add<Image>("icon");
    // Four changes wait for this one layout, and building the draw list must not add a second.
    ui.LateUpdate();
    ui.BuildDrawList();
    EXPECT_EQ(LayoutsSince(), 1);
}

TEST_F(Relayout, AnEventFindsAnElementWhereItWasMovedTo) {
    int clicks = 0;
    button.onClick = [&] { ++clicks; };
    panel.position = {600, 500};  // no layout asked for
    // The button is now at 600 + 10 and 500 + 10, covering 610..710 x 510..550, so the click lands
    // in it.
    Click({650, 530});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button.ScreenRect(), (UiRect{610, 510, 100, 40}));
    Click({150, 130});
    EXPECT_EQ(clicks, 1) << "nothing is left where it was";
}

TEST_F(Relayout, ScrollingMovesTheEntries) {
    ScrollList& list = AddAt<ScrollList>(ui.root(), "list", 800, 100, 200, 100);
    // Five entries of 50 make at least 250 units in a view of 100, so there is room to scroll. The
    // pointer is in entry0, at 100..150.
    for (int i = 0; i < 5; ++i) {
        list.Add<Button>("entry" + std::to_string(i)).size.y = 50;
    }
    ui.LateUpdate();
    ASSERT_EQ(ui.HitTest({900, 125}), ui.Find("entry0"));
    ui.Handle(WheelEvent{{900, 125}, -1.0f});
    ui.Handle(PointerMoveEvent{kMousePointer, {900, 125}});
    EXPECT_GT(list.ScrollOffset(), 0.0f);
    EXPECT_FLOAT_EQ(ui.Find("entry0")->ScreenRect().y, 100.0f - list.ScrollOffset());
}

}  // namespace
}  // namespace hexfront
