/*
 * Plays a recorded briefing back to a hot-seat player and then sums it up. TurnAnnounced takes the
 * briefing from the recorder into pending_, Begin moves it to shown_ once the same player holds
 * the board, and Update steps through its events frame by frame. ShowStep sets up an event,
 * PlaceGhosts rebuilds its units from the elapsed time, and ShowSummary follows the last event or
 * a Skip. state_ decides what Update and Skip do, and Close brings it back to idle. Follow has to
 * come first, since Begin does nothing without a map.
 */
#include "match/hotseat_briefing.h"

#include <algorithm>

#include "model/board_registry.h"
#include "model/location.h"
#include "model/unit_catalogue.h"
#include "platform/text_lookup.h"
#include "rules/movement.h"
#include "turns/map_generator.h"
#include "ui/element.h"
#include "ui/panel_animation.h"
#include "ui/widgets.h"

namespace hexfront {

namespace {

constexpr const char* kDash = " - ";

std::string PlayerName(const BoardRegistry& board, int player, const TextLookup& texts) {
    const PlayerInfo* info = board.GetPlayerInfo(player);
    // A player the board has no entry for gets the dictionary's word for unknown, so the caption
    // still names someone.
    return info != nullptr ? info->playerName : texts.GetLocalizedValue("briefingUnknown");
}

std::string UnitName(int unitId, const TextLookup& texts) {
    // kUnknownUnit is kept out of the catalogue lookup; it and an id the catalogue lacks both end
    // in the word for unknown.
    const UnitKind* kind = unitId == kUnknownUnit ? nullptr : FindUnitKind(unitId);
    return kind != nullptr ? texts.GetLocalizedValue(kind->nameKey)
                           : texts.GetLocalizedValue("briefingUnknown");
}

std::string BaseNames(const std::vector<const Location*>& bases, const TextLookup& texts) {
    // The count comes first, then the names in brackets: two bases give "2 (North, South)". An
    // empty list gives a plain "0", so the closing bracket is left off for it.
    std::string names = std::to_string(bases.size());
    for (std::size_t i = 0; i < bases.size(); ++i) {
        names += (i == 0 ? " (" : ", ") + bases[i]->GetName(texts);
    }
    return bases.empty() ? names : names + ")";
}

// Where the camera looks for an event: a fight at its target when seen, a move along its path.
HexPoint FocusOf(const BriefingEvent& event) {
    // With a single seen cell, front and back are the same, so a fight seen from one end still has
    // a focus. The event needs at least one cell.
    return event.kind == BriefingEventKind::attack ? event.cells.back() : event.cells.front();
}

Vec3 CameraTargetOver(const BoardRegistry& board, HexPoint cell, float z) {
    const Vec2 world = board.layout.ToWorld(cell);
    // z is passed through unchanged, so the caller decides the camera's depth and this sets where
    // it looks.
    return Vec3{world.x, world.y + kCameraRaise, z};
}

// A fight seen from both ends is framed between them, so both units are in view.
Vec3 CameraTargetFor(const BoardRegistry& board, const BriefingEvent& event, float z) {
    if (event.kind != BriefingEventKind::attack || event.cells.size() < 2) {
        return CameraTargetOver(board, FocusOf(event), z);
    }
    const Vec3 a = CameraTargetOver(board, event.cells.front(), z);
    const Vec3 b = CameraTargetOver(board, event.cells.back(), z);
    // The midpoint is taken per axis: ends at x 2 and x 6 put the camera at x 4.
    return Vec3{(a.x + b.x) / 2.0f, (a.y + b.y) / 2.0f, z};
}

// Returns the panel it hides, so the constructor can hide a panel and bind the reference to it in
// one initialiser.
Panel& Hidden(Panel& panel) {
    panel.SetVisible(false);
    return panel;
}

}  // namespace

std::string BriefingCaption(const BriefingEvent& event, const BoardRegistry& board,
                            const TextLookup& texts) {
    const std::string who = PlayerName(board, event.player, texts) + kDash;
    switch (event.kind) {
        case BriefingEventKind::move:
            return who + texts.GetLocalizedValue("briefingMove") + ": " +
                   UnitName(event.unitId, texts);
        case BriefingEventKind::attack: {
            std::string line = who + texts.GetLocalizedValue("briefingAttack") + ": " +
                               UnitName(event.unitId, texts) + " > " +
                               UnitName(event.otherUnitId, texts);
            // Negative damage means no number is known. Zero is a known result and prints as
            // "(-0)".
            if (event.damage >= 0) {
                line += " (-" + std::to_string(event.damage) + ")";
            }
            return line;
        }
        case BriefingEventKind::capture:
            // Without a base the line ends after the colon rather than reading through a null
            // pointer.
            return who + texts.GetLocalizedValue("briefingCapture") + ": " +
                   (event.base != nullptr ? event.base->GetName(texts) : std::string());
        case BriefingEventKind::recruit:
            return who + texts.GetLocalizedValue("briefingRecruit") + ": " +
                   UnitName(event.unitId, texts);
        case BriefingEventKind::loss: {
            std::string line = who + texts.GetLocalizedValue("briefingLoss") + ": " +
                               UnitName(event.unitId, texts);
            // An unknown killer is left out here, while the summary's list of losses prints the
            // word for unknown in its place.
            if (event.otherUnitId != kUnknownUnit) {
                line += " (" + texts.GetLocalizedValue("briefingKilledBy") + " " +
                        UnitName(event.otherUnitId, texts) + ")";
            }
            return line;
        }
    }
    // Reached only by a value outside the listed kinds. With no default case, a compiler can point
    // out a new kind that has no caption.
    return {};
}

std::string BriefingSummaryText(const BriefingSummary& summary, const BoardRegistry& board,
                                int player, const TextLookup& texts) {
    std::string text = texts.GetLocalizedValue("briefingUnitsLost") + " " +
                       std::to_string(summary.unitsLost.size()) + "\n";
    for (const BriefingLoss& loss : summary.unitsLost) {
        text += "  " + UnitName(loss.unitId, texts) + " (" +
                texts.GetLocalizedValue("briefingKilledBy") + " " +
                UnitName(loss.killerUnitId, texts) + ")\n";
    }
    text += texts.GetLocalizedValue("briefingUnitsKilled") + " " +
            std::to_string(summary.unitsKilled) + "\n";
    text += texts.GetLocalizedValue("briefingBasesLost") + " " +
            BaseNames(summary.basesLost, texts) + "\n";
    text += texts.GetLocalizedValue("briefingBasesTaken") + " " +
            BaseNames(summary.basesTaken, texts) + "\n";
    text += texts.GetLocalizedValue("briefingCreditsGained") + " +" +
            std::to_string(summary.creditsGained) + "\n";
    text += texts.GetLocalizedValue("briefingCreditsSpent") + " " +
            std::to_string(summary.creditsSpent) + "\n";
    // The balance is read from the board when the text is built, unlike the gains and costs above,
    // which come from the recorded summary. A player without an entry shows 0.
    const PlayerInfo* info = board.GetPlayerInfo(player);
    text += texts.GetLocalizedValue("briefingCreditsNow") + " $ " +
            std::to_string(info != nullptr ? info->currentCredits : 0);
    return text;
}

// Members are initialised in the order the class declares them, not the order written here.
// BriefingBar must stay declared before caption, stepText and skip, and BriefingSummaryPanel
// before title, summaryText and close, because these are added to them.
HotseatBriefing::HotseatBriefing(Element& parent, const TextLookup& texts,
                                 PresentationSink& presentation, BattleSink& battle,
                                 TurnCamera& camera)
    : recorder(presentation, battle),
      BriefingBlocker(Hidden(parent.Add<Panel>("BriefingBlocker"))),
      BriefingBar(Hidden(parent.Add<Panel>("BriefingBar"))),
      caption(BriefingBar.Add<Text>("caption")),
      stepText(BriefingBar.Add<Text>("step")),
      skip(BriefingBar.Add<Button>("skip", texts.GetLocalizedValue("briefingSkip"))),
      BriefingSummaryPanel(Hidden(parent.Add<Panel>("BriefingSummaryPanel"))),
      title(BriefingSummaryPanel.Add<Text>("title", texts.GetLocalizedValue("briefingTitle"))),
      summaryText(BriefingSummaryPanel.Add<Text>("text")),
      close(BriefingSummaryPanel.Add<Button>("close", texts.GetLocalizedValue("close"))),
      texts_(texts),
      battle_(battle),
      camera_(camera) {
    // The board stays in view: the blocker only keeps the pointer off it.
    BriefingBlocker.anchorMin = {0.0f, 0.0f};
    BriefingBlocker.anchorMax = {1.0f, 1.0f};
    // Without a frame and with zero alpha there is nothing to see, though the element itself is
    // visible from Begin until Close.
    BriefingBlocker.drawFrame = false;
    BriefingBlocker.color = Color{0.0f, 0.0f, 0.0f, 0.0f};

    // Along the bottom of the screen, clear of the top panel; the interface counts y downward.
    BriefingBar.anchorMin = BriefingBar.anchorMax = {0.5f, 1.0f};
    BriefingBar.pivot = {0.5f, 1.0f};
    // Anchor and pivot are both at the bottom edge, so the bar's lower edge sits 110 above the
    // parent's and its upper edge 206 above.
    BriefingBar.position = {0.0f, -110.0f};
    BriefingBar.size = {980.0f, 96.0f};
    caption.anchorMin = {0.03f, 0.1f};
    caption.anchorMax = {0.72f, 0.9f};
    caption.align = TextAlign::Left;
    caption.wrap = true;
    // Starts where the caption ends, at 0.72 of the width or about 706 of 980; widening one means
    // moving the other.
    stepText.anchorMin = {0.72f, 0.1f};
    stepText.anchorMax = {0.8f, 0.9f};
    skip.anchorMin = skip.anchorMax = {1.0f, 0.5f};
    skip.position = {-100.0f, 0.0f};
    skip.size = {170.0f, 56.0f};
    // The handler holds this, so the object must stay at its address for as long as the button can
    // be clicked.
    skip.onClick = [this] { Skip(); };

    BriefingSummaryPanel.size = {860.0f, 520.0f};
    title.anchorMin = {0.05f, 0.03f};
    title.anchorMax = {0.95f, 0.16f};
    title.fontSize = 34.0f;
    // Of the panel's 520 height the text gets 0.18 to 0.8, about 94 to 416, between the title and
    // the close button.
    summaryText.anchorMin = {0.07f, 0.18f};
    summaryText.anchorMax = {0.93f, 0.8f};
    summaryText.align = TextAlign::Left;
    summaryText.wrap = true;
    close.anchorMin = close.anchorMax = {0.5f, 1.0f};
    close.position = {0.0f, -56.0f};
    close.size = {200.0f, 56.0f};
    // Skip serves here too: with the summary showing, it closes the briefing.
    close.onClick = [this] { Skip(); };
}

void HotseatBriefing::Follow(const MapGenerator& map) {
    // Forget clears map_, so it has to run before the new map is stored. The map is held by
    // pointer and must stay alive until Forget or the next Follow.
    Forget();
    map_ = &map;
    recorder.Follow(map);
}

void HotseatBriefing::Forget() {
    // Closing while shown also clears the ghosts and the blocker; when idle, both are already
    // gone.
    if (IsShowing()) {
        Close();
    }
    map_ = nullptr;
    recorder.Forget();
    pending_ = {};
    pendingPlayer_ = 0;
    shown_ = {};
}

void HotseatBriefing::TurnAnnounced(int player) {
    // Taken from the recorder in any kind of match, and it replaces a briefing that was never
    // begun.
    pending_ = recorder.TakeBriefing(player);
    // 0 stands for no player, and Begin refuses it, so outside hot seat the briefing taken is not
    // shown.
    pendingPlayer_ = recorder.IsHotSeat() ? player : 0;
}

void HotseatBriefing::Begin() {
    // The turn must still belong to the player the briefing was made for, or he would be shown
    // what another side saw. On an early return the pending briefing stays, so a later call can
    // still start it.
    if (map_ == nullptr || pendingPlayer_ == 0 || pending_.IsEmpty() ||
        map_->board.currentHumanPlayerIndexTurn != pendingPlayer_) {
        return;
    }
    shown_ = std::move(pending_);
    shownPlayer_ = pendingPlayer_;
    // A moved-from briefing has no dependable content, so it is reset; together with the zero
    // player this keeps a second Begin from replaying it.
    pending_ = {};
    pendingPlayer_ = 0;
    // Read before the playback moves the camera. Its z is used for every target, so the depth does
    // not change along the way.
    cameraBefore_ = camera_.CameraPosition();
    BriefingBlocker.SetVisible(true);
    // A briefing can hold summary figures without any event; it then goes straight to the summary.
    if (shown_.events.empty()) {
        ShowSummary();
        return;
    }
    state_ = State::replaying;
    step_ = 0;
    stepStarted_ = false;
    OpenPanel(BriefingBar);
}

void HotseatBriefing::ShowStep() {
    const BriefingEvent& event = shown_.events[step_];
    const BoardRegistry& board = map_->board;
    caption.SetText(BriefingCaption(event, board, texts_));
    stepText.SetText(std::to_string(step_ + 1) + " / " + std::to_string(shown_.events.size()));
    cellShown_ = 0;
    // A move gets one beat per seen cell and one more: four cells last 0.25 * 4 + 0.25 = 1.25
    // seconds. The last cell is reached after 0.75, leaving half a second to see the unit standing
    // there.
    stepLength_ = event.kind == BriefingEventKind::move
                      ? kBriefingMoveCellSeconds * static_cast<double>(event.cells.size()) +
                            kBriefingMoveCellSeconds
                      : kBriefingEventSeconds;
    stepLeft_ = stepLength_;
    // Puts up the new event's units at once, so the previous event's do not linger for a frame.
    PlaceGhosts(0.0);
    camera_.SetCameraTarget(CameraTargetFor(board, event, cameraBefore_.z));
    // The flashes are the screen's own: they take nothing from the match.
    if (event.kind == BriefingEventKind::attack) {
        battle_.PlayEffect(event.damage >= 0 ? PoolEffect::rocketExplosion : PoolEffect::machineGun,
                           FocusOf(event), 0.0f);
    } else if (event.kind == BriefingEventKind::loss) {
        battle_.PlayEffect(PoolEffect::vehicleExplosion, FocusOf(event), 0.0f);
    }
}

// Rebuilds the list from nothing on each call, so the result depends on the current event and
// `spent` alone. stepLength_ must already be set by ShowStep, as it is the divisor below.
void HotseatBriefing::PlaceGhosts(double spent) {
    ghosts_.clear();
    const BriefingEvent& event = shown_.events[step_];
    if (event.cells.empty()) {
        return;
    }
    const HexLayout& layout = map_->board.layout;
    const auto part = static_cast<float>(std::clamp(spent / stepLength_, 0.0, 1.0));
    const HexPoint first = event.cells.front();
    const HexPoint last = event.cells.back();
    switch (event.kind) {
        case BriefingEventKind::move: {
            // A cell at a time along the seen path; where the unit was out of sight between two
            // seen cells it does not glide across, it shows again where it came back into sight.
            const std::size_t end = event.cells.size() - 1;
            // Held at zero or above because converting a negative number to an unsigned index is
            // undefined. After 0.6 seconds walked is 2.4, so the unit is at cell 2 and 0.4 of the
            // way to cell 3.
            const double walked = std::max(0.0, spent / kBriefingMoveCellSeconds);
            const std::size_t at = std::min(end, static_cast<std::size_t>(walked));
            BriefingGhost ghost{event.unitId, event.player, event.cells[at], event.cells[at]};
            if (at < end) {
                const HexPoint next = event.cells[at + 1];
                const auto along = static_cast<float>(walked - static_cast<double>(at));
                // Only neighbouring cells are joined by a glide. Across a gap the unit stands on
                // the old cell for half the beat, then on the next.
                if (HexDistance(event.cells[at], next) == 1) {
                    ghost.to = next;
                    ghost.progress = along;
                } else if (along >= 0.5f) {
                    ghost.from = ghost.to = next;
                }
                ghost.facesLeft = IsMoveLeftOrRight(layout, event.cells[at], next);
            } else if (end > 0) {
                // At the end of the path the unit keeps the facing of its last hop; a path of one
                // cell has no direction and leaves the default.
                ghost.facesLeft = IsMoveLeftOrRight(layout, event.cells[end - 1], last);
            }
            ghost.alpha = kBriefingGhostAlpha;
            ghosts_.push_back(ghost);
            return;
        }
        case BriefingEventKind::attack: {
            // Each side of the fight that was in sight, facing the other; the damage rises over
            // the target once the shot is fired.
            const bool both = event.unitId != kUnknownUnit && event.otherUnitId != kUnknownUnit;
            if (event.unitId != kUnknownUnit) {
                ghosts_.push_back({event.unitId, event.player, first, first, 0.0f,
                                   both && IsMoveLeftOrRight(layout, first, last),
                                   kBriefingGhostAlpha});
            }
            if (event.otherUnitId != kUnknownUnit) {
                BriefingGhost target{event.otherUnitId,
                                     event.otherPlayer,
                                     last,
                                     last,
                                     0.0f,
                                     both && IsMoveLeftOrRight(layout, last, first),
                                     kBriefingGhostAlpha};
                // A quarter of the event, 0.2 of 0.8 seconds, passes before the number appears. At
                // 0.5 seconds part is 0.625, so the rise is 0.375 / 0.75 = 0.5.
                constexpr float kShot = 0.25f;
                if (event.damage >= 0 && part >= kShot) {
                    target.damage = event.damage;
                    target.damageRise = (part - kShot) / (1.0f - kShot);
                }
                ghosts_.push_back(target);
            }
            return;
        }
        case BriefingEventKind::loss:
            // The unit lost fades in its explosion.
            ghosts_.push_back({event.unitId, event.player, first, first, 0.0f, false,
                               kBriefingGhostAlpha * (1.0f - part)});
            return;
        case BriefingEventKind::recruit:
            // The new unit fades in where it came.
            ghosts_.push_back({event.unitId, event.player, first, first, 0.0f, false,
                               kBriefingGhostAlpha * part});
            return;
        // A capture has no ghost; the camera and the caption tell it.
        case BriefingEventKind::capture:
            return;
    }
}

void HotseatBriefing::Update(double seconds) {
    // An unset boardHidden counts as a board in view. While it is hidden, the frame's time is
    // dropped, so the playback pauses instead of catching up.
    if (state_ != State::replaying || map_ == nullptr || (boardHidden && boardHidden())) {
        return;
    }
    if (!stepStarted_) {
        // The first event waits for the board to come out from under the cover.
        stepStarted_ = true;
        ShowStep();
        return;
    }
    // May fall below zero on a long frame. The overrun is not carried over: ShowStep gives the
    // next event its full length, so a frame advances one event at most.
    stepLeft_ -= seconds;
    const BriefingEvent& event = shown_.events[step_];
    const double spent = stepLength_ - stepLeft_;
    PlaceGhosts(spent);
    if (event.kind == BriefingEventKind::move) {
        // The camera walks the seen path, a cell at a time.
        const auto reached = std::min(event.cells.size() - 1,
                                      static_cast<std::size_t>(spent / kBriefingMoveCellSeconds));
        // The target is set only on a change of cell. ShowStep already aimed at the first cell and
        // set cellShown_ to 0 to match.
        if (reached != cellShown_) {
            cellShown_ = reached;
            camera_.SetCameraTarget(
                CameraTargetOver(map_->board, event.cells[cellShown_], cameraBefore_.z));
        }
    }
    if (stepLeft_ > 0.0) {
        return;
    }
    if (++step_ < shown_.events.size()) {
        ShowStep();
    } else {
        ShowSummary();
    }
}

// Reached from Begin, Update and Skip, so it closes the bar even when no event was played. It
// needs shown_ and shownPlayer_ as Begin left them.
void HotseatBriefing::ShowSummary() {
    state_ = State::summary;
    ghosts_.clear();
    ClosePanel(BriefingBar);
    summaryText.SetText(BriefingSummaryText(shown_.summary, map_->board, shownPlayer_, texts_));
    OpenPanel(BriefingSummaryPanel);
    camera_.SetCameraTarget(Vec3{cameraBefore_.x, cameraBefore_.y + kCameraRaise, cameraBefore_.z});
}

// One press moves one stage on: replay to summary, then summary to closed. The result tells the
// caller whether there was a briefing to act on.
bool HotseatBriefing::Skip() {
    switch (state_) {
        case State::idle:
            return false;
        case State::replaying:
            // The same value the playback has after its last event, so StepShown reads alike
            // whether it was skipped or ran out.
            step_ = shown_.events.size();
            ShowSummary();
            return true;
        case State::summary:
            Close();
            return true;
    }
    return false;
}

// Closes both panels because Forget can call it during the replay as well as the summary. shown_
// is left in place, so Shown can still be read afterwards.
void HotseatBriefing::Close() {
    state_ = State::idle;
    ghosts_.clear();
    BriefingBlocker.SetVisible(false);
    ClosePanel(BriefingBar);
    ClosePanel(BriefingSummaryPanel);
}

}  // namespace hexfront
