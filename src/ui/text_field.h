#pragma once
// A one-line text field for names. It takes committed text from the keyboard or an input method
// and shows the input method's composition (Chinese and Japanese names) underlined at the caret
// until it is committed.

#include <cstddef>
#include <functional>
#include <string>

#include "ui/element.h"

namespace hexfront {

class TextField : public Element {
  public:
    explicit TextField(std::string elementName, std::string text = {});

    std::function<void(const std::string&)> onValueChanged;
    // Enter, or the pad's Submit; the field then lets the focus go.
    std::function<void(const std::string&)> onSubmit;
    std::string placeholder;
    std::size_t maxLength = 0;  // characters; 0 for no limit
    float fontSize = 0.0f;      // interface units; 0 for the theme's body size

    // Line breaks and other control characters are dropped, and the text is cut to maxLength.
    void SetText(const std::string& text);
    const std::string& GetText() const { return text_; }
    const std::string& Composition() const { return composition_; }
    // The caret, as a byte offset into the text (always on a character boundary).
    std::size_t Caret() const { return caret_; }
    // What the field shows: the text with the composition at the caret.
    std::string DisplayText() const;

    bool AcceptsPointer() const override { return true; }
    bool IsFocusable() const override { return true; }
    bool WantsTextInput() const override { return IsFocused(); }
    void OnPointerDown(Vec2 screen) override;
    bool OnKey(const KeyEvent& event) override;
    bool OnTextInput(const std::string& text) override;
    bool OnTextEditing(const TextEditingEvent& event) override;
    void OnSubmit() override;
    void OnFocusChanged(bool focused) override;
    void Draw(DrawList& out) const override;

  private:
    float PixelFont() const;
    UiRect Inner() const;
    // How far the text is shifted left so the caret stays in view, in pixels.
    float ScrollFor(float caretX) const;
    void Changed();

    std::string text_;
    std::string composition_;
    int compositionCursor_ = 0;  // characters into the composition
    std::size_t caret_ = 0;
};

}  // namespace hexfront
