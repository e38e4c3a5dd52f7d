/*
 * Drives the slider, switch, drop-down, scroll list and text field through pointer, wheel, key and
 * text calls, and checks their values and callbacks. The fixtures create one control at a fixed
 * rectangle and record what its callbacks report, so a test can tell a change that was announced
 * from a silent one. Focus links the input paths: a press gives it to a control, and keys and
 * typed text then go there.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "ui/dropdown.h"
#include "ui/scroll_list.h"
#include "ui/slider.h"
#include "ui/text_field.h"
#include "ui/widgets.h"
#include "ui_test_support.h"

namespace hexfront {
namespace {

using testing::UiTest;

class Sliders : public UiTest {
  protected:
    Sliders() : slider(AddAt<Slider>(ui.root(), "music", 100, 100, 440, 40)) {
        slider.onValueChanged = [this](float v) { heard.push_back(v); };
    }
    // The knob is 40 wide, so its centre travels from x = 120 to x = 520.
    static constexpr float kStart = 120.0f;
    static constexpr float kTravel = 400.0f;
    Slider& slider;
    std::vector<float> heard;
};

TEST_F(Sliders, PressAndDragSetTheValueAlongTheTrack) {
    struct Case {
        float x;
        float value;
    };
    // Pressing the track sets the value at once, before any move. It also starts `heard`: 0.25,
    // 0.4, 1, 0 and 0.999 make its five entries, as the move 300 px past the end is clamped to the
    // 1 it already had.
    ui.PointerDown(kMousePointer, {kStart + kTravel * 0.25f, 120});
    EXPECT_FLOAT_EQ(slider.Value(), 0.25f);
    for (const Case& c : {Case{kStart + kTravel * 0.4f, 0.4f}, Case{kStart + kTravel, 1.0f},
                          Case{kStart + kTravel + 300.0f, 1.0f}, Case{kStart - 50.0f, 0.0f},
                          Case{kStart + kTravel * 0.999f, 0.999f}}) {
        ui.PointerMove(kMousePointer, {c.x, 300});  // off the slider: the drag still holds
        EXPECT_NEAR(slider.Value(), c.value, 1e-5f) << c.x;
    }
    // The release lies at the track's start, where the value would be 0; it stays 0.999, as a
    // release sets nothing.
    ui.PointerUp(kMousePointer, {kStart, 300});
    ui.PointerMove(kMousePointer, {kStart + kTravel, 120});
    EXPECT_NEAR(slider.Value(), 0.999f, 1e-5f) << "released: moving over it changes nothing";
    EXPECT_EQ(heard.size(), 5u) << "the move that stayed at 1 told nobody";
}

TEST_F(Sliders, WholeNumbersKeysAndQuietRefresh) {
    slider.SetLimits(0.0f, 2.0f);
    slider.wholeNumbers = true;
    // 0.7 of the way along 0..2 is 1.4, which rounds to 1. The press also focuses the slider,
    // which the keys below need: the first Right goes to 2, the second stays at that limit.
    ui.PointerDown(kMousePointer, {kStart + kTravel * 0.7f, 120});
    ui.PointerUp(kMousePointer, {kStart + kTravel * 0.7f, 120});
    EXPECT_FLOAT_EQ(slider.Value(), 1.0f);
    ui.Key({UiKey::Right});
    ui.Key({UiKey::Right});
    EXPECT_FLOAT_EQ(slider.Value(), 2.0f);
    heard.clear();
    slider.SetValue(0.0f, false);
    EXPECT_TRUE(heard.empty()) << "a page showing the stored value stores nothing";
    // Not a number is refused, and the value stays at the 0 set above.
    slider.SetValue(std::numeric_limits<float>::quiet_NaN());
    EXPECT_FLOAT_EQ(slider.Value(), 0.0f);
}

// What must happen once per change (a file write) hears the end of a drag, not its every pixel.
TEST_F(Sliders, AChangeEndsOncePerPressKeyStepOrOutsideValue) {
    std::vector<float> ended;
    slider.onChangeEnded = [&](float v) { ended.push_back(v); };

    ui.PointerDown(kMousePointer, {kStart + kTravel * 0.1f, 120});
    // About 13 moves and the press itself report a value. The bound of 10 leaves room for the
    // rounding that builds up in `t`.
    for (float t = 0.15f; t < 0.8f; t += 0.05f) {
        ui.PointerMove(kMousePointer, {kStart + kTravel * t, 120});
    }
    EXPECT_TRUE(ended.empty()) << "still dragged";
    EXPECT_GT(heard.size(), 10u);
    ui.PointerUp(kMousePointer, {kStart + kTravel * 0.8f, 300});
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_NEAR(ended.back(), slider.Value(), 1e-6f);

    // A click where the knob already is changes nothing, so nothing ends.
    Click({kStart + kTravel * slider.NormalizedValue(), 120});
    EXPECT_EQ(ended.size(), 1u);
    // The press itself moves the knob, so a change is judged against the value before the press;
    // this click therefore counts as one.
    Click({kStart + kTravel * 0.2f, 120});
    EXPECT_EQ(ended.size(), 2u);
    // A drag that comes back to where it began changed nothing either.
    ui.PointerDown(kMousePointer, {kStart + kTravel * 0.2f, 120});
    ui.PointerMove(kMousePointer, {kStart + kTravel * 0.6f, 120});
    ui.PointerMove(kMousePointer, {kStart + kTravel * 0.2f, 120});
    ui.PointerUp(kMousePointer, {kStart + kTravel * 0.2f, 120});
    EXPECT_EQ(ended.size(), 2u);

    ui.Key({UiKey::Right});  // focused by the presses
    ui.Key({UiKey::Right});
    EXPECT_EQ(ended.size(), 4u);
    slider.SetValue(0.9f);
    // The quiet form ends no change; the loud one just before it makes the fifth entry, 0.9.
    slider.SetValue(0.5f, false);
    EXPECT_EQ(ended.size(), 5u);
    EXPECT_EQ(ended.back(), 0.9f);

    // Hidden under the finger: the change is over there and then.
    ui.PointerDown(kMousePointer, {kStart + kTravel * 0.3f, 120});
    ui.PointerMove(kMousePointer, {kStart + kTravel * 0.7f, 120});
    // Hiding ends the drag with the value reached so far, 0.7, and the later release must not
    // report it a second time.
    slider.SetVisible(false);
    ASSERT_EQ(ended.size(), 6u);
    EXPECT_NEAR(ended.back(), 0.7f, 1e-5f);
    ui.PointerUp(kMousePointer, {kStart + kTravel * 0.7f, 120});
    EXPECT_EQ(ended.size(), 6u);
}

TEST_F(UiTest, ToggleFlipsOnPressAndMovesItsKnob) {
    Toggle& grids = AddAt<Toggle>(ui.root(), "showGrids", 100, 100, 130, 60);
    std::vector<bool> heard;
    grids.onValueChanged = [&](bool on) { heard.push_back(on); };
    EXPECT_FLOAT_EQ(grids.KnobOffset(), 30.0f);
    ASSERT_TRUE(ui.Press("showGrids").ok());
    EXPECT_TRUE(grids.IsOn());
    // The offset is positive when off and negative when on, the reverse of the screen direction:
    // the next test finds the knob left of the middle when off.
    EXPECT_FLOAT_EQ(grids.KnobOffset(), -30.0f);
    // The press left the focus on the switch, so Submit reaches it and flips it back.
    ui.Navigate(NavAction::Submit);
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
    grids.SetIsOn(true, false);
    EXPECT_EQ(heard.size(), 2u);
}

TEST_F(UiTest, ASwitchThatIsOnShowsItsKnobOnTheRight) {
    Toggle& grids = AddAt<Toggle>(ui.root(), "showGrids", 100, 100, 130, 60);
    const auto knobCentre = [&] {
        // The knob is the smallest box the switch draws.
        const auto commands = ui.BuildDrawList();
        const DrawCommand* knob = nullptr;
        for (const DrawCommand& cmd : commands) {
            // Filters by source, as the draw list covers the whole interface. `commands` must
            // outlive `knob`, which points into it.
            if (cmd.source == &grids && (knob == nullptr || cmd.rect.w < knob->rect.w)) {
                knob = &cmd;
            }
        }
        return knob == nullptr ? 0.0f : knob->rect.Centre().x;
    };
    const float off = knobCentre();  // lays the switch out as well
    const float middle = grids.ScreenRect().Centre().x;
    EXPECT_LT(off, middle);
    grids.SetIsOn(true, false);
    EXPECT_GT(knobCentre(), middle);
}

class Dropdowns : public UiTest {
  protected:
    Dropdowns() : resolution(AddAt<Dropdown>(ui.root(), "resolution", 100, 100, 300, 60)) {
        resolution.SetOptions({"1024 x 768", "1280 x 800", "1280 x 1042", "1920 x 1080"});
        resolution.onValueChanged = [this](int v) { picked = v; };
    }
    Dropdown& resolution;
    // Empty until the callback runs, which keeps "nothing picked" apart from picking entry 0.
    std::optional<int> picked;
};

TEST_F(Dropdowns, OpensPicksAndCloses) {
    EXPECT_EQ(resolution.caption().GetText(), "1024 x 768");
    ASSERT_TRUE(ui.Press("resolution").ok());
    ASSERT_TRUE(resolution.IsOpen());
    ui.Layout();
    // The list is a separate element in the overlay, found by the drop-down's name with "List"
    // added; it is not a child of the drop-down.
    const UiRect list = ui.Find("resolutionList")->ScreenRect();
    EXPECT_FLOAT_EQ(list.y, 160.0f) << "the list opens right under the drop-down";
    EXPECT_FLOAT_EQ(list.h, 4 * ui.theme().listItemHeight + 2 * ui.theme().borderWidth);
    EXPECT_EQ(ui.Focused(), ui.Find("resolutionList/item0")) << "the chosen entry has the focus";

    ASSERT_TRUE(ui.Press("resolutionList/item2").ok());
    EXPECT_FALSE(resolution.IsOpen());
    EXPECT_EQ(picked, 2);
    EXPECT_EQ(resolution.caption().GetText(), "1280 x 1042");
    // Closing hides the list but keeps the element, so Find still returns it.
    EXPECT_FALSE(ui.Find("resolutionList")->IsShown());
    EXPECT_EQ(ui.Focused(), &resolution);
}

TEST_F(Dropdowns, APressOutsideOrCancelClosesWithoutPicking) {
    Button& behind = AddAt<Button>(ui.root(), "behind", 100, 400, 300, 60);
    int clicks = 0;
    behind.onClick = [&] { ++clicks; };
    ASSERT_TRUE(ui.Press("resolution").ok());
    Click({1500, 900});
    EXPECT_FALSE(resolution.IsOpen());
    ASSERT_TRUE(ui.Press("resolution").ok());
    EXPECT_TRUE(ui.Navigate(NavAction::Cancel));
    EXPECT_FALSE(resolution.IsOpen());
    ASSERT_TRUE(ui.Press("resolution").ok());
    const Status behindList = ui.Press("behind");
    EXPECT_NE(behindList.error().find("behind the open list \"overlay/resolutionList\""),
              std::string::npos)
        << behindList.error();
    EXPECT_TRUE(resolution.IsOpen()) << "a refused press changes nothing";
    Click({200, 430});  // the button under the open list's reach, outside the list
    EXPECT_EQ(clicks, 0) << "the press that closes the list goes no further";
    EXPECT_FALSE(picked.has_value());

    ASSERT_TRUE(ui.Press("resolution").ok());
    // Opening focused entry 0, so one step down reaches entry 1.
    ui.Navigate(NavAction::Down);
    ui.Navigate(NavAction::Submit);
    EXPECT_EQ(picked, 1) << "a game pad picks the next entry";
}

TEST_F(Dropdowns, TheListFitsLongOptionsAndTheScreen) {
    resolution.SetOptions({"short", std::string(40, 'w')});
    resolution.Open();
    // 40 characters at half the body size each, plus the padding and the scroll bar.
    const Theme& t = ui.theme();
    const float expected = 40 * t.fontBody * 0.5f + 4 * t.padding + t.scrollbarWidth;
    EXPECT_FLOAT_EQ(resolution.ListWidth(), expected);
    EXPECT_FLOAT_EQ(ui.Find("resolutionList")->ScreenRect().w, expected);
    resolution.Close();

    // Near the bottom of the screen the list opens upward.
    resolution.position.y = 1000;
    resolution.Open();
    ui.Layout();
    const UiRect list = ui.Find("resolutionList")->ScreenRect();
    EXPECT_FLOAT_EQ(list.Bottom(), 1000.0f);

    resolution.SetValue(17, false);
    EXPECT_EQ(resolution.caption().GetText(), "") << "an entry this build lacks shows nothing";
}

TEST_F(Dropdowns, RemovingAnOpenDropDownTakesItsListAlong) {
    resolution.Open();
    ASSERT_NE(ui.Find("resolutionList"), nullptr);
    // The list hangs in the overlay, so removing the drop-down must take it out there as well, and
    // clear the popup and the focus that pointed into it. The click afterwards lands just below
    // the drop-down's old place, where the list had opened.
    ui.root().Remove(resolution);
    EXPECT_EQ(ui.Find("resolutionList"), nullptr);
    EXPECT_EQ(ui.Popup(), nullptr);
    EXPECT_EQ(ui.Focused(), nullptr);
    Click({200, 200});
}

TEST_F(UiTest, ScrollListStacksClipsAndScrolls) {
    ScrollList& maps = AddAt<ScrollList>(ui.root(), "maps", 0, 0, 400, 250);
    maps.spacing = 10;
    for (int i = 0; i < 10; ++i) {
        maps.Add<Button>("map" + std::to_string(i)).size.y = 90;
    }
    ui.Layout();
    // Ten entries of 90 and nine gaps of 10 give 990. An entry starts 100 px after the one before
    // it, so map5 begins at 500, beyond the 250 px that are visible.
    EXPECT_FLOAT_EQ(maps.ContentHeight(), 10 * 90 + 9 * 10);
    EXPECT_FLOAT_EQ(ui.Find("map1")->ScreenRect().y, 100.0f);
    EXPECT_TRUE(ui.Press("map1").ok());
    EXPECT_FALSE(ui.Press("map5").ok()) << "entries past the bottom edge are cut off";

    // A negative wheel step scrolls towards the end of the list, by `wheelStep` a notch.
    ui.Wheel({200, 100}, -1.0f);
    EXPECT_FLOAT_EQ(maps.ScrollOffset(), ui.theme().wheelStep);
    ui.Wheel({200, 100}, -100.0f);
    EXPECT_FLOAT_EQ(maps.ScrollOffset(), 990.0f - 250.0f) << "stops at the last entry";
    ui.Layout();
    EXPECT_TRUE(ui.Press("map9").ok());

    // A drag pulls the list along with the finger.
    ui.PointerDown(1, {200, 100});
    // Moving the finger 200 px down reduces the offset by as much: 740 - 200 = 540.
    ui.PointerMove(1, {200, 300});
    ui.PointerUp(1, {200, 300});
    EXPECT_FLOAT_EQ(maps.ScrollOffset(), 540.0f);

    // The game pad's focus brings an entry into view.
    ui.SetFocus(ui.Find("map0"));
    EXPECT_FLOAT_EQ(maps.ScrollOffset(), 0.0f);
}

class NameField : public UiTest {
  protected:
    NameField() : field(AddAt<TextField>(ui.root(), "playerName", 100, 100, 600, 80)) {
        field.onValueChanged = [this](const std::string& t) { changes.push_back(t); };
        field.onSubmit = [this](const std::string& t) { submitted = t; };
    }
    TextField& field;
    std::vector<std::string> changes;
    std::optional<std::string> submitted;
};

TEST_F(NameField, TakesTypedTextOnlyWhileFocused) {
    EXPECT_FALSE(ui.TextInput("x"));
    EXPECT_FALSE(ui.WantsTextInput());
    Click({200, 140});
    EXPECT_TRUE(ui.WantsTextInput());
    ASSERT_TRUE(ui.TextInputRect().has_value());
    EXPECT_EQ(*ui.TextInputRect(), field.ScreenRect());
    ui.TextInput("Ann");
    ui.TextInput("a\n\t!");
    EXPECT_EQ(field.GetText(), "Anna!") << "control characters are dropped";
    // Left puts the caret before the "!", so Backspace takes the "a" and leaves "Ann!"; Home and
    // Delete then take the "A".
    ui.Key({UiKey::Left});
    ui.Key({UiKey::Backspace});
    ui.Key({UiKey::Home});
    ui.Key({UiKey::Delete});
    EXPECT_EQ(field.GetText(), "nn!");
    ui.Key({UiKey::End});
    ui.TextInput("?");
    ui.Key({UiKey::Enter});
    EXPECT_EQ(submitted, "nn!?");
    EXPECT_FALSE(ui.WantsTextInput());
    EXPECT_EQ(changes.back(), "nn!?");
}

TEST_F(NameField, InputMethodCompositionShowsUntilCommitted) {
    ui.SetFocus(&field);
    ui.TextInput("将军");
    // The text being composed is kept apart from the committed text, and DisplayText joins the
    // two. The number counts characters in these calls, not bytes: it is 1 for a character of
    // three bytes.
    ui.TextEditing({"li", 2});
    EXPECT_EQ(field.GetText(), "将军") << "composing changes nothing yet";
    EXPECT_EQ(field.DisplayText(), "将军li");
    EXPECT_TRUE(ui.Key({UiKey::Backspace})) << "the input method owns backspace while composing";
    EXPECT_EQ(field.GetText(), "将军");
    ui.TextEditing({"李", 1});
    const DrawList list = ui.BuildDrawList();
    bool shown = false;
    for (const DrawCommand& c : list) {
        shown = shown || (c.kind == DrawKind::Text && c.text == "将军李");
    }
    EXPECT_TRUE(shown);
    ui.TextInput("李");
    EXPECT_EQ(field.GetText(), "将军李");
    EXPECT_TRUE(field.Composition().empty());
    ui.Key({UiKey::Backspace});
    EXPECT_EQ(field.GetText(), "将军") << "one character, three bytes, goes at once";

    ui.TextEditing({"さくら", 3});
    ui.SetFocus(nullptr);
    EXPECT_TRUE(field.Composition().empty()) << "an unfinished composition goes with the focus";
    EXPECT_EQ(field.GetText(), "将军");
}

TEST_F(NameField, MaxLengthCountsCharactersNotBytes) {
    field.maxLength = 4;
    field.SetText("Panzer");
    EXPECT_EQ(field.GetText(), "Panz");
    field.SetText("日本");
    ui.SetFocus(&field);
    // Two characters are there and room is left for two, so the last of the three typed is cut;
    // the result is 4 characters but 12 bytes.
    ui.TextInput("語です");
    EXPECT_EQ(field.GetText(), "日本語で");
    ui.TextInput("x");
    EXPECT_EQ(field.GetText(), "日本語で");
}

}  // namespace
}  // namespace hexfront
