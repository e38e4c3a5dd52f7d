#pragma once
// Draws a scene's battlefield with the sprite batch, before its interface: the world sprites in
// drawing order (layer, then order, then the order they were built in), placed by the camera,
// tinted, faded, scaled and mirrored. SVG pictures are rasterised at a power of two of their size
// on screen, so zooming does not make a new picture every frame and they stay sharp.

#include <string>
#include <vector>

#include "app/sprite_batch.h"
#include "app/texture_cache.h"
#include "presentation/world_drawing.h"

namespace hexfront {

class WorldPainter {
  public:
    WorldPainter(SpriteBatch& batch, TextureCache& pictures) : batch_(batch), pictures_(pictures) {}

    // `screen` is the drawable's size in pixels, which the batch's view must be.
    void Paint(const WorldDrawing& world, Vec2 screen);

    int SpritesDrawnLastFrame() const { return drawn_; }

  private:
    // The texture last used for a picture id, by the name and the size it was made for.
    struct Slot {
        std::string name;
        int width = 0;
        int height = 0;
        const GlTexture* texture = nullptr;
    };
    const GlTexture* Texture(const PictureTable& table, PictureId id, float width, float height);

    SpriteBatch& batch_;
    TextureCache& pictures_;
    std::vector<DrawingEntry> order_;
    std::vector<Slot> slots_;
    int drawn_ = 0;
};

}  // namespace hexfront
