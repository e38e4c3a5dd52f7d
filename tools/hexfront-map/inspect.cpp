/*
 * Builds the board from a map document and writes it out as indented JSON, so the result shows
 * what the builder made of the records and not just the records. The document is read first, then
 * the builder runs on a scheduler until the board is ready, and then the cells and the four object
 * families are written through their record tables. A failed read or an unfinished build comes
 * back as a failure.
 */
#include "inspect.h"

#include <nlohmann/json.hpp>
#include <type_traits>
#include <variant>

#include "mapdoc/board_builder.h"
#include "mapdoc/map_document.h"
#include "mapdoc/record_tables.h"
#include "model/board_registry.h"
#include "platform/random.h"
#include "platform/task.h"
#include "platform/text_lookup.h"

namespace hexfront::maptool {
namespace {

using Json = nlohmann::ordered_json;

// Each field of the object's record under its name, integers as numbers, booleans as booleans,
// texts as strings.
template <typename Object, typename Context>
void AddRecordFields(Json& json, const RecordTable<Object, Context>& table, const Object& object) {
    ForEachRecordField(table, object, [&](const RecordFieldSpec& spec, const FieldValue& value) {
        // The JSON type keeps insertion order, so fields come out in the order the table visits
        // them. A name already present is overwritten.
        Json& field = json[std::string(spec.name)];
        std::visit(
            [&](auto held) {
                // Taking held by value strips const and reference, which this type comparison
                // relies on.
                if constexpr (std::is_same_v<decltype(held), std::string_view>) {
                    field = std::string(held);
                } else {
                    field = held;
                }
            },
            value);
    });
}

// The list holds pointers, none of them null, to exactly the object type of the table.
template <typename List, typename Object, typename Context>
Json FamilyArray(const RecordTable<Object, Context>& table, const List& list) {
    Json array = Json::array();
    for (const auto& object : list) {
        Json json = Json::object();
        AddRecordFields(json, table, *object);
        array.push_back(std::move(json));
    }
    return array;
}

Json BoardJson(const BoardRegistry& board) {
    Json cells = Json::array();
    for (const auto& cell : board.grid) {
        Json object = Json::object();
        // These four come from the cell and the roads; the tile's record fields follow them in the
        // same object.
        object["numberInGrid"] = cell->numberInGrid;
        object["x"] = cell->myPoint.x;
        object["y"] = cell->myPoint.y;
        object["isBorderCell"] = board.roads.IsBorderCell(cell->numberInGrid);
        AddRecordFields(object, TileTable(), *cell);
        cells.push_back(std::move(object));
    }
    Json out = Json::object();
    out["mapWidth"] = board.mapWidth;
    out["numberOfPlayers"] = board.GetNumberOfPlayerPos();
    out["cells"] = std::move(cells);
    out["locations"] = FamilyArray(LocationTable(), board.listOfLocations);
    out["playerStartPositions"] = FamilyArray(PlayerStartPosTable(), board.listOfPlayerStartPos);
    out["units"] = FamilyArray(UnitTable(), board.listOfUnitsCharacters);
    out["spawners"] = FamilyArray(SpawnerTable(), board.listOfUnitSpawners);
    return out;
}

}  // namespace

Result<std::string> InspectMapDocument(const KeyValueDocument& document, std::uint64_t seed) {
    Result<MapDocument> records = ReadMapDocument(document);
    if (!records) {
        return Result<std::string>::Failure(records.error());
    }
    BoardRegistry board;
    Scheduler scheduler;
    GameRandom random(seed);
    // A separate generator keeps cosmetic draws from advancing the main sequence.
    GameRandom cosmetic(seed + 1);
    NoTexts texts;
    bool canChangeMap = false;
    BoardBuilder builder(board, scheduler, random, cosmetic, texts, canChangeMap);
    builder.options.currentTypeOfGame = TypeOfGame::mapEditor;
    builder.BuildLoadedDocument(std::move(records).value());
    // The build goes on in scheduled steps, and canChangeMap turning true marks its end. Writing
    // the board before that could show it half built.
    if (!scheduler.RunUntil([&] { return canChangeMap; }, 10)) {
        return Result<std::string>::Failure("the board did not finish building");
    }
    return BoardJson(board).dump(2);
}

}  // namespace hexfront::maptool
