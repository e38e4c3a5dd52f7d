#pragma once
// The match panels as the board controller sees them: the end-turn button and turn text, the
// hand-over announcement, the unit information panel, the recruit panels, the mission end panel
// and the one-line tooltip. The match controller implements them; a headless match keeps their
// state as plain data, and tests read it.

#include <string>

#include "model/model_types.h"
#include "rules/match_hooks.h"

namespace hexfront {

class Location;

// How a new human turn is announced: behind a black cover that stays until the player presses
// start, or openly with a banner that closes by itself.
enum class HandOver { open, covered };

class MatchPanels : public PanelsView {
  public:
    // The end-turn button is shown exactly while a human may end his turn.
    virtual void ShowEndTurnButton(bool shown) = 0;
    virtual bool IsEndTurnButtonShown() const = 0;
    // The line that says who is playing while the sequencer runs.
    virtual void ShowTurnText(bool shown) = 0;
    virtual void SetTurnText(const std::string& text, Color colour) = 0;

    // Fills and opens the hand-over banner for the player; a covered one also fades the black
    // cover in. The turn sequencer keeps the announcement's time.
    virtual void SetInfoPlayerTurnPanel(HandOver kind, int playerNumber) = 0;
    // The open banner closes by itself at the end of the announcement.
    virtual void CloseHandOverBanner() = 0;
    // The covered hand-over's black cover stays until its start button lifts it and closes the
    // banner.
    virtual bool IsHandOverCoverShown() const = 0;
    virtual void PressStartTurnOfHumanPlayer() = 0;

    // Shows or hides the panel of the selected unit; showing refreshes it.
    virtual void SetUnitsInfoPanel(bool shown) = 0;

    virtual void OpenRecruitUnitsHQPanel(Location& base) = 0;
    virtual void OpenRecruitUnitsAirstripPanel(Location& base) = 0;
    virtual void OpenRecruitUnitsHarborPanel(Location& base) = 0;
    virtual bool IsRecruitPanelOpen() const = 0;
    virtual void CloseRecruitPanel() = 0;
    // What Escape does when neither a recruit panel nor the action menu was open.
    virtual void ToggleOptionsPanel() = 0;

    // The mission end panel, opened with the outcome.
    virtual void SetDefeat() = 0;
    virtual void SetVictory() = 0;

    virtual void HideOneLineTooltip() = 0;
};

}  // namespace hexfront
