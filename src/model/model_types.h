#pragma once
// Small types shared by the pieces of the board: unit classes, factions, base types, colours.

#include <cstdint>

#include "platform/color.h"

namespace hexfront {

// The class of a unit, read by every attack, movement and sight rule. Stored and saved as an int.
enum class TypeOfUnit : std::int32_t {
    heavyArmor = 0,
    lightArmor = 1,
    infantry = 2,
    aircraft = 3,
    naval = 4,
};

// A player's faction number.
enum class Faction : std::int32_t {
    Germany = 0,
    USA = 1,
    Soviet = 2,
};

// Base types (`locationType` of a base). Type 3 is both the fortified bunker and the power plant.
enum class LocationType : std::int32_t {
    headquarters = 0,
    airstrip = 1,
    city = 2,
    fortifiedBunker = 3,
    harbor = 4,
    strategicPoint = 5,
};

// What the play scene runs (`currentTypeOfGame`).
enum class TypeOfGame : std::int32_t {
    mapEditor = 0,
    scenario = 1,
    campaign = 2,
};

// A tint, each channel in [0, 1].
}  // namespace hexfront
