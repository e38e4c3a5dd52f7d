#include "presentation/effect_pools.h"

#include <utility>

namespace hexfront {
namespace {

// By pool number: machine gun, the anti-tank, rocket, bomb, helicopter-fire and attack-plane
// explosions, the vehicle and aircraft explosions, the two small missiles, the cruise missile
// (lying along its flight) and the blood puddle (laid on the ground), which stays a while.
constexpr std::array<EffectLook, kEffectPools> kEffectLooks = {{
    {30.0f, 0.0f, 0.0f, 3, 0.3},
    {30.0f, 0.0f, 0.0f, 4, 0.6},
    {30.0f, 0.0f, 0.0f, 4, 0.7},
    {30.0f, 0.0f, 0.0f, 4, 0.7},
    {30.0f, 0.0f, 0.0f, 4, 0.6},
    {30.0f, 0.0f, 0.0f, 4, 0.6},
    {30.0f, 0.0f, 0.0f, 4, 0.9},
    {60.0f, 0.0f, 0.0f, 4, 0.9},
    {50.0f, 0.0f, 0.0f, 1, 0.5},
    {50.0f, 0.0f, 0.0f, 1, 0.5},
    {20.0f, 90.0f, 0.0f, 1, 0.0},
    {20.0f, 0.0f, -35.0f, 1, 4.0},
}};

// The floating numbers' animations, in the design's units and seconds: each is placed 40 above
// its unit with an x offset drawn from [-spread, spread), shrinks from its start scale, rises,
// fades after a while and hides a little after that.
constexpr float kNumberRaise = 40.0f;
constexpr double kRiseSeconds = 2.0;
constexpr NumberAnimation kHitAnimation{20, 2.0f, 0.3, 100.0f, 1.0, 0.75, 1.0};
constexpr NumberAnimation kHealAnimation{10, 1.0f, 0.0, 60.0f, 1.2, 1.0, 1.1};
// The blood puddle fades over the last part of its time.
constexpr double kBloodFadeSeconds = 1.0;

}  // namespace

const EffectLook& EffectLookOf(int effectNumber) {
    return kEffectLooks[static_cast<std::size_t>(effectNumber)];
}

EffectPools::EffectPools(Scheduler& clock, float worldPerDesignUnit)
    : clock_(clock), perDesignUnit_(worldPerDesignUnit) {}

EffectPools::~EffectPools() {
    clock_.StopOwner(this);
}

std::span<const std::unique_ptr<PooledEffect>> EffectPools::List(int effectNumber) const {
    if (effectNumber < 0 || effectNumber >= kEffectPools) {
        return {};
    }
    return lists_[static_cast<std::size_t>(effectNumber)];
}

PooledEffect* EffectPools::ReturnOrCreateEffect(int effectNumber, Vec3 cellCentre) {
    if (effectNumber < 0 || effectNumber >= kEffectPools) {
        return nullptr;
    }
    const EffectLook& look = EffectLookOf(effectNumber);
    const Vec3 at{cellCentre.x, cellCentre.y + look.height * perDesignUnit_, cellCentre.z};
    auto& list = lists_[static_cast<std::size_t>(effectNumber)];
    for (const auto& effect : list) {
        if (!effect->shown) {
            CancelTweens(effect->tweens);
            effect->position = at;
            effect->rotation = look.rotation;
            effect->tilt = look.tilt;
            effect->frame = 0;
            effect->alpha = 1.0f;
            return effect.get();
        }
    }
    auto made = std::make_unique<PooledEffect>();
    made->effectNumber = effectNumber;
    made->position = at;
    made->rotation = look.rotation;
    made->tilt = look.tilt;
    list.push_back(std::move(made));
    return list.back().get();
}

PooledEffect* EffectPools::PlayEffect(int effectNumber, HexPoint cell, Vec3 cellCentre, int order,
                                      float raise) {
    PooledEffect* effect = ReturnOrCreateEffect(effectNumber, cellCentre);
    if (effect == nullptr) {
        return nullptr;
    }
    effect->position.y += raise * perDesignUnit_;
    effect->cell = cell;
    effect->order = order;
    effect->shown = true;
    if (effectNumber != kCruiseMissileEffect) {
        clock_.Start(PlayFrames(*effect, EffectLookOf(effectNumber)), this);
    }
    return effect;
}

Task EffectPools::PlayFrames(PooledEffect& effect, EffectLook look) {
    if (look.frames > 1) {
        const double frameSeconds = look.seconds / look.frames;
        for (int frame = 0; frame < look.frames; ++frame) {
            effect.frame = frame;
            co_await WaitSeconds(frameSeconds);
        }
    } else {
        // A single picture: the blood puddle soaks in at the end, a missile simply ends.
        const double fade = look.seconds > kBloodFadeSeconds ? kBloodFadeSeconds : 0.0;
        co_await WaitSeconds(look.seconds - fade);
        if (fade > 0.0) {
            co_await TweenTo(clock_, effect.tweens, effect.alpha, 0.0f, fade);
        }
    }
    effect.shown = false;
}

FloatingText& EffectPools::TakeNumber(std::vector<std::unique_ptr<FloatingText>>& list, Vec3 at) {
    for (const auto& number : list) {
        if (!number->shown) {
            CancelTweens(number->tweens);
            return *number;
        }
    }
    auto made = std::make_unique<FloatingText>();
    made->position = at;
    list.push_back(std::move(made));
    return *list.back();
}

FloatingText& EffectPools::ShowNumber(bool heal, HexPoint cell, Vec3 unitPosition, int order,
                                      const FloatingNumber& number, GameRandom& cosmetic) {
    FloatingText& shown = TakeNumber(heal ? healValuesList_ : hitValuesList_, unitPosition);
    shown.text = number.text;
    shown.colour = number.colour;
    shown.fontSize = number.fontSize;
    shown.heal = heal;
    shown.cell = cell;
    shown.order = order;
    const NumberAnimation& how = heal ? kHealAnimation : kHitAnimation;
    const float dx = static_cast<float>(cosmetic.Range(-how.spread, how.spread));
    const Vec3 start{unitPosition.x + dx * perDesignUnit_,
                     unitPosition.y + kNumberRaise * perDesignUnit_, unitPosition.z};
    clock_.Start(FloatNumber(shown, start, how), this);
    return shown;
}

Task EffectPools::FloatNumber(FloatingText& number, Vec3 start, NumberAnimation how) {
    number.scale = how.startScale;
    number.position = start;
    number.alpha = number.colour.a;
    number.shown = true;
    if (how.shrinkSeconds > 0.0) {
        TweenTo(clock_, number.tweens, number.scale, 1.0f, how.shrinkSeconds);
    }
    TweenTo(clock_, number.tweens, number.position,
            Vec3{start.x, start.y + how.rise * perDesignUnit_, start.z}, kRiseSeconds);
    co_await WaitSeconds(how.fadeAfter);
    TweenTo(clock_, number.tweens, number.alpha, 0.0f, how.fadeSeconds);
    co_await WaitSeconds(how.hideAfterFade);
    number.shown = false;
}

}  // namespace hexfront
