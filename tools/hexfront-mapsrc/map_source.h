#pragma once
// The text source of a built-in map: a few lines that say the board's side and ground, its
// symmetry, the terrain painted in shapes, and the bases, start positions, units and spawners of
// one player's share. The compiler turns a source into a board with the game's own registry, and
// the game's own writer saves it, so a built-in map is always a document the game reads.
//
//   name 2P - Mountain Pass          the document's name, as the menu installs it
//   side 12                          the hexagon's side
//   ground grass|desert|fallout      the ground of every cell before painting
//   symmetry N                       every line stands for N copies, one per player (see below)
//   seed N                           draws the units' identities and the scattered terrain
//   forest disc 3,-2 2               painter and shape: disc C R, ring C R, line A B [C ...],
//                                    cells A [B ...], scatter C R PERCENT
//   start -8,4                       a start position with its headquarters ("start P airstrip"
//                                    stands on an airstrip instead)
//   city 2,1 [own]                   bases: hq, airstrip, city, bunker, harbor, strategic
//   unit 9 -7,4                      a unit of that catalogue kind for the share's player
//   army -8,4 0 0 9 10               units of those kinds on the free cells nearest the point
//   spawner 0,5 20 after 4 every 3 limit 2
//   once strategic 0,0               a line drawn once, not copied round the board
//
// Points are axial cells (x, y) of the board: x grows East, y grows NorthEast. Under symmetry N
// copy k is owned by player k + 1 (a "player P" word shifts that to P + k); symmetry 2, 3 and 6
// turn the board by 180, 120 and 60 degrees, 4 mirrors it both ways (exact on hexes), and 5 and 8
// turn it by 72 and 45 degrees with the cells rounded to the nearest hex.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/hex_grid.h"
#include "platform/result.h"

namespace hexfront::mapsrc {

enum class Painter {
    grass,  // clears the cell's features
    forest,
    hill,
    woodhill,  // hill under forest
    mountain,
    water,
    road,  // a bridge on water
    hole,
    grassland,  // ground types
    desert,
    fallout,
};

enum class ShapeKind { disc, ring, line, cells, scatter };

struct Shape {
    ShapeKind kind = ShapeKind::cells;
    std::vector<HexPoint> points;
    int radius = 0;
    int percent = 0;
};

enum class PlacementKind { base, start, unit, army, spawner };

struct Placement {
    PlacementKind kind = PlacementKind::base;
    HexPoint point;
    int locationType = 0;        // base; for a start, 0 headquarters or 1 airstrip
    bool owned = false;          // base: owned by the share's player rather than neutral
    std::vector<int> unitKinds;  // unit (one), army (several), spawner (one)
    int spawnAfter = 1;
    int spawnEvery = 1;
    int spawnLimit = 1;
};

struct Directive {
    int line = 0;
    bool once = false;
    int player = 1;  // of the first copy
    bool isPaint = false;
    Painter painter = Painter::grass;
    Shape shape;
    Placement placement;
};

struct MapSource {
    std::string name;
    int side = 0;
    int ground = 0;  // 0 grassland, 1 desert, 2 fallout
    int symmetry = 1;
    std::uint64_t seed = 0;
    bool hasSeed = false;
    std::vector<Directive> directives;
};

// The source, or every line that is wrong with it ("line 12: unknown word 'foerst'").
Result<MapSource> ParseMapSource(const std::string& text);

// Where copy `copy` of the symmetry puts a point.
HexPoint SymmetricPoint(HexPoint p, int symmetry, int copy);

}  // namespace hexfront::mapsrc
