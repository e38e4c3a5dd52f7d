#include "editor/map_mirror.h"

#include <algorithm>

namespace hexfront {
namespace {

// Twice the screen abscissa and the screen ordinate in rows, as integers: a pointy-top cell
// (x, y) stands at x + y / 2 across and y rows up.
int TwiceAcross(HexPoint p) {
    return 2 * p.x + p.y;
}

HexPoint MirrorLeftRight(HexPoint p) {
    return {-p.x - p.y, p.y};
}

HexPoint MirrorTopBottom(HexPoint p) {
    return {p.x + p.y, -p.y};
}

// The first sixth of the board: from the East ray (taken in) clockwise to the SouthEast ray
// (left out). Every cell but the centre lies in exactly one of its six turns.
bool InFirstSixth(HexPoint p) {
    return p.y <= 0 && p.x + p.y > 0;
}

HexPoint RotateSixthBack(HexPoint p) {
    return {-p.y, p.x + p.y};
}

}  // namespace

HexPoint RotateSixth(HexPoint p) {
    // East goes to SouthEast, NorthEast to East: clockwise on a board whose y grows upward.
    return {p.x + p.y, -p.x};
}

HexPoint MirrorMap::operator()(HexPoint p) const {
    switch (kind) {
        case Kind::leftRight:
            return MirrorLeftRight(p);
        case Kind::topBottom:
            return MirrorTopBottom(p);
        case Kind::turn:
            break;
    }
    for (int s = 0; s < sixths; ++s) {
        p = RotateSixth(p);
    }
    return p;
}

std::vector<MirrorMap> MirrorMaps(MirrorSymmetry symmetry) {
    using Kind = MirrorMap::Kind;
    switch (symmetry) {
        case MirrorSymmetry::none:
            return {};
        case MirrorSymmetry::leftRight:
            return {{Kind::leftRight, 0}};
        case MirrorSymmetry::topBottom:
            return {{Kind::topBottom, 0}};
        case MirrorSymmetry::point:
            return {{Kind::turn, 3}};
        case MirrorSymmetry::rotation3:
            return {{Kind::turn, 2}, {Kind::turn, 4}};
        case MirrorSymmetry::rotation6:
            return {{Kind::turn, 1},
                    {Kind::turn, 2},
                    {Kind::turn, 3},
                    {Kind::turn, 4},
                    {Kind::turn, 5}};
    }
    return {};
}

std::vector<MirrorImage> MirrorImages(HexPoint p, MirrorSymmetry symmetry) {
    std::vector<MirrorImage> images;
    for (const MirrorMap& map : MirrorMaps(symmetry)) {
        const HexPoint q = map(p);
        const bool seen = std::any_of(images.begin(), images.end(),
                                      [&](const MirrorImage& image) { return image.point == q; });
        if (q != p && !seen) {
            images.push_back({q, map});
        }
    }
    return images;
}

bool IsMirrorSource(HexPoint p, MirrorSymmetry symmetry) {
    switch (symmetry) {
        case MirrorSymmetry::none:
            return true;
        case MirrorSymmetry::leftRight:
            return TwiceAcross(p) <= 0;
        case MirrorSymmetry::topBottom:
            return p.y <= 0;
        case MirrorSymmetry::point:
            return p.y < 0 || (p.y == 0 && p.x <= 0);
        case MirrorSymmetry::rotation3:
            // A third of a turn: the first sixth and the one after it clockwise.
            return p == HexPoint{0, 0} || InFirstSixth(p) || InFirstSixth(RotateSixthBack(p));
        case MirrorSymmetry::rotation6:
            return p == HexPoint{0, 0} || InFirstSixth(p);
    }
    return true;
}

}  // namespace hexfront
