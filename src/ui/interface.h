#pragma once
// The interface as a whole: the element tree and an overlay above it (drop-down lists and
// tooltips), the screen size and the interface scale, layout, hit testing, pointer, key, text
// and game-pad input, focus, and the draw list the app paints each frame.
//
// Each frame the app feeds the frame's events, ticks the scheduler, calls LateUpdate and then
// draws BuildDrawList(). Tests and end-to-end drivers find elements by name and Press them.
//
// The tree is laid out again only when something it reads changed since the last layout (see
// Element::MarkLayoutDirty): events, the after-frame work and the draw list ask for a layout,
// and an unchanged tree keeps the one it has.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/result.h"
#include "platform/task.h"
#include "ui/element.h"
#include "ui/text_layout.h"
#include "ui/theme.h"
#include "ui/ui_types.h"

namespace hexfront {

class Interface {
  public:
    // The lowest and highest interface scale the layout accepts.
    static constexpr float kMinScale = 0.25f;
    static constexpr float kMaxScale = 4.0f;
    // Pixels a finger may travel on a button inside a draggable before the press becomes a drag.
    static constexpr float kDragThreshold = 10.0f;
    // The pointer id Press uses, so a driver never disturbs the mouse's hover.
    static constexpr int kDriverPointer = 1000;

    Interface(Scheduler& scheduler, const TextMeasurer& measurer, Theme theme = Theme{});
    ~Interface();
    Interface(const Interface&) = delete;
    Interface& operator=(const Interface&) = delete;

    Scheduler& scheduler() const { return scheduler_; }
    const TextMeasurer& measurer() const { return measurer_; }
    const Theme& theme() const { return theme_; }

    // The game's panels live under the root; the overlay draws in front of everything.
    Element& root() { return *root_; }
    Element& overlay() { return *overlay_; }

    void SetScreenSize(float width, float height);
    Vec2 ScreenSize() const { return screen_; }
    // The size of the interface area in interface units.
    Vec2 AreaSize() const;
    // A scale outside [kMinScale, kMaxScale] (or not a number) is refused with a warning and the
    // scale stays as it was.
    Status SetScale(float uiScale);
    // The scale in effect: the one set, made smaller when the area would fall short of the
    // minimum area.
    float Scale() const { return scale_; }
    // The smallest area, in interface units, the screens were laid out for: on a window too
    // small for it at the chosen scale the interface is drawn smaller rather than cut off.
    // Nothing is kept by default.
    void SetMinimumArea(Vec2 area);

    // Sorting layers in drawing order; an element's unknown layer sorts as the first.
    void SetSortingLayers(std::vector<std::string> layers);
    int SortingLayerRank(std::string_view layer) const;
    bool HasSortingLayer(std::string_view layer) const;

    // Finds an element by path: the first segment names an element anywhere (the root's tree
    // first, then the overlay, depth first), each further segment a direct child of the one
    // before. "options", "optionsPanel/video/vsync".
    Element* Find(std::string_view path);
    template <typename T>
    T* FindAs(std::string_view path) {
        return dynamic_cast<T*>(Find(path));
    }

    // Presses and releases the element at its centre with a pointer of its own, the way a finger
    // would: it fails when the element is missing, hidden, disabled or covered by another.
    Status Press(std::string_view path);

    // Layout: every element's screen rectangle from its placement and the scales, now.
    void Layout();
    // Lays out only when something changed since the last layout; returns whether it did.
    bool LayoutIfChanged();
    void MarkLayoutDirty() { layoutDirty_ = true; }
    // How many times the tree has been laid out.
    int LayoutCount() const { return layoutCount_; }

    // The frontmost shown element under a screen point that takes pointer input, honouring
    // visibility, "blocks pointer" and clipping; null for none.
    Element* HitTest(Vec2 screen);
    // Whether a pointer is over a part of the interface that blocks it (the board then ignores
    // it).
    bool IsPointerOverInterface(int pointer = kMousePointer);
    std::optional<Vec2> PointerPosition(int pointer = kMousePointer) const;
    // Where the pointer (the mouse or the last finger) was last seen, in pixels.
    Vec2 LastPointerPosition() const { return lastPointer_; }

    // Input; each returns whether the interface used the event.
    bool Handle(const UiEvent& event);
    bool PointerMove(int pointer, Vec2 position);
    bool PointerDown(int pointer, Vec2 position, PointerButton button = PointerButton::Primary);
    bool PointerUp(int pointer, Vec2 position, PointerButton button = PointerButton::Primary);
    bool Wheel(Vec2 position, float amount);
    bool Key(const KeyEvent& event);
    bool TextInput(const std::string& text);
    bool TextEditing(const TextEditingEvent& event);
    bool Navigate(NavAction action);

    // Focus: the element that receives keys, text and Submit.
    Element* Focused() const { return focused_; }
    void SetFocus(Element* element);
    // Whether the focus outline shows: after the keyboard or game pad moved the focus, not after a
    // press with the pointer.
    bool FocusVisible() const { return focusVisible_; }
    // Whether the app should have text input (and the input method) switched on, and where the
    // input method's candidate window belongs.
    bool WantsTextInput() const;
    std::optional<UiRect> TextInputRect() const;

    // The one open pop-up (a drop-down's list); pressing outside it closes it.
    void OpenPopup(Element& owner, Element& popup);
    void ClosePopup();
    Element* Popup() const { return popup_; }

    // After the frame's other work: followers move to the pointer, tooltips stay on screen.
    void LateUpdate();

    // What to draw, back to front.
    DrawList BuildDrawList();

  private:
    friend class Element;

    struct PointerState {
        Vec2 position;
        bool down = false;
        Vec2 downPosition;
        std::vector<Element*> hoverChain;  // the element under the pointer and its ancestors
        Element* pressTarget = nullptr;
        Element* dragTarget = nullptr;
        bool dragging = false;
    };

    // Lays out, records where the pointer is and finds what it is over.
    PointerState& Track(int pointer, Vec2 position, Element*& hit);
    void UpdateHover(PointerState& pointer, Element* hit);
    void ReleasePress(PointerState& pointer);
    void Refit();
    // The element and every visible descendant were hidden, or the element is being destroyed.
    void Forget(Element& element, bool destroyed);
    std::vector<Element*> Focusables();
    Element* NearestInDirection(NavAction action);
    bool Cancel();

    Scheduler& scheduler_;
    const TextMeasurer& measurer_;
    Theme theme_;
    Vec2 screen_{1920.0f, 1080.0f};
    float scale_ = 1.0f;
    float chosenScale_ = 1.0f;
    Vec2 minimumArea_;
    std::vector<std::string> sortingLayers_;
    std::map<int, PointerState> pointers_;
    Vec2 lastPointer_;
    Element* focused_ = nullptr;
    bool focusVisible_ = false;
    Element* popup_ = nullptr;
    Element* popupOwner_ = nullptr;
    bool shuttingDown_ = false;
    bool layoutDirty_ = true;
    int layoutCount_ = 0;
    // Last, so the trees go first and their elements can still unregister.
    std::unique_ptr<Element> root_;
    std::unique_ptr<Element> overlay_;
};

}  // namespace hexfront
