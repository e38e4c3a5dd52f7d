/*
 * Clips rectangles, and carries points and rectangles between local and screen coordinates.
 */
#include "ui/ui_types.h"

#include <algorithm>
#include <cmath>

namespace hexfront {

UiRect Intersect(const UiRect& a, const UiRect& b) {
    const float left = std::max(a.x, b.x);
    const float top = std::max(a.y, b.y);
    const float right = std::min(a.Right(), b.Right());
    const float bottom = std::min(a.Bottom(), b.Bottom());
    // Without overlap the size is zero, never negative: spans 0 to 10 and 20 to 30 give 10 - 20,
    // raised to 0.
    return {left, top, std::max(0.0f, right - left), std::max(0.0f, bottom - top)};
}

UiRect UiTransform::Apply(const UiRect& r) const {
    const Vec2 a = Apply(Vec2{r.x, r.y});
    const Vec2 b = Apply(Vec2{r.Right(), r.Bottom()});
    // A negative scale swaps the corners, hence min and abs.
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

Vec2 UiTransform::Invert(Vec2 p) const {
    return {scale.x != 0.0f ? (p.x - offset.x) / scale.x : 0.0f,
            scale.y != 0.0f ? (p.y - offset.y) / scale.y : 0.0f};
}

UiTransform UiTransform::Then(const UiTransform& inner) const {
    // Offset 10, scale 2 after offset 3, scale 4 gives offset 16, scale 8.
    return {{offset.x + scale.x * inner.offset.x, offset.y + scale.y * inner.offset.y},
            {scale.x * inner.scale.x, scale.y * inner.scale.y}};
}

}  // namespace hexfront
