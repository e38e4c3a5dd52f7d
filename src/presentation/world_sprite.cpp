#include "presentation/world_sprite.h"

#include <algorithm>

namespace hexfront {

std::uint64_t SortKey(const WorldSprite& sprite) {
    // The order is biased so that negative orders (water lies 2000 below its cell) sort first.
    const std::uint64_t order = static_cast<std::uint32_t>(sprite.order) ^ 0x80000000u;
    return (static_cast<std::uint64_t>(sprite.layer) << 56) | (order << 24) |
           (sprite.sequence & 0xFFFFFFu);
}

void SortForDrawing(std::span<WorldSprite> sprites) {
    std::sort(sprites.begin(), sprites.end(),
              [](const WorldSprite& a, const WorldSprite& b) { return SortKey(a) < SortKey(b); });
}

}  // namespace hexfront
