#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor_test_support.h"
#include "mapdoc/map_document.h"
#include "model/unit_catalogue.h"

namespace hexfront::testing {
namespace {

class EditHistoryTest : public EditorTest {
  protected:
    HexPoint AnyCell(GameRandom& draw) {
        const auto& cell =
            board
                .grid[static_cast<std::size_t>(draw.Range(0, static_cast<int>(board.grid.size())))];
        return cell->myPoint;
    }

    // Keeps the board as it stands when the last action changed it: one undo step each.
    void Note() {
        if (Document() != steps.back()) {
            steps.push_back(Document());
        }
    }

    // One edit of any kind the editor offers, chosen by the draw.
    void RandomEdit(GameRandom& draw) {
        const HexPoint p = AnyCell(draw);
        // Now and then another mirror, and the half mirrored at once.
        if (draw.Range(0, 8) == 0) {
            editor.mirror = static_cast<MirrorSymmetry>(draw.Range(0, 6));
            editor.MirrorThisHalf();
            Note();
        }
        switch (draw.Range(0, 6)) {
            case 0:
            case 1: {
                // A stroke over a few cells with a painting tool.
                int tool = draw.Range(1, kEditorToolCount);
                if (tool == kToolAllGround || tool == kToolAllWater) {
                    tool = kToolHill;
                }
                editor.PressSelectedTypeOfTileToDraw(tool);
                editor.BeginStroke();
                for (int i = draw.Range(1, 4); i > 0; --i) {
                    editor.StrokeOverCell(AnyCell(draw));
                }
                editor.EndStroke();
                break;
            }
            case 2: {
                const auto kinds = AllUnitKinds();
                PlaceUnit(
                    kinds[static_cast<std::size_t>(draw.Range(0, static_cast<int>(kinds.size())))]
                        .id,
                    p);
                break;
            }
            case 3:
                Select(p);
                editor.ChangeLocationBelongTo(draw.Range(0, kOwnerEntries));
                Note();
                editor.ChangeGroundUnitBelongTo(draw.Range(0, kOwnerEntries));
                Note();
                editor.ChangeAirUnitVeterancy(draw.Range(0, kVeterancyEntries));
                break;
            case 4:
                Paint(kToolSpawner, p);
                Note();
                Select(p);
                editor.OnChangeSpawnerSpawnLimit(std::to_string(draw.Range(0, 9)));
                Note();
                editor.ChangeSpawnerUnitBelongTo(draw.Range(0, kOwnerEntries));
                break;
            default:
                Paint(draw.Coin() ? kToolAddStartPos : kToolRemoveStartPos, p);
                break;
        }
        Note();
    }

    std::vector<MapDocument> steps;
};

// After a long random run of edits, undoing every step gives back the very map the editor
// started from, and redoing every step the map it ended with; each document on the way back is
// the one that stood there.
TEST_F(EditHistoryTest, UndoingEveryEditGivesBackTheExactDocumentOfEachStep) {
    Generate(8);
    Paint(kToolAddStartPos, {2, 2});
    ASSERT_TRUE(editor.PressSave().ok());
    const std::string startFile = ReadWholeFile(dir.path() / "Maps" / "Map1.txt");

    GameRandom draw(2024);
    steps = {Document()};
    for (int i = 0; i < 150; ++i) {
        RandomEdit(draw);
        // Whatever the edits, the map saved is one the game's own check takes.
        if (i % 10 == 9) {
            ASSERT_TRUE(SaveMapInFile(store, board, "Check").ok());
            const Result<KeyValueDocument> saved = store.Open("Maps/Check.txt");
            ASSERT_TRUE(saved.ok());
            const Result<MapDocument> read = ReadMapDocument(saved.value(), MapRules::refuse);
            ASSERT_TRUE(read.ok()) << "after edit " << i << ": " << read.error();
        }
    }
    ASSERT_GT(steps.size(), 101u);
    const std::size_t kept = std::min(steps.size() - 1, kUndoSteps);
    for (std::size_t i = 0; i < kept; ++i) {
        ASSERT_TRUE(editor.Undo());
        ASSERT_EQ(FirstDifference(Document(), steps[steps.size() - 2 - i]), "")
            << "after " << i + 1 << " undos";
    }
    ASSERT_EQ(kept, steps.size() - 1) << "the run is longer than the history";
    {
        editor.PressSaveMap();
        ASSERT_FALSE(editor.PressSave().ok()) << "Map1 exists: the save asks first";
        ASSERT_TRUE(editor.PressConfirmReplace().ok());
        EXPECT_TRUE(ReadWholeFile(dir.path() / "Maps" / "Map1.txt") == startFile)
            << "the saved map differs after undoing every edit";
    }
    for (std::size_t i = 0; i < kept; ++i) {
        ASSERT_TRUE(editor.Redo());
    }
    EXPECT_FALSE(editor.Redo());
    EXPECT_EQ(Document(), steps.back());
}

TEST_F(EditHistoryTest, ABoardGeneratedOrAStrokeIsOneStepAndANewEditDropsTheRedo) {
    Generate(6);
    Generate(7);
    editor.PressSelectedTypeOfTileToDraw(kToolWater);
    editor.BeginStroke();
    editor.StrokeOverCell({0, 0});
    editor.StrokeOverCell({1, 0});
    editor.StrokeOverCell({2, 0});
    editor.EndStroke();
    ASSERT_TRUE(editor.Undo());
    EXPECT_FALSE(CellAt({0, 0}).hasRiver || CellAt({2, 0}).hasRiver);
    ASSERT_TRUE(editor.Undo());
    EXPECT_EQ(board.mapWidth, 6);
    ASSERT_TRUE(editor.Undo());
    EXPECT_FALSE(board.HasBoard());
    EXPECT_FALSE(editor.Undo());
    ASSERT_TRUE(editor.Redo());
    EXPECT_EQ(board.mapWidth, 6);
    Paint(kToolHill, {0, 0});
    EXPECT_FALSE(editor.CanRedo());
    // Choosing a tool or selecting a cell changes no board, so it is no step.
    Select({0, 0});
    editor.PressSelectedTypeOfTileToDraw(kToolCity);
    ASSERT_TRUE(editor.Undo());
    EXPECT_FALSE(CellAt({0, 0}).hasHill);
}

TEST(EditHistoryLimitTest, TheOldestStepsGoBeyondTheLimit) {
    EditHistory history;
    for (std::size_t i = 0; i < kUndoSteps + 5; ++i) {
        MapDocument document;
        document.mapWidth = static_cast<int>(i);
        history.Record(document);
    }
    EXPECT_EQ(history.UndoCount(), kUndoSteps);
    EXPECT_GE(kUndoSteps, 100u);
    MapDocument last;
    std::optional<MapDocument> back;
    for (std::size_t i = 0; i < kUndoSteps; ++i) {
        back = history.Undo(last);
    }
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->mapWidth, 5);
}

}  // namespace
}  // namespace hexfront::testing
