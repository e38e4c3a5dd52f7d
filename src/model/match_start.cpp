/*
 * Turns a loaded board and its filled player slots into a running match. Owners are numbered slot
 * + 1, which leaves 0 for neutral, and every step here keeps to that numbering. StartMatchOnBoard
 * assigns bases before colouring them, since colouring skips whatever is still neutral.
 */
#include "model/match_start.h"

#include <cstddef>

#include "model/board_registry.h"

namespace hexfront {

void SetBelongsAccordingToStartingPos(BoardRegistry& board) {
    for (const auto& marker : board.listOfPlayerStartPos) {
        // A start position without a base is skipped. Where there is one, a player in slot 2 makes
        // it belong to player 3.
        if (Location* base = board.GetLocationWithPoint(marker->myPoint)) {
            // A position nobody took leaves its base neutral (-1 + 1).
            base->belongToPlayer =
                board.GetIndexOfPlayerInfoWithStartingPos(marker->playerPositionNumber) + 1;
        }
    }
}

void SetLocationsColoursToPlayers(BoardRegistry& board) {
    for (const auto& base : board.listOfLocations) {
        if (base->belongToPlayer != 0) {
            base->SetPlayerColor(board.GetPlayerColor(base->belongToPlayer));
        }
    }
}

void SetUnitsColorsToPlayersAndRefresh(
    BoardRegistry& board, const std::function<void(UnitCharacter&)>& resetActionPoints) {
    for (const auto& unit : board.listOfUnitsCharacters) {
        if (unit->belongToPlayer == 0) {
            continue;
        }
        unit->view.tint = board.GetPlayerColor(unit->belongToPlayer);
        // Neutral units never get here and keep the values they had.
        unit->SetUnitStartingValues();
        unit->SetUnitsStartFromTheBeginningOfGame();
        // An empty std::function would throw when called, so the refill is optional.
        if (resetActionPoints) {
            resetActionPoints(*unit);
        }
    }
}

// Computers are numbered by their own count, not by slot: human, computer, unused, computer gives
// CPU1 and CPU2. Slots that will not play keep their old name.
void SetPlayersNames(BoardRegistry& board, const std::vector<std::string>& setupRowNames) {
    int computerNumber = 0;
    for (std::size_t slot = 0; slot < board.playersInfo.size(); ++slot) {
        PlayerInfo& player = board.playersInfo[slot];
        if (!player.WillPlay) {
            continue;
        }
        if (player.isHumanPlayer) {
            player.playerName = slot < setupRowNames.size() ? setupRowNames[slot] : std::string();
        } else {
            player.playerName = "CPU" + std::to_string(++computerNumber);
        }
    }
}

void SetFirstPlayerStarting(BoardRegistry& board) {
    for (std::size_t slot = 0; slot < board.playersInfo.size(); ++slot) {
        const PlayerInfo& player = board.playersInfo[slot];
        if (player.WillPlay && player.isHumanPlayer) {
            board.currentHumanPlayerIndexTurn = static_cast<int>(slot) + 1;
            return;
        }
    }
}

void StartMatchOnBoard(BoardRegistry& board, const MatchStartSetup& setup) {
    SetBelongsAccordingToStartingPos(board);
    SetLocationsColoursToPlayers(board);
    SetUnitsColorsToPlayersAndRefresh(board, setup.resetActionPoints);
    SetPlayersNames(board, setup.setupRowNames);
    SetFirstPlayerStarting(board);
    board.DisableAllPlayerStartPos();
    board.DisableImagesOfAllSpawners();
}

}  // namespace hexfront
