/*
 * Builds the controls for the options of a match and keeps the choices made with them. The three
 * switches are plain buttons whose state lives in `options`; each Press method flips its flag
 * there and then shows or hides the check mark to match. The starting credits are not copied
 * anywhere: GetStartingMoney works them out from the drop-down's entry when asked. The constructor
 * gives the buttons no onClick, so the Press methods have to be called by whoever owns the block.
 */
#include "match/scenario_options.h"

#include <string>
#include <utility>
#include <vector>

#include "match/player_slots.h"
#include "platform/text_lookup.h"
#include "ui/dropdown.h"
#include "ui/theme.h"
#include "ui/widgets.h"

namespace hexfront {

namespace {

// The options block sits under the eight setup rows: the credits on the left, the three switches
// in a column beside them; the start button and the show/hide button in the bottom right corner.
constexpr float kBlockTop = 520.0f;
constexpr float kHeight = 56.0f;
constexpr float kSpacing = 8.0f;
constexpr float kCreditsWidth = 320.0f;
constexpr float kSwitchWidth = 480.0f;
// 320 + 40 = 360, which keeps the switches clear of the credits whatever width those are given.
constexpr float kSwitchesLeft = kCreditsWidth + 40.0f;
constexpr float kCornerButtonHeight = 72.0f;
constexpr float kStartWidth = 320.0f;
constexpr float kShowHideWidth = 520.0f;
constexpr float kOptionFont = 28.0f;
constexpr float kCheckSide = 32.0f;

// A control of the setup block, `x` and `y` from its top left corner.
template <typename T, typename... Label>
T& InBlock(Element& block, std::string name, float x, float y, float width, Label&&... label) {
    // `label` is passed on to the element's constructor: one string for a Button, nothing for the
    // bare Element that holds the credits.
    T& element = block.Add<T>(std::move(name), std::forward<Label>(label)...);
    element.anchorMin = element.anchorMax = {0.0f, 0.0f};
    element.pivot = {0.0f, 0.0f};
    element.position = {x, y};
    element.size = {width, kHeight};
    return element;
}

// A button in the bottom right corner, `fromRight` units in from the edge.
Button& InCorner(Element& parent, std::string name, float fromRight, float width,
                 const std::string& label) {
    // The parent's bottom right corner is the origin, so both offsets are negative; the vertical
    // one is the margin of the setup rows.
    Button& button = parent.Add<Button>(std::move(name), label);
    button.anchorMin = button.anchorMax = {1.0f, 1.0f};
    button.pivot = {1.0f, 1.0f};
    button.position = {-fromRight, -kSetupRowsMargin};
    button.size = {width, kCornerButtonHeight};
    button.label().fontSize = kOptionFont;
    return button;
}

// `index` counts down the column in steps of 56 + 8 = 64 units: switch 2 starts at 520 + 128 = 648
// and ends at 704. The child's name "check" is what ShowCheck looks for.
Button& Switch(Element& block, std::string name, int index, const std::string& label) {
    Button& button = InBlock<Button>(block, std::move(name), kSwitchesLeft,
                                     kBlockTop + (kHeight + kSpacing) * static_cast<float>(index),
                                     kSwitchWidth, label);
    // The check mark is the switch's first child after its label, in a box on the left; the
    // label reads from beside it.
    Image& check = button.Add<Image>("check", "ui/check.svg");
    check.anchorMin = check.anchorMax = {0.0f, 0.5f};
    check.pivot = {0.0f, 0.5f};
    check.position = {12.0f, 0.0f};
    check.size = {kCheckSide, kCheckSide};
    Text& text = button.label();
    text.fontSize = kOptionFont;
    text.align = TextAlign::Left;
    text.pivot = {0.0f, 0.5f};
    text.position = {12.0f + kCheckSide + 12.0f, 0.0f};
    // The text starts at 12 + 32 + 12 = 56, right of the box. It is 68 units narrower than the
    // button, 56 for that start and 12 left free at the right edge.
    text.size = {-(12.0f + kCheckSide + 12.0f + 12.0f), 0.0f};
    return button;
}

}  // namespace

// An entry outside the table, such as -1, gives the first choice, so the caller gets a valid
// amount in any case.
int StartingCreditsOfEntry(int entry) {
    if (entry < 0 || entry >= static_cast<int>(kStartingCreditsChoices.size())) {
        return kStartingCreditsChoices[0];
    }
    return kStartingCreditsChoices[static_cast<std::size_t>(entry)];
}

// The controls go to three parents: credits and switches into `block`, the show/hide button into
// `screen`, the start button into `panel`. The show/hide button is set in by two margins and the
// start button's width, so the two stand one margin apart if `screen` and `panel` share their
// bottom right corner. The credits begin one row below the block's top to make room for their
// heading.
ScenarioOptions::ScenarioOptions(Element& panel, Element& block, Element& screen,
                                 const TextLookup& texts)
    : ButtonStartingCredits(InBlock<Element>(block, "ButtonStartingCredits", 0.0f,
                                             kBlockTop + kHeight, kCreditsWidth)),
      credits(ButtonStartingCredits.Add<Dropdown>("credits")),
      ButtonFogOfWar(Switch(block, "ButtonFogOfWar", 0, texts.GetLocalizedValue("fogOfWar"))),
      ButtonUnlimitedFuel(
          Switch(block, "ButtonUnlimitedFuel", 1, texts.GetLocalizedValue("unlimitedFuel"))),
      ButtonUnlimitedAmmo(
          Switch(block, "ButtonUnlimitedAmmo", 2, texts.GetLocalizedValue("unlimitedAmmo"))),
      ButtonShowHideMap(InCorner(screen, "ButtonShowHideMap", kSetupRowsMargin * 2.0f + kStartWidth,
                                 kShowHideWidth, texts.GetLocalizedValue("showHideMap"))),
      ButtonStartGame(InCorner(panel, "ButtonStartGame", kSetupRowsMargin, kStartWidth,
                               texts.GetLocalizedValue("startGame"))) {
    Text& heading =
        ButtonStartingCredits.Add<Text>("heading", texts.GetLocalizedValue("startingCredits"));
    heading.anchorMin = {0.0f, 0.0f};
    heading.anchorMax = {1.0f, 0.0f};
    // Anchored to the top edge of the credits with its own bottom edge there, so the heading fills
    // the row above them, from 520 to 576, level with the first switch.
    heading.pivot = {0.0f, 1.0f};
    heading.size = {0.0f, kHeight};
    heading.fontSize = kOptionFont;
    heading.align = TextAlign::Left;
    heading.color = Theme{}.textMuted;
    credits.anchorMin = {0.0f, 0.0f};
    credits.anchorMax = {1.0f, 1.0f};
    credits.size = {0.0f, 0.0f};
    static_cast<Text*>(credits.Child("caption"))->fontSize = kOptionFont;
    // The entries follow the order of kStartingCreditsChoices, since the amount is later found by
    // the entry's number and not read from its text.
    std::vector<std::string> entries;
    for (const int amount : kStartingCreditsChoices) {
        entries.push_back("$ " + std::to_string(amount));
    }
    credits.SetOptions(std::move(entries));
    // After SetOptions, because the number refers to one of the entries just given.
    credits.SetValue(kInitialCreditsEntry, false);
    // The marks start out as built, so they are brought in line with the initial values of
    // `options`. A flag changed later without its Press method needs its own ShowCheck.
    ShowCheck(ButtonFogOfWar, options.hasFogOfwar);
    ShowCheck(ButtonUnlimitedFuel, options.unlimitedFuel);
    ShowCheck(ButtonUnlimitedAmmo, options.unlimitedAmmo);
    // The start button begins hidden, and ShowSetupControls leaves it out, so its visibility is
    // decided separately from the other controls.
    ButtonStartGame.SetVisible(false);
}

int ScenarioOptions::GetStartingMoney() const {
    return StartingCreditsOfEntry(credits.Value());
}

// Only for buttons made by Switch: the result of Child is used unchecked, so the "check" child has
// to exist.
void ScenarioOptions::ShowCheck(Button& button, bool on) {
    button.Child("check")->SetVisible(on);
}

void ScenarioOptions::PressFogOfWar() {
    options.hasFogOfwar = !options.hasFogOfwar;
    ShowCheck(ButtonFogOfWar, options.hasFogOfwar);
}

void ScenarioOptions::PressUnlimitedFuel() {
    options.unlimitedFuel = !options.unlimitedFuel;
    ShowCheck(ButtonUnlimitedFuel, options.unlimitedFuel);
}

void ScenarioOptions::PressUnlimitedAmmo() {
    options.unlimitedAmmo = !options.unlimitedAmmo;
    ShowCheck(ButtonUnlimitedAmmo, options.unlimitedAmmo);
}

// Hides or shows the controls without touching `options` or the chosen credits, so the choices are
// still there when they come back. The show/hide button has to be named here because it is not
// inside the block. The casts give the list one element type.
void ScenarioOptions::ShowSetupControls(bool shown) {
    for (Element* control :
         {static_cast<Element*>(&ButtonStartingCredits), static_cast<Element*>(&ButtonFogOfWar),
          static_cast<Element*>(&ButtonUnlimitedFuel), static_cast<Element*>(&ButtonUnlimitedAmmo),
          static_cast<Element*>(&ButtonShowHideMap)}) {
        control->SetVisible(shown);
    }
}

}  // namespace hexfront
