/*
 * Opens matches through WatchedMatch::Open and runs them in the front end's watch scene, checking
 * refusals, camera control and what the battle draws. Open gives back either an error text or a
 * match, and the match is moved into the director. The scene is current only after
 * ChangeSceneIfAsked, so each test that watches makes that call before it casts app.scene(). From
 * then on RunSeconds drives the play, while the tests read the board and the screen through
 * scene.watched().
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "play/watch_scene.h"
#include "play_test_support.h"
#include "support/temp_dir.h"

namespace hexfront {
namespace {

namespace fs = std::filesystem;
using testing::FrontEnd;

// The fallback is a relative path, so without the variable the tests depend on the working
// directory they are started from.
fs::path Assets() {
    const char* assets = std::getenv("HEXFRONT_ASSETS");
    return assets != nullptr ? fs::path(assets) : fs::path("assets");
}

WatchRequest MountainPass(int players = 2) {
    WatchRequest request;
    request.map = Assets() / "maps" / "2P - Mountain Pass";
    // The second value cycles through 0, 1 and 2: two players get {2, 0, 0} and {2, 1, 0}, and a
    // third gets {2, 2, 0}.
    for (int i = 0; i < players; ++i) {
        request.players.push_back({2, i % 3, 0});
    }
    request.seed = 3;
    return request;
}

// Where every unit stands, in list order.
std::vector<HexPoint> Places(const BoardRegistry& board) {
    // The points are copied out, so an earlier result stays as it was while the match goes on. Two
    // results are equal only if the lists have the same length and the same points in the same
    // order.
    std::vector<HexPoint> places;
    for (const auto& unit : board.listOfUnitsCharacters) {
        places.push_back(unit->myPoint);
    }
    return places;
}

TEST(WatchScene, RefusesWhatItCannotWatchAndSaysWhy) {
    testing::TempDir folder;
    testing::WriteWholeFile(folder.path() / "damaged", "not a map");
    struct Case {
        WatchRequest request;
        const char* expected;
    };
    // Each request differs from a valid one in a single respect, so the refusal can be put down to
    // that: unreadable contents, a path that was never created, or a player too many.
    WatchRequest damaged = MountainPass();
    damaged.map = folder.path() / "damaged";
    WatchRequest missing = MountainPass();
    missing.map = folder.path() / "nowhere";
    const Case cases[] = {
        {damaged, "damaged"},
        {missing, "nowhere"},
        {MountainPass(3), "has room for 2 players, not 3"},
    };
    for (const Case& c : cases) {
        const Result<std::unique_ptr<WatchedMatch>> opened = WatchedMatch::Open(c.request);
        // Stops the test if the match opened, since the next line reads the error.
        ASSERT_FALSE(opened.ok()) << c.expected;
        EXPECT_NE(opened.error().find(c.expected), std::string::npos) << opened.error();
    }
}

TEST(WatchScene, TheComputersPlayOnTheScenesFramesOverTheWholeBoard) {
    Result<std::unique_ptr<WatchedMatch>> opened = WatchedMatch::Open(MountainPass());
    ASSERT_TRUE(opened.ok()) << opened.error();
    FrontEnd app;
    app.director.Watch(std::move(opened).value());
    app.director.ChangeSceneIfAsked();
    // The static_cast below checks nothing itself, so the test must stop here if another scene is
    // current.
    ASSERT_EQ(app.scene().Name(), kWatchSceneName);
    auto& scene = static_cast<WatchScene&>(app.scene());
    const BoardRegistry& board = scene.watched().match().board();
    const std::vector<HexPoint> before = Places(board);
    ASSERT_NE(scene.World(), nullptr);
    EXPECT_FALSE(scene.World()->sprites.empty());

    // Every cell of the board is on the screen the scene opens with.
    const Camera& camera = scene.camera();
    const Vec2 screen = app.director.context().screenPixels;
    for (const auto& cell : board.grid) {
        // The grid also holds cells outside the map, which need not be in view.
        if (!cell->IsPartOfMap) {
            continue;
        }
        const Vec2 at = camera.WorldToScreen(board.layout.ToWorld(cell->myPoint), screen);
        EXPECT_TRUE(at.x >= 0 && at.x <= screen.x && at.y >= 0 && at.y <= screen.y)
            << "cell " << cell->numberInGrid << " is off the screen";
    }

    // The turns take their time: a few seconds of frames and the first moves are made.
    app.RunSeconds(20.0);
    EXPECT_NE(Places(board), before) << "nobody moved";

    // The camera is free: a finger's drag, a mouse drag and the arrow keys carry the board, the
    // wheel brings it closer.
    const Vec2 centre = scene.camera().position;
    Gesture drag;
    drag.delta = {100.0f, 0.0f};
    scene.OnGesture(drag);
    // The camera goes the opposite way to the drag, so the board follows the finger: 100 pixels to
    // the right lowers the camera's x.
    EXPECT_LT(scene.camera().position.x, centre.x);
    // Pointer y grows downwards, so going from 500 to 400 is an upward drag, and the camera's y
    // drops as the board rises.
    scene.HandleInput(PointerDownEvent{kMousePointer, {500.0f, 500.0f}});
    scene.HandleInput(PointerMoveEvent{kMousePointer, {500.0f, 400.0f}});
    scene.HandleInput(PointerUpEvent{kMousePointer, {500.0f, 400.0f}});
    EXPECT_LT(scene.camera().position.y, centre.y) << "the board moved up with the mouse";
    // Both drags have shifted the camera, so the key press is measured from here and not from
    // centre.
    const Vec2 dragged = scene.camera().position;
    scene.HandleInput(KeyEvent{UiKey::Right});
    EXPECT_GT(scene.camera().position.x, dragged.x);
    const float size = scene.camera().orthographicSize;
    scene.HandleInput(WheelEvent{{960.0f, 540.0f}, 1.0f});
    EXPECT_LT(scene.camera().orthographicSize, size);
}

TEST(WatchScene, AWatchedBattleShowsGlidesFireNumbersAndStatusDisplays) {
    Result<std::unique_ptr<WatchedMatch>> opened = WatchedMatch::Open(MountainPass());
    ASSERT_TRUE(opened.ok()) << opened.error();
    FrontEnd app;
    app.director.Watch(std::move(opened).value());
    app.director.ChangeSceneIfAsked();
    auto& scene = static_cast<WatchScene&>(app.scene());
    BattlefieldScreen& screen = scene.watched().screen();
    const BoardRegistry& board = scene.watched().match().board();
    PictureTable table;
    const WorldPictures pictures(table);
    // Each flag stays set once its sight has been seen, because the three need not be on the
    // screen in the same frame.
    bool glided = false;
    bool effects = false;
    bool numbers = false;
    // Two minutes of the battle, frame by frame, until each has been on the screen.
    for (int frame = 0; frame < 120 * 60 && !(glided && effects && numbers); ++frame) {
        app.RunSeconds(1.0 / 60.0);
        for (const auto& unit : board.listOfUnitsCharacters) {
            glided = glided || screen.IsGliding(*unit);
        }
        for (int n = 0; n < kEffectPools; ++n) {
            for (const auto& effect : screen.pools().List(n)) {
                effects = effects || effect->shown;
            }
        }
        for (const auto& number : screen.pools().HitValues()) {
            numbers = numbers || number->shown;
        }
    }
    EXPECT_TRUE(glided) << "no unit glided between cells";
    EXPECT_TRUE(effects) << "no shot or explosion played";
    EXPECT_TRUE(numbers) << "no damage number floated";
    // Every unit drawn on the board shows its health counter.
    int badges = 0;
    for (const WorldSprite& sprite : scene.World()->sprites) {
        // Compared by name because the two picture ids come from different tables, the scene's own
        // and the local one.
        badges +=
            scene.World()->pictures->Name(sprite.picture) == table.Name(pictures.healthDisplay);
    }
    int standing = 0;
    for (const auto& unit : board.listOfUnitsCharacters) {
        // Units that are inactive, carried by another or not shown have no counter on the board,
        // so they are left out of the expected number.
        standing +=
            unit->isUnitGroupActive && !unit->isBeingTransported && unit->view.spriteGroupShown;
    }
    EXPECT_EQ(badges, standing);
}

}  // namespace
}  // namespace hexfront
