#pragma once
// The editor's undo history: the board's map document before each change, and after each undone
// one. Documents of boards up to side 20 are tens of kilobytes, so whole documents are kept: an
// undo gives back exactly the map that was there.

#include <cstddef>
#include <deque>
#include <optional>

#include "mapdoc/map_document.h"

namespace hexfront {

// How many changes can be undone; the oldest go first.
inline constexpr std::size_t kUndoSteps = 200;

class EditHistory {
  public:
    // A change was made: `before` is the board as it stood. What was undone cannot be redone now.
    void Record(MapDocument before);
    // The board to go back to, given the board as it stands; none when nothing is left to undo.
    std::optional<MapDocument> Undo(MapDocument current);
    std::optional<MapDocument> Redo(MapDocument current);
    void Clear();

    bool CanUndo() const { return !undo_.empty(); }
    bool CanRedo() const { return !redo_.empty(); }
    std::size_t UndoCount() const { return undo_.size(); }

  private:
    std::deque<MapDocument> undo_;
    std::deque<MapDocument> redo_;
};

}  // namespace hexfront
