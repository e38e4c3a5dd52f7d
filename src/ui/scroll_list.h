#pragma once
// A vertical list that stacks its children from the top, cuts them at its edges and scrolls
// with the wheel, a drag or the focus moving onto a hidden entry. Each child keeps its own
// height (`size.y`) and is stretched to the list's width.

#include <string>

#include "ui/element.h"

namespace hexfront {

class ScrollList : public Element {
  public:
    explicit ScrollList(std::string elementName);

    bool drawFrame = false;  // a framed background behind the entries (an open drop-down's)
    float spacing = 0.0f;    // between entries, interface units
    float padding = 0.0f;    // around the entries

    float ScrollOffset() const { return offset_; }
    // Clamped so the list never scrolls past its first or last entry.
    void SetScrollOffset(float offset);
    // Total height of the entries with spacing and padding, interface units.
    float ContentHeight() const;
    float MaxScrollOffset() const;
    // Scrolls just enough for the child to show whole.
    void ScrollIntoView(const Element& child);

    bool AcceptsPointer() const override { return true; }
    bool TakesDrag() const override { return true; }
    void OnBeginDrag(Vec2 screen) override;
    void OnDrag(Vec2 screen) override;
    bool OnWheel(float amount) override;
    void ArrangeChildren() override;
    void Draw(DrawList& out) const override;
    void DrawOverChildren(DrawList& out) const override;

  private:
    float offset_ = 0.0f;
    float dragStartOffset_ = 0.0f;
    float dragStartY_ = 0.0f;
};

}  // namespace hexfront
