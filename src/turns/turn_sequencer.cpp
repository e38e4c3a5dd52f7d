/*
 * Carries the match from the end of one human's turn to the start of the next human's, playing the
 * computer slots in between. ClickOn_NextTurn starts NextTurn as a scheduled task, which pays the
 * player who ended, refreshes the spawners and hands over to GoRound; ResumeRound enters GoRound
 * directly for a restored match. GoRound and Announce run side by side and meet at
 * canContinueStartingTurn, which has to be false before a round begins. Player numbers count from
 * 1 and slot indices from 0, and the code converts between them throughout.
 */
#include "turns/turn_sequencer.h"

#include "model/board_registry.h"
#include "model/unit_action.h"
#include "platform/text_lookup.h"
#include "rules/capture.h"
#include "rules/healing.h"
#include "rules/income.h"
#include "rules/match_options.h"
#include "rules/movement.h"
#include "rules/recruit.h"
#include "rules/sight.h"
#include "rules/supply.h"
#include "turns/command_state.h"
#include "turns/turn_sequencer_computer.h"

namespace hexfront {
namespace {

// The difficulty names by `cpuDifficlty`; anything unknown reads as easy.
const char* DifficultyKey(int cpuDifficlty) {
    switch (cpuDifficlty) {
        case kDifficultyNormal:
            return "normal";
        case kDifficultyHard:
            return "hard";
        case kDifficultyGeneral:
            return "difficultyGeneral";
        default:
            return "easy";
    }
}

// The bases that build units in a production pass.
bool Produces(const Location& base) {
    return base.isHeadquarters() || base.isHarbor() || base.isAirstrip();
}

}  // namespace

// For player 3 with an unknown difficulty this gives the easy text in brackets, the playerPlaying
// text, 3 and the turn text, parted by spaces.
std::string ComputerTurnText(const TextLookup& texts, int playerNumber, int cpuDifficlty) {
    return "(" + texts.GetLocalizedValue(DifficultyKey(cpuDifficlty)) + ") " +
           texts.GetLocalizedValue("playerPlaying") + " " + std::to_string(playerNumber) + " " +
           texts.GetLocalizedValue("turn");
}

// Team 0 stands for no team, so two different players both on team 0 are enemies, while two on
// team 1 are not. The same player coming round again is never a hand-over.
bool HandsOverToEnemy(const BoardRegistry& board, int previousPlayer, int newPlayer) {
    if (previousPlayer == newPlayer) {
        return false;
    }
    const int previousTeam = board.TeamOfPlayer(previousPlayer);
    return previousTeam == 0 || previousTeam != board.TeamOfPlayer(newPlayer);
}

TurnSequencer::TurnSequencer(const SequencerParts& parts) : parts_(parts) {}

// The scheduled tasks use this object after every wait, so they must be stopped before it goes.
TurnSequencer::~TurnSequencer() {
    parts_.scheduler.StopOwner(this);
}

int TurnSequencer::GetCurrentHumanPlayerIndexTurn() const {
    return parts_.board.currentHumanPlayerIndexTurn;
}

int TurnSequencer::GetNumberOfPlayers() const {
    int count = 0;
    for (const PlayerInfo& player : parts_.board.playersInfo) {
        count += player.WillPlay ? 1 : 0;
    }
    return count;
}

int TurnSequencer::GetNumberOfHumanPlayers() const {
    int count = 0;
    for (const PlayerInfo& player : parts_.board.playersInfo) {
        count += player.WillPlay && player.isHumanPlayer ? 1 : 0;
    }
    return count;
}

// Two humans playing alone get the cover even when they are allied.
HandOver TurnSequencer::HandOverKind() const {
    const bool twoHumansAlone = GetNumberOfPlayers() == 2 && GetNumberOfHumanPlayers() == 2;
    return previousHumanPlayerWasEnemy || twoHumansAlone ? HandOver::covered : HandOver::open;
}

// A second press during a running turn change is ignored. The flags are cleared before the task
// starts, because a canContinueStartingTurn left true from the last turn would let GoRound pass
// its wait at once. The camera position is stored for MoveCameraToCurrentPlayer.
void TurnSequencer::ClickOn_NextTurn() {
    if (IsSequencing()) {
        return;
    }
    canDoAnyPlayerAction = false;
    canContinueStartingTurn = false;
    if (PlayerInfo* player = parts_.board.GetPlayerInfo(parts_.board.currentHumanPlayerIndexTurn)) {
        const Vec3 camera = parts_.camera.CameraPosition();
        player->xPosCamera = camera.x;
        player->yPosCamera = camera.y;
    }
    running_ = parts_.scheduler.Start(NextTurn(), this);
}

Task TurnSequencer::NextTurn() {
    BoardRegistry& board = parts_.board;
    MatchPanels& panels = parts_.panels;

    parts_.commands.ActionCancel();
    parts_.commands.DeselectPreviousSelectedCharacter();
    if (panels.IsRecruitPanelOpen()) {
        panels.CloseRecruitPanel();
    }
    panels.ShowEndTurnButton(false);
    panels.ShowTurnText(true);

    const int endedBy = board.currentHumanPlayerIndexTurn;
    // Income is paid when a turn ends, not when it starts; ComputerTurn does the same for its
    // slot.
    AddCreditsToPlayerPlayer(board, endedBy - 1);

    for (const auto& spawner : board.listOfUnitSpawners) {
        if (spawner->spawnerIsOver) {
            continue;
        }
        // The counter still has the value of the turn being ended; GoRound raises it later.
        if (const std::optional<SpawnRequest> spawn = spawner->RefreshSpawner(board.turnCounter)) {
            parts_.recruit.SpawnUnitReady(spawn->unitID, spawn->point, spawn->belongToPlayer);
        }
    }

    // From the slot after the one who ended.
    const int slots = static_cast<int>(board.playersInfo.size());
    // The player number is already the index of the following slot: with 4 slots, player 2 gives
    // index 2, which is player 3, and player 4 wraps to 0.
    co_await GoRound(slots > 0 ? endedBy % slots : 0, endedBy);
}

// Skips the income and spawners of NextTurn, which ran before the match was saved, and goes on
// from the given slot.
void TurnSequencer::ResumeRound(int slotIndex) {
    canDoAnyPlayerAction = false;
    canContinueStartingTurn = false;
    parts_.panels.ShowEndTurnButton(false);
    parts_.panels.ShowTurnText(true);
    running_ =
        parts_.scheduler.Start(GoRound(slotIndex, parts_.board.currentHumanPlayerIndexTurn), this);
}

Task TurnSequencer::GoRound(int firstSlot, int endedBy) {
    BoardRegistry& board = parts_.board;
    MatchPanels& panels = parts_.panels;

    // Round and round until a human is found. With no human at all the computers play on; with
    // nobody playing there is nothing to go round.
    const int slots = static_cast<int>(board.playersInfo.size());
    bool humanFound = false;
    // The count is taken anew at each step, so the loop ends if the last player drops out. It also
    // guards the remainder below: with no slots the count is 0 and the division is never reached.
    // A round of computers alone does not block the program, as each ComputerTurn waits at least
    // one frame.
    for (int step = 0; !humanFound && GetNumberOfPlayers() > 0; ++step) {
        // Starting at 2 with 4 slots, the order is 2, 3, 0, 1 and round again.
        const int slotIndex = (firstSlot + step) % slots;
        const PlayerInfo& player = board.playersInfo[static_cast<std::size_t>(slotIndex)];
        if (!player.WillPlay) {
            continue;
        }
        if (player.isHumanPlayer) {
            StartHumanTurn(slotIndex);
            humanFound = true;
        } else {
            co_await ComputerTurn(slotIndex);
        }
    }

    panels.ShowTurnText(false);
    SetInfoPlayerTurnPanel();
    // Opened before the wait, so the player may already act while the banner is up; Announce ends
    // the wait.
    canDoAnyPlayerAction = true;
    co_await WaitUntil([this] { return canContinueStartingTurn; });

    const int current = board.currentHumanPlayerIndexTurn;
    // Left out when the same human comes round again, and with two or more humans.
    if (current != endedBy && parts_.options.hasFogOfwar && GetNumberOfHumanPlayers() <= 1) {
        parts_.sight.SetInitialLineOfSightForPlayerGroups();
    }

    // NextTurn dropped the old selection, but a unit may have been selected again by now, so its
    // panel and move cells are brought up to date.
    if (parts_.commands.SelectedUnitIsBelongsToPlayer()) {
        UnitCharacter& selected = *parts_.commands.selectedUnit;
        panels.RefreshUnitsInfoPanel();
        if (selected.NumberOfMoves < 1) {
            parts_.movement.HidePossiblePointsOfMove();
        } else {
            parts_.movement.SetPossibleMovePointsFrom(selected);
        }
    }

    // Counts human turns, not full rounds: two humans in a match raise it twice each time round.
    board.turnCounter += 1;
    panels.RefreshTopPanel();

    if (GetNumberOfHumanPlayers() < 2) {
        panels.ShowEndTurnButton(true);
    } else {
        MoveCameraToCurrentPlayer();
    }
}

void TurnSequencer::MoveCameraToCurrentPlayer() {
    const BoardRegistry& board = parts_.board;
    const PlayerInfo* player = board.GetPlayerInfo(board.currentHumanPlayerIndexTurn);
    if (player == nullptr) {
        return;
    }
    const float z = parts_.camera.CameraPosition().z;
    // A stored position of exactly 0, 0 is taken as none stored, and the view goes to the start
    // position instead. The height is kept in both cases.
    if (player->xPosCamera != 0.0f || player->yPosCamera != 0.0f) {
        parts_.camera.SetCameraTarget(
            Vec3{player->xPosCamera, player->yPosCamera + kCameraRaise, z});
    } else if (const PlayerStartPos* start = board.GetPlayerStartPosOfMainPlayer()) {
        const Vec2 world = board.layout.ToWorld(start->myPoint);
        parts_.camera.SetCameraTarget(Vec3{world.x, world.y + kCameraRaise, z});
    }
}

void TurnSequencer::StartHumanTurn(int slotIndex) {
    BoardRegistry& board = parts_.board;
    const int player = slotIndex + 1;
    // Must come before the index is overwritten; afterwards both players would be the same and the
    // answer always false.
    previousHumanPlayerWasEnemy =
        HandsOverToEnemy(board, board.currentHumanPlayerIndexTurn, player);
    board.currentHumanPlayerIndexTurn = player;
    // A capture may give the match away and change the list's units; walk it by index.
    for (std::size_t i = 0; i < board.listOfUnitsCharacters.size(); ++i) {
        UnitCharacter& unit = *board.listOfUnitsCharacters[i];
        if (!unit.isUnitGroupActive || unit.belongToPlayer != player) {
            continue;
        }
        parts_.supply.ResetActionPoints(unit);
        parts_.healing.HealAtHumanTurnStart(unit);
        parts_.capture.CompleteCapture(unit);
    }
}

// Plays one slot in a fixed order: healing, a production pass, tasks for all units, the units'
// actions one by one, a second production pass, then income. Income coming last means that it is
// not there to spend until a later turn.
Task TurnSequencer::ComputerTurn(int slotIndex) {
    BoardRegistry& board = parts_.board;
    const int number = slotIndex + 1;
    PlayerInfo& player = board.playersInfo[static_cast<std::size_t>(slotIndex)];
    ComputerPlayer& computer = parts_.computer;

    player.isSecondRecruitRound = false;
    parts_.panels.SetTurnText(ComputerTurnText(parts_.texts, number, player.cpuDifficlty),
                              board.GetPlayerColor(number));
    // These lists hold what the slot's last turn found; they are emptied here and filled again as
    // the bases and units are walked.
    player.listOfEnemyUnitsOnSight.clear();
    player.listOfUnits.clear();
    player.listOfBases.clear();

    parts_.healing.HealAtComputerTurnStart(number);
    // Walked by index with the size read each time, so a task that lengthens the list would not
    // break the loop.
    for (std::size_t i = 0; i < board.listOfLocations.size(); ++i) {
        Location& base = *board.listOfLocations[i];
        if (base.belongToPlayer != number) {
            continue;
        }
        player.listOfBases.push_back(&base);
        player.SetListOfEnemyUnitsOnSight(parts_.sight.ReturnEnemiesOnSight(base, player));
        if (Produces(base)) {
            computer.AssignTasks(base);
            computer.ExecuteTask(base);
        }
    }

    std::vector<UnitCharacter*> actionList;
    for (std::size_t i = 0; i < board.listOfUnitsCharacters.size(); ++i) {
        UnitCharacter& unit = *board.listOfUnitsCharacters[i];
        if (!unit.isUnitGroupActive || unit.belongToPlayer != number) {
            continue;
        }
        player.listOfUnits.push_back(&unit);
        player.SetListOfEnemyUnitsOnSight(parts_.sight.ReturnEnemiesOnSight(unit, player));
        // Every unit gets its task and priority before any acts, as the sort needs them all.
        computer.AssignTasks(unit);
        actionList.push_back(&unit);
    }
    computer.SortListOfUnitsByPriority(actionList);

    for (UnitCharacter* unit : actionList) {
        // Earlier actions in this list may have removed a unit or changed its owner since it was
        // queued, so both are tested again.
        if (unit->belongToPlayer != number || !unit->isUnitGroupActive) {
            continue;
        }
        {
            // The flag of the unit's last action must not let this one through unwaited; and
            // however the task leaves, the turn goes on once the last step it started is over.
            const ActionStep action = BeginAction(*unit);
            computer.ExecuteTask(*unit);
        }
        // Actions can span many frames; the next unit starts only after this one has finished and
        // the pause is over.
        co_await WaitUntil([unit] { return unit->canPassToTheNextUnit; });
        co_await WaitSeconds(kPauseBetweenComputerUnits);
    }

    // Tells the second production pass from the first, which ran before the units acted.
    player.isSecondRecruitRound = true;
    for (std::size_t i = 0; i < board.listOfLocations.size(); ++i) {
        Location& base = *board.listOfLocations[i];
        if (base.belongToPlayer == number && Produces(base)) {
            computer.AssignTasks(base);
            computer.ExecuteTask(base);
        }
    }

    AddCreditsToPlayerPlayer(board, slotIndex);
    // Set only for the one frame between two computer turns, which is where a match can be saved
    // in mid-round. The income is already paid by then, so going on from the next slot neither
    // loses nor repeats it. After index 3 of 4 the value is 0.
    nextSlotOfRound_ = (slotIndex + 1) % static_cast<int>(board.playersInfo.size());
    co_await NextFrame();
    nextSlotOfRound_.reset();
}

void TurnSequencer::SetInfoPlayerTurnPanel() {
    const HandOver kind = HandOverKind();
    parts_.panels.SetInfoPlayerTurnPanel(kind, parts_.board.currentHumanPlayerIndexTurn);
    // Started on its own and not awaited: GoRound has to go on, open the player's actions and then
    // wait for the flag that this task sets.
    parts_.scheduler.Start(Announce(kind), this);
}

// Only the open kind closes its banner here. The flag is set last, so the rest of GoRound runs
// after the waits are over and the end turn button is shown.
Task TurnSequencer::Announce(HandOver kind) {
    if (kind == HandOver::covered) {
        co_await WaitSeconds(kCoverFadeInSeconds);
        co_await WaitSeconds(kCoverSettleSeconds);
    } else {
        co_await WaitSeconds(GetNumberOfHumanPlayers() < 2 ? kOpenHandOverSeconds
                                                           : kOpenHandOverSecondsManyHumans);
        parts_.panels.CloseHandOverBanner();
    }
    parts_.panels.ShowEndTurnButton(true);
    canContinueStartingTurn = true;
}

}  // namespace hexfront
