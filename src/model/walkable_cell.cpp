/*
 * Changes the terrain of one map hex and picks the pictures that show it. The setters record rule
 * flags and fill the matching layers of `view`, drawing variants from the `cosmetic` random
 * source. Order matters between them: SetForest reads the ground type and the hill flag, and
 * SetRoad reads the river flag. Road cells are also kept as pointers in the shared `RoadLists`,
 * which ResetValues and SetRoad keep in step with the cell.
 */
#include "model/walkable_cell.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "platform/random.h"

namespace hexfront {
namespace {

void RemoveFrom(std::vector<WalkableCell*>& list, WalkableCell* cell) {
    list.erase(std::remove(list.begin(), list.end(), cell), list.end());
}

void AddOnce(std::vector<WalkableCell*>& list, WalkableCell* cell) {
    // Keeps a cell from being listed twice when SetRoad runs on it again.
    if (std::find(list.begin(), list.end(), cell) == list.end()) {
        list.push_back(cell);
    }
}

void ShowRandomPicture(CellLayer& layer, int pictures, GameRandom& cosmetic) {
    layer.shown = true;
    // The upper bound is excluded, so the index runs from 0 to `pictures` - 1.
    layer.picture = cosmetic.Range(0, pictures);
}

void ShowRandomFlippedPicture(CellLayer& layer, int pictures, GameRandom& cosmetic) {
    ShowRandomPicture(layer, pictures, cosmetic);
    layer.flipX = cosmetic.Coin();
}

// Cover given by the base standing on the hex, by base type.
constexpr std::array<int, 6> kCoverOfLocationType = {
    2,  // headquarters
    1,  // airstrip
    2,  // city
    3,  // fortified bunker
    1,  // harbor
    0,  // strategic point
};

}  // namespace

// Binary search needs the border numbers in ascending order; in an unsorted list it could miss a
// border cell.
bool RoadLists::IsBorderCell(int numberInGrid) const {
    return std::binary_search(allEndPointsLocationNumbers.begin(),
                              allEndPointsLocationNumbers.end(), numberInGrid);
}

// The ground type is kept, so a cleared desert hex stays desert and only draws a new ground
// picture.
void WalkableCell::ResetValues(RoadLists& roads, GameRandom& cosmetic) {
    IsPartOfMap = true;
    hasHill = false;
    hasForest = false;
    hasRoad = false;
    IsRoadEnd = false;
    hasMud = false;
    hasRiver = false;
    IsRiverEnd = false;
    hasBridge = false;
    isMountain = false;
    terrainType = 0;
    usefullValue = 0;
    // The lists hold pointers to cells, so without these two calls a cleared hex would still count
    // as a road.
    RemoveFrom(roads.listOfRoads, this);
    RemoveFrom(roads.listOfRoadsEnds, this);

    // The grid outline follows the grid option, not the terrain, so it keeps its state.
    const CellLayer grid = view.grid;
    view = CellView{};
    view.grid = grid;
    view.ground.shown = true;
    SetGroundAccordingToTypeOfTerrain(cosmetic);
    // About one plain hex in four gets a bump in the ground.
    if (cosmetic.Range(0, 4) == 0) {
        ShowRandomPicture(view.groundDeformation, kGroundDeformationPictures, cosmetic);
    }
}

void WalkableCell::AddTile(RoadLists& roads, GameRandom& cosmetic) {
    // Comes first because the reset replaces the whole view and would undo a tile shown earlier.
    ResetValues(roads, cosmetic);
    IsPartOfMap = true;
    view.tile.shown = true;
}

void WalkableCell::RemoveTile(RoadLists& roads, GameRandom& cosmetic) {
    ResetValues(roads, cosmetic);
    // The reset marks the hex as part of the map, so this has to come after it.
    IsPartOfMap = false;
    view.tile.shown = false;
}

void WalkableCell::SetGrassland(GameRandom& cosmetic) {
    typeOfGroundTerrain = kGrassland;
    SetGroundAccordingToTypeOfTerrain(cosmetic);
}

void WalkableCell::SetDesert(GameRandom& cosmetic) {
    typeOfGroundTerrain = kDesert;
    SetGroundAccordingToTypeOfTerrain(cosmetic);
}

void WalkableCell::SetFallout(GameRandom& cosmetic) {
    typeOfGroundTerrain = kFallout;
    SetGroundAccordingToTypeOfTerrain(cosmetic);
}

void WalkableCell::SetGroundAccordingToTypeOfTerrain(GameRandom& cosmetic) {
    // The index counts within the pictures of one ground type; the type itself is held in
    // `typeOfGroundTerrain`.
    view.ground.picture = cosmetic.Range(0, kGroundPicturesPerType);
}

void WalkableCell::SetHill(int value, GameRandom& cosmetic) {
    usefullValue = value;
    hasHill = true;
    ShowRandomFlippedPicture(view.hill, kHillPicturesPerType, cosmetic);
    view.hillShowsMountain = false;
}

void WalkableCell::SetForest(int value, GameRandom& cosmetic) {
    usefullValue = value;
    hasForest = true;
    // Fallout has its own burnt forests.
    const int first = typeOfGroundTerrain == kFallout ? kForestPictures / 2 : 0;
    // The pictures are split in halves: with 8, ordinary ground would use 0 to 3 and fallout 4 to
    // 7. The draw covers one half and `first` then shifts it.
    ShowRandomFlippedPicture(view.vegetation, kForestPictures / 2, cosmetic);
    view.vegetation.picture += first;
    // A hill has to be set before the forest for the trees to be raised onto it.
    view.vegetation.offset = Vec2{0.0f, hasHill ? kForestOnHillRaise : 0.0f};
}

void WalkableCell::SetMountain(GameRandom& cosmetic) {
    isMountain = true;
    ShowRandomFlippedPicture(view.hill, kMountainPictures, cosmetic);
    // Hills and mountains share one layer, so this flag tells which picture set the index belongs
    // to.
    view.hillShowsMountain = true;
}

void WalkableCell::SetWater(int /*value*/, const RoadLists& roads, GameRandom& cosmetic) {
    hasRiver = true;
    if (roads.IsBorderCell(numberInGrid)) {
        IsRiverEnd = true;
    }
    ShowRandomPicture(view.water, kWaterPictures, cosmetic);
    // The water picture takes the place of the ground, its bump and the tile.
    view.ground.shown = false;
    view.groundDeformation.shown = false;
    view.tile.shown = false;
}

void WalkableCell::SetRoad(RoadLists& roads) {
    hasRoad = true;
    if (roads.IsBorderCell(numberInGrid)) {
        IsRoadEnd = true;
        AddOnce(roads.listOfRoadsEnds, this);
    }
    // The bridge depends on the river already being there; setting water after the road adds none.
    if (hasRiver) {
        hasBridge = true;
    }
    AddOnce(roads.listOfRoads, this);
    view.road.shown = true;
    view.bridge.shown = hasBridge;
}

void WalkableCell::SetExplosionCrater(GameRandom& cosmetic) {
    // Counts every hit, even on water or beyond the last slot, so the count can exceed the craters
    // shown.
    numberOfHoles += 1;
    // Water swallows craters, and a hex shows at most three.
    if (hasRiver || numberOfHoles > kCraterSlots) {
        return;
    }
    // The count was already raised, so the first crater uses slot 0 and the third slot 2.
    CellLayer& hole = view.holes[static_cast<std::size_t>(numberOfHoles - 1)];
    ShowRandomFlippedPicture(hole, kCraterPictures, cosmetic);
    // Maps a value from 0 to 1 onto -1 to 1 before scaling: 0.25 becomes -0.5, half the largest
    // offset to the negative side.
    hole.offset.x = (cosmetic.Value01() * 2.0f - 1.0f) * kCraterMaxOffset;
    hole.offset.y = (cosmetic.Value01() * 2.0f - 1.0f) * kCraterMaxOffset;
}

void WalkableCell::SetPossibleHexMove() {
    view.hexPossiblePoint.shown = true;
}

void WalkableCell::SetGroundDeformation(bool value) {
    view.groundDeformation.shown = value;
}

void WalkableCell::SetVegetation(bool value) {
    view.vegetation.shown = value;
}

// Covers add up: a forest (1) on a hill (2) with a fortified bunker (3) gives 6.
int WalkableCell::GetCoverFromTile(std::optional<int> locationTypeOnHex) const {
    int cover = 0;
    if (hasForest) {
        cover += 1;
    }
    if (hasHill) {
        cover += 2;
    }
    // No base, or a type outside 0 to 5, adds nothing. The test for negatives must precede the
    // cast, which would turn -1 into a huge index.
    if (locationTypeOnHex && *locationTypeOnHex >= 0 &&
        *locationTypeOnHex < static_cast<int>(kCoverOfLocationType.size())) {
        cover += kCoverOfLocationType[static_cast<std::size_t>(*locationTypeOnHex)];
    }
    return cover;
}

}  // namespace hexfront
