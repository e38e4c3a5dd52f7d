#pragma once
// The hot-seat briefing: when a human takes the board again in a match of two or more humans,
// what he could see of the others' turns plays back on his board at a quick pace (the camera
// goes to each move, fight, capture, new unit and loss, a line says what happened, fights and
// losses flash on the board), then one panel sums up what the turns cost and brought him. The
// skip button, Space, Escape or the pad's back button go straight to the summary; its close
// button (or the same keys again) ends the briefing.
//
// Only the camera, the screen's effects and its own panels move: the match does not wait for
// it, and nothing of it reaches the board.

#include <functional>
#include <string>
#include <vector>

#include "match/briefing_recorder.h"

namespace hexfront {

class BoardRegistry;
class Button;
class Element;
class Panel;
class Text;
class TextLookup;
class TurnCamera;

// How long the playback dwells on each kind of event, and on each seen cell of a move.
inline constexpr double kBriefingMoveCellSeconds = 0.25;
inline constexpr double kBriefingEventSeconds = 0.8;

// A unit shown by the playback alone, where the board may hold nothing now: the kind and owner
// the side saw, `progress` of the way from one seen cell of its path to the next (both the same
// cell while it stands), and a damage number rising over a target hit in sight. Only the screen
// draws it; the board's units never learn of it.
struct BriefingGhost {
    int unitId = kUnknownUnit;
    int owner = 0;
    HexPoint from{};
    HexPoint to{};
    float progress = 0.0f;
    bool facesLeft = false;
    float alpha = 1.0f;
    int damage = -1;       // none when negative
    float damageRise = 0;  // 0 as the number appears, 1 when it is gone
};

// How see-through the playback's units are, so they never pass for the board's own.
inline constexpr float kBriefingGhostAlpha = 0.7f;

// One line for an event, in the dictionary's language.
std::string BriefingCaption(const BriefingEvent& event, const BoardRegistry& board,
                            const TextLookup& texts);
// The summary panel's text.
std::string BriefingSummaryText(const BriefingSummary& summary, const BoardRegistry& board,
                                int player, const TextLookup& texts);

class HotseatBriefing {
  public:
    // Built inside `parent`: "BriefingBar" ("caption", "step", "skip") and
    // "BriefingSummaryPanel" ("title", "text", "close"), over "BriefingBlocker" that keeps the
    // pointer off the board meanwhile; all hidden. The recorder passes the rules' requests on
    // to `presentation` and `battle`; the playback's flashes go to `battle` directly.
    HotseatBriefing(Element& parent, const TextLookup& texts, PresentationSink& presentation,
                    BattleSink& battle, TurnCamera& camera);

    void Follow(const MapGenerator& map);
    void Forget();

    // The player's turn is announced: what he saw is put aside for when he takes the board.
    void TurnAnnounced(int player);
    // He takes the board: the playback starts when there is anything to tell.
    void Begin();
    // One screen frame. The playback waits while the hand-over's cover still hides the board.
    void Update(double seconds);
    std::function<bool()> boardHidden;
    bool IsShowing() const { return state_ != State::idle; }
    bool IsReplaying() const { return state_ == State::replaying; }
    bool IsSummaryShown() const { return state_ == State::summary; }
    // The playback goes to the summary; the summary closes. False when nothing showed.
    bool Skip();

    // What the playback tells, in order.
    const Briefing& Shown() const { return shown_; }
    std::size_t StepShown() const { return step_; }
    // The units the playback shows this frame; none once it is over or skipped.
    const std::vector<BriefingGhost>& Ghosts() const { return ghosts_; }

    BriefingRecorder recorder;
    Panel& BriefingBlocker;
    Panel& BriefingBar;
    Text& caption;
    Text& stepText;
    Button& skip;
    Panel& BriefingSummaryPanel;
    Text& title;
    Text& summaryText;
    Button& close;

  private:
    enum class State { idle, replaying, summary };

    void ShowStep();
    // The current event's units, `spent` seconds into it.
    void PlaceGhosts(double spent);
    void ShowSummary();
    void Close();

    const TextLookup& texts_;
    BattleSink& battle_;
    TurnCamera& camera_;
    const MapGenerator* map_ = nullptr;
    Briefing pending_;
    int pendingPlayer_ = 0;
    Briefing shown_;
    int shownPlayer_ = 0;
    State state_ = State::idle;
    std::size_t step_ = 0;
    bool stepStarted_ = false;
    std::size_t cellShown_ = 0;
    double stepLeft_ = 0.0;
    double stepLength_ = 0.0;
    std::vector<BriefingGhost> ghosts_;
    Vec3 cameraBefore_{};
};

}  // namespace hexfront
