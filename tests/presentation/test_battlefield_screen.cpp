/*
 * Checks what the battlefield view shows and sounds for a given board state: sprites, counters,
 * pooled effects, camera motion, fog, roads and fading overlays. Board-level tests build a Screen
 * from a text board, change units, cells or options directly, advance time with Frames, then look
 * for a picture among the sprites that Draw returns. Tests of effect pools, faders and the camera
 * skip the board and drive the object alone with a Scheduler or with its own Update. No real time
 * passes, so an animation stands still until a test steps it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "fixtures/board_fixture.h"
#include "presentation/battlefield_screen.h"
#include "presentation/camera_rts.h"
#include "presentation/effect_pools.h"
#include "presentation/faders.h"
#include "presentation/status_displays.h"
#include "rules/attack_animations.h"

namespace hexfront {
namespace {

using testing::BoardFixture;
using testing::BoardFromText;

// Durations below are counted in these steps at 60 to the second: 6 frames are 0.1 s and 120
// frames are 2 s.
constexpr double kFrame = Scheduler::kFixedStep;

// A side-2 board: a tank with a fighter over it in the middle, an enemy tank below, infantry
// on the left.
constexpr const char* kBoard = R"(
     . .
    . . .
     . .
    player 1 human team=0 start=1 color=0
    player 2 cpu team=0 start=2 color=1
    unit 0,0 kind=9 owner=1 label=tank
    unit 0,0 kind=12 owner=1 label=fighter
    unit 0,-1 kind=29 owner=2 label=enemy
    unit -1,0 kind=0 owner=1 label=infantry
    current 1
)";

// All three kinds of sound add to one running total, so a test can tell that something played but
// not what, and has to compare against the count so far.
class SilentSpeakers : public BattlefieldSpeakers {
  public:
    void PlayBattleSound(BattleSound) override { ++sounds; }
    void PlayMovingSound(int, MovingSound) override { ++sounds; }
    void PlayScreenSound(ScreenSound) override { ++sounds; }
    int sounds = 0;
};

// A screen over a fixture board, on a match clock of its own; both clocks step together.
struct Screen {
    // Bind has to come before anything that draws or plays. Tests change options after this point,
    // for example hasFogOfwar, and expect the bound screen to follow the change.
    explicit Screen(const char* text = kBoard) : f(BoardFromText(text)) {
        screen.Bind(matchClock, f.board, options);
        screen.SetCurrentHumanPlayer(1);
    }
    // The destructor body runs before members are destroyed, so the screen lets go of the clock,
    // board and options while they still exist.
    ~Screen() { screen.Unbind(); }

    // The match clock ticks first, so the screen's own update in a frame comes after whatever the
    // match clock ran in it. Keep both steps equal, or animations on one clock drift against the
    // other.
    void Frames(int frames) {
        for (int i = 0; i < frames; ++i) {
            matchClock.Tick(kFrame);
            screen.Update(kFrame);
        }
    }
    std::vector<WorldSprite> Draw() {
        std::vector<WorldSprite> sprites;
        screen.Draw(pictures, {}, sprites);
        return sprites;
    }
    // The sprites of that picture this frame.
    std::vector<WorldSprite> Drawn(PictureId picture) {
        // Draws the whole board again on each call without moving the clocks. The result covers
        // every unit that uses the picture, not one chosen unit, so callers pick pictures or
        // states that tell units apart.
        std::vector<WorldSprite> found;
        for (const WorldSprite& sprite : Draw()) {
            if (sprite.picture == picture) {
                found.push_back(sprite);
            }
        }
        return found;
    }
    Vec2 CellCentre(HexPoint p) const { return f.board.layout.ToWorld(p); }
    float du() const { return WorldPerDesignUnit(f.board); }

    // The order of these members matters: the screen is built from speakers and pictures from
    // table, so each must follow what it uses. Destruction runs backwards, which removes the
    // screen before the clock, options and board it was bound to.
    BoardFixture f;
    MatchOptions options;
    Scheduler matchClock;
    SilentSpeakers speakers;
    BattlefieldScreen screen{speakers, 5};
    PictureTable table;
    WorldPictures pictures{table};
};

// The body of a vehicle, aircraft or ship group: the part after its shadow.
PictureId BodyOf(const WorldPictures& pictures, int unitId) {
    // Needs a kind with at least two parts, since the index is not checked. Callers pass the kind
    // number of the board text, 9 for the tank and 12 for the fighter.
    return pictures.UnitParts(unitId)[1].picture;
}

TEST(UnitPresentation, AnAircraftDrawsTwentyAboveTheGroundUnitOfItsCell) {
    Screen s;
    for (const char* label : {"tank", "fighter"}) {
        UnitCharacter& unit = s.f.Unit(label);
        // Both units are given the same 100, so the gap of 20 in the results comes from the
        // layering itself and not from the input.
        unit.SetLayerOrder(100);
        unit.SetLayerOrder();
    }
    const std::vector<WorldSprite> tank = s.Drawn(BodyOf(s.pictures, 9));
    const std::vector<WorldSprite> fighter = s.Drawn(BodyOf(s.pictures, 12));
    // Fatal checks, because the lines after them read element 0 and an empty vector has none.
    ASSERT_EQ(tank.size(), 1u);
    ASSERT_EQ(fighter.size(), 1u);
    EXPECT_EQ(tank[0].order, 100);
    EXPECT_EQ(fighter[0].order, 120);
}

TEST(UnitPresentation, LowSupplyWarningsFollowAFifthOfTheMaximum) {
    struct Case {
        int current;
        int maximum;
        bool unlimited;
        SupplyWarning expected;
    };
    // A fifth of 55 is 11, so 12 is still quiet while 11 already warns: the threshold itself
    // counts as low. Zero turns low into empty, unless the maximum is 0 or supply is unlimited,
    // which keep the sign hidden even at zero.
    const Case cases[] = {
        {12, 55, false, SupplyWarning::hidden}, {11, 55, false, SupplyWarning::low},
        {1, 55, false, SupplyWarning::low},     {0, 55, false, SupplyWarning::empty},
        {0, 0, false, SupplyWarning::hidden},   {0, 55, true, SupplyWarning::hidden},
        {4, 4, false, SupplyWarning::hidden},  // 4 / 5 is 0: only an empty tank warns
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LowSupplyWarning(c.current, c.maximum, c.unlimited), c.expected)
            << c.current << " of " << c.maximum;
    }
}

TEST(UnitPresentation, TheFuelSignShowsYellowThenRedAndNeverOnInfantry) {
    Screen s;
    UnitCharacter& tank = s.f.Unit("tank");
    UnitCharacter& infantry = s.f.Unit("infantry");
    // The threshold is 11 again, so the three fuel levels below fall just above it, on it and at
    // empty.
    tank.maxFuel = 55;
    tank.maxAmmo = 0;  // a unit without ammunition never warns of it
    tank.currentAmmo = 0;
    infantry.maxFuel = 55;
    // Signs are counted over the whole board. If the empty infantry showed one, the count at 12
    // fuel would be 1 instead of 0.
    infantry.currentFuel = 0;
    infantry.maxAmmo = 10;
    // Full ammunition keeps the infantry from adding an ammo sign, which the loop expects to be
    // absent throughout.
    infantry.currentAmmo = 10;
    struct Case {
        int fuel;
        std::size_t signs;
        Color colour;
    };
    for (const Case& c :
         {Case{12, 0, {}}, Case{11, 1, kLowSupplyColour}, Case{0, 1, kEmptySupplyColour}}) {
        tank.currentFuel = c.fuel;
        const std::vector<WorldSprite> fuel = s.Drawn(s.pictures.fuelWarning);
        ASSERT_EQ(fuel.size(), c.signs) << "at " << c.fuel << " fuel; the infantry shows none";
        if (c.signs > 0) {
            EXPECT_EQ(fuel[0].tint, c.colour) << "at " << c.fuel << " fuel";
        }
        EXPECT_TRUE(s.Drawn(s.pictures.ammoWarning).empty());
    }
}

TEST(UnitPresentation, CountersShowTheHealthOfAllAndTheMovesOfTheCurrentPlayer) {
    Screen s;
    UnitCharacter& tank = s.f.Unit("tank");
    tank.currentHealth = 7;
    tank.NumberOfMoves = 3;
    const UnitCharacter& enemy = s.f.Unit("enemy");
    const StatusDisplays own = StatusDisplaysOf(tank, {false, false, 1});
    const StatusDisplays theirs = StatusDisplaysOf(enemy, {false, false, 1});
    EXPECT_TRUE(own.healthShown);
    EXPECT_EQ(own.health, 7);
    EXPECT_TRUE(own.movesShown);
    EXPECT_EQ(own.moves, 3);
    EXPECT_TRUE(theirs.healthShown);
    EXPECT_FALSE(theirs.movesShown) << "nobody counts an enemy's moves";
    // The counters are written with the glyphs: a 7 and a 3 over the tank.
    EXPECT_FALSE(s.Drawn(*s.pictures.Glyph('7')).empty());
    EXPECT_FALSE(s.Drawn(*s.pictures.Glyph('3')).empty());
    // An aircraft's row stands higher than a ground unit's.
    EXPECT_GT(StatusDisplaysOf(s.f.Unit("fighter"), {}).healthAt.y, own.healthAt.y);
}

TEST(EffectPools, TwoExplosionsOfAFrameTakeTwoObjectsAndAThirdReusesTheFirst) {
    Scheduler clock;
    EffectPools pools(clock, 0.01f);
    PooledEffect* first = pools.PlayEffect(1, {0, 0}, {0, 0, 0}, 0, 0.0f);
    // The clock has not moved since the first call, so the first effect is still shown and cannot
    // be taken again; the pool has to grow to two.
    PooledEffect* second = pools.PlayEffect(1, {1, 0}, {1, 0, 0}, 0, 0.0f);
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(pools.List(1).size(), 2u);
    // Each explosion hides itself when its frames have played, which gives it back.
    clock.RunFrames(60);
    EXPECT_FALSE(first->shown);
    EXPECT_FALSE(second->shown);
    PooledEffect* third = pools.PlayEffect(1, {-1, 0}, {-1, 0, 0}, 0, 0.0f);
    // Both objects are free by now, and the earlier one is taken. The list stays at two because a
    // hidden object is reused before a new one is made.
    EXPECT_EQ(third, first);
    EXPECT_EQ(pools.List(1).size(), 2u);
    // Moved to its new cell and raised by the pool's height.
    EXPECT_FLOAT_EQ(third->position.x, -1.0f);
    // The effect was asked for at height 0. A raise of 30 design units at the scale of 0.01 given
    // to the constructor makes 0.3 in world units.
    EXPECT_FLOAT_EQ(third->position.y, 30.0f * 0.01f);
    // Indexes run from 0 to 11, so 12 is the first one past the end and must give null.
    EXPECT_EQ(pools.PlayEffect(12, {0, 0}, {}, 0, 0.0f), nullptr) << "there are only 12 pools";
}

TEST(EffectPools, AReusedHitNumberIsPlacedByItsAnimationNotByThePool) {
    Scheduler clock;
    EffectPools pools(clock, 0.01f);
    // The sideways offset of a hit number is random; a fixed seed makes every run place it the
    // same way.
    GameRandom cosmetic(3);
    const FloatingNumber hit{"4", {0.74f, 0.0f, 0.08f, 1.0f}, 25};
    FloatingText& first = pools.ShowNumber(false, {0, 0}, {5, 5, 0}, 0, hit, cosmetic);
    clock.RunFrames(3 * 60);
    // Reuse depends on the first number being hidden, so the rest of the test would mean nothing
    // if this failed.
    ASSERT_FALSE(first.shown) << "a hit number hides two seconds after it appeared";
    // The next number over a unit far away takes the same object; it is placed over that unit,
    // 40 above it and at most 20 to either side, and then rises 100 over two seconds.
    FloatingText& second = pools.ShowNumber(false, {3, 3}, {-7, -2, 0}, 0, hit, cosmetic);
    EXPECT_EQ(&second, &first);
    EXPECT_EQ(pools.HitValues().size(), 1u);
    EXPECT_TRUE(second.shown);
    // At a scale of 0.01 the 20 units to either side become 0.2, which is the tolerance here, and
    // the 40 above the unit become the 0.4 in the next check.
    EXPECT_NEAR(second.position.x, -7.0f, 0.2f);
    EXPECT_FLOAT_EQ(second.position.y, -2.0f + 0.4f);
    EXPECT_FLOAT_EQ(second.scale, 2.0f);
    clock.RunFrames(60);
    // The full rise of 100 units is 1.0 in the world over two seconds, so 60 frames give 0.5.
    EXPECT_NEAR(second.position.y, -2.0f + 0.4f + 0.5f, 0.02f) << "half the rise after 1 s";
    EXPECT_FLOAT_EQ(second.scale, 1.0f);
    EXPECT_LT(second.alpha, 1.0f + 1e-6f);
    clock.RunFrames(30);
    EXPECT_LT(second.alpha, 0.5f) << "fading after the first second";
}

TEST(CameraBounds, ATargetDraggedPastTheRightBoundReturnsHalfwayEachFrame) {
    CameraRTS camera;
    camera.mapWidth = 10;
    // With the size equal to its target there is no zoom left to ease, so the frames below show
    // only the pull of the bound.
    camera.orthographicSize = camera.cameraOrthoValue;
    camera.targetZoom = camera.cameraOrthoValue;
    const float bound = camera.BoundX();
    EXPECT_FLOAT_EQ(bound, 1300.0f);
    camera.Drag({-(bound + 400.0f), 0.0f});  // the board pulled left, the camera to the right
    EXPECT_TRUE(camera.isSwipping);
    // The overshoot goes 400, 200, 100, 50, 25 over the four updates. The pull acts while the drag
    // is still going on, since EndDrag comes only after the loop.
    float past = camera.follow.target.x - bound;
    EXPECT_FLOAT_EQ(past, 400.0f);
    for (int frame = 0; frame < 4; ++frame) {
        camera.Update(kFrame, {});
        EXPECT_FLOAT_EQ(camera.follow.target.x - bound, past / 2) << "frame " << frame;
        past /= 2;
    }
    camera.EndDrag();
    EXPECT_FALSE(camera.isSwipping);
    // Within the bounds nothing pulls.
    camera.follow.target = {100.0f, -50.0f};
    camera.Update(kFrame, {});
    EXPECT_FLOAT_EQ(camera.follow.target.x, 100.0f);
    EXPECT_FLOAT_EQ(camera.follow.target.y, -50.0f);
}

TEST(CameraZoom, ZoomingInStopsAt150AndTheSizeEasesThere) {
    CameraRTS camera;
    camera.orthographicSize = 400.0f;
    camera.targetZoom = 400.0f;
    // Far more notches than needed, so the target has to be stopped by its limit and not by the
    // end of the input.
    for (int notch = 0; notch < 50; ++notch) {
        camera.HandleZoom(1.0f);
    }
    EXPECT_FLOAT_EQ(camera.targetZoom, CameraRTS::kMinZoom);
    float last = camera.orthographicSize;
    camera.Update(kFrame, {});
    EXPECT_LT(camera.orthographicSize, last);
    EXPECT_GT(camera.orthographicSize, 150.0f) << "one frame does not jump to the target";
    // One step covers a share of the distance still to go, kFrame times zoomLerpSpeed. Steps
    // therefore shrink near the target, and the size settles on it without passing it.
    EXPECT_NEAR(last - camera.orthographicSize, (last - 150.0f) * kFrame * camera.zoomLerpSpeed,
                1e-3f);
    for (int frame = 0; frame < 120; ++frame) {
        last = camera.orthographicSize;
        camera.Update(kFrame, {});
        // Equal sizes are allowed because the last steps can become too small to change a float.
        EXPECT_LE(camera.orthographicSize, last);
        EXPECT_GE(camera.orthographicSize, 150.0f);
    }
    EXPECT_NEAR(camera.orthographicSize, 150.0f, 0.01f);
}

TEST(CameraFollow, TheCameraGlidesAfterItsTargetWithoutOvershoot) {
    CameraRTS camera;
    camera.mapWidth = 10;                                       // bounds far enough off not to pull
    camera.SetCameraTarget({2.0f, 1.0f + kCameraRaise, 0.0f});  // world units, raised
    // World x of 2.0 becomes 200, a factor of 100. In y only the 1.0 is multiplied; the raise is
    // carried over as it is.
    EXPECT_FLOAT_EQ(camera.follow.target.x, 200.0f);
    EXPECT_FLOAT_EQ(camera.follow.target.y, 100.0f + kCameraRaise);
    float last = 0.0f;
    for (int frame = 0; frame < 120; ++frame) {
        camera.Update(kFrame, {});
        // Never moving back and never passing 200 together rule out both a swing past the target
        // and a return from it.
        EXPECT_GE(camera.follow.position.x, last);
        EXPECT_LE(camera.follow.position.x, 200.0f);
        last = camera.follow.position.x;
    }
    EXPECT_NEAR(camera.follow.position.x, 200.0f, 0.5f);
    // The keys move the target by their axis x speed x 8 a second.
    const float before = camera.follow.target.x;
    // A single step of half a second moves the target by 4 x speed. The check reads the target,
    // because the camera itself only follows it later.
    camera.Update(0.5, {1.0f, 0.0f});
    EXPECT_FLOAT_EQ(camera.follow.target.x, before + camera.speed * 8.0f * 0.5f);
}

TEST(UnitPresentation, AStepGlidesInAFifthOfASecondAndTheWalkWaitsForIt) {
    Screen s;
    UnitCharacter& tank = s.f.Unit("tank");
    s.Draw();  // the tank has stood on its cell
    const Vec2 from = s.CellCentre({0, 0});
    // The unit already belongs to the new cell before the glide starts; only its picture still has
    // to travel there.
    tank.myPoint = HexPoint{1, 0};
    const Vec2 to = s.CellCentre({1, 0});
    const TaskHandle glide = s.screen.GlideUnitTo(tank, {to.x, to.y, 0.0f}, 0.2);
    // The glide of 0.2 s takes 12 frames. Six put the body between the two cells, and the next six
    // finish it.
    s.Frames(6);
    EXPECT_TRUE(s.screen.IsGliding(tank));
    const WorldSprite body = s.Drawn(BodyOf(s.pictures, 9)).at(0);
    EXPECT_GT(body.position.x, from.x + 0.1f);
    EXPECT_LT(body.position.x, to.x - 0.1f) << "half way between the cells";
    s.Frames(6);
    EXPECT_TRUE(glide.IsDone());
    EXPECT_FLOAT_EQ(s.Drawn(BodyOf(s.pictures, 9)).at(0).position.x, to.x);
}

TEST(UnitPresentation, InfantryRunsWhileMovingAndEachFigureFiresItsState) {
    Screen s;
    UnitCharacter& infantry = s.f.Unit("infantry");
    // True if at least one figure on the board shows a body frame of that state. A false result
    // therefore says that no figure does.
    const auto shows = [&](std::string_view state) {
        const std::span<const FigureFrame> frames = s.pictures.FigureFrames(state);
        for (const WorldSprite& sprite : s.Draw()) {
            for (const FigureFrame& frame : frames) {
                if (sprite.picture == frame.body) {
                    return true;
                }
            }
        }
        return false;
    };
    EXPECT_TRUE(shows("german_infantry_gunner_stand"));
    s.screen.SetMovingAnimation(infantry, true);
    EXPECT_TRUE(shows("german_infantry_gunner_run"));
    EXPECT_FALSE(shows("german_infantry_gunner_stand"));
    s.screen.SetMovingAnimation(infantry, false);
    s.screen.PlayFigureState(infantry, 1, "german_infantry_gunner_fire2");
    EXPECT_TRUE(shows("german_infantry_gunner_fire2"));
    EXPECT_TRUE(shows("german_infantry_gunner_stand")) << "the other figures keep standing";
    // Half a second is long enough for the shot to play out, after which its frames must be gone.
    s.Frames(30);
    EXPECT_FALSE(shows("german_infantry_gunner_fire2")) << "a shot plays once";
}

TEST(UnitPresentation, TheCruiseMissileArcsToItsTargetAndHidesOnArrival) {
    Screen s;
    const UnitCharacter& tank = s.f.Unit("tank");
    s.Draw();
    const Vec2 target = s.CellCentre({0, -1});
    // The rules aim 30 above a ground target, in the design's units.
    const TaskHandle flight =
        s.screen.FireCruiseMissile(tank, {target.x, target.y + kMissileSurfaceAim, 0.0f}, 2.0f, 2);
    const auto missiles = s.screen.pools().List(kCruiseMissileEffect);
    ASSERT_EQ(missiles.size(), 1u);
    // The reference stays useful after the flight: the pool keeps the object and only hides it, so
    // its final position can still be read.
    const PooledEffect& missile = *missiles[0];
    EXPECT_TRUE(missile.shown);
    s.Frames(6);
    const float straight = (target.y + s.CellCentre({0, 0}).y) / 2;
    EXPECT_GT(missile.position.y, straight) << "the missile flies above the straight line";
    // The flight takes 12 frames; together with the six before, this makes 13, one beyond arrival.
    s.Frames(7);
    EXPECT_TRUE(flight.IsDone()) << "a flight of time factor 2 lasts 0.2 s";
    EXPECT_FALSE(missile.shown);
    EXPECT_NEAR(missile.position.y, target.y + 30.0f * s.du(), 1e-4f);
}

TEST(FogOfWar, AUnitTheFogHidesShowsNoneOfItsDisplaysSmokeOrEffects) {
    Screen s;
    s.options.hasFogOfwar = true;
    UnitCharacter& enemy = s.f.Unit("enemy");
    WalkableCell& cell = s.f.Cell(enemy.myPoint);
    enemy.currentHealth = 3;
    enemy.view.damageEffectShown = true;
    enemy.view.heavyDamageEffectShown = true;
    s.screen.PlayEffect(PoolEffect::antiTankExplosion, enemy.myPoint, 0.0f);
    s.screen.ShowHitNumber(enemy, {"5", {0.74f, 0.0f, 0.08f, 1.0f}, 25});
    // These checks come first to prove that the explosion, number and smoke are drawn while the
    // enemy is seen. Without them, finding nothing later could just mean that they never appeared.
    ASSERT_FALSE(s.Drawn(s.pictures.effect[1]).empty()) << "seen, the explosion shows";
    ASSERT_FALSE(s.Drawn(*s.pictures.Glyph('5')).empty());
    ASSERT_FALSE(s.Drawn(s.pictures.heavySmokeFrames[0]).empty());

    // Under the fog: the unit's group is hidden and its cell shaded.
    enemy.view.spriteGroupShown = false;
    cell.view.fogTint = {0.5f, 0.5f, 0.5f, 1.0f};
    for (const WorldSprite& sprite : s.Draw()) {
        EXPECT_NE(sprite.layer == WorldLayer::effects, true) << s.table.Name(sprite.picture);
        // The enemy is the only unit below the middle row, so a unit sprite more than 0.5 under
        // the centre's height could only be its own.
        EXPECT_FALSE(sprite.layer == WorldLayer::units &&
                     sprite.position.y < s.CellCentre({0, 0}).y - 0.5f)
            << s.table.Name(sprite.picture) << " drawn for a hidden unit";
    }
}

TEST(UnitPresentation, AComputersUnitUnderTheFogMovesUnheard) {
    Screen s;
    s.options.hasFogOfwar = true;
    UnitCharacter& enemy = s.f.Unit("enemy");
    UnitCharacter& tank = s.f.Unit("tank");
    // Players are numbered from 1 but stored from 0, so this entry is player 1, the tank's owner.
    s.f.board.playersInfo[0].isHumanPlayer = true;
    enemy.willSetOutOfSight = true;
    s.screen.SetMovingSounds(enemy, MovingSound::openGround);
    EXPECT_EQ(s.speakers.sounds, 0);
    tank.willSetOutOfSight = true;  // a human's own unit is always heard
    s.screen.SetMovingSounds(tank, MovingSound::openGround);
    EXPECT_EQ(s.speakers.sounds, 1);
    // The enemy keeps its out-of-sight mark, yet without fog the mark no longer mutes it, and the
    // total goes from 1 to 2.
    s.options.hasFogOfwar = false;
    s.screen.SetMovingSounds(enemy, MovingSound::forest);
    EXPECT_EQ(s.speakers.sounds, 2);
}

TEST(RoadPictures, ABuiltRoadJoinsItsNeighboursOnTheWholeBoard) {
    Screen s(R"(
     r .
    . r .
     . .
)");
    WalkableCell& lower = s.f.Cell({1, -1});
    // Setting the road on one cell is not enough: the pictures of its neighbours change too, so
    // the call after this one works them out again for the board.
    lower.SetRoad(s.f.board.roads);
    s.screen.SetRoadTiles();
    // The new road at (1, -1) reaches the centre to its NorthWest (direction 2).
    EXPECT_EQ(lower.view.road.picture, 1 << 2);
    // The centre now joins both; the top-left road only the centre, to its SouthEast.
    EXPECT_EQ(s.f.Cell({0, 0}).view.road.picture, (1 << 2) | (1 << 5));
    EXPECT_EQ(s.f.Cell({-1, 1}).view.road.picture, 1 << 5);
}

TEST(Faders, AFaderBreathesBetweenItsLimitsUntilHidden) {
    Scheduler clock;
    AlphaFaderSprite fader;
    fader.alphaMinLimit = 0.2f;
    fader.alphaMaxLimit = 0.8f;
    fader.fadeTime = 0.5f;
    fader.SetNewColor({1.0f, 1.0f, 1.0f, 0.2f});
    fader.Show(clock);
    // Starting at the opposite ends lets the first sample replace both values. Equality afterwards
    // shows that the limits are reached and not crossed.
    float low = 1.0f;
    float high = 0.0f;
    for (int frame = 0; frame < 120; ++frame) {
        clock.Tick(kFrame);
        low = std::min(low, fader.Alpha());
        high = std::max(high, fader.Alpha());
    }
    EXPECT_FLOAT_EQ(high, 0.8f);
    EXPECT_FLOAT_EQ(low, 0.2f);
    fader.Hide();
    // Hiding leaves the alpha wherever the fade had brought it; what counts is that the clock no
    // longer moves it.
    const float rest = fader.Alpha();
    clock.RunFrames(30);
    EXPECT_EQ(fader.Alpha(), rest);
}

TEST(Faders, WaterNeverOverlaysThePictureUnderneath) {
    Scheduler clock;
    GameRandom cosmetic(9);
    for (int parent = 0; parent < kWaterOverlayPictures; ++parent) {
        WaterScript water;
        water.fadeTime = 0.1f;
        water.Show(clock, cosmetic, parent);
        // Ten seconds with a fade of 0.1 s leave room for many random changes of picture, and
        // checking each frame also covers the ones in which a change happens.
        for (int frame = 0; frame < 600; ++frame) {
            clock.Tick(kFrame);
            EXPECT_NE(water.overlayPicture, parent);
            EXPECT_LE(water.overlayAlpha, water.alphaMaxLimit);
        }
        water.Hide();
        // Exactly zero, so no trace of the overlay stays on the picture below once it is hidden.
        EXPECT_EQ(water.overlayAlpha, 0.0f);
    }
}

}  // namespace
}  // namespace hexfront
