#pragma once
// A battle between computer players to watch, "Watch": the match is built from a map document
// and a line-up the way the simulation builds it, its turns play on the scene's frames with
// their real waits, and the board is drawn with the battlefield's pictures. The camera starts
// over the whole board and is free: the arrow keys or a drag (mouse or finger) move it, the wheel
// or a pinch zooms, the minimap sends it where it is pressed. Units glide and fight on the
// battlefield screen, with their effects, numbers and status displays. F10 puts the minimap and a
// replay's controls away and brings them back; Escape goes to the menu.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "frontend/scene.h"
#include "platform/text_lookup.h"
#include "play/battlefield_view.h"
#include "play/replay_playback.h"
#include "turns/computer_lineup.h"
#include "turns/headless_match.h"

namespace hexfront {

inline constexpr std::string_view kWatchSceneName = "Watch";

struct WatchRequest {
    std::filesystem::path map;
    std::vector<ComputerEntrant> players;
    std::uint64_t seed = 1;
};

// The match being watched, started and handed to the computers, shown on its battlefield
// screen; a document that cannot be read or a line-up the map has no room for is refused with
// the reason.
class WatchedMatch {
  public:
    static Result<std::unique_ptr<WatchedMatch>> Open(const WatchRequest& request);
    // A kept match played back instead, with its pause and speeds.
    static Result<std::unique_ptr<WatchedMatch>> OpenReplay(MatchReplay replay);

    explicit WatchedMatch(std::uint64_t seed);
    ~WatchedMatch();
    WatchedMatch(const WatchedMatch&) = delete;
    WatchedMatch& operator=(const WatchedMatch&) = delete;
    HeadlessMatch& match() { return replay_ ? replay_->match() : match_; }
    ReplayPlayback* replay() { return replay_.get(); }
    BattlefieldScreen& screen() { return screen_; }
    BankSpeakers& speakers() { return speakers_; }
    // The match's clock goes on by that much time, in the fixed steps the rules are played in.
    void Advance(double seconds);
    bool IsOver() {
        return replay_ ? replay_->IsOver()
                       : match_.panels.defeats > 0 || match_.panels.victories > 0;
    }

  private:
    KeysAsTexts texts_;
    BankSpeakers speakers_;
    BattlefieldScreen screen_;
    HeadlessMatch match_;
    double owed_ = 0.0;
    std::unique_ptr<ReplayPlayback> replay_;
};

class WatchScene final : public Scene {
  public:
    WatchScene(FrontendContext& context, std::unique_ptr<WatchedMatch> watched);
    ~WatchScene() override;

    std::string_view Name() const override { return kWatchSceneName; }
    void Start() override;
    const WorldDrawing* World() const override { return &view_.drawing(); }
    void OnGesture(const Gesture& gesture) override;

    WatchedMatch& watched() { return *watched_; }
    const Camera& camera() const { return view_.camera(); }
    const Minimap& minimap() const { return view_.minimap(); }

  protected:
    void OnEscape() override;
    void OnUnusedInput(const UiEvent& event) override;

  private:
    Task Play();
    // A replay's pause and speed buttons.
    void BuildReplayControls();

    std::unique_ptr<WatchedMatch> watched_;
    BattlefieldView view_;
    bool interfaceShown_ = true;
};

}  // namespace hexfront
