/*
 * Turns the map maker's tool choices and pointer strokes into changes of the board, and takes them
 * back again. The Press methods set the mode, StrokeOverCell reads it to paint, select or place
 * units on a cell and its mirror images, and SettleCell then removes what the new terrain cannot
 * hold. BeginStroke keeps a document of the board before the stroke, and EndStroke records it in
 * history_ if the board has changed. Undo and Redo swap the present board for a recorded one,
 * which Restore rebuilds.
 */
#include "editor/map_editor.h"

#include <algorithm>
#include <utility>

#include "model/unit_catalogue.h"
#include "platform/random.h"
#include "platform/text_lookup.h"
#include "rules/movement_costs.h"

namespace hexfront {
namespace {

// Whether a unit of that class may stand on the cell, as a match would hold it to.
bool CanStandOn(const BoardRegistry& board, const WalkableCell& cell, TypeOfUnit type) {
    // Ground and naval units depend on the terrain, and for naval ones a harbour on the cell
    // counts too. The rest need only a cell that is part of the map.
    switch (MovementClassOf(type)) {
        case MovementClass::ground:
            return GroundTerrainAllowsMove(cell);
        case MovementClass::naval:
            return NavalTerrainAllowsMove(cell, board.HasHarbor(cell.myPoint));
        case MovementClass::air:
        case MovementClass::none:
            break;
    }
    return cell.IsPartOfMap;
}

}  // namespace

// buildClock_ and canChangeMap_ are handed to builder_, so they must stay declared before it in
// the class: members are built in that order. The board, store, texts and random sources are kept
// by reference and must outlive the editor.
MapEditor::MapEditor(BoardRegistry& board, const KeyValueStore& store, const TextLookup& texts,
                     GameRandom& random, GameRandom& cosmetic)
    : board_(board),
      store_(store),
      texts_(texts),
      random_(random),
      cosmetic_(cosmetic),
      builder_(board, buildClock_, random, cosmetic, texts, canChangeMap_) {
    builder_.options.currentTypeOfGame = TypeOfGame::mapEditor;
    // A map names players 1 to 8; which of them play is chosen when a match is set up.
    board_.playersInfo.assign(kMaxPlayerStartPositions, PlayerInfo{});
    board_.RefreshPlayerCount(texts_);
}

// Drives the editor's own clock inside the call, so a build goes on without waiting for the game's
// frames.
void MapEditor::WaitForBuild() {
    buildClock_.RunUntil([&] { return !builder_.IsBuilding(); }, 10);
}

void MapEditor::Refuse(std::string_view key) {
    // The key is looked up here, so message holds text ready to show.
    message = texts_.GetLocalizedValue(key);
}

// ---- Tools -------------------------------------------------------------------------------------

void MapEditor::HideObjectPanels() {
    basePanel.shown = false;
    unitPanel.shown = false;
    spawnerPanel.shown = false;
}

void MapEditor::PressSelectedTypeOfTileToDraw(int tool) {
    // A number outside the tools changes nothing: the mode and the panels stay as they were.
    if (tool < 0 || tool >= kEditorToolCount) {
        return;
    }
    unitsPanelShown = false;
    HideObjectPanels();
    typeOfTileToDraw = tool;
    isSelectTile = tool == kToolSelect;
    isDrawingTile = !isSelectTile;
    isDrawingUnits = false;
    if (isDrawingTile) {
        if (tool >= kToolGrassland && tool <= kToolFallout) {
            // Relies on the three terrain tools having consecutive numbers: desert, 18, gives 18 -
            // 17 = 1.
            typeOfTerrainSelectedToBeGenerated = tool - kToolGrassland;
        }
        selectedCell.reset();
    }
    markedToolButton = tool;
    markedUnitButton = -1;
}

void MapEditor::PressSelectUnitToDraw(int unitID) {
    // An unknown unit leaves the current mode in place.
    if (FindUnitKind(unitID) == nullptr) {
        return;
    }
    HideObjectPanels();
    // The field is shared with the tools: it holds a unit ID while isDrawingUnits is set and a
    // tool number otherwise, so the flags must change with it.
    typeOfTileToDraw = unitID;
    isDrawingUnits = true;
    isDrawingTile = false;
    isSelectTile = false;
    selectedCell.reset();
    markedToolButton = -1;
    // Clears the button mark, so SelectUnitToDrawSelection has to be called after this for its
    // mark to stay.
    markedUnitButton = -1;
}

void MapEditor::BeginStroke() {
    // A second call within a stroke keeps the first document, so the undo step reaches back to the
    // start of the stroke.
    if (!strokeStart_) {
        strokeStart_ = BoardAsDocument(board_);
    }
}

void MapEditor::StrokeOverCell(HexPoint p) {
    if (board_.GetCellWithPoint(p) == nullptr) {
        return;
    }
    if (isDrawingTile) {
        ApplyToolWithMirror(p);
    } else if (isSelectTile) {
        SelectCell(p);
    } else if (isDrawingUnits) {
        PlaceUnit(typeOfTileToDraw, p, -1);
        for (const MirrorImage& image : MirrorImages(p, mirror)) {
            // Looked up only after the placing above, because the owner of the unit now on the
            // cell decides the owners of its mirrored copies. With no unit there, -1 leaves the
            // owner to AddUnit.
            const UnitCharacter* placed = board_.GetAnyUnitWithPoint(p);
            PlaceUnit(typeOfTileToDraw, image.point,
                      placed != nullptr ? MirroredOwner(placed->belongToPlayer, image.map) : -1);
        }
    }
}

void MapEditor::EndStroke() {
    if (!strokeStart_) {
        return;
    }
    MapDocument before = std::move(*strokeStart_);
    // Moving the document out does not empty the optional, so it is reset here; otherwise the next
    // BeginStroke would take the stroke as still open.
    strokeStart_.reset();
    // A stroke that changed nothing, such as a selection, must not be recorded: Record would also
    // clear the redo list.
    if (BoardAsDocument(board_) != before) {
        history_.Record(std::move(before));
    }
}

void MapEditor::ReleaseOverCell(HexPoint p) {
    // Does nothing when a stroke is already open, so a drag over three cells and its release still
    // make one undo step.
    BeginStroke();
    StrokeOverCell(p);
    EndStroke();
}

void MapEditor::ApplyToolWithMirror(HexPoint p) {
    ApplyTool(typeOfTileToDraw, p);
    // The whole-board tools are their own mirror.
    if (typeOfTileToDraw == kToolAllGround || typeOfTileToDraw == kToolAllWater) {
        return;
    }
    for (const MirrorImage& image : MirrorImages(p, mirror)) {
        ApplyTool(typeOfTileToDraw, image.point);
    }
}

void MapEditor::ApplyTool(int tool, HexPoint p) {
    WalkableCell* cell = board_.GetCellWithPoint(p);
    if (cell == nullptr) {
        return;
    }
    // A hex taken off the map holds no wood or road: the map would lose them when it is read.
    if (!cell->IsPartOfMap && (tool == kToolForest || tool == kToolRoad)) {
        return;
    }
    RoadLists& roads = board_.roads;
    const auto clear = [&] { cell->ResetValues(roads, cosmetic_); };
    const auto dropBase = [&] { board_.RemoveLocationHere(p); };
    switch (tool) {
        case kToolAddTile:
            cell->AddTile(roads, cosmetic_);
            break;
        case kToolRemoveTile:
            // Base, spawner and start position go here; units on the cell are left to SettleCell
            // below.
            cell->RemoveTile(roads, cosmetic_);
            dropBase();
            board_.RemoveSpawnerHere(p);
            board_.RemovePlayerStartPosHere(p, texts_);
            break;
        case kToolClear:
            clear();
            dropBase();
            board_.RemoveSpawnerHere(p);
            break;
        case kToolHill:
            // Hill, water and mountain reset the cell before setting the new terrain; forest and
            // road are set without that reset.
            clear();
            dropBase();
            cell->SetHill(0, cosmetic_);
            break;
        case kToolForest:
            dropBase();
            cell->SetForest(0, cosmetic_);
            break;
        case kToolRoad:
            cell->SetRoad(roads);
            break;
        case kToolWater:
            clear();
            dropBase();
            cell->SetWater(0, roads, cosmetic_);
            break;
        case kToolMountain:
            clear();
            dropBase();
            cell->SetMountain(cosmetic_);
            break;
        case kToolHeadquarters:
            // As with the other base tools, the old base goes first, so the new one replaces it.
            dropBase();
            board_.AddHQ(p, cosmetic_);
            break;
        case kToolAirstrip:
            dropBase();
            board_.AddAirstrip(p, cosmetic_);
            break;
        case kToolCity:
            dropBase();
            board_.AddCity(p, cosmetic_);
            break;
        case kToolFortifiedBunker:
            dropBase();
            board_.AddFortifiedBunker(p, cosmetic_);
            break;
        case kToolAddStartPos:
            // At the limit, or on a cell that already has a start position, the tool does nothing.
            if (board_.GetNumberOfPlayerPos() < kMaxPlayerStartPositions &&
                !board_.HasPlayerStartWithPoint(p)) {
                board_.AddPlayerStatPos(p, texts_);
            }
            break;
        case kToolRemoveStartPos:
            board_.RemovePlayerStartPosHere(p, texts_);
            break;
        case kToolRemoveUnit:
            board_.RemoveUnit(p);
            break;
        case kToolHarbor:
            dropBase();
            board_.AddHarbor(p, cosmetic_);
            break;
        case kToolStrategicPoint:
            dropBase();
            board_.AddStrategicPoint(p, cosmetic_);
            break;
        case kToolGrassland:
            cell->SetGrassland(cosmetic_);
            break;
        case kToolDesert:
            cell->SetDesert(cosmetic_);
            break;
        case kToolFallout:
            cell->SetFallout(cosmetic_);
            break;
        case kToolSpawner:
            board_.RemoveSpawnerHere(p);
            board_.AddUnitSpawner(p, cosmetic_);
            break;
        case kToolAllGround:
            builder_.SetAllGround();
            break;
        case kToolAllWater:
            builder_.SetAllWater();
            break;
        default:
            // Numbers without a case, such as the select tool, leave before any settling or road
            // work.
            return;
    }
    if (tool == kToolAllGround || tool == kToolAllWater) {
        // The whole-board tools work on more than p, so every cell has to be settled.
        for (const auto& each : board_.grid) {
            SettleCell(each->myPoint);
        }
    } else {
        SettleCell(p);
    }
    // Done last, when the terrain and the settled cells are final for this tool.
    builder_.SetRoadTiles();
}

void MapEditor::SettleCell(HexPoint p) {
    const WalkableCell* cell = board_.GetCellWithPoint(p);
    if (cell == nullptr) {
        return;
    }
    // A unit, a base or a spawner left on terrain that cannot hold it would make a map no match
    // can start: what the new terrain cannot hold goes with the old terrain.
    for (UnitCharacter* unit : {board_.GetUnitAirWithPoint(p), board_.GetUnitGroundWithPoint(p)}) {
        // Either lookup may give null. Since ApplyTool drops a base before settling, a naval unit
        // whose harbour has just gone is judged without it.
        if (unit != nullptr && !CanStandOn(board_, *cell, unit->typeOfUnit)) {
            board_.DestroyUnitAndPassengers(*unit);
        }
    }
    if (const Location* base = board_.GetLocationWithPoint(p);
        base != nullptr && !base->isHarbor() && !GroundTerrainAllowsMove(*cell)) {
        board_.RemoveLocationHere(p);
    }
    if (const SpawnerPoint* spawner = board_.GetSpawnerWithPoint(p)) {
        const UnitKind* kind = FindUnitKind(spawner->GetUnitID_normalized());
        // A spawner is held to the terrain of the unit it spawns, and one with an unknown unit is
        // removed as well.
        if (kind == nullptr || !CanStandOn(board_, *cell, kind->typeOfUnit)) {
            board_.RemoveSpawnerHere(p);
        }
    }
}

void MapEditor::PlaceUnit(int unitID, HexPoint p, int ownerEntry) {
    const WalkableCell* cell = board_.GetCellWithPoint(p);
    const UnitKind* kind = FindUnitKind(unitID);
    // A unit that cannot stand on the cell is not placed, and what stood there stays.
    if (cell == nullptr || kind == nullptr || !CanStandOn(board_, *cell, kind->typeOfUnit)) {
        return;
    }
    UnitCharacter* unit = board_.AddUnit(unitID, p, random_);
    // An ownerEntry of -1 keeps the owner AddUnit gave; 0 is a real entry, nobody, and is set like
    // the others.
    if (unit != nullptr && ownerEntry >= 0) {
        unit->belongToPlayer = ownerEntry;
    }
}

// ---- Undo --------------------------------------------------------------------------------------

bool MapEditor::Undo() {
    // The present board goes along so that Redo can return to it. With nothing to undo, the
    // history and the board stay untouched.
    std::optional<MapDocument> back = history_.Undo(BoardAsDocument(board_));
    if (!back) {
        return false;
    }
    Restore(std::move(*back));
    return true;
}

bool MapEditor::Redo() {
    std::optional<MapDocument> forward = history_.Redo(BoardAsDocument(board_));
    if (!forward) {
        return false;
    }
    Restore(std::move(*forward));
    return true;
}

void MapEditor::Restore(MapDocument document) {
    // Width 0 stands for having no board, so undoing the first generated map clears the grid
    // instead of building one.
    if (document.mapWidth == 0) {
        builder_.DeleteGrid();
    } else {
        builder_.BuildLoadedDocument(std::move(document));
        // The build must be over before HasBoard and SelectCell below read the board.
        WaitForBuild();
    }
    editButtonsShown = board_.HasBoard();
    HideObjectPanels();
    if (selectedCell && isSelectTile) {
        // The panels described the old board, so the selected cell is read afresh, but only while
        // the select tool is in use.
        SelectCell(*selectedCell);
    }
}

}  // namespace hexfront
