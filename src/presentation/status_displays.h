#pragma once
// The six small displays over a unit: health, moves, veterancy, passengers, and the low fuel and
// low ammunition warnings, worked out from the unit and the match's options. The numbers and
// where each display stands are plain data; the world builder turns them into sprites.

#include <optional>

#include "model/unit_character.h"
#include "platform/color.h"
#include "platform/hex_grid.h"
#include "presentation/player_palettes.h"

namespace hexfront {

// A supply warning: none, low (yellow) or empty (red).
enum class SupplyWarning { hidden, low, empty };

inline constexpr Color kLowSupplyColour{1.0f, 0.92156863f, 0.015686275f, 1.0f};
inline constexpr Color kEmptySupplyColour{1.0f, 0.0f, 0.0f, 1.0f};

// The warning of a supply at `current` of `maximum`: low at a fifth of the maximum (integer
// division) or less, empty at 0. A supply that cannot run out (`unlimited`, or no maximum at
// all) never warns.
SupplyWarning LowSupplyWarning(int current, int maximum, bool unlimited);
Color WarningColour(SupplyWarning warning);

// What the displays depend on beyond the unit.
struct DisplayRules {
    bool unlimitedFuel = false;
    bool unlimitedAmmunition = false;
    int currentHumanPlayer = 0;  // the moves and passengers show only for this player's units
};

// Positions are from where the unit stands, in the design's units (a hundredth of a cell).
struct StatusDisplays {
    bool healthShown = false;
    int health = 0;
    bool movesShown = false;
    int moves = 0;
    bool passengersShown = false;
    int passengers = 0;
    int veterancyLevel = 0;  // 0 shows none
    // The owner's symbol on the health badge's corner, so the side shows without its colour;
    // none for a neutral unit.
    std::optional<PlayerSymbol> symbol;
    SupplyWarning fuel = SupplyWarning::hidden;
    SupplyWarning ammo = SupplyWarning::hidden;
    Vec2 healthAt;
    Vec2 symbolAt;
    Vec2 movesAt;
    Vec2 passengersAt;
    Vec2 veterancyAt;
    Vec2 fuelAt;
    Vec2 ammoAt;
};

// The displays of a unit on the board. A destroyed unit or one riding in a transport shows none;
// whether the unit itself is drawn (the fog) is the caller's to judge.
StatusDisplays StatusDisplaysOf(const UnitCharacter& unit, const DisplayRules& rules);

}  // namespace hexfront
