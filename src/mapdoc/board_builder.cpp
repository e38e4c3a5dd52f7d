/*
 * Builds boards from a bare side or from a map document. Both ways empty the old board, lower the
 * map-change flag and start the same task, which creates the cells, prepares them a frame later
 * together with any records, and raises the flag one frame after that. The task handle tells
 * whether a build is running, and deleting the board or destroying the builder stops it.
 */
#include "mapdoc/board_builder.h"

#include <utility>

#include "mapdoc/record_readers.h"
#include "platform/log.h"
#include "platform/random.h"

namespace hexfront {

std::string MapDocumentPath(TypeOfGame mode, std::string_view mapName) {
    const std::string_view folder = mode == TypeOfGame::campaign ? "Campaign/" : "Maps/";
    return std::string(folder) + std::string(mapName);
}

BoardBuilder::BoardBuilder(BoardRegistry& board, Scheduler& scheduler, GameRandom& random,
                           GameRandom& cosmetic, const TextLookup& texts, bool& canChangeMap)
    : board_(board),
      scheduler_(scheduler),
      random_(random),
      cosmetic_(cosmetic),
      texts_(texts),
      canChangeMap_(canChangeMap) {}

// The task works on this builder's members, so it must not resume once they are gone.
BoardBuilder::~BoardBuilder() {
    buildTask_.Stop();
}

Status BoardBuilder::BuildGrid(int size) {
    // The side is checked before anything is deleted, so a refused one leaves the present board
    // and any running build alone.
    if (size < kMinMapWidth || size > kMaxMapWidth) {
        return Status::Failure("A board side must lie between " + std::to_string(kMinMapWidth) +
                               " and " + std::to_string(kMaxMapWidth) + ", not " +
                               std::to_string(size));
    }
    DeleteGrid();
    // This must follow DeleteGrid, which sets the flag to true when it stops a running build.
    canChangeMap_ = false;
    buildTask_ = scheduler_.Start(BuildGridRoutine(size, false), &board_);
    return Status::Ok();
}

Status BoardBuilder::BuildLoadGame(const KeyValueStore& store, TypeOfGame mode,
                                   std::string_view mapName) {
    Result<MapDocument> document =
        OpenMapDocument(store, MapDocumentPath(mode, mapName),
                        mode == TypeOfGame::mapEditor ? MapRules::warn : MapRules::refuse);
    if (!document) {
        Log::Error("Map not loaded: " + document.error());
        return document.status();
    }
    BuildLoadedDocument(std::move(document).value());
    return Status::Ok();
}

void BoardBuilder::BuildLoadedDocument(MapDocument document) {
    DeleteGrid();
    // The records are stored after DeleteGrid, which empties them; the task then reads both the
    // side and the texts from here.
    records = std::move(document);
    canChangeMap_ = false;
    buildTask_ = scheduler_.Start(BuildGridRoutine(records.mapWidth, true), &board_);
}

Task BoardBuilder::BuildGridRoutine(int size, bool isLoad) {
    CreateBoardCells(size);
    co_await NextFrame();

    PrepareCells();
    if (isLoad) {
        ApplyRecords();
    }
    board_.RefreshPlayerCount(texts_);
    co_await NextFrame();

    canChangeMap_ = true;
}

void BoardBuilder::CreateBoardCells(int size) {
    // The side was checked before the task started; CreateCells refuses only sides below 1.
    if (!board_.CreateCells(size).ok()) {
        return;
    }
    board_.layout = HexLayout{kCellPictureWidth * kSpacingX, kCellPictureHeight * kSpacingY, {}};
    Log::Info("Board of side " + std::to_string(size) + ": " +
              std::to_string(board_.shape.CellCount()) + " cells");
}

void BoardBuilder::PrepareCells() {
    for (const auto& cell : board_.grid) {
        cell->typeOfGroundTerrain = options.newMapGroundType;
        // The random choices for the look of the ground draw from cosmetic_, not from random_.
        cell->AddTile(board_.roads, cosmetic_);
        cell->view.ground.flipX = cosmetic_.Coin();
        ShowCellOutline(*cell, options.showGrids, IsMapEditor());
    }
    borderGroups = ComputeBorderGroups(board_.shape);
}

// Tiles come first and the road pass last, because the pictures depend on which cells have roads
// and locations once all records are read.
void BoardBuilder::ApplyRecords() {
    const std::size_t cells = board_.grid.size();
    // Records pair with cells by index, and the shorter list ends the loop: with 19 cells and 18
    // records the last cell keeps its prepared ground, and a 20th record would be ignored.
    for (std::size_t i = 0; i < cells && i < records.tileRecords.size(); ++i) {
        SetTileFromTheString(*board_.grid[i], records.tileRecords[i]);
    }
    for (std::size_t i = 0; i < records.locationRecords.size(); ++i) {
        SetLocationObjectsFromTheString(records.locationRecords[i], i);
    }
    for (std::size_t i = 0; i < records.playerStartPosRecords.size(); ++i) {
        SetPlayerStartPosFromTheString(records.playerStartPosRecords[i], i);
    }
    for (std::size_t i = 0; i < records.unitRecords.size(); ++i) {
        SetUnitsFromTheString(records.unitRecords[i], i);
    }
    for (std::size_t i = 0; i < records.spawnerRecords.size(); ++i) {
        SetSpawnersFromTheString(records.spawnerRecords[i], i);
    }
    SetRoadTiles();
}

void BoardBuilder::DeleteGrid() {
    // A build stopped half way will never reach its last step, so it hands the flag back here:
    // with no build running, the screens may choose another map.
    if (IsBuilding()) {
        buildTask_.Stop();
        canChangeMap_ = true;
    }
    buildTask_ = TaskHandle();
    board_.ClearBoard();
    board_.layout = HexLayout{};
    borderGroups.Clear();
    records = MapDocument{};
    board_.RefreshPlayerCount(texts_);
}

void BoardBuilder::SetGridOnTerrain(bool show) {
    // The choice is kept in the options so that the next board built shows the same outlines.
    options.showGrids = show;
    for (const auto& cell : board_.grid) {
        ShowCellOutline(*cell, show, IsMapEditor());
    }
}

void BoardBuilder::SetAllGround() {
    for (const auto& cell : board_.grid) {
        cell->ResetValues(board_.roads, cosmetic_);
    }
}

void BoardBuilder::SetAllWater() {
    for (const auto& cell : board_.grid) {
        cell->ResetValues(board_.roads, cosmetic_);
        // Unlike SetAllGround, this also takes away the location standing on each cell.
        board_.RemoveLocationHere(cell->myPoint);
        cell->SetWater(0, board_.roads, cosmetic_);
    }
}

// Each picture depends on the neighbours' roads, so one new road can change the cells around it as
// well. Only hasRoad and locations are read and only pictures are written, so the order of the
// list does not matter.
void SetBoardRoadTiles(BoardRegistry& board) {
    for (WalkableCell* cell : board.roads.listOfRoads) {
        int picture = kPlainRoadPicture;
        if (!board.HasLocationWithPoint(cell->myPoint)) {
            for (std::size_t d = 0; d < kHexDirections.size(); ++d) {
                const WalkableCell* next =
                    board.GetCellWithPoint(cell->myPoint + kHexDirections[d]);
                // Null means there is no cell that way, as at the board's edge. A neighbour under
                // a base still counts if it has a road.
                if (next != nullptr && next->hasRoad) {
                    // Roads in directions 0 and 3 give 1 + 8 = 9, and roads on all six sides give
                    // 63. No road neighbour leaves 0, the same picture a base gets.
                    picture |= 1 << d;
                }
            }
        }
        cell->view.road.picture = picture;
    }
}

}  // namespace hexfront
