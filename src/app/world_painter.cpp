/*
 * Draws the sorted world sprites from a picture atlas, first dropping those that are invisible or
 * off screen so that they cost no raster. Picture chooses the raster for a sprite's size on screen
 * and remembers it in a slot indexed by picture id. A slot's pointer leads into the atlas and is
 * used only while the atlas's generation matches the one stored with it.
 */
#include "app/world_painter.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>

#include "app/ui_painter.h"

namespace hexfront {
namespace {

// 16 x 2^(k/2), rounded up, to the largest picture we make.
constexpr std::array<int, 17> kSteps = {16,  23,  32,  46,   64,   91,   128,  182, 256,
                                        363, 512, 725, 1024, 1449, 2048, 2897, 4096};

}  // namespace

int RasterStep(float pixels) {
    // Clamped before the cast, so huge sizes stay at the largest step and tiny ones at 1 or more.
    const auto wanted =
        static_cast<int>(std::clamp(std::ceil(pixels), 1.0f, static_cast<float>(kSteps.back())));
    if (wanted < kSteps.front()) {
        // Below 16 the steps are powers of two: 5 gives 8, and 9 gives 16.
        return static_cast<int>(std::bit_ceil(static_cast<unsigned>(wanted)));
    }
    // The first step not below the wanted size: 100 gives 128, and 128 stays. The clamp above
    // ensures that one exists.
    return *std::lower_bound(kSteps.begin(), kSteps.end(), wanted);
}

const AtlasPicture* WorldPainter::Picture(const PictureTable& table, PictureId id, float width,
                                          float height) {
    const std::string& name = table.Name(id);
    if (name.empty()) {
        return nullptr;
    }
    if (id >= slots_.size()) {
        // Growing the vector moves its slots, so the reference to this one is taken only
        // afterwards.
        slots_.resize(static_cast<std::size_t>(id) + 1);
    }
    // Rasterised by the longer side, the other in proportion.
    const float longer = std::max(width, height);
    const int raster = RasterStep(longer);
    // A picture drawn at 300 by 100 gets step 363 and so a raster of 363 by 121. The division
    // relies on Paint having skipped sizes of zero or less.
    const int w = std::max(1, static_cast<int>(std::lround(width / longer * raster)));
    const int h = std::max(1, static_cast<int>(std::lround(height / longer * raster)));
    Slot& slot = slots_[id];
    // The name is compared as well, since another table may use the same id for a different
    // picture.
    const bool current = slot.generation == atlas_.Generation() && slot.name == name;
    if (current && slot.width == w && slot.height == h) {
        return slot.picture;
    }
    const AtlasPicture* picture = atlas_.Find(name, w, h);
    // The limit holds a picture back only when an older raster can stand in; one without is made
    // even beyond the limit, or it would be missing from the frame. The slot is left unchanged, so
    // the next frame tries again.
    if (picture == nullptr && current && slot.picture != nullptr &&
        atlas_.RasterisedThisFrame() >= kRastersPerFrame) {
        return slot.picture;  // the step before stands in for a frame or two
    }
    if (picture == nullptr) {
        picture = atlas_.Picture(name, w, h);
    }
    // A null picture is stored too, so a failure isn't retried while name, size and generation
    // stay the same.
    slot = {name, w, h, picture, atlas_.Generation()};
    return picture;
}

void WorldPainter::Paint(const WorldDrawing& world, Vec2 screen) {
    // Reset before the early return, so that a world without pictures reports no sprites drawn.
    drawn_ = 0;
    if (world.pictures == nullptr) {
        return;
    }
    atlas_.StartFrame();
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
        // A sprite 40 wide centred at -30 spans -50 to -10 and is left out; one that touches the
        // edge is kept.
        if (rect.x > screen.x || rect.y > screen.y || rect.x + w < 0.0f || rect.y + h < 0.0f) {
            continue;
        }
        const AtlasPicture* picture = Picture(*world.pictures, sprite.picture, w, h);
        if (picture == nullptr) {
            continue;
        }
        atlas_.Use(*picture);
        const Color tint{sprite.tint.r, sprite.tint.g, sprite.tint.b, alpha};
        batch_.DrawRegion(atlas_.Page(picture->page), picture->region, rect, ToSpriteColour(tint),
                          sprite.flipX);
        ++drawn_;
    }
}

}  // namespace hexfront
