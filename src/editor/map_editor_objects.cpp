// The editor's objects: the selected cell's panels, owners and spawner fields, and mirroring half
// the board.

#include <vector>

#include "editor/map_editor.h"
#include "platform/random.h"
#include "platform/text_lookup.h"
#include "rules/combat_values.h"

namespace hexfront {
namespace {

// The cell's terrain made like another's: the painters put on what the other shows.
void PaintLike(const WalkableCell& from, WalkableCell& to, RoadLists& roads, GameRandom& cosmetic) {
    to.typeOfGroundTerrain = from.typeOfGroundTerrain;
    if (from.IsPartOfMap) {
        to.AddTile(roads, cosmetic);
    } else {
        to.RemoveTile(roads, cosmetic);
    }
    // Each test from here to the road only puts a feature on and does nothing when the source
    // lacks it. The hill and the forest both take the source's usefullValue, so the copy is
    // painted with the same value as the original.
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
    // Assigned rather than painted, so a source without mud also clears the mud of the target.
    to.hasMud = from.hasMud;
}

}  // namespace

// ---- Selection and the object panels -----------------------------------------------------------

void MapEditor::SelectCell(HexPoint p) {
    // Stored before the refreshes, because all three read selectedCell and not a parameter. A cell
    // with no base, unit or spawner simply hides the matching panel.
    selectedCell = p;
    RefreshSelectedTileOnMapEditor();
    RefreshSelectedUnitOnMapEditor();
    RefreshSelectedSpawnerOnMapEditor();
}

// With no selection or no base only the shown flag changes; name, picture and owner keep their
// last values behind the hidden panel.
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
        // Dropped before the fill and before the panel's own flag is worked out, so a cell holding
        // nothing but a ship hides the whole unit panel.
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
        // The three numbers go out as text and come back through the OnChangeSpawner methods,
        // which parse them again.
        spawnerPanel.startAfterField = std::to_string(spawner->start_after_x_turns);
        spawnerPanel.everyField = std::to_string(spawner->spawn_every_x_turn);
        spawnerPanel.limitField = std::to_string(spawner->spawn_limit);
    }
}

// Finds who owns the mirrored copy of something: takes the owner's start position, moves it by the
// map and returns the number of the start found there. With left-right mirroring, if player 1
// starts at (-3, 0) and player 2 at (3, 0), owner 1 becomes 2. An owner below 1 or above the
// number of starts, or one whose start has no counterpart, stays as it is.
int MapEditor::MirroredOwner(int owner, const MirrorMap& map) const {
    if (owner < 1 || owner > board_.GetNumberOfPlayerPos()) {
        return owner;
    }
    // Player numbers count from 1 and the list from 0. The range test above keeps this index
    // valid.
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
        // The selected cell takes the entry as chosen, while each image takes the owner mapped by
        // its own move, so under a rotation the images can get different owners.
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
    // Experience is reset along with the level, so what the unit had gathered before does not
    // carry over to the chosen one.
    unit.currentxp = 0;
    SetVeterancyXPAccordingValue(unit);
}

void MapEditor::ChangeUnit(bool air, int entry, UnitSetter set) {
    // The setter's address decides how many entries are valid: owners and veterancy have their own
    // counts, any other setter accepts only 0 and 1. A new setter with more values needs its own
    // case here.
    const int entries = set == &Owner ? kOwnerEntries : set == &Veterancy ? kVeterancyEntries : 2;
    if (!selectedCell || entry < 0 || entry >= entries) {
        return;
    }
    // Ships are passed over just as the panel hides them, so an edit to a ground unit leaves a
    // ship on an image cell alone.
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

// Shared by all spawner edits. The entry is not range-checked here, so callers with a limited list
// check it first. mapsOwner says that the entry is a player, to be mapped for each image; other
// values are copied unchanged.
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
    // Looked up afresh after settling, since the spawner may be gone by now; the panel then hides.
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

// Text that is not wholly a number counts as 1: "12" gives 12, while "12a" and an empty field give
// 1. The refresh then writes the value actually stored back into the field.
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
    // Cleared even when the source has no base, so the target ends up without one too.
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
            // Painted a second time so that the terrain matches the source whatever placing the
            // spawner did to the ground.
            PaintLike(*source, *target, board_.roads, cosmetic_);
            copy->unit_spawn_ID = spawner->unit_spawn_ID;
            copy->start_after_x_turns = spawner->start_after_x_turns;
            copy->spawn_every_x_turn = spawner->spawn_every_x_turn;
            copy->spawn_limit = spawner->spawn_limit;
            copy->belongToPlayer = MirroredOwner(spawner->belongToPlayer, map);
        }
    }
    // A cell can hold a ground and an air unit, so one removal may not empty it.
    while (board_.HasAnyUnitHere(to)) {
        board_.RemoveUnit(to);
    }
    for (const UnitCharacter* unit :
         {board_.GetUnitGroundWithPoint(from), board_.GetUnitAirWithPoint(from)}) {
        if (unit == nullptr) {
            continue;
        }
        // Level and experience are copied directly; going through Veterancy would reset the
        // experience.
        if (UnitCharacter* copy = board_.AddUnit(unit->UNIT_ID, to, random_)) {
            copy->belongToPlayer = MirroredOwner(unit->belongToPlayer, map);
            copy->veterancyLevel = unit->veterancyLevel;
            copy->currentxp = unit->currentxp;
            copy->facingSide = unit->facingSide;
            copy->facingDirection = unit->facingDirection;
        }
    }
    // Last, once terrain, spawner and units are all in place to be judged together.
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
        // The points are copied out first because the next loop adds start positions, and walking
        // the board's own list while it grows would be unsafe.
        std::vector<HexPoint> sourceStarts;
        for (const auto& marker : board_.listOfPlayerStartPos) {
            sourceStarts.push_back(marker->myPoint);
        }
        for (const HexPoint start : sourceStarts) {
            for (const MirrorImage& image : MirrorImages(start, mirror)) {
                // Once the limit is reached the remaining images get no start, and MirroredOwner
                // then leaves the owner unchanged for them.
                if (board_.GetNumberOfPlayerPos() < kMaxPlayerStartPositions &&
                    !board_.HasPlayerStartWithPoint(image.point)) {
                    board_.AddPlayerStatPos(image.point, texts_);
                }
            }
        }
        for (const auto& cell : board_.grid) {
            // Copying runs only from source cells to cells that are not sources, so no source is
            // overwritten before it is read. Left-right, (-2, 1) is a source as 2 * -2 + 1 = -3,
            // and its image (1, 1) gives 3 and is not.
            if (!IsMirrorSource(cell->myPoint, mirror)) {
                continue;
            }
            for (const MirrorImage& image : MirrorImages(cell->myPoint, mirror)) {
                CopyCell(cell->myPoint, image.point, image.map);
            }
        }
        // Done once for the whole board, when the last road has been copied.
        builder_.SetRoadTiles();
    });
}

}  // namespace hexfront
