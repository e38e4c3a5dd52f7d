/*
 * Holds what a match looks like while it plays, apart from the rules' own state, and turns it into
 * sprites. Walks and fights call in to start glides, figure animations, effects, numbers and
 * sounds; Update steps the screen's clock and camera, and Draw gathers the frame from the board
 * and these records. Glides and missile flights run on the match's clock, while figures, flashes
 * and water run on the screen's own. Bind must come before anything that reads the board, and
 * Unbind before the match's clock is destroyed.
 */
#include "presentation/battlefield_screen.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "mapdoc/board_builder.h"
#include "rules/attack_animations.h"

namespace hexfront {
namespace {

// Figure animations: frames a second of the loops, and how long a one-off frame lasts.
constexpr double kStandFramesPerSecond = 2.0;
constexpr double kRunFramesPerSecond = 10.0;
constexpr double kFireFrameSeconds = 0.1;
constexpr double kRepairFrameSeconds = 0.15;
constexpr int kRepairLoops = 2;
// A gun's flash lasts a few frames; the engineer's sparks as long as the repair state plays.
constexpr double kMuzzleFlashSeconds = 0.15;
constexpr double kRepairEffectFramesPerSecond = 8.0;
// The farthest a step's glide goes, in cells (with the hill's raise).
constexpr float kLongestGlideCells = 1.5f;
// A missile's flight lasts its time factor times this.
constexpr double kMissileTimeUnit = 0.1;
constexpr float kRadiansToDegrees = 180.0f / std::numbers::pi_v<float>;

bool IsRepairState(std::string_view state) {
    return state.ends_with("_repair");
}

// Three repair frames last 3 x 0.15 x 2 = 0.9 seconds, because the repair plays twice; three
// frames of another one-off last 0.3.
double OneOffSeconds(std::string_view state, std::size_t frames) {
    return IsRepairState(state) ? kRepairFrameSeconds * static_cast<double>(frames) * kRepairLoops
                                : kFireFrameSeconds * static_cast<double>(frames);
}

// The frame of a state at `elapsed` seconds into it: loops wrap, one-offs hold their last frame.
FigureFrame FrameAt(std::span<const FigureFrame> frames, double elapsed, double seconds) {
    // The index wraps for one-offs too; it is the caller that stops asking once their length is
    // over. With four frames of 0.1 seconds, 0.55 seconds gives step 5 and so frame 1. The list
    // must not be empty, as its size is the divisor.
    const auto count = static_cast<long long>(frames.size());
    const auto step = static_cast<long long>(std::max(0.0, elapsed) / seconds);
    return frames[static_cast<std::size_t>(step % count)];
}

}  // namespace

BattlefieldScreen::BattlefieldScreen(BattlefieldSpeakers& speakers, std::uint64_t cosmeticSeed)
    : speakers_(speakers), cosmetic_(cosmeticSeed), pools_(clock_, du_) {}

// The ties to the match's clock are cut first. The water scripts run on clock_, so they are
// dropped before its remaining tasks are stopped.
BattlefieldScreen::~BattlefieldScreen() {
    Unbind();
    water_.clear();
    clock_.StopAll();
}

// Cuts whatever this screen still has running on the match's clock, so that clock must still
// exist. A second call does nothing, which lets an owner unbind early and leave the destructor to
// call it again.
void BattlefieldScreen::Unbind() {
    if (matchClock_ == nullptr) {
        return;
    }
    // Ends the missile flights, which FireCruiseMissile starts with this screen as their owner.
    // The tweens are held by the looks and the pooled effects, so they are cancelled one by one
    // below.
    matchClock_->StopOwner(this);
    for (auto& [unit, look] : looks_) {
        CancelTweens(look.glide);
    }
    for (int n = 0; n < kEffectPools; ++n) {
        for (const auto& effect : pools_.List(n)) {
            CancelTweens(effect->tweens);
        }
    }
    matchClock_ = nullptr;
    board_ = nullptr;
    options_ = nullptr;
}

// For a board that stays the same object throughout: it is wrapped in a source that returns that
// board every time.
void BattlefieldScreen::Bind(Scheduler& matchClock, BoardRegistry& board,
                             const MatchOptions& options) {
    Bind(
        matchClock, [&board] { return &board; }, options);
}

// The clock and the options are kept as pointers, so they must live until Unbind. The board comes
// through a source that is asked anew at each use, which lets the match replace its board while
// bound.
void BattlefieldScreen::Bind(Scheduler& matchClock, BoardSource board,
                             const MatchOptions& options) {
    matchClock_ = &matchClock;
    board_ = std::move(board);
    options_ = &options;
}

// Every use of the board should go through here: when the source returns another one, the records
// pointing into the last are dropped before anyone reads them. The screen must be bound and the
// source must return a board; Draw checks for that itself.
BoardRegistry& BattlefieldScreen::Board() {
    BoardRegistry* board = board_();
    if (board != shownBoard_) {
        ForgetBoard();
        shownBoard_ = board;
    }
    return *board;
}

void BattlefieldScreen::ForgetBoard() {
    // Another board stands: nothing of the last one's units and cells may be looked at again.
    for (auto& [unit, look] : looks_) {
        // A running glide writes into the look it belongs to, so it is cancelled before the looks
        // are cleared.
        CancelTweens(look.glide);
    }
    looks_.clear();
    for (const auto list : {pools_.HitValues(), pools_.HealValues()}) {
        for (const auto& number : list) {
            // The numbers themselves may float on, but Draw reads the unit behind each one, and
            // that pointer belongs to the old board.
            number->unit = nullptr;
        }
    }
    water_.clear();
    // These two no longer match a board with cells, so MakeWaterScripts builds anew at the next
    // drawing.
    waterMadeFor_ = 0;
    waterFirstCell_ = nullptr;
}

void BattlefieldScreen::Update(double seconds, Vec2 keyAxes, float wheel) {
    clock_.Tick(seconds);
    // The clock is ticked first because the camera moves by the time step of that tick.
    camera.Update(clock_.DeltaTime(), keyAxes, wheel);
}

// Makes an empty look the first time a unit is asked for. Glides keep writing into a look over
// many frames, so an entry must not move in memory while one runs.
BattlefieldScreen::UnitLook& BattlefieldScreen::LookOf(const UnitCharacter& unit) {
    return looks_[&unit];
}

Vec3 BattlefieldScreen::StandingOf(const UnitCharacter& unit) {
    const Vec2 at = DrawnStandingPosition(Board(), unit, unit.myPoint, {});
    return {at.x, at.y, 0.0f};
}

// Looks the unit up without LookOf, so that asking adds no entry.
bool BattlefieldScreen::IsGliding(const UnitCharacter& unit) const {
    const auto found = looks_.find(&unit);
    return found != looks_.end() && IsTweening(found->second.glide);
}

// ---- What the walk asks ------------------------------------------------------------------------

TaskHandle BattlefieldScreen::GlideUnitTo(UnitCharacter& unit, Vec3 position, double seconds) {
    // The unit already stands on its new cell; the rules' position is that cell's centre with
    // the design's offsets.
    const HexLayout& layout = Board().layout;
    const Vec2 centre = layout.ToWorld(unit.myPoint);
    // The offset from the centre is scaled from design units to world units: if du_ were 0.5, a
    // position 8 above the centre would become 4 above it.
    const Vec3 to{centre.x + (position.x - centre.x) * du_,
                  centre.y + (position.y - centre.y) * du_, 0.0f};
    UnitLook& look = LookOf(unit);
    // A step is one cell; a unit whose picture was last seen farther off (just recruited or
    // reinforced in the same frame) appears where it goes instead of flying across the board.
    const float dx = look.drawn.x - to.x;
    const float dy = look.drawn.y - to.y;
    // Distances are compared squared, which spares the root. The limit is one and a half cell
    // widths.
    const float reach = kLongestGlideCells * layout.cellWidth;
    if (!look.placed || dx * dx + dy * dy > reach * reach) {
        look.drawn = to;
        look.placed = true;
    }
    // Runs on the match's clock, so the glide keeps time with the rules that asked for it, and the
    // handle lets the caller wait for its end.
    return TweenTo(*matchClock_, look.glide, look.drawn, to, seconds);
}

void BattlefieldScreen::SetMovingAnimation(UnitCharacter& unit, bool moving) {
    LookOf(unit).moving = moving;
}

void BattlefieldScreen::SetMovingSounds(UnitCharacter& unit, MovingSound sound) {
    const PlayerInfo* owner = Board().GetPlayerInfo(unit.belongToPlayer);
    // A unit whose owner is not found counts as a computer's. With the fog switched off, every
    // unit is heard.
    const bool human = owner != nullptr && owner->isHumanPlayer;
    // A computer's unit under the fog moves unheard.
    if (!human && unit.willSetOutOfSight && options_->hasFogOfwar) {
        return;
    }
    speakers_.PlayMovingSound(unit.UNIT_ID, sound);
}

// The facing and the status displays are read from the unit each frame.
void BattlefieldScreen::SetUnitSprites(UnitCharacter&) {}
void BattlefieldScreen::RefreshActionPointsDisplay(UnitCharacter&) {}

void BattlefieldScreen::PlayRadarDetectionSound() {
    speakers_.PlayScreenSound(ScreenSound::radarDetection);
}

void BattlefieldScreen::PlayClickSound() {
    speakers_.PlayScreenSound(ScreenSound::click);
}

void BattlefieldScreen::PlayNotAvailableSound() {
    speakers_.PlayScreenSound(ScreenSound::notAvailable);
}

void BattlefieldScreen::PlayOutOfAmmoSound() {
    speakers_.PlayScreenSound(ScreenSound::outOfAmmo);
}

// ---- What fights ask ---------------------------------------------------------------------------

void BattlefieldScreen::PlayEffect(PoolEffect effect, HexPoint cell, float raise) {
    BoardRegistry& board = Board();
    const WalkableCell* at = board.GetCellWithPoint(cell);
    const Vec2 centre = board.layout.ToWorld(cell);
    // A point without a cell still gets its effect, at layer 0.
    pools_.PlayEffect(static_cast<int>(effect), cell, {centre.x, centre.y, 0.0f},
                      at != nullptr ? at->myLayerOrder : 0, raise);
}

void BattlefieldScreen::PlaySound(BattleSound sound) {
    speakers_.PlayBattleSound(sound);
}

void BattlefieldScreen::ShowHitNumber(const UnitCharacter& unit, const FloatingNumber& number) {
    ShowNumber(false, unit, number);
}

void BattlefieldScreen::ShowHealNumber(const UnitCharacter& unit, const FloatingNumber& number) {
    ShowNumber(true, unit, number);
}

void BattlefieldScreen::ShowNumber(bool heal, const UnitCharacter& unit,
                                   const FloatingNumber& number) {
    // The number starts at the drawn position, so over a gliding unit it appears where the picture
    // is and not on the cell the unit already holds in the rules.
    const UnitLook& look = LookOf(unit);
    FloatingText& shown =
        pools_.ShowNumber(heal, unit.myPoint, look.placed ? look.drawn : StandingOf(unit),
                          unit.view.drawingOrder, number, cosmetic_);
    // Lets Draw hide the number together with its unit; ForgetBoard clears it when the board
    // changes.
    shown.unit = &unit;
}

// A figure index outside the look's list is ignored. Asking for a state that is already playing
// starts it again from its first frame.
void BattlefieldScreen::PlayFigureState(UnitCharacter& unit, int figure, std::string_view state) {
    UnitLook& look = LookOf(unit);
    if (figure >= 0 && figure < static_cast<int>(look.figures.size())) {
        look.figures[static_cast<std::size_t>(figure)] = {std::string(state), clock_.Now()};
    }
}

void BattlefieldScreen::ShowMuzzleFlash(UnitCharacter& unit) {
    // Each shot sets the end anew, so rapid fire keeps the flash lit instead of queuing flashes.
    LookOf(unit).muzzleUntil = clock_.Now() + kMuzzleFlashSeconds;
}

void BattlefieldScreen::PlayRepairAnimation(UnitCharacter& engineer, std::string_view state) {
    UnitLook& look = LookOf(engineer);
    // Only the first figure plays the repair.
    look.figures[0] = {std::string(state), clock_.Now()};
    // The sparks play for as long as the repair state; its frame count is the art's (three).
    look.repairUntil = clock_.Now() + OneOffSeconds(state, 3);
}

TaskHandle BattlefieldScreen::FireCruiseMissile(const UnitCharacter& unit, Vec3 target,
                                                float timeFactor, int curveDivisor) {
    // The rules aim at the target cell's centre raised in the design's units: find that cell
    // again to scale the raise.
    const HexLayout& layout = Board().layout;
    // Kept as it came if neither aim leads back to a cell centre.
    Vec3 end = target;
    for (const float aim : {kMissileSurfaceAim, kMissileAirAim}) {
        const Vec2 base{target.x, target.y - aim};
        const Vec2 centre = layout.ToWorld(layout.FromWorld(base));
        // The cell's centre is computed again from its hex coordinates, so the match allows for
        // rounding. The aim that fits is the one the rules added, and only that part is scaled.
        if (std::abs(centre.x - base.x) < 1e-3f && std::abs(centre.y - base.y) < 1e-3f) {
            end = {centre.x, centre.y + aim * du_, 0.0f};
            break;
        }
    }
    const UnitLook& look = LookOf(unit);
    const Vec3 from = look.placed ? look.drawn : StandingOf(unit);
    const WalkableCell* cell = Board().GetCellWithPoint(unit.myPoint);
    PooledEffect* missile = pools_.PlayEffect(kCruiseMissileEffect, unit.myPoint, from,
                                              cell != nullptr ? cell->myLayerOrder : 0, 0.0f);
    // The path begins at the position the pool gave the effect, so the first step of the flight
    // does not jump.
    const Vec3 start = missile->position;
    const float dx = start.x - end.x;
    const float dy = start.y - end.y;
    // The arc grows with the distance: ends 6 apart in x and 8 in y are 10 apart, and a divisor of
    // 5 lifts the control points by 2. A divisor below 1 counts as 1, which avoids dividing by
    // zero.
    const float lift = std::sqrt(dx * dx + dy * dy) / static_cast<float>(std::max(1, curveDivisor));
    const CubicBezier path{
        start, {end.x, end.y + lift, end.z}, {start.x, start.y + lift, start.z}, end};
    // This screen is named as owner so that Unbind can stop the flight. A time factor of 8 gives
    // 0.8 seconds.
    return matchClock_->Start(MissileFlight(*missile, path, timeFactor * kMissileTimeUnit), this);
}

// The path is taken by value because the caller's copy is gone once the task waits. The missile is
// a reference into the pool, so its entry must stay in place until the flight ends.
Task BattlefieldScreen::MissileFlight(PooledEffect& missile, CubicBezier path, double seconds) {
    co_await TweenAlongPath(*matchClock_, missile.tweens, missile.position, path, seconds,
                            Ease::Linear, &missile.rotation);
    // Draw passes over hidden effects, so the missile vanishes on arrival.
    missile.shown = false;
}

void BattlefieldScreen::SetRoadTiles() {
    SetBoardRoadTiles(Board());
}

// ---- Drawing -----------------------------------------------------------------------------------

const UnitAnimation* BattlefieldScreen::Of(const UnitCharacter& unit) const {
    // Null for a unit that has no look yet; otherwise the frame that Animate last filled in.
    const auto found = looks_.find(&unit);
    return found == looks_.end() ? nullptr : &found->second.frame;
}

// Works out one unit's frame from its look. A figure shows its one-off state while that lasts and
// otherwise falls back to the running or standing loop. Runs for each unit before the sprites are
// built, because Of() hands out the result.
void BattlefieldScreen::Animate(const UnitCharacter& unit, UnitLook& look,
                                const WorldPictures& pictures) {
    const double now = clock_.Now();
    const bool gliding = IsTweening(look.glide);
    if (!gliding) {
        // At rest the picture stands where the unit is, wherever it was put.
        look.drawn = StandingOf(unit);
        look.placed = true;
    }
    UnitAnimation& frame = look.frame;
    // Set only during a glide; at rest it is empty.
    frame.position = gliding ? std::optional<Vec2>(Vec2{look.drawn.x, look.drawn.y}) : std::nullopt;
    frame.muzzle = now < look.muzzleUntil;
    frame.dust = look.moving && unit.IsVehicle();
    frame.repair.reset();
    if (now < look.repairUntil && !pictures.repairFrames.empty()) {
        // Counted from the clock's total time and not from the start of the repair, so sparks on
        // several engineers change together.
        const auto step = static_cast<std::size_t>(now * kRepairEffectFramesPerSecond);
        frame.repair = pictures.repairFrames[step % pictures.repairFrames.size()];
    }
    const int figures = InfantryFigureCount(unit.UNIT_ID);
    const bool sovietGunner = unit.UNIT_ID == 50;
    for (int k = 0; k < static_cast<int>(frame.figures.size()); ++k) {
        auto& shown = frame.figures[static_cast<std::size_t>(k)];
        // Cleared first, so a figure beyond the unit's count, or one without pictures, shows
        // nothing from an earlier frame.
        shown.reset();
        if (k >= figures) {
            continue;
        }
        FigurePlay& play = look.figures[static_cast<std::size_t>(k)];
        // A negative start means no one-off is playing. A state of three 0.1-second frames shows
        // its third at 0.25 seconds and is over by 0.35; the loop below then takes over in the
        // same frame.
        if (play.startedAt >= 0.0) {
            const std::span<const FigureFrame> frames = pictures.FigureFrames(play.state);
            const double length = OneOffSeconds(play.state, frames.size());
            if (!frames.empty() && now - play.startedAt < length) {
                shown =
                    FrameAt(frames, now - play.startedAt,
                            IsRepairState(play.state) ? kRepairFrameSeconds : kFireFrameSeconds);
                continue;
            }
            // Also reached when the pictures have no frames for the state, so an unknown state is
            // dropped at once.
            play.startedAt = -1.0;
        }
        // The second Soviet gunner carries no ammunition of its own.
        const std::string base = look.moving ? "run" : "stand";
        const std::string state =
            InfantryStateName(unit.UNIT_ID, sovietGunner && k == 1 ? "no_ammo_" + base : base);
        const std::span<const FigureFrame> frames = pictures.FigureFrames(state);
        if (!frames.empty()) {
            // Loops read the shared clock, so figures in the same state step together. A running
            // frame lasts 0.1 seconds and a standing one 0.5.
            shown = FrameAt(frames, now,
                            1.0 / (look.moving ? kRunFramesPerSecond : kStandFramesPerSecond));
        }
    }
}

void BattlefieldScreen::MakeWaterScripts() {
    const BoardRegistry& board = Board();
    const WalkableCell* first = board.grid.empty() ? nullptr : board.grid.front().get();
    // While the cell count and the first cell's address stay the same the scripts are kept, so the
    // water plays on instead of starting over each frame.
    if (board.grid.size() == waterMadeFor_ && first == waterFirstCell_) {
        return;
    }
    water_.clear();
    waterMadeFor_ = board.grid.size();
    waterFirstCell_ = first;
    for (const auto& cell : board.grid) {
        if (cell->IsPartOfMap && cell->view.water.shown) {
            auto script = std::make_unique<WaterScript>();
            script->Show(clock_, cosmetic_, cell->view.water.picture);
            // The cell is kept as a bare pointer, which is why ForgetBoard empties this list.
            water_.emplace_back(cell.get(), std::move(script));
        }
    }
}

void BattlefieldScreen::Draw(const WorldPictures& pictures, const WorldLook& look,
                             std::vector<WorldSprite>& out) {
    out.clear();
    // Without a board the result is an empty list, not the last frame's sprites. This comes before
    // Board(), which would dereference the missing one.
    if (!board_ || board_() == nullptr) {
        return;
    }
    BoardRegistry& board = Board();
    // Measured before anything is placed, since the pools, the camera and the views below depend
    // on it. Glides and missiles asked for between frames use the value of the last drawing.
    du_ = WorldPerDesignUnit(board);
    pools_.SetWorldPerDesignUnit(du_);
    camera.worldPerDesignUnit = du_;
    camera.mapWidth = std::max(1, board.mapWidth);
    MakeWaterScripts();
    displays.unlimitedFuel = options_->unlimitedFuel;
    displays.unlimitedAmmunition = options_->unlimitedAmmo;
    time = clock_.Now();
    for (const auto& unit : board.listOfUnitsCharacters) {
        Animate(*unit, LookOf(*unit), pictures);
    }
    // What plays on a cell the current side does not see is not drawn.
    effectViews_.clear();
    for (int n = 0; n < kEffectPools; ++n) {
        for (const auto& effect : pools_.List(n)) {
            // A missile is judged by the cell it is over at this moment, so it can come into sight
            // or leave it during the flight; other effects keep the cell they were played on.
            const HexPoint cell =
                n == kCruiseMissileEffect
                    ? board.layout.FromWorld({effect->position.x, effect->position.y})
                    : effect->cell;
            if (!effect->shown || !IsCellSeen(board, cell)) {
                continue;
            }
            EffectView view;
            view.effectNumber = n;
            view.position = {effect->position.x, effect->position.y};
            view.order = effect->order;
            view.shown = true;
            view.alpha = effect->alpha;
            view.frame = effect->frame;
            // The pictures face right; a missile heading left is mirrored.
            view.flipX =
                n == kCruiseMissileEffect && std::cos(effect->rotation / kRadiansToDegrees) < 0.0f;
            effectViews_.push_back(view);
        }
    }
    numberViews_.clear();
    for (const auto list : {pools_.HitValues(), pools_.HealValues()}) {
        for (const auto& number : list) {
            const UnitCharacter* unit = number->unit;
            // A number is hidden with a living, active unit whose sprites are hidden. A unit with
            // no health left does not hide it, so the number of the last hit can still be seen.
            const bool unitHidden = unit != nullptr && unit->currentHealth > 0 &&
                                    unit->isUnitGroupActive && !unit->view.spriteGroupShown;
            if (!number->shown || unitHidden || !IsCellSeen(board, number->cell)) {
                continue;
            }
            numberViews_.push_back({number->text,
                                    {number->position.x, number->position.y},
                                    number->colour,
                                    number->alpha,
                                    number->scale,
                                    number->order});
        }
    }
    numbers = numberViews_;
    waterViews_.clear();
    for (const auto& [cell, script] : water_) {
        waterViews_.push_back({cell, script->overlayPicture, script->overlayAlpha});
    }
    water = waterViews_;
    // Comes last because it is handed this screen, whose displays, time, numbers and water have to
    // be those of the current frame.
    BuildWorldSprites(board, effectViews_, pictures, look, out, this);
}

}  // namespace hexfront
