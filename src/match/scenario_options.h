#pragma once
// The scenario panel's match options: the starting credits, the fog-of-war, unlimited-fuel and
// unlimited-ammunition switches, the button that hides the panel to look at the board, and the
// start button. The surprise-crates switch is not offered: no rule of play reads it.

#include <array>

#include "rules/match_options.h"

namespace hexfront {

class Button;
class Dropdown;
class Element;
class TextLookup;

inline constexpr std::array<int, 5> kStartingCreditsChoices = {500, 1000, 2000, 5000, 10000};
// The entry the panel opens with; the campaign starts its missions with it unchanged.
inline constexpr int kInitialCreditsEntry = 1;

// The credits of a drop-down entry; any entry outside the table gives the first.
int StartingCreditsOfEntry(int entry);

class ScenarioOptions {
  public:
    // Built inside the setup rows' `block`: "ButtonStartingCredits" (with its drop-down
    // "credits" and its "heading"), "ButtonFogOfWar", "ButtonUnlimitedFuel" and
    // "ButtonUnlimitedAmmo" (each with its check mark "check"); in the corner of `panel`
    // "ButtonStartGame", and beside it on `screen` "ButtonShowHideMap".
    ScenarioOptions(Element& panel, Element& block, Element& screen, const TextLookup& texts);

    int GetStartingMoney() const;
    void PressFogOfWar();
    void PressUnlimitedFuel();
    void PressUnlimitedAmmo();
    // Shows or hides the controls a player sets before the start (not the start button).
    void ShowSetupControls(bool shown);

    // What a new match is played with: fog of war, unlimited fuel and ammunition at first.
    MatchOptions options{.unlimitedFuel = true, .unlimitedAmmo = true, .hasFogOfwar = true};

    Element& ButtonStartingCredits;
    Dropdown& credits;
    Button& ButtonFogOfWar;
    Button& ButtonUnlimitedFuel;
    Button& ButtonUnlimitedAmmo;
    Button& ButtonShowHideMap;
    Button& ButtonStartGame;

  private:
    static void ShowCheck(Button& button, bool on);
};

}  // namespace hexfront
