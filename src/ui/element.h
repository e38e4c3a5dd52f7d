#pragma once
// The interface tree. Every panel, picture, text and control is an Element with a name, placed
// inside its parent by anchors, a pivot, an offset and a size (interface units), and carrying the
// view state a player sees: visibility, scale, alpha and colour, hover and press. Behaviours
// attach small reusable reactions (grow while pressed, follow the pointer, drag the window).
//
// Placement: the anchors are fractions of the parent's rectangle (0,0 top-left, 1,1
// bottom-right). With both anchors at one point, `size` is the element's size; with spread
// anchors the element spans them and `size` is added to the span. The pivot is the element's
// own point (fractions of its size) that sits at the anchor point plus `position`; `scale` grows
// the element and its children about the pivot.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/task.h"
#include "platform/tween.h"
#include "ui/ui_types.h"

namespace hexfront {

class Interface;
class Element;

// A small reaction attached to an element. Every hook has an empty default.
class Behaviour {
  public:
    virtual ~Behaviour() = default;
    // Once, when attached; the element is already in its tree.
    virtual void OnAttach(Element&) {}
    virtual void OnPointerEnter(Element&) {}
    virtual void OnPointerExit(Element&) {}
    virtual void OnPointerDown(Element&, Vec2 /*screen*/) {}
    virtual void OnPointerUp(Element&) {}
    // Drags: a behaviour that wants them says so, and the element then takes the drag.
    virtual bool WantsDrag() const { return false; }
    virtual void OnBeginDrag(Element&, Vec2 /*screen*/) {}
    virtual void OnDrag(Element&, Vec2 /*screen*/) {}
    virtual void OnEndDrag(Element&) {}
    virtual void OnFocusChanged(Element&, bool /*focused*/) {}
    // The element (or one of its ancestors) was hidden.
    virtual void OnHidden(Element&) {}
    // Once per frame after the frame's other work.
    virtual void OnLateUpdate(Element&) {}
};

class Element {
  public:
    explicit Element(std::string elementName);
    virtual ~Element();
    Element(const Element&) = delete;
    Element& operator=(const Element&) = delete;

    std::string name;

    // Placement, interface units
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 position;
    Vec2 size;

    // View state
    Vec2 scale{1.0f, 1.0f};
    float alpha = 1.0f;  // multiplies down the tree
    Color color;         // the element's own tint (a text's colour, an image's tint)
    bool blocksPointer = true;
    bool interactable = true;
    bool clipsChildren = false;
    // Among siblings, higher layers and then higher orders draw later (in front).
    std::string sortingLayer;
    int sortingOrder = 0;
    TweenTarget tween;  // for scale, alpha and colour tweens

    // Tree
    template <typename T = Element, typename... Args>
    T& Add(std::string childName, Args&&... args);
    // Destroys the child and everything below it.
    void Remove(Element& child);
    void RemoveAllChildren();
    Element* Parent() const { return parent_; }
    const std::vector<std::unique_ptr<Element>>& Children() const { return children_; }
    // The direct child of that name, or null.
    Element* Child(std::string_view childName) const;
    // The first element of that name at or below this one, depth first in tree order.
    Element* FindDescendant(std::string_view descendantName);
    bool IsDescendantOf(const Element& ancestor) const;  // true for the element itself
    // The names from the root down, joined by "/".
    std::string Path() const;
    Interface* ui() const { return ui_; }

    // Visibility. Hiding tells the element, its behaviours and everything visible below it.
    bool IsVisible() const { return visible_; }
    void SetVisible(bool show);
    // Visible itself and every ancestor visible.
    bool IsShown() const;
    // Shown, with every ancestor interactable too.
    bool IsEnabled() const;

    // Pointer and focus state, kept by the interface.
    bool IsHovered() const { return hoverCount_ > 0; }
    bool IsPressed() const { return pressCount_ > 0; }
    bool IsFocused() const;
    ControlState State() const;

    // Behaviours
    template <typename B, typename... Args>
    B& AddBehaviour(Args&&... args);

    // Results of the last layout.
    const UiRect& ScreenRect() const { return screenRect_; }
    // The element's rectangle in its own coordinates.
    const UiRect& LocalRect() const { return localRect_; }
    // The scale from interface units to pixels here (the interface scale times every scale on
    // the way down).
    Vec2 PixelScale() const { return transform_.scale; }
    float EffectiveAlpha() const;
    // Moves the element so that its pivot lands on a screen point (needs a layout first).
    void SetScreenPosition(Vec2 screenPoint);
    // The pivot's screen point.
    Vec2 ScreenPivot() const;

    // Tells the interface that something the layout reads has changed, so it lays the tree out
    // again before it is next asked where anything is. Visibility, children, texts, the screen
    // and the interface scale mark it themselves, and a changed placement (anchors, pivot,
    // position, size, scale) is seen by comparing with the last layout; an element whose
    // PrepareLayout or ArrangeChildren reads state of its own marks it when that state changes.
    void MarkLayoutDirty();

    // Hooks for controls; the defaults do nothing.
    virtual bool AcceptsPointer() const;
    virtual bool TakesDrag() const;
    virtual bool IsFocusable() const { return false; }
    // A text field being edited: the app then switches on text input and the input method.
    virtual bool WantsTextInput() const { return false; }
    virtual void OnPointerDown(Vec2 /*screen*/) {}
    virtual void OnPointerUp() {}
    // A press and release on the element without a drag in between.
    virtual void OnClick() {}
    virtual void OnBeginDrag(Vec2 /*screen*/) {}
    virtual void OnDrag(Vec2 /*screen*/) {}
    virtual void OnEndDrag() {}
    // Returns whether the element used it.
    virtual bool OnWheel(float /*amount*/) { return false; }
    virtual bool OnKey(const KeyEvent&) { return false; }
    virtual bool OnTextInput(const std::string&) { return false; }
    virtual bool OnTextEditing(const TextEditingEvent&) { return false; }
    // Pad Submit or Enter on the focused element; the default acts as a click.
    virtual void OnSubmit() { OnClick(); }
    virtual void OnFocusChanged(bool /*focused*/) {}
    virtual void OnHidden() {}
    virtual void OnLateUpdate() {}
    // Before the element's rectangle is worked out: an element that fits its content sets its
    // own size here.
    virtual void PrepareLayout() {}
    // After: an element that places its children (a list) sets their placement here.
    virtual void ArrangeChildren() {}
    // Adds what the element itself draws (its children follow).
    virtual void Draw(DrawList&) const {}
    // Adds what the element draws over its children (a list's scroll bar).
    virtual void DrawOverChildren(DrawList&) const {}

    // Called by the interface; each runs the element's hook and then its behaviours'.
    void NotifyPointerEnter();
    void NotifyPointerExit();
    void NotifyPointerDown(Vec2 screen);
    void NotifyPointerUp();
    void NotifyBeginDrag(Vec2 screen);
    void NotifyDrag(Vec2 screen);
    void NotifyEndDrag();
    void NotifyFocusChanged(bool focused);
    void NotifyLateUpdate();

    // The children in drawing order (back to front).
    std::vector<Element*> ChildrenInDrawOrder() const;
    // Whether that is the order they have in the tree (no sorting layer or order puts one ahead
    // of an earlier sibling), as it is for most elements.
    bool ChildrenDrawInTreeOrder() const;

  protected:
    // The colour after the tree's alpha, for drawing.
    Color Faded(Color c) const;
    const struct Theme& theme() const;

  private:
    friend class Interface;
    friend struct PanelAnimator;
    friend struct TreeWalker;

    // What the layout read of the element's placement the last time it placed it.
    struct Placement {
        Vec2 anchorMin;
        Vec2 anchorMax;
        Vec2 pivot;
        Vec2 position;
        Vec2 size;
        Vec2 scale;
        bool operator==(const Placement&) const = default;
    };
    Placement CurrentPlacement() const {
        return {anchorMin, anchorMax, pivot, position, size, scale};
    }

    void Adopt(std::unique_ptr<Element> child);
    void AttachTo(Interface* ui);
    void NotifyHidden();
    // Runs one hook of every behaviour.
    template <typename... Params, typename... Args>
    void Tell(void (Behaviour::*hook)(Element&, Params...), Args... args);

    Interface* ui_ = nullptr;
    Element* parent_ = nullptr;
    std::vector<std::unique_ptr<Element>> children_;
    std::vector<std::unique_ptr<Behaviour>> behaviours_;
    bool visible_ = true;
    int hoverCount_ = 0;
    int pressCount_ = 0;
    UiRect parentRect_;  // the rectangle the element was placed in, in its parent's coordinates
    UiTransform parentTransform_;
    UiRect localRect_;
    UiTransform transform_;
    UiRect screenRect_;
    Placement laidOutWith_;
    TaskHandle hideTask_;  // a closing panel animation that will hide the element
};

template <typename T, typename... Args>
T& Element::Add(std::string childName, Args&&... args) {
    static_assert(std::is_base_of_v<Element, T>);
    auto child = std::make_unique<T>(std::move(childName), std::forward<Args>(args)...);
    T& ref = *child;
    Adopt(std::move(child));
    return ref;
}

template <typename B, typename... Args>
B& Element::AddBehaviour(Args&&... args) {
    static_assert(std::is_base_of_v<Behaviour, B>);
    auto behaviour = std::make_unique<B>(std::forward<Args>(args)...);
    B& ref = *behaviour;
    behaviours_.push_back(std::move(behaviour));
    ref.OnAttach(*this);
    return ref;
}

}  // namespace hexfront
