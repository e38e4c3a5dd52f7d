// A scenario match as the screen shows it: the battlefield screen's glides, fights, numbers and
// status displays, and the computer turns at the speed the options set.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "fixtures/board_fixture.h"
#include "mapdoc/map_saving.h"
#include "model/match_state_hash.h"
#include "play/play_scene.h"
#include "play_test_support.h"

namespace hexfront {
namespace {

using testing::FrontEnd;

constexpr double kFrame = 1.0 / 60.0;

// A human's two tanks face a computer's squads across a small board; one squad stands next to
// the first tank.
constexpr const char* kSkirmish = R"(
      . . . .
     . . . . .
    . . . . . .
   . . . . . . .
    . . . . . .
     . . . . .
      . . . .
    player 1 human
    player 2 cpu
    base -3,1 type=0 owner=1
    base 3,-1 type=0 owner=2
    start -3,1
    start 3,-1
    unit -1,0 kind=10 owner=1 label=tank
    unit -2,1 kind=10 owner=1 label=second
    unit 0,0 kind=0 owner=2 label=squad
    unit 2,-1 kind=0 owner=2 label=reserve
)";

// The skirmish set up from the scenario screen with its default rows (a human and a computer)
// and started; `speed` is chosen in the options first.
class SkirmishOnScreen {
  public:
    explicit SkirmishOnScreen(int speed = 0) {
        const testing::BoardFixture skirmish = testing::BoardFromText(kSkirmish);
        EXPECT_TRUE(SaveMapInFile(app.store, skirmish.board, "2P - Skirmish").ok());
        EXPECT_TRUE(app.Settings().Store(kLanguage, 0));
        app.director.PlayScenario("2P - Skirmish.txt");
        app.director.ChangeSceneIfAsked();
        app.RunSeconds(2.0);
        Play().options().PressComputerTurnSpeed(speed);
        EXPECT_TRUE(app.Press("ButtonStartGame"));
        app.RunSeconds(3.0);
        UntilHumanTurn();
    }

    PlayScene& Play() { return static_cast<PlayScene&>(app.scene()); }
    ScenarioHost& Host() { return *Play().scenario(); }
    GameManager& Manager() { return Host().manager(); }
    BoardRegistry& Board() { return Manager().map().board; }
    UnitCharacter& Unit(int player, int nth = 0) {
        for (const auto& unit : Board().listOfUnitsCharacters) {
            if (unit->isUnitGroupActive && unit->belongToPlayer == player && nth-- == 0) {
                return *unit;
            }
        }
        ADD_FAILURE() << "no unit " << nth << " of player " << player;
        return *Board().listOfUnitsCharacters.front();
    }
    bool ComputerPlays() {
        return Manager().map().sequencer.IsSequencing() &&
               Manager().turnPanels.TurnText.IsVisible();
    }
    // Frames until the human may act again; gives how many it took.
    int UntilHumanTurn(int limit = 60 * 300) {
        int frames = 0;
        while (!Manager().map().CanDoAnyPlayerAction() && frames < limit) {
            app.RunSeconds(kFrame);
            ++frames;
        }
        EXPECT_LT(frames, limit) << "the human's turn never came";
        return frames;
    }
    void ClickCell(HexPoint p) {
        Host().view().LookAt(Board().layout.ToWorld(p));
        app.RunSeconds(kFrame);
        const Vec2 at = Play().World()->camera.WorldToScreen(Board().layout.ToWorld(p),
                                                             app.director.context().screenPixels);
        app.scene().HandleInput(PointerMoveEvent{kMousePointer, at});
        app.scene().HandleInput(PointerDownEvent{kMousePointer, at});
        app.scene().HandleInput(PointerUpEvent{kMousePointer, at});
        app.RunSeconds(0.5);
    }

    FrontEnd app;
};

int CountDrawn(const WorldDrawing& world, PictureId picture) {
    int count = 0;
    for (const WorldSprite& sprite : world.sprites) {
        count += world.pictures->Name(sprite.picture) == world.pictures->Name(picture);
    }
    return count;
}

TEST(ScenarioScreen, ARunningMatchShowsItsDisplaysAndItsFightsOnTheBattlefieldScreen) {
    SkirmishOnScreen s;
    ASSERT_TRUE(s.Manager().hasStartedTheGame);
    const WorldDrawing* world = s.Play().World();
    ASSERT_NE(world, nullptr);
    // Every unit the human sees wears its health counter; the squads in the fog wear none.
    PictureTable table;
    const WorldPictures pictures(table);
    int seen = 0;
    for (const auto& unit : s.Board().listOfUnitsCharacters) {
        seen += unit->isUnitGroupActive && unit->view.spriteGroupShown;
    }
    EXPECT_GT(seen, 0);
    EXPECT_LT(seen, 4) << "the reserve squad should be in the fog";
    EXPECT_EQ(CountDrawn(*world, pictures.healthDisplay), seen);

    // The tank attacks the squad next to it: its shot and the hit play on the screen.
    UnitCharacter& tank = s.Unit(1);
    UnitCharacter& squad = s.Unit(2);
    s.ClickCell(tank.myPoint);
    ASSERT_EQ(s.Manager().map().commands.SelectedUnit(), &tank);
    s.ClickCell(squad.myPoint);
    ASSERT_TRUE(s.app.Press("ActionMenu/AttackGroundUnit"));
    BattlefieldScreen& screen = s.Host().screen();
    bool effectDrawn = false;
    bool numberShown = false;
    for (int frame = 0; frame < 5 * 60 && !(effectDrawn && numberShown); ++frame) {
        s.app.RunSeconds(kFrame);
        for (const WorldSprite& sprite : s.Play().World()->sprites) {
            effectDrawn = effectDrawn || sprite.layer == WorldLayer::effects;
        }
        for (const auto& number : screen.pools().HitValues()) {
            numberShown = numberShown || number->shown;
        }
    }
    EXPECT_TRUE(effectDrawn) << "no effect of the fight was drawn";
    EXPECT_TRUE(numberShown) << "no hit number floated over the squad";
}

TEST(ScenarioScreen, EveryComputerTurnSpeedAndTheHurryKeyPlayTheSameMatch) {
    struct Case {
        const char* what;
        int speed;
        bool hurry;
    };
    const Case cases[] = {
        {"full", 0, false},
        {"full, hurried", 0, true},
        {"fights I can see", 1, false},
        {"instant", 2, false},
    };
    std::uint64_t fullHash = 0;
    int fullFrames = 0;
    for (const Case& c : cases) {
        SkirmishOnScreen s(c.speed);
        ASSERT_TRUE(s.Manager().hasStartedTheGame) << c.what;
        s.app.scene().HandleInput(KeyEvent{UiKey::Space});
        int frames = 0;
        if (c.hurry) {
            while (!s.ComputerPlays() && frames < 60 * 60) {
                s.app.RunSeconds(kFrame);
                ++frames;
            }
            ASSERT_TRUE(s.ComputerPlays()) << c.what;
            s.app.scene().HandleInput(KeyEvent{kHurryKey});
            EXPECT_TRUE(s.Host().pace().IsHurried()) << c.what;
        }
        // The end of the turn is under way in the frame after the key.
        s.app.RunSeconds(kFrame);
        ++frames;
        bool computerPlayed = c.hurry;
        while (!s.Manager().map().CanDoAnyPlayerAction() && frames < 60 * 300) {
            computerPlayed = computerPlayed || s.ComputerPlays();
            s.app.RunSeconds(kFrame);
            ++frames;
        }
        ASSERT_TRUE(s.Manager().map().CanDoAnyPlayerAction()) << c.what;
        EXPECT_TRUE(computerPlayed || c.speed == 2) << c.what << ": no computer turn was seen";
        EXPECT_FALSE(s.Host().pace().IsHurried()) << "the hurry outlived the computer's turn";
        const std::uint64_t hash = HashMatchState(s.Board());
        if (c.speed == 0 && !c.hurry) {
            fullHash = hash;
            fullFrames = frames;
            continue;
        }
        EXPECT_EQ(hash, fullHash) << c.what << " played another match";
        EXPECT_LT(frames, fullFrames) << c.what << " was no faster";
    }
}

}  // namespace
}  // namespace hexfront
