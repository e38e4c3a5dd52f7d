#include "editor/map_editor.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <utility>

#include "mapdoc/map_saving.h"
#include "model/unit_catalogue.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/text_lookup.h"
#include "rules/combat_values.h"
#include "rules/movement_costs.h"

namespace hexfront {
namespace {

constexpr std::string_view kMapsFolder = "Maps";
// Longer names are no title anyone reads in a list, and some file systems refuse them.
constexpr std::size_t kLongestSaveName = 100;

std::optional<int> WholeNumber(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
        return std::nullopt;
    }
    return value;
}

bool IsReservedName(std::string_view name) {
    std::string upper(name);
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    constexpr std::array<std::string_view, 4> kDevices = {"CON", "PRN", "AUX", "NUL"};
    if (std::find(kDevices.begin(), kDevices.end(), upper) != kDevices.end()) {
        return true;
    }
    return upper.size() == 4 && (upper.starts_with("COM") || upper.starts_with("LPT")) &&
           upper[3] >= '1' && upper[3] <= '9';
}

// Whether a unit of that class may stand on the cell, as a match would hold it to.
bool CanStandOn(const BoardRegistry& board, const WalkableCell& cell, TypeOfUnit type) {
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

// The cell's terrain made like another's: the painters put on what the other shows.
void PaintLike(const WalkableCell& from, WalkableCell& to, RoadLists& roads, GameRandom& cosmetic) {
    to.typeOfGroundTerrain = from.typeOfGroundTerrain;
    if (from.IsPartOfMap) {
        to.AddTile(roads, cosmetic);
    } else {
        to.RemoveTile(roads, cosmetic);
    }
    if (from.hasRiver) {
        to.SetWater(0, roads, cosmetic);
    }
    if (from.hasHill) {
        to.SetHill(from.usefullValue, cosmetic);
    }
    if (from.isMountain) {
        to.SetMountain(cosmetic);
    }
    if (from.hasForest) {
        to.SetForest(from.usefullValue, cosmetic);
    }
    if (from.hasRoad) {
        to.SetRoad(roads);
    }
    to.hasMud = from.hasMud;
}

}  // namespace

int EditorMapSize(std::string_view sizeField) {
    const std::optional<int> size = WholeNumber(sizeField);
    if (!size) {
        return kDefaultEditorMapSize;
    }
    return std::clamp(*size, kSmallestEditorMapSize, kLargestEditorMapSize);
}

int SpawnerFieldValue(std::string_view text) {
    return WholeNumber(text).value_or(1);
}

std::string SaveNameProblem(std::string_view name) {
    constexpr std::string_view kRefused = "./\\<>:\"|?*";
    const bool badCharacter = std::any_of(name.begin(), name.end(), [&](char c) {
        return static_cast<unsigned char>(c) < 0x20 || c == 0x7f ||
               kRefused.find(c) != std::string_view::npos;
    });
    const bool badEnds = name.empty() || name.front() == ' ' || name.back() == ' ';
    if (badCharacter || badEnds || name.size() > kLongestSaveName || IsReservedName(name)) {
        return "errorMapName";
    }
    return {};
}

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

template <typename Change>
void MapEditor::AsOneStep(Change&& change) {
    MapDocument before = BoardAsDocument(board_);
    change();
    if (BoardAsDocument(board_) != before) {
        history_.Record(std::move(before));
    }
}

void MapEditor::WaitForBuild() {
    buildClock_.RunUntil([&] { return !builder_.IsBuilding(); }, 10);
}

void MapEditor::Refuse(std::string_view key) {
    message = texts_.GetLocalizedValue(key);
}

// ---- Generating, saving, loading ---------------------------------------------------------------

void MapEditor::PressGenerateMap() {
    const int size = EditorMapSize(sizeField);
    sizeField = std::to_string(size);
    if (typeOfTerrainSelectedToBeGenerated >= 0) {
        builder_.options.newMapGroundType = typeOfTerrainSelectedToBeGenerated;
    }
    AsOneStep([&] {
        builder_.DeleteGrid();
        // The size rule keeps the side within what the builder takes.
        (void)builder_.BuildGrid(size);
        WaitForBuild();
    });
    HideObjectPanels();
    selectedCell.reset();
    editButtonsShown = true;
}

void MapEditor::PressEditMapStuff() {
    unitsPanelShown = false;
    terrainToolsShown = !terrainToolsShown;
}

void MapEditor::PressAddUnitsStuff() {
    terrainToolsShown = false;
    unitsPanelShown = !unitsPanelShown;
}

void MapEditor::ListMaps(EditorMapListPanel& panel) {
    mapsSavedFiles.clear();
    Result<std::vector<std::string>> files = store_.ListDocuments(kMapsFolder);
    if (!files) {
        Log::Error("Maps not listed: " + files.error());
    } else {
        for (std::string& file : files.value()) {
            // A name with two or more dots is somebody's own file (a backup, a copy): it is
            // neither listed nor touched.
            if (std::count(file.begin(), file.end(), '.') <= 1) {
                mapsSavedFiles.push_back(std::move(file));
            }
        }
    }
    panel.entries.clear();
    for (const std::string& file : mapsSavedFiles) {
        panel.entries.push_back(file.substr(0, file.find('.')));
    }
    panel.markedEntry = -1;
}

void MapEditor::PressSaveMap() {
    loadPanel.shown = false;
    loadButtonShown = false;
    ListMaps(savePanel);
    savePanel.shown = true;
    isNameEditing = false;
}

void MapEditor::PressMapInfoSaveAs(int index) {
    if (index >= 0 && index < static_cast<int>(savePanel.entries.size())) {
        saveNameField = savePanel.entries[static_cast<std::size_t>(index)];
    }
}

Status MapEditor::PressSave() {
    const std::string name = saveNameField.empty() ? std::string(kDefaultSaveName) : saveNameField;
    message.clear();
    if (const std::string problem = SaveNameProblem(name); !problem.empty()) {
        Refuse(problem);
        return Status::Failure("The map name " + name + " cannot be used");
    }
    if (store_.DocumentExists(EditorMapPath(name))) {
        pendingSaveName_ = name;
        replaceQuestionShown = true;
        return Status::Failure("A map named " + name + " exists: replacing it waits for an answer");
    }
    return WriteMap(name);
}

Status MapEditor::PressConfirmReplace() {
    if (!replaceQuestionShown) {
        return Status::Failure("No save is waiting for an answer");
    }
    replaceQuestionShown = false;
    return WriteMap(std::exchange(pendingSaveName_, {}));
}

void MapEditor::PressCancelReplace() {
    replaceQuestionShown = false;
    pendingSaveName_.clear();
}

Status MapEditor::WriteMap(const std::string& name) {
    if (Status saved = SaveMapInFile(store_, board_, name); !saved) {
        Refuse("errorSaveMap");
        return saved;
    }
    // A built-in map of that exact name has no extension; the user's version takes its place
    // in the list, and the built-in comes back at the next start of the game. It goes only once
    // the new one is safely written.
    const std::string builtIn = std::string(kMapsFolder) + "/" + name;
    if (store_.DocumentExists(builtIn)) {
        if (Status deleted = store_.DeleteDocument(builtIn); !deleted) {
            Log::Error("Built-in map not replaced: " + deleted.error());
        }
    }
    saveFileName = name;
    savePanel.shown = false;
    isNameEditing = false;
    return Status::Ok();
}

void MapEditor::CloseSaveMapEditor() {
    savePanel.shown = false;
    PressCancelReplace();
}

void MapEditor::CloseLoadMapsEditor() {
    loadPanel.shown = false;
    loadButtonShown = false;
}

void MapEditor::PressLoadMap() {
    savePanel.shown = false;
    loadButtonShown = false;
    ListMaps(loadPanel);
    loadPanel.shown = true;
    isNameEditing = false;
}

void MapEditor::PressLoadSavedFile(int index) {
    if (index < 0 || index >= static_cast<int>(mapsSavedFiles.size())) {
        return;
    }
    currentSlotToLoadFileSelected = index;
    loadPanel.markedEntry = index;
    loadButtonShown = true;
}

Status MapEditor::PressLoadMapFromFile() {
    if (currentSlotToLoadFileSelected < 0 ||
        currentSlotToLoadFileSelected >= static_cast<int>(mapsSavedFiles.size())) {
        return Status::Failure("No map is chosen to load");
    }
    const std::string file =
        mapsSavedFiles[static_cast<std::size_t>(currentSlotToLoadFileSelected)];
    Status loaded = Status::Ok();
    message.clear();
    AsOneStep([&] {
        // A refused document leaves the board as it was.
        loaded = builder_.BuildLoadGame(store_, TypeOfGame::mapEditor, file);
        WaitForBuild();
    });
    if (!loaded) {
        Refuse("errorDamagedMap");
        return loaded;
    }
    savePanel.shown = false;
    loadPanel.shown = false;
    loadButtonShown = false;
    terrainToolsShown = true;
    editButtonsShown = true;
    HideObjectPanels();
    selectedCell.reset();
    return Status::Ok();
}

// ---- Tools -------------------------------------------------------------------------------------

void MapEditor::HideObjectPanels() {
    basePanel.shown = false;
    unitPanel.shown = false;
    spawnerPanel.shown = false;
}

void MapEditor::PressSelectedTypeOfTileToDraw(int tool) {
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
            typeOfTerrainSelectedToBeGenerated = tool - kToolGrassland;
        }
        selectedCell.reset();
    }
    markedToolButton = tool;
    markedUnitButton = -1;
}

void MapEditor::PressSelectUnitToDraw(int unitID) {
    if (FindUnitKind(unitID) == nullptr) {
        return;
    }
    HideObjectPanels();
    typeOfTileToDraw = unitID;
    isDrawingUnits = true;
    isDrawingTile = false;
    isSelectTile = false;
    selectedCell.reset();
    markedToolButton = -1;
    markedUnitButton = -1;
}

void MapEditor::BeginStroke() {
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
    strokeStart_.reset();
    if (BoardAsDocument(board_) != before) {
        history_.Record(std::move(before));
    }
}

void MapEditor::ReleaseOverCell(HexPoint p) {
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
            return;
    }
    if (tool == kToolAllGround || tool == kToolAllWater) {
        for (const auto& each : board_.grid) {
            SettleCell(each->myPoint);
        }
    } else {
        SettleCell(p);
    }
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
    if (unit != nullptr && ownerEntry >= 0) {
        unit->belongToPlayer = ownerEntry;
    }
}

// ---- Selection and the object panels -----------------------------------------------------------

void MapEditor::SelectCell(HexPoint p) {
    selectedCell = p;
    RefreshSelectedTileOnMapEditor();
    RefreshSelectedUnitOnMapEditor();
    RefreshSelectedSpawnerOnMapEditor();
}

void MapEditor::RefreshSelectedTileOnMapEditor() {
    const Location* base = selectedCell ? board_.GetLocationWithPoint(*selectedCell) : nullptr;
    basePanel.shown = base != nullptr;
    if (base != nullptr) {
        basePanel.name = base->GetName(texts_);
        basePanel.picture = base->GetImageOfLocation();
        basePanel.ownerEntry = base->belongToPlayer;
    }
}

void MapEditor::RefreshSelectedUnitOnMapEditor() {
    const auto fill = [&](EditorUnitPart& part, const UnitCharacter* unit) {
        part.shown = unit != nullptr;
        if (unit != nullptr) {
            part.name = unit->GetName(texts_);
            part.ownerEntry = unit->belongToPlayer;
            part.veterancyEntry = unit->veterancyLevel;
            part.facingSideEntry = unit->facingSide;
            part.facingDirectionEntry = unit->facingDirection;
        }
    };
    const UnitCharacter* ground = nullptr;
    const UnitCharacter* air = nullptr;
    if (selectedCell) {
        ground = board_.GetUnitGroundWithPoint(*selectedCell);
        air = board_.GetUnitAirWithPoint(*selectedCell);
    }
    // A ship is shown in neither part.
    if (ground != nullptr && ground->typeOfUnit == TypeOfUnit::naval) {
        ground = nullptr;
    }
    fill(unitPanel.ground, ground);
    fill(unitPanel.air, air);
    unitPanel.shown = ground != nullptr || air != nullptr;
}

void MapEditor::RefreshSelectedSpawnerOnMapEditor() {
    const SpawnerPoint* spawner =
        selectedCell ? board_.GetSpawnerWithPoint(*selectedCell) : nullptr;
    spawnerPanel.shown = spawner != nullptr;
    if (spawner != nullptr) {
        spawnerPanel.unitEntry = spawner->unit_spawn_ID;
        spawnerPanel.ownerEntry = spawner->belongToPlayer;
        spawnerPanel.startAfterField = std::to_string(spawner->start_after_x_turns);
        spawnerPanel.everyField = std::to_string(spawner->spawn_every_x_turn);
        spawnerPanel.limitField = std::to_string(spawner->spawn_limit);
    }
}

int MapEditor::MirroredOwner(int owner, const MirrorMap& map) const {
    if (owner < 1 || owner > board_.GetNumberOfPlayerPos()) {
        return owner;
    }
    const HexPoint start =
        board_.listOfPlayerStartPos[static_cast<std::size_t>(owner - 1)]->myPoint;
    const PlayerStartPos* image = board_.GetPlayerStartPosWithPoint(map(start));
    return image != nullptr ? image->playerPositionNumber : owner;
}

void MapEditor::ChangeLocationBelongTo(int ownerEntry) {
    if (!selectedCell || ownerEntry < 0 || ownerEntry >= kOwnerEntries) {
        return;
    }
    AsOneStep([&] {
        if (Location* base = board_.GetLocationWithPoint(*selectedCell)) {
            base->belongToPlayer = ownerEntry;
        }
        for (const MirrorImage& image : MirrorImages(*selectedCell, mirror)) {
            if (Location* base = board_.GetLocationWithPoint(image.point)) {
                base->belongToPlayer = MirroredOwner(ownerEntry, image.map);
            }
        }
    });
    RefreshSelectedTileOnMapEditor();
}

void MapEditor::Veterancy(UnitCharacter& unit, int entry) {
    unit.veterancyLevel = entry;
    unit.currentxp = 0;
    SetVeterancyXPAccordingValue(unit);
}

void MapEditor::ChangeUnit(bool air, int entry, UnitSetter set) {
    const int entries = set == &Owner ? kOwnerEntries : set == &Veterancy ? kVeterancyEntries : 2;
    if (!selectedCell || entry < 0 || entry >= entries) {
        return;
    }
    const auto unitOn = [&](HexPoint p) {
        UnitCharacter* unit =
            air ? board_.GetUnitAirWithPoint(p) : board_.GetUnitGroundWithPoint(p);
        return unit != nullptr && (air || unit->typeOfUnit != TypeOfUnit::naval) ? unit : nullptr;
    };
    AsOneStep([&] {
        if (UnitCharacter* unit = unitOn(*selectedCell)) {
            set(*unit, entry);
        }
        for (const MirrorImage& image : MirrorImages(*selectedCell, mirror)) {
            if (UnitCharacter* unit = unitOn(image.point)) {
                set(*unit, set == &Owner ? MirroredOwner(entry, image.map) : entry);
            }
        }
    });
    RefreshSelectedUnitOnMapEditor();
}

void MapEditor::ChangeSpawner(void (*set)(SpawnerPoint&, int), int entry, bool mapsOwner) {
    if (!selectedCell) {
        return;
    }
    AsOneStep([&] {
        if (SpawnerPoint* spawner = board_.GetSpawnerWithPoint(*selectedCell)) {
            set(*spawner, entry);
        }
        for (const MirrorImage& image : MirrorImages(*selectedCell, mirror)) {
            if (SpawnerPoint* spawner = board_.GetSpawnerWithPoint(image.point)) {
                set(*spawner, mapsOwner ? MirroredOwner(entry, image.map) : entry);
            }
        }
        // A spawner asked for a unit its cell cannot hold goes, as on painting.
        SettleCell(*selectedCell);
        for (const MirrorImage& image : MirrorImages(*selectedCell, mirror)) {
            SettleCell(image.point);
        }
    });
    RefreshSelectedSpawnerOnMapEditor();
}

void MapEditor::ChangeSpawnerUnitIDToSpawn(int entry) {
    if (entry >= 0 && entry <= kLastSpawnerUnitIndex) {
        ChangeSpawner([](SpawnerPoint& s, int v) { s.unit_spawn_ID = v; }, entry, false);
    }
}

void MapEditor::ChangeSpawnerUnitBelongTo(int ownerEntry) {
    if (ownerEntry >= 0 && ownerEntry < kOwnerEntries) {
        ChangeSpawner([](SpawnerPoint& s, int v) { s.belongToPlayer = v; }, ownerEntry, true);
    }
}

void MapEditor::OnChangeSpawnerSpawnAfterXTurns(std::string_view text) {
    ChangeSpawner([](SpawnerPoint& s, int v) { s.start_after_x_turns = v; },
                  SpawnerFieldValue(text), false);
}

void MapEditor::OnChangeSpawnerSpawnEveryXTurns(std::string_view text) {
    ChangeSpawner([](SpawnerPoint& s, int v) { s.spawn_every_x_turn = v; }, SpawnerFieldValue(text),
                  false);
}

void MapEditor::OnChangeSpawnerSpawnLimit(std::string_view text) {
    ChangeSpawner([](SpawnerPoint& s, int v) { s.spawn_limit = v; }, SpawnerFieldValue(text),
                  false);
}

// ---- Mirror this half --------------------------------------------------------------------------

void MapEditor::CopyCell(HexPoint from, HexPoint to, const MirrorMap& map) {
    WalkableCell* source = board_.GetCellWithPoint(from);
    WalkableCell* target = board_.GetCellWithPoint(to);
    if (source == nullptr || target == nullptr) {
        return;
    }
    board_.RemoveLocationHere(to);
    if (const Location* base = board_.GetLocationWithPoint(from)) {
        if (Location* copy = board_.AddLocation(base->locationType, to, cosmetic_)) {
            copy->belongToPlayer = MirroredOwner(base->belongToPlayer, map);
        }
    }
    // After the base, which puts plain ground under itself.
    PaintLike(*source, *target, board_.roads, cosmetic_);
    board_.RemoveSpawnerHere(to);
    if (const SpawnerPoint* spawner = board_.GetSpawnerWithPoint(from)) {
        if (SpawnerPoint* copy = board_.AddUnitSpawner(to, cosmetic_)) {
            PaintLike(*source, *target, board_.roads, cosmetic_);
            copy->unit_spawn_ID = spawner->unit_spawn_ID;
            copy->start_after_x_turns = spawner->start_after_x_turns;
            copy->spawn_every_x_turn = spawner->spawn_every_x_turn;
            copy->spawn_limit = spawner->spawn_limit;
            copy->belongToPlayer = MirroredOwner(spawner->belongToPlayer, map);
        }
    }
    while (board_.HasAnyUnitHere(to)) {
        board_.RemoveUnit(to);
    }
    for (const UnitCharacter* unit :
         {board_.GetUnitGroundWithPoint(from), board_.GetUnitAirWithPoint(from)}) {
        if (unit == nullptr) {
            continue;
        }
        if (UnitCharacter* copy = board_.AddUnit(unit->UNIT_ID, to, random_)) {
            copy->belongToPlayer = MirroredOwner(unit->belongToPlayer, map);
            copy->veterancyLevel = unit->veterancyLevel;
            copy->currentxp = unit->currentxp;
            copy->facingSide = unit->facingSide;
            copy->facingDirection = unit->facingDirection;
        }
    }
    SettleCell(to);
}

void MapEditor::MirrorThisHalf() {
    if (mirror == MirrorSymmetry::none || !board_.HasBoard()) {
        return;
    }
    AsOneStep([&] {
        // The start positions first, so that every owner finds the image of its start.
        for (const auto& cell : board_.grid) {
            if (IsMirrorSource(cell->myPoint, mirror)) {
                continue;
            }
            board_.RemovePlayerStartPosHere(cell->myPoint, texts_);
        }
        std::vector<HexPoint> sourceStarts;
        for (const auto& marker : board_.listOfPlayerStartPos) {
            sourceStarts.push_back(marker->myPoint);
        }
        for (const HexPoint start : sourceStarts) {
            for (const MirrorImage& image : MirrorImages(start, mirror)) {
                if (board_.GetNumberOfPlayerPos() < kMaxPlayerStartPositions &&
                    !board_.HasPlayerStartWithPoint(image.point)) {
                    board_.AddPlayerStatPos(image.point, texts_);
                }
            }
        }
        for (const auto& cell : board_.grid) {
            if (!IsMirrorSource(cell->myPoint, mirror)) {
                continue;
            }
            for (const MirrorImage& image : MirrorImages(cell->myPoint, mirror)) {
                CopyCell(cell->myPoint, image.point, image.map);
            }
        }
        builder_.SetRoadTiles();
    });
}

// ---- Undo --------------------------------------------------------------------------------------

bool MapEditor::Undo() {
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
    if (document.mapWidth == 0) {
        builder_.DeleteGrid();
    } else {
        builder_.BuildLoadedDocument(std::move(document));
        WaitForBuild();
    }
    editButtonsShown = board_.HasBoard();
    HideObjectPanels();
    if (selectedCell && isSelectTile) {
        SelectCell(*selectedCell);
    }
}

}  // namespace hexfront
