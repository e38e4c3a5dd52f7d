#pragma once
// Things that pulse or shimmer by themselves while shown: `AlphaFader` (a text, the turn banner)
// and `AlphaFaderSprite` (a picture) breathe their alpha between two limits, and `WaterScript`
// fades a water cell's overlay between the board's water pictures. Each runs as a task on the
// clock it is shown with and stops when hidden.

#include <string>

#include "platform/color.h"
#include "platform/random.h"
#include "platform/task.h"

namespace hexfront {

// The alpha loop both faders share: up by frame time / `fadeTime` each frame to the upper limit,
// down the same way to the lower, again while `canLoop`.
class AlphaPulse {
  public:
    AlphaPulse() = default;
    virtual ~AlphaPulse();
    AlphaPulse(const AlphaPulse&) = delete;
    AlphaPulse& operator=(const AlphaPulse&) = delete;

    float alphaMinLimit = 0.3f;
    float alphaMaxLimit = 1.0f;
    float fadeTime = 0.6f;
    bool canLoop = false;

    void Show(Scheduler& clock);
    void Hide();
    bool IsShown() const { return shown_; }
    float Alpha() const { return colour_.a; }
    const Color& CurrentColor() const { return colour_; }

  protected:
    Color colour_;

  private:
    Task Loop(Scheduler& clock);
    TaskHandle loop_;
    bool shown_ = false;
};

class AlphaFader : public AlphaPulse {
  public:
    void SetText(std::string newText) { text = std::move(newText); }
    void SetNewColor(Color newColor) { colour_ = newColor; }
    std::string text;
};

class AlphaFaderSprite : public AlphaPulse {
  public:
    void SetNewColor(Color newColor) { colour_ = newColor; }
};

inline constexpr int kWaterOverlayPictures = 3;

// The overlay over one water cell: a second water picture that fades in and out over the cell's
// own, a different one each time.
class WaterScript {
  public:
    WaterScript() = default;
    ~WaterScript();
    WaterScript(const WaterScript&) = delete;
    WaterScript& operator=(const WaterScript&) = delete;

    float alphaMinLimit = 0.0f;
    float alphaMaxLimit = 0.6f;
    float fadeTime = 2.0f;
    int overlayPicture = 0;  // into the board's water pictures
    float overlayAlpha = 0.0f;

    // `parentPicture` is the water picture the cell shows under the overlay.
    void Show(Scheduler& clock, GameRandom& cosmetic, int parentPicture);
    void Hide();
    bool IsShown() const { return shown_; }

  private:
    Task Loop(Scheduler& clock, GameRandom& cosmetic, int parentPicture);
    TaskHandle loop_;
    bool shown_ = false;
};

}  // namespace hexfront
