#pragma once
// The reusable effect objects of the battlefield: twelve pools of explosions, fire, missiles and
// blood, and two of floating numbers (damage and healing). A request takes the first object of
// its pool that is not shown, or makes a new one when all are; an object hides itself when its
// animation ends, which gives it back. Animations run as tasks on the clock the pools are given.

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/color.h"
#include "platform/hex_grid.h"
#include "platform/random.h"
#include "platform/task.h"
#include "platform/tween.h"
#include "rules/battle_sink.h"

namespace hexfront {

class UnitCharacter;

inline constexpr int kEffectPools = 12;
inline constexpr int kCruiseMissileEffect = 10;

// How each pool's effect shows: how far above its cell it plays (in the design's units), how it
// is turned, how many frames it plays and for how long before it hides.
struct EffectLook {
    float height = 30.0f;
    float rotation = 0.0f;  // degrees about the screen axis
    float tilt = 0.0f;      // degrees about the horizontal axis
    int frames = 1;
    double seconds = 0.5;
};

const EffectLook& EffectLookOf(int effectNumber);

struct PooledEffect {
    int effectNumber = 0;
    Vec3 position;  // world units
    float rotation = 0.0f;
    float tilt = 0.0f;
    int order = 0;  // the drawing order of the cell it plays on
    HexPoint cell;
    bool shown = false;
    int frame = 0;
    float alpha = 1.0f;
    TweenTarget tweens;
};

// How a floating number moves: damage numbers start large and shrink, both rise and fade.
struct NumberAnimation {
    int spread = 20;  // design units either side the number may start
    float startScale = 1.0f;
    double shrinkSeconds = 0.0;
    float rise = 100.0f;
    double fadeAfter = 1.0;
    double fadeSeconds = 0.75;
    double hideAfterFade = 1.0;
};

// A damage or heal number over a unit.
struct FloatingText {
    std::string text;
    Color colour;
    int fontSize = 25;
    Vec3 position;  // world units
    float scale = 1.0f;
    float alpha = 1.0f;
    bool shown = false;
    bool heal = false;
    const UnitCharacter* unit = nullptr;  // the unit it floats over
    int order = 0;
    HexPoint cell;
    TweenTarget tweens;
};

class EffectPools {
  public:
    // `worldPerDesignUnit` turns the design's heights and distances into world units.
    EffectPools(Scheduler& clock, float worldPerDesignUnit);
    void SetWorldPerDesignUnit(float worldPerDesignUnit) { perDesignUnit_ = worldPerDesignUnit; }
    ~EffectPools();
    EffectPools(const EffectPools&) = delete;
    EffectPools& operator=(const EffectPools&) = delete;

    // The first hidden object of pool n, moved to `cellCentre` raised by the pool's height and
    // turned its way, or a new one made there; returned hidden. Nothing for n outside 0-11.
    PooledEffect* ReturnOrCreateEffect(int effectNumber, Vec3 cellCentre);
    // Takes an object as above, raised `raise` design units more, shows it and plays its
    // animation, after which it hides. The cruise missile is flown by its caller instead.
    PooledEffect* PlayEffect(int effectNumber, HexPoint cell, Vec3 cellCentre, int order,
                             float raise);

    // A hit or heal number over the unit standing at `unitPosition`: the first hidden number of
    // its list, which stays where it was for its animation to place, or a new one made there.
    FloatingText& ShowNumber(bool heal, HexPoint cell, Vec3 unitPosition, int order,
                             const FloatingNumber& number, GameRandom& cosmetic);

    std::span<const std::unique_ptr<PooledEffect>> List(int effectNumber) const;
    std::span<const std::unique_ptr<FloatingText>> HitValues() const { return hitValuesList_; }
    std::span<const std::unique_ptr<FloatingText>> HealValues() const { return healValuesList_; }

  private:
    Task PlayFrames(PooledEffect& effect, EffectLook look);
    Task FloatNumber(FloatingText& number, Vec3 start, NumberAnimation how);
    static FloatingText& TakeNumber(std::vector<std::unique_ptr<FloatingText>>& list, Vec3 at);

    Scheduler& clock_;
    float perDesignUnit_;
    std::array<std::vector<std::unique_ptr<PooledEffect>>, kEffectPools> lists_;
    std::vector<std::unique_ptr<FloatingText>> hitValuesList_;
    std::vector<std::unique_ptr<FloatingText>> healValuesList_;
};

}  // namespace hexfront
