/*
 * Maps a stored option number to a palette, and a palette to its text key and its list of colours,
 * with the usual palette as the fallback throughout. Three palettes are the fixed tables here,
 * while the usual one is asked from DefaultPlayerColors. Symbols stand apart from this: they
 * follow from the player's number alone, whatever palette is chosen.
 */
#include "presentation/player_palettes.h"

#include "model/board_registry.h"

namespace hexfront {
namespace {

using Ten = std::array<Color, 10>;

// Chosen so that every pair differs clearly, both for the kind of colour blindness and for full
// colour vision; each slot keeps a colour near its usual one where the kind allows it.
constexpr Ten kProtanopia{{
    {0.8f, 0.0f, 0.0f, 1.0f},
    {0.6f, 0.4f, 1.0f, 1.0f},
    {0.0f, 0.6f, 0.0f, 1.0f},
    {1.0f, 1.0f, 0.2f, 1.0f},
    {1.0f, 1.0f, 1.0f, 1.0f},
    {0.0f, 0.0f, 0.6f, 1.0f},
    {0.4f, 0.8f, 1.0f, 1.0f},
    {0.4f, 0.6f, 0.6f, 1.0f},
    {0.0f, 0.8f, 0.6f, 1.0f},
    {0.2f, 0.2f, 0.2f, 1.0f},
}};
constexpr Ten kDeuteranopia{{
    {0.8f, 0.4f, 0.0f, 1.0f},
    {0.0f, 0.0f, 0.8f, 1.0f},
    {0.0f, 0.4f, 0.0f, 1.0f},
    {1.0f, 1.0f, 0.0f, 1.0f},
    {0.6f, 0.6f, 0.6f, 1.0f},
    {0.8f, 0.2f, 1.0f, 1.0f},
    {1.0f, 1.0f, 1.0f, 1.0f},
    {1.0f, 0.6f, 1.0f, 1.0f},
    {0.2f, 0.2f, 0.2f, 1.0f},
    {0.0f, 0.0f, 0.2f, 1.0f},
}};
constexpr Ten kTritanopia{{
    {0.6f, 0.0f, 0.0f, 1.0f},
    {0.0f, 0.0f, 1.0f, 1.0f},
    {0.0f, 0.6f, 0.4f, 1.0f},
    {0.6f, 0.6f, 0.0f, 1.0f},
    {1.0f, 0.8f, 0.6f, 1.0f},
    {1.0f, 0.0f, 0.8f, 1.0f},
    {0.4f, 1.0f, 0.8f, 1.0f},
    {1.0f, 1.0f, 1.0f, 1.0f},
    {0.2f, 0.2f, 0.2f, 1.0f},
    {0.2f, 0.0f, 0.0f, 1.0f},
}};

}  // namespace

PlayerPalette PlayerPaletteFromSetting(int stored) {
    // The range is checked before the cast, so a stored -1 or 4 gives the usual palette and not a
    // value outside the enumerators.
    if (stored < 0 || stored >= kPlayerPaletteCount) {
        return PlayerPalette::usual;
    }
    return static_cast<PlayerPalette>(stored);
}

const char* PlayerPaletteTextKey(PlayerPalette palette) {
    switch (palette) {
        case PlayerPalette::usual:
            return "paletteUsual";
        case PlayerPalette::protanopia:
            return "paletteProtanopia";
        case PlayerPalette::deuteranopia:
            return "paletteDeuteranopia";
        case PlayerPalette::tritanopia:
            return "paletteTritanopia";
    }
    // Reached only by a value that matches no case. Leaving out a default lets a compiler warn
    // when a new palette has no case.
    return "paletteUsual";
}

std::vector<Color> PlayerColoursOf(PlayerPalette palette) {
    switch (palette) {
        case PlayerPalette::protanopia:
            return {kProtanopia.begin(), kProtanopia.end()};
        case PlayerPalette::deuteranopia:
            return {kDeuteranopia.begin(), kDeuteranopia.end()};
        case PlayerPalette::tritanopia:
            return {kTritanopia.begin(), kTritanopia.end()};
        case PlayerPalette::usual:
            break;
    }
    return DefaultPlayerColors();
}

std::optional<PlayerSymbol> PlayerSymbolOfSlot(int playerNumber) {
    // Players count from 1 and symbols from 0: player 1 gets circle, player 8 gets ring, and 0 or
    // 9 gets none.
    if (playerNumber < 1 || playerNumber > kPlayerSymbolCount) {
        return std::nullopt;
    }
    return static_cast<PlayerSymbol>(playerNumber - 1);
}

}  // namespace hexfront
