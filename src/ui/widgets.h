#pragma once
// The basic elements: a framed panel, a picture, a text, a button and an on/off switch.

#include <functional>
#include <string>

#include "ui/element.h"

namespace hexfront {

// A framed background for a group of elements; it blocks the pointer so presses on it never
// reach the board.
class Panel : public Element {
  public:
    explicit Panel(std::string elementName);
    bool drawFrame = true;
    void Draw(DrawList& out) const override;
};

// A picture by resource name, stretched to the element and tinted by its colour.
class Image : public Element {
  public:
    explicit Image(std::string elementName, std::string imageName = {});
    std::string image;
    void Draw(DrawList& out) const override;
};

// Text, laid out in lines inside the element (the app draws each line). It lets the pointer
// through. The localization of the front end fills it with SetText.
class Text : public Element {
  public:
    explicit Text(std::string elementName, std::string text = {});

    void SetText(std::string text);
    const std::string& GetText() const { return text_; }

    float fontSize = 0.0f;  // interface units; 0 for the theme's body size
    TextAlign align = TextAlign::Centre;
    bool wrap = false;  // break into lines at the element's width

    float FontSize() const;
    // The lines as laid out at the last layout's scale.
    std::vector<std::string> Lines() const;
    void Draw(DrawList& out) const override;

  private:
    std::string text_;
};

// A framed, pressable control with a text child named "label".
class Button : public Element {
  public:
    explicit Button(std::string elementName, std::string labelText = {});

    std::function<void()> onClick;
    std::string icon;  // optional picture drawn in the middle
    bool drawFrame = true;

    Text& label() const { return *label_; }

    bool AcceptsPointer() const override { return true; }
    bool IsFocusable() const override { return true; }
    void OnClick() override;
    void Draw(DrawList& out) const override;

  private:
    Text* label_;
};

// An on/off switch. Its knob sits left of centre when on and right of it when off.
class Toggle : public Element {
  public:
    explicit Toggle(std::string elementName, bool on = false);

    std::function<void(bool)> onValueChanged;

    bool IsOn() const { return on_; }
    // Sets the state; `notify` false for a page that only shows a stored value.
    void SetIsOn(bool on, bool notify = true);
    // The knob's offset from the centre, interface units.
    float KnobOffset() const;

    bool AcceptsPointer() const override { return true; }
    bool IsFocusable() const override { return true; }
    void OnClick() override { SetIsOn(!on_); }
    void Draw(DrawList& out) const override;

  private:
    bool on_;
};

// Shared drawing helpers for the controls.
void DrawBox(DrawList& out, const Element& source, const UiRect& rect, Color fill, Color border,
             float borderPixels);
void DrawFocus(DrawList& out, const Element& source, const Theme& theme);

}  // namespace hexfront
