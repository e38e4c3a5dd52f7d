#pragma once
// A tooltip: a small framed text that follows the pointer at an offset, sizes itself to its
// text (wrapping long texts) and stays whole on screen, moving to the other side of the pointer
// near the right or bottom edge. It never takes the pointer, so it cannot flicker by covering
// what it explains. Put it in the interface's overlay.

#include <string>

#include "ui/behaviours.h"
#include "ui/element.h"
#include "ui/widgets.h"

namespace hexfront {

class Tooltip : public Element {
  public:
    explicit Tooltip(std::string elementName);

    float maxWidth = 0.0f;  // interface units; 0 for the theme's
    float fontSize = 0.0f;  // interface units; 0 for the theme's small size

    // Fills and shows the tooltip at the pointer.
    void Show(std::string text);
    void Hide() { SetVisible(false); }
    Text& text() const { return *text_; }
    // The offset from the pointer (interface units, y down).
    void SetValues(float distanceX, float distanceY) { follow_->SetValues(distanceX, distanceY); }
    FollowMouse& follow() const { return *follow_; }

    void PrepareLayout() override;
    void OnLateUpdate() override;
    void Draw(DrawList& out) const override;

  private:
    float FontPixels() const;
    Text* text_;
    FollowMouse* follow_;
};

}  // namespace hexfront
