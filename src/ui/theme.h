#pragma once
// The look of the whole game's interface: one palette (dark field green and steel, brass frames,
// an amber accent for focus and values), the states of buttons, the font sizes and the spacing.
//
// Sizes are interface units. The interface scale is 0.5 on a laptop of 1366 pixels and 1.0 from
// 1920 pixels up, so the sizes are chosen to read well at half size: the smallest text is 28
// units, 14 pixels on the laptop, and a 4K screen at scale 1.0 gets the same physical size as a
// 1080p screen at half scale.

#include <string>

#include "ui/ui_types.h"

namespace hexfront {

struct BoxLook {
    Color fill;
    Color border;
    Color text;
};

struct Theme {
    // Text
    Color text{0.93f, 0.91f, 0.84f, 1.0f};
    Color textMuted{0.66f, 0.67f, 0.62f, 1.0f};
    Color accent{0.91f, 0.68f, 0.22f, 1.0f};

    float fontSmall = 28.0f;
    float fontBody = 34.0f;
    float fontHeading = 44.0f;
    float fontTitle = 64.0f;

    // Panels and frames
    BoxLook panel{{0.10f, 0.12f, 0.11f, 0.94f}, {0.58f, 0.51f, 0.32f, 1.0f}, text};
    float borderWidth = 3.0f;

    // Buttons, and every pressable control, by state
    BoxLook buttonNormal{{0.20f, 0.25f, 0.21f, 1.0f}, {0.43f, 0.47f, 0.38f, 1.0f}, text};
    BoxLook buttonHover{{0.27f, 0.33f, 0.26f, 1.0f}, {0.72f, 0.64f, 0.40f, 1.0f}, text};
    BoxLook buttonPressed{{0.13f, 0.16f, 0.13f, 1.0f}, {0.91f, 0.68f, 0.22f, 1.0f}, accent};
    BoxLook buttonDisabled{
        {0.17f, 0.18f, 0.17f, 0.75f}, {0.28f, 0.29f, 0.27f, 1.0f}, {0.48f, 0.49f, 0.46f, 1.0f}};
    Color focusOutline = accent;
    float focusOutlineWidth = 4.0f;

    // Sliders and switches
    Color trackEmpty{0.06f, 0.07f, 0.06f, 1.0f};
    Color trackFilled = accent;
    Color knob{0.86f, 0.84f, 0.76f, 1.0f};
    float trackThickness = 12.0f;
    float knobSize = 40.0f;
    float switchKnobTravel = 30.0f;  // the knob sits this far right of centre when on

    // Text fields
    BoxLook field{{0.05f, 0.06f, 0.05f, 1.0f}, {0.43f, 0.47f, 0.38f, 1.0f}, text};
    Color placeholder = textMuted;
    Color caret = accent;
    float caretWidth = 3.0f;
    float compositionUnderline = 3.0f;

    // Lists, drop-downs and tooltips
    BoxLook list{{0.08f, 0.10f, 0.09f, 0.98f}, {0.58f, 0.51f, 0.32f, 1.0f}, text};
    Color listItemHover{0.27f, 0.33f, 0.26f, 1.0f};
    Color listItemSelected{0.36f, 0.31f, 0.16f, 1.0f};
    Color scrollbar{0.58f, 0.51f, 0.32f, 0.8f};
    float scrollbarWidth = 10.0f;
    BoxLook tooltip{{0.04f, 0.05f, 0.04f, 0.95f}, {0.58f, 0.51f, 0.32f, 1.0f}, text};
    float tooltipMaxWidth = 720.0f;

    // Spacing
    float padding = 16.0f;
    float spacing = 12.0f;
    float controlHeight = 72.0f;
    float listItemHeight = 64.0f;
    float wheelStep = 96.0f;  // units scrolled by one wheel notch

    // Icons (SVG pictures under assets/ui)
    std::string iconCheck = "ui/check.svg";
    std::string iconArrowDown = "ui/arrow_down.svg";
    std::string iconClose = "ui/close.svg";

    const BoxLook& Button(ControlState state) const;
};

// The smallest font the theme uses; text below 12 pixels stops being legible on any screen.
float SmallestFont(const Theme& theme);

}  // namespace hexfront
