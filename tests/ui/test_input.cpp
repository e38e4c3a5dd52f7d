/*
 * Checks how pointer, key, game pad and text events travel through the interface: which element
 * receives them, when a press counts as a click, and how the focus moves. The Buttons fixture
 * counts the clicks on one button, and Focus lays out a small grid that logs the names of the
 * buttons pressed. The boolean results of the input calls are tested as well, because they tell
 * the caller whether the interface used the event or the game may have it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/text_field.h"
#include "ui/widgets.h"
#include "ui_test_support.h"

namespace hexfront {
namespace {

using testing::UiTest;

class Buttons : public UiTest {
  protected:
    Buttons() {
        Button& b = AddAt<Button>(ui.root(), "start", 100, 100, 200, 80);
        b.onClick = [this] { ++clicks; };
        start = &b;
    }
    Button* start = nullptr;
    int clicks = 0;
};

TEST_F(Buttons, HoverAndPressStatesFollowThePointer) {
    ui.PointerMove(kMousePointer, {150, 120});
    EXPECT_EQ(start->State(), ControlState::Hover);
    ui.PointerDown(kMousePointer, {150, 120});
    EXPECT_EQ(start->State(), ControlState::Pressed);
    // The button keeps the press while the pointer is away, so IsPressed and State part ways here;
    // a click needs the release to happen over the button too.
    ui.PointerMove(kMousePointer, {900, 900});
    EXPECT_TRUE(start->IsPressed());
    EXPECT_EQ(start->State(), ControlState::Normal) << "held but the pointer left it";
    ui.PointerUp(kMousePointer, {900, 900});
    EXPECT_EQ(clicks, 0) << "released elsewhere: no click";
    EXPECT_FALSE(start->IsPressed());

    Click({150, 120});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(start->State(), ControlState::Hover) << "the mouse stays over it";
    start->interactable = false;
    Click({150, 120});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(start->State(), ControlState::Disabled);
}

TEST_F(Buttons, AFingerClicksAndLeavesNoHoverBehind) {
    const int finger = 3;
    ui.PointerDown(finger, {150, 120});
    // Unlike the mouse, a finger has no position once it lifts, so the release must clear the
    // hover and forget the pointer.
    EXPECT_TRUE(start->IsHovered());
    ui.PointerUp(finger, {150, 120});
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(start->IsHovered());
    EXPECT_FALSE(ui.PointerPosition(finger).has_value());
}

TEST_F(Buttons, HidingAPressedButtonCancelsItsClick) {
    ui.PointerDown(kMousePointer, {150, 120});
    start->SetVisible(false);
    EXPECT_FALSE(start->IsPressed());
    EXPECT_FALSE(start->IsHovered());
    // Shown again before the release, so the pointer is over a visible button when it lifts; no
    // click comes because hiding had already cancelled the press.
    start->SetVisible(true);
    ui.PointerUp(kMousePointer, {150, 120});
    EXPECT_EQ(clicks, 0);
}

TEST_F(Buttons, RemovingTheElementUnderThePointerIsSafe) {
    ui.PointerDown(kMousePointer, {150, 120});
    // The button goes while it is both hovered and pressed. The interface must let go of it here,
    // as the release and the move below would otherwise reach a removed element. `start` is not
    // used after this.
    ui.root().Remove(*start);
    EXPECT_EQ(ui.Find("start"), nullptr);
    ui.PointerUp(kMousePointer, {150, 120});
    ui.PointerMove(kMousePointer, {160, 130});
    EXPECT_FALSE(ui.IsPointerOverInterface());
}

TEST_F(Buttons, PressByNameActsLikeAFinger) {
    EXPECT_TRUE(ui.Press("start").ok());
    EXPECT_TRUE(ui.Press("start/label").ok()) << "a press on the label lands on its button";
    EXPECT_EQ(clicks, 2);

    EXPECT_NE(ui.Press("nothing").error().find("no interface element"), std::string::npos);
    Panel& cover = AddAt<Panel>(ui.root(), "cover", 0, 0, 1920, 1080);
    const Status covered = ui.Press("start");
    EXPECT_FALSE(covered.ok());
    EXPECT_NE(covered.error().find("covered by \"cover\""), std::string::npos) << covered.error();
    // The cover is taken away first, or the refusal could name it and not the hidden button.
    cover.SetVisible(false);
    start->SetVisible(false);
    EXPECT_NE(ui.Press("start").error().find("hidden"), std::string::npos);
    start->SetVisible(true);
    start->interactable = false;
    EXPECT_NE(ui.Press("start").error().find("disabled"), std::string::npos);
    EXPECT_EQ(clicks, 2);
}

TEST_F(UiTest, AButtonInsideADraggablePanelClicksUnlessTheFingerTravels) {
    Panel& window = AddAt<Panel>(ui.root(), "window", 0, 0, 600, 400);
    struct CountDrags : Behaviour {
        int* drags;
        explicit CountDrags(int* counter) : drags(counter) {}
        // Opts the panel into drags, which lets it take over a press that began on its child
        // button.
        bool WantsDrag() const override { return true; }
        void OnBeginDrag(Element&, Vec2) override { ++*drags; }
    };
    int drags = 0;
    int clicks = 0;
    window.AddBehaviour<CountDrags>(&drags);
    Button& ok = AddAt<Button>(window, "ok", 100, 100, 200, 80);
    ok.onClick = [&] { ++clicks; };

    // The first gesture travels (4, 3), which is 5 px, and is still a click; the second travels
    // (20, 4), about 20 px, and becomes a drag. The limit lies somewhere between.
    ui.PointerDown(1, {150, 120});
    ui.PointerMove(1, {154, 123});  // a shaky finger
    ui.PointerUp(1, {154, 123});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(drags, 0);

    ui.PointerDown(1, {150, 120});
    ui.PointerMove(1, {170, 124});
    ui.PointerUp(1, {170, 124});
    EXPECT_EQ(clicks, 1) << "the press became a drag of the window";
    EXPECT_EQ(drags, 1);
}

TEST_F(Buttons, EventsFromTheAppArriveAsPlainData) {
    TextField& field = AddAt<TextField>(ui.root(), "name", 100, 300, 400, 80);
    // The order matters: the second press focuses the field, which the composing, text and Enter
    // events need to find a taker. The committed character replaces the composition "zhang", so
    // the field ends with that one character.
    const std::vector<UiEvent> frame = {PointerMoveEvent{kMousePointer, {150, 120}},
                                        PointerDownEvent{kMousePointer, {150, 120}},
                                        PointerUpEvent{kMousePointer, {150, 120}},
                                        PointerDownEvent{kMousePointer, {150, 320}},
                                        PointerUpEvent{kMousePointer, {150, 320}},
                                        TextEditingEvent{"zhang", 5},
                                        TextInputEvent{"张"},
                                        KeyEvent{UiKey::Enter}};
    for (const UiEvent& e : frame) {
        EXPECT_TRUE(ui.Handle(e)) << e.index();
    }
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(field.GetText(), "张");
    EXPECT_FALSE(ui.Handle(PointerDownEvent{kMousePointer, {1500, 900}})) << "the board's press";
    EXPECT_FALSE(ui.Handle(WheelEvent{{1500, 900}, 1.0f}));
}

TEST_F(Buttons, APanelOpeningUnderAStillPointerIsHoveredByTheNextFrame) {
    ui.PointerMove(kMousePointer, {600, 600});
    Button& late = AddAt<Button>(ui.root(), "late", 500, 500, 200, 200);
    EXPECT_FALSE(late.IsHovered());
    // Adding an element does not work out the hover anew; LateUpdate does, even though the pointer
    // has not moved.
    ui.LateUpdate();
    EXPECT_TRUE(late.IsHovered());
}

class Focus : public UiTest {
  protected:
    Focus() {
        // Two rows of two buttons and a name field below.
        for (int row = 0; row < 2; ++row) {
            for (int col = 0; col < 2; ++col) {
                const std::string name = "b" + std::to_string(row) + std::to_string(col);
                Button& b =
                    AddAt<Button>(ui.root(), name, 100.0f + 300.0f * static_cast<float>(col),
                                  100.0f + 200.0f * static_cast<float>(row), 200, 80);
                // `name` is copied because it ends with the loop's turn, while the handler runs
                // later.
                b.onClick = [this, name] { pressed.push_back(name); };
            }
        }
        AddAt<TextField>(ui.root(), "name", 100, 500, 500, 80);
    }
    std::string FocusedName() const { return ui.Focused() ? ui.Focused()->name : "none"; }
    std::vector<std::string> pressed;
};

TEST_F(Focus, GamePadMovesBetweenNeighboursAndSubmits) {
    EXPECT_TRUE(ui.Navigate(NavAction::Down)) << "the first move focuses the first control";
    EXPECT_EQ(FocusedName(), "b00");
    struct Step {
        NavAction action;
        const char* focused;
    };
    // From the field, up is a tie between centres: the field's, at x = 350, is 150 px from those
    // of both b10 (200) and b11 (500), and b10 is the one expected.
    for (const Step& s :
         {Step{NavAction::Right, "b01"}, Step{NavAction::Down, "b11"}, Step{NavAction::Left, "b10"},
          Step{NavAction::Down, "name"}, Step{NavAction::Up, "b10"}}) {
        ui.Navigate(s.action);
        EXPECT_EQ(FocusedName(), s.focused);
    }
    // A move with no neighbour reports false and leaves the focus alone, so Submit presses b10.
    EXPECT_FALSE(ui.Navigate(NavAction::Left)) << "nothing further left";
    EXPECT_TRUE(ui.Navigate(NavAction::Submit));
    EXPECT_EQ(pressed, std::vector<std::string>{"b10"});

    // With b00 hidden, up from b10 settles for b01, one column to the right.
    ui.Find("b00")->SetVisible(false);
    ui.Navigate(NavAction::Up);
    EXPECT_EQ(FocusedName(), "b01") << "a hidden control is skipped";
}

TEST_F(Focus, KeyboardTabsAndPressingFocusesOrClears) {
    ui.Key({UiKey::Tab});
    EXPECT_EQ(FocusedName(), "b00");
    ui.Key({UiKey::Tab, true});
    EXPECT_EQ(FocusedName(), "name") << "shift-tab wraps round backwards";
    ui.Key({UiKey::Enter});
    EXPECT_EQ(FocusedName(), "none") << "enter submits the field and lets the focus go";

    Click({150, 320});
    EXPECT_EQ(FocusedName(), "b10");
    Click({1500, 900});
    EXPECT_EQ(FocusedName(), "none") << "a press on empty space clears the focus";
    // Nothing has the focus at this point and no list is open, so Escape has nothing to close.
    EXPECT_FALSE(ui.Key({UiKey::Escape})) << "escape is left to the game";
}

}  // namespace
}  // namespace hexfront
