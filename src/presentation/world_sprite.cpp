#include "presentation/world_sprite.h"

#include <algorithm>

namespace hexfront {

std::uint64_t SortKey(const WorldSprite& sprite) {
    // The order is biased so that negative orders (water lies 2000 below its cell) sort first.
    const std::uint64_t order = static_cast<std::uint32_t>(sprite.order) ^ 0x80000000u;
    return (static_cast<std::uint64_t>(sprite.layer) << 56) | (order << 24) |
           (sprite.sequence & 0xFFFFFFu);
}

void DrawingOrder(std::span<const WorldSprite> sprites, std::vector<DrawingEntry>& order) {
    order.clear();
    order.reserve(sprites.size());
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        order.push_back({SortKey(sprites[i]), static_cast<std::uint32_t>(i)});
    }
    // Equal keys (only past 2^24 sprites) fall back on the place in the list.
    std::sort(order.begin(), order.end(), [](const DrawingEntry& a, const DrawingEntry& b) {
        return a.key != b.key ? a.key < b.key : a.index < b.index;
    });
}

}  // namespace hexfront
