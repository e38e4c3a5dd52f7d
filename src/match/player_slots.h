#pragma once
// The setup rows of the scenario panel, one per possible player: who plays the slot (a human
// with a name, or a computer with a difficulty), faction, colour, start position and team. The
// rows' `PlayerInfo` are what the board's player slots are filled from when the match starts.

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "model/player_info.h"
#include "model/player_start_pos.h"
#include "platform/color.h"

namespace hexfront {

class Button;
class Dropdown;
class Element;
class GameRandom;
class TextField;
class TextLookup;

inline constexpr int kNumberOfSetupRows = kMaxPlayerStartPositions;
inline constexpr int kNumberOfPlayerColours = 10;
// A longer name would run out of the banner and the score table.
inline constexpr std::size_t kMaxPlayerNameLength = 24;
inline constexpr int kFactionChoices = 3;
// The scenario screen: the map list on the left, as wide as its longest title; beside it, this
// far from the list and the right edge, the setup block (column headings, rows and options).
inline constexpr float kMapListWidth = 680.0f;
inline constexpr float kSetupRowsMargin = 16.0f;

// The type button's icons.
inline constexpr int kHumanIcon = 0;
inline constexpr int kComputerIcon = 1;

struct SetupRow {
    PlayerInfo info;
    int typeIcon = kHumanIcon;
    Element* row = nullptr;
    Button* type = nullptr;
    TextField* name = nullptr;
    Dropdown* difficulty = nullptr;
    Dropdown* faction = nullptr;
    Button* colour = nullptr;
    Dropdown* startPos = nullptr;
    Dropdown* team = nullptr;
};

class PlayerSlots {
  public:
    // The setup block "SetupBlock" is built inside `panel`, and in it the column headings
    // "SetupHeadings" and the rows named "PlayerRow0" to "PlayerRow7", each with "type",
    // "name", "difficulty", "faction", "colour", "startPos" and "team".
    PlayerSlots(Element& panel, const TextLookup& texts, std::vector<Color> playerColours);

    // Every row back to an empty, hidden one (credits and counters stay).
    void ResetAndHideRows();
    // Rows for a map of `players` players: the first `numberOfHumanPlayers` human, the others
    // computers of a random faction, colour and start position by slot, no team.
    void RefreshAfterSelectingScenario(int players, int startingCredits, GameRandom& random);

    void PressChangeTypeOfPlayer(int slot);
    void PressChangeName(int slot);
    void EndEditName(int slot);
    void PressOnChanceCPUDifficulty(int slot);
    void PressChangeFaction(int slot);
    void PressColor(int slot);
    // Moves the slot to the position its drop-down shows; another slot standing there moves to
    // the first position nobody shows.
    void PressOnChanceStartPos(int slot);
    void PressOnChanceTeam(int slot);
    // Every row, also the hidden ones.
    void SetStartingCredits(int credits);

    // The name a slot plays under: its field's text, or the slot's default when that is empty.
    std::string NameOfSlot(int slot) const;
    std::string DefaultNameOfSlot(int slot) const;

    // Drawn smaller when the window is too narrow for it beside the map list; the match
    // options are placed in it under the rows.
    Element& setupBlock;
    std::array<SetupRow, kNumberOfSetupRows> PlayersList;
    int numberOfHumanPlayers = 1;
    int numberOfPlayers = 0;
    bool isNameEditing = false;

  private:
    void ShowType(SetupRow& row);
    void PaintColour(SetupRow& row);

    const TextLookup& texts_;
    std::vector<Color> playerColours_;
};

}  // namespace hexfront
