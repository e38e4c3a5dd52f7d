#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "fixtures/board_fixture.h"
#include "mapdoc/map_saving.h"
#include "play/play_scene.h"
#include "play/watch_scene.h"
#include "play_test_support.h"

namespace hexfront {
namespace {

using testing::FrontEnd;

// A human's tank by his headquarters in the west, a computer's squad far off in the east,
// out of the tank's sight.
constexpr const char* kFarApart = R"(
         . . . . . .
        . . . . . . .
       . . . . . . . .
      . . . . . . . . .
     . . . . . . . . . .
    . . . . . . . . . . .
     . . . . . . . . . .
      . . . . . . . . .
       . . . . . . . .
        . . . . . . .
         . . . . . .
    player 1 human
    player 2 cpu
    base -5,0 type=0 owner=1
    base 5,0 type=0 owner=2
    start -5,0
    start 5,0
    unit -4,0 kind=10 owner=1 label=tank
    unit 5,-1 kind=0 owner=2 label=squad
)";

// The minimap of a scenario match played on screen, fog of war on.
class MinimapOnScreenTest : public ::testing::Test {
  protected:
    MinimapOnScreenTest() {
        testing::BoardFixture map = testing::BoardFromText(kFarApart);
        EXPECT_TRUE(SaveMapInFile(app.store, map.board, "2P - Far Apart").ok());
        EXPECT_TRUE(app.Settings().Store(kLanguage, 0));
        app.director.PlayScenario("2P - Far Apart.txt");
        app.director.ChangeSceneIfAsked();
        app.RunSeconds(2.0);
    }
    void SetUp() override { Start(); }

    // Starts the match (with the second slot human too for a hot seat) and runs it until the
    // first human may act.
    void Start(bool hotSeat = false) {
        if (hotSeat) {
            ASSERT_TRUE(app.Press("PlayerRow1/type"));
        }
        ASSERT_TRUE(app.Press("ButtonStartGame"));
        app.RunSeconds(3.0);
        for (double t = 0; t < 60.0 && !manager().map().CanDoAnyPlayerAction(); t += 0.5) {
            app.RunSeconds(0.5);
        }
        app.RunSeconds(1.5);
    }

    ScenarioHost& host() { return *static_cast<PlayScene&>(app.scene()).scenario(); }
    GameManager& manager() { return host().manager(); }
    BoardRegistry& board() { return manager().map().board; }
    const Minimap& minimap() { return host().view().minimap(); }
    // What the app is given to draw of the minimap this frame; nothing when no board is drawn.
    const MinimapPicture* Drawn() {
        const WorldDrawing* world = app.scene().World();
        return world != nullptr ? world->minimap.picture : nullptr;
    }
    UnitCharacter& Unit(int owner) {
        for (const auto& unit : board().listOfUnitsCharacters) {
            if (unit->belongToPlayer == owner && unit->isUnitGroupActive) {
                return *unit;
            }
        }
        ADD_FAILURE() << "no unit of player " << owner;
        return *board().listOfUnitsCharacters.front();
    }
    void Key(UiKey key) {
        app.scene().HandleInput(KeyEvent{key});
        app.RunSeconds(1.0 / 60.0);
    }
    // The screen point of a cell's middle on the minimap.
    Vec2 OnMinimap(HexPoint p) {
        const MinimapRect a = minimap().Area();
        for (float py = a.y + 0.5f; py < a.y + a.h; py += 1.0f) {
            for (float px = a.x + 0.5f; px < a.x + a.w; px += 1.0f) {
                if (minimap().CellAt({px, py}) == p &&
                    board().layout.FromWorld(minimap().WorldAt({px, py})) == p) {
                    return {px, py};
                }
            }
        }
        ADD_FAILURE() << "cell " << p.x << "," << p.y << " is not on the minimap";
        return {};
    }

    FrontEnd app;
};

TEST_F(MinimapOnScreenTest, ShowsTheOwnTankAndNotTheSquadInTheFog) {
    ASSERT_TRUE(manager().hasStartedTheGame);
    ASSERT_NE(Drawn(), nullptr);
    UnitCharacter& squad = Unit(2);
    ASSERT_FALSE(squad.view.spriteGroupShown) << "the squad should start out of sight";
    EXPECT_EQ(minimap().CellShowing(Unit(1).myPoint).unit, ToMinimapColour(Unit(1).view.tint));
    EXPECT_TRUE(minimap().CellShowing(squad.myPoint).unit.IsNothing());
    // The enemy headquarters is known to stand there, not whose it is now.
    EXPECT_EQ(minimap().CellShowing({5, 0}).base, kMinimapUnknownBase);
    Color own = board().GetPlayerColor(1);
    own.a = 1.0f;
    EXPECT_EQ(minimap().CellShowing({-5, 0}).base, ToMinimapColour(own));
}

TEST_F(MinimapOnScreenTest, APressOrADragOnItMovesTheCameraAndGivesNoOrder) {
    std::vector<PlayerOrder> orders;
    PlayerOrders& door = manager().map().orders;
    door.onOrderTaken = [&orders, before = door.onOrderTaken](const PlayerOrder& order) {
        orders.push_back(order);
        if (before) {
            before(order);
        }
    };
    const Vec2 east = OnMinimap({4, 0});
    app.scene().HandleInput(PointerMoveEvent{kMousePointer, east});
    app.scene().HandleInput(PointerDownEvent{kMousePointer, east});
    app.RunSeconds(0.5);
    EXPECT_EQ(board().layout.FromWorld(host().view().camera().position), (HexPoint{4, 0}));
    // Dragged on to the north-west, the camera follows the pointer.
    const Vec2 north = OnMinimap({-2, 4});
    app.scene().HandleInput(PointerMoveEvent{kMousePointer, north});
    app.scene().HandleInput(PointerUpEvent{kMousePointer, north});
    app.RunSeconds(0.5);
    const Vec2 looked = host().view().camera().position;
    const Vec2 aimed = board().layout.ToWorld({-2, 4});
    EXPECT_NEAR(looked.x, aimed.x, board().layout.cellWidth);
    EXPECT_NEAR(looked.y, aimed.y, board().layout.cellHeight);
    EXPECT_TRUE(orders.empty()) << "a press on the minimap reached the board as a click";
    // The camera's frame follows the camera.
    const MinimapRect frame = app.scene().World()->minimap.cameraFrame;
    EXPECT_GT(frame.w, 0.0f);
    EXPECT_LT(frame.x, north.x);
    EXPECT_GT(frame.x + frame.w, north.x);

    // A press beside it is a click on the board again.
    const MinimapRect area = minimap().Area();
    const Vec2 beside{area.x - 40.0f, area.y + area.h / 2};
    app.scene().HandleInput(PointerMoveEvent{kMousePointer, beside});
    app.scene().HandleInput(PointerDownEvent{kMousePointer, beside});
    app.scene().HandleInput(PointerUpEvent{kMousePointer, beside});
    app.RunSeconds(0.5);
    EXPECT_EQ(orders.size(), 1u);
}

TEST_F(MinimapOnScreenTest, GoesAwayWithF10AndWithItsOption) {
    ASSERT_NE(Drawn(), nullptr);
    Key(UiKey::F10);
    EXPECT_EQ(Drawn(), nullptr);
    // Put away, it takes no press either: the press is a click on the board.
    const Vec2 corner{minimap().Area().x + 5.0f, minimap().Area().y + 5.0f};
    const Vec2 before = host().view().camera().position;
    app.scene().HandleInput(PointerDownEvent{kMousePointer, corner});
    app.scene().HandleInput(PointerUpEvent{kMousePointer, corner});
    app.RunSeconds(0.2);
    EXPECT_EQ(host().view().camera().position, before);
    Key(UiKey::F10);
    EXPECT_NE(Drawn(), nullptr);

    // Off in the options, stored at once, and back on.
    Key(UiKey::Escape);
    ASSERT_TRUE(app.Press("minimapToggle"));
    app.RunSeconds(0.1);
    EXPECT_FALSE(app.Settings().Read(kShowMinimap));
    EXPECT_EQ(Drawn(), nullptr);
    ASSERT_TRUE(app.Press("minimapToggle"));
    app.RunSeconds(0.1);
    EXPECT_TRUE(app.Settings().Read(kShowMinimap));
    EXPECT_NE(Drawn(), nullptr);
}

// Two humans on one screen: the second one's turn opens behind the cover.
class MinimapInHotSeatTest : public MinimapOnScreenTest {
  protected:
    void SetUp() override { Start(true); }
};

TEST_F(MinimapInHotSeatTest, IsNeitherDrawnNorPressableUnderTheCoverAndThenShowsTheNextSide) {
    ASSERT_TRUE(manager().hasStartedTheGame);
    if (manager().IsHandOverCoverShown()) {
        ASSERT_TRUE(app.Press("CurrentPlayerTurnPanel/banner/startTurn"));
        app.RunSeconds(1.0);
    }
    ASSERT_EQ(board().currentHumanPlayerIndexTurn, 1);
    ASSERT_NE(Drawn(), nullptr);
    const Vec2 press = OnMinimap({4, 0});
    Key(UiKey::Space);
    for (int i = 0; i < 60 * 30 && !manager().IsHandOverCoverShown(); ++i) {
        app.RunSeconds(1.0 / 60.0);
    }
    ASSERT_TRUE(manager().IsHandOverCoverShown());
    app.RunSeconds(1.0);
    EXPECT_EQ(Drawn(), nullptr);
    const Vec2 before = host().view().camera().position;
    app.scene().HandleInput(PointerDownEvent{kMousePointer, press});
    app.scene().HandleInput(PointerUpEvent{kMousePointer, press});
    app.RunSeconds(0.2);
    EXPECT_EQ(host().view().camera().position, before) << "the hidden minimap took a press";

    ASSERT_TRUE(app.Press("CurrentPlayerTurnPanel/banner/startTurn"));
    app.RunSeconds(1.0);
    ASSERT_EQ(board().currentHumanPlayerIndexTurn, 2);
    ASSERT_NE(Drawn(), nullptr);
    // Now the squad is the own side's and the tank far off in the fog.
    EXPECT_FALSE(minimap().CellShowing(Unit(2).myPoint).unit.IsNothing());
    EXPECT_TRUE(minimap().CellShowing(Unit(1).myPoint).unit.IsNothing());
    EXPECT_EQ(minimap().CellShowing({-5, 0}).base, kMinimapUnknownBase);
}

TEST(MinimapInAWatchedMatch, ShowsEveryUnitAndGoesAwayWithF10) {
    WatchRequest request;
    const char* assets = std::getenv("HEXFRONT_ASSETS");
    request.map = std::filesystem::path(assets != nullptr ? assets : "assets") / "maps" /
                  "2P - Mountain Pass";
    request.players = {{2, 0, 0}, {2, 1, 0}};
    Result<std::unique_ptr<WatchedMatch>> opened = WatchedMatch::Open(request);
    ASSERT_TRUE(opened.ok()) << opened.error();
    FrontEnd app;
    app.director.Watch(std::move(opened).value());
    app.director.ChangeSceneIfAsked();
    app.RunSeconds(0.5);
    auto& scene = static_cast<WatchScene&>(app.scene());
    ASSERT_NE(scene.World(), nullptr);
    ASSERT_NE(scene.World()->minimap.picture, nullptr);
    // Nobody plays from this screen and nothing is hidden: every unit the board draws shows.
    const BoardRegistry& board = scene.watched().match().board();
    int units = 0;
    for (const auto& unit : board.listOfUnitsCharacters) {
        if (unit->view.spriteGroupShown && unit->isUnitGroupActive && !unit->isBeingTransported) {
            ++units;
            EXPECT_FALSE(scene.minimap().CellShowing(unit->myPoint).unit.IsNothing());
        }
    }
    EXPECT_GT(units, 0);
    const MinimapDrawing& drawn = scene.World()->minimap;
    EXPECT_GT(drawn.area.w, 0.0f);
    scene.HandleInput(KeyEvent{UiKey::F10});
    app.RunSeconds(0.1);
    EXPECT_EQ(scene.World()->minimap.picture, nullptr);
    scene.HandleInput(KeyEvent{UiKey::F10});
    app.RunSeconds(0.1);
    EXPECT_NE(scene.World()->minimap.picture, nullptr);
}

}  // namespace
}  // namespace hexfront
