#pragma once
// The board builder: turns a side into a board of cells, and a map document into a populated
// board, as a task spread over three frames; deletes a board; and offers the editor's
// whole-board painters. The board itself (cells and lists) is the registry's; the builder adds
// the border side groups, the record texts of the document being loaded, and the road pass.

#include <cstdint>
#include <string>
#include <string_view>

#include "mapdoc/board_borders.h"
#include "mapdoc/map_document.h"
#include "model/board_registry.h"
#include "model/model_types.h"
#include "platform/key_value_store.h"
#include "platform/result.h"
#include "platform/task.h"

namespace hexfront {

class GameRandom;
class TextLookup;

// The world-space size of a cell picture and the spacing between cells.
inline constexpr float kCellPictureWidth = 1.0f;
inline constexpr float kCellPictureHeight = 1.1547f;  // a pointy-top hexagon of width 1
inline constexpr float kSpacingX = 1.0f;
inline constexpr float kSpacingY = 1.0f;

// A road cell's picture is the set of its neighbours that have a road, one bit per direction
// in neighbour order (bit 0 East ... bit 5 SouthEast); a base on a road shows the plain road.
inline constexpr int kPlainRoadPicture = 0;

// What the match controller decides about the board being built.
struct BoardBuildOptions {
    TypeOfGame currentTypeOfGame = TypeOfGame::scenario;
    bool showGrids = true;                       // the hex outline option
    std::int32_t newMapGroundType = kGrassland;  // the editor's ground type for new maps
};

// Where a map of a mode lives: "Maps/" for the editor and scenarios, "Campaign/" for missions.
std::string MapDocumentPath(TypeOfGame mode, std::string_view mapName);

// Chooses every road cell's picture from its road neighbours: the branches toward the
// neighbours on the board that have a road, and the plain first picture on a base. Run again
// for the whole board whenever a road is built.
void SetBoardRoadTiles(BoardRegistry& board);

class BoardBuilder {
  public:
    // `canChangeMap` is the match controller's flag: false while a board is being built.
    BoardBuilder(BoardRegistry& board, Scheduler& scheduler, GameRandom& random,
                 GameRandom& cosmetic, const TextLookup& texts, bool& canChangeMap);
    BoardBuilder(const BoardBuilder&) = delete;
    BoardBuilder& operator=(const BoardBuilder&) = delete;
    ~BoardBuilder();

    BoardBuildOptions options;

    // Record texts of the document being loaded, in index order.
    MapDocument records;
    BorderGroups borderGroups;

    // Starts building a new, empty board. A side outside 1-64 is refused.
    Status BuildGrid(int size);
    // Reads the mode's document of that name, checks it whole, and only then deletes the board
    // and starts building the loaded one. A refused document leaves everything as it was. The
    // editor opens a map that breaks the board's rules, to be mended; a match refuses it.
    Status BuildLoadGame(const KeyValueStore& store, TypeOfGame mode, std::string_view mapName);
    // Deletes the board and builds the checked document (the first step of BuildLoadGame done).
    void BuildLoadedDocument(MapDocument document);
    // The building task itself; `records` holds the texts when loading.
    Task BuildGridRoutine(int size, bool isLoad);
    bool IsBuilding() const { return !buildTask_.IsDone(); }

    // Removes the board: cells, objects, road, border and record lists. A build still running is
    // stopped and another map may be chosen again. Player slots, turn counter and selection stay.
    void DeleteGrid();

    void SetGridOnTerrain(bool show);
    void SetAllGround();
    void SetAllWater();

    int GetMapWidth() const { return board_.mapWidth; }
    const BoardRegistry& GetGrid() const { return board_; }
    const HexLayout& GetMap() const { return board_.layout; }
    const std::vector<int>& GetAllEndPointsNumbers() const {
        return board_.roads.allEndPointsLocationNumbers;
    }

    // Record readers; `index` is the record's place in its family and changes nothing.
    void SetTileFromTheString(WalkableCell& cell, std::string_view text);
    void SetLocationObjectsFromTheString(std::string_view text, std::size_t index);
    void SetPlayerStartPosFromTheString(std::string_view text, std::size_t index);
    void SetUnitsFromTheString(std::string_view text, std::size_t index);
    void SetSpawnersFromTheString(std::string_view text, std::size_t index);

    // Chooses every road cell's picture from its road neighbours.
    void SetRoadTiles() { SetBoardRoadTiles(board_); }

  private:
    void CreateBoardCells(int size);
    void PrepareCells();
    void ApplyRecords();
    bool IsMapEditor() const { return options.currentTypeOfGame == TypeOfGame::mapEditor; }

    BoardRegistry& board_;
    Scheduler& scheduler_;
    GameRandom& random_;
    GameRandom& cosmetic_;
    const TextLookup& texts_;
    bool& canChangeMap_;
    TaskHandle buildTask_;
};

}  // namespace hexfront
