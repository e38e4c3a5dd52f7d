/*
 * Answers pointer, focus, hide and frame notices for the elements these behaviours are attached
 * to, by changing an element's scale or position or by showing a mark beside it. Presses grow from
 * a scale remembered at attach, so the resting scale must be set before then. Dragging and
 * following work in screen pixels and need a finished layout.
 */
#include "ui/behaviours.h"

#include "platform/log.h"
#include "ui/interface.h"
#include "ui/widgets.h"

namespace hexfront {

void PressGrow::Press(Element& element) const {
    // Growth starts from the remembered scale, not the current one, so repeated presses never add
    // up: 1.0 gives 1.03 each time.
    element.scale = {resting_.x + kGrowth, resting_.y + kGrowth};
}

void PressGrow::Restore(Element& element) const {
    element.scale = resting_;
}

void SelectButton::OnAttach(Element& element) {
    // The mark is hidden before the focus is asked for; the other order could hide a mark that
    // gaining the focus had just shown.
    if (selectedObject != nullptr) {
        selectedObject->SetVisible(false);
    }
    if (element.ui() != nullptr) {
        element.ui()->SetFocus(&element);
    }
}

void SelectButton::OnFocusChanged(Element&, bool focused) {
    if (selectedObject != nullptr) {
        selectedObject->SetVisible(focused);
    }
}

Vec2 ClampPivotInside(Vec2 p, Vec2 size, Vec2 pivot, const UiRect& area) {
    // With width 200, pivot 0.5 and an area from 0 to 800, x = 750 becomes 700. The left test runs
    // after the right one, so a panel wider than the area keeps its left edge in view; vertically
    // the bottom test has the last word.
    if (p.x + size.x * (1.0f - pivot.x) > area.Right()) {
        p.x = area.Right() - size.x * (1.0f - pivot.x);
    }
    if (p.x - size.x * pivot.x < area.x) {
        p.x = area.x + size.x * pivot.x;
    }
    if (p.y - size.y * pivot.y < area.y) {
        p.y = area.y + size.y * pivot.y;
    }
    if (p.y + size.y * (1.0f - pivot.y) > area.Bottom()) {
        p.y = area.Bottom() - size.y * (1.0f - pivot.y);
    }
    return p;
}

void DragHandler::OnBeginDrag(Element& element, Vec2 screen) {
    const Vec2 pivotPoint = element.ScreenPivot();
    // Without this offset the pivot would jump to the pointer when the drag starts.
    grip_ = {screen.x - pivotPoint.x, screen.y - pivotPoint.y};
}

void DragHandler::OnDrag(Element& element, Vec2 screen) {
    if (element.ui() == nullptr) {
        return;
    }
    const Vec2 screenSize = element.ui()->ScreenSize();
    const UiRect r = element.ScreenRect();
    const Vec2 wanted{screen.x - grip_.x, screen.y - grip_.y};
    element.SetScreenPosition(ClampPivotInside(wanted, {r.w, r.h}, element.pivot,
                                               {0.0f, 0.0f, screenSize.x, screenSize.y}));
}

void DragWindow::OnDrag(Element& element, Vec2 screen) {
    const Element& w = window != nullptr ? *window : element;
    element.SetScreenPosition({screen.x, screen.y + w.ScreenRect().h * 0.5f});
}

void FollowMouse::OnLateUpdate(Element& element) {
    if (element.ui() == nullptr) {
        return;
    }
    const Vec2 pointer = element.ui()->LastPointerPosition();
    // The pointer is in pixels but the offset in interface units: under a parent scale of 2, a
    // distance of 10 becomes 20 pixels.
    const Vec2 unit = element.Parent() != nullptr ? element.Parent()->PixelScale() : Vec2{1, 1};
    element.SetScreenPosition({pointer.x + distanceX * unit.x, pointer.y + distanceY * unit.y});
}

void MouseOver::OnAttach(Element& element) {
    isButton_ = dynamic_cast<Button*>(&element) != nullptr;
    grow_.Remember(element);
    // The pointer may already be over the element, in which case no enter notice would follow.
    ShowHover(element.IsHovered());
}

void MouseOver::ShowHover(bool show) const {
    if (hoverObject != nullptr) {
        hoverObject->SetVisible(show);
    }
}

void MouseOver::OnPointerEnter(Element&) {
    ShowHover(true);
}

void MouseOver::OnPointerExit(Element&) {
    ShowHover(false);
}

void MouseOver::OnPointerDown(Element& element, Vec2) {
    if (isButton_) {
        grow_.Press(element);
    }
}

void MouseOver::OnPointerUp(Element& element) {
    if (isButton_) {
        grow_.Restore(element);
    }
}

void MouseOver::OnHidden(Element& element) {
    if (isButton_) {
        // Hiding can cut a press short, and the element would otherwise come back still grown.
        grow_.Restore(element);
    }
    ShowHover(false);
}

void SortingLayerExposed::OnAttach(Element& element) {
    element_ = &element;
    SetLayer();
}

void SortingLayerExposed::SetLayer() {
    if (element_ == nullptr) {
        return;
    }
    element_->sortingLayer = MySortingLayer;
    element_->sortingOrder = MySortingOrderInLayer;
    if (element_->ui() != nullptr && !MySortingLayer.empty() &&
        !element_->ui()->HasSortingLayer(MySortingLayer)) {
        Log::Warning("sorting layer \"" + MySortingLayer + "\" of \"" + element_->Path() +
                     "\" is not known; it draws in the first layer");
    }
}

}  // namespace hexfront
