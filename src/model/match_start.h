#pragma once
// What the board does when a match starts, after the setup has filled the player slots: bases on
// start positions go to the players standing there, everyone takes their colour, the players get
// their names, the first human moves first, and the editor's markers and spawners disappear.

#include <functional>
#include <string>
#include <vector>

namespace hexfront {

class BoardRegistry;
class UnitCharacter;

struct MatchStartSetup {
    // The text of each setup row's name field, by slot; a missing entry counts as empty.
    std::vector<std::string> setupRowNames;
    // The turn rules' refill of a unit's moves and attacks.
    std::function<void(UnitCharacter&)> resetActionPoints;
};

void SetBelongsAccordingToStartingPos(BoardRegistry& board);
void SetLocationsColoursToPlayers(BoardRegistry& board);
void SetUnitsColorsToPlayersAndRefresh(
    BoardRegistry& board, const std::function<void(UnitCharacter&)>& resetActionPoints);
void SetPlayersNames(BoardRegistry& board, const std::vector<std::string>& setupRowNames);
// The first playing human slot moves first; with none, the current player stays.
void SetFirstPlayerStarting(BoardRegistry& board);

// Every step above in the game's order, then the markers and spawners are hidden.
void StartMatchOnBoard(BoardRegistry& board, const MatchStartSetup& setup);

}  // namespace hexfront
