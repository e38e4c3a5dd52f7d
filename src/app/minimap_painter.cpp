/*
 * Paint first refreshes the texture through Upload when that is due, then hands the sprite batch
 * the plate, the raster and the four bars of the camera's frame, in that order so that each lies
 * over the one before. The version kept from the last upload decides both whether pixels are sent
 * and how many.
 */
#include "app/minimap_painter.h"

#include <algorithm>

namespace hexfront {
namespace {

// The plate under the raster: the outline's olive-black, nearly opaque, a little wider.
constexpr SpriteColour kPlate{0x1c, 0x1f, 0x18, 0xe0};

SpriteColour Sprite(MinimapColour c) {
    return {c.r, c.g, c.b, c.a};
}

}  // namespace

void MinimapPainter::Upload(const MinimapPicture& picture) {
    // The texture holds the version before this one: only the pixels this one changed go.
    MinimapPixels part{0, 0, picture.width, picture.height};
    if (!texture_ || texture_->Width() != picture.width || texture_->Height() != picture.height) {
        texture_ = GlTexture::Blank(picture.width, picture.height);
    } else if (version_ + 1 == picture.version) {
        // The changed area reaches back one version only. With version 7 in the texture and 9 in
        // hand, the pixels changed in 8 would be missed, so the whole picture goes instead.
        part = picture.changed;
    }
    pixels_.width = part.w;
    pixels_.height = part.h;
    pixels_.rgba.resize(static_cast<std::size_t>(part.w) * part.h * 4);
    const std::size_t rowBytes = static_cast<std::size_t>(part.w) * 4;
    for (int y = 0; y < part.h; ++y) {
        const auto from =
            picture.rgba.begin() +
            static_cast<std::ptrdiff_t>(
                ((static_cast<std::size_t>(part.y + y) * picture.width) + part.x) * 4);
        std::copy(from, from + static_cast<std::ptrdiff_t>(rowBytes),
                  pixels_.rgba.begin() + static_cast<std::ptrdiff_t>(y * rowBytes));
    }
    if (part.w > 0 && part.h > 0) {
        texture_->Write(part.x, part.y, pixels_);
    }
    version_ = picture.version;
    ++uploads_;
}

void MinimapPainter::Paint(const MinimapDrawing& minimap) {
    const MinimapPicture* picture = minimap.picture;
    if (picture == nullptr || picture->width <= 0 || picture->height <= 0) {
        return;
    }
    // An upload sets this to 0, so a changed raster goes out on the fourth Paint after it at the
    // earliest; the first upload does not wait.
    ++framesSinceUpload_;
    if (!texture_ ||
        (version_ != picture->version && framesSinceUpload_ >= kFramesBetweenUploads)) {
        Upload(*picture);
        framesSinceUpload_ = 0;
    }
    const MinimapRect& a = minimap.area;
    const float t = minimap.frameThickness;
    const float plate = 3.0f * t;
    batch_.FillRect({a.x - plate, a.y - plate, a.w + 2 * plate, a.h + 2 * plate}, kPlate);
    batch_.DrawImage(*texture_, {a.x, a.y, a.w, a.h});
    // The camera's frame: four bars inside the rectangle it shows.
    const MinimapRect& f = minimap.cameraFrame;
    if (f.w <= 0.0f || f.h <= 0.0f) {
        return;
    }
    // At most half the rectangle, so that opposite bars cannot overlap: a frame 3 wide with a
    // thickness of 2 gets bars of 1.5.
    const float tw = std::min(t, f.w / 2);
    const float th = std::min(t, f.h / 2);
    const SpriteColour frame = Sprite(kMinimapCameraFrame);
    batch_.FillRect({f.x, f.y, f.w, th}, frame);
    batch_.FillRect({f.x, f.y + f.h - th, f.w, th}, frame);
    batch_.FillRect({f.x, f.y + th, tw, f.h - 2 * th}, frame);
    batch_.FillRect({f.x + f.w - tw, f.y + th, tw, f.h - 2 * th}, frame);
}

}  // namespace hexfront
