#pragma once
// Draws the hexagonal board: every cell a filled hexagon with a darker outline, all through the
// sprite batch so the whole board is one draw call.

#include <vector>

#include "app/board_placement.h"
#include "app/sprite_batch.h"
#include "platform/hex_grid.h"
#include "platform/random.h"

namespace hexfront {

class BoardPainter {
  public:
    // Picks each cell's ground colour once: sand along the shore, grass inland, with a little
    // variation drawn from the cosmetic random source.
    BoardPainter(const HexBoardShape& shape, GameRandom& cosmetic);

    void Draw(SpriteBatch& batch, const BoardPlacement& placement) const;

  private:
    const HexBoardShape& shape_;
    std::vector<SpriteColour> fills_;
};

}  // namespace hexfront
