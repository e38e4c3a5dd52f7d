#pragma once
// Draws the minimap a scene hands over with its battlefield: a dark plate, the raster as one
// texture and the camera's frame over it. The texture is sent to the GPU again only when the
// raster changed, and then at most every few frames: a texture written while the frame before
// still draws with it makes the GPU wait, and a minimap a few frames late shows the same.

#include <cstdint>
#include <optional>

#include "app/gl_texture.h"
#include "app/sprite_batch.h"
#include "presentation/minimap.h"

namespace hexfront {

class MinimapPainter {
  public:
    // Frames between two uploads at the least (4: fifteen a second at 60 frames a second).
    static constexpr int kFramesBetweenUploads = 4;

    explicit MinimapPainter(SpriteBatch& batch) : batch_(batch) {}

    // Nothing when the drawing holds no picture.
    void Paint(const MinimapDrawing& minimap);

    // How many times the raster was sent to the GPU.
    int Uploads() const { return uploads_; }

  private:
    void Upload(const MinimapPicture& picture);

    SpriteBatch& batch_;
    std::optional<GlTexture> texture_;
    PicturePixels pixels_;
    std::uint64_t version_ = 0;
    int uploads_ = 0;
    int framesSinceUpload_ = 0;
};

}  // namespace hexfront
