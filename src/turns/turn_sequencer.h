#pragma once
// The turn sequencer: when a human ends his turn it pays his income, advances the spawners,
// plays every computer player up to the next human (one unit after another), starts that
// human's turn (action points, healing, captures that complete), announces it and hands the
// board back.

#include <optional>
#include <string>
#include <vector>

#include "platform/task.h"
#include "platform/tween.h"
#include "rules/match_hooks.h"
#include "turns/panels_view.h"

namespace hexfront {

class BoardRegistry;
class CapturePart;
class CommandState;
class ComputerPlayer;
class HealingPart;
class MovementPart;
class RecruitPart;
class SightPart;
class SupplyPart;
class TextLookup;
struct MatchOptions;

// After a computer unit has acted, the next one waits this long.
inline constexpr double kPauseBetweenComputerUnits = 0.1;
// The covered hand-over: the black cover fades in, then a short settle.
inline constexpr double kCoverFadeInSeconds = 0.25;
inline constexpr double kCoverSettleSeconds = 0.1;
// The open hand-over's banner stays this long (longer when several humans share the device).
inline constexpr double kOpenHandOverSeconds = 1.0;
inline constexpr double kOpenHandOverSecondsManyHumans = 2.0;
// The camera looks this far above the point it is sent to.
inline constexpr float kCameraRaise = 35.0f;

// The camera as the sequencer needs it: where it is, and where it should glide.
class TurnCamera : public CameraControl {
  public:
    virtual Vec3 CameraPosition() const = 0;
};

// What the sequencer works with, owned by the board controller.
struct SequencerParts {
    BoardRegistry& board;
    const MatchOptions& options;
    const TextLookup& texts;
    SightPart& sight;
    MovementPart& movement;
    SupplyPart& supply;
    HealingPart& healing;
    CapturePart& capture;
    RecruitPart& recruit;
    CommandState& commands;
    MatchPanels& panels;
    TurnCamera& camera;
    ComputerPlayer& computer;
    Scheduler& scheduler;
};

// The computer player's line while it plays: "(normal) Player 3 turn".
std::string ComputerTurnText(const TextLookup& texts, int playerNumber, int cpuDifficlty);

// Whether the player who hands over is no ally of the one who takes the turn.
bool HandsOverToEnemy(const BoardRegistry& board, int previousPlayer, int newPlayer);

class TurnSequencer {
  public:
    explicit TurnSequencer(const SequencerParts& parts);
    ~TurnSequencer();
    TurnSequencer(const TurnSequencer&) = delete;
    TurnSequencer& operator=(const TurnSequencer&) = delete;

    // The end-turn command.
    void ClickOn_NextTurn();
    Task NextTurn();

    bool CanDoAnyPlayerAction() const { return canDoAnyPlayerAction; }
    int GetCurrentHumanPlayerIndexTurn() const;
    bool PreviousHumanPlayerWasEnemy() const { return previousHumanPlayerWasEnemy; }
    int GetNumberOfHumanPlayers() const;
    int GetNumberOfPlayers() const;
    // The covered hand-over hides the board from an enemy, and always when two humans play
    // alone.
    HandOver HandOverKind() const;
    // Shows the hand-over for the current player; `canContinueStartingTurn` follows when it is
    // over. Also what the start of a match uses.
    void SetInfoPlayerTurnPanel();

    // The first turns of a human and a computer player, for the slot index i.
    void StartHumanTurn(int slotIndex);
    Task ComputerTurn(int slotIndex);

    bool canDoAnyPlayerAction = true;
    bool canContinueStartingTurn = false;
    bool previousHumanPlayerWasEnemy = false;
    // A turn change is running.
    bool IsSequencing() const { return !running_.IsDone(); }

    // Between two computer turns of a turn change (the one just played is over, the next not yet
    // begun): the slot index the round goes on from. A match saved there resumes with
    // `ResumeRound`.
    std::optional<int> NextSlotOfRound() const {
        return IsSequencing() ? nextSlotOfRound_ : std::nullopt;
    }
    // Goes on with the turn change from that slot, as the sequencer would after the turn before
    // it: the ending player's income and the spawners are not paid again.
    void ResumeRound(int slotIndex);

  private:
    // From the slot `firstSlot` round and round until a human's turn has begun, then hands the
    // board over; `endedBy` is the human who ended his turn.
    Task GoRound(int firstSlot, int endedBy);
    Task Announce(HandOver kind);
    void MoveCameraToCurrentPlayer();

    SequencerParts parts_;
    TaskHandle running_;
    std::optional<int> nextSlotOfRound_;
};

}  // namespace hexfront
