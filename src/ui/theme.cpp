/*
 * Looks up a button's colours by its state and finds the smallest of the theme's font sizes.
 */
#include "ui/theme.h"

#include <algorithm>

namespace hexfront {

const BoxLook& Theme::Button(ControlState state) const {
    switch (state) {
        case ControlState::Hover:
            return buttonHover;
        case ControlState::Pressed:
            return buttonPressed;
        case ControlState::Disabled:
            return buttonDisabled;
        case ControlState::Normal:
            break;
    }
    // Shared by Normal and by a value outside the enumerators.
    return buttonNormal;
}

float SmallestFont(const Theme& theme) {
    return std::min({theme.fontSmall, theme.fontBody, theme.fontHeading, theme.fontTitle});
}

}  // namespace hexfront
