#include "editor/edit_history.h"

#include <utility>

namespace hexfront {

void EditHistory::Record(MapDocument before) {
    undo_.push_back(std::move(before));
    if (undo_.size() > kUndoSteps) {
        undo_.pop_front();
    }
    redo_.clear();
}

namespace {

// One step back or forward: the board to go to comes off one list, the board as it stands goes
// onto the other.
std::optional<MapDocument> Step(std::deque<MapDocument>& from, std::deque<MapDocument>& to,
                                MapDocument current) {
    if (from.empty()) {
        return std::nullopt;
    }
    MapDocument next = std::move(from.back());
    from.pop_back();
    to.push_back(std::move(current));
    return next;
}

}  // namespace

std::optional<MapDocument> EditHistory::Undo(MapDocument current) {
    return Step(undo_, redo_, std::move(current));
}

std::optional<MapDocument> EditHistory::Redo(MapDocument current) {
    return Step(redo_, undo_, std::move(current));
}

void EditHistory::Clear() {
    undo_.clear();
    redo_.clear();
}

}  // namespace hexfront
