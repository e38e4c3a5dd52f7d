#include "presentation/minimap.h"

#include <gtest/gtest.h>

#include <string>

#include "fixtures/board_fixture.h"

namespace hexfront {
namespace {

using testing::BoardFixture;
using testing::BoardFromText;

constexpr Vec2 kScreen{1920.0f, 1080.0f};
constexpr Color kShade{0.4f, 0.4f, 0.45f, 1.0f};
constexpr Color kRed{0.8f, 0.1f, 0.1f, 1.0f};
constexpr Color kBlue{0.1f, 0.2f, 0.9f, 1.0f};

// Player 1 (red) against player 2 (blue): a headquarters each, a neutral city between, a tank
// each and a squad of player 1's riding in the tank.
constexpr const char* kBoard = R"(
       . . f .
      . . f . .
     w w . . . m
    . . . . . . .
     . . r r . .
      . . h . .
       . . . .
    player 1 human
    player 2 cpu
    base -2,0 type=0 owner=1
    base 2,0 type=0 owner=2
    base 0,0 type=2 owner=0
    unit -1,0 kind=10 owner=1 label=mine
    unit -1,0 kind=0 owner=1 label=rider in=mine
    unit 1,1 kind=10 owner=2 label=theirs
    current 1
)";

Color OwnerColour(int player) {
    return player == 1 ? kRed : kBlue;
}

// The board as a match shows it at its start with fog of war off: every unit and base drawn in
// its owner's colour, every cell in sight.
BoardFixture Board() {
    BoardFixture f = BoardFromText(kBoard);
    for (const auto& base : f.board.listOfLocations) {
        if (base->belongToPlayer != 0) {
            base->SetPlayerColor(OwnerColour(base->belongToPlayer));
        }
    }
    for (const auto& unit : f.board.listOfUnitsCharacters) {
        unit->view.tint = OwnerColour(unit->belongToPlayer);
        unit->view.spriteGroupShown = !unit->isBeingTransported;
    }
    return f;
}

// The fog over one cell, as the sight rules leave it: the terrain shaded, a base tinted, an
// enemy unit hidden.
void Fog(BoardFixture& f, HexPoint p) {
    f.Cell(p).view.fogTint = kShade;
    for (const auto& base : f.board.listOfLocations) {
        if (base->myPoint == p) {
            base->NotSeen(kShade);
        }
    }
    for (const auto& unit : f.board.listOfUnitsCharacters) {
        if (unit->myPoint == p && unit->belongToPlayer != 1) {
            unit->view.spriteGroupShown = false;
        }
    }
}

// The screen point at the middle of a cell's pixels on the minimap.
Vec2 MiddleOf(const Minimap& minimap, HexPoint p) {
    const MinimapRect a = minimap.Area();
    double x = 0.0;
    double y = 0.0;
    int count = 0;
    for (float py = a.y + 0.5f; py < a.y + a.h; py += 1.0f) {
        for (float px = a.x + 0.5f; px < a.x + a.w; px += 1.0f) {
            if (minimap.CellAt({px, py}) == p) {
                x += px;
                y += py;
                ++count;
            }
        }
    }
    EXPECT_GT(count, 0) << "cell " << p.x << "," << p.y << " has no pixels";
    return count > 0 ? Vec2{static_cast<float>(x / count), static_cast<float>(y / count)} : Vec2{};
}

MinimapColour PixelAt(const Minimap& minimap, Vec2 screenPoint) {
    const MinimapPicture& picture = minimap.picture();
    const auto px = static_cast<std::size_t>(screenPoint.x - minimap.Area().x);
    const auto py = static_cast<std::size_t>(screenPoint.y - minimap.Area().y);
    const std::uint8_t* at = &picture.rgba[(py * picture.width + px) * 4];
    return {at[0], at[1], at[2], at[3]};
}

TEST(Minimap, ShowsTheOwnSideAlwaysAndOtherUnitsOnlyWhereTheSideSeesThem) {
    struct Case {
        const char* name;
        bool enemyCellFogged;
        bool enemySpriteShown;
        bool enemyOnMinimap;
    };
    const Case cases[] = {
        {"in sight", false, true, true},
        {"under the fog", true, false, false},
        // A picture left shown over a fogged cell (a glide ending in the fog) is still not told.
        {"shown in the fog", true, true, false},
        {"hidden in sight", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BoardFixture f = Board();
        UnitCharacter& theirs = f.Unit("theirs");
        if (c.enemyCellFogged) {
            Fog(f, theirs.myPoint);
        }
        theirs.view.spriteGroupShown = c.enemySpriteShown;
        // The own tank stands in the fog's shade of its own cell: it is shown all the same.
        f.Cell(f.Unit("mine").myPoint).view.fogTint = kShade;
        Minimap minimap;
        minimap.Refresh(f.board, kScreen);
        EXPECT_EQ(minimap.CellShowing(f.Unit("mine").myPoint).unit, ToMinimapColour(kRed));
        EXPECT_EQ(minimap.CellShowing(theirs.myPoint).unit.IsNothing(), !c.enemyOnMinimap);
        if (c.enemyOnMinimap) {
            EXPECT_EQ(minimap.CellShowing(theirs.myPoint).unit, ToMinimapColour(kBlue));
        }
    }
}

TEST(Minimap, ShowsTheSideOfWhoeverPlaysNowInHotSeat) {
    BoardFixture f = Board();
    Fog(f, f.Unit("mine").myPoint);
    f.Unit("mine").view.spriteGroupShown = false;  // player 2's view: player 1's tank is hidden
    f.board.currentHumanPlayerIndexTurn = 2;
    f.board.playersInfo[1].isHumanPlayer = true;
    Minimap minimap;
    minimap.Refresh(f.board, kScreen);
    EXPECT_TRUE(minimap.CellShowing(f.Unit("mine").myPoint).unit.IsNothing());
    EXPECT_EQ(minimap.CellShowing(f.Unit("theirs").myPoint).unit, ToMinimapColour(kBlue));
}

TEST(Minimap, LeavesOutUnitsThatAreGoneOrCarried) {
    BoardFixture f = Board();
    f.Unit("theirs").isUnitGroupActive = false;  // destroyed
    Minimap minimap;
    minimap.Refresh(f.board, kScreen);
    EXPECT_TRUE(minimap.CellShowing(f.Unit("theirs").myPoint).unit.IsNothing());
    // The rider's cell shows its transport, once.
    EXPECT_EQ(minimap.CellShowing(f.Unit("rider").myPoint).unit, ToMinimapColour(kRed));
    // An own recruit that the board does not draw yet is not on the minimap either.
    f.Unit("mine").view.spriteGroupShown = false;
    minimap.Refresh(f.board, kScreen);
    EXPECT_TRUE(minimap.CellShowing(f.Unit("mine").myPoint).unit.IsNothing());
}

TEST(Minimap, ShowsBasesInOwnerColoursAndHidesTheOwnerOfABaseUnderTheFog) {
    struct Case {
        const char* name;
        HexPoint base;
        bool fogged;
        MinimapColour expected;
    };
    const Case cases[] = {
        {"own", {-2, 0}, false, ToMinimapColour(kRed)},
        {"own, fog around it", {-2, 0}, true, ToMinimapColour(kRed)},
        {"enemy in sight", {2, 0}, false, ToMinimapColour(kBlue)},
        {"enemy under the fog", {2, 0}, true, kMinimapUnknownBase},
        {"neutral in sight", {0, 0}, false, kMinimapNeutralBase},
        {"neutral under the fog", {0, 0}, true, kMinimapUnknownBase},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BoardFixture f = Board();
        if (c.fogged) {
            Fog(f, c.base);
        }
        Minimap minimap;
        minimap.Refresh(f.board, kScreen);
        EXPECT_EQ(minimap.CellShowing(c.base).base, c.expected);
    }
}

TEST(Minimap, PaintsTerrainDarkerUnderTheFog) {
    BoardFixture f = Board();
    const HexPoint kinds[] = {{0, -3} /* grass */,   {-1, 2} /* forest */, {-2, 1} /* water */,
                              {2, 1} /* mountain */, {0, -1} /* road */,   {1, -2} /* hill */};
    Minimap minimap;
    minimap.Refresh(f.board, kScreen);
    std::vector<MinimapColour> seen;
    for (const HexPoint p : kinds) {
        seen.push_back(minimap.CellShowing(p).ground);
        for (const MinimapColour& other :
             std::vector<MinimapColour>(seen.begin(), seen.end() - 1)) {
            EXPECT_NE(seen.back(), other) << "two kinds of terrain look the same";
        }
    }
    for (const HexPoint p : kinds) {
        Fog(f, p);
    }
    minimap.Refresh(f.board, kScreen);
    for (std::size_t i = 0; i < std::size(kinds); ++i) {
        const MinimapColour fogged = minimap.CellShowing(kinds[i]).ground;
        EXPECT_LT(fogged.r + fogged.g + fogged.b, seen[i].r + seen[i].g + seen[i].b);
    }
}

TEST(Minimap, LiesInTheBottomRightCornerAndMapsItsPixelsBackToTheirCells) {
    BoardFixture f = Board();
    Minimap minimap;
    minimap.Refresh(f.board, kScreen);
    const MinimapRect a = minimap.Area();
    EXPECT_GT(a.x, kScreen.x / 2);
    EXPECT_GT(a.y, kScreen.y / 2);
    EXPECT_LE(a.x + a.w, kScreen.x);
    EXPECT_LE(a.y + a.h, kScreen.y);
    EXPECT_EQ(minimap.picture().width, static_cast<int>(a.w));
    EXPECT_EQ(minimap.picture().height, static_cast<int>(a.h));
    // A press in the middle of a cell's pixels sends the camera to that cell's middle.
    for (const auto& cell : f.board.grid) {
        const Vec2 middle = MiddleOf(minimap, cell->myPoint);
        const Vec2 world = minimap.WorldAt(middle);
        const Vec2 centre = f.board.layout.ToWorld(cell->myPoint);
        EXPECT_NEAR(world.x, centre.x, f.board.layout.cellWidth * 0.1f);
        EXPECT_NEAR(world.y, centre.y, f.board.layout.cellHeight * 0.1f);
        EXPECT_EQ(f.board.layout.FromWorld(world), cell->myPoint);
    }
    // Outside the minimap nothing is under the pointer; beyond the board's box the camera goes
    // no further than its edge.
    EXPECT_FALSE(minimap.CellAt({a.x - 2.0f, a.y + a.h / 2}).has_value());
    EXPECT_FALSE(minimap.Covers({a.x - 2.0f, a.y + a.h / 2}));
    const Vec2 farCorner = minimap.WorldAt({a.x - 500.0f, a.y - 500.0f});
    const Vec2 nearCorner = minimap.WorldAt({a.x, a.y});
    EXPECT_EQ(farCorner, nearCorner);
}

TEST(Minimap, DrawsUnitsAsDotsOverTheirBasesAndTheCameraAsAFrame) {
    BoardFixture f = Board();
    // The enemy tank drives onto its headquarters.
    f.Unit("theirs").myPoint = HexPoint{2, 0};
    Minimap minimap;
    minimap.Refresh(f.board, kScreen);
    const Vec2 hq = MiddleOf(minimap, {2, 0});
    EXPECT_EQ(PixelAt(minimap, hq), ToMinimapColour(kBlue));
    // Between the dot and the cell's edge the base shows with a dark rim around the dot.
    bool rimSeen = false;
    for (float dx = 0.0f; minimap.CellAt({hq.x + dx, hq.y}) == HexPoint{2, 0}; dx += 1.0f) {
        rimSeen = rimSeen || PixelAt(minimap, {hq.x + dx, hq.y}) == kMinimapOutline;
    }
    EXPECT_TRUE(rimSeen);
    // A camera over the centre cell with a screen's worth of board around it: the frame is
    // centred on that cell's pixels and lies inside the minimap.
    Camera camera;
    camera.position = f.board.layout.ToWorld({0, 0});
    camera.orthographicSize = f.board.layout.cellHeight;
    const MinimapRect frame = minimap.CameraFrame(camera, kScreen);
    const Vec2 centre = MiddleOf(minimap, {0, 0});
    EXPECT_NEAR(frame.x + frame.w / 2, centre.x, 1.5f);
    EXPECT_NEAR(frame.y + frame.h / 2, centre.y, 1.5f);
    EXPECT_NEAR(frame.w / frame.h, kScreen.x / kScreen.y, 0.05f);
    // A camera zoomed out past the board is cut to the minimap.
    camera.orthographicSize = f.board.layout.cellHeight * 100;
    EXPECT_EQ(minimap.CameraFrame(camera, kScreen), minimap.Area());
}

TEST(Minimap, PaintsAgainOnlyWhenWhatTheSideSeesChanges) {
    BoardFixture f = Board();
    Minimap minimap;
    minimap.Refresh(f.board, kScreen);
    const std::uint64_t first = minimap.picture().version;
    minimap.Refresh(f.board, kScreen);
    EXPECT_EQ(minimap.picture().version, first) << "nothing changed, yet it was painted again";

    // The enemy under the fog moves: nothing the side sees changed.
    UnitCharacter& theirs = f.Unit("theirs");
    Fog(f, theirs.myPoint);
    Fog(f, {1, 2});
    minimap.Refresh(f.board, kScreen);
    const std::uint64_t fogged = minimap.picture().version;
    EXPECT_NE(fogged, first);
    theirs.myPoint = HexPoint{1, 2};
    minimap.Refresh(f.board, kScreen);
    EXPECT_EQ(minimap.picture().version, fogged);

    // The own tank moves: painted again.
    f.Unit("mine").myPoint = HexPoint{0, 1};
    minimap.Refresh(f.board, kScreen);
    EXPECT_NE(minimap.picture().version, fogged);

    // Another screen lays it out anew at its size.
    minimap.Refresh(f.board, {1366.0f, 768.0f});
    EXPECT_LT(minimap.Area().w, minimap.Area().h * 2);
    EXPECT_EQ(minimap.picture().height, static_cast<int>(minimap.Area().h));
    EXPECT_LT(minimap.picture().height, static_cast<int>(kScreen.y * kMinimapHeightShare));
}

TEST(Minimap, PaintsOnlyAroundTheCellsThatChangedAndGetsThePictureOfAFreshStart) {
    BoardFixture f = Board();
    Minimap minimap;
    minimap.Refresh(f.board, kScreen);
    const MinimapPicture& picture = minimap.picture();
    EXPECT_EQ(picture.changed, (MinimapPixels{0, 0, picture.width, picture.height}));
    // The own tank steps east; its rider goes with it.
    f.Unit("mine").myPoint = HexPoint{0, 0};
    minimap.Refresh(f.board, kScreen);
    const MinimapPixels part = picture.changed;
    EXPECT_LT(part.w * part.h * 4, picture.width * picture.height)
        << "painted much more than two cells";
    for (const HexPoint p : {HexPoint{-1, 0}, HexPoint{0, 0}}) {
        const Vec2 middle = MiddleOf(minimap, p);
        EXPECT_GE(middle.x - minimap.Area().x, static_cast<float>(part.x));
        EXPECT_LT(middle.x - minimap.Area().x, static_cast<float>(part.x + part.w));
        EXPECT_GE(middle.y - minimap.Area().y, static_cast<float>(part.y));
        EXPECT_LT(middle.y - minimap.Area().y, static_cast<float>(part.y + part.h));
    }
    Minimap fresh;
    fresh.Refresh(f.board, kScreen);
    EXPECT_EQ(picture.rgba, fresh.picture().rgba);
}

TEST(Minimap, ShowsNothingOfABoardWithoutCells) {
    BoardRegistry empty;
    Minimap minimap;
    minimap.Refresh(empty, kScreen);
    EXPECT_EQ(minimap.Area(), MinimapRect{});
    EXPECT_FALSE(minimap.Covers({kScreen.x - 10.0f, kScreen.y - 10.0f}));
    EXPECT_FALSE(minimap.CellAt({kScreen.x - 10.0f, kScreen.y - 10.0f}).has_value());
    EXPECT_EQ(minimap.picture().width, 0);
}

}  // namespace
}  // namespace hexfront
