/*
 * Runs alpha fades as coroutine tasks that step once a frame by the clock's frame time. Show
 * starts a loop and keeps its handle; Hide and the destructor stop it through that handle, so it
 * does not go on writing to a destroyed object. Loops hold the clock and random source by
 * reference, so both must outlast them.
 */
#include "presentation/faders.h"

#include <algorithm>

namespace hexfront {
namespace {

// The overlay rests at full strength for a moment between its fades.
constexpr double kWaterRestMin = 0.5;
constexpr double kWaterRestMax = 1.0;

}  // namespace

AlphaPulse::~AlphaPulse() {
    loop_.Stop();
}

void AlphaPulse::Show(Scheduler& clock) {
    // Without this, a second Show would leave two loops moving the same alpha.
    loop_.Stop();
    shown_ = true;
    canLoop = true;
    loop_ = clock.Start(Loop(clock), this);
}

void AlphaPulse::Hide() {
    shown_ = false;
    canLoop = false;
    loop_.Stop();
}

Task AlphaPulse::Loop(Scheduler& clock) {
    while (canLoop) {
        while (colour_.a < alphaMaxLimit) {
            co_await NextFrame();
            // With fadeTime 0.6, a 0.06 s frame adds 0.1; the clamp lands the last step exactly on
            // the limit.
            colour_.a = std::min(alphaMaxLimit,
                                 colour_.a + static_cast<float>(clock.DeltaTime()) / fadeTime);
        }
        while (colour_.a > alphaMinLimit) {
            co_await NextFrame();
            colour_.a = std::max(alphaMinLimit,
                                 colour_.a - static_cast<float>(clock.DeltaTime()) / fadeTime);
        }
    }
}

WaterScript::~WaterScript() {
    loop_.Stop();
}

void WaterScript::Show(Scheduler& clock, GameRandom& cosmetic, int parentPicture) {
    loop_.Stop();
    shown_ = true;
    loop_ = clock.Start(Loop(clock, cosmetic, parentPicture), this);
}

void WaterScript::Hide() {
    shown_ = false;
    overlayAlpha = 0.0f;
    loop_.Stop();
}

Task WaterScript::Loop(Scheduler& clock, GameRandom& cosmetic, int parentPicture) {
    while (true) {
        // Any of the other two pictures, never the one underneath.
        const int pick = cosmetic.Range(0, kWaterOverlayPictures - 1);
        // Steps over the parent: with parent 1, pick 0 stays 0 and pick 1 becomes 2.
        overlayPicture = pick >= parentPicture ? pick + 1 : pick;
        overlayAlpha = 0.0f;
        while (overlayAlpha < alphaMaxLimit) {
            co_await NextFrame();
            overlayAlpha = std::min(
                alphaMaxLimit, overlayAlpha + static_cast<float>(clock.DeltaTime()) / fadeTime);
        }
        const double rest = kWaterRestMin + (kWaterRestMax - kWaterRestMin) * cosmetic.Value01();
        co_await WaitSeconds(rest);
        // With the default lower limit of 0, the overlay is invisible when the next pass swaps its
        // picture.
        while (overlayAlpha > alphaMinLimit) {
            co_await NextFrame();
            overlayAlpha = std::max(
                alphaMinLimit, overlayAlpha - static_cast<float>(clock.DeltaTime()) / fadeTime);
        }
    }
}

}  // namespace hexfront
