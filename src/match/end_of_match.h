#pragma once
// The end of a match: the victory or defeat panel with its fanfare, the score table of the
// playing slots, and the panel's action buttons. In a scenario the first button starts another
// round and the third goes back to the main menu; in the campaign only the second shows, and it
// leads back to the mission selection.

#include <functional>
#include <string_view>

#include "model/model_types.h"

namespace hexfront {

class AudioPlayback;
class BoardRegistry;
class Button;
class Element;
class Image;
class Scheduler;
class Text;
class TextLookup;

// The fanfares by faction (0 Germany, 1 USA, 2 Soviet), by the names the sound bank gives them.
inline constexpr std::string_view kVictoryFanfares[] = {"germanFanfare", "americanFanfare",
                                                        "sovietFanfare"};
inline constexpr double kFanfareDelaySeconds = 0.5;
inline constexpr float kScoreArrowOpen = 180.0f;

// What the three action buttons do; the match controller wires them.
struct EndOfMatchExits {
    std::function<void()> anotherRound;
    std::function<void()> returnToMissions;
    std::function<void()> exitToMainMenu;
};

class EndOfMatch {
  public:
    // The end panel ("MissionEndStatusPanel", with "title", "status0", "status1", "first",
    // "second", "third"), the score table ("ScorePanelToDisplay" with rows "ScoreRow0" to
    // "ScoreRow7", each "name", "kills", "losses") and the score button ("ButtonScore" with its
    // "arrow") are built inside `parent`.
    EndOfMatch(Element& parent, Scheduler& scheduler, const TextLookup& texts, AudioPlayback& audio,
               EndOfMatchExits exits);
    // A fanfare still waiting to play stops with the panel.
    ~EndOfMatch();
    EndOfMatch(const EndOfMatch&) = delete;
    EndOfMatch& operator=(const EndOfMatch&) = delete;

    // The outcome and the score are shown for the board's player slots.
    void SetVictory(TypeOfGame mode, const BoardRegistry& board);
    void SetDefeat(TypeOfGame mode, const BoardRegistry& board);

    void PressScoreButton(const BoardRegistry& board);
    void ShowScorePanel(const BoardRegistry& board);
    void HideScorePanel();
    void RefreshScorePanel(const BoardRegistry& board);
    void CloseEndPanel();
    bool IsEndPanelOpen() const;

    bool isDisplayingScores = false;
    float scoreArrowRotation = 0.0f;
    Element& MissionEndStatusPanel;
    Text& title;
    Image& status0;
    Image& status1;
    Button& first;
    Button& second;
    Button& third;
    Element& ScorePanelToDisplay;
    Button& ButtonScore;

  private:
    void ShowOutcome(bool victory, TypeOfGame mode, const BoardRegistry& board);

    Scheduler& scheduler_;
    const TextLookup& texts_;
    AudioPlayback& audio_;
};

}  // namespace hexfront
