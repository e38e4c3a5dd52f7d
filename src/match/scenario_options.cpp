#include "match/scenario_options.h"

#include <string>
#include <utility>
#include <vector>

#include "platform/text_lookup.h"
#include "ui/dropdown.h"
#include "ui/widgets.h"

namespace hexfront {

namespace {

template <typename T, typename... Label>
T& Placed(Element& parent, std::string name, Vec2 anchor, float y, Label&&... label) {
    T& element = parent.Add<T>(std::move(name), std::forward<Label>(label)...);
    element.anchorMin = element.anchorMax = anchor;
    element.pivot = {anchor.x, 0.0f};
    element.position = {0.0f, y};
    element.size = {280.0f, 56.0f};
    return element;
}

Button& Switch(Element& panel, std::string name, float y, const std::string& label) {
    Button& button = Placed<Button>(panel, std::move(name), {1.0f, 0.0f}, y, label);
    // The check mark is the switch's first child after its label.
    Image& check = button.Add<Image>("check", "ui/check.svg");
    check.anchorMin = check.anchorMax = {0.0f, 0.5f};
    check.pivot = {0.0f, 0.5f};
    check.size = {32.0f, 32.0f};
    return button;
}

}  // namespace

int StartingCreditsOfEntry(int entry) {
    if (entry < 0 || entry >= static_cast<int>(kStartingCreditsChoices.size())) {
        return kStartingCreditsChoices[0];
    }
    return kStartingCreditsChoices[static_cast<std::size_t>(entry)];
}

ScenarioOptions::ScenarioOptions(Element& panel, Element& screen, const TextLookup& texts)
    : ButtonStartingCredits(Placed<Element>(panel, "ButtonStartingCredits", {1.0f, 0.0f}, 560.0f)),
      credits(ButtonStartingCredits.Add<Dropdown>("credits")),
      ButtonFogOfWar(Switch(panel, "ButtonFogOfWar", 630.0f, texts.GetLocalizedValue("fogOfWar"))),
      ButtonUnlimitedFuel(
          Switch(panel, "ButtonUnlimitedFuel", 700.0f, texts.GetLocalizedValue("unlimitedFuel"))),
      ButtonUnlimitedAmmo(
          Switch(panel, "ButtonUnlimitedAmmo", 770.0f, texts.GetLocalizedValue("unlimitedAmmo"))),
      ButtonShowHideMap(Placed<Button>(screen, "ButtonShowHideMap", {0.0f, 0.0f}, 8.0f,
                                       texts.GetLocalizedValue("showHideMap"))),
      ButtonStartGame(Placed<Button>(panel, "ButtonStartGame", {1.0f, 0.0f}, 880.0f,
                                     texts.GetLocalizedValue("startGame"))) {
    credits.anchorMin = {0.0f, 0.0f};
    credits.anchorMax = {1.0f, 1.0f};
    std::vector<std::string> entries;
    for (const int amount : kStartingCreditsChoices) {
        entries.push_back("$ " + std::to_string(amount));
    }
    credits.SetOptions(std::move(entries));
    credits.SetValue(kInitialCreditsEntry, false);
    ShowCheck(ButtonFogOfWar, options.hasFogOfwar);
    ShowCheck(ButtonUnlimitedFuel, options.unlimitedFuel);
    ShowCheck(ButtonUnlimitedAmmo, options.unlimitedAmmo);
    ButtonStartGame.SetVisible(false);
}

int ScenarioOptions::GetStartingMoney() const {
    return StartingCreditsOfEntry(credits.Value());
}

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

void ScenarioOptions::ShowSetupControls(bool shown) {
    for (Element* control :
         {static_cast<Element*>(&ButtonStartingCredits), static_cast<Element*>(&ButtonFogOfWar),
          static_cast<Element*>(&ButtonUnlimitedFuel), static_cast<Element*>(&ButtonUnlimitedAmmo),
          static_cast<Element*>(&ButtonShowHideMap)}) {
        control->SetVisible(shown);
    }
}

}  // namespace hexfront
