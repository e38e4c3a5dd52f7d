#pragma once
// Saving and resuming the match the match controller plays: the saves panel of a running match,
// the autosave at the start of each human turn, and a save brought back onto a new board.

#include <string>

#include <optional>

#include "match/saves_panel.h"
#include "platform/task.h"
#include "turns/match_replay.h"

namespace hexfront {

class GameManager;
class PresentationSink;
class Scheduler;
class SettingsStore;

class MatchSaves {
  public:
    MatchSaves(GameManager& manager, Element& parent, const KeyValueStore& store,
               const TextLookup& texts, PresentationSink& sounds);
    MatchSaves(const MatchSaves&) = delete;
    MatchSaves& operator=(const MatchSaves&) = delete;

    // A match may be saved during a human's turn once it has begun, with nothing under way: no
    // turn change, no board being built, no end of the match shown.
    bool CanSaveNow() const;
    // The match as it stands, described for the lists of saves.
    SavedMatch Capture() const;
    // The text key of the refusal, empty once saved.
    std::string SaveAs(const std::string& name);

    // A human's turn is being announced: once it has begun, the match goes into the autosave
    // slot written longest ago. Not when the match has ended by then, and never during the
    // computers' turns, which run before this.
    void AutosaveWhenTurnBegins();

    // Brings the save back on a new board, before any match was started: the turn goes on where
    // it stood and its start is not run again. When the turn belongs to a human who has human
    // enemies on this device, the board stays behind the covered hand-over until he presses
    // start. A save that cannot be read leaves everything as it was and says why.
    void PressResume(const std::string& name);
    bool IsResuming() const { return !resuming_.IsDone(); }
    // The match has just ended: its replay is written whole.
    void KeepReplayOfTheEnd();
    // Brings back the save the main menu chose, if it chose one, and forgets the choice so that
    // the next match starts anew. Whether it did.
    bool ResumeChosenInTheMainMenu(SettingsStore& settings);

    SavesPanel panel;
    // The reason the last save could not be brought back, with the file; empty when none.
    std::string problem;
    // The map and the campaign mission of the match, kept in every save of it.
    std::string mapName;
    int campaignMission = kNoCampaignMission;
    int autosaves = 0;
    // The replay of the match being played, kept from its first autosaved turn on and written
    // at every human turn after it and when the match ends, so that an abandoned match is kept
    // too, up to the start of its last turn.
    std::optional<MatchReplay> replay;
    std::string replayPath;

  private:
    Task AutosaveOnceBegun();
    Task Resume(std::string name);
    bool HasHumanEnemyOnThisDevice() const;
    // Begins the replay of the match on the board, or writes the one going on.
    void KeepReplay();
    // Says why in the saves panel, opened for it.
    void RefuseResume(std::string reason);

    GameManager& manager_;
    const TextLookup& texts_;
    PresentationSink& sounds_;
    TaskHandle resuming_;
    TaskHandle autosaving_;
    const KeyValueStore& store_;
};

}  // namespace hexfront
