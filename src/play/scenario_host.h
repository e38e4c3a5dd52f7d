#pragma once
// A scenario match on screen: the match controller with everything it is given from the play
// scene (its interface, store, settings, texts and speakers, and the way back to the main menu),
// on a clock of its own that the computer turn speed steps, and shown on one battlefield screen:
// the screen's glides, fights, effects, numbers and status displays, its sounds and its camera.
// The board is drawn under the panels, the minimap in a corner while the match runs, and the keys
// and pad buttons of a running match work.
//
// The board is not drawn while a covered hand-over waits for its player: the last human's view
// of the board is still in the cells until the next one presses start, and on a shared screen
// nobody may see the other side's board, not even with the interface hidden.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "match/game_manager.h"
#include "match/turn_speed.h"
#include "play/action_menu_buttons.h"
#include "play/battlefield_view.h"
#include "presentation/threat_overlay.h"

namespace hexfront {

class FrontendPlatform;
class SceneSwitcher;
struct FrontendContext;

// The cycling buttons of the unit panel that Q and E (and the bumpers) press.
inline constexpr std::string_view kPreviousUnitButton = "ButtonPreviousUnit";
inline constexpr std::string_view kNextUnitButton = "ButtonNextUnit";
// The camera's zoom once a match begins (half the screen's height), in the design's units the
// battlefield's camera counts in.
inline constexpr float kMatchZoom = 220.0f;
// The seed of every scenario match: the same orders on the same map give the same match.
inline constexpr std::uint64_t kScenarioSeed = 1;
// The key and the pad button that play the rest of a computer's turn at once.
inline constexpr UiKey kHurryKey = UiKey::H;
inline constexpr PadButton kHurryButton = PadButton::Fire2;
// The key, the pad button and the button of the match that switch the threat overlay.
inline constexpr UiKey kThreatOverlayKey = UiKey::T;
inline constexpr PadButton kThreatOverlayPadButton = PadButton::Back;
inline constexpr std::string_view kThreatOverlayButton = "ButtonThreatOverlay";

class ScenarioMenuLoader final : public MainMenuLoader {
  public:
    explicit ScenarioMenuLoader(SceneSwitcher& scenes) : scenes_(scenes) {}
    void LoadMainMenu() override;
    bool IsMainMenuLoaded() const override;

  private:
    SceneSwitcher& scenes_;
};

class ScenarioHost {
  public:
    // `mode` is the scenario (its map list) or the campaign (its mission selection).
    ScenarioHost(FrontendContext& context, Interface& ui, SceneTexts& texts, int language,
                 TypeOfGame mode = TypeOfGame::scenario);
    ~ScenarioHost();
    ScenarioHost(const ScenarioHost&) = delete;
    ScenarioHost& operator=(const ScenarioHost&) = delete;

    // Chooses the map of that file name in "Maps/" (".txt" may be left off); false when none is
    // listed by that name.
    bool ChooseMap(std::string_view fileName);

    // One frame after the frame's input: the debug keys, the match's clock at the computer turn
    // speed, the camera, the board's sprites.
    void Frame(double seconds);
    // Whether the board is drawn this frame: a board stands, and no covered hand-over hides it.
    bool ShowsBoard() const { return showsBoard_; }
    // Whether a board stands (chosen for the setup, or played), drawn or not.
    bool HasBoard() { return !manager_.map().board.grid.empty(); }
    const WorldDrawing& drawing() const { return view_.drawing(); }
    // The clock the match plays on.
    Scheduler& matchClock() { return matchClock_; }

    // Input the interface left unused: the match's keys, then the camera and the taps on the
    // board.
    void TakeInput(const UiEvent& event);
    // In a running match the arrow keys move the camera (the pad's d-pad still moves between
    // the controls), unless a name is typed or a list is open. True when taken.
    bool TakeCameraKey(const UiEvent& event);
    void TakeGesture(const Gesture& gesture) { view_.TakeGesture(gesture, Screen()); }
    // The "Fire3", "Fire2" and bumper buttons, released; false for the others.
    bool TakePadButton(PadButton button);

    GameManager& manager() { return manager_; }
    BattlefieldScreen& screen() { return screen_; }
    BattlefieldView& view() { return view_; }
    TurnPace& pace() { return pace_; }
    ThreatOverlay& threats() { return threats_; }

  private:
    Vec2 Screen() const;
    bool MatchRunning() const { return manager_.hasStartedTheGame; }
    // A computer player's turn is under way.
    bool ComputerPlaying();
    // A name field has the keys.
    bool Typing() const;
    void EndTurnOrLiftCover();
    void ToggleInterface();
    void PressCyclingButton(std::string_view name);
    void ClickCell(Vec2 world);
    // The camera over a board just built for the setup, or over the first player's side of a
    // match just begun.
    void FrameTheBoard();
    // The covered hand-over's cover is going away: the next player's view is in the cells.
    void FollowTheCover();
    bool BoardInSight();
    // The mouse over the board in a human's turn: the forecast of an attack on that cell.
    void HoverCell(Vec2 world);
    // The look the board is drawn in: the player's palette and the overlays.
    WorldLook Look();

    FrontendContext& context_;
    Interface& ui_;
    Scheduler matchClock_;
    BankSpeakers speakers_;
    BattlefieldScreen screen_;
    BattlefieldView view_{screen_};
    ScenarioMenuLoader menuLoader_;
    GameManager manager_;
    TurnPace pace_;
    ActionMenuButtons actionMenu_;
    ThreatOverlay threats_;
    // The hot-seat briefing's units of this frame, as the board draws them.
    std::vector<UnitGhost> briefingGhosts_;
    Button& threatButton_;
    bool boardPending_ = false;  // a map was chosen; its board is shown whole once built
    // Where the camera looked while the whole board was shown.
    Vec2 wholeBoardTarget_;
    bool topPanelWasShown_ = false;
    float lastCoverAlpha_ = 0.0f;
    bool coverLifting_ = false;
    bool showsBoard_ = false;
    // The debug victory keys, pressed this frame.
    bool pressedP_ = false;
    bool pressedO_ = false;
};

}  // namespace hexfront
