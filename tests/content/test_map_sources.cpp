// The map sources' compiler: what a map maker writes becomes the board he meant, copied round the
// board by its symmetry, and a mistake is named with its line instead of shipping a broken map.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "map_compiler.h"
#include "map_source.h"

namespace hexfront::mapsrc {
namespace {

// Parses and compiles a source that is expected to be good. A failure is recorded with EXPECT,
// since ASSERT cannot be used in a function that returns a value, and an empty board goes back so
// that the calling test can carry on.
BoardRegistry Compile(const std::string& text, int seatShift = 0) {
    const Result<MapSource> source = ParseMapSource(text);
    EXPECT_TRUE(source.ok()) << source.error();
    if (!source) {
        return BoardRegistry{};
    }
    Result<BoardRegistry> board = CompileMap(source.value(), seatShift);
    EXPECT_TRUE(board.ok()) << board.error();
    return board ? std::move(board).value() : BoardRegistry{};
}

// Gives the first error met, from the parser if it refuses the text and otherwise from the
// compiler. A source that passes both gives "accepted", which matches none of the expected reasons
// and so fails the case.
std::string Refusal(const std::string& text) {
    const Result<MapSource> source = ParseMapSource(text);
    if (!source) {
        return source.error();
    }
    const Result<BoardRegistry> board = CompileMap(source.value());
    return board ? std::string("accepted") : board.error();
}

TEST(MapSource, MistakesAreNamedWithTheirLine) {
    const struct {
        const char* text;
        const char* reason;
    } cases[] = {
        {"name X\nside 5\nfoerst disc 0,0 1\n", "line 3: unknown word 'foerst'"},
        {"name X\nside 5\nforest blob 0,0 1\n", "line 3: unknown shape 'blob'"},
        {"name X\nside 5\nwater disc 0;0 1\n", "line 3: expected a cell x,y, found '0;0'"},
        {"name X\nside 5\nroad line 1,1\n", "line 3: line needs two cells"},
        {"name X\nside 5\nsymmetry 7\n", "line 3: symmetry is 1, 2, 3, 4, 5, 6 or 8"},
        {"name X\nside 5\nspawner 0,0 9 after 2 soon 3\n", "line 3: unknown spawner word 'soon'"},
        {"side 5\n", "the source names no map"},
        {"name X\nside 99\n", "side must be 2 to 30"},
        {"name X\nside 5\ncity 9,9\n", "line 3: cell 9,9 is off the board"},
        {"name X\nside 5\ncity 1,1\nbunker 1,1\n", "line 4: cell 1,1 already holds a base"},
        {"name X\nside 5\nwater disc 0,0 1\nunit 9 0,0\n",
         "line 4: unit kind 9 cannot stand on 0,0"},
        {"name X\nside 5\nunit 43 2,0\n", "line 3: unit kind 43 cannot stand on 2,0"},
        {"name X\nside 5\nunit 16 2,0\n", "line 3: no unit kind 16"},
        {"name X\nside 5\nspawner 2,0 42\n", "line 3: no spawner sends unit kind 42"},
        {"name 3P - X\nside 5\nsymmetry 2\nstart -3,0\n", "the name says 3 players, the map has 2"},
        {"name X\nside 5\nstart -3,0 player 2\n", "start positions must be one per player 1..1"},
    };
    for (const auto& c : cases) {
        EXPECT_NE(Refusal(c.text).find(c.reason), std::string::npos)
            << c.text << "gave: " << Refusal(c.text);
    }
}

TEST(MapSource, SymmetryCopiesKeepTheirDistanceFromTheCentre) {
    // The point must lie away from the centre, because the centre maps onto itself and its copies
    // would fall together.
    const HexPoint p{-6, 2};
    for (const int symmetry : {2, 3, 4, 5, 6, 8}) {
        std::set<HexPoint> copies;
        for (int copy = 0; copy < symmetry; ++copy) {
            const HexPoint q = SymmetricPoint(p, symmetry, copy);
            copies.insert(q);
            const int drift = HexDistance(q, {0, 0}) - HexDistance(p, {0, 0});
            // Turns by a fifth or an eighth round to the nearest hex.
            EXPECT_LE(std::abs(drift), symmetry == 5 || symmetry == 8 ? 1 : 0)
                << "symmetry " << symmetry << " copy " << copy;
        }
        EXPECT_EQ(copies.size(), static_cast<std::size_t>(symmetry)) << "symmetry " << symmetry;
        // A copy number equal to the symmetry is a full turn and must land exactly on the starting
        // cell, also for the turns that round.
        EXPECT_EQ(SymmetricPoint(p, symmetry, symmetry), p) << "symmetry " << symmetry;
    }
}

TEST(MapSource, EachCopyBelongsToItsPlayerAndSeatsTurnRound) {
    // The text describes one player's third of the board and the symmetry makes the other two. The
    // word "own" gives the city to the player of each copy, while "once" places the centre base a
    // single time.
    const std::string text =
        "name 3P - Triangle\nside 7\nsymmetry 3\n"
        "start -5,1\ncity -3,1 own\nunit 9 -4,1\nspawner -5,3 0 after 2 every 3 limit 4\n"
        "once strategic 0,0\n";
    for (const int shift : {0, 1, 2}) {
        const BoardRegistry board = Compile(text, shift);
        ASSERT_EQ(board.GetNumberOfPlayerPos(), 3);
        for (int copy = 0; copy < 3; ++copy) {
            const int player = copy + 1;
            // The shift moves each player on by that many seats and wraps after the third. With a
            // shift of 1, player 1 gets seat 2 and player 3 gets (2 + 1) % 3 + 1 = 1.
            const int seat = (player - 1 + shift) % 3 + 1;
            const HexPoint home = SymmetricPoint({-5, 1}, 3, copy);
            const PlayerStartPos* start = board.GetPlayerStartPosWithPoint(home);
            ASSERT_NE(start, nullptr);
            EXPECT_EQ(start->playerPositionNumber, seat);
            // The source has no separate line for this base: the start itself sets one down and
            // gives it to the same seat.
            EXPECT_EQ(board.GetLocationWithPoint(home)->belongToPlayer, seat);
            EXPECT_EQ(board.GetLocationWithPoint(SymmetricPoint({-3, 1}, 3, copy))->belongToPlayer,
                      seat);
            EXPECT_EQ(
                board.GetUnitGroundWithPoint(SymmetricPoint({-4, 1}, 3, copy))->belongToPlayer,
                seat);
            const SpawnerPoint* spawner =
                board.GetSpawnerWithPoint(SymmetricPoint({-5, 3}, 3, copy));
            ASSERT_NE(spawner, nullptr);
            EXPECT_EQ(spawner->belongToPlayer, seat);
            EXPECT_EQ(spawner->spawn_limit, 4);
        }
        // The centre base lies in nobody's third, so it belongs to 0, which is no player, whatever
        // the shift.
        EXPECT_EQ(board.GetLocationWithPoint({0, 0})->belongToPlayer, 0);
        // The lists read in seat order, as if the map had been written from the new first seat.
        EXPECT_EQ(board.listOfUnitsCharacters.front()->belongToPlayer, 1) << "shift " << shift;
        EXPECT_EQ(board.listOfUnitSpawners.front()->belongToPlayer, 1) << "shift " << shift;
    }
}

TEST(MapSource, RoadsBridgeWaterAndCutThroughMountainsButBasesStandOnClearLand) {
    const BoardRegistry board = Compile(
        "name X\nside 6\nmountain line 0,-5 0,5\nwater line -5,0 5,0\nforest disc -3,3 1\n"
        "road line 0,-4 0,4\ncity -3,3\n");
    for (int y = -4; y <= 4; ++y) {
        const WalkableCell& cell = *board.GetCellWithPoint({0, y});
        EXPECT_TRUE(cell.hasRoad) << y;
        EXPECT_FALSE(cell.isMountain) << y;
        // The road crosses the water line only at 0,0, so that cell alone needs a bridge. On the
        // other cells of the road the mountain is removed instead.
        EXPECT_EQ(cell.hasBridge, y == 0) << y;
    }
    // The road ends at 0,4, so the mountain one cell further on stays. In the same way the city
    // clears the forest from its own cell and leaves the one beside it.
    EXPECT_TRUE(board.GetCellWithPoint({0, 5})->isMountain);
    EXPECT_FALSE(board.GetCellWithPoint({-3, 3})->hasForest);
    EXPECT_TRUE(board.GetCellWithPoint({-2, 3})->hasForest);
}

TEST(MapSource, AnArmyTakesTheNearestCellsItsUnitsCanStandOn) {
    const BoardRegistry board =
        Compile("name X\nside 6\nwater disc 3,0 1\nstart 1,0\narmy 1,0 9 43 12 9\n");
    const UnitCharacter* ship = nullptr;
    int tanks = 0;
    for (const auto& unit : board.listOfUnitsCharacters) {
        // The start cell is the nearest of all to the army's point, but the headquarters holds it,
        // so the units have to spread over the ring around it.
        EXPECT_NE(unit->myPoint, (HexPoint{1, 0})) << "the headquarters stays free";
        EXPECT_LE(HexDistance(unit->myPoint, {1, 0}), 1) << unit->UNIT_ID;
        tanks += unit->UNIT_ID == 9 ? 1 : 0;
        // This points into the board's own list and is valid only while the board lives. It stays
        // null if no unit of kind 43 was placed, which is why it is asserted before use.
        ship = unit->UNIT_ID == 43 ? unit.get() : ship;
    }
    EXPECT_EQ(board.listOfUnitsCharacters.size(), 4u);
    EXPECT_EQ(tanks, 2);
    ASSERT_NE(ship, nullptr);
    // The ship was listed second but must skip the land cells beside the start and take one with
    // water, while the tanks stay on land.
    EXPECT_TRUE(board.GetCellWithPoint(ship->myPoint)->hasRiver);
}

}  // namespace
}  // namespace hexfront::mapsrc
