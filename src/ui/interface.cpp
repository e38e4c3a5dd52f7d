/*
 * Lays out two element trees, root and overlay, routes pointer input into them and flattens them
 * into a draw list. Pointer input first brings the layout up to date, then hit tests the screen
 * rectangles it left, updates the state kept for that pointer and finally notifies elements. The
 * overlay is drawn last, so hit testing asks it first. Hover, press, drag, focus and pop-up state
 * are raw pointers into the trees, matched by counters on the elements. Forget must therefore run
 * before an element goes away, or those pointers dangle and the counters drift.
 */
#include "ui/interface.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/log.h"

namespace hexfront {

// The walks over the tree that need the elements' layout state.
struct TreeWalker {
    // Anchors pick a span of the parent, size is added to that span, and position moves the pivot.
    // In a parent 200 wide at x 0, anchors 0.5 to 0.5, size 50, pivot 0.5 and position 10 put the
    // pivot at 110 and the left edge at 85.
    static void Place(Element& e, const UiRect& parentRect, const UiTransform& parentTransform) {
        e.PrepareLayout();
        // Recorded after PrepareLayout, so a placement it adjusts is not taken for a new change by
        // PlacementChanged.
        e.laidOutWith_ = e.CurrentPlacement();
        e.parentRect_ = parentRect;
        e.parentTransform_ = parentTransform;
        const float ax0 = parentRect.x + parentRect.w * e.anchorMin.x;
        const float ax1 = parentRect.x + parentRect.w * e.anchorMax.x;
        const float ay0 = parentRect.y + parentRect.h * e.anchorMin.y;
        const float ay1 = parentRect.y + parentRect.h * e.anchorMax.y;
        // Size is relative to the anchor span: anchors 0 to 1 in a parent 200 wide with size -20
        // give 180. A larger negative size stops at zero instead of turning the rectangle inside
        // out.
        const float w = std::max(0.0f, ax1 - ax0 + e.size.x);
        const float h = std::max(0.0f, ay1 - ay0 + e.size.y);
        const Vec2 pivotPoint{ax0 + (ax1 - ax0) * e.pivot.x + e.position.x,
                              ay0 + (ay1 - ay0) * e.pivot.y + e.position.y};
        e.localRect_ = {pivotPoint.x - w * e.pivot.x, pivotPoint.y - h * e.pivot.y, w, h};
        // Scale about the pivot.
        const UiTransform own{
            {pivotPoint.x * (1.0f - e.scale.x), pivotPoint.y * (1.0f - e.scale.y)}, e.scale};
        // With the pivot at 100 and a scale of 2 the offset is -100, so the pivot scales to 200
        // and shifts back to 100. The parent's transform is composed in, so scales multiply down
        // the tree.
        e.transform_ = parentTransform.Then(own);
        e.screenRect_ = e.transform_.Apply(e.localRect_);
        // Runs before the children are placed, so whatever it sets on them counts in this same
        // pass.
        e.ArrangeChildren();
        for (auto& child : e.children_) {
            // Children get the unscaled local rectangle, because the transform already carries the
            // scale; passing screenRect_ would apply it twice.
            Place(*child, e.localRect_, e.transform_);
        }
    }

    // Whether the placement of the element or of anything below it differs from what the last
    // layout placed.
    static bool PlacementChanged(const Element& e) {
        // Catches placement changes that were never reported through MarkLayoutDirty, by comparing
        // with the record Place left.
        if (!(e.CurrentPlacement() == e.laidOutWith_)) {
            return true;
        }
        for (const auto& child : e.children_) {
            if (PlacementChanged(*child)) {
                return true;
            }
        }
        return false;
    }

    enum class Direction { backToFront, frontToBack };

    // Calls `visit` on each child in drawing order or against it, until it returns true. Most
    // elements draw their children in tree order, which needs no sorted copy of the list.
    template <typename Visit>
    static void VisitChildren(const Element& e, Direction direction, Visit&& visit) {
        // Generic so that one loop serves forward and reverse iterators, over both the owning
        // child list and the sorted list of plain pointers; the double dereference works for
        // either.
        const auto run = [&](auto first, auto last) {
            for (auto it = first; it != last; ++it) {
                if (visit(**it)) {
                    return;
                }
            }
        };
        const bool backToFront = direction == Direction::backToFront;
        if (e.ChildrenDrawInTreeOrder()) {
            backToFront ? run(e.children_.begin(), e.children_.end())
                        : run(e.children_.rbegin(), e.children_.rend());
            return;
        }
        const std::vector<Element*> order = e.ChildrenInDrawOrder();
        backToFront ? run(order.begin(), order.end()) : run(order.rbegin(), order.rend());
    }

    // Searches depth first with the frontmost child first, so the first hit is the one drawn on
    // top. An empty clip means unlimited, and `clip` holds the intersection of the clipping
    // ancestors.
    static Element* Hit(Element& e, Vec2 p, const std::optional<UiRect>& clip) {
        if (!e.visible_) {
            return nullptr;
        }
        const bool inside = e.screenRect_.Contains(p) && (!clip || clip->Contains(p));
        std::optional<UiRect> childClip = clip;
        // A point outside a clipping element rules out its whole subtree. Without clipping the
        // search goes on even when the point is outside, since children may stick out of their
        // parent.
        if (e.clipsChildren) {
            if (!inside) {
                return nullptr;
            }
            childClip = clip ? Intersect(*clip, e.screenRect_) : e.screenRect_;
        }
        Element* hit = nullptr;
        VisitChildren(e, Direction::frontToBack,
                      [&](Element& child) { return (hit = Hit(child, p, childClip)) != nullptr; });
        if (hit != nullptr) {
            return hit;
        }
        // The element itself comes after its children. One that does not block the pointer lets it
        // through to whatever lies behind, though its children can still be hit.
        return inside && e.blocksPointer ? &e : nullptr;
    }

    static void Emit(const Element& e, DrawList& out, const std::optional<UiRect>& clip) {
        // Skips the whole subtree, so a shown child of a hidden, fully transparent or zero-scaled
        // element is not drawn either.
        if (!e.visible_ || e.transform_.scale.x == 0.0f || e.transform_.scale.y == 0.0f ||
            e.EffectiveAlpha() <= 0.0f) {
            return;
        }
        // Drawn before the clip is pushed, so an element's own drawing is not cut to its own
        // rectangle, while DrawOverChildren below runs inside the clip.
        e.Draw(out);
        std::optional<UiRect> childClip = clip;
        if (e.clipsChildren) {
            // The pushed rectangle is already cut to the outer clips, so it stands on its own
            // without the ones pushed before it.
            childClip = clip ? Intersect(*clip, e.screenRect_) : e.screenRect_;
            DrawCommand push;
            push.kind = DrawKind::PushClip;
            push.rect = *childClip;
            push.source = &e;
            out.push_back(push);
        }
        VisitChildren(e, Direction::backToFront, [&](const Element& child) {
            Emit(child, out, childClip);
            return false;
        });
        e.DrawOverChildren(out);
        // Tests the same flag as the push above, which keeps the push and pop commands paired.
        if (e.clipsChildren) {
            DrawCommand pop;
            pop.kind = DrawKind::PopClip;
            pop.source = &e;
            out.push_back(pop);
        }
    }
};

namespace {

// The nearest element at or above `from` that satisfies `want` and is enabled.
template <typename Pred>
Element* NearestAbove(Element* from, Pred want) {
    for (Element* e = from; e != nullptr; e = e->Parent()) {
        if (want(*e)) {
            // The search ends at the first match even when that is disabled. A press on a disabled
            // button inside a clickable panel thus yields null and does not fall through to the
            // panel.
            return e->IsEnabled() ? e : nullptr;
        }
    }
    return nullptr;
}

}  // namespace

Interface::Interface(Scheduler& scheduler, const TextMeasurer& measurer, Theme theme)
    : scheduler_(scheduler), measurer_(measurer), theme_(std::move(theme)) {
    root_ = std::make_unique<Element>("");
    overlay_ = std::make_unique<Element>("overlay");
    // Both layers stretch over the whole area and let the pointer through, so a point where no
    // child blocks it counts as off the interface.
    for (Element* layer : {root_.get(), overlay_.get()}) {
        layer->anchorMin = {0.0f, 0.0f};
        layer->anchorMax = {1.0f, 1.0f};
        layer->blocksPointer = false;
        layer->AttachTo(this);
    }
}

Interface::~Interface() {
    // The game's tree first: its drop-downs take their lists out of the overlay.
    shuttingDown_ = true;
    // The flag set above makes Forget return at once, so elements dying here cause no focus
    // notices or pop-up changes.
    root_.reset();
    overlay_.reset();
}

void Interface::SetScreenSize(float width, float height) {
    // At least one pixel each way, so a window reported as 0 by 0 still gives Refit and AreaSize a
    // positive size.
    const Vec2 screen{std::max(1.0f, width), std::max(1.0f, height)};
    if (!(screen == screen_)) {
        screen_ = screen;
        // Needed even though Refit follows, because Refit marks the layout only when the scale
        // changes.
        MarkLayoutDirty();
        Refit();
    }
}

void Interface::SetMinimumArea(Vec2 area) {
    minimumArea_ = area;
    Refit();
}

// On a 1280 by 720 screen with a minimum area of 1600 by 900, fit is 0.8, so a chosen scale of 1
// becomes 0.8 and the area is exactly 1600 by 900. kMinScale wins over the fit, so on a very small
// screen the area can still fall short.
void Interface::Refit() {
    // Starts from the chosen scale, not the one in effect, so the interface grows back when the
    // window does.
    float scale = chosenScale_;
    if (minimumArea_.x > 0.0f && minimumArea_.y > 0.0f) {
        const float fit = std::min(screen_.x / minimumArea_.x, screen_.y / minimumArea_.y);
        scale = std::max(kMinScale, std::min(scale, fit));
    }
    if (scale != scale_) {
        scale_ = scale;
        MarkLayoutDirty();
    }
}

Vec2 Interface::AreaSize() const {
    return {screen_.x / scale_, screen_.y / scale_};
}

Status Interface::SetScale(float uiScale) {
    // The finite test is needed because NaN compares false with both limits and would otherwise
    // pass.
    if (!std::isfinite(uiScale) || uiScale < kMinScale || uiScale > kMaxScale) {
        char message[128];
        std::snprintf(message, sizeof message, "interface scale %g is outside %g to %g; keeping %g",
                      uiScale, kMinScale, kMaxScale, scale_);
        Log::Warning(message);
        return Status::Failure(message);
    }
    // Kept even when Refit settles on something smaller, so success means the choice was accepted,
    // not that Scale() returns it.
    chosenScale_ = uiScale;
    Refit();
    return Status::Ok();
}

void Interface::SetSortingLayers(std::vector<std::string> layers) {
    sortingLayers_ = std::move(layers);
}

int Interface::SortingLayerRank(std::string_view layer) const {
    const auto it = std::find(sortingLayers_.begin(), sortingLayers_.end(), layer);
    return it == sortingLayers_.end() ? 0 : static_cast<int>(it - sortingLayers_.begin());
}

// Tells an unknown layer from the first one, which SortingLayerRank cannot: both give 0.
bool Interface::HasSortingLayer(std::string_view layer) const {
    return std::find(sortingLayers_.begin(), sortingLayers_.end(), layer) != sortingLayers_.end();
}

Element* Interface::Find(std::string_view path) {
    std::vector<std::string_view> segments;
    std::size_t start = 0;
    // The bound is inclusive so a trailing slash yields an empty last segment: "a/" splits into
    // "a" and "". An empty path yields one empty segment, which is refused below.
    while (start <= path.size()) {
        const std::size_t slash = path.find('/', start);
        const std::size_t end = slash == std::string_view::npos ? path.size() : slash;
        segments.push_back(path.substr(start, end - start));
        start = end + 1;
    }
    if (segments.empty() || segments.front().empty()) {
        return nullptr;
    }
    Element* e = root_->FindDescendant(segments.front());
    if (e == nullptr) {
        e = overlay_->FindDescendant(segments.front());
    }
    // The first match for the first segment is final. If it lacks the named child the result is
    // null, without trying another element of the same name or the overlay.
    for (std::size_t i = 1; e != nullptr && i < segments.size(); ++i) {
        e = e->Child(segments[i]);
    }
    return e;
}

Status Interface::Press(std::string_view path) {
    Element* e = Find(path);
    const std::string quoted = "\"" + std::string(path) + "\"";
    if (e == nullptr) {
        return Status::Failure("no interface element " + quoted);
    }
    // The checks below read screen rectangles, which may be out of date after changes since the
    // last frame.
    LayoutIfChanged();
    if (!e->IsShown()) {
        return Status::Failure(quoted + " is hidden");
    }
    if (!e->IsEnabled()) {
        return Status::Failure(quoted + " is disabled");
    }
    if (e->ScreenRect().IsEmpty()) {
        return Status::Failure(quoted + " has no size on screen");
    }
    if (popup_ != nullptr && !e->IsDescendantOf(*popup_)) {
        // A finger would only close the list; say so rather than report a press that did nothing.
        return Status::Failure(quoted + " is behind the open list \"" + popup_->Path() + "\"");
    }
    const Vec2 centre = e->ScreenRect().Centre();
    Element* hit = HitTest(centre);
    if (hit == nullptr) {
        return Status::Failure(quoted + " is outside every visible area");
    }
    // Either direction counts: a label inside a button may take the hit for the button, and an
    // element that lets the pointer through may be hit by way of its ancestor. Only an unrelated
    // element counts as covering it.
    if (!hit->IsDescendantOf(*e) && !e->IsDescendantOf(*hit)) {
        return Status::Failure(quoted + " is covered by \"" + hit->Path() + "\"");
    }
    // Goes through the normal input path, so focus, hover and click behave as for a finger.
    // Success means the press was delivered; whether anything reacted is not checked.
    PointerDown(kDriverPointer, centre);
    PointerUp(kDriverPointer, centre);
    return Status::Ok();
}

void Interface::Layout() {
    // In interface units: a 1920 by 1080 screen at scale 2 gives an area of 960 by 540, which
    // toScreen maps back to pixels.
    const Vec2 area = AreaSize();
    const UiRect whole{0.0f, 0.0f, area.x, area.y};
    const UiTransform toScreen{{0.0f, 0.0f}, {scale_, scale_}};
    // Cleared first: an element that changes what the layout reads while being placed asks for
    // another layout rather than being forgotten.
    layoutDirty_ = false;
    TreeWalker::Place(*root_, whole, toScreen);
    TreeWalker::Place(*overlay_, whole, toScreen);
    ++layoutCount_;
}

bool Interface::LayoutIfChanged() {
    // The flag is tested first, so the walks over both trees are skipped when a layout is already
    // known to be due.
    if (!layoutDirty_ && !TreeWalker::PlacementChanged(*root_) &&
        !TreeWalker::PlacementChanged(*overlay_)) {
        return false;
    }
    Layout();
    return true;
}

Element* Interface::HitTest(Vec2 screen) {
    if (Element* hit = TreeWalker::Hit(*overlay_, screen, std::nullopt)) {
        return hit;
    }
    return TreeWalker::Hit(*root_, screen, std::nullopt);
}

bool Interface::IsPointerOverInterface(int pointer) {
    const auto it = pointers_.find(pointer);
    // A pointer that was never seen, or a finger that has lifted and been erased, is over nothing.
    if (it == pointers_.end()) {
        return false;
    }
    LayoutIfChanged();
    return HitTest(it->second.position) != nullptr;
}

std::optional<Vec2> Interface::PointerPosition(int pointer) const {
    const auto it = pointers_.find(pointer);
    if (it == pointers_.end()) {
        return std::nullopt;
    }
    return it->second.position;
}

bool Interface::Handle(const UiEvent& event) {
    // One overload per event type, so std::visit refuses to compile if the variant gains a type
    // that none of them accepts.
    struct Visitor {
        Interface& ui;
        bool operator()(const PointerMoveEvent& e) { return ui.PointerMove(e.pointer, e.position); }
        bool operator()(const PointerDownEvent& e) {
            return ui.PointerDown(e.pointer, e.position, e.button);
        }
        bool operator()(const PointerUpEvent& e) {
            return ui.PointerUp(e.pointer, e.position, e.button);
        }
        bool operator()(const WheelEvent& e) { return ui.Wheel(e.position, e.amount); }
        bool operator()(const KeyEvent& e) { return ui.Key(e); }
        bool operator()(const TextInputEvent& e) { return ui.TextInput(e.text); }
        bool operator()(const TextEditingEvent& e) { return ui.TextEditing(e); }
        bool operator()(const NavigateEvent& e) { return ui.Navigate(e.action); }
    };
    return std::visit(Visitor{*this}, event);
}

// Compares the old and new chains from the hit element up to the root and notifies only the
// difference. Moving from one button to its neighbour in a panel exits the first and enters the
// second; the panel hears nothing.
void Interface::UpdateHover(PointerState& pointer, Element* hit) {
    std::vector<Element*> chain;
    for (Element* e = hit; e != nullptr; e = e->Parent()) {
        chain.push_back(e);
    }
    const std::vector<Element*> old = std::move(pointer.hoverChain);
    pointer.hoverChain = chain;
    for (Element* e : old) {
        if (std::find(chain.begin(), chain.end(), e) == chain.end()) {
            // A count rather than a flag, because several pointers can be over one element: when
            // one of two fingers leaves, the count drops from 2 to 1.
            --e->hoverCount_;
            e->NotifyPointerExit();
        }
    }
    for (Element* e : chain) {
        if (std::find(old.begin(), old.end(), e) == old.end()) {
            ++e->hoverCount_;
            e->NotifyPointerEnter();
        }
    }
}

void Interface::ReleasePress(PointerState& pointer) {
    Element* target = pointer.pressTarget;
    // Cleared before the notice, so a handler that leads back here cannot lower the count twice.
    pointer.pressTarget = nullptr;
    if (target != nullptr) {
        --target->pressCount_;
        target->NotifyPointerUp();
    }
}

Interface::PointerState& Interface::Track(int pointer, Vec2 position, Element*& hit) {
    LayoutIfChanged();
    // A driver's press leaves the last real pointer position alone.
    if (pointer != kDriverPointer) {
        lastPointer_ = position;
    }
    // Creates the state on first sight. References into a std::map survive changes to other
    // entries, so callers may hold this one until its own entry is erased.
    PointerState& ps = pointers_[pointer];
    ps.position = position;
    hit = HitTest(position);
    return ps;
}

bool Interface::PointerMove(int pointer, Vec2 position) {
    Element* hit = nullptr;
    PointerState& ps = Track(pointer, position, hit);
    UpdateHover(ps, hit);
    if (ps.down && ps.dragTarget != nullptr) {
        if (!ps.dragging) {
            // A press on the draggable itself drags at once; a press on a button inside it
            // becomes a drag only after a clear move, so a shaky finger still clicks.
            const bool ownPress = ps.pressTarget == nullptr || ps.pressTarget == ps.dragTarget;
            const float threshold = ownPress ? 0.0f : kDragThreshold;
            const float moved =
                std::hypot(position.x - ps.downPosition.x, position.y - ps.downPosition.y);
            // Measured in a straight line from where the press began, and must exceed the
            // threshold: 6 across and 8 down is exactly 10 and still a click. With a threshold of
            // 0, a move event that goes nowhere starts no drag.
            if (moved > threshold) {
                ps.dragging = true;
                ps.dragTarget->NotifyBeginDrag(ps.downPosition);
            }
        }
        // Checked again because the begin-drag handler may hide or remove the target, and Forget
        // then clears it. While dragging, the event counts as used even when the pointer is off
        // the interface.
        if (ps.dragging && ps.dragTarget != nullptr) {
            ps.dragTarget->NotifyDrag(position);
            return true;
        }
    }
    return hit != nullptr;
}

bool Interface::PointerDown(int pointer, Vec2 position, PointerButton button) {
    Element* hit = nullptr;
    PointerState& ps = Track(pointer, position, hit);
    UpdateHover(ps, hit);
    if (button != PointerButton::Primary) {
        return hit != nullptr;
    }
    if (popup_ != nullptr && (hit == nullptr || !hit->IsDescendantOf(*popup_))) {
        // A press outside an open list only closes it.
        ClosePopup();
        // The press is swallowed: it sets no target, so the matching release clicks nothing, and
        // the caller sees the event as used.
        return true;
    }
    // Ends a press whose release never arrived, so the old target's count does not stay raised.
    ReleasePress(ps);
    ps.down = true;
    ps.dragging = false;
    ps.downPosition = position;
    Element* target = NearestAbove(hit, [](const Element& e) { return e.AcceptsPointer(); });
    // Looked up separately from the press target, so a button inside a draggable can take the
    // press while the draggable waits for a clear move.
    ps.dragTarget = NearestAbove(hit, [](const Element& e) { return e.TakesDrag(); });
    focusVisible_ = false;
    // A press on nothing focusable passes null rather than leaving the call out.
    SetFocus(NearestAbove(hit, [](const Element& e) { return e.IsFocusable(); }));
    if (target != nullptr) {
        ps.pressTarget = target;
        ++target->pressCount_;
        target->NotifyPointerDown(position);
    }
    return hit != nullptr;
}

bool Interface::PointerUp(int pointer, Vec2 position, PointerButton button) {
    Element* hit = nullptr;
    PointerState& ps = Track(pointer, position, hit);
    if (button != PointerButton::Primary) {
        return hit != nullptr;
    }
    Element* target = ps.pressTarget;
    // Worked out before the state below is reset. A click needs the release on the target or
    // inside it, no drag in between, and a target still enabled; if Forget dropped the target
    // meanwhile, there is no click.
    const bool clicked = target != nullptr && !ps.dragging && hit != nullptr &&
                         hit->IsDescendantOf(*target) && target->IsEnabled();
    if (ps.dragging && ps.dragTarget != nullptr) {
        ps.dragTarget->NotifyEndDrag();
    }
    ReleasePress(ps);
    ps.down = false;
    ps.dragging = false;
    ps.dragTarget = nullptr;
    if (pointer == kMousePointer) {
        UpdateHover(ps, hit);
    } else {
        // A finger that lifts points at nothing any more.
        UpdateHover(ps, nullptr);
        // Erased only after UpdateHover has lowered the hover counts, which would otherwise stay
        // raised. `ps` refers into this entry and must not be used from here on.
        pointers_.erase(pointer);
    }
    // Last: a click may open or close panels and move focus.
    if (clicked) {
        target->OnClick();
    }
    // `hit` is only compared with null here, since the click may have removed that element.
    return hit != nullptr || clicked;
}

bool Interface::Wheel(Vec2 position, float amount) {
    LayoutIfChanged();
    Element* hit = HitTest(position);
    // Offers the wheel to each enabled element from the hit upwards until one takes it, so an
    // inner list that declines leaves it to an outer one. Over the interface the event counts as
    // used even if none does.
    for (Element* e = hit; e != nullptr; e = e->Parent()) {
        if (e->IsEnabled() && e->OnWheel(amount)) {
            return true;
        }
    }
    return hit != nullptr;
}

void Interface::OpenPopup(Element& owner, Element& popup) {
    // Closes the previous list first, so at most one is open. Reopening the same pop-up hides it
    // and shows it again.
    ClosePopup();
    popup_ = &popup;
    popupOwner_ = &owner;
    popup.SetVisible(true);
}

void Interface::ClosePopup() {
    Element* popup = popup_;
    // Both pointers are cleared before hiding, so if that leads to Forget it finds no pop-up and
    // does not come back here.
    popup_ = nullptr;
    popupOwner_ = nullptr;
    if (popup != nullptr) {
        popup->SetVisible(false);
    }
}

void Interface::LateUpdate() {
    // The first layout gives the late-update work current rectangles; the second picks up what
    // that work moved, before hover is tested against it.
    LayoutIfChanged();
    root_->NotifyLateUpdate();
    overlay_->NotifyLateUpdate();
    LayoutIfChanged();
    // Panels opened, closed and moved this frame: what is under each pointer may have changed.
    for (auto& [id, ps] : pointers_) {
        UpdateHover(ps, HitTest(ps.position));
    }
}

DrawList Interface::BuildDrawList() {
    LayoutIfChanged();
    DrawList out;
    TreeWalker::Emit(*root_, out, std::nullopt);
    // Appended after the root's commands, which is what puts the overlay in front. Clip commands
    // hold raw pointers to their elements, so use the list before the trees change.
    TreeWalker::Emit(*overlay_, out, std::nullopt);
    return out;
}

void Interface::Forget(Element& element, bool destroyed) {
    if (shuttingDown_) {
        return;
    }
    for (auto& [id, ps] : pointers_) {
        auto& chain = ps.hoverChain;
        for (auto it = chain.begin(); it != chain.end();) {
            // Covers the element and everything below it. The counts are lowered without exit or
            // release notices, and a dropped press target means the later release makes no click.
            if ((*it)->IsDescendantOf(element)) {
                --(*it)->hoverCount_;
                it = chain.erase(it);
            } else {
                ++it;
            }
        }
        if (ps.pressTarget != nullptr && ps.pressTarget->IsDescendantOf(element)) {
            --ps.pressTarget->pressCount_;
            ps.pressTarget = nullptr;
        }
        if (ps.dragTarget != nullptr && ps.dragTarget->IsDescendantOf(element)) {
            ps.dragTarget = nullptr;
            ps.dragging = false;
        }
    }
    if (focused_ != nullptr && focused_->IsDescendantOf(element)) {
        Element* old = focused_;
        focused_ = nullptr;
        // An element being destroyed is not called, since parts of it may already be gone. One
        // that is merely hidden learns that it lost focus, after focused_ is already null.
        if (!destroyed) {
            old->NotifyFocusChanged(false);
        }
    }
    if (popup_ != nullptr && popup_->IsDescendantOf(element)) {
        // The pop-up itself is going, so it is just dropped; calling SetVisible on it here would
        // touch an element that is being hidden or destroyed.
        popup_ = nullptr;
        popupOwner_ = nullptr;
    } else if (popupOwner_ != nullptr && popupOwner_->IsDescendantOf(element)) {
        // Only the owner is going while its list lives elsewhere, so the list has to be hidden as
        // well or it would stay open without an owner.
        ClosePopup();
    }
}

}  // namespace hexfront
