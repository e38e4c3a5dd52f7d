#include "app/world_painter.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "app/ui_painter.h"

namespace hexfront {
namespace {

constexpr int kLargestPicture = 4096;

// The power of two at or above the size, so a picture zoomed in and out keeps a few textures.
int RasterSize(float pixels) {
    const auto wanted = static_cast<unsigned>(
        std::clamp(std::ceil(pixels), 1.0f, static_cast<float>(kLargestPicture)));
    return static_cast<int>(std::bit_ceil(wanted));
}

}  // namespace

const GlTexture* WorldPainter::Texture(const PictureTable& table, PictureId id, float width,
                                       float height) {
    const std::string& name = table.Name(id);
    if (name.empty()) {
        return nullptr;
    }
    if (id >= slots_.size()) {
        slots_.resize(static_cast<std::size_t>(id) + 1);
    }
    // Rasterised by the longer side, the other in proportion.
    const float longer = std::max(width, height);
    const int raster = RasterSize(longer);
    const int w = std::max(1, static_cast<int>(std::lround(width / longer * raster)));
    const int h = std::max(1, static_cast<int>(std::lround(height / longer * raster)));
    Slot& slot = slots_[id];
    if (slot.name != name || slot.width != w || slot.height != h) {
        slot = {name, w, h, pictures_.Picture(name, w, h)};
    }
    return slot.texture;
}

void WorldPainter::Paint(const WorldDrawing& world, Vec2 screen) {
    drawn_ = 0;
    if (world.pictures == nullptr) {
        return;
    }
    DrawingOrder(world.sprites, order_);
    const float perUnit = world.camera.PixelsPerUnit(screen);
    for (const DrawingEntry& entry : order_) {
        const WorldSprite& sprite = world.sprites[entry.index];
        const float alpha = sprite.tint.a * sprite.alpha;
        const float w = sprite.size.x * sprite.scale * perUnit;
        const float h = sprite.size.y * sprite.scale * perUnit;
        if (alpha <= 0.0f || w <= 0.0f || h <= 0.0f) {
            continue;
        }
        const Vec2 centre = world.camera.WorldToScreen(sprite.position, screen);
        const SpriteRect rect{centre.x - w * 0.5f, centre.y - h * 0.5f, w, h};
        if (rect.x > screen.x || rect.y > screen.y || rect.x + w < 0.0f || rect.y + h < 0.0f) {
            continue;
        }
        const GlTexture* texture = Texture(*world.pictures, sprite.picture, w, h);
        if (texture == nullptr) {
            continue;
        }
        const Color tint{sprite.tint.r, sprite.tint.g, sprite.tint.b, alpha};
        batch_.DrawImage(*texture, rect, ToSpriteColour(tint), sprite.flipX);
        ++drawn_;
    }
}

}  // namespace hexfront
