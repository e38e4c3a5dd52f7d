/*
 * Checks text from bytes to drawing: stepping through UTF-8, breaking lines by script, and the
 * commands the interface emits for panels, texts, images and buttons. The wrapping and UTF-8 tests
 * call free functions directly; the drawing tests build a tree on the fixture and read the list
 * from BuildDrawList. Widths come from the fixed-advance measurer, so they can be added up by
 * hand.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ui/text_layout.h"
#include "ui/widgets.h"
#include "ui_test_support.h"

namespace hexfront {
namespace {

using testing::FixedAdvanceMeasurer;
using testing::UiTest;

struct WrapCase {
    const char* what;
    std::string text;
    float maxWidth;  // at pixel size 20 a Latin character is 10 wide, a Chinese one 20
    std::vector<std::string> lines;
};

class Wrapping : public ::testing::TestWithParam<WrapCase> {};

TEST_P(Wrapping, BreaksWhereTheScriptAllows) {
    const FixedAdvanceMeasurer m;
    EXPECT_EQ(WrapText(m, GetParam().text, 20.0f, GetParam().maxWidth), GetParam().lines)
        << GetParam().what;
}

// At width 60 three Chinese characters fit. In "移动到这个格。" the second line could hold 这个格, but then
// the full stop would start the third, so 格 moves down with it. In "设置「声音」" the bracket would fit
// as the third character but may not end a line, and 音 moves down to keep 」 from starting one.
// "HPが10" is 10 + 10 + 20 + 10 + 10 = 60, an exact fit. Empty text gives no lines, while an empty
// line inside a text is kept.
INSTANTIATE_TEST_SUITE_P(
    Texts, Wrapping,
    ::testing::Values(
        WrapCase{"fits", "Attack", 100, {"Attack"}},
        WrapCase{"at spaces, trailing space dropped", "Move to cell", 80, {"Move to", "cell"}},
        WrapCase{"runs of spaces", "aa    bb", 40, {"aa", "bb"}},
        WrapCase{"line breaks kept", "one\ntwo\r\n\nthree", 500, {"one", "two", "", "three"}},
        WrapCase{"a word wider than the line is cut",
                 "Panzerkampfwagen",
                 60,
                 {"Panzer", "kampfw", "agen"}},
        WrapCase{
            "Chinese breaks between characters", "移动到这个格子", 60, {"移动到", "这个格", "子"}},
        WrapCase{"mixed Japanese and Latin", "HPが10回復", 60, {"HPが10", "回復"}},
        WrapCase{"narrower than one character still moves on", "abc", 1, {"a", "b", "c"}},
        // Punctuation that closes never starts a line; an opening bracket never ends one.
        WrapCase{"the full stop stays with its sentence",
                 "移动到这个格。",
                 60,
                 {"移动到", "这个", "格。"}},
        WrapCase{"the comma stays too", "移动到、格子", 60, {"移动", "到、格", "子"}},
        WrapCase{
            "the long vowel mark stays with the one before", "スタート", 40, {"ス", "ター", "ト"}},
        WrapCase{"an opening bracket goes with what it opens",
                 "设置「声音」",
                 60,
                 {"设置", "「声", "音」"}},
        WrapCase{"empty", "", 100, {}}),
    [](const auto& p) { return "case" + std::to_string(p.index); });

TEST(Utf8, StepsByCharactersAndSurvivesBrokenBytes) {
    const std::string name = "Ж将\xF0\x9F\x98\x80x";  // 2, 3, 4 and 1 bytes
    // The characters start at bytes 0, 2, 5 and 9, and the text ends at 10. Next, Previous and
    // Offset deal in these byte positions; an index past the last character is held to the size.
    EXPECT_EQ(Utf8Length(name), 4u);
    EXPECT_EQ(Utf8Next(name, 0), 2u);
    EXPECT_EQ(Utf8Next(name, 2), 5u);
    EXPECT_EQ(Utf8Previous(name, 9), 5u);
    EXPECT_EQ(Utf8Previous(name, 5), 2u);
    EXPECT_EQ(Utf8Offset(name, 3), 9u);
    EXPECT_EQ(Utf8Offset(name, 99), name.size());
    EXPECT_EQ(Utf8Decode(name, 2), U'将');

    // A cut sequence, a stray continuation byte and a bad lead byte count one each.
    const std::string broken =
        "a\xE5\x86"
        "b\x80\xFF";
    // Six bytes count as six characters, so the two bytes of the cut sequence count apart. The
    // literal is in two pieces because a hex escape takes in all the hex digits after it and would
    // swallow the b.
    EXPECT_EQ(Utf8Length(broken), 6u);
    EXPECT_EQ(Utf8Decode(broken, 1), U'\uFFFD');
    EXPECT_EQ(Utf8Previous(broken, broken.size()), broken.size() - 1);
    // Control characters are dropped, not turned into spaces.
    EXPECT_EQ(SingleLine("a\tb\nc\x7F"), "abc");
}

TEST_F(UiTest, DrawListFollowsTreeOrderAlphaAndVisibility) {
    ASSERT_TRUE(ui.SetScale(0.5f).ok());
    Panel& panel = AddAt<Panel>(ui.root(), "panel", 100, 100, 800, 400);
    panel.alpha = 0.5f;
    Text& title = AddAt<Text>(panel, "title", 0, 0, 800, 100);
    title.SetText("Options");
    title.fontSize = 40;
    Image& icon = AddAt<Image>(panel, "icon", 0, 0, 64, 64);
    icon.image = "ui/check.svg";
    Button& hidden = AddAt<Button>(panel, "hidden", 0, 200, 200, 80);
    hidden.SetVisible(false);

    const DrawList list = ui.BuildDrawList();
    std::vector<DrawKind> kinds;
    for (const DrawCommand& c : list) {
        kinds.push_back(c.kind);
    }
    // The panel gives a fill and a frame, then its children follow in the order they were added.
    // The hidden button adds nothing.
    EXPECT_EQ(kinds, (std::vector<DrawKind>{DrawKind::Rect, DrawKind::Frame, DrawKind::Text,
                                            DrawKind::Image}));
    EXPECT_EQ(list[0].rect, (UiRect{50, 50, 400, 200}));
    // The panel's alpha multiplies its own fill and carries down to the title, whose colour is
    // drawn at 0.5 below.
    EXPECT_FLOAT_EQ(list[0].color.a, ui.theme().panel.fill.a * 0.5f);
    EXPECT_EQ(list[2].text, "Options");
    EXPECT_FLOAT_EQ(list[2].fontSize, 20.0f) << "40 units at half scale";
    EXPECT_FLOAT_EQ(list[2].color.a, 0.5f);
    EXPECT_EQ(list[3].image, "ui/check.svg");
    EXPECT_EQ(list[3].rect, (UiRect{50, 50, 32, 32}));

    panel.alpha = 0.0f;
    EXPECT_TRUE(ui.BuildDrawList().empty()) << "a faded-out panel draws nothing";
}

TEST_F(UiTest, ButtonLooksChangeWithItsState) {
    Button& b = AddAt<Button>(ui.root(), "b", 0, 0, 200, 80);
    // The button is the only element, so the first command is its background. The list is built
    // anew on each call and shows the current state.
    auto fill = [&] { return ui.BuildDrawList().front().color; };
    const Theme& t = ui.theme();
    EXPECT_EQ(fill(), t.buttonNormal.fill);
    ui.PointerMove(kMousePointer, {10, 10});
    EXPECT_EQ(fill(), t.buttonHover.fill);
    ui.PointerDown(kMousePointer, {10, 10});
    EXPECT_EQ(fill(), t.buttonPressed.fill);
    ui.PointerUp(kMousePointer, {10, 10});
    // The button's left edge is at x = 0, so a frame starting below 0 must lie outside it. That
    // tells the focus outline from the button's own frame.
    auto outlined = [&] {
        const DrawList list = ui.BuildDrawList();
        return std::any_of(list.begin(), list.end(), [&](const DrawCommand& c) {
            return c.kind == DrawKind::Frame && c.color == t.focusOutline && c.rect.x < 0.0f;
        });
    };
    EXPECT_EQ(ui.Focused(), &b);
    EXPECT_FALSE(outlined()) << "a pointer press focuses without the outline";
    ui.PointerMove(kMousePointer, {900, 900});
    ui.Key({UiKey::Tab});
    EXPECT_TRUE(outlined()) << "the keyboard shows where the focus is";
    b.interactable = false;
    EXPECT_EQ(fill(), t.buttonDisabled.fill);
    EXPECT_EQ(b.label().color, t.buttonDisabled.text);
}

TEST_F(UiTest, WrappedTextLinesStackInsideTheirElement) {
    Text& desc = AddAt<Text>(ui.root(), "allianceDesc", 0, 0, 120, 200);
    // At size 20 a line of 120 holds 12 characters. "Lead the" is 80 wide and the whole text 170,
    // so it breaks once. The two lines are 40 high together, which leaves (200 - 40) / 2 = 80
    // above the first.
    desc.fontSize = 20;
    desc.wrap = true;
    desc.SetText("Lead the alliance");
    std::vector<DrawCommand> lines;
    for (const DrawCommand& c : ui.BuildDrawList()) {
        if (c.kind == DrawKind::Text) {
            lines.push_back(c);
        }
    }
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].text, "Lead the");
    EXPECT_EQ(lines[1].text, "alliance");
    // Two lines of 20 centred in 200.
    EXPECT_FLOAT_EQ(lines[0].rect.y, 80.0f);
    EXPECT_FLOAT_EQ(lines[1].rect.y, 100.0f);
}

}  // namespace
}  // namespace hexfront
