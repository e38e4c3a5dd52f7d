#pragma once
// An editor on a board of its own, in a temporary data folder.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "editor/map_editor.h"
#include "mapdoc/map_saving.h"
#include "model/board_registry.h"
#include "platform/data_folder.h"
#include "platform/key_value_store.h"
#include "platform/random.h"
#include "platform/text_lookup.h"
#include "support/temp_dir.h"

namespace hexfront::testing {

class EditorTest : public ::testing::Test {
  protected:
    // A new board of that side, built with the generate panel.
    void Generate(int side) {
        editor.sizeField = std::to_string(side);
        editor.PressGenerateMap();
        ASSERT_TRUE(board.HasBoard());
    }
    // One release of the pointer with the tool over p.
    void Paint(int tool, HexPoint p) {
        editor.PressSelectedTypeOfTileToDraw(tool);
        editor.ReleaseOverCell(p);
    }
    void PlaceUnit(int unitID, HexPoint p) {
        editor.PressSelectUnitToDraw(unitID);
        editor.ReleaseOverCell(p);
    }
    void Select(HexPoint p) {
        editor.PressSelectedTypeOfTileToDraw(kToolSelect);
        editor.ReleaseOverCell(p);
    }
    WalkableCell& CellAt(HexPoint p) { return *board.GetCellWithPoint(p); }
    MapDocument Document() const { return BoardAsDocument(board); }

    TempDir dir;
    DataFolder folder{dir.path()};
    KeyValueStore store{folder};
    KeysAsTexts texts;
    GameRandom random{7};
    GameRandom cosmetic{8};
    BoardRegistry board;
    MapEditor editor{board, store, texts, random, cosmetic};
};

// Where two documents part: the family, the record and both texts; empty when they are the same.
inline std::string FirstDifference(const MapDocument& a, const MapDocument& b) {
    if (a.mapWidth != b.mapWidth) {
        return "mapWidth " + std::to_string(a.mapWidth) + " vs " + std::to_string(b.mapWidth);
    }
    const auto family = [](const char* name, const std::vector<std::string>& x,
                           const std::vector<std::string>& y) -> std::string {
        for (std::size_t i = 0; i < std::max(x.size(), y.size()); ++i) {
            if (i >= x.size() || i >= y.size() || x[i] != y[i]) {
                return std::string(name) + " " + std::to_string(i) + ": " +
                       (i < x.size() ? x[i] : "(none)") + " vs " + (i < y.size() ? y[i] : "(none)");
            }
        }
        return {};
    };
    for (const std::string& found :
         {family("tile", a.tileRecords, b.tileRecords),
          family("base", a.locationRecords, b.locationRecords),
          family("start", a.playerStartPosRecords, b.playerStartPosRecords),
          family("unit", a.unitRecords, b.unitRecords),
          family("spawner", a.spawnerRecords, b.spawnerRecords)}) {
        if (!found.empty()) {
            return found;
        }
    }
    return {};
}

// Kinds used across the tests.
inline constexpr int kTankKind = 11;      // a German heavy tank
inline constexpr int kInfantryKind = 20;  // an American infantry squad
inline constexpr int kFighterKind = 12;   // a German fighter
inline constexpr int kBattleshipKind = 41;

}  // namespace hexfront::testing
