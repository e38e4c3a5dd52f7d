/*
 * Implements the tree that the interface lays out, draws and sends events through. Each parent
 * owns its children, and the interface pointer is handed down to a whole subtree when it is
 * adopted. Changes to children or visibility mark the layout as dirty, while positions and
 * rectangles are read from the last layout. Notices from the interface reach the element's own
 * hook and its behaviours, and an element that is hidden or destroyed makes the interface forget
 * it.
 */
#include "ui/element.h"

#include <algorithm>

#include "ui/interface.h"

namespace hexfront {

// Behaviours run in the order they were attached. A hook must not add a behaviour to the same
// element, since growing the vector would invalidate this loop. The arguments are passed on as
// plain values, not forwarded, so that each behaviour receives them intact.
template <typename... Params, typename... Args>
void Element::Tell(void (Behaviour::*hook)(Element&, Params...), Args... args) {
    for (auto& b : behaviours_) {
        ((*b).*hook)(*this, args...);
    }
}

Element::Element(std::string elementName) : name(std::move(elementName)) {}

Element::~Element() {
    // A closing animation must not hide an element that no longer exists.
    hideTask_.Stop();
    if (ui_ != nullptr) {
        ui_->Forget(*this, true);
    }
}

void Element::Adopt(std::unique_ptr<Element> child) {
    child->parent_ = this;
    // The child may already have children from its constructor, made while it had no interface;
    // this call passes the pointer down to them too.
    child->AttachTo(ui_);
    children_.push_back(std::move(child));
    MarkLayoutDirty();
}

void Element::MarkLayoutDirty() {
    if (ui_ != nullptr) {
        ui_->MarkLayoutDirty();
    }
}

void Element::AttachTo(Interface* ui) {
    ui_ = ui;
    for (auto& child : children_) {
        child->AttachTo(ui);
    }
}

void Element::Remove(Element& child) {
    // Only direct children are found; any other element is left alone. A found child is destroyed
    // when this method returns, so the caller's reference is dead afterwards.
    auto it = std::find_if(children_.begin(), children_.end(),
                           [&](const auto& c) { return c.get() == &child; });
    if (it == children_.end()) {
        return;
    }
    // Take it out of the list first, so nothing walks into it while it is being destroyed.
    std::unique_ptr<Element> doomed = std::move(*it);
    children_.erase(it);
    MarkLayoutDirty();
}

void Element::RemoveAllChildren() {
    std::vector<std::unique_ptr<Element>> doomed = std::move(children_);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly. The old children
    // are destroyed at the end of the method, when the list no longer shows them.
    children_.clear();
    MarkLayoutDirty();
}

Element* Element::Child(std::string_view childName) const {
    for (const auto& child : children_) {
        if (child->name == childName) {
            return child.get();
        }
    }
    return nullptr;
}

Element* Element::FindDescendant(std::string_view descendantName) {
    if (name == descendantName) {
        return this;
    }
    for (const auto& child : children_) {
        if (Element* found = child->FindDescendant(descendantName)) {
            return found;
        }
    }
    return nullptr;
}

bool Element::IsDescendantOf(const Element& ancestor) const {
    for (const Element* e = this; e != nullptr; e = e->parent_) {
        if (e == &ancestor) {
            return true;
        }
    }
    return false;
}

std::string Element::Path() const {
    if (parent_ == nullptr) {
        return name;
    }
    const std::string above = parent_->Path();
    // An unnamed root leaves no leading slash: "", "Menu" and "Ok" give "Menu/Ok".
    return above.empty() ? name : above + "/" + name;
}

void Element::SetVisible(bool show) {
    if (visible_ == show) {
        return;
    }
    // This has to be read before the flag changes, because IsShown looks at the flag. Hiding
    // something below an already hidden ancestor sends no second notice.
    const bool wasShown = IsShown();
    visible_ = show;
    MarkLayoutDirty();
    if (wasShown && !show) {
        // The flag is already false here, so a hook that asks IsShown gets the new answer;
        // Dropdown::Close relies on this to leave the focus alone.
        NotifyHidden();
        if (ui_ != nullptr) {
            ui_->Forget(*this, false);
        }
    }
}

void Element::NotifyHidden() {
    OnHidden();
    Tell(&Behaviour::OnHidden);
    for (auto& child : children_) {
        // A child that was hidden on its own account is skipped with everything below it, as
        // nothing there was on show.
        if (child->visible_) {
            child->NotifyHidden();
        }
    }
}

bool Element::IsShown() const {
    for (const Element* e = this; e != nullptr; e = e->parent_) {
        if (!e->visible_) {
            return false;
        }
    }
    return true;
}

bool Element::IsEnabled() const {
    for (const Element* e = this; e != nullptr; e = e->parent_) {
        if (!e->visible_ || !e->interactable) {
            return false;
        }
    }
    return true;
}

bool Element::IsFocused() const {
    return ui_ != nullptr && ui_->Focused() == this;
}

ControlState Element::State() const {
    if (!IsEnabled()) {
        return ControlState::Disabled;
    }
    // A press counts only while the pointer is still over the element, so sliding off with the
    // button held shows the normal look.
    if (IsPressed() && IsHovered()) {
        return ControlState::Pressed;
    }
    if (IsHovered()) {
        return ControlState::Hover;
    }
    return ControlState::Normal;
}

float Element::EffectiveAlpha() const {
    float a = 1.0f;
    for (const Element* e = this; e != nullptr; e = e->parent_) {
        // A panel at 0.5 inside a parent at 0.8 is drawn at 0.4.
        a *= e->alpha;
    }
    return a;
}

Color Element::Faded(Color c) const {
    c.a *= EffectiveAlpha();
    return c;
}

const Theme& Element::theme() const {
    // Gives elements outside any interface a valid theme to refer to.
    static const Theme kDetached;
    return ui_ != nullptr ? ui_->theme() : kDetached;
}

Vec2 Element::ScreenPivot() const {
    return transform_.Apply(
        Vec2{localRect_.x + localRect_.w * pivot.x, localRect_.y + localRect_.h * pivot.y});
}

void Element::SetScreenPosition(Vec2 screenPoint) {
    // Reverses the placement: the screen point is taken into the parent's coordinates and the
    // anchor point subtracted. With a parent 400 wide at origin 0, scale 2 and both anchors at
    // 0.5, screen x 500 becomes 250, less 200 gives position 50. With spread anchors, the anchor
    // point lies between them at the pivot's fraction.
    const Vec2 inParent = parentTransform_.Invert(screenPoint);
    const Vec2 anchorPoint{
        parentRect_.x + parentRect_.w * (anchorMin.x + (anchorMax.x - anchorMin.x) * pivot.x),
        parentRect_.y + parentRect_.h * (anchorMin.y + (anchorMax.y - anchorMin.y) * pivot.y)};
    position = {inParent.x - anchorPoint.x, inParent.y - anchorPoint.y};
}

bool Element::AcceptsPointer() const {
    // A plain element takes the pointer only for its behaviours (a hover mark, a drag handle).
    return !behaviours_.empty();
}

bool Element::TakesDrag() const {
    return std::any_of(behaviours_.begin(), behaviours_.end(),
                       [](const auto& b) { return b->WantsDrag(); });
}

void Element::NotifyPointerEnter() {
    Tell(&Behaviour::OnPointerEnter);
}

void Element::NotifyPointerExit() {
    Tell(&Behaviour::OnPointerExit);
}

void Element::NotifyPointerDown(Vec2 screen) {
    OnPointerDown(screen);
    Tell(&Behaviour::OnPointerDown, screen);
}

void Element::NotifyPointerUp() {
    OnPointerUp();
    Tell(&Behaviour::OnPointerUp);
}

void Element::NotifyBeginDrag(Vec2 screen) {
    OnBeginDrag(screen);
    Tell(&Behaviour::OnBeginDrag, screen);
}

void Element::NotifyDrag(Vec2 screen) {
    OnDrag(screen);
    Tell(&Behaviour::OnDrag, screen);
}

void Element::NotifyEndDrag() {
    OnEndDrag();
    Tell(&Behaviour::OnEndDrag);
}

void Element::NotifyFocusChanged(bool focused) {
    OnFocusChanged(focused);
    Tell(&Behaviour::OnFocusChanged, focused);
}

void Element::NotifyLateUpdate() {
    // Checking the element's own flag is enough while walking down, because a hidden parent
    // returns before it reaches its children.
    if (!IsVisible()) {
        return;
    }
    // Here the behaviours run before the element's own hook, the reverse of the pointer and focus
    // notices.
    Tell(&Behaviour::OnLateUpdate);
    OnLateUpdate();
    // By index: a late update may add or remove children.
    for (std::size_t i = 0; i < children_.size(); ++i) {
        children_[i]->NotifyLateUpdate();
    }
}

bool Element::ChildrenDrawInTreeOrder() const {
    if (ui_ == nullptr) {
        return true;
    }
    for (std::size_t i = 1; i < children_.size(); ++i) {
        const Element& a = *children_[i - 1];
        const Element& b = *children_[i];
        const int la = ui_->SortingLayerRank(a.sortingLayer);
        const int lb = ui_->SortingLayerRank(b.sortingLayer);
        // Comparing neighbours is enough to prove the whole list sorted. Equal layer and order
        // count as sorted, which matches the stable sort in ChildrenInDrawOrder.
        if (lb < la || (lb == la && b.sortingOrder < a.sortingOrder)) {
            return false;
        }
    }
    return true;
}

std::vector<Element*> Element::ChildrenInDrawOrder() const {
    std::vector<Element*> order;
    order.reserve(children_.size());
    for (const auto& child : children_) {
        order.push_back(child.get());
    }
    if (ui_ == nullptr) {
        return order;
    }
    // Stability keeps tree order among equals: in one layer, siblings a, b, c, d with orders 0, 2,
    // 0, 1 draw as a, c, d, b, leaving b in front.
    std::stable_sort(order.begin(), order.end(), [this](const Element* a, const Element* b) {
        const int la = ui_->SortingLayerRank(a->sortingLayer);
        const int lb = ui_->SortingLayerRank(b->sortingLayer);
        return la != lb ? la < lb : a->sortingOrder < b->sortingOrder;
    });
    return order;
}

}  // namespace hexfront
