#pragma once
// The straight-line sight tests: walk the line of cells from an observer to a cell and see what
// stands in the way. The observer's own cell never blocks; the target cell itself does.

#include <vector>

#include "model/walkable_cell.h"
#include "platform/hex_grid.h"

namespace hexfront {

// Ground, naval and base observers are stopped by forests, hills and mountains.
inline bool BlocksGroundSight(const WalkableCell& cell) {
    return cell.hasForest || cell.isMountain || cell.hasHill;
}
// Aircraft look over everything but mountains.
inline bool BlocksAirSight(const WalkableCell& cell) {
    return cell.isMountain;
}

// Every cell within `steps` of the centre whatever stands there, nearest first, the centre first:
// how far sight, radar and weapons reach.
inline std::vector<RangeEntry> CellsWithin(const HexBoardShape& shape, HexPoint centre, int steps) {
    return RangeSearch(
        shape, centre, steps, [](HexPoint) { return true; }, [](HexPoint, HexPoint) { return 1; });
}

// True when no cell of the line after the first blocks. `cellAt(point)` gives the cell on a point
// (or null, which never blocks: the line only leaves the board between two board cells when the
// board has holes, and holes are cells too).
template <typename CellAt, typename Blocks>
bool SightLineIsClear(HexPoint from, HexPoint to, CellAt&& cellAt, Blocks&& blocks) {
    if (from == to) {
        return true;
    }
    const std::vector<HexPoint> line = LineOfCells(from, to);
    for (std::size_t i = 1; i < line.size(); ++i) {
        const WalkableCell* cell = cellAt(line[i]);
        if (cell != nullptr && blocks(*cell)) {
            return false;
        }
    }
    return true;
}

}  // namespace hexfront
