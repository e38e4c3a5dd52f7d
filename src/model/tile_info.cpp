/*
 * Turns the state of one hex into the words, pictures and cover text of the information panel.
 * `SetTileInfo` clears the pictures and settles whether the panel shows at all, then `DescribeHex`
 * picks a single row and switches on its picture slots as it goes. The row's keys come back as
 * `TileWords` and are copied into the panel, and an empty result leaves the earlier texts alone.
 */
#include "model/tile_info.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/text_lookup.h"

namespace hexfront {
namespace {

struct TileWords {
    std::string_view nameKey;
    std::string_view descriptionKey;
    bool coverShown = false;
};

// The words of a hex whose base decides, by base type; a strategic point has none and shows as
// open terrain.
constexpr std::array<std::optional<TileWords>, 6> kBaseWords = {
    TileWords{"hqLarge", "headquartersDesc", true},
    TileWords{"airstrip", "airstripDesc", true},
    TileWords{"city", "cityDesc", true},
    TileWords{"bunker", "bunkerDesc", true},
    TileWords{"harbor", "harborDesc", true},
    std::nullopt,
};

std::optional<TileWords> BaseWords(std::optional<int> locationType) {
    // The range is tested before the cast, as a negative type would turn into a huge index. Types
    // 0 to 5 reach the table, and 5 finds an empty entry there, so the caller sees it just like no
    // base.
    if (!locationType || *locationType < 0 ||
        *locationType >= static_cast<int>(kBaseWords.size())) {
        return std::nullopt;
    }
    return kBaseWords[static_cast<std::size_t>(*locationType)];
}

void Show(TileInfo& panel, TileInfoSlot slot, int picture = 0) {
    panel.Slot(slot) = TileInfoPicture{true, picture};
}

// Picks the first row that fits the hex, in the panel's order of precedence, and shows its
// pictures. Nothing when no row fits (water without a road, a half-built bridge).
std::optional<TileWords> DescribeHex(const WalkableCell& cell, std::optional<int> locationType,
                                     TileInfo& panel) {
    const int ground = cell.typeOfGroundTerrain;
    // Hill comes first, so a base or a road on a hill hex gets neither its words nor its picture.
    if (cell.hasHill) {
        Show(panel, TileInfoSlot::ground, ground);
        Show(panel, TileInfoSlot::hill, ground);
        panel.forestOnHillShown = cell.hasForest;
        return cell.hasForest ? TileWords{"hillforest", "hillForestDesc", true}
                              : TileWords{"hill", "hillDesc", true};
    }
    // A mountain with forest passes on to the forest row below.
    if (cell.isMountain && !cell.hasForest) {
        Show(panel, TileInfoSlot::ground, ground);
        Show(panel, TileInfoSlot::mountain);
        return TileWords{"mountain", "mountainDesc", false};
    }
    if (cell.hasForest) {
        Show(panel, TileInfoSlot::ground, ground);
        Show(panel, TileInfoSlot::forest);
        return TileWords{"forest", "forestDesc", true};
    }
    // For a type without words the test fails and the road and open terrain rows still get their
    // chance.
    if (const auto words = BaseWords(locationType)) {
        Show(panel, TileInfoSlot::base, *locationType);
        return words;
    }
    if (cell.hasRoad && cell.hasRiver && cell.hasBridge) {
        Show(panel, TileInfoSlot::ground, kTileInfoWaterGround);
        Show(panel, TileInfoSlot::waterUnderBridge);
        Show(panel, TileInfoSlot::road);
        return TileWords{"bridge", "bridgeDesc", false};
    }
    if (cell.hasRoad && !cell.hasRiver && !cell.hasBridge) {
        Show(panel, TileInfoSlot::ground, ground);
        Show(panel, TileInfoSlot::road);
        return TileWords{"road", "roadDesc", false};
    }
    if (!cell.hasRoad && !cell.hasRiver && !cell.hasBridge) {
        Show(panel, TileInfoSlot::ground, ground);
        return TileWords{"openTerrain", "openTerrainDesc", false};
    }
    return std::nullopt;
}

}  // namespace

void SetTileInfo(const WalkableCell& cell, const TileInfoContext& context, TileInfo& panel) {
    // Cleared before the early returns, so no picture of the previous hex survives on any path.
    panel.slots = {};
    panel.forestOnHillShown = false;
    if (!cell.IsPartOfMap || !context.willDisplayGroundInfo) {
        panel.panelShown = false;
        return;
    }
    panel.panelShown = true;
    // Hexes of a special kind carry their own description elsewhere.
    if (cell.terrainType != 0) {
        return;
    }
    const auto words = DescribeHex(cell, context.locationTypeOnHex, panel);
    if (!words) {
        return;
    }
    panel.nameKey = words->nameKey;
    panel.descriptionKey = words->descriptionKey;
    panel.coverShown = words->coverShown;
    if (words->coverShown) {
        // The base type goes into the cover as well, even where a hill or forest row supplied the
        // words. A cover of 2 reads "+ 2 " followed by the localized word.
        panel.coverText = "+ " + std::to_string(cell.GetCoverFromTile(context.locationTypeOnHex)) +
                          " " + context.texts.GetLocalizedValue("cover");
    }
}

}  // namespace hexfront
