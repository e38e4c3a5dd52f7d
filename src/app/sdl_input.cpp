/*
 * Turns one SDL event at a time into at most one AppEvent, appended to the caller's list; events
 * the game has no use for add nothing. Translate does the sorting and the small functions above it
 * map keys, mouse buttons and pad buttons without any state. What must last between events lives
 * in the translator: the open pads, the number given to each finger and the direction the stick
 * was last pushed. A pad's arrival has to pass through Translate, since that is where the pad is
 * opened and SDL starts to report its buttons and sticks.
 */
#include "app/sdl_input.h"

#include <string>

#include "platform/log.h"
#include "ui/interface.h"

namespace hexfront {
namespace {

// Undo and redo are settled before the switch: Ctrl+Z undoes, while Ctrl+Y and Ctrl+Shift+Z redo.
// Z and Y without Ctrl give nothing. The other keys ignore the modifiers, so Ctrl+Q still comes
// out as Q.
std::optional<UiKey> KeyOf(SDL_Keycode key, Uint16 mod) {
    if ((mod & KMOD_CTRL) != 0 && (key == SDLK_z || key == SDLK_y)) {
        return key == SDLK_y || (mod & KMOD_SHIFT) != 0 ? UiKey::Redo : UiKey::Undo;
    }
    switch (key) {
        case SDLK_BACKSPACE:
            return UiKey::Backspace;
        case SDLK_DELETE:
            return UiKey::Delete;
        case SDLK_LEFT:
            return UiKey::Left;
        case SDLK_RIGHT:
            return UiKey::Right;
        case SDLK_UP:
            return UiKey::Up;
        case SDLK_DOWN:
            return UiKey::Down;
        case SDLK_HOME:
            return UiKey::Home;
        case SDLK_END:
            return UiKey::End;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return UiKey::Enter;
        case SDLK_ESCAPE:
            return UiKey::Escape;
        case SDLK_TAB:
            return UiKey::Tab;
        case SDLK_SPACE:
            return UiKey::Space;
        case SDLK_F10:
            return UiKey::F10;
        case SDLK_q:
            return UiKey::Q;
        case SDLK_e:
            return UiKey::E;
        case SDLK_p:
            return UiKey::P;
        case SDLK_o:
            return UiKey::O;
        case SDLK_h:
            return UiKey::H;
        case SDLK_t:
            return UiKey::T;
        default:
            return std::nullopt;
    }
}

std::optional<PointerButton> ButtonOf(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT:
            return PointerButton::Primary;
        case SDL_BUTTON_RIGHT:
            return PointerButton::Secondary;
        case SDL_BUTTON_MIDDLE:
            return PointerButton::Middle;
        default:
            return std::nullopt;
    }
}

// Navigation and button are filled in independently, so A carries both Submit and Fire1, the d-pad
// only a direction and Start only Jump. A release carries the same values as its press, so the
// receiver must look at `released` before acting. A button without a case gives an event with both
// left empty.
PadEvent PadEventOf(Uint8 button, bool released) {
    PadEvent pad;
    pad.released = released;
    switch (button) {
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            pad.navigation = NavAction::Up;
            break;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            pad.navigation = NavAction::Down;
            break;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            pad.navigation = NavAction::Left;
            break;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            pad.navigation = NavAction::Right;
            break;
        case SDL_CONTROLLER_BUTTON_A:
            pad.navigation = NavAction::Submit;
            pad.button = PadButton::Fire1;
            break;
        case SDL_CONTROLLER_BUTTON_B:
            pad.navigation = NavAction::Cancel;
            pad.button = PadButton::Jump;
            break;
        case SDL_CONTROLLER_BUTTON_START:
            pad.button = PadButton::Jump;
            break;
        case SDL_CONTROLLER_BUTTON_X:
            pad.button = PadButton::Fire3;
            break;
        case SDL_CONTROLLER_BUTTON_Y:
            pad.button = PadButton::Fire2;
            break;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            pad.button = PadButton::LeftBumper;
            break;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            pad.button = PadButton::RightBumper;
            break;
        case SDL_CONTROLLER_BUTTON_BACK:
            pad.button = PadButton::Back;
            break;
        default:
            break;
    }
    return pad;
}

}  // namespace

// The translator owns the pads it opened, so it must be destroyed while SDL's game controller
// support is still running.
InputTranslator::~InputTranslator() {
    for (auto& [id, pad] : pads_) {
        SDL_GameControllerClose(pad);
    }
}

// Gives each finger on the screen a small pointer number that stays the same until it lifts. With
// fingers 1 and 2 down, lifting the first and adding another gives 3, not 1, because counting
// starts over only when no finger is left; this assumes none of these is the skipped number.
int InputTranslator::PointerOfFinger(SDL_FingerID finger, bool lifting) {
    auto found = fingers_.find(finger);
    if (found == fingers_.end()) {
        // Finger pointers count from 1 and skip the number the test driver uses.
        if (nextFinger_ == Interface::kDriverPointer) {
            ++nextFinger_;
        }
        found = fingers_.emplace(finger, nextFinger_++).first;
    }
    // Read before the erase below, which makes `found` invalid.
    const int pointer = found->second;
    if (lifting) {
        fingers_.erase(found);
        if (fingers_.empty()) {
            nextFinger_ = 1;
        }
    }
    return pointer;
}

void InputTranslator::StickMoved(Uint8 axis, Sint16 value, std::vector<AppEvent>& out) {
    if (axis != SDL_CONTROLLER_AXIS_LEFTX && axis != SDL_CONTROLLER_AXIS_LEFTY) {
        return;
    }
    // Past half way the stick moves once; it must come back near the middle to move again.
    constexpr int kPush = 16000;
    constexpr int kRest = 9000;
    int& held = axis == SDL_CONTROLLER_AXIS_LEFTX ? stickX_ : stickY_;
    const int direction = value > kPush ? 1 : value < -kPush ? -1 : 0;
    // Between the two limits the held direction stays as it is, so a trembling stick does not
    // repeat. Going 17000, 12000, 18000 moves once; going 17000, 5000, 17000 moves twice.
    if (direction == 0) {
        if (value < kRest && value > -kRest) {
            held = 0;
        }
        return;
    }
    // Only the same direction is held back. A swing straight from 17000 to -17000 moves the other
    // way at once, without a rest in between.
    if (direction == held) {
        return;
    }
    held = direction;
    // The stick sends presses only; coming back to the middle adds no release event.
    PadEvent pad;
    if (axis == SDL_CONTROLLER_AXIS_LEFTX) {
        pad.navigation = direction > 0 ? NavAction::Right : NavAction::Left;
    } else {
        // SDL counts the vertical axis downwards, so a positive value means down.
        pad.navigation = direction > 0 ? NavAction::Down : NavAction::Up;
    }
    out.emplace_back(pad);
}

void InputTranslator::Translate(const SDL_Event& event, float density, Vec2 drawable,
                                std::vector<AppEvent>& out) {
    // Mouse positions come in window units: at a density of 2, the point 100, 50 becomes 200, 100.
    auto at = [density](int x, int y) {
        return Vec2{static_cast<float>(x) * density, static_cast<float>(y) * density};
    };
    switch (event.type) {
        case SDL_QUIT:
            out.emplace_back(QuitEvent{});
            break;
        case SDL_MOUSEMOTION:
            // SDL can also report a touch as mouse movement under this id. Passing that on would
            // make one finger act as two pointers.
            if (event.motion.which != SDL_TOUCH_MOUSEID) {
                out.emplace_back(
                    UiEvent{PointerMoveEvent{kMousePointer, at(event.motion.x, event.motion.y)}});
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const std::optional<PointerButton> button = ButtonOf(event.button.button);
            if (!button || event.button.which == SDL_TOUCH_MOUSEID) {
                break;  // fingers come as finger events
            }
            const Vec2 p = at(event.button.x, event.button.y);
            if (event.type == SDL_MOUSEBUTTONDOWN) {
                out.emplace_back(UiEvent{PointerDownEvent{kMousePointer, p, *button}});
            } else {
                out.emplace_back(UiEvent{PointerUpEvent{kMousePointer, p, *button}});
            }
            break;
        }
        case SDL_MOUSEWHEEL: {
            int x = 0;
            int y = 0;
            // The position is where the mouse is now, in window units like the other mouse events,
            // so it goes through `at` as well.
            SDL_GetMouseState(&x, &y);
            float amount = event.wheel.preciseY;
            // With a flipped wheel SDL reports the opposite sign; turning it back gives the same
            // amount for both settings.
            if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) {
                amount = -amount;
            }
            out.emplace_back(UiEvent{WheelEvent{at(x, y), amount}});
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Finger positions are fractions of the window, so they are scaled by the drawable's
            // size and not by the density: 0.5 across 1920 pixels is 960.
            const Vec2 p{event.tfinger.x * drawable.x, event.tfinger.y * drawable.y};
            // To be called once per event, since a lifting finger gives up its number here; the up
            // event below still uses the returned value.
            const int pointer = PointerOfFinger(event.tfinger.fingerId, event.type == SDL_FINGERUP);
            if (event.type == SDL_FINGERDOWN) {
                out.emplace_back(UiEvent{PointerDownEvent{pointer, p, PointerButton::Primary}});
            } else if (event.type == SDL_FINGERMOTION) {
                out.emplace_back(UiEvent{PointerMoveEvent{pointer, p}});
            } else {
                out.emplace_back(UiEvent{PointerUpEvent{pointer, p, PointerButton::Primary}});
            }
            break;
        }
        // The order of the values in UiKey matters here: those before Space are passed on with
        // every repeat, Space and those after it only on the first press. A new key has to be
        // placed with that in mind.
        case SDL_KEYDOWN:
            // A held key of the match (Space ends the turn) acts once, not on every repeat.
            if (const std::optional<UiKey> key = KeyOf(event.key.keysym.sym, event.key.keysym.mod);
                key && (event.key.repeat == 0 || *key < UiKey::Space)) {
                out.emplace_back(UiEvent{KeyEvent{*key, (event.key.keysym.mod & KMOD_SHIFT) != 0}});
            }
            break;
        case SDL_TEXTINPUT:
            out.emplace_back(UiEvent{TextInputEvent{event.text.text}});
            break;
        case SDL_TEXTEDITING:
            out.emplace_back(UiEvent{TextEditingEvent{event.edit.text, event.edit.start}});
            break;
        case SDL_CONTROLLERDEVICEADDED:
            if (SDL_GameController* pad = SDL_GameControllerOpen(event.cdevice.which)) {
                // On arrival `which` is a device index, but on removal it is the instance id, so
                // the pads are filed under the instance id to be found again.
                pads_[SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad))] = pad;
                Log::Info(std::string("Game pad: ") + SDL_GameControllerName(pad));
            }
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            if (const auto found = pads_.find(event.cdevice.which); found != pads_.end()) {
                SDL_GameControllerClose(found->second);
                // Without this the destructor would close the same pad a second time.
                pads_.erase(found);
            }
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            out.emplace_back(
                PadEventOf(event.cbutton.button, event.type == SDL_CONTROLLERBUTTONUP));
            break;
        case SDL_CONTROLLERAXISMOTION:
            StickMoved(event.caxis.axis, event.caxis.value, out);
            break;
        default:
            break;
    }
}

}  // namespace hexfront
