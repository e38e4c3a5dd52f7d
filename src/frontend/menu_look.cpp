#include "frontend/menu_look.h"

#include "ui/behaviours.h"
#include "ui/interface.h"
#include "ui/theme.h"

namespace hexfront {

Backdrop::Backdrop(std::string elementName, Color fill) : Element(std::move(elementName)) {
    color = fill;
}

void Backdrop::Draw(DrawList& out) const {
    DrawCommand cmd;
    cmd.kind = DrawKind::Rect;
    cmd.rect = ScreenRect();
    cmd.color = Faded(color);
    cmd.source = this;
    out.push_back(cmd);
}

void Place(Element& element, Vec2 anchor, Vec2 pivot, Vec2 position, Vec2 size) {
    element.anchorMin = anchor;
    element.anchorMax = anchor;
    element.pivot = pivot;
    element.position = position;
    element.size = size;
}

void Fill(Element& element, float margin) {
    element.anchorMin = {0.0f, 0.0f};
    element.anchorMax = {1.0f, 1.0f};
    element.pivot = {0.5f, 0.5f};
    element.position = {};
    element.size = {-2.0f * margin, -2.0f * margin};
}

Panel& AddPanel(Element& parent, std::string name, Vec2 size) {
    Panel& panel = parent.Add<Panel>(std::move(name));
    Place(panel, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, size);
    return panel;
}

Button& AddMenuButton(Element& parent, SceneTexts& texts, std::string name, std::string key,
                      Vec2 size, std::function<void()> onClick) {
    Button& button = parent.Add<Button>(std::move(name));
    button.size = size;
    button.label().fontSize = look::kButtonFont;
    button.onClick = std::move(onClick);
    if (!key.empty()) {
        texts.Bind(button.label(), std::move(key));
    }
    button.AddBehaviour<OnlyButton>();
    return button;
}

Text& AddText(Element& parent, SceneTexts* texts, std::string name, std::string key, float fontSize,
              Vec2 size) {
    Text& text = parent.Add<Text>(std::move(name));
    text.fontSize = fontSize;
    text.size = size;
    if (texts != nullptr && !key.empty()) {
        texts->Bind(text, std::move(key));
    }
    return text;
}

Text& AddHeading(Element& panel, SceneTexts& texts, std::string key, float top) {
    const Theme theme;
    Text& heading =
        AddText(panel, &texts, "heading", std::move(key), theme.fontHeading, {0.0f, 64.0f});
    heading.anchorMin = {0.0f, 0.0f};
    heading.anchorMax = {1.0f, 0.0f};
    heading.pivot = {0.5f, 0.0f};
    heading.position = {0.0f, top};
    heading.size = {-80.0f, 64.0f};
    heading.color = theme.accent;
    Backdrop& rule = panel.Add<Backdrop>("rule", look::kRule);
    rule.anchorMin = {0.0f, 0.0f};
    rule.anchorMax = {1.0f, 0.0f};
    rule.pivot = {0.5f, 0.0f};
    rule.position = {0.0f, top + 76.0f};
    rule.size = {-80.0f, 3.0f};
    rule.blocksPointer = false;
    return heading;
}

Backdrop& AddModalShade(Element& parent, std::string name) {
    Backdrop& shade = parent.Add<Backdrop>(std::move(name), look::kShade);
    Fill(shade);
    shade.SetVisible(false);
    return shade;
}

Element& AddMark(Element& button) {
    Image& mark = button.Add<Image>("mark", Theme{}.iconCheck);
    Place(mark, {1.0f, 0.5f}, {1.0f, 0.5f}, {-18.0f, 0.0f}, {44.0f, 44.0f});
    mark.color = Theme{}.accent;
    mark.blocksPointer = false;
    mark.SetVisible(false);
    return mark;
}

}  // namespace hexfront
