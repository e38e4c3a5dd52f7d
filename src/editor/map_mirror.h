#pragma once
// Mirror painting: the symmetries of the hexagonal board under which a map is fair to every
// start position. Each maps the board onto itself, so every cell has its images on the board.

#include <vector>

#include "platform/hex_grid.h"

namespace hexfront {

enum class MirrorSymmetry {
    none,
    leftRight,  // mirrored across the vertical line through the centre
    topBottom,  // mirrored across the horizontal line through the centre
    point,      // turned half round the centre
    rotation3,  // three copies a third of a turn apart
    rotation6,  // six copies a sixth of a turn apart
};

// The cell turned a sixth of a turn clockwise about the centre.
HexPoint RotateSixth(HexPoint p);

// One move of a symmetry other than leaving the board as it is: a mirror across a line, or a
// turn by a number of sixths clockwise.
struct MirrorMap {
    enum class Kind { leftRight, topBottom, turn };
    Kind kind = Kind::turn;
    int sixths = 0;

    HexPoint operator()(HexPoint p) const;
};

// The moves of the symmetry besides staying put: one for a mirror or the half turn, two for the
// third turns, five for the sixth turns.
std::vector<MirrorMap> MirrorMaps(MirrorSymmetry symmetry);

// The other cells a stroke on p paints under the symmetry, each with the move that takes p
// there; p itself and repeats are left out (a cell on a mirror line is its own image).
struct MirrorImage {
    HexPoint point;
    MirrorMap map;
};
std::vector<MirrorImage> MirrorImages(HexPoint p, MirrorSymmetry symmetry);

// Whether p lies in the part of the board that "mirror this half" copies from: the left half,
// the bottom half, the lower half for the half turn, and the first sector for the rotations.
// Exactly one cell of each set of images is the source (the centre is its own).
bool IsMirrorSource(HexPoint p, MirrorSymmetry symmetry);

}  // namespace hexfront
