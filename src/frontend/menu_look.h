#pragma once
// The building blocks every front-end screen is made of, so the boot scene, the main menu, the
// options and the play scene share one look: framed panels, buttons that grow a little while
// pressed, headings and texts in the house colours, and check marks.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "frontend/scene_texts.h"
#include "ui/element.h"
#include "ui/widgets.h"

namespace hexfront {

// A solid rectangle of its colour over its whole area (the black cover, shadows, rules).
class Backdrop : public Element {
  public:
    explicit Backdrop(std::string elementName, Color fill = {0.0f, 0.0f, 0.0f, 1.0f});
    void Draw(DrawList& out) const override;
};

// A picture drawn a few units away from where the layout put it: the backdrop's slow drift,
// which moves it every frame without laying the tree out again.
class DriftingImage : public Image {
  public:
    using Image::Image;
    Vec2 drift;  // interface units
    void Draw(DrawList& out) const override;
};

// The main menu's illustrated backdrop: a flat sky, then the far, middle and near layers of one
// battlefield canvas, with clouds over the mountains, smoke rising from the wrecks and the
// headquarters' flag waving. It covers its rectangle keeping the canvas's shape (cutting what
// is left over at the sides or at the top and bottom) and moves with the time it is given, the
// scene's own clock: the same time always shows the same picture.
class MenuBackdrop : public Element {
  public:
    // The canvas the art generator draws the layers on, in its units.
    static constexpr Vec2 kCanvas{1920.0f, 1080.0f};
    // The layers, back to front, each a band of the canvas as wide as the canvas.
    struct Layer {
        const char* name;
        const char* picture;
        float top;
        float height;
    };
    static const std::array<Layer, 3>& Layers();

    explicit MenuBackdrop(std::string elementName);

    void SetTime(double seconds);

    void ArrangeChildren() override;

  private:
    struct Piece {
        DriftingImage* image;
        UiRect canvasRect;  // where it rests on the canvas
    };
    DriftingImage& AddPiece(std::string pieceName, std::string picture, UiRect canvasRect);
    // Interface units per canvas unit, from the last layout.
    float scale_ = 0.0f;
    double time_ = 0.0;
    Backdrop* sky_ = nullptr;
    std::vector<Piece> pieces_;
    std::array<DriftingImage*, 3> layers_{};
    std::array<DriftingImage*, 2> clouds_{};
    std::array<DriftingImage*, 3> smoke_{};
    DriftingImage* flag_ = nullptr;
};

namespace look {

inline constexpr float kButtonWidth = 620.0f;
inline constexpr float kButtonHeight = 96.0f;
inline constexpr float kButtonFont = 40.0f;
inline constexpr float kGap = 24.0f;
inline constexpr Color kRule{0.58f, 0.51f, 0.32f, 0.9f};
inline constexpr Color kShade{0.02f, 0.03f, 0.04f, 0.62f};

}  // namespace look

// Places an element with both anchors at one point of its parent.
void Place(Element& element, Vec2 anchor, Vec2 pivot, Vec2 position, Vec2 size);
// Stretches an element over its parent, less a margin on every side.
void Fill(Element& element, float margin = 0.0f);

Panel& AddPanel(Element& parent, std::string name, Vec2 size);
// A button whose label shows the text of `key`, growing by 0.03 while pressed.
Button& AddMenuButton(Element& parent, SceneTexts& texts, std::string name, std::string key,
                      Vec2 size, std::function<void()> onClick);
// A text showing the text of `key` (no key: a text the scene fills itself).
Text& AddText(Element& parent, SceneTexts* texts, std::string name, std::string key, float fontSize,
              Vec2 size);
// A heading with a thin rule under it, at the top of a panel.
Text& AddHeading(Element& panel, SceneTexts& texts, std::string key, float top = 28.0f);
// A dimmed veil over the whole screen behind a modal question: it keeps the pointer from what
// lies under it. The question goes inside it; both start hidden.
Backdrop& AddModalShade(Element& parent, std::string name);
// A picture at the left end of a button, tinted with its text; the label keeps the rest.
Image& AddButtonIcon(Button& button, std::string picture);
// A check mark at the right end of a button, named "mark", hidden until shown.
Element& AddMark(Element& button);

}  // namespace hexfront
