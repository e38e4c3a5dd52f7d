// Keys, typed text, game-pad navigation and the focus.

#include <algorithm>
#include <cmath>
#include <limits>

#include "ui/interface.h"
#include "ui/scroll_list.h"

namespace hexfront {
namespace {

// Walks the tree depth first, parent before children, and so sets the order Tab follows. An
// invisible element ends the walk for its whole subtree, while one that is disabled, not focusable
// or empty on screen is only left out itself and its children are still visited.
void CollectFocusable(Element& e, std::vector<Element*>& out) {
    if (!e.IsVisible()) {
        return;
    }
    if (e.IsFocusable() && e.IsEnabled() && !e.ScreenRect().IsEmpty()) {
        out.push_back(&e);
    }
    for (const auto& child : e.Children()) {
        CollectFocusable(*child, out);
    }
}

// Screen y grows downwards, so Up is negative. Submit and Cancel give a zero vector, for which no
// element can count as lying ahead.
Vec2 DirectionOf(NavAction action) {
    switch (action) {
        case NavAction::Up:
            return {0.0f, -1.0f};
        case NavAction::Down:
            return {0.0f, 1.0f};
        case NavAction::Left:
            return {-1.0f, 0.0f};
        case NavAction::Right:
            return {1.0f, 0.0f};
        case NavAction::Submit:
        case NavAction::Cancel:
            break;
    }
    return {};
}

UiKey KeyOf(NavAction action) {
    switch (action) {
        case NavAction::Up:
            return UiKey::Up;
        case NavAction::Down:
            return UiKey::Down;
        case NavAction::Left:
            return UiKey::Left;
        case NavAction::Right:
            return UiKey::Right;
        case NavAction::Submit:
            return UiKey::Enter;
        case NavAction::Cancel:
            break;
    }
    return UiKey::Escape;
}

}  // namespace

// The focused element gets the key first, and only a key it declines moves the focus, submits or
// cancels. The result tells whether anything used the key.
bool Interface::Key(const KeyEvent& event) {
    // The search for a neighbour reads screen rectangles, so a pending layout has to be done
    // before it.
    LayoutIfChanged();
    focusVisible_ = true;
    if (focused_ != nullptr && focused_->IsEnabled() && focused_->OnKey(event)) {
        return true;
    }
    switch (event.key) {
        case UiKey::Up:
        case UiKey::Down:
        case UiKey::Left:
        case UiKey::Right: {
            const NavAction move = event.key == UiKey::Up     ? NavAction::Up
                                   : event.key == UiKey::Down ? NavAction::Down
                                   : event.key == UiKey::Left ? NavAction::Left
                                                              : NavAction::Right;
            Element* next = NearestInDirection(move);
            if (next != nullptr) {
                SetFocus(next);
            }
            return next != nullptr;
        }
        // Reached only when the element's OnKey declined Enter, as a slider's does. A text field
        // takes Enter in OnKey and submits itself there, so it is not submitted twice.
        case UiKey::Enter:
            if (focused_ != nullptr && focused_->IsEnabled()) {
                focused_->OnSubmit();
                return true;
            }
            return false;
        case UiKey::Escape:
            return Cancel();
        case UiKey::Tab: {
            const std::vector<Element*> all = Focusables();
            if (all.empty()) {
                return false;
            }
            auto it = std::find(all.begin(), all.end(), focused_);
            // With no listed element focused, the start is chosen so that the step below lands on
            // an end: -1 + 1 gives the first element, and 0 - 1 wraps to the last.
            std::ptrdiff_t i = it == all.end() ? (event.shift ? 0 : -1) : it - all.begin();
            const auto n = static_cast<std::ptrdiff_t>(all.size());
            // C++ keeps the sign of the dividend in a remainder, hence the added n. With three
            // elements, Shift+Tab on the first gives (-1 % 3 + 3) % 3 = 2, the last one.
            i = ((event.shift ? i - 1 : i + 1) % n + n) % n;
            SetFocus(all[static_cast<std::size_t>(i)]);
            return true;
        }
        case UiKey::Backspace:
        case UiKey::Delete:
        case UiKey::Home:
        case UiKey::End:
        case UiKey::Undo:
        case UiKey::Redo:
        case UiKey::Space:
        case UiKey::F10:
        case UiKey::Q:
        case UiKey::E:
        case UiKey::P:
        case UiKey::O:
        case UiKey::H:
        case UiKey::T:
            break;
    }
    return false;
}

bool Interface::TextInput(const std::string& text) {
    return focused_ != nullptr && focused_->IsEnabled() && focused_->OnTextInput(text);
}

bool Interface::TextEditing(const TextEditingEvent& event) {
    return focused_ != nullptr && focused_->IsEnabled() && focused_->OnTextEditing(event);
}

// Follows the same order as Key for the four directions, but Submit goes straight to OnSubmit and
// Cancel straight to the popup, without offering the focused element a key first.
bool Interface::Navigate(NavAction action) {
    LayoutIfChanged();
    focusVisible_ = true;
    if (action == NavAction::Cancel) {
        return Cancel();
    }
    if (action == NavAction::Submit) {
        if (focused_ == nullptr || !focused_->IsEnabled()) {
            return false;
        }
        focused_->OnSubmit();
        return true;
    }
    if (focused_ != nullptr && focused_->IsEnabled() &&
        focused_->OnKey(KeyEvent{KeyOf(action), false})) {
        return true;
    }
    Element* next = NearestInDirection(action);
    if (next != nullptr) {
        SetFocus(next);
    }
    return next != nullptr;
}

// Closing an open popup is all there is to cancel here; false tells the caller that the action is
// still unused.
bool Interface::Cancel() {
    if (popup_ != nullptr) {
        ClosePopup();
        return true;
    }
    return false;
}

// An open popup confines the focus: while it is there, Tab and the directions find only elements
// inside it. Otherwise the root's elements come before the overlay's.
std::vector<Element*> Interface::Focusables() {
    std::vector<Element*> out;
    if (popup_ != nullptr) {
        CollectFocusable(*popup_, out);
        return out;
    }
    CollectFocusable(*root_, out);
    CollectFocusable(*overlay_, out);
    return out;
}

Element* Interface::NearestInDirection(NavAction action) {
    const std::vector<Element*> all = Focusables();
    if (all.empty()) {
        return nullptr;
    }
    // The focus may sit on an element that has since been hidden or disabled, or that lies outside
    // the open popup. Its position is then no use as a start, so the first candidate is taken
    // whatever the direction.
    if (focused_ == nullptr || std::find(all.begin(), all.end(), focused_) == all.end()) {
        return all.front();
    }
    const Vec2 dir = DirectionOf(action);
    const Vec2 from = focused_->ScreenRect().Centre();
    Element* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    for (Element* e : all) {
        if (e == focused_) {
            continue;
        }
        const Vec2 c = e->ScreenRect().Centre();
        const Vec2 d{c.x - from.x, c.y - from.y};
        const float along = d.x * dir.x + d.y * dir.y;
        // Drops what lies behind or level with the focus; the half pixel absorbs rounding between
        // elements in one row or column.
        if (along <= 0.5f) {
            continue;
        }
        // Straight ahead beats diagonal: sideways distance counts double.
        const float across = std::abs(d.x * dir.y - d.y * dir.x);
        // Going right from (0, 0), a centre at (100, 0) scores 100 and one at (60, 30) scores 60 +
        // 2 * 30 = 120, so the farther but straight one wins. Equal scores keep the earlier
        // element.
        const float score = along + 2.0f * across;
        if (score < bestScore) {
            bestScore = score;
            best = e;
        }
    }
    return best;
}

// Null clears the focus. The new focus is stored before anyone is notified, so handlers already
// see it, and the old element hears of its loss before the new one hears of its gain.
void Interface::SetFocus(Element* element) {
    if (element == focused_) {
        return;
    }
    Element* old = focused_;
    focused_ = element;
    if (old != nullptr) {
        old->NotifyFocusChanged(false);
    }
    // The old element's handler may have moved the focus again; then this element no longer has it
    // and must not be told that it does.
    if (element != nullptr && focused_ == element) {
        element->NotifyFocusChanged(true);
        // A list brings the entry the focus moved to into view.
        for (Element* child = element; child->Parent() != nullptr; child = child->Parent()) {
            // The climb goes on to the root, so nested lists each scroll. Each list gets its own
            // direct child on the path, not the focused element, because ScrollIntoView looks only
            // among direct children.
            if (auto* list = dynamic_cast<ScrollList*>(child->Parent())) {
                list->ScrollIntoView(*child);
            }
        }
    }
}

bool Interface::WantsTextInput() const {
    return focused_ != nullptr && focused_->WantsTextInput();
}

std::optional<UiRect> Interface::TextInputRect() const {
    if (!WantsTextInput()) {
        return std::nullopt;
    }
    return focused_->ScreenRect();
}

}  // namespace hexfront
