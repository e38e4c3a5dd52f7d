#pragma once
// The battlefield on screen: what the rules ask of the screen and the speakers during a match,
// done with pictures that move. Units glide from cell to cell and face their way, infantry
// figures run, stand and fire, guns flash, vehicles raise dust; the effect pools play
// explosions and fire, numbers float over the units they hit or heal, the cruise missile flies
// its arc; water shimmers; the camera follows its target within the board's bounds.
//
// One object the scene owns: it is bound to the match's clock and board, fed with the frame
// time, and asked each frame for the sprites to draw. Glides and the missile's flight run on the
// match's clock, because the rules wait for them; everything else runs on the screen's own clock
// and draws from the screen's own cosmetic random source, so what is shown never changes a match.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "model/board_registry.h"
#include "platform/random.h"
#include "platform/task.h"
#include "platform/tween.h"
#include "presentation/camera_rts.h"
#include "presentation/effect_pools.h"
#include "presentation/faders.h"
#include "presentation/world_builder.h"
#include "rules/battle_sink.h"
#include "rules/match_options.h"
#include "rules/presentation_sink.h"

namespace hexfront {

// The short answers of the screen to orders and to the radar.
enum class ScreenSound { click, notAvailable, outOfAmmo, radarDetection };

// The speakers the battlefield plays through; the scene maps these to the sound bank.
class BattlefieldSpeakers {
  public:
    virtual ~BattlefieldSpeakers() = default;
    virtual void PlayBattleSound(BattleSound sound) = 0;
    // The set of the kind's moving sounds, for open ground or forest.
    virtual void PlayMovingSound(int unitId, MovingSound terrain) = 0;
    virtual void PlayScreenSound(ScreenSound sound) = 0;
};

class BattlefieldScreen final : public PresentationSink, public BattleSink, public WorldAnimations {
  public:
    BattlefieldScreen(BattlefieldSpeakers& speakers, std::uint64_t cosmeticSeed);
    ~BattlefieldScreen() override;
    BattlefieldScreen(const BattlefieldScreen&) = delete;
    BattlefieldScreen& operator=(const BattlefieldScreen&) = delete;

    // Where the screen finds the board being played, each time it looks.
    using BoardSource = std::function<BoardRegistry*()>;

    // The match this screen shows; before it is bound nothing is asked of it.
    void Bind(Scheduler& matchClock, BoardRegistry& board, const MatchOptions& options);
    // A match whose board is built anew (another map, another round): the screen follows the
    // board it is given, and forgets what it drew of the last one.
    void Bind(Scheduler& matchClock, BoardSource board, const MatchOptions& options);
    // Stops what runs on the match's clock; called before the match goes.
    void Unbind();

    // One frame of the scene: the screen's animations and the camera go on by that much time.
    void Update(double seconds, Vec2 keyAxes = {}, float wheel = 0.0f);
    // The sprites of this frame, into `out` (cleared first).
    void Draw(const WorldPictures& pictures, const WorldLook& look, std::vector<WorldSprite>& out);

    // The player the status displays count moves and passengers for.
    void SetCurrentHumanPlayer(int player) { displays.currentHumanPlayer = player; }

    CameraRTS camera;
    EffectPools& pools() { return pools_; }
    Scheduler& clock() { return clock_; }

    // PresentationSink
    TaskHandle GlideUnitTo(UnitCharacter& unit, Vec3 position, double seconds) override;
    void SetMovingAnimation(UnitCharacter& unit, bool moving) override;
    void SetMovingSounds(UnitCharacter& unit, MovingSound sound) override;
    void SetUnitSprites(UnitCharacter& unit) override;
    void RefreshActionPointsDisplay(UnitCharacter& unit) override;
    void HideOrderPanels() override {}
    void PlayRadarDetectionSound() override;
    void PlayClickSound() override;
    void PlayNotAvailableSound() override;
    void PlayOutOfAmmoSound() override;

    // BattleSink
    void PlayEffect(PoolEffect effect, HexPoint cell, float raise) override;
    void PlaySound(BattleSound sound) override;
    void ShowHitNumber(const UnitCharacter& unit, const FloatingNumber& number) override;
    void ShowHealNumber(const UnitCharacter& unit, const FloatingNumber& number) override;
    void PlayFigureState(UnitCharacter& unit, int figure, std::string_view state) override;
    void ShowMuzzleFlash(UnitCharacter& unit) override;
    TaskHandle FireCruiseMissile(const UnitCharacter& unit, Vec3 target, float timeFactor,
                                 int curveDivisor) override;
    void PlayRepairAnimation(UnitCharacter& engineer, std::string_view state) override;
    void SetRoadTiles() override;

    // WorldAnimations
    const UnitAnimation* Of(const UnitCharacter& unit) const override;

    // Whether the unit's picture is on its way between two cells.
    bool IsGliding(const UnitCharacter& unit) const;

  private:
    // A one-off state a figure plays before it goes back to standing or running.
    struct FigurePlay {
        std::string state;
        double startedAt = -1.0;
    };
    struct UnitLook {
        Vec3 drawn;
        bool placed = false;
        TweenTarget glide;
        bool moving = false;
        std::array<FigurePlay, 3> figures;
        double muzzleUntil = -1.0;
        double repairUntil = -1.0;
        UnitAnimation frame;
    };

    // The board being played; a board other than the last one looked at is taken up afresh.
    BoardRegistry& Board();
    void ForgetBoard();
    UnitLook& LookOf(const UnitCharacter& unit);
    void ShowNumber(bool heal, const UnitCharacter& unit, const FloatingNumber& number);
    Vec3 StandingOf(const UnitCharacter& unit);
    void Animate(const UnitCharacter& unit, UnitLook& look, const WorldPictures& pictures);
    void MakeWaterScripts();
    Task MissileFlight(PooledEffect& missile, CubicBezier path, double seconds);

    BattlefieldSpeakers& speakers_;
    GameRandom cosmetic_;
    Scheduler clock_;
    Scheduler* matchClock_ = nullptr;
    BoardSource board_;
    const BoardRegistry* shownBoard_ = nullptr;
    const MatchOptions* options_ = nullptr;
    float du_ = 0.01f;
    EffectPools pools_;
    std::unordered_map<const UnitCharacter*, UnitLook> looks_;
    // The water overlays by the cell they lie on, made when a board is first drawn.
    std::vector<std::pair<const WalkableCell*, std::unique_ptr<WaterScript>>> water_;
    std::size_t waterMadeFor_ = 0;
    const WalkableCell* waterFirstCell_ = nullptr;
    std::vector<EffectView> effectViews_;
    std::vector<NumberView> numberViews_;
    std::vector<WaterOverlayView> waterViews_;
};

}  // namespace hexfront
