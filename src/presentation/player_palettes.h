#pragma once
// The ten player colours for players who see colours differently. The usual colours lose
// several pairs for red-green and blue-yellow colour blindness (red against green, orange against
// yellow); each palette here keeps all ten apart for one kind, and stays apart for full colour
// vision too. A player symbol per slot goes with the colour, so colour is never the only cue.

#include <array>
#include <optional>
#include <vector>

#include "platform/color.h"

namespace hexfront {

// Stored under "playerPalette" by number.
enum class PlayerPalette {
    usual = 0,
    protanopia = 1,    // no red cones
    deuteranopia = 2,  // no green cones
    tritanopia = 3,    // no blue cones
};
inline constexpr int kPlayerPaletteCount = 4;

// A stored number read back; anything unknown gives the usual colours.
PlayerPalette PlayerPaletteFromSetting(int stored);
// The dictionary key of the palette's name in the options.
const char* PlayerPaletteTextKey(PlayerPalette palette);
// The ten colours, in player colour order.
std::vector<Color> PlayerColoursOf(PlayerPalette palette);

// A small shape per player slot, drawn beside the colour.
enum class PlayerSymbol { circle, square, triangle, diamond, star, cross, hexagon, ring };
inline constexpr int kPlayerSymbolCount = 8;
// The symbol of player number 1 to 8; anything else (the neutral owner) has none.
std::optional<PlayerSymbol> PlayerSymbolOfSlot(int playerNumber);

}  // namespace hexfront
