#pragma once
// Touch gestures from raw finger events: a finger that travels past a small threshold drags; one
// that leaves the glass fast swipes; two fingers pinch. Fingers that came down on the interface
// belong to it (its buttons, sliders and lists handle their own touches) and make no gestures.

#include <map>
#include <vector>

#include "ui/ui_types.h"

namespace hexfront {

class TouchGestures {
  public:
    static constexpr float kDragThreshold = 10.0f;  // pixels before a press becomes a drag
    static constexpr float kSwipeSpeed = 1200.0f;   // pixels a second

    // `seconds` is the event's time; `onInterface` whether the finger came down on it.
    void Down(int finger, Vec2 position, double seconds, bool onInterface);
    void Move(int finger, Vec2 position, double seconds, std::vector<Gesture>& out);
    void Up(int finger, Vec2 position, double seconds, std::vector<Gesture>& out);

  private:
    struct Finger {
        Vec2 start;
        Vec2 last;
        double lastSeconds = 0.0;
        Vec2 velocity;
        bool onInterface = false;
    };
    // The two free fingers of a pinch; false when there are not two.
    bool PinchPair(const Finger*& a, const Finger*& b) const;

    std::map<int, Finger> fingers_;
    bool dragging_ = false;
    float pinchDistance_ = 0.0f;
};

}  // namespace hexfront
