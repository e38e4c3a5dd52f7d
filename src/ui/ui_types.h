#pragma once
// Plain geometry, draw commands and input events of the interface. Everything here is data: the
// app turns its window events into these events and draws the commands, in order, with SDL.
//
// Screen coordinates are pixels with the origin at the top-left corner and y growing downward.
// Element sizes and offsets are interface units: a unit is `uiScale` pixels on screen.

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "platform/color.h"
#include "platform/hex_grid.h"

namespace hexfront {

class Element;

struct UiRect {
    float x = 0.0f;
    float y = 0.0f;
    float w = 0.0f;
    float h = 0.0f;

    constexpr bool operator==(const UiRect&) const = default;
    float Right() const { return x + w; }
    float Bottom() const { return y + h; }
    Vec2 Centre() const { return {x + w * 0.5f, y + h * 0.5f}; }
    bool IsEmpty() const { return w <= 0.0f || h <= 0.0f; }
    // Half-open on the right and bottom, so two touching elements never both claim a point.
    bool Contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x < x + w && p.y < y + h; }
};

UiRect Intersect(const UiRect& a, const UiRect& b);

// Maps an element's local coordinates (interface units) to screen pixels: a scale per axis and
// an offset; the interface never rotates.
struct UiTransform {
    Vec2 offset;
    Vec2 scale{1.0f, 1.0f};

    Vec2 Apply(Vec2 p) const { return {offset.x + scale.x * p.x, offset.y + scale.y * p.y}; }
    UiRect Apply(const UiRect& r) const;
    // The point whose image is p; a zero scale maps everything onto the offset.
    Vec2 Invert(Vec2 p) const;
    // This transform after `inner`: (this ∘ inner)(p) = this(inner(p)).
    UiTransform Then(const UiTransform& inner) const;
};

// How a pressable control looks right now.
enum class ControlState { Normal, Hover, Pressed, Disabled };

enum class TextAlign { Left, Centre, Right };

enum class DrawKind {
    Rect,      // filled rectangle
    Frame,     // rectangle outline of `thickness` pixels, drawn inside the rectangle
    Image,     // picture by resource name, stretched to the rectangle and tinted by colour
    Text,      // one line of text, vertically centred in the rectangle
    PushClip,  // from here on draw only inside `rect`, within the clip already in force
    PopClip,   // back to the clip before the matching PushClip
};

struct DrawCommand {
    DrawKind kind = DrawKind::Rect;
    UiRect rect;
    Color color;
    float thickness = 0.0f;  // Frame
    std::string image;       // Image
    std::string text;        // Text, UTF-8
    float fontSize = 0.0f;   // Text, pixels
    TextAlign align = TextAlign::Left;
    const Element* source = nullptr;  // the element that asked for it
};

using DrawList = std::vector<DrawCommand>;

// Input, as plain events. Pointer 0 is the mouse; every other id is a finger (or a test driver)
// whose hover ends when it lifts.
inline constexpr int kMousePointer = 0;

enum class PointerButton { Primary, Secondary, Middle };

struct PointerMoveEvent {
    int pointer = kMousePointer;
    Vec2 position;
};
struct PointerDownEvent {
    int pointer = kMousePointer;
    Vec2 position;
    PointerButton button = PointerButton::Primary;
};
struct PointerUpEvent {
    int pointer = kMousePointer;
    Vec2 position;
    PointerButton button = PointerButton::Primary;
};
// Positive `amount` scrolls up (away from the user), in wheel notches.
struct WheelEvent {
    Vec2 position;
    float amount = 0.0f;
};

// The keys the interface uses, the editing shortcuts Undo and Redo (Ctrl+Z; Ctrl+Y or
// Ctrl+Shift+Z), then the keys of a running match (none of them types a character: what a key
// types comes as text).
enum class UiKey {
    Backspace,
    Delete,
    Left,
    Right,
    Up,
    Down,
    Home,
    End,
    Enter,
    Escape,
    Tab,
    Undo,
    Redo,
    Space,
    F10,
    Q,
    E,
    P,
    O,
    H,
    T,
};

struct KeyEvent {
    UiKey key = UiKey::Enter;
    bool shift = false;
};
// Committed text from the keyboard or an input method, UTF-8.
struct TextInputEvent {
    std::string text;
};
// The input method's composition in progress (Chinese and Japanese names): the text not yet
// committed and the caret inside it, in characters. An empty text ends the composition.
struct TextEditingEvent {
    std::string text;
    int cursor = 0;
};

enum class NavAction { Up, Down, Left, Right, Submit, Cancel };

// Game-pad (or keyboard) navigation between focusable elements.
struct NavigateEvent {
    NavAction action = NavAction::Submit;
};

using UiEvent = std::variant<PointerMoveEvent, PointerDownEvent, PointerUpEvent, WheelEvent,
                             KeyEvent, TextInputEvent, TextEditingEvent, NavigateEvent>;

// The game-pad buttons the game's commands are bound to, by the design's names.
enum class PadButton { Jump, Fire1, Fire2, Fire3, LeftBumper, RightBumper, Back };

// A touch gesture on the part of the screen the interface leaves free (the board): one finger
// dragging, one finger flicked away, or two fingers pinching. Positions and deltas in pixels.
enum class GestureKind { Drag, Swipe, Pinch };
struct Gesture {
    GestureKind kind = GestureKind::Drag;
    Vec2 position;       // the finger, or the middle between the two
    Vec2 delta;          // Drag: the move since the last one
    Vec2 velocity;       // Swipe: pixels a second as the finger left the glass
    float scale = 1.0f;  // Pinch: the change of the fingers' distance since the last one
};

}  // namespace hexfront
