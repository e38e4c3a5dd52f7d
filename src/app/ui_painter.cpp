/*
 * Walks a draw list in order and turns each command into sprite batch draws, so later commands
 * land on top of earlier ones. Pictures and text come from the two caches at their resting size
 * and are stretched to the rectangle of the moment, which keeps the cache keys steady during an
 * animation. The clip stack lives only for one Paint call.
 */
#include "app/ui_painter.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "ui/element.h"

namespace hexfront {
namespace {

// Bounds each side of a requested raster, however large the rectangle is.
constexpr int kLargestPicture = 8192;

std::uint8_t Channel(float v) {
    // Clamping before the cast keeps values outside 0 to 1 from wrapping round: 1.2 gives 255, and
    // 0.5 gives 128.
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

// How much larger the command is at rest than it is drawn now: the element's scales (a panel
// opening from 0 to 1) over the interface scale. 1 for a command from no element.
float RestingFactor(const DrawCommand& cmd, float uiScale) {
    if (cmd.source == nullptr) {
        return 1.0f;
    }
    const float now = cmd.source->PixelScale().y;
    // With an interface scale of 2 and an element now at 0.5, the factor is 4. A scale near zero
    // would make it explode, so 1 is used instead. The vertical scale stands for both directions.
    return now > 1e-4f ? uiScale / now : 1.0f;
}

SpriteRect ToRect(const UiRect& r) {
    return {r.x, r.y, r.w, r.h};
}

}  // namespace

SpriteColour ToSpriteColour(Color c) {
    return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)};
}

void UiPainter::Paint(const DrawList& list, float uiScale) {
    std::vector<UiRect> clips;
    for (const DrawCommand& cmd : list) {
        switch (cmd.kind) {
            case DrawKind::Rect:
                if (cmd.color.a > 0.0f) {
                    batch_.FillRect(ToRect(cmd.rect), ToSpriteColour(cmd.color));
                }
                break;
            case DrawKind::Frame:
                PaintFrame(cmd);
                break;
            case DrawKind::Image:
                PaintImage(cmd, uiScale);
                break;
            case DrawKind::Text:
                PaintText(cmd, uiScale);
                break;
            case DrawKind::PushClip: {
                // Each stored clip is already cut to the ones around it, so an inner clip can't
                // reach outside an outer one and a pop need only restore the new top.
                const UiRect clip = clips.empty() ? cmd.rect : Intersect(clips.back(), cmd.rect);
                clips.push_back(clip);
                const SpriteRect area = ToRect(clip);
                batch_.SetClip(&area);
                break;
            }
            case DrawKind::PopClip:
                // A pop without a push is ignored.
                if (!clips.empty()) {
                    clips.pop_back();
                }
                if (clips.empty()) {
                    batch_.SetClip(nullptr);
                } else {
                    const SpriteRect area = ToRect(clips.back());
                    batch_.SetClip(&area);
                }
                break;
        }
    }
    // A list that ends with clips still pushed must not leave the batch clipped for whoever draws
    // next.
    if (!clips.empty()) {
        batch_.SetClip(nullptr);
    }
}

void UiPainter::PaintFrame(const DrawCommand& cmd) {
    if (cmd.color.a <= 0.0f) {
        return;
    }
    const UiRect& r = cmd.rect;
    // At most half of either side, so opposite strips don't overlap: a frame 10 by 4 with
    // thickness 3 gets strips of 2, which fill it and leave the sides no height.
    const float t = std::min({cmd.thickness, r.w * 0.5f, r.h * 0.5f});
    const SpriteColour c = ToSpriteColour(cmd.color);
    batch_.FillRect({r.x, r.y, r.w, t}, c);
    batch_.FillRect({r.x, r.y + r.h - t, r.w, t}, c);
    // The sides run between the top and bottom strips, so the corners are filled once; drawn
    // twice, they would stand out in a translucent frame.
    batch_.FillRect({r.x, r.y + t, t, r.h - 2.0f * t}, c);
    batch_.FillRect({r.x + r.w - t, r.y + t, t, r.h - 2.0f * t}, c);
}

void UiPainter::PaintImage(const DrawCommand& cmd, float uiScale) {
    if (cmd.color.a <= 0.0f || cmd.rect.IsEmpty()) {
        return;
    }
    // The size the picture has when nothing animates it, so a growing panel does not make a new
    // picture every frame.
    const float rest = RestingFactor(cmd, uiScale);
    const float w = cmd.rect.w * rest;
    const float h = cmd.rect.h * rest;
    // Rounding can reach 0, a size RasterisePicture refuses, hence the lower bound of 1. A picture
    // 50 wide in a panel at half its size asks for 100, the same as when the panel is open.
    const int pw = std::clamp(static_cast<int>(std::lround(w)), 1, kLargestPicture);
    const int ph = std::clamp(static_cast<int>(std::lround(h)), 1, kLargestPicture);
    if (const GlTexture* picture = pictures_.Picture(cmd.image, pw, ph)) {
        batch_.DrawImage(*picture, ToRect(cmd.rect), ToSpriteColour(cmd.color));
    }
}

void UiPainter::PaintText(const DrawCommand& cmd, float uiScale) {
    if (font_ == nullptr || cmd.text.empty() || cmd.color.a <= 0.0f || cmd.fontSize <= 0.5f) {
        return;
    }
    // Rasterised at the size the text rests at, and scaled while its panel grows or shrinks.
    const float restingSize = cmd.fontSize * RestingFactor(cmd, uiScale);
    const int pixels = std::max(1, static_cast<int>(std::lround(restingSize)));
    const GlTexture* line = font_->Line(cmd.text, pixels);
    if (line == nullptr) {
        return;
    }
    // Undoes both the animation and the rounding to whole pixels. A text now at 8 that rests at 16
    // has a factor of 0.5, so a line of 120 by 20 is drawn at 60 by 10; a resting size of 16.4 is
    // rendered at 16 and drawn at 1.025.
    const float factor = cmd.fontSize / static_cast<float>(pixels);
    const float w = static_cast<float>(line->Width()) * factor;
    const float h = static_cast<float>(line->Height()) * factor;
    float x = cmd.rect.x;
    if (cmd.align == TextAlign::Centre) {
        // A line wider than its rectangle sticks out equally on both sides: 120 in 100 starts 10
        // to the left.
        x += (cmd.rect.w - w) * 0.5f;
    } else if (cmd.align == TextAlign::Right) {
        x += cmd.rect.w - w;
    }
    float y = cmd.rect.y + (cmd.rect.h - h) * 0.5f;
    // Text that is being scaled keeps its fractions, as rounding would make it move in jerks.
    if (std::abs(factor - 1.0f) < 1e-3f) {
        // Whole pixels keep resting glyphs crisp.
        x = std::round(x);
        y = std::round(y);
    }
    batch_.DrawImage(*line, {x, y, w, h}, ToSpriteColour(cmd.color));
}

}  // namespace hexfront
