#pragma once
// The map editor: paints terrain, places bases, start positions, spawners and units on the
// board, sets who owns them, and saves the board as a map document in "Maps/". Every change to
// the board is one step of the undo history; with a mirror chosen, every tool paints the mirrored
// cells as well. The side panels are kept as plain data, as the player would see them.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "editor/edit_history.h"
#include "editor/map_mirror.h"
#include "mapdoc/board_builder.h"
#include "mapdoc/map_saving.h"
#include "model/board_registry.h"
#include "platform/key_value_store.h"
#include "platform/result.h"
#include "platform/task.h"

namespace hexfront {

class GameRandom;
class TextLookup;

// The tool numbers of `typeOfTileToDraw` while painting or selecting.
enum EditorTool : int {
    kToolSelect = 0,
    kToolAddTile = 1,
    kToolRemoveTile = 2,
    kToolClear = 3,
    kToolHill = 4,
    kToolForest = 5,
    kToolRoad = 6,
    kToolWater = 7,
    kToolMountain = 8,
    kToolHeadquarters = 9,
    kToolAirstrip = 10,
    kToolCity = 11,
    kToolFortifiedBunker = 12,
    kToolAddStartPos = 13,
    kToolRemoveStartPos = 14,
    kToolRemoveUnit = 15,
    kToolHarbor = 16,
    kToolGrassland = 17,
    kToolDesert = 18,
    kToolFallout = 19,
    kToolSpawner = 20,
    kToolAllGround = 21,
    kToolAllWater = 22,
    kToolStrategicPoint = 23,
};
inline constexpr int kEditorToolCount = 24;

// The generate panel's size rule: a whole number kept within 6-20, or 10 when the field holds
// none.
inline constexpr int kDefaultEditorMapSize = 10;
inline constexpr int kSmallestEditorMapSize = 6;
inline constexpr int kLargestEditorMapSize = 20;
int EditorMapSize(std::string_view sizeField);

// A spawner field as the editor stores it: a whole number, or 1 when the text is none.
int SpawnerFieldValue(std::string_view text);

// The save name when the field is empty.
inline constexpr std::string_view kDefaultSaveName = "Map1";
// Why a save name cannot be used (a text key), or empty when it can: a dot, a slash, a
// character no file system holds, a name the system keeps for itself, or one that is too long.
std::string SaveNameProblem(std::string_view name);

// The owner entries: 0 nobody, n player n.
inline constexpr int kOwnerEntries = 9;
inline constexpr int kVeterancyEntries = 6;

struct EditorBasePanel {
    bool shown = false;
    std::string name;
    LocationPicture picture;
    int ownerEntry = 0;
};

struct EditorUnitPart {
    bool shown = false;
    std::string name;
    int ownerEntry = 0;
    int veterancyEntry = 0;
    int facingSideEntry = 0;
    int facingDirectionEntry = 0;
};

struct EditorUnitPanel {
    bool shown = false;
    EditorUnitPart ground;
    EditorUnitPart air;
};

struct EditorSpawnerPanel {
    bool shown = false;
    int unitEntry = 0;
    int ownerEntry = 0;
    std::string startAfterField;
    std::string everyField;
    std::string limitField;
};

// The save or the load panel: the maps listed, the entry marked, the name field of the save.
struct EditorMapListPanel {
    bool shown = false;
    std::vector<std::string> entries;  // each map's name up to its first "."
    int markedEntry = -1;
};

class MapEditor {
  public:
    MapEditor(BoardRegistry& board, const KeyValueStore& store, const TextLookup& texts,
              GameRandom& random, GameRandom& cosmetic);
    MapEditor(const MapEditor&) = delete;
    MapEditor& operator=(const MapEditor&) = delete;

    // ---- Mode --------------------------------------------------------------------------------
    int typeOfTileToDraw = 0;
    bool isDrawingTile = false;
    bool isSelectTile = false;
    bool isDrawingUnits = false;
    int typeOfTerrainSelectedToBeGenerated = -1;
    std::string saveFileName;
    std::vector<std::string> mapsSavedFiles;
    int currentSlotToLoadFileSelected = -1;
    bool isNameEditing = false;
    MirrorSymmetry mirror = MirrorSymmetry::none;

    // ---- Panels ------------------------------------------------------------------------------
    bool terrainToolsShown = false;
    bool unitsPanelShown = false;
    bool editButtonsShown = false;  // the terrain tools and units buttons, once a board exists
    std::string sizeField = "10";
    std::string saveNameField;
    EditorMapListPanel savePanel;
    EditorMapListPanel loadPanel;
    bool loadButtonShown = false;
    EditorBasePanel basePanel;
    EditorUnitPanel unitPanel;
    EditorSpawnerPanel spawnerPanel;
    std::optional<HexPoint> selectedCell;  // where the selection marker stands
    // A save over an existing user map waits for the map maker to confirm it.
    bool replaceQuestionShown = false;
    // The last refusal or failure, in the player's language; empty when there is none.
    std::string message;
    // Which tool button and which unit button show their selection mark; -1 for none.
    int markedToolButton = -1;
    int markedUnitButton = -1;

    // ---- Generating, saving, loading ---------------------------------------------------------
    void PressGenerateMap();
    void PressEditMapStuff();
    void PressAddUnitsStuff();
    void PressSaveMap();
    void PressMapInfoSaveAs(int index);
    // Saves under the name field's text. Over an existing user map it first asks; then
    // PressConfirmReplace saves and PressCancelReplace leaves the map as it was.
    Status PressSave();
    Status PressConfirmReplace();
    void PressCancelReplace();
    void CloseSaveMapEditor();
    void CloseLoadMapsEditor();
    void PressLoadMap();
    void PressLoadSavedFile(int index);
    Status PressLoadMapFromFile();
    void IsEditingName() { isNameEditing = true; }
    void IsDoneEditingName() { isNameEditing = false; }

    // ---- Tools -------------------------------------------------------------------------------
    void PressSelectedTypeOfTileToDraw(int tool);
    void PressSelectUnitToDraw(int unitID);
    void SelectUnitToDrawSelection(int unitButton) { markedUnitButton = unitButton; }

    // A pointer press begins a stroke, every cell the pointer is dragged over is painted, and
    // the release ends it: the whole stroke is one step to undo. A release alone paints one cell.
    void BeginStroke();
    void StrokeOverCell(HexPoint p);
    void EndStroke();
    void ReleaseOverCell(HexPoint p);

    // Copies the source half (or sector) of the board onto the rest under the chosen mirror.
    void MirrorThisHalf();

    // ---- Selected objects --------------------------------------------------------------------
    void RefreshSelectedTileOnMapEditor();
    void RefreshSelectedUnitOnMapEditor();
    void RefreshSelectedSpawnerOnMapEditor();
    void ChangeLocationBelongTo(int ownerEntry);
    void ChangeGroundUnitBelongTo(int ownerEntry) { ChangeUnit(false, ownerEntry, &Owner); }
    void ChangeAirUnitBelongTo(int ownerEntry) { ChangeUnit(true, ownerEntry, &Owner); }
    void ChangeGroundUnitVeterancy(int entry) { ChangeUnit(false, entry, &Veterancy); }
    void ChangeAirUnitVeterancy(int entry) { ChangeUnit(true, entry, &Veterancy); }
    void ChangeGroundUnitFacingSide(int entry) { ChangeUnit(false, entry, &FacingSide); }
    void ChangeAirUnitFacingSide(int entry) { ChangeUnit(true, entry, &FacingSide); }
    void ChangeGroundUnitFacingDirection(int entry) { ChangeUnit(false, entry, &FacingDirection); }
    void ChangeAirUnitFacingDirection(int entry) { ChangeUnit(true, entry, &FacingDirection); }
    void ChangeSpawnerUnitIDToSpawn(int entry);
    void ChangeSpawnerUnitBelongTo(int ownerEntry);
    void OnChangeSpawnerSpawnAfterXTurns(std::string_view text);
    void OnChangeSpawnerSpawnEveryXTurns(std::string_view text);
    void OnChangeSpawnerSpawnLimit(std::string_view text);

    // ---- Undo --------------------------------------------------------------------------------
    bool Undo();
    bool Redo();
    bool CanUndo() const { return history_.CanUndo(); }
    bool CanRedo() const { return history_.CanRedo(); }

    const BoardRegistry& Board() const { return board_; }
    const BoardBuilder& Builder() const { return builder_; }

  private:
    using UnitSetter = void (*)(UnitCharacter&, int entry);
    static void Owner(UnitCharacter& unit, int entry) { unit.belongToPlayer = entry; }
    // The level and the experience it stands for, as a loaded map gives them.
    static void Veterancy(UnitCharacter& unit, int entry);
    static void FacingSide(UnitCharacter& unit, int entry) { unit.facingSide = entry; }
    static void FacingDirection(UnitCharacter& unit, int entry) { unit.facingDirection = entry; }

    // The board's change as one undo step: `change` runs, and the step is kept when the
    // document changed.
    template <typename Change>
    void AsOneStep(Change&& change);
    void WaitForBuild();
    void ApplyToolWithMirror(HexPoint p);
    void ApplyTool(int tool, HexPoint p);
    void PlaceUnit(int unitID, HexPoint p, int ownerEntry);
    // Takes off the cell what can no longer stand on its terrain.
    void SettleCell(HexPoint p);
    void SelectCell(HexPoint p);
    void HideObjectPanels();
    void ChangeUnit(bool air, int entry, UnitSetter set);
    void ChangeSpawner(void (*set)(SpawnerPoint&, int), int entry, bool mapsOwner);
    // The owner the mirrored copy of an object owned by `owner` gets: the player whose start
    // position is the mirror image of the owner's, or the same owner when none is there.
    int MirroredOwner(int owner, const MirrorMap& map) const;
    // Copies everything on `from` onto `to`, owners mapped.
    void CopyCell(HexPoint from, HexPoint to, const MirrorMap& map);
    void Restore(MapDocument document);
    void ListMaps(EditorMapListPanel& panel);
    Status WriteMap(const std::string& name);
    void Refuse(std::string_view key);

    BoardRegistry& board_;
    const KeyValueStore& store_;
    const TextLookup& texts_;
    GameRandom& random_;
    GameRandom& cosmetic_;
    // The editor builds its boards on its own clock and waits for them: a board of up to side
    // 20 takes the builder's three steps at once.
    Scheduler buildClock_;
    bool canChangeMap_ = true;
    BoardBuilder builder_;
    EditHistory history_;
    std::optional<MapDocument> strokeStart_;
    std::string pendingSaveName_;
};

template <typename Change>
void MapEditor::AsOneStep(Change&& change) {
    MapDocument before = BoardAsDocument(board_);
    change();
    if (BoardAsDocument(board_) != before) {
        history_.Record(std::move(before));
    }
}

}  // namespace hexfront
