// The hands on the battlefield's camera that the watched battle and the played match share:
// what is a tap on the board and what is a drag of it.

#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <vector>

#include "fixtures/board_fixture.h"
#include "play/battlefield_view.h"

namespace hexfront {
namespace {

// The labels are how a test finds a unit again, as in first.Unit("tank").
constexpr const char* kBoard = R"(
      . . .
     . . . .
    . . . . .
     . . . .
      . . .
    player 1 human
    player 2 cpu
    unit 0,0 kind=9 owner=1 label=tank
    unit 1,0 kind=0 owner=2 label=squad
    current 1
)";

constexpr Vec2 kScreen{1366.0f, 768.0f};

// Holds all that a bound screen refers to, so that each test case can start from a fresh board and
// camera.
struct ViewOverBoard {
    explicit ViewOverBoard(testing::BoardFixture fixture) : f(std::move(fixture)) {
        // Binds the member f.board, not the parameter, which has already been moved from.
        screen.Bind(matchClock, f.board, options);
        view.ShowWholeBoard(f.board, kScreen);
        view.Redraw();
    }
    // Runs before the members are destroyed, so the screen lets go while the board, options and
    // clock still exist.
    ~ViewOverBoard() { screen.Unbind(); }

    testing::BoardFixture f;
    MatchOptions options;
    Scheduler matchClock;
    BankSpeakers speakers;
    // The order of these members matters: the screen is built from the speakers and the view from
    // the screen, and they are destroyed in reverse.
    BattlefieldScreen screen{speakers, 7};
    BattlefieldView view{screen};
};

TEST(BattlefieldView, APressThatStaysWithinTwelvePixelsIsATapAndAFurtherOneDragsTheBoard) {
    struct Case {
        const char* what;
        Vec2 travel;  // from the press to the release, through one move
        PointerButton button;
        bool tap;
    };
    // Exactly 12 px is still a tap. The 13 px case travels (5, 12), where neither axis exceeds 12
    // but the straight distance is sqrt(25 + 144) = 13, so the limit is on the distance and not on
    // each axis.
    const Case cases[] = {
        {"still", {0.0f, 0.0f}, PointerButton::Primary, true},
        {"a wobble of 12 px", {12.0f, 0.0f}, PointerButton::Primary, true},
        {"13 px across", {5.0f, 12.0f}, PointerButton::Primary, false},
        {"a long drag", {-200.0f, 90.0f}, PointerButton::Primary, false},
        {"the other button", {0.0f, 0.0f}, PointerButton::Secondary, false},
    };
    for (const Case& c : cases) {
        ViewOverBoard v(testing::BoardFromText(kBoard));
        const Vec2 from{683.0f, 384.0f};
        const Vec2 to{from.x + c.travel.x, from.y + c.travel.y};
        const Vec2 before = v.view.camera().position;
        // Taken before any input, since a drag moves the camera and would change the world point
        // under the same pixel.
        const Vec2 under = v.view.camera().ScreenToWorld(to, kScreen);
        // The press and the move give no tap; the answer comes with the release.
        EXPECT_FALSE(v.view.TakeInput(PointerDownEvent{kMousePointer, from, c.button}, kScreen));
        EXPECT_FALSE(v.view.TakeInput(PointerMoveEvent{kMousePointer, to}, kScreen));
        const std::optional<Vec2> tap =
            v.view.TakeInput(PointerUpEvent{kMousePointer, to, c.button}, kScreen);
        EXPECT_EQ(tap.has_value(), c.tap) << c.what;
        const Vec2 after = v.view.camera().position;
        if (c.tap) {
            // The board stayed put, and the tap names the point under the release.
            EXPECT_EQ(after, before) << c.what;
            EXPECT_NEAR(tap->x, under.x, 1e-3f) << c.what;
            EXPECT_NEAR(tap->y, under.y, 1e-3f) << c.what;
        } else if (c.button == PointerButton::Primary) {
            // The board went with the pointer: the camera the other way (screen y is down).
            EXPECT_LT((after.x - before.x) * c.travel.x, 0.0f) << c.what;
            EXPECT_GT((after.y - before.y) * c.travel.y, 0.0f) << c.what;
        }
    }
}

TEST(BattlefieldView, AFingerThatDragsIsNoTapAndAPinchZoomsWithinTheLimits) {
    ViewOverBoard v(testing::BoardFromText(kBoard));
    const Vec2 at{400.0f, 300.0f};
    (void)v.view.TakeInput(PointerDownEvent{1, at}, kScreen);
    Gesture drag;
    // Only 4 px, within a tap's twelve, and the finger lifts where it came down. The drag gesture
    // by itself must be enough to rule out the tap.
    drag.delta = {4.0f, 0.0f};
    v.view.TakeGesture(drag, kScreen);
    EXPECT_FALSE(v.view.TakeInput(PointerUpEvent{1, at}, kScreen)) << "a dragging finger tapped";

    Gesture pinch;
    pinch.kind = GestureKind::Pinch;
    pinch.scale = 8.0f;
    // Far more zoom than the range allows, so the target must stop at the limit. The shown size
    // follows only in Update, which is why it still lags here.
    for (int i = 0; i < 20; ++i) {
        v.view.TakeGesture(pinch, kScreen);
    }
    EXPECT_FLOAT_EQ(v.screen.camera.targetZoom, CameraRTS::kMinZoom);
    EXPECT_GT(v.screen.camera.orthographicSize, CameraRTS::kMinZoom) << "the zoom eases there";
    v.screen.Update(0.5);
    EXPECT_FLOAT_EQ(v.screen.camera.orthographicSize, CameraRTS::kMinZoom);
}

TEST(BattlefieldView, ABoardBuiltAnewIsTakenUpWithNothingOfTheLastOnesUnits) {
    // The board the screen follows changes under it, as another round builds its board.
    testing::BoardFixture first = testing::BoardFromText(kBoard);
    testing::BoardFixture second = testing::BoardFromText(kBoard);
    // The screen is bound to a function that reads this pointer, so assigning it later swaps the
    // board without a new Bind.
    BoardRegistry* shown = &first.board;
    MatchOptions options;
    Scheduler matchClock;
    BankSpeakers speakers;
    BattlefieldScreen screen{speakers, 7};
    screen.Bind(
        matchClock, [&shown] { return shown; }, options);
    UnitCharacter& tank = first.Unit("tank");
    const Vec2 next = first.board.layout.ToWorld({0, 1});
    (void)screen.GlideUnitTo(tank, {next.x, next.y, 0.0f}, 1.0);
    screen.ShowHitNumber(first.Unit("squad"), {"5", {1.0f, 0.0f, 0.0f, 1.0f}, 25});
    // Makes sure a glide is really running before the swap; otherwise the check after it would
    // prove nothing.
    ASSERT_TRUE(screen.IsGliding(tank));

    shown = &second.board;
    PictureTable table;
    const WorldPictures pictures(table);
    std::vector<WorldSprite> sprites;
    // No call announces the new board: drawing is the step after which the old one's glides and
    // number targets must be gone. The first fixture stays alive, so the tank can still be asked
    // about.
    screen.Draw(pictures, {}, sprites);
    EXPECT_FALSE(sprites.empty());
    EXPECT_FALSE(screen.IsGliding(tank)) << "a unit of the last board still glides";
    for (const auto& number : screen.pools().HitValues()) {
        EXPECT_EQ(number->unit, nullptr) << "a number still points at the last board's unit";
    }
    screen.Unbind();
}

}  // namespace
}  // namespace hexfront
