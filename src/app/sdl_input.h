#pragma once
// SDL's events as the game's plain input: mouse and fingers as pointers (window units turned into
// drawable pixels), the keys the interface knows, committed and composing text, the wheel, and
// the game pad: the d-pad and left stick move between controls, A submits and B cancels, and the
// design's buttons are reported by name ("Fire1" A, "Jump" B or Start, "Fire3" X, "LeftBumper"
// and "RightBumper" the shoulder buttons, "Back" the back or select button).

#include <SDL.h>

#include <map>
#include <optional>
#include <variant>
#include <vector>

#include "ui/ui_types.h"

namespace hexfront {

// A pad button: its interface action (tried first, on press) and the design's name (told to the
// scene on release when the interface did not use the press).
struct PadEvent {
    std::optional<NavAction> navigation;
    std::optional<PadButton> button;
    bool released = false;
};

struct QuitEvent {};

using AppEvent = std::variant<UiEvent, PadEvent, QuitEvent>;

class InputTranslator {
  public:
    InputTranslator() = default;
    ~InputTranslator();
    InputTranslator(const InputTranslator&) = delete;
    InputTranslator& operator=(const InputTranslator&) = delete;

    // `density` is drawable pixels per window unit; `drawable` the drawable's size in pixels.
    void Translate(const SDL_Event& event, float density, Vec2 drawable,
                   std::vector<AppEvent>& out);

  private:
    int PointerOfFinger(SDL_FingerID finger, bool lifting);
    void StickMoved(Uint8 axis, Sint16 value, std::vector<AppEvent>& out);

    std::map<SDL_JoystickID, SDL_GameController*> pads_;
    std::map<SDL_FingerID, int> fingers_;
    int nextFinger_ = 1;
    // Which way the left stick points now, per axis: -1, 0 or 1.
    int stickX_ = 0;
    int stickY_ = 0;
};

}  // namespace hexfront
