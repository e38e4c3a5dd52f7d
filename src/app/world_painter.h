#pragma once
// Draws a scene's battlefield with the sprite batch, before its interface: the world sprites in
// drawing order (layer, then order, then the order they were built in), placed by the camera,
// tinted, faded, scaled and mirrored, and those wholly off screen left out. The pictures come
// from the painter's own atlas, rasterised in steps of the size they have on screen: zooming
// makes new rasters only when it crosses a step, they stay sharp close in and cost little far
// out. A zoom that needs many new rasters at once makes a few each frame and draws the others
// from the step before until their turn comes.

#include <cstdint>
#include <string>
#include <vector>

#include "app/picture_atlas.h"
#include "app/sprite_batch.h"
#include "platform/resources.h"
#include "presentation/world_drawing.h"

namespace hexfront {

// The raster size of a picture drawn `pixels` wide: the next step up, steps growing by half an
// octave from 16 (powers of two below).
int RasterStep(float pixels);

class WorldPainter {
  public:
    // New pictures a frame makes when older rasters of them can stand in meanwhile.
    static constexpr int kRastersPerFrame = 24;

    WorldPainter(SpriteBatch& batch, const Resources& resources)
        : batch_(batch), atlas_(resources) {}
    ~WorldPainter() { atlas_.Clear(); }
    WorldPainter(const WorldPainter&) = delete;
    WorldPainter& operator=(const WorldPainter&) = delete;

    // `screen` is the drawable's size in pixels, which the batch's view must be.
    void Paint(const WorldDrawing& world, Vec2 screen);

    int SpritesDrawnLastFrame() const { return drawn_; }
    const PictureAtlas& atlas() const { return atlas_; }

  private:
    // The raster last drawn for a picture id, by the name and the size it was made for.
    struct Slot {
        std::string name;
        int width = 0;
        int height = 0;
        const AtlasPicture* picture = nullptr;
        std::uint64_t generation = 0;
    };
    const AtlasPicture* Picture(const PictureTable& table, PictureId id, float width, float height);

    SpriteBatch& batch_;
    PictureAtlas atlas_;
    std::vector<DrawingEntry> order_;
    std::vector<Slot> slots_;
    int drawn_ = 0;
};

}  // namespace hexfront
