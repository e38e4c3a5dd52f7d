#pragma once
// Small reactions shared by the panels of the menu and the match.

#include <string>

#include "ui/element.h"

namespace hexfront {

// Grows an element a little while it is pressed and puts it back afterwards.
class PressGrow {
  public:
    static constexpr float kGrowth = 0.03f;
    void Remember(const Element& element) { resting_ = element.scale; }
    void Press(Element& element) const;
    void Restore(Element& element) const;

  private:
    Vec2 resting_{1.0f, 1.0f};
};

// A button that grows by 0.03 on each axis while pressed, from the scale it had when the
// behaviour was attached, and returns to it on release or when hidden.
class OnlyButton : public Behaviour {
  public:
    void OnAttach(Element& element) override { grow_.Remember(element); }
    void OnPointerDown(Element& element, Vec2) override { grow_.Press(element); }
    void OnPointerUp(Element& element) override { grow_.Restore(element); }
    void OnHidden(Element& element) override { grow_.Restore(element); }

  private:
    PressGrow grow_;
};

// Takes the focus for its button when attached; while the button has the focus its
// `selectedObject` (a mark beside it) shows.
class SelectButton : public Behaviour {
  public:
    explicit SelectButton(Element* mark) : selectedObject(mark) {}
    Element* selectedObject;  // usually a child of the button
    void OnAttach(Element& element) override;
    void OnFocusChanged(Element& element, bool focused) override;
};

// A panel the player drags by any free part of it, kept whole inside the interface area.
class DragHandler : public Behaviour {
  public:
    bool WantsDrag() const override { return true; }
    void OnBeginDrag(Element& element, Vec2 screen) override;
    void OnDrag(Element& element, Vec2 screen) override;

  private:
    Vec2 grip_;  // the pointer's place relative to the panel's pivot, pixels
};

// Keeps a panel's screen rectangle inside the area: past the right edge it moves back left,
// past the left edge right, then the same for the top and the bottom edge.
Vec2 ClampPivotInside(Vec2 pivotPoint, Vec2 panelSize, Vec2 pivot, const UiRect& area);

// While dragged, the element's pivot follows the pointer, lowered by half the height of its
// window (the element itself unless another is named), so the player holds the window by its
// top edge.
class DragWindow : public Behaviour {
  public:
    explicit DragWindow(Element* dragged = nullptr) : window(dragged) {}
    Element* window;
    bool WantsDrag() const override { return true; }
    void OnDrag(Element& element, Vec2 screen) override;
};

// Each frame, after the frame's other work, puts the element at the pointer plus an offset.
class FollowMouse : public Behaviour {
  public:
    // The offset in interface units (x right, y down).
    void SetValues(float x, float y) {
        distanceX = x;
        distanceY = y;
    }
    float distanceX = 0.0f;
    float distanceY = 0.0f;
    void OnLateUpdate(Element& element) override;
};

// Shows its hover object while the pointer is over the element; on a button it also grows the
// element by 0.03 while pressed.
class MouseOver : public Behaviour {
  public:
    explicit MouseOver(Element* shownOnHover) : hoverObject(shownOnHover) {}
    Element* hoverObject;  // usually a child of the element
    void OnAttach(Element& element) override;
    void OnPointerEnter(Element& element) override;
    void OnPointerExit(Element& element) override;
    void OnPointerDown(Element& element, Vec2) override;
    void OnPointerUp(Element& element) override;
    void OnHidden(Element& element) override;

  private:
    void ShowHover(bool show) const;
    bool isButton_ = false;
    PressGrow grow_;
};

// Puts its element in a sorting layer and order when attached, and again on SetLayer.
class SortingLayerExposed : public Behaviour {
  public:
    SortingLayerExposed(std::string layer, int order)
        : MySortingLayer(std::move(layer)), MySortingOrderInLayer(order) {}
    std::string MySortingLayer;
    int MySortingOrderInLayer;
    void OnAttach(Element& element) override;
    void SetLayer();

  private:
    Element* element_ = nullptr;
};

}  // namespace hexfront
