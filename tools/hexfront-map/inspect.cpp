#include "inspect.h"

#include <nlohmann/json.hpp>

#include "mapdoc/board_builder.h"
#include "mapdoc/map_document.h"
#include "mapdoc/record_fields.h"
#include "mapdoc/record_writers.h"
#include "model/board_registry.h"
#include "platform/random.h"
#include "platform/task.h"
#include "platform/text_lookup.h"

namespace hexfront::maptool {
namespace {

using Json = nlohmann::ordered_json;

// The tool shows no labels, so it needs no translations.
class NoTexts : public TextLookup {
  public:
    std::string GetLocalizedValue(std::string_view) const override {
        return std::string(kLocalizedTextNotFound);
    }
};

// One record as an object: each field under its name, integers as numbers, booleans as
// booleans, texts as strings.
Json RecordObject(const RecordFamily& family, const std::string& record) {
    const RecordFieldList fields(record);
    Json object = Json::object();
    for (std::size_t i = 0; i < family.fields.size(); ++i) {
        const RecordFieldSpec& spec = family.fields[i];
        switch (spec.kind) {
            case RecordFieldKind::integer:
                object[std::string(spec.name)] = fields.ParsedInt(i).value_or(0);
                break;
            case RecordFieldKind::boolean:
                object[std::string(spec.name)] = fields.Bool(i);
                break;
            case RecordFieldKind::text:
                object[std::string(spec.name)] = std::string(fields[i]);
                break;
        }
    }
    return object;
}

template <typename List>
Json FamilyArray(const RecordFamily& family, const List& list) {
    Json array = Json::array();
    for (const auto& object : list) {
        array.push_back(RecordObject(family, GetObjectInSaveFormat(*object)));
    }
    return array;
}

Json BoardJson(const BoardRegistry& board) {
    Json cells = Json::array();
    for (const auto& cell : board.grid) {
        Json object = Json::object();
        object["numberInGrid"] = cell->numberInGrid;
        object["x"] = cell->myPoint.x;
        object["y"] = cell->myPoint.y;
        object["isBorderCell"] = board.roads.IsBorderCell(cell->numberInGrid);
        object.update(RecordObject(TileRecords(), GetObjectInSaveFormat(*cell)));
        cells.push_back(std::move(object));
    }
    Json out = Json::object();
    out["mapWidth"] = board.mapWidth;
    out["numberOfPlayers"] = board.GetNumberOfPlayerPos();
    out["cells"] = std::move(cells);
    out["locations"] = FamilyArray(LocationRecords(), board.listOfLocations);
    out["playerStartPositions"] = FamilyArray(PlayerStartPosRecords(), board.listOfPlayerStartPos);
    out["units"] = FamilyArray(UnitRecords(), board.listOfUnitsCharacters);
    out["spawners"] = FamilyArray(SpawnerRecords(), board.listOfUnitSpawners);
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
    GameRandom cosmetic(seed + 1);
    NoTexts texts;
    bool canChangeMap = false;
    BoardBuilder builder(board, scheduler, random, cosmetic, texts, canChangeMap);
    builder.options.currentTypeOfGame = TypeOfGame::mapEditor;
    builder.BuildLoadedDocument(std::move(records).value());
    if (!scheduler.RunUntil([&] { return canChangeMap; }, 10)) {
        return Result<std::string>::Failure("the board did not finish building");
    }
    return BoardJson(board).dump(2);
}

}  // namespace hexfront::maptool
