// Painting terrain on board hexes and the cover a hex gives.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <vector>

#include "model/walkable_cell.h"
#include "platform/hex_grid.h"
#include "platform/random.h"

namespace hexfront {
namespace {

// A side-3 board of plain cells with its border list, as the board builder leaves it.
class SmallBoard : public ::testing::Test {
  protected:
    // The members are initialised in the order of their declaration, so shape_ must stay declared
    // before cells_, whose size comes from it. A side of 3 gives 19 cells.
    SmallBoard() : shape_(3), cells_(static_cast<std::size_t>(shape_.CellCount())) {
        for (int i = 0; i < shape_.CellCount(); ++i) {
            cells_[static_cast<std::size_t>(i)].numberInGrid = i;
            cells_[static_cast<std::size_t>(i)].myPoint = shape_.PointAt(i);
        }
        // A cell does not work out for itself whether it lies on the border; painting looks its
        // number up in this list, so numberInGrid has to be set as well.
        roads_.allEndPointsLocationNumbers = shape_.BorderIndices();
    }

    WalkableCell& Border() { return cells_[0]; }
    WalkableCell& Centre() { return cells_[static_cast<std::size_t>(shape_.IndexOf({0, 0}))]; }
    // Compares addresses, not contents, and wants exactly one match, so a duplicate entry fails
    // just like a missing one.
    static bool Holds(const std::vector<WalkableCell*>& list, const WalkableCell& cell) {
        return std::count(list.begin(), list.end(), &cell) == 1;
    }

    HexBoardShape shape_;
    // The road lists keep pointers to these cells, so the vector must not grow or be reassigned
    // while they are in use.
    std::vector<WalkableCell> cells_;
    RoadLists roads_;
    GameRandom cosmetic_{5};
};

// The other tests rely on cell 0 being on the border and the centre not being there, so this is
// checked on its own.
TEST_F(SmallBoard, BorderCellsComeFromTheBoardList) {
    EXPECT_TRUE(roads_.IsBorderCell(Border().numberInGrid));
    EXPECT_FALSE(roads_.IsBorderCell(Centre().numberInGrid));
}

TEST_F(SmallBoard, RoadOnWaterIsABridgeAndOnTheBorderARoadEnd) {
    WalkableCell& river = Centre();
    // The water has to come first, because SetRoad makes a bridge only on a hex that already holds
    // water.
    river.SetWater(0, roads_, cosmetic_);
    river.SetRoad(roads_);
    EXPECT_TRUE(river.hasBridge);
    EXPECT_TRUE(river.view.bridge.shown);
    EXPECT_FALSE(river.IsRoadEnd);
    EXPECT_FALSE(river.IsRiverEnd);
    EXPECT_TRUE(Holds(roads_.listOfRoads, river));
    // The centre is not on the border, so its road joins the general list but not the list of
    // ends.
    EXPECT_TRUE(roads_.listOfRoadsEnds.empty());

    WalkableCell& edge = Border();
    edge.SetRoad(roads_);
    edge.SetRoad(roads_);  // painting twice keeps one entry per list
    EXPECT_TRUE(edge.IsRoadEnd);
    EXPECT_FALSE(edge.hasBridge);
    EXPECT_FALSE(edge.view.bridge.shown);
    EXPECT_TRUE(Holds(roads_.listOfRoads, edge));
    EXPECT_TRUE(Holds(roads_.listOfRoadsEnds, edge));

    // Water that reaches the edge of the board flows off it.
    WalkableCell& other = cells_[1];
    other.SetWater(0, roads_, cosmetic_);
    EXPECT_TRUE(other.IsRiverEnd);
    EXPECT_FALSE(other.view.ground.shown);
    EXPECT_FALSE(other.view.tile.shown);
    EXPECT_TRUE(other.view.water.shown);
}

// A reset removes what was painted on the hex and takes it out of the shared road lists; an entry
// left there would still count the hex as road.
TEST_F(SmallBoard, ResetClearsTerrainAndRoadListsButKeepsGroundAndCraters) {
    WalkableCell& cell = Border();
    cell.SetDesert(cosmetic_);
    cell.SetExplosionCrater(cosmetic_);
    cell.SetHill(4, cosmetic_);
    cell.SetForest(6, cosmetic_);
    cell.SetRoad(roads_);
    cell.terrainType = 3;
    cell.hasMud = true;
    cell.view.grid.shown = true;

    cell.ResetValues(roads_, cosmetic_);

    EXPECT_TRUE(cell.IsPartOfMap);
    EXPECT_FALSE(cell.hasHill || cell.hasForest || cell.hasRoad || cell.IsRoadEnd || cell.hasMud);
    EXPECT_FALSE(cell.hasRiver || cell.IsRiverEnd || cell.hasBridge || cell.isMountain);
    EXPECT_EQ(cell.terrainType, 0);
    EXPECT_EQ(cell.usefullValue, 0);
    EXPECT_EQ(cell.typeOfGroundTerrain, kDesert);
    // The crater still counts after the reset although its picture is hidden below, so
    // numberOfHoles cannot be read as the number of craters shown.
    EXPECT_EQ(cell.numberOfHoles, 1);
    EXPECT_TRUE(roads_.listOfRoads.empty());
    EXPECT_TRUE(roads_.listOfRoadsEnds.empty());
    EXPECT_TRUE(cell.view.ground.shown);
    EXPECT_FALSE(cell.view.hill.shown || cell.view.vegetation.shown || cell.view.road.shown);
    EXPECT_FALSE(cell.view.holes[0].shown);
    EXPECT_TRUE(cell.view.grid.shown);  // the outline follows the grid option
}

TEST_F(SmallBoard, TilesAndHoles) {
    WalkableCell& cell = Centre();
    cell.SetHill(1, cosmetic_);
    // Removing the tile also clears the terrain, so a hex that is added back later does not bring
    // its old hill with it.
    cell.RemoveTile(roads_, cosmetic_);
    EXPECT_FALSE(cell.IsPartOfMap);
    EXPECT_FALSE(cell.hasHill);
    EXPECT_FALSE(cell.view.tile.shown);
    cell.AddTile(roads_, cosmetic_);
    EXPECT_TRUE(cell.IsPartOfMap);
    EXPECT_TRUE(cell.view.tile.shown);
}

TEST_F(SmallBoard, CratersShowThreeAtMostAndNeverOnWater) {
    WalkableCell& land = Centre();
    // The first three craters each fill the next picture slot in order, so crater i is found in
    // slot i.
    for (int i = 0; i < 3; ++i) {
        land.SetExplosionCrater(cosmetic_);
        const CellLayer& hole = land.view.holes[static_cast<std::size_t>(i)];
        EXPECT_TRUE(hole.shown);
        EXPECT_LT(hole.picture, kCraterPictures);
        EXPECT_LE(std::abs(hole.offset.x), kCraterMaxOffset);
        EXPECT_LE(std::abs(hole.offset.y), kCraterMaxOffset);
    }
    // State and pictures are kept before the fourth crater. It must raise the count to 4, leave
    // the three slots as they are and draw nothing from the random generator.
    const GameRandom::State drawsBefore = cosmetic_.GetState();
    const auto holesBefore = land.view.holes;
    land.SetExplosionCrater(cosmetic_);
    EXPECT_EQ(land.numberOfHoles, 4);
    for (std::size_t i = 0; i < holesBefore.size(); ++i) {
        EXPECT_EQ(land.view.holes[i].picture, holesBefore[i].picture);
        EXPECT_EQ(land.view.holes[i].offset, holesBefore[i].offset);
    }
    EXPECT_EQ(cosmetic_.GetState(), drawsBefore);

    // On water the craters are still counted, 2 here, but no slot is shown.
    WalkableCell& sea = cells_[1];
    sea.SetWater(0, roads_, cosmetic_);
    sea.SetExplosionCrater(cosmetic_);
    sea.SetExplosionCrater(cosmetic_);
    EXPECT_EQ(sea.numberOfHoles, 2);
    EXPECT_TRUE(std::none_of(sea.view.holes.begin(), sea.view.holes.end(),
                             [](const CellLayer& hole) { return hole.shown; }));
}

TEST_F(SmallBoard, ForestPicturesFollowTheGroundAndSitHigherOnHills) {
    std::set<int> plain;
    std::set<int> burnt;
    // Each round starts from a new cell. The pictures 0 to 2 belong to normal ground and 3 to 5 to
    // fallout, and 60 rounds are ample to see all three of each group.
    for (int i = 0; i < 60; ++i) {
        WalkableCell cell;
        cell.SetForest(0, cosmetic_);
        plain.insert(cell.view.vegetation.picture);
        cell.SetFallout(cosmetic_);
        // The forest is painted again after the ground has changed, because the picture is chosen
        // during SetForest.
        cell.SetForest(0, cosmetic_);
        burnt.insert(cell.view.vegetation.picture);
    }
    EXPECT_EQ(plain, (std::set<int>{0, 1, 2}));
    EXPECT_EQ(burnt, (std::set<int>{3, 4, 5}));

    WalkableCell hill;
    // The hill comes before the forest, as the forest is raised only if the hex is already a hill.
    // The value that remains is the forest's 9, not the hill's 2.
    hill.SetHill(2, cosmetic_);
    hill.SetForest(9, cosmetic_);
    EXPECT_EQ(hill.usefullValue, 9);
    EXPECT_GT(hill.view.vegetation.offset.y, 0.0f);
}

// A mountain borrows the hill layer for its picture, with hillShowsMountain telling the two apart.
// Code that needs the terrain must read the flags and not the layer.
TEST_F(SmallBoard, MountainIsNoHill) {
    WalkableCell& cell = Centre();
    cell.SetMountain(cosmetic_);
    EXPECT_TRUE(cell.isMountain);
    EXPECT_FALSE(cell.hasHill);
    EXPECT_TRUE(cell.view.hill.shown);
    EXPECT_TRUE(cell.view.hillShowsMountain);
}

TEST(WalkableCellCover, SumsTerrainAndTheBaseOnTheHex) {
    struct Case {
        const char* name;
        bool hill, forest, mountain, water, road;
        // An empty value means no base on the hex. It cannot be replaced by 0, because type 0 is
        // the headquarters and gives a cover of 2.
        std::optional<int> base;
        int cover;
    };
    // Parts add up: the forest gives 1 and the hill 2, so both together give 3. Water takes
    // nothing away, as the harbor keeps its 1, and a mountain, a bridge or an unknown base type
    // adds nothing.
    const std::vector<Case> cases = {
        {"hill with forest", true, true, false, false, false, std::nullopt, 3},
        {"forest", false, true, false, false, false, std::nullopt, 1},
        {"headquarters", false, false, false, false, false, 0, 2},
        {"airstrip", false, false, false, false, false, 1, 1},
        {"city", false, false, false, false, false, 2, 2},
        {"bunker", false, false, false, false, false, 3, 3},
        {"harbor on water", false, false, false, true, false, 4, 1},
        {"strategic point", false, false, false, false, false, 5, 0},
        {"unknown base type", false, false, false, false, false, 9, 0},
        {"mountain", false, false, true, false, false, std::nullopt, 0},
        {"bridge", false, false, false, true, true, std::nullopt, 0},
    };
    for (const Case& c : cases) {
        WalkableCell cell;
        // The flags are set directly instead of through the painting methods, so the sum is tested
        // without road lists or random pictures.
        cell.hasHill = c.hill;
        cell.hasForest = c.forest;
        cell.isMountain = c.mountain;
        cell.hasRiver = c.water;
        cell.hasRoad = cell.hasBridge = c.road;
        EXPECT_EQ(cell.GetCoverFromTile(c.base), c.cover) << c.name;
    }
}

}  // namespace
}  // namespace hexfront
