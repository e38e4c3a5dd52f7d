#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "frontend/main_menu_scene.h"
#include "match/settings/settings_keys.h"
#include "play/play_scene.h"
#include "play_test_support.h"
#include "presentation/world_drawing.h"
#include "ui/text_field.h"
#include "ui/widgets.h"

namespace hexfront::testing {
namespace {

// The play scene in mode 0, as the main menu's editor button opens it.
class EditorHostTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(app.Settings().Store(kTypeOfGame, kModeMapEditor));
        app.Load(kGameplaySceneName);
        app.RunSeconds(1.1);
        ASSERT_NE(play().editor(), nullptr);
    }
    PlayScene& play() { return static_cast<PlayScene&>(app.scene()); }
    MapEditor& editor() { return play().editor()->editor(); }
    // A press and release of the mouse at a point of the screen.
    void Click(Vec2 at) {
        app.scene().HandleInput(UiEvent{PointerDownEvent{kMousePointer, at}});
        app.scene().HandleInput(UiEvent{PointerUpEvent{kMousePointer, at}});
        app.RunSeconds(1.0 / 60.0);
    }
    FrontEnd app;
};

TEST_F(EditorHostTest, ModeZeroOpensTheEditorOnANewBoardDrawnWithTheBattlefieldPictures) {
    EXPECT_FALSE(app.Shown("notice"));
    EXPECT_TRUE(app.Shown("editorBar"));
    EXPECT_EQ(editor().Board().mapWidth, kDefaultEditorMapSize);
    const WorldDrawing* world = app.scene().World();
    ASSERT_NE(world, nullptr);
    EXPECT_GE(world->sprites.size(), editor().Board().grid.size());
    EXPECT_EQ(static_cast<Text&>(app.Find("status"))
                  .GetText()
                  .rfind(app.texts.GetLocalizedValue("playercount"), 0),
              0u);
}

TEST_F(EditorHostTest, APressOnTheBoardPaintsTheCellUnderThePointerAndCtrlZTakesItBack) {
    ASSERT_TRUE(app.Press("editTerrain"));
    EXPECT_TRUE(app.Shown("editorTools"));
    ASSERT_TRUE(app.Press("tool7"));  // water
    // The camera looks at the centre cell from the middle of the screen.
    Click({960.0f, 540.0f});
    // An undo builds the board anew: the cell is asked for each time.
    const auto centreIsWater = [&] { return editor().Board().GetCellWithPoint({0, 0})->hasRiver; };
    EXPECT_TRUE(centreIsWater());
    app.scene().HandleInput(UiEvent{KeyEvent{UiKey::Undo}});
    EXPECT_FALSE(centreIsWater());
    app.scene().HandleInput(UiEvent{KeyEvent{UiKey::Redo}});
    EXPECT_TRUE(centreIsWater());
    ASSERT_TRUE(app.Press("undo"));
    EXPECT_FALSE(centreIsWater());

    // A drag with the right button moves the board and paints nothing.
    const Vec2 before = play().editor()->World().camera.position;
    app.scene().HandleInput(
        UiEvent{PointerDownEvent{kMousePointer, {960.0f, 540.0f}, PointerButton::Secondary}});
    app.scene().HandleInput(UiEvent{PointerMoveEvent{kMousePointer, {760.0f, 540.0f}}});
    app.scene().HandleInput(
        UiEvent{PointerUpEvent{kMousePointer, {760.0f, 540.0f}, PointerButton::Secondary}});
    EXPECT_GT(play().editor()->World().camera.position.x, before.x);
    EXPECT_FALSE(centreIsWater());
}

TEST_F(EditorHostTest, TheSelectedCellsBaseUnitsAndSpawnerAreSetFromTheirPanels) {
    const Vec2 centre{960.0f, 540.0f};
    ASSERT_TRUE(app.Press("editTerrain"));
    ASSERT_TRUE(app.Press("tool9"));  // headquarters
    Click(centre);
    ASSERT_TRUE(app.Press("addUnits"));
    ASSERT_TRUE(app.Press("unit11"));  // a heavy tank
    Click(centre);
    ASSERT_TRUE(app.Press("editTerrain"));
    ASSERT_TRUE(app.Press("tool0"));
    Click(centre);
    EXPECT_TRUE(app.Shown("basePart"));
    EXPECT_TRUE(app.Shown("groundPart"));
    EXPECT_FALSE(app.Shown("airPart"));
    EXPECT_FALSE(app.Shown("spawnerPart"));
    ASSERT_TRUE(app.Press("baseOwner3"));
    ASSERT_TRUE(app.Press("groundVeterancy4"));
    ASSERT_TRUE(app.Press("groundOwner2"));
    const BoardRegistry& board = editor().Board();
    EXPECT_EQ(board.GetLocationWithPoint({0, 0})->belongToPlayer, 3);
    EXPECT_EQ(board.GetUnitGroundWithPoint({0, 0})->veterancyLevel, 4);
    EXPECT_EQ(board.GetUnitGroundWithPoint({0, 0})->belongToPlayer, 2);

    ASSERT_TRUE(app.Press("tool20"));  // a spawner, on the cell east of the centre
    // One cell is one world unit across; the screen shows twice the camera's size in height.
    const float zoom = play().editor()->World().camera.orthographicSize;
    const Vec2 east = {960.0f + 1080.0f / (2.0f * zoom), 540.0f};
    Click(east);
    ASSERT_TRUE(app.Press("tool0"));
    Click(east);
    ASSERT_TRUE(app.Shown("spawnerPart"));
    auto& limit = static_cast<TextField&>(app.Find("spawnLimit"));
    limit.SetText("x");
    limit.onSubmit(limit.GetText());
    EXPECT_EQ(board.GetSpawnerWithPoint({1, 0})->spawn_limit, 1);
    EXPECT_EQ(limit.GetText(), "1");
    ASSERT_TRUE(app.Press("spawnUnitNext"));
    EXPECT_EQ(board.GetSpawnerWithPoint({1, 0})->unit_spawn_ID, 1);
}

TEST_F(EditorHostTest, TheBalanceTestRunsBehindTheInterfaceAndShowsItsResult) {
    ASSERT_TRUE(app.Press("editTerrain"));
    ASSERT_TRUE(app.Press("mirror"));  // left-right
    ASSERT_TRUE(app.Press("tool13"));  // a start position, and its mirror
    Click({1200.0f, 540.0f});
    ASSERT_EQ(editor().Board().GetNumberOfPlayerPos(), 2);
    ASSERT_TRUE(app.Press("tool9"));  // headquarters on both
    Click({1200.0f, 540.0f});
    ASSERT_TRUE(app.Press("balanceTest"));
    EXPECT_TRUE(play().editor()->IsBalanceRunning());
    // Frames go on while it plays; the editor's buttons stay in the player's hands.
    app.RunSeconds(1.0 / 60.0);
    ASSERT_TRUE(app.Press("addUnits"));
    for (int frame = 0; frame < 60 * 60 && play().editor()->IsBalanceRunning(); ++frame) {
        app.RunSeconds(1.0 / 60.0);
    }
    EXPECT_FALSE(play().editor()->IsBalanceRunning());
    const std::string status = static_cast<Text&>(app.Find("status")).GetText();
    EXPECT_NE(status.find(app.texts.GetLocalizedValue("balanceWins")), std::string::npos) << status;
}

TEST_F(EditorHostTest, TheLoadListShowsEachMapsPictureOnceItIsSaved) {
    ASSERT_TRUE(app.Press("editTerrain"));
    ASSERT_TRUE(app.Press("saveMap"));
    static_cast<TextField&>(app.Find("saveName")).SetText("Drawn");
    ASSERT_TRUE(app.Press("editorSave/save"));
    EXPECT_TRUE(std::filesystem::exists(app.dataDir.path() / "Previews" / "Drawn.txt.svg"));

    ASSERT_TRUE(app.Press("loadMap"));
    const auto& files = editor().mapsSavedFiles;
    const auto at = std::find(files.begin(), files.end(), "Drawn.txt");
    ASSERT_NE(at, files.end());
    const auto& preview = static_cast<Image&>(
        app.Find("loadList/map" + std::to_string(at - files.begin()) + "/preview"));
    EXPECT_TRUE(preview.image.starts_with("data:Previews/Drawn.txt.svg#")) << preview.image;

    // The chosen entry's picture is also shown large beside the list.
    EXPECT_FALSE(app.Shown("editorLoad/chosenPreview"));
    ASSERT_TRUE(app.Press("loadList/map" + std::to_string(at - files.begin())));
    EXPECT_TRUE(app.Shown("editorLoad/chosenPreview"));
    EXPECT_EQ(static_cast<Image&>(app.Find("editorLoad/chosenPreview")).image, preview.image);
}

}  // namespace
}  // namespace hexfront::testing
