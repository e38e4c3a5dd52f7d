/*
 * Edits one line of UTF-8 text, with the caret held as a byte offset. Committed text arrives
 * through OnTextInput and goes into text_; text still being composed arrives through OnTextEditing
 * and stays in composition_, which is only shown at the caret. User edits report through Changed.
 * Drawing and pointer presses both derive the sideways scroll from the caret, so no scroll
 * position is stored.
 */
#include "ui/text_field.h"

#include <algorithm>

#include "ui/interface.h"
#include "ui/text_layout.h"
#include "ui/theme.h"
#include "ui/widgets.h"

namespace hexfront {
namespace {

// The text cut to at most `limit` characters (no limit for 0).
std::string CutTo(std::string text, std::size_t limit) {
    if (limit > 0) {
        // Cuts at a character's start, so no multi-byte character is split. The offset must not
        // pass the end, since resize would then pad the text with zero bytes.
        text.resize(Utf8Offset(text, limit));
    }
    return text;
}

}  // namespace

TextField::TextField(std::string elementName, std::string text) : Element(std::move(elementName)) {
    size = {Theme{}.controlHeight * 6.0f, Theme{}.controlHeight};
    // maxLength is still 0 here, so the initial text is not cut.
    SetText(text);
}

// Does not call onValueChanged; that is kept for edits by the user. A later change of maxLength
// does not cut text already set.
void TextField::SetText(const std::string& text) {
    text_ = CutTo(SingleLine(text), maxLength);
    caret_ = text_.size();
    composition_.clear();
}

// With text "abcd", the caret at 2 and "x" being composed, this gives "abxd" while text_ stays
// "abcd".
std::string TextField::DisplayText() const {
    return text_.substr(0, caret_) + composition_ + text_.substr(caret_);
}

void TextField::Changed() {
    if (onValueChanged) {
        onValueChanged(text_);
    }
}

float TextField::PixelFont() const {
    return (fontSize > 0.0f ? fontSize : theme().fontBody) * PixelScale().y;
}

UiRect TextField::Inner() const {
    const UiRect r = ScreenRect();
    const float pad = theme().padding * PixelScale().x;
    return {r.x + pad, r.y, std::max(0.0f, r.w - 2.0f * pad), r.h};
}

// With 200 pixels of room, a caret at 250 shifts the text by 50 and sits at the right edge; one at
// 150 needs no shift.
float TextField::ScrollFor(float caretX) const {
    return std::max(0.0f, caretX - Inner().w);
}

void TextField::OnPointerDown(Vec2 screen) {
    // Without an interface there is no measurer, and moving the caret during a composition would
    // carry the composition along with it.
    if (ui() == nullptr || !composition_.empty()) {
        return;
    }
    // Put the caret at the character boundary nearest the press.
    const TextMeasurer& m = ui()->measurer();
    const float px = PixelFont();
    const float caretX = m.MeasureWidth(std::string_view(text_).substr(0, caret_), px);
    // Adds back the shift Draw applies, which turns the press into a distance from the start of
    // the text.
    const float x = screen.x - Inner().x + ScrollFor(caretX);
    // Starts with the boundary before the first character. With boundaries at 0, 10 and 20 and a
    // press at 14, the distances are 14, 4 and 6, so the caret goes after the first character.
    std::size_t best = 0;
    float bestDistance = std::abs(x);
    for (std::size_t pos = Utf8Next(text_, 0); pos <= text_.size(); pos = Utf8Next(text_, pos)) {
        const float d = std::abs(m.MeasureWidth(std::string_view(text_).substr(0, pos), px) - x);
        if (d < bestDistance) {
            bestDistance = d;
            best = pos;
        }
        // The end of the text is a valid caret place and has to be measured, but there is no
        // further boundary to step to.
        if (pos == text_.size()) {
            break;
        }
    }
    caret_ = best;
}

// Returning true keeps a key from Interface::Key, which would otherwise move the focus or submit.
// During a composition only Tab, Up and Down pass through; if they move the focus, the composition
// is dropped.
bool TextField::OnKey(const KeyEvent& event) {
    if (!composition_.empty()) {
        // The input method owns the keys while it composes.
        return event.key != UiKey::Tab && event.key != UiKey::Up && event.key != UiKey::Down;
    }
    switch (event.key) {
        case UiKey::Backspace:
            if (caret_ > 0) {
                // Steps back a whole character, which may be several bytes, so that text_ stays
                // valid UTF-8.
                const std::size_t from = Utf8Previous(text_, caret_);
                text_.erase(from, caret_ - from);
                caret_ = from;
                Changed();
            }
            return true;
        case UiKey::Delete:
            if (caret_ < text_.size()) {
                text_.erase(caret_, Utf8Next(text_, caret_) - caret_);
                Changed();
            }
            return true;
        // Taken even at the ends of the text, so Left and Right do not move the focus out of the
        // field.
        case UiKey::Left:
            caret_ = Utf8Previous(text_, caret_);
            return true;
        case UiKey::Right:
            caret_ = Utf8Next(text_, caret_);
            return true;
        case UiKey::Home:
            caret_ = 0;
            return true;
        case UiKey::End:
            caret_ = text_.size();
            return true;
        case UiKey::Enter:
            OnSubmit();
            return true;
        // Used up here, so the first Escape only leaves the field and does not also close a popup
        // around it.
        case UiKey::Escape:
            if (ui() != nullptr) {
                ui()->SetFocus(nullptr);
            }
            return true;
        case UiKey::Space:
        case UiKey::Q:
        case UiKey::E:
        case UiKey::P:
        case UiKey::O:
        case UiKey::H:
        case UiKey::T:
            return true;  // they type their character, which comes as text
        case UiKey::Up:
        case UiKey::Down:
        case UiKey::Tab:
        case UiKey::F10:
        case UiKey::Undo:
        case UiKey::Redo:
            break;
    }
    return false;
}

// Committed text replaces the composition it came from. The input counts as used even when nothing
// of it fits.
bool TextField::OnTextInput(const std::string& text) {
    composition_.clear();
    compositionCursor_ = 0;
    std::string clean = SingleLine(text);
    if (maxLength > 0) {
        const std::size_t have = Utf8Length(text_);
        // A full field is handled apart because CutTo reads 0 as no limit and the unsigned
        // subtraction would wrap. With a limit of 8 and 6 characters present, "abcd" is cut to
        // "ab".
        clean = have >= maxLength ? std::string() : CutTo(std::move(clean), maxLength - have);
    }
    if (clean.empty()) {
        return true;
    }
    text_.insert(caret_, clean);
    caret_ += clean.size();
    Changed();
    return true;
}

// Each event replaces the whole composition; text_ is untouched and onValueChanged is not called.
// The cursor counts characters, not bytes, and is clamped to the composition.
bool TextField::OnTextEditing(const TextEditingEvent& event) {
    composition_ = SingleLine(event.text);
    compositionCursor_ = std::clamp(event.cursor, 0, static_cast<int>(Utf8Length(composition_)));
    return true;
}

void TextField::OnSubmit() {
    // A copy, because handlers run below and one that calls SetText would change the text while
    // the listener still reads it.
    const std::string submitted = text_;
    // Clears the focus only if this field has it, so that submitting does not take it from another
    // element.
    if (ui() != nullptr && IsFocused()) {
        ui()->SetFocus(nullptr);
    }
    if (onSubmit) {
        onSubmit(submitted);
    }
}

void TextField::OnFocusChanged(bool focused) {
    if (!focused) {
        // An unfinished composition is dropped, as the input method drops it.
        composition_.clear();
        compositionCursor_ = 0;
    }
}

void TextField::Draw(DrawList& out) const {
    const Theme& t = theme();
    const BoxLook& look = t.field;
    const float scaleX = PixelScale().x;
    DrawBox(out, *this, ScreenRect(), Faded(look.fill),
            Faded(IsFocused() ? t.focusOutline : look.border), t.borderWidth * scaleX);
    // Leaves before the clip is pushed; from the push onwards the function must reach the pop at
    // its end.
    if (ui() == nullptr) {
        return;
    }
    const TextMeasurer& m = ui()->measurer();
    const float px = PixelFont();
    const UiRect inner = Inner();
    const std::string before = text_.substr(0, caret_);
    // The caret is drawn inside the composition at the input method's cursor, whose character
    // count is turned into bytes here.
    const std::string composing = composition_.substr(
        0, Utf8Offset(composition_, static_cast<std::size_t>(compositionCursor_)));
    const float caretX = m.MeasureWidth(before + composing, px);
    const float shift = ScrollFor(caretX);

    DrawCommand clip;
    clip.kind = DrawKind::PushClip;
    clip.rect = inner;
    clip.source = this;
    out.push_back(clip);

    DrawCommand line;
    line.kind = DrawKind::Text;
    line.fontSize = px;
    line.align = TextAlign::Left;
    line.source = this;
    const std::string shown = DisplayText();
    // Widened to the full text, as a long line is wider than the field; the clip cuts off what
    // sticks out.
    line.rect = {inner.x - shift, inner.y, std::max(inner.w, m.MeasureWidth(shown, px)), inner.h};
    if (shown.empty()) {
        line.text = placeholder;
        line.color = Faded(t.placeholder);
    } else {
        line.text = shown;
        line.color = Faded(look.text);
    }
    if (!line.text.empty()) {
        out.push_back(line);
    }

    const float lineHeight = m.LineHeight(px);
    // The lower edge of the centred line: with a height of 40 and a line of 20 it lies 30 down,
    // and the caret spans 10 to 30.
    const float baseY = inner.y + (inner.h + lineHeight) * 0.5f;
    if (!composition_.empty()) {
        const float from = m.MeasureWidth(before, px);
        const float width = m.MeasureWidth(composition_, px);
        DrawBox(out, *this,
                {inner.x - shift + from, baseY, width, t.compositionUnderline * PixelScale().y},
                Faded(t.caret), Color{0, 0, 0, 0}, 0.0f);
    }
    if (IsFocused()) {
        DrawBox(out, *this,
                {inner.x - shift + caretX, inner.y + (inner.h - lineHeight) * 0.5f,
                 t.caretWidth * scaleX, lineHeight},
                Faded(t.caret), Color{0, 0, 0, 0}, 0.0f);
    }

    DrawCommand pop;
    pop.kind = DrawKind::PopClip;
    pop.source = this;
    out.push_back(pop);
}

}  // namespace hexfront
