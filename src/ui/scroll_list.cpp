/*
 * Stacks the visible children and shifts them up by offset_. Wheel, drag and ScrollIntoView all go
 * through SetScrollOffset, which clamps the offset and marks the layout dirty; ArrangeChildren
 * then places the entries. Offsets and heights are in interface units, pointer positions and
 * drawing in pixels.
 */
#include "ui/scroll_list.h"

#include <algorithm>

#include "ui/theme.h"
#include "ui/widgets.h"

namespace hexfront {

ScrollList::ScrollList(std::string elementName) : Element(std::move(elementName)) {
    clipsChildren = true;
}

// Hidden children take neither height nor spacing. Three entries of 30 with spacing 5 and padding
// 10 give 20 + 90 + 10 = 120.
float ScrollList::ContentHeight() const {
    float height = 2.0f * padding;
    int shown = 0;
    for (const auto& child : Children()) {
        if (child->IsVisible()) {
            height += child->size.y;
            ++shown;
        }
    }
    return height + spacing * static_cast<float>(std::max(0, shown - 1));
}

float ScrollList::MaxScrollOffset() const {
    return std::max(0.0f, ContentHeight() - LocalRect().h);
}

void ScrollList::SetScrollOffset(float offset) {
    const float clamped = std::clamp(offset, 0.0f, MaxScrollOffset());
    if (clamped != offset_) {
        offset_ = clamped;
        MarkLayoutDirty();  // the entries move
    }
}

// Works in content coordinates, before the offset is taken off. With the 120 high content above
// and a view of 80, the third entry spans 80 to 110, so the offset becomes 110 + 10 - 80 = 40. A
// hidden entry, or one that is not a direct child, scrolls nothing.
void ScrollList::ScrollIntoView(const Element& child) {
    float top = padding;
    for (const auto& c : Children()) {
        if (!c->IsVisible()) {
            continue;
        }
        if (c.get() == &child) {
            const float view = LocalRect().h;
            if (top < offset_) {
                SetScrollOffset(top - padding);
            } else if (top + c->size.y > offset_ + view) {
                SetScrollOffset(top + c->size.y + padding - view);
            }
            return;
        }
        top += c->size.y + spacing;
    }
}

void ScrollList::OnBeginDrag(Vec2 screen) {
    dragStartOffset_ = offset_;
    dragStartY_ = screen.y;
}

// Measures from where the drag began, not from the last movement, so after pulling past an end the
// pointer still finds the same entry under it on its way back.
void ScrollList::OnDrag(Vec2 screen) {
    const float pixelsPerUnit = PixelScale().y;
    if (pixelsPerUnit > 0.0f) {
        SetScrollOffset(dragStartOffset_ - (screen.y - dragStartY_) / pixelsPerUnit);
    }
}

// False when everything fits, so the wheel is not used up by a list that cannot scroll.
bool ScrollList::OnWheel(float amount) {
    if (MaxScrollOffset() <= 0.0f) {
        return false;
    }
    SetScrollOffset(offset_ - amount * theme().wheelStep);
    return true;
}

void ScrollList::ArrangeChildren() {
    // The entries may have changed since the last frame: keep the offset inside the content.
    offset_ = std::clamp(offset_, 0.0f, MaxScrollOffset());
    float top = padding - offset_;
    for (const auto& child : Children()) {
        if (!child->IsVisible()) {
            continue;
        }
        child->anchorMin = {0.0f, 0.0f};
        child->anchorMax = {1.0f, 0.0f};
        child->pivot = {0.5f, 0.0f};
        child->position = {0.0f, top};
        // The anchors span the list's full width, so this size is a difference from it: the
        // padding on both sides.
        child->size.x = -2.0f * padding;
        top += child->size.y + spacing;
    }
}

void ScrollList::Draw(DrawList& out) const {
    if (drawFrame) {
        const Theme& t = theme();
        DrawBox(out, *this, ScreenRect(), Faded(t.list.fill), Faded(t.list.border),
                t.borderWidth * PixelScale().x);
    }
}

void ScrollList::DrawOverChildren(DrawList& out) const {
    const float content = ContentHeight();
    const UiRect r = ScreenRect();
    if (content <= LocalRect().h || content <= 0.0f) {
        return;
    }
    // The scroll bar: a thumb whose length shows how much of the list is in view.
    const Theme& t = theme();
    const float width = t.scrollbarWidth * PixelScale().x;
    // With content 160, view 80 and 160 pixels of height, the thumb is 80 long and has 80 to
    // travel; an offset of 40 out of 80 puts it 40 down.
    const float length = r.h * (LocalRect().h / content);
    const float travel = r.h - length;
    const float max = MaxScrollOffset();
    const float y = r.y + (max > 0.0f ? travel * offset_ / max : 0.0f);
    DrawBox(out, *this, {r.Right() - width, y, width, length}, Faded(t.scrollbar),
            Color{0, 0, 0, 0}, 0.0f);
}

}  // namespace hexfront
