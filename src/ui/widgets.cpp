/*
 * Turns the basic controls into draw commands, appended to a list that is drawn in order, so
 * whatever is pushed later lies on top. A control reads its rectangle in screen pixels and its
 * look from the theme, whose sizes are interface units and are multiplied by PixelScale first.
 * Button and Toggle pick their colours by control state and push the focus outline last. Text is
 * measured and wrapped at the same pixel size it is drawn with, so its lines break where the
 * measurer says they fit.
 */
#include "ui/widgets.h"

#include <algorithm>
#include <limits>

#include "ui/interface.h"
#include "ui/theme.h"

namespace hexfront {

// Takes final colours and a border width in pixels, so callers fade and scale beforehand. The
// frame is left out when its width or alpha is zero.
void DrawBox(DrawList& out, const Element& source, const UiRect& rect, Color fill, Color border,
             float borderPixels) {
    DrawCommand box;
    box.kind = DrawKind::Rect;
    box.rect = rect;
    box.color = fill;
    box.source = &source;
    out.push_back(box);
    if (borderPixels > 0.0f && border.a > 0.0f) {
        DrawCommand frame = box;
        frame.kind = DrawKind::Frame;
        frame.color = border;
        frame.thickness = borderPixels;
        out.push_back(frame);
    }
}

void DrawFocus(DrawList& out, const Element& source, const Theme& theme) {
    if (!source.IsFocused() || source.ui() == nullptr || !source.ui()->FocusVisible()) {
        return;
    }
    const float px = theme.focusOutlineWidth * source.PixelScale().x;
    const UiRect r = source.ScreenRect();
    DrawCommand frame;
    frame.kind = DrawKind::Frame;
    // A Frame is drawn inside its rectangle, so growing it by px on each side puts the outline
    // just around the element: 100 pixels wide with px 4 becomes 108.
    frame.rect = {r.x - px, r.y - px, r.w + 2.0f * px, r.h + 2.0f * px};
    frame.color = theme.focusOutline;
    frame.color.a *= source.EffectiveAlpha();
    frame.thickness = px;
    frame.source = &source;
    out.push_back(frame);
}

Panel::Panel(std::string elementName) : Element(std::move(elementName)) {}

void Panel::Draw(DrawList& out) const {
    if (!drawFrame) {
        return;
    }
    const Theme& t = theme();
    Color fill = t.panel.fill;
    // The panel's own colour tints the fill channel by channel, and white leaves it unchanged; the
    // border is not tinted.
    fill = {fill.r * color.r, fill.g * color.g, fill.b * color.b, fill.a * color.a};
    DrawBox(out, *this, ScreenRect(), Faded(fill), Faded(t.panel.border),
            t.borderWidth * PixelScale().x);
}

Image::Image(std::string elementName, std::string imageName)
    : Element(std::move(elementName)), image(std::move(imageName)) {}

void Image::Draw(DrawList& out) const {
    if (image.empty()) {
        return;
    }
    DrawCommand cmd;
    cmd.kind = DrawKind::Image;
    cmd.rect = ScreenRect();
    cmd.color = Faded(color);
    cmd.image = image;
    cmd.source = this;
    out.push_back(cmd);
}

Text::Text(std::string elementName, std::string text)
    : Element(std::move(elementName)), text_(std::move(text)) {
    blocksPointer = false;
    color = Theme{}.text;
}

void Text::SetText(std::string text) {
    // Setting the same text again does not cause a new layout.
    if (text != text_) {
        text_ = std::move(text);
        MarkLayoutDirty();
    }
}

float Text::FontSize() const {
    return fontSize > 0.0f ? fontSize : theme().fontBody;
}

std::vector<std::string> Text::Lines() const {
    if (ui() == nullptr) {
        // Without an interface there is no measurer, so the text comes back whole, line breaks
        // included.
        return {text_};
    }
    const float px = FontSize() * PixelScale().y;
    // With wrapping off the limit is the largest float, so in practice only line breaks in the
    // text split it.
    const float width = wrap ? ScreenRect().w : std::numeric_limits<float>::max();
    return WrapText(ui()->measurer(), text_, px, width);
}

void Text::Draw(DrawList& out) const {
    if (text_.empty() || ui() == nullptr) {
        return;
    }
    const float px = FontSize() * PixelScale().y;
    const float lineHeight = ui()->measurer().LineHeight(px);
    const std::vector<std::string> lines = Lines();
    const UiRect r = ScreenRect();
    // Centres the block of lines: three lines of 20 pixels in a height of 100 start 20 below the
    // top. A block taller than the rectangle starts above it and overflows equally at both ends.
    float y = r.y + (r.h - lineHeight * static_cast<float>(lines.size())) * 0.5f;
    for (const std::string& line : lines) {
        DrawCommand cmd;
        cmd.kind = DrawKind::Text;
        cmd.rect = {r.x, y, r.w, lineHeight};
        cmd.color = Faded(color);
        cmd.text = line;
        cmd.fontSize = px;
        cmd.align = align;
        cmd.source = this;
        out.push_back(cmd);
        y += lineHeight;
    }
}

Button::Button(std::string elementName, std::string labelText) : Element(std::move(elementName)) {
    // 288 by 72 units, taken from a default Theme rather than from theme().
    size = {Theme{}.controlHeight * 4.0f, Theme{}.controlHeight};
    label_ = &Add<Text>("label", std::move(labelText));
    label_->anchorMin = {0.0f, 0.0f};
    label_->anchorMax = {1.0f, 1.0f};
    label_->size = {-2.0f * Theme{}.padding, 0.0f};
}

void Button::OnClick() {
    if (onClick) {
        onClick();
    }
}

void Button::Draw(DrawList& out) const {
    const Theme& t = theme();
    const BoxLook& look = t.Button(State());
    // The label follows the state (greyed when disabled, amber while pressed).
    label_->color = look.text;
    if (drawFrame) {
        DrawBox(out, *this, ScreenRect(), Faded(look.fill), Faded(look.border),
                t.borderWidth * PixelScale().x);
    }
    if (!icon.empty()) {
        const UiRect r = ScreenRect();
        // The icon is a centred square, so a wide button does not stretch it: 288 by 72 pixels
        // gives a side of 43.2.
        const float side = std::min(r.w, r.h) * 0.6f;
        DrawCommand cmd;
        cmd.kind = DrawKind::Image;
        cmd.rect = {r.x + (r.w - side) * 0.5f, r.y + (r.h - side) * 0.5f, side, side};
        cmd.color = Faded(look.text);
        cmd.image = icon;
        cmd.source = this;
        out.push_back(cmd);
    }
    DrawFocus(out, *this, t);
}

Toggle::Toggle(std::string elementName, bool on) : Element(std::move(elementName)), on_(on) {
    size = {Theme{}.controlHeight * 1.8f, Theme{}.controlHeight * 0.8f};
}

// The new value is stored before the callback runs, so a handler that sets the same value again
// returns at once instead of recursing. With notify false the change is silent.
void Toggle::SetIsOn(bool on, bool notify) {
    if (on == on_) {
        return;
    }
    on_ = on;
    if (notify && onValueChanged) {
        onValueChanged(on_);
    }
}

float Toggle::KnobOffset() const {
    const float travel = theme().switchKnobTravel;
    // In interface units: -30 when on and 30 when off with the default travel.
    return on_ ? -travel : travel;
}

void Toggle::Draw(DrawList& out) const {
    const Theme& t = theme();
    const BoxLook& look = t.Button(State());
    // A disabled toggle keeps the empty track even when on; the knob's side still shows the value.
    const Color fill = IsEnabled() && on_ ? t.trackFilled : t.trackEmpty;
    DrawBox(out, *this, ScreenRect(), Faded(fill), Faded(look.border),
            t.borderWidth * PixelScale().x);
    const UiRect r = ScreenRect();
    // At scale 1 the default height of 57.6 allows 46.08, so the theme's 40 applies; below a
    // height of 50 the knob shrinks with the track.
    const float knob = std::min(r.h * 0.8f, t.knobSize * PixelScale().y);
    const Vec2 c = r.Centre();
    // The offset keeps the options' own convention (negative when on); on screen the knob goes
    // to the right and the track lights up when on, the way switches read everywhere.
    const float x = c.x - KnobOffset() * PixelScale().x - knob * 0.5f;
    DrawBox(out, *this, {x, c.y - knob * 0.5f, knob, knob}, Faded(IsEnabled() ? t.knob : look.text),
            Faded(look.border), t.borderWidth * PixelScale().x * 0.5f);
    DrawFocus(out, *this, t);
}

}  // namespace hexfront
