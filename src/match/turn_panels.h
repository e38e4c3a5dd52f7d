#pragma once
// The panels of a running match that follow the turns: the top panel of the player whose turn it
// is (faction, income, credits, turn number), the end-turn button with the line that says who
// plays while the computers move, and the hand-over that announces a human's turn, openly or
// behind a black cover on a shared screen.

#include <string>

#include "platform/color.h"
#include "turns/panels_view.h"

namespace hexfront {

class BoardRegistry;
class Button;
class Element;
class Image;
class Scheduler;
class Text;
class TextLookup;

inline constexpr double kHandOverCoverFadeInSeconds = 0.25;
inline constexpr double kHandOverCoverFadeOutSeconds = 0.5;

class TurnPanels {
  public:
    // Built inside `parent`: "PlayerTopInfoPanel" ("faction", "income", "credits", "turn"),
    // "ButtonEndTurn", "TurnText" and "CurrentPlayerTurnPanel" ("cover", and "banner" with
    // "name", "faction" and "startTurn").
    TurnPanels(Element& parent, Scheduler& scheduler, const TextLookup& texts);
    // The cover fades still running stop with the panels.
    ~TurnPanels();
    TurnPanels(const TurnPanels&) = delete;
    TurnPanels& operator=(const TurnPanels&) = delete;

    void RefreshTopPanel(const BoardRegistry& board);
    void ShowTopPanel(bool shown);
    void SetInfoPlayerTurnPanel(HandOver kind, const BoardRegistry& board, int playerNumber);
    void CloseHandOverBanner();
    bool IsHandOverCoverShown() const;
    // Lifts the cover and folds the banner away.
    void PressStartTurnOfHumanPlayer();
    void SetTurnText(const std::string& text, Color colour);

    Element& PlayerTopInfoPanel;
    Image& topFaction;
    Text& income;
    Text& credits;
    Text& turn;
    Button& ButtonEndTurn;
    Text& TurnText;
    Element& CurrentPlayerTurnPanel;
    Element& cover;
    Element& banner;
    Text& bannerName;
    Image& bannerFaction;
    Button& startTurn;

  private:
    Scheduler& scheduler_;
    const TextLookup& texts_;
};

}  // namespace hexfront
