#pragma once
// Draws the interface's draw list with the sprite batch: rectangles, frames, SVG pictures
// rasterised at the size they rest at (sharp at every interface scale; a panel growing open is
// drawn from the same picture, not rasterised again each frame), lines of text, and clipping.

#include "app/sprite_batch.h"
#include "app/texture_cache.h"
#include "app/ui_font.h"
#include "ui/ui_types.h"

namespace hexfront {

class UiPainter {
  public:
    UiPainter(SpriteBatch& batch, TextureCache& pictures, UiFont* font)
        : batch_(batch), pictures_(pictures), font_(font) {}

    // The list is in drawable pixels; `uiScale` is the interface's scale.
    void Paint(const DrawList& list, float uiScale);

  private:
    void PaintImage(const DrawCommand& cmd, float uiScale);
    void PaintText(const DrawCommand& cmd, float uiScale);
    void PaintFrame(const DrawCommand& cmd);

    SpriteBatch& batch_;
    TextureCache& pictures_;
    UiFont* font_;
};

SpriteColour ToSpriteColour(Color c);

}  // namespace hexfront
