/*
 * Draws and animates the layered picture behind the menu, and builds the panels, buttons,
 * headings, icons and marks that the screens are put together from. The backdrop remembers where a
 * piece rests on a fixed canvas; a layout pass turns that into interface units, and SetTime then
 * sets drifts, smoke opacity and the flag's picture from the time alone. Drift is added to
 * finished draw commands, so motion needs no new layout. The builders add an element to the given
 * parent and return it for the caller to place or adjust.
 */
#include "frontend/menu_look.h"

#include <algorithm>
#include <cmath>
#include <numbers>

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

namespace {

constexpr Color kSky{0.149f, 0.2f, 0.184f, 1.0f};
constexpr float kSkyBottom = 290.0f;  // canvas units: the far layer is opaque below it
// A little more than the window, so the drift never shows a layer's edge.
constexpr float kOverscan = 1.02f;
// The slow sway of the layers: one loop in this many seconds, each layer by its own amount
// (canvas units), the near one most.
constexpr double kSwaySeconds = 48.0;
constexpr float kSway[3] = {4.0f, 8.0f, 14.0f};
constexpr double kCloudSeconds = 90.0;
constexpr float kCloudDrift = 40.0f;
// A puff of smoke rises this far (and leans with the wind) over its life, fading in and out.
constexpr double kSmokeSeconds = 7.0;
constexpr float kSmokeRise = 50.0f;
constexpr float kSmokeLean = 12.0f;
// The flag's frames, each shown this long.
constexpr double kFlagFrameSeconds = 0.3;
// Picture numbers counted from 1. Going back through 2 closes the wave without a jump, in a loop
// of four steps or 1.2 seconds.
constexpr int kFlagFrames[] = {1, 2, 3, 2};

// Where the art generator drew what moves (canvas units): the clouds over the mountains, the
// wrecks the smoke rises from, and the cloth's box beside the headquarters' flag pole.
constexpr UiRect kClouds[] = {{260.0f, 40.0f, 384.0f, 144.0f}, {1300.0f, 100.0f, 384.0f, 144.0f}};
constexpr Vec2 kSmokeFeet[] = {{252.0f, 498.0f}, {508.0f, 720.0f}, {1596.0f, 609.0f}};
constexpr Vec2 kSmokeSize{76.8f, 108.0f};
// Subtracted from a foot in kSmokeFeet to get the picture's corner: the first puff, with its foot
// at (252, 498), has its corner at (216, 408).
constexpr Vec2 kSmokeFoot{36.0f, 90.0f};  // the foot of the plume inside its picture
constexpr UiRect kFlag{420.0f, 686.0f, 40.0f, 28.0f};

std::string MenuPicture(std::string_view name) {
    return "images/menu/" + std::string(name) + ".svg";
}

// Swings between -1 and 1. The phase counts in whole loops, so 0.5 gives the opposite swing.
double Wave(double time, double period, double phase = 0.0) {
    return std::sin(2.0 * std::numbers::pi * (time / period + phase));
}

// A picture in a button, in the colour its label has this frame.
class ButtonIcon final : public Image {
  public:
    ButtonIcon(std::string elementName, std::string picture, const Text& label)
        : Image(std::move(elementName), std::move(picture)), label_(label) {}
    void Draw(DrawList& out) const override {
        DrawCommand cmd;
        cmd.kind = DrawKind::Image;
        cmd.rect = ScreenRect();
        cmd.color = Faded(label_.color);
        cmd.image = image;
        cmd.source = this;
        out.push_back(cmd);
    }

  private:
    // Read at every draw, so the label has to live as long as the icon; both sit in the same
    // button.
    const Text& label_;
};

}  // namespace

void DriftingImage::Draw(DrawList& out) const {
    const std::size_t first = out.size();
    Image::Draw(out);
    // The commands are in screen pixels while the drift is in interface units, hence the
    // conversion.
    const Vec2 pixels = PixelScale();
    for (std::size_t i = first; i < out.size(); ++i) {
        out[i].rect.x += drift.x * pixels.x;
        out[i].rect.y += drift.y * pixels.y;
    }
}

const std::array<MenuBackdrop::Layer, 3>& MenuBackdrop::Layers() {
    static const std::array<Layer, 3> layers{{
        {"backdropFar", "Backdrop_Far", 250.0f, 240.0f},
        {"backdropMiddle", "Backdrop_Middle", 430.0f, 650.0f},
        {"backdropNear", "Backdrop_Near", 850.0f, 230.0f},
    }};
    return layers;
}

MenuBackdrop::MenuBackdrop(std::string elementName) : Element(std::move(elementName)) {
    blocksPointer = false;
    sky_ = &Add<Backdrop>("sky", kSky);
    sky_->anchorMin = sky_->anchorMax = {0.0f, 0.0f};
    sky_->pivot = {0.0f, 0.0f};
    sky_->blocksPointer = false;
    const auto& layers = Layers();
    // Added from back to front: the clouds go in before the far layer, and the near layer comes
    // last, after the flag and the smoke.
    for (std::size_t i = 0; i < clouds_.size(); ++i) {
        clouds_[i] = &AddPiece("cloud" + std::to_string(i + 1), "Cloud", kClouds[i]);
    }
    layers_[0] = &AddPiece(layers[0].name, layers[0].picture,
                           {0.0f, layers[0].top, kCanvas.x, layers[0].height});
    layers_[1] = &AddPiece(layers[1].name, layers[1].picture,
                           {0.0f, layers[1].top, kCanvas.x, layers[1].height});
    flag_ = &AddPiece("flag", "Flag_1", kFlag);
    for (std::size_t i = 0; i < smoke_.size(); ++i) {
        const Vec2 foot = kSmokeFeet[i];
        smoke_[i] =
            &AddPiece("smoke" + std::to_string(i + 1), "Smoke",
                      {foot.x - kSmokeFoot.x, foot.y - kSmokeFoot.y, kSmokeSize.x, kSmokeSize.y});
    }
    layers_[2] = &AddPiece(layers[2].name, layers[2].picture,
                           {0.0f, layers[2].top, kCanvas.x, layers[2].height});
    // No layout has run yet and scale_ is still 0, so this gives zero drifts but already the right
    // smoke opacity and flag picture.
    SetTime(0.0);
}

DriftingImage& MenuBackdrop::AddPiece(std::string pieceName, std::string picture,
                                      UiRect canvasRect) {
    DriftingImage& image = Add<DriftingImage>(std::move(pieceName), MenuPicture(picture));
    image.blocksPointer = false;
    image.anchorMin = image.anchorMax = {0.0f, 0.0f};
    image.pivot = {0.0f, 0.0f};
    pieces_.push_back({&image, canvasRect});
    return image;
}

void MenuBackdrop::ArrangeChildren() {
    const UiRect& area = LocalRect();
    // The larger ratio covers the area, and the excess is cut evenly on both sides. An area of
    // 1920 × 1200 gives 1.111 × 1.02 = 1.133, a picture 2176 wide and 1224 high, with its corner
    // at (-128, -12).
    scale_ = std::max(area.w / kCanvas.x, area.h / kCanvas.y) * kOverscan;
    const Vec2 origin{(area.w - kCanvas.x * scale_) * 0.5f, (area.h - kCanvas.y * scale_) * 0.5f};
    // The sky only where the far layer leaves it, above the horizon.
    sky_->position = origin;
    sky_->size = {kCanvas.x * scale_, kSkyBottom * scale_};
    for (const Piece& piece : pieces_) {
        const UiRect& r = piece.canvasRect;
        piece.image->position = {origin.x + r.x * scale_, origin.y + r.y * scale_};
        piece.image->size = {r.w * scale_, r.h * scale_};
    }
    SetTime(time_);  // the drift is kept in interface units
}

void MenuBackdrop::SetTime(double seconds) {
    time_ = seconds;
    const float sway = static_cast<float>(Wave(seconds, kSwaySeconds));
    for (std::size_t i = 0; i < layers_.size(); ++i) {
        layers_[i]->drift = {sway * kSway[i] * scale_, 0.0f};
    }
    for (std::size_t i = 0; i < clouds_.size(); ++i) {
        // The two clouds swing half a loop apart, so in opposite directions, on top of the far
        // layer's sway.
        const auto drift = static_cast<float>(Wave(seconds, kCloudSeconds, 0.5 * i)) * kCloudDrift;
        clouds_[i]->drift = {(drift + sway * kSway[0]) * scale_, 0.0f};
    }
    // The smoke and the flag stand on the board and sway with it.
    const Vec2 board = layers_[1]->drift;
    for (std::size_t i = 0; i < smoke_.size(); ++i) {
        // The puffs are a third of a life apart, and dropping the whole part starts a life again
        // at the foot. At 3.5 seconds the first puff is at 0.5: 25 canvas units up, 6 to the side
        // and at its strongest, 0.9.
        double life = seconds / kSmokeSeconds + static_cast<double>(i) / 3.0;
        life -= std::floor(life);
        const auto age = static_cast<float>(life);
        smoke_[i]->drift = {board.x + age * kSmokeLean * scale_, -age * kSmokeRise * scale_};
        // Zero at both ends of a life, which hides the jump from the top back to the foot.
        smoke_[i]->alpha = 0.9f * static_cast<float>(std::sin(std::numbers::pi * life));
    }
    flag_->drift = board;
    static const std::string flags[] = {MenuPicture("Flag_1"), MenuPicture("Flag_2"),
                                        MenuPicture("Flag_3")};
    const auto step = static_cast<long long>(std::floor(seconds / kFlagFrameSeconds));
    // Needs a time of zero or more, since a negative step would give a negative index. At 1.0
    // second the step is 3, which picks frame 2 and so flags[1].
    flag_->image = flags[kFlagFrames[step % static_cast<long long>(std::size(kFlagFrames))] - 1];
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
    // With the anchors at opposite corners, size is the difference from the parent's: a margin of
    // 10 gives -20, which is 10 at either side.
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

Image& AddButtonIcon(Button& button, std::string picture) {
    constexpr float kInset = 24.0f;
    constexpr float kGap = 14.0f;
    // Reads button.size, so the button needs its size first. A height of 96 gives 57.6, capped to
    // 56; a height of 84 gives 50.4.
    const float side = std::min(56.0f, button.size.y * 0.6f);
    Image& icon = button.Add<ButtonIcon>("icon", std::move(picture), button.label());
    Place(icon, {0.0f, 0.5f}, {0.0f, 0.5f}, {kInset, 0.0f}, {side, side});
    icon.blocksPointer = false;
    // The label keeps the rest of the button, its text centred there.
    const float room = kInset + side + kGap;
    Text& label = button.label();
    // Narrowing by room plus padding and shifting by half their difference puts the left edge at
    // room and the right edge one padding inside the button.
    label.position = {(room - Theme{}.padding) * 0.5f, 0.0f};
    label.size = {-(room + Theme{}.padding), 0.0f};
    return icon;
}

Element& AddMark(Element& button) {
    // The name matters: the options screen looks the mark up as the child "mark" to show or hide
    // it.
    Image& mark = button.Add<Image>("mark", Theme{}.iconCheck);
    Place(mark, {1.0f, 0.5f}, {1.0f, 0.5f}, {-18.0f, 0.0f}, {44.0f, 44.0f});
    mark.color = Theme{}.accent;
    mark.blocksPointer = false;
    mark.SetVisible(false);
    return mark;
}

}  // namespace hexfront
