#pragma once
// What the tile information panel shows for a hex: name and description keys, the cover text and
// the picture slots. The panel itself reads this.

#include <array>
#include <cstddef>
#include <optional>
#include <string>

#include "model/walkable_cell.h"

namespace hexfront {

class TextLookup;

enum class TileInfoSlot {
    ground = 0,
    waterUnderBridge = 1,
    road = 2,
    forest = 3,
    hill = 4,
    mountain = 5,
    base = 6,
};
inline constexpr int kTileInfoSlots = 7;

// Picture numbers in the slots: the ground slot shows the first picture of a ground type
// (kGrassland, kDesert, kFallout) or the first water picture; the hill slot the hill of a ground
// type; the base slot the picture of a base type (`locationType`).
inline constexpr int kTileInfoWaterGround = 3;

struct TileInfoPicture {
    bool shown = false;
    int picture = 0;
};

struct TileInfo {
    bool panelShown = false;
    std::string nameKey;
    std::string descriptionKey;
    bool coverShown = false;
    std::string coverText;
    std::array<TileInfoPicture, kTileInfoSlots> slots{};
    bool forestOnHillShown = false;

    TileInfoPicture& Slot(TileInfoSlot slot) { return slots[static_cast<std::size_t>(slot)]; }
    const TileInfoPicture& Slot(TileInfoSlot slot) const {
        return slots[static_cast<std::size_t>(slot)];
    }
};

struct TileInfoContext {
    const TextLookup& texts;               // for the word "cover"
    bool willDisplayGroundInfo = true;     // the match option
    std::optional<int> locationTypeOnHex;  // the base standing on the hex, if any
};

// Fills the panel for the cell. Texts of a hex the panel has no words for stay as they were.
void SetTileInfo(const WalkableCell& cell, const TileInfoContext& context, TileInfo& panel);

}  // namespace hexfront
