// The tile information panel for a hex.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "model/tile_info.h"
#include "model/walkable_cell.h"
#include "platform/text_lookup.h"

namespace hexfront {
namespace {

// Knows the single key "cover" and answers others with the not-found text. A cover line such as "+
// 3 Deckung" can therefore only come from looking up that word and putting the number in front of
// it.
class GermanCover : public TextLookup {
  public:
    std::string GetLocalizedValue(std::string_view key) const override {
        return key == "cover" ? "Deckung" : std::string(kLocalizedTextNotFound);
    }
};

using enum TileInfoSlot;

// One row of the table: paint changes a default cell, base goes into the panel context, and the
// other fields are what the panel must then hold.
struct PanelCase {
    const char* name;
    std::function<void(WalkableCell&)> paint;
    // An empty optional means no base. Zero cannot stand for that, because 0 is a real type here
    // and yields "hqLarge".
    std::optional<int> base;
    const char* nameKey;
    const char* descriptionKey;
    const char* coverText;  // nullptr: cover text hidden
    // The slots that must be shown, with their picture numbers. A slot left out of the list must
    // be hidden.
    std::vector<std::pair<TileInfoSlot, int>> pictures;
};

// Several rows set more than one terrain flag to fix the order of precedence. Hill with forest
// wins over hill alone, and forest on a mountain reads as "forest" with 1 cover, so forest is
// matched before mountain. Rows with base types 0 to 4 show the base picture without any ground,
// while type 5 falls through to open terrain.
TEST(TileInfo, FirstMatchingRowDecidesTheWordsAndPictures) {
    const auto hill = [](WalkableCell& c) { c.hasHill = true; };
    const std::vector<PanelCase> cases = {
        {"hill with forest on desert",
         [](WalkableCell& c) {
             // With both flags set the cover is 3, against 2 for the bare hill. The hill picture
             // follows the ground type, so desert must appear in both slots.
             c.hasHill = c.hasForest = true;
             c.typeOfGroundTerrain = kDesert;
         },
         std::nullopt,
         "hillforest",
         "hillForestDesc",
         "+ 3 Deckung",
         {{ground, kDesert}, {TileInfoSlot::hill, kDesert}}},
        {"hill",
         hill,
         std::nullopt,
         "hill",
         "hillDesc",
         "+ 2 Deckung",
         {{ground, kGrassland}, {TileInfoSlot::hill, kGrassland}}},
        {"mountain",
         [](WalkableCell& c) { c.isMountain = true; },
         std::nullopt,
         "mountain",
         "mountainDesc",
         nullptr,
         {{ground, kGrassland}, {mountain, 0}}},
        {"forest on a mountain",
         [](WalkableCell& c) { c.isMountain = c.hasForest = true; },
         std::nullopt,
         "forest",
         "forestDesc",
         "+ 1 Deckung",
         {{ground, kGrassland}, {forest, 0}}},
        {"city", [](WalkableCell&) {}, 2, "city", "cityDesc", "+ 2 Deckung", {{base, 2}}},
        {"harbor",
         [](WalkableCell& c) { c.hasRiver = true; },
         4,
         "harbor",
         "harborDesc",
         "+ 1 Deckung",
         {{base, 4}}},
        {"bunker", [](WalkableCell&) {}, 3, "bunker", "bunkerDesc", "+ 3 Deckung", {{base, 3}}},
        {"headquarters",
         [](WalkableCell&) {},
         0,
         "hqLarge",
         "headquartersDesc",
         "+ 2 Deckung",
         {{base, 0}}},
        {"airstrip",
         [](WalkableCell&) {},
         1,
         "airstrip",
         "airstripDesc",
         "+ 1 Deckung",
         {{base, 1}}},
        {"bridge",
         [](WalkableCell& c) { c.hasRoad = c.hasRiver = c.hasBridge = true; },
         std::nullopt,
         "bridge",
         "bridgeDesc",
         nullptr,
         {{ground, kTileInfoWaterGround}, {waterUnderBridge, 0}, {road, 0}}},
        {"road on fallout",
         [](WalkableCell& c) {
             // The ground slot follows the painted terrain under a road too, unlike the bridge
             // row, where the water ground replaces it.
             c.hasRoad = true;
             c.typeOfGroundTerrain = kFallout;
         },
         std::nullopt,
         "road",
         "roadDesc",
         nullptr,
         {{ground, kFallout}, {road, 0}}},
        {"strategic point",
         [](WalkableCell&) {},
         5,
         "openTerrain",
         "openTerrainDesc",
         nullptr,
         {{ground, kGrassland}}},
    };
    const GermanCover texts;
    for (const PanelCase& c : cases) {
        SCOPED_TRACE(c.name);
        WalkableCell cell;
        c.paint(cell);
        TileInfo panel;
        panel.coverShown = true;  // left over from the hex looked at before
        // A hex without a base has to clear this slot, and a hex with one has to put its own
        // picture there.
        panel.Slot(base).shown = true;
        SetTileInfo(cell, {texts, true, c.base}, panel);

        EXPECT_TRUE(panel.panelShown);
        EXPECT_EQ(panel.nameKey, c.nameKey);
        EXPECT_EQ(panel.descriptionKey, c.descriptionKey);
        // When no cover is expected only the flag is checked, since the text behind a hidden line
        // does not matter.
        EXPECT_EQ(panel.coverShown, c.coverText != nullptr);
        if (c.coverText != nullptr) {
            EXPECT_EQ(panel.coverText, c.coverText);
        }
        // Starts with hidden slots and switches on the listed ones. Comparing slot by slot then
        // catches both a missing picture and one too many: the bridge row expects exactly ground,
        // water under the bridge and road.
        TileInfo expected;
        for (const auto& [slot, picture] : c.pictures) {
            expected.Slot(slot) = {true, picture};
        }
        for (int s = 0; s < kTileInfoSlots; ++s) {
            const auto slot = static_cast<TileInfoSlot>(s);
            EXPECT_EQ(panel.Slot(slot).shown, expected.Slot(slot).shown) << "slot " << s;
            // A hidden slot may hold any picture number, so the number is compared only where the
            // slot is shown.
            if (expected.Slot(slot).shown) {
                EXPECT_EQ(panel.Slot(slot).picture, expected.Slot(slot).picture) << "slot " << s;
            }
        }
        // The separate forest-on-hill flag belongs to the "hillforest" row alone. Wrapping the key
        // in std::string compares the characters, as two plain char pointers would be compared by
        // address.
        EXPECT_EQ(panel.forestOnHillShown, std::string(c.nameKey) == "hillforest");
    }
}

TEST(TileInfo, HiddenForHolesOrWhenSwitchedOff) {
    const GermanCover texts;
    WalkableCell hole;
    hole.IsPartOfMap = false;
    TileInfo panel;
    // Set to true first, so the expected false has to come from SetTileInfo and not from the
    // default value.
    panel.panelShown = true;
    SetTileInfo(hole, {texts, true, std::nullopt}, panel);
    EXPECT_FALSE(panel.panelShown);

    WalkableCell plain;
    // The hole has just hidden the panel, so it is shown again before the second reason, the
    // switch in the context, is tried on an ordinary hex.
    panel.panelShown = true;
    SetTileInfo(plain, {texts, false, std::nullopt}, panel);
    EXPECT_FALSE(panel.panelShown);
}

// Each of these hexes is looked at right after a forest hex. The panel stays open with the
// forest's words, but no picture may remain.
TEST(TileInfo, HexesWithoutWordsKeepThePreviousTextsAndShowNoPicture) {
    const GermanCover texts;
    WalkableCell special;
    // This terrain type overrides the hill flag set below; with the default type a hill would give
    // the name "hill".
    special.terrainType = 2;
    special.hasHill = true;
    WalkableCell sea;
    sea.hasRiver = true;
    WalkableCell halfBridge;
    // Road and river without hasBridge match neither the bridge row nor the road row.
    halfBridge.hasRoad = halfBridge.hasRiver = true;
    for (const WalkableCell* cell : {&special, &sea, &halfBridge}) {
        TileInfo panel;
        WalkableCell forest;
        forest.hasForest = true;
        // Fills the panel with known words first. Without this step there would be no earlier text
        // whose survival could be checked.
        SetTileInfo(forest, {texts, true, std::nullopt}, panel);
        SetTileInfo(*cell, {texts, true, std::nullopt}, panel);
        EXPECT_TRUE(panel.panelShown);
        EXPECT_EQ(panel.nameKey, "forest");
        EXPECT_EQ(panel.coverText, "+ 1 Deckung");
        for (const TileInfoPicture& slot : panel.slots) {
            EXPECT_FALSE(slot.shown);
        }
    }
}

}  // namespace
}  // namespace hexfront
