#include "ui/tooltip.h"

#include <algorithm>

#include "ui/interface.h"
#include "ui/text_layout.h"
#include "ui/theme.h"

namespace hexfront {

Tooltip::Tooltip(std::string elementName) : Element(std::move(elementName)) {
    blocksPointer = false;
    anchorMin = {0.0f, 0.0f};
    anchorMax = {0.0f, 0.0f};
    pivot = {0.0f, 0.0f};
    text_ = &Add<Text>("text");
    text_->anchorMin = {0.0f, 0.0f};
    text_->anchorMax = {1.0f, 1.0f};
    text_->wrap = true;
    text_->align = TextAlign::Left;
    follow_ = &AddBehaviour<FollowMouse>();
    follow_->SetValues(24.0f, 32.0f);
    SetVisible(false);
}

float Tooltip::FontPixels() const {
    return (fontSize > 0.0f ? fontSize : theme().fontSmall) * (ui() ? ui()->Scale() : 1.0f);
}

void Tooltip::Show(std::string newText) {
    text_->SetText(std::move(newText));
    SetVisible(true);
    if (ui() != nullptr) {
        // Fit and place it now, so it shows in the right spot on this very frame.
        ui()->Layout();
        follow_->OnLateUpdate(*this);
        OnLateUpdate();
    }
}

void Tooltip::PrepareLayout() {
    if (ui() == nullptr) {
        return;
    }
    const Theme& t = theme();
    const float uiScale = ui()->Scale();
    const float px = FontPixels();
    text_->fontSize = px / uiScale;
    const float limit = (maxWidth > 0.0f ? maxWidth : t.tooltipMaxWidth) * uiScale;
    const std::vector<std::string> lines = WrapText(ui()->measurer(), text_->GetText(), px, limit);
    const float lineHeight = ui()->measurer().LineHeight(px);
    // One unit of slack, so the text inside wraps the same way at the fitted width.
    const float width = WidestLine(ui()->measurer(), lines, px) / uiScale + 1.0f;
    const float height =
        lineHeight * static_cast<float>(std::max<std::size_t>(1, lines.size())) / uiScale;
    text_->size = {-2.0f * t.padding, -2.0f * t.padding};
    size = {width + 2.0f * t.padding, height + 2.0f * t.padding};
}

void Tooltip::OnLateUpdate() {
    if (ui() == nullptr || Parent() == nullptr) {
        return;
    }
    // FollowMouse has put the corner at the pointer plus the offset; keep the whole box on
    // screen, on the far side of the pointer when it would run off an edge.
    const Vec2 unit = Parent()->PixelScale();
    const Vec2 pointer = ui()->LastPointerPosition();
    const Vec2 screen = ui()->ScreenSize();
    const float w = size.x * unit.x * scale.x;
    const float h = size.y * unit.y * scale.y;
    const float dx = follow_->distanceX * unit.x;
    const float dy = follow_->distanceY * unit.y;
    Vec2 corner{pointer.x + dx, pointer.y + dy};
    if (corner.x + w > screen.x) {
        corner.x = pointer.x - dx - w;
    }
    if (corner.y + h > screen.y) {
        corner.y = pointer.y - dy - h;
    }
    corner.x = std::clamp(corner.x, 0.0f, std::max(0.0f, screen.x - w));
    corner.y = std::clamp(corner.y, 0.0f, std::max(0.0f, screen.y - h));
    SetScreenPosition(corner);
}

void Tooltip::Draw(DrawList& out) const {
    const Theme& t = theme();
    text_->color = t.tooltip.text;
    DrawBox(out, *this, ScreenRect(), Faded(t.tooltip.fill), Faded(t.tooltip.border),
            t.borderWidth * PixelScale().x);
}

}  // namespace hexfront
