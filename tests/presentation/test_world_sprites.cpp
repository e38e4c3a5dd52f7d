/*
 * Checks how the state of a board turns into the sprites that are drawn, and how the camera maps
 * and zooms the world. A test parses a board from text, changes its cells and units where needed
 * and only then builds, because the sprites are made from the state at that moment. The built list
 * is sorted into drawing order, so an index in it says what covers what. Sprites are found by
 * picture, with the ids taken from the picture set that the same build used. The camera tests at
 * the end stand apart and need no board.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "fixtures/board_fixture.h"
#include "presentation/camera.h"
#include "presentation/world_builder.h"

namespace hexfront {
namespace {

using testing::BoardFixture;
using testing::BoardFromText;

// A side-2 board: water top left, a forest, a base in the middle with a tank and a fighter on
// it, and an enemy tank below.
constexpr const char* kBoard = R"(
     w f
    . . .
     . .
    player 1 human team=0 start=1 color=0
    player 2 cpu team=0 start=2 color=1
    base 0,0 type=2 owner=1
    unit 0,0 kind=9 owner=1 label=tank
    unit 0,0 kind=12 owner=1 label=fighter
    unit 0,-1 kind=29 owner=2 label=enemy
    current 1
)";

// The table has to be declared before the pictures: members are initialised in declaration order,
// and pictures is constructed from table.
struct Built {
    PictureTable table;
    WorldPictures pictures{table};
    std::vector<WorldSprite> sprites;
};

// The sprites as the app draws them, back to front.
std::vector<WorldSprite> InDrawingOrder(const std::vector<WorldSprite>& sprites) {
    // DrawingOrder sorts small entries rather than the sprites; each entry's index points back
    // into the unsorted list, which is why the sprites are copied out through it.
    std::vector<DrawingEntry> order;
    DrawingOrder(sprites, order);
    std::vector<WorldSprite> sorted;
    for (const DrawingEntry& entry : order) {
        sorted.push_back(sprites[entry.index]);
    }
    return sorted;
}

// Replaces whatever out held before. No animations are passed here, so a test that needs the
// status displays calls BuildWorldSprites itself.
void Build(const BoardFixture& f, Built& out, std::span<const EffectView> effects = {},
           WorldLook look = {}) {
    std::vector<WorldSprite> built;
    BuildWorldSprites(f.board, effects, out.pictures, look, built);
    out.sprites = InDrawingOrder(built);
}

// Where the first sprite of that picture lands in the drawing order; -1 when it is not drawn.
int DrawnAt(const Built& b, std::optional<PictureId> picture) {
    for (std::size_t i = 0; i < b.sprites.size(); ++i) {
        // An empty optional matches nothing, so a picture that does not exist gives -1 just like
        // one that is not drawn.
        if (picture && b.sprites[i].picture == *picture) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// The pointer leads into b.sprites, so it is good only until the next Build into the same object.
// When several sprites share the picture, it is the one drawn first.
const WorldSprite* Sprite(const Built& b, std::optional<PictureId> picture) {
    const int at = DrawnAt(b, picture);
    return at < 0 ? nullptr : &b.sprites[static_cast<std::size_t>(at)];
}

TEST(WorldSprites, DrawCellsThenBasesThenUnitsThenEffects) {
    BoardFixture f = BoardFromText(kBoard);
    Built b;
    // The 1 selects the effect picture, looked up as effect[1] below. The blast takes the layer
    // order of the middle cell, not of the lowest row.
    const EffectView blast{1, {0.0f, 0.0f}, f.Cell({0, 0}).myLayerOrder, true};
    Build(f, b, std::span(&blast, 1));
    ASSERT_FALSE(b.sprites.empty());
    EXPECT_TRUE(std::is_sorted(
        b.sprites.begin(), b.sprites.end(),
        [](const WorldSprite& x, const WorldSprite& y) { return x.layer < y.layer; }));
    // The top row of the text is y = 1 and begins at x = -1, so the water is cell -1,1 and the
    // forest 0,1; cell 0,0 is the middle of the middle row.
    const int water =
        DrawnAt(b, b.pictures.water[static_cast<std::size_t>(f.Cell({-1, 1}).view.water.picture)]);
    const int forest = DrawnAt(
        b, b.pictures.forest[static_cast<std::size_t>(f.Cell({0, 1}).view.vegetation.picture)]);
    const int city = DrawnAt(b, b.pictures.Base(f.board.listOfLocations[0]->view.picture));
    const int tank = DrawnAt(b, b.pictures.UnitGroup(9));
    const int fighter = DrawnAt(b, b.pictures.UnitGroup(12));
    const int enemy = DrawnAt(b, b.pictures.UnitGroup(29));
    const int explosion = DrawnAt(b, b.pictures.effect[1]);
    // A missing sprite would be -1 and pass as the smaller side of the comparisons below, so each
    // one must be found first.
    for (int at : {water, forest, city, tank, fighter, enemy, explosion}) {
        ASSERT_GE(at, 0);
    }
    EXPECT_LT(water, forest);
    EXPECT_LT(forest, city) << "every cell layer lies under the bases";
    EXPECT_LT(city, tank) << "and the bases under the units";
    EXPECT_LT(tank, fighter) << "an aircraft draws over the ground unit of its cell";
    // Both stand on cell 0,0, so the 20 is purely the lift of an aircraft over a ground unit.
    EXPECT_EQ(Sprite(b, b.pictures.UnitGroup(12))->order,
              Sprite(b, b.pictures.UnitGroup(9))->order + 20);
    EXPECT_LT(fighter, enemy) << "a lower row draws over the rows above it";
    // The enemy stands in a lower row than the blast's cell, yet the blast still comes last:
    // effects go over the units wherever they are.
    EXPECT_EQ(explosion, static_cast<int>(b.sprites.size()) - 1);
}

TEST(WorldSprites, EachCellDrawsItsLayersBackToFront) {
    BoardFixture f = BoardFromText(R"(
     h f
    . r .
     . x
    )");
    WalkableCell& hole = f.Cell({1, -1});
    hole.view.grid.shown = true;  // as the editor shows it
    Built b;
    Build(f, b);
    const WalkableCell& hill = f.Cell({-1, 1});
    const WalkableCell& road = f.Cell({0, 0});
    // Ground and hill pictures are indexed first by terrain type and then by the variant stored in
    // the cell's view; roads have only the variant.
    const auto type = static_cast<std::size_t>(hill.typeOfGroundTerrain);
    const WorldSprite* hillGround =
        Sprite(b, b.pictures.ground[type][static_cast<std::size_t>(hill.view.ground.picture)]);
    const WorldSprite* hillPicture =
        Sprite(b, b.pictures.hill[type][static_cast<std::size_t>(hill.view.hill.picture)]);
    const WorldSprite* roadPicture =
        Sprite(b, b.pictures.road[static_cast<std::size_t>(road.view.road.picture)]);
    ASSERT_NE(hillGround, nullptr);
    ASSERT_NE(hillPicture, nullptr);
    ASSERT_NE(roadPicture, nullptr);
    // The ground sits at the cell's own order and the other layers add a fixed offset to it, which
    // keeps the layers of one cell together in the right sequence.
    EXPECT_EQ(hillGround->order, hill.myLayerOrder);
    EXPECT_EQ(hillPicture->order, hill.myLayerOrder + kHillOrderOffset);
    EXPECT_EQ(roadPicture->order, road.myLayerOrder + kRoadOrderOffset);
    EXPECT_EQ(hillPicture->flipX, hill.view.hill.flipX);
    const Vec2 centre = f.board.layout.ToWorld(road.myPoint);
    EXPECT_EQ(roadPicture->position, centre);

    // Collects everything drawn exactly at the hole's centre. Comparing the whole list, not just
    // looking for the grid, also proves that no ground is drawn there.
    std::vector<PictureId> onHole;
    for (const WorldSprite& s : b.sprites) {
        if (s.position == f.board.layout.ToWorld(hole.myPoint)) {
            onHole.push_back(s.picture);
        }
    }
    EXPECT_EQ(onHole, std::vector<PictureId>{b.pictures.grid}) << "a hole shows its outline only";
}

// Craters are thrown up to 22.5 of the design's units from the centre and a forest on a hill is
// raised by 10: both stay on their own cell, a hundredth of a cell per unit.
TEST(WorldSprites, LayerOffsetsAreInTheDesignsUnits) {
    BoardFixture f = BoardFromText(R"(
     . .
    . . .
     . .
    )");
    WalkableCell& cell = f.Cell({0, 0});
    CellLayer& crater = cell.view.holes[0];
    crater.shown = true;
    crater.picture = 0;
    // The two signs differ so that swapped axes or a flipped y would both show up in the positions
    // checked below.
    crater.offset = {kCraterMaxOffset, -kCraterMaxOffset};
    Built b;
    Build(f, b);
    const WorldSprite* drawn = Sprite(b, b.pictures.crater[0]);
    ASSERT_NE(drawn, nullptr);
    const Vec2 centre = f.board.layout.ToWorld(cell.myPoint);
    const float du = WorldPerDesignUnit(f.board);
    EXPECT_FLOAT_EQ(drawn->position.x, centre.x + kCraterMaxOffset * du);
    EXPECT_FLOAT_EQ(drawn->position.y, centre.y - kCraterMaxOffset * du);
    EXPECT_LT(std::abs(drawn->position.x - centre.x), f.board.layout.cellWidth / 2.0f)
        << "the crater left its cell";
}

TEST(WorldSprites, UnitsTheSideCannotSeeOrThatRideAreNotDrawn) {
    BoardFixture f = BoardFromText(R"(
     . .
    . . .
     . .
    player 1 human team=0 start=1 color=0
    player 2 cpu team=0 start=2 color=1
    unit 0,0 kind=5 owner=1 label=apc
    unit 0,0 kind=0 owner=1 label=rider in=apc
    unit 1,-1 kind=29 owner=2 label=hidden
    unit 0,-1 kind=30 owner=2 label=dead
    current 1
)");
    // The four units are of four different kinds, so that each can be looked up by its own group
    // picture.
    f.Unit("hidden").view.spriteGroupShown = false;  // what the fog leaves of it
    f.Unit("dead").isUnitGroupActive = false;
    Built b;
    Build(f, b);
    // The APC is the counterpart to the three checks below: it shows that this build does draw
    // units.
    EXPECT_GE(DrawnAt(b, b.pictures.UnitGroup(5)), 0);
    EXPECT_EQ(DrawnAt(b, b.pictures.UnitGroup(0)), -1) << "the rider is inside the APC";
    EXPECT_EQ(DrawnAt(b, b.pictures.UnitGroup(29)), -1) << "hidden under the fog";
    EXPECT_EQ(DrawnAt(b, b.pictures.UnitGroup(30)), -1) << "destroyed";
}

TEST(WorldSprites, FacingTintScaleAndFogCarryOver) {
    BoardFixture f = BoardFromText(kBoard);
    UnitCharacter& tank = f.Unit("tank");
    // Side 1 mirrors the picture. The fighter keeps its default facing and must stay unmirrored,
    // so the flip has to come from this unit alone.
    tank.facingSide = 1;
    tank.view.tint = {0.2f, 0.4f, 0.6f, 1.0f};
    tank.view.scale = 0.5f;
    tank.view.selectionShown = true;
    WalkableCell& forest = f.Cell({0, 1});
    forest.view.vegetation.flipX = true;
    forest.view.fogTint = {0.5f, 0.5f, 0.5f, 1.0f};
    Built b;
    WorldLook look;
    look.unitScale = 1.2f;
    Build(f, b, {}, look);

    const WorldSprite* body = Sprite(b, b.pictures.UnitGroup(9));
    ASSERT_NE(body, nullptr);
    EXPECT_TRUE(body->flipX);
    EXPECT_EQ(body->tint, tank.view.tint);
    // The unit's own scale and the look's scale multiply: 0.5 * 1.2 = 0.6.
    EXPECT_FLOAT_EQ(body->scale, 0.6f);
    const WorldSprite* fighter = Sprite(b, b.pictures.UnitGroup(12));
    ASSERT_NE(fighter, nullptr);
    EXPECT_FALSE(fighter->flipX);
    const WorldSprite* ring = Sprite(b, b.pictures.selectionRing);
    ASSERT_NE(ring, nullptr);
    // The ring's order is relative to its unit, and it must still come out before the body so that
    // the unit stands on top of it.
    EXPECT_EQ(ring->order, body->order + kSelectionRingOrderOffset);
    EXPECT_LT(DrawnAt(b, b.pictures.selectionRing), DrawnAt(b, b.pictures.UnitGroup(9)));

    const WorldSprite* trees =
        Sprite(b, b.pictures.forest[static_cast<std::size_t>(forest.view.vegetation.picture)]);
    ASSERT_NE(trees, nullptr);
    EXPECT_TRUE(trees->flipX);
    // The fog tint multiplies the layer's own tint, so a red of 0.5 halves whatever red the trees
    // had.
    EXPECT_FLOAT_EQ(trees->tint.r, 0.5f * forest.view.vegetation.tint.r)
        << "terrain lies in the fog's shade";
}

TEST(WorldSprites, PictureIdsAreStableAndEqualOrdersKeepTheirPlace) {
    BoardFixture f = BoardFromText(kBoard);
    Built first;
    Build(f, first);
    // A second Built has its own table, so equal ids mean that they follow from the order of
    // registration and not from anything shared.
    Built second;
    Build(f, second);
    ASSERT_EQ(first.sprites.size(), second.sprites.size());
    for (std::size_t i = 0; i < first.sprites.size(); ++i) {
        EXPECT_EQ(first.sprites[i].picture, second.sprites[i].picture);
        EXPECT_EQ(first.table.Name(first.sprites[i].picture),
                  second.table.Name(second.sprites[i].picture));
    }
    // Interning a name that is already in the table returns its existing id, here the one the
    // tank's group picture got.
    EXPECT_EQ(first.table.Intern("battlefield/Germany_Tank1_Owner.svg"),
              *first.pictures.UnitGroup(9));
    // Unlike Intern, Find does not hand out an id for an unknown name.
    EXPECT_EQ(first.table.Find("world/nothing.svg"), std::nullopt);
    EXPECT_EQ(first.table.Name(999999), "");

    // However the list comes in, sprites of one order come out in the order they were built.
    std::vector<WorldSprite> shuffled = first.sprites;
    // A fixed seed repeats the same shuffles on every run, so a failure can be reproduced.
    std::mt19937 shuffle(7);
    for (int round = 0; round < 5; ++round) {
        std::shuffle(shuffled.begin(), shuffled.end(), shuffle);
        const std::vector<WorldSprite> sorted = InDrawingOrder(shuffled);
        for (std::size_t i = 0; i < sorted.size(); ++i) {
            // The sequence number is what settles a tie between equal layers and orders; without
            // it the result would depend on the shuffled input.
            EXPECT_EQ(sorted[i].sequence, first.sprites[i].sequence);
        }
    }
}

// The status displays show with the animations; none of the units is animated.
struct StandingStill final : WorldAnimations {
    const UnitAnimation* Of(const UnitCharacter&) const override { return nullptr; }
};

// The tints of every sprite of that picture, in drawing order.
std::vector<Color> TintsOf(const Built& b, PictureId picture) {
    // The length of the result also tells how often a picture is drawn, which the symbol checks
    // below rely on.
    std::vector<Color> tints;
    for (const WorldSprite& sprite : b.sprites) {
        if (sprite.picture == picture) {
            tints.push_back(sprite.tint);
        }
    }
    return tints;
}

TEST(WorldSprites, APaletteRecoloursEveryOwnerAndEachSlotShowsItsSymbol) {
    BoardFixture f = BoardFromText(kBoard);
    Location& base = *f.board.listOfLocations.front();
    // The base and the units start out in the board's own colours, so under the other palettes the
    // expected colours can only come from look.ownerColours.
    base.SetPlayerColor(f.board.GetPlayerColor(1));
    for (const auto& unit : f.board.listOfUnitsCharacters) {
        unit->view.tint = f.board.GetPlayerColor(unit->belongToPlayer);
    }
    const StandingStill still;
    for (const PlayerPalette palette : {PlayerPalette::usual, PlayerPalette::protanopia,
                                        PlayerPalette::deuteranopia, PlayerPalette::tritanopia}) {
        SCOPED_TRACE(PlayerPaletteTextKey(palette));
        // Player 1 wears colour 0, player 2 colour 1.
        const std::vector<Color> colours = palette == PlayerPalette::usual
                                               ? f.board.playerPossibleColors
                                               : PlayerColoursOf(palette);
        Built b;
        WorldLook look;
        look.ownerColours = OwnerColoursOf(f.board, palette);
        std::vector<WorldSprite> built;
        // Called directly because Build passes no animations, and the health badges checked below
        // need them.
        BuildWorldSprites(f.board, {}, b.pictures, look, built, &still);
        b.sprites = InDrawingOrder(built);

        EXPECT_EQ(TintsOf(b, *b.pictures.UnitGroup(9)), std::vector<Color>{colours[0]});
        EXPECT_EQ(TintsOf(b, *b.pictures.UnitGroup(29)), std::vector<Color>{colours[1]});
        // The health badges of the tank and the fighter, then the enemy's.
        std::vector<Color> badges = TintsOf(b, b.pictures.healthDisplay);
        EXPECT_EQ(badges, (std::vector<Color>{colours[0], colours[0], colours[1]}));
        const BasePictures* layers = b.pictures.BaseLayers(base.view.picture);
        ASSERT_NE(layers, nullptr);
        Color flag = colours[0];
        // The palette replaces the red, green and blue of the flag, while its alpha stays that of
        // the base's owner tint.
        flag.a = base.view.ownerTint.a;
        EXPECT_EQ(TintsOf(b, layers->owner), std::vector<Color>{flag});

        // Player 1's symbol on both its units' badges and on its base; player 2's on its tank;
        // no other slot's anywhere.
        EXPECT_EQ(TintsOf(b, b.pictures.playerSymbol[0]).size(), 3u);
        EXPECT_EQ(TintsOf(b, b.pictures.playerSymbol[1]).size(), 1u);
        for (std::size_t s = 2; s < b.pictures.playerSymbol.size(); ++s) {
            EXPECT_TRUE(TintsOf(b, b.pictures.playerSymbol[s]).empty()) << s;
        }
    }
    // A neutral base shows neither colour nor symbol; the symbols are one per slot.
    EXPECT_FALSE(PlayerSymbolOfSlot(0));
    EXPECT_FALSE(PlayerSymbolOfSlot(kPlayerSymbolCount + 1));
    Built probe;
    for (int slot = 1; slot <= kPlayerSymbolCount; ++slot) {
        for (int other = slot + 1; other <= kPlayerSymbolCount; ++other) {
            EXPECT_NE(probe.pictures.Symbol(slot), probe.pictures.Symbol(other));
        }
    }
}

TEST(WorldSprites, CellShadesLieOverTheGroundUnderTheUnits) {
    BoardFixture f = BoardFromText(kBoard);
    // The first shade lies on the enemy's cell; the second lies outside the board and has to be
    // dropped without an error.
    const std::vector<CellTint> shades{{{0, -1}, {0.9f, 0.1f, 0.1f, 0.4f}},
                                       {{9, 9}, {0.9f, 0.1f, 0.1f, 0.4f}}};
    WorldLook look;
    look.cellTints = shades;
    Built b;
    Build(f, b, {}, look);
    const std::vector<Color> tints = TintsOf(b, b.pictures.cellShade);
    ASSERT_EQ(tints.size(), 1u) << "a cell off the board is not shaded";
    const WorldSprite* shade = Sprite(b, b.pictures.cellShade);
    // The alpha of the requested shade ends up in the sprite's alpha field.
    EXPECT_FLOAT_EQ(shade->alpha, 0.4f);
    EXPECT_FLOAT_EQ(shade->tint.r, 0.9f);
    EXPECT_EQ(shade->order, f.Cell({0, -1}).myLayerOrder + kCellTintOrderOffset);
    EXPECT_LT(DrawnAt(b, b.pictures.cellShade), DrawnAt(b, b.pictures.UnitGroup(29)));
}

// A ghost draws the unit pictures of its kind, see-through, between its two cells, in its
// owner's colour and facing, with its damage number over it; one off the board draws nothing.
TEST(WorldSprites, AGhostDrawsItsKindBetweenTwoCells) {
    BoardFixture f = BoardFromText(kBoard);
    // The first ghost is of the tank's kind but belongs to player 2, who owns no such unit, so its
    // colour cannot be mistaken for that of the real tank.
    const std::vector<UnitGhost> ghosts{{9, 2, {0, -1}, {0, 0}, 0.5f, true, 0.7f, "4", 0.0f},
                                        {9, 2, {9, 9}, {9, 9}, 0.0f, false, 0.7f, "", 0.0f}};
    // A build without ghosts serves as the baseline for counting glyphs at the end.
    Built plain;
    Build(f, plain);
    WorldLook look;
    look.ghosts = ghosts;
    Built b;
    Build(f, b, {}, look);

    std::vector<const WorldSprite*> bodies;
    for (const WorldSprite& sprite : b.sprites) {
        // The real tank uses the same picture at full opacity; only the alpha tells the ghost from
        // it.
        if (sprite.picture == *b.pictures.UnitGroup(9) && sprite.alpha < 1.0f) {
            bodies.push_back(&sprite);
        }
    }
    ASSERT_EQ(bodies.size(), 1u) << "one ghost on the board, none off it";
    const WorldSprite& body = *bodies.front();
    EXPECT_FLOAT_EQ(body.alpha, 0.7f);
    EXPECT_TRUE(body.flipX);
    const Vec2 a = f.board.layout.ToWorld({0, -1});
    const Vec2 c = f.board.layout.ToWorld({0, 0});
    // At 0.5 the ghost is halfway between the two cells, hence the average of their centres.
    EXPECT_NEAR(body.position.x, (a.x + c.x) / 2.0f, 1e-3f);
    // Its owner layer takes the owner's colour.
    EXPECT_TRUE(std::any_of(b.sprites.begin(), b.sprites.end(), [&](const WorldSprite& s) {
        return s.alpha < 1.0f && s.tint == f.board.GetPlayerColor(2);
    }));
    // The damage number's glyph, over the ghost.
    const std::optional<PictureId> four = b.pictures.Glyph('4');
    // The count is compared with the plain build, so a 4 that the board already shows does not
    // upset it.
    EXPECT_EQ(std::count_if(b.sprites.begin(), b.sprites.end(),
                            [&](const WorldSprite& s) { return s.picture == *four; }),
              std::count_if(plain.sprites.begin(), plain.sprites.end(), [&](const WorldSprite& s) {
                  return s.picture == *four;
              }) + 1);
}

TEST(Camera, MapsTheWorldToTheScreenAndBack) {
    Camera camera;
    camera.position = {50.0f, -20.0f};
    camera.orthographicSize = 100.0f;
    const Vec2 screen{800.0f, 600.0f};
    // The camera's position is the middle of the view, so it lands at half of 800 by 600.
    EXPECT_EQ(camera.WorldToScreen(camera.position, screen), (Vec2{400.0f, 300.0f}));
    // 600 pixels show 200 world units: 3 pixels a unit, and the world's y points up.
    EXPECT_EQ(camera.WorldToScreen({60.0f, -10.0f}, screen), (Vec2{430.0f, 270.0f}));
    // The inverse has to undo both the scale and the flipped y to return to the starting point.
    const Vec2 back = camera.ScreenToWorld({430.0f, 270.0f}, screen);
    EXPECT_FLOAT_EQ(back.x, 60.0f);
    EXPECT_FLOAT_EQ(back.y, -10.0f);
}

TEST(Camera, ZoomStopsAtItsLimitsAndEasesTowardTheTarget) {
    Camera camera;
    // A positive amount zooms in, which means a smaller orthographic size, so the huge input stops
    // at the minimum.
    camera.HandleZoom(100.0f);
    EXPECT_FLOAT_EQ(camera.targetZoom, Camera::kMinZoom);
    // HandleZoom moves only the target; Update brings the visible size after it, and one frame
    // covers just part of the way.
    camera.Update(1.0 / 60.0);
    EXPECT_LT(camera.orthographicSize, Camera::kDefaultZoom);
    EXPECT_GT(camera.orthographicSize, Camera::kMinZoom) << "no jump to the target";
    // After a full second the size has to settle on the limit itself, not merely come near it.
    camera.Update(1.0);
    EXPECT_FLOAT_EQ(camera.orthographicSize, Camera::kMinZoom);
    camera.HandleZoom(-1000.0f);
    EXPECT_FLOAT_EQ(camera.targetZoom, Camera::kMaxZoom);
}

}  // namespace
}  // namespace hexfront
