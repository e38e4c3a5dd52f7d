#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "editor/map_mirror.h"
#include "editor_test_support.h"
#include "mapdoc/record_writers.h"

namespace hexfront::testing {
namespace {

const std::vector<MirrorSymmetry> kSymmetries = {
    MirrorSymmetry::leftRight, MirrorSymmetry::topBottom, MirrorSymmetry::point,
    MirrorSymmetry::rotation3, MirrorSymmetry::rotation6};

std::string NameOf(MirrorSymmetry symmetry) {
    switch (symmetry) {
        case MirrorSymmetry::leftRight:
            return "left-right";
        case MirrorSymmetry::topBottom:
            return "top-bottom";
        case MirrorSymmetry::point:
            return "point";
        case MirrorSymmetry::rotation3:
            return "third turns";
        case MirrorSymmetry::rotation6:
            return "sixth turns";
        case MirrorSymmetry::none:
            break;
    }
    return "none";
}

// On screen a cell stands at (x + y / 2, y rows up); the mirrors and turns keep the distance to
// the centre and map the board onto itself.
TEST(MirrorMapsTest, EveryMoveKeepsTheBoardAndTheSourcesCoverEveryCellOnce) {
    HexBoardShape shape(5);
    for (const MirrorSymmetry symmetry : kSymmetries) {
        SCOPED_TRACE(NameOf(symmetry));
        std::set<HexPoint> covered;
        for (int number = 0; number < shape.CellCount(); ++number) {
            const HexPoint p = shape.PointAt(number);
            for (const MirrorMap& map : MirrorMaps(symmetry)) {
                const HexPoint q = map(p);
                EXPECT_TRUE(shape.Contains(q));
                EXPECT_EQ(HexDistance(q, {0, 0}), HexDistance(p, {0, 0}));
            }
            if (IsMirrorSource(p, symmetry)) {
                EXPECT_TRUE(covered.insert(p).second) << "covered twice";
                for (const MirrorImage& image : MirrorImages(p, symmetry)) {
                    EXPECT_FALSE(IsMirrorSource(image.point, symmetry));
                    EXPECT_TRUE(covered.insert(image.point).second) << "covered twice";
                }
            }
        }
        EXPECT_EQ(static_cast<int>(covered.size()), shape.CellCount());
    }
    // The mirrors themselves, on a cell or two.
    EXPECT_EQ(MirrorImages({1, 0}, MirrorSymmetry::leftRight)[0].point, (HexPoint{-1, 0}));
    EXPECT_EQ(MirrorImages({0, 1}, MirrorSymmetry::leftRight)[0].point, (HexPoint{-1, 1}));
    EXPECT_EQ(MirrorImages({0, 1}, MirrorSymmetry::topBottom)[0].point, (HexPoint{1, -1}));
    EXPECT_TRUE(MirrorImages({-1, 2}, MirrorSymmetry::leftRight).empty()) << "on the line";
    EXPECT_EQ(MirrorImages({2, 0}, MirrorSymmetry::rotation6).size(), 5u);
    EXPECT_EQ(MirrorImages({2, 0}, MirrorSymmetry::rotation3).size(), 2u);
}

class MirrorPaintingTest : public EditorTest {
  protected:
    // The number of the start position that is the image of owner's under the move.
    int MappedOwner(int owner, const MirrorMap& map) {
        if (owner == 0) {
            return 0;
        }
        const HexPoint start =
            board.listOfPlayerStartPos[static_cast<std::size_t>(owner - 1)]->myPoint;
        const PlayerStartPos* image = board.GetPlayerStartPosWithPoint(map(start));
        return image != nullptr ? image->playerPositionNumber : -1;
    }

    // Every cell looks like each of its images, with the owners moved to the images' starts.
    void ExpectSymmetric(MirrorSymmetry symmetry) {
        for (const auto& cell : board.grid) {
            const HexPoint p = cell->myPoint;
            for (const MirrorMap& map : MirrorMaps(symmetry)) {
                const HexPoint q = map(p);
                ASSERT_EQ(GetObjectInSaveFormat(*cell), GetObjectInSaveFormat(CellAt(q)))
                    << "cell (" << p.x << "," << p.y << ")";
                EXPECT_EQ(board.HasPlayerStartWithPoint(p), board.HasPlayerStartWithPoint(q));
                const Location* base = board.GetLocationWithPoint(p);
                const Location* image = board.GetLocationWithPoint(q);
                ASSERT_EQ(base == nullptr, image == nullptr);
                if (base != nullptr) {
                    EXPECT_EQ(base->locationType, image->locationType);
                    EXPECT_EQ(MappedOwner(base->belongToPlayer, map), image->belongToPlayer);
                }
                const UnitCharacter* unit = board.GetUnitGroundWithPoint(p);
                const UnitCharacter* unitImage = board.GetUnitGroundWithPoint(q);
                ASSERT_EQ(unit == nullptr, unitImage == nullptr);
                if (unit != nullptr) {
                    EXPECT_EQ(unit->UNIT_ID, unitImage->UNIT_ID);
                    EXPECT_EQ(MappedOwner(unit->belongToPlayer, map), unitImage->belongToPlayer);
                }
                EXPECT_EQ(board.HasSpawnerWithThePoint(p), board.HasSpawnerWithThePoint(q));
            }
        }
    }

    // A home for the first player: a start position with a headquarters and a tank of its own,
    // a hill and a wood nearby.
    void PaintAHome() {
        Paint(kToolAddStartPos, {3, -1});
        Paint(kToolHeadquarters, {3, -1});
        Select({3, -1});
        editor.ChangeLocationBelongTo(1);
        PlaceUnit(kTankKind, {2, -1});
        Select({2, -1});
        editor.ChangeGroundUnitBelongTo(1);
        Paint(kToolHill, {4, -2});
        Paint(kToolForest, {4, -2});
        Paint(kToolWater, {0, 2});
        Paint(kToolRoad, {0, 2});
        Paint(kToolSpawner, {-1, -3});
        Paint(kToolCity, {0, 0});
    }
};

TEST_F(MirrorPaintingTest, EveryToolPaintsTheMirroredCellsWithOwnersMovedToTheirStarts) {
    for (const MirrorSymmetry symmetry : kSymmetries) {
        SCOPED_TRACE(NameOf(symmetry));
        Generate(7);
        editor.mirror = symmetry;
        PaintAHome();
        EXPECT_EQ(board.GetNumberOfPlayerPos(),
                  1 + static_cast<int>(MirrorImages({3, -1}, symmetry).size()));
        ExpectSymmetric(symmetry);
        // Every headquarters belongs to the player who starts on it.
        for (const auto& marker : board.listOfPlayerStartPos) {
            const Location* home = board.GetLocationWithPoint(marker->myPoint);
            ASSERT_NE(home, nullptr);
            EXPECT_EQ(home->belongToPlayer, marker->playerPositionNumber);
        }
        // A mirrored stroke is still one step.
        const MapDocument before = Document();
        Paint(kToolMountain, {1, 1});
        ASSERT_TRUE(editor.Undo());
        EXPECT_EQ(Document(), before);
    }
}

TEST_F(MirrorPaintingTest, MirrorThisHalfCopiesTheSourceOntoTheRest) {
    for (const MirrorSymmetry symmetry : kSymmetries) {
        SCOPED_TRACE(NameOf(symmetry));
        Generate(7);
        editor.mirror = MirrorSymmetry::none;
        PaintAHome();
        // Stray work on the far side is overwritten.
        Paint(kToolMountain, {-3, 1});
        Paint(kToolAddStartPos, {-2, 4});
        editor.mirror = symmetry;
        editor.MirrorThisHalf();
        ExpectSymmetric(symmetry);
        // A symmetric board mirrors onto itself: the same objects, as symmetric as before.
        const std::size_t units = board.listOfUnitsCharacters.size();
        const std::size_t bases = board.listOfLocations.size();
        editor.MirrorThisHalf();
        ExpectSymmetric(symmetry);
        EXPECT_EQ(board.listOfUnitsCharacters.size(), units);
        EXPECT_EQ(board.listOfLocations.size(), bases);
    }
}

}  // namespace
}  // namespace hexfront::testing
