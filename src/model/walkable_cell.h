#pragma once
// One hex of the board: its terrain flags, the painters that put terrain on it, its cover, and
// the pictures it shows (kept as plain data for the renderer).

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "model/model_types.h"
#include "platform/hex_grid.h"

namespace hexfront {

class GameRandom;
class WalkableCell;

// The board lists that the painters keep in step with a cell: the road and road-end lists, and
// the numbers of the border cells (ascending, as the board builder makes them).
struct RoadLists {
    std::vector<WalkableCell*> listOfRoads;
    std::vector<WalkableCell*> listOfRoadsEnds;
    std::vector<int> allEndPointsLocationNumbers;

    bool IsBorderCell(int numberInGrid) const;
};

// Ground types (`typeOfGroundTerrain`).
inline constexpr int kGrassland = 0;
inline constexpr int kDesert = 1;
inline constexpr int kFallout = 2;

// Drawing offsets of the cell's layers above its `myLayerOrder`.
inline constexpr int kGroundDeformationOrderOffset = 1;
inline constexpr int kBridgeOrderOffset = 1;
inline constexpr int kRoadOrderOffset = 2;
inline constexpr int kHillOrderOffset = 3;
inline constexpr int kCraterOrderOffset = 3;
inline constexpr int kPossibleMoveOrderOffset = 4;
inline constexpr int kForestOrderOffset = 5;

// Picture counts of the cell's layers.
inline constexpr int kGroundPicturesPerType = 3;
inline constexpr int kGroundDeformationPictures = 5;
inline constexpr int kHillPicturesPerType = 3;
inline constexpr int kForestPictures = 6;  // 0-2 grassland and desert, 3-5 fallout
inline constexpr int kMountainPictures = 3;
inline constexpr int kWaterPictures = 3;
inline constexpr int kCraterPictures = 5;
inline constexpr int kCraterSlots = 3;
inline constexpr float kCraterMaxOffset = 22.5f;
// How much higher a forest is drawn on a hill, in world units.
inline constexpr float kForestOnHillRaise = 10.0f;

// One picture layer: shown or not, which picture of its set, flipped, moved from the centre.
struct CellLayer {
    bool shown = false;
    int picture = 0;
    bool flipX = false;
    Vec2 offset{};
    Color tint{};  // e.g. the move marker's white at 50/255, the unload cells' amber
};

// What the cell shows. Picture numbers index the layer's set for the cell's ground type, where
// the set depends on it (ground, hill).
struct CellView {
    CellLayer grid;
    CellLayer tile;
    CellLayer ground;
    CellLayer groundDeformation;
    CellLayer vegetation;
    CellLayer water;
    CellLayer hill;  // hill or mountain picture
    bool hillShowsMountain = false;
    CellLayer road;
    CellLayer roadCrack;
    CellLayer bridge;
    std::array<CellLayer, kCraterSlots> holes{};
    CellLayer hexPossiblePoint;
    CellLayer hexPossibleTargetPoint;
    CellLayer hexPossibleRepairPoint;
    CellLayer hexPossibleRadarDetection;
    Color fogTint{};  // white where the human side sees, the out-of-sight shade elsewhere
};

class WalkableCell {
  public:
    bool IsPartOfMap = true;
    bool hasHill = false;
    bool hasForest = false;
    bool hasRoad = false;
    bool IsRoadEnd = false;
    bool hasMud = false;
    bool hasRiver = false;  // any water: sea, lake or river
    bool IsRiverEnd = false;
    bool hasBridge = false;
    bool isMountain = false;
    std::int32_t terrainType = 0;
    std::int32_t usefullValue = 0;
    std::int32_t numberOfHoles = 0;
    std::int32_t typeOfGroundTerrain = kGrassland;
    std::int32_t myLayerOrder = 0;
    HexPoint myPoint{};
    std::int32_t numberInGrid = 0;

    CellView view;

    // Terrain painters. `cosmetic` is the cosmetic random source: it only picks pictures.
    void ResetValues(RoadLists& roads, GameRandom& cosmetic);
    void AddTile(RoadLists& roads, GameRandom& cosmetic);
    void RemoveTile(RoadLists& roads, GameRandom& cosmetic);
    void SetGrassland(GameRandom& cosmetic);
    void SetDesert(GameRandom& cosmetic);
    void SetFallout(GameRandom& cosmetic);
    void SetGroundAccordingToTypeOfTerrain(GameRandom& cosmetic);
    void SetHill(int value, GameRandom& cosmetic);
    void SetForest(int value, GameRandom& cosmetic);
    void SetMountain(GameRandom& cosmetic);
    void SetWater(int value, const RoadLists& roads, GameRandom& cosmetic);
    void SetRoad(RoadLists& roads);
    void SetExplosionCrater(GameRandom& cosmetic);
    void SetPossibleHexMove();
    void SetGroundDeformation(bool value);
    void SetVegetation(bool value);

    // Defensive cover of the hex; `locationTypeOnHex` is the type of the base standing on it.
    int GetCoverFromTile(std::optional<int> locationTypeOnHex) const;

    int GetLayerOrderValue() const { return myLayerOrder; }
    void SetLayerOrder(int value) { myLayerOrder = value; }
};

}  // namespace hexfront
