/*
 * Keeps the options and the index of the chosen one, and shows them in a list that is created at
 * the first opening and refilled at each later one. A click opens the list; a click on an entry
 * goes through Pick, which closes the list, stores the index and calls onValueChanged. The list
 * lives in the interface's overlay, outside this element's own subtree, so the drop-down has to
 * remove it itself. Whether it is open is not stored here but asked of the interface.
 */
#include "ui/dropdown.h"

#include <algorithm>

#include "ui/interface.h"
#include "ui/scroll_list.h"
#include "ui/theme.h"

namespace hexfront {

Dropdown::Dropdown(std::string elementName, std::vector<std::string> options)
    : Element(std::move(elementName)), options_(std::move(options)) {
    // A default theme supplies the measures because Add constructs an element before it joins the
    // tree, so ui() is still null here.
    const Theme look;
    size = {look.controlHeight * 5.0f, look.controlHeight};
    caption_ = &Add<Text>("caption");
    caption_->anchorMin = {0.0f, 0.0f};
    caption_->anchorMax = {1.0f, 1.0f};
    caption_->pivot = {0.0f, 0.5f};
    // The anchors span the whole drop-down, so the size below is added to that span and has to be
    // negative. With padding 8 and control height 30 the caption is 34 units narrower; it starts
    // at 8, which leaves 26 on the right.
    caption_->position = {look.padding, 0.0f};
    // Room on the right for the arrow.
    caption_->size = {-(look.padding * 2.0f + look.controlHeight * 0.6f), 0.0f};
    caption_->align = TextAlign::Left;
    RefreshCaption();
}

Dropdown::~Dropdown() {
    // The entries hold a reference to this drop-down, so the list must not outlive it.
    if (list_ != nullptr && ui() != nullptr) {
        ui()->overlay().Remove(*list_);
    }
}

void Dropdown::SetOptions(std::vector<std::string> options) {
    // The entries on show were built from the old options, so the list closes before these are
    // replaced. The chosen index stays as it is and no callback runs.
    Close();
    options_ = std::move(options);
    RefreshCaption();
}

void Dropdown::SetValue(int value, bool notify) {
    // Picking the entry that is already chosen ends here, without a callback.
    if (value == value_) {
        return;
    }
    value_ = value;
    RefreshCaption();
    if (notify && onValueChanged) {
        onValueChanged(value_);
    }
}

void Dropdown::RefreshCaption() {
    const bool known = value_ >= 0 && value_ < static_cast<int>(options_.size());
    caption_->SetText(known ? options_[static_cast<std::size_t>(value_)] : std::string());
}

bool Dropdown::IsOpen() const {
    // A closed list keeps its pointer for reuse, so a non-null list_ alone does not mean open.
    return list_ != nullptr && ui() != nullptr && ui()->Popup() == list_;
}

float Dropdown::ListWidth() const {
    const float own = LocalRect().w;
    if (ui() == nullptr) {
        return own;
    }
    const Theme& t = theme();
    const float uiScale = ui()->Scale();
    float widest = 0.0f;
    for (const std::string& option : options_) {
        // Text is measured at its pixel size and the result is divided by the scale again: 300
        // pixels at scale 2 count as 150 units.
        widest =
            std::max(widest, ui()->measurer().MeasureWidth(option, caption_->FontSize() * uiScale));
    }
    // Padding on both sides of the entry's label, and room for the scroll bar.
    return std::max(own, widest / uiScale + 4.0f * t.padding + t.scrollbarWidth);
}

void Dropdown::Open() {
    if (ui() == nullptr || IsOpen() || !IsEnabled()) {
        return;
    }
    Interface& interface = *ui();
    // The placement below reads this element's rectangles, which are only as fresh as the last
    // layout.
    interface.Layout();
    const Theme& t = theme();
    if (list_ == nullptr) {
        list_ = &interface.overlay().Add<ScrollList>(name + "List");
        list_->SetVisible(false);
        list_->drawFrame = true;
        list_->padding = t.borderWidth;
    }
    list_->RemoveAllChildren();
    for (std::size_t i = 0; i < options_.size(); ++i) {
        auto& item =
            list_->Add<DropdownItem>("item" + std::to_string(i), *this, static_cast<int>(i));
        item.size.y = t.listItemHeight;
    }

    // Place the list in the overlay's units, under the drop-down when it fits there.
    const float uiScale = interface.Scale();
    const Vec2 area = interface.AreaSize();
    const UiRect own = ScreenRect();
    const float top = own.y / uiScale;
    const float bottom = own.Bottom() / uiScale;
    const float wanted = std::min(
        list_->ContentHeight(),
        static_cast<float>(std::max(1, visibleEntries)) * t.listItemHeight + 2.0f * list_->padding);
    const float below = area.y - bottom;
    // The list opens upward only if it does not fit below and there is more room above. In an area
    // 600 high, with the drop-down from 400 to 430 and 244 wanted, only 170 is left below, so the
    // list goes up and starts at 156.
    const bool downward = below >= wanted || below >= top;
    const float height = std::min(wanted, downward ? below : top);
    // Limiting the width to the area also keeps the upper bound of the clamp below from going
    // negative.
    const float width = std::min(ListWidth(), area.x);
    list_->anchorMin = {0.0f, 0.0f};
    list_->anchorMax = {0.0f, 0.0f};
    list_->pivot = {0.0f, 0.0f};
    list_->size = {width, height};
    list_->position = {std::clamp(own.x / uiScale, 0.0f, area.x - width),
                       downward ? bottom : top - height};
    list_->SetScrollOffset(0.0f);
    interface.OpenPopup(*this, *list_);
    interface.Layout();
    // The focus moves onto the chosen entry, so a game pad picks from there.
    if (value_ >= 0 && value_ < static_cast<int>(options_.size())) {
        // Entries were added in option order, so the option index is also the child index.
        interface.SetFocus(list_->Children()[static_cast<std::size_t>(value_)].get());
    }
}

void Dropdown::Close() {
    if (!IsOpen()) {
        return;
    }
    ui()->ClosePopup();
    // When the drop-down is being hidden it is no longer shown by the time this runs, and the
    // focus must not return to it.
    if (IsShown()) {
        ui()->SetFocus(this);
    }
}

void Dropdown::OnClick() {
    if (IsOpen()) {
        Close();
    } else {
        Open();
    }
}

void Dropdown::Pick(int index) {
    // Closing comes first, so onValueChanged runs with the list already closed.
    Close();
    SetValue(index);
}

void Dropdown::Draw(DrawList& out) const {
    const Theme& t = theme();
    const BoxLook& look = t.Button(IsOpen() ? ControlState::Pressed : State());
    // Children draw after their parent, so the caption takes this colour in the same pass.
    caption_->color = look.text;
    DrawBox(out, *this, ScreenRect(), Faded(look.fill), Faded(look.border),
            t.borderWidth * PixelScale().x);
    const UiRect r = ScreenRect();
    // The arrow is a square centred in the height: a 40 pixel control gives a side of 18 with 11
    // above and below.
    const float side = r.h * 0.45f;
    DrawCommand arrow;
    arrow.kind = DrawKind::Image;
    arrow.rect = {r.Right() - t.padding * PixelScale().x - side, r.y + (r.h - side) * 0.5f, side,
                  side};
    arrow.color = Faded(look.text);
    arrow.image = t.iconArrowDown;
    arrow.source = this;
    out.push_back(arrow);
    DrawFocus(out, *this, t);
}

DropdownItem::DropdownItem(std::string elementName, Dropdown& owner, int index)
    : Button(std::move(elementName), owner.Options()[static_cast<std::size_t>(index)]),
      owner_(owner),
      index_(index) {
    label().align = TextAlign::Left;
    label().fontSize = owner.caption().fontSize;
}

void DropdownItem::Draw(DrawList& out) const {
    const Theme& t = theme();
    const bool chosen = owner_.Value() == index_;
    Color fill = chosen ? t.listItemSelected : t.list.fill;
    if (State() == ControlState::Hover || State() == ControlState::Pressed || IsFocused()) {
        // Hover, press or focus replaces the chosen entry's fill, but its label keeps the accent
        // colour, so the choice stays recognisable.
        fill = t.listItemHover;
    }
    label().color = chosen ? t.accent : t.text;
    DrawBox(out, *this, ScreenRect(), Faded(fill), Color{0, 0, 0, 0}, 0.0f);
}

}  // namespace hexfront
