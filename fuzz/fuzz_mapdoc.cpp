// Feeds arbitrary bytes to the map document reader as a map file, and every document it accepts
// to the board builder, then saves the board and reads it back: whatever a shared map holds, the
// game refuses it with a message or builds a board, and never crashes, leaks or misbehaves. The
// same bytes also go to every record reader as one record, since the readers must stay calm on
// any text even where the document check would have refused it.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "fuzz_support.h"
#include "mapdoc/board_builder.h"
#include "mapdoc/map_document.h"
#include "mapdoc/map_saving.h"
#include "model/board_registry.h"
#include "platform/data_folder.h"
#include "platform/key_value_store.h"
#include "platform/random.h"
#include "platform/task.h"
#include "platform/text_lookup.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    hexfront::fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace hexfront;
    const DataFolder& folder = fuzz::ScratchDataFolder();
    const KeyValueStore store(folder);
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (!folder.WriteBytes("Maps/Fuzzed", bytes).ok()) {
        return 0;
    }

    BoardRegistry board;
    Scheduler scheduler;
    GameRandom random(1);
    GameRandom cosmetic(2);
    NoTexts texts;
    bool canChangeMap = true;
    BoardBuilder builder(board, scheduler, random, cosmetic, texts, canChangeMap);

    if (builder.BuildGrid(2).ok() && scheduler.RunUntil([&] { return canChangeMap; }, 10)) {
        builder.SetTileFromTheString(*board.grid.front(), bytes);
        builder.SetLocationObjectsFromTheString(bytes, 0);
        builder.SetPlayerStartPosFromTheString(bytes, 0);
        builder.SetUnitsFromTheString(bytes, 0);
        builder.SetSpawnersFromTheString(bytes, 0);
        builder.SetRoadTiles();
    }

    if (!builder.BuildLoadGame(store, TypeOfGame::scenario, "Fuzzed").ok()) {
        return 0;
    }
    if (!scheduler.RunUntil([&] { return canChangeMap; }, 10)) {
        std::abort();  // a checked document always finishes building
    }
    builder.SetRoadTiles();
    if (!SaveMapInFile(store, board, "Fuzzed").ok()) {
        return 0;
    }
    canChangeMap = true;
    if (!builder.BuildLoadGame(store, TypeOfGame::mapEditor, "Fuzzed.txt").ok()) {
        std::abort();  // what the game saved, it must load
    }
    scheduler.RunUntil([&] { return canChangeMap; }, 10);
    return 0;
}
