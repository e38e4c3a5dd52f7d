#pragma once
// A scenario match on screen: the match controller with everything it is given from the play
// scene (its clock, interface, store, settings, texts and speakers, the board's sounds, the
// camera over the board view and the way back to the main menu), the board drawn under its
// panels, and the keys and pad buttons of a running match.
//
// The board is not drawn while a covered hand-over waits for its player: the last human's view
// of the board is still in the cells until the next one presses start, and on a shared screen
// nobody may see the other side's board, not even with the interface hidden.

#include <cstdint>
#include <string>
#include <string_view>

#include "match/game_manager.h"
#include "play/action_menu_buttons.h"
#include "play/board_view.h"

namespace hexfront {

class FrontendPlatform;
class SceneSwitcher;
struct FrontendContext;

// The cycling buttons of the unit panel that Q and E (and the bumpers) press.
inline constexpr std::string_view kPreviousUnitButton = "ButtonPreviousUnit";
inline constexpr std::string_view kNextUnitButton = "ButtonNextUnit";
// The camera's zoom once a match begins (half the screen's height), in the design's units like
// every camera position the match asks for.
inline constexpr float kMatchZoom = 220.0f;
// The seed of every scenario match: the same orders on the same map give the same match.
inline constexpr std::uint64_t kScenarioSeed = 1;

// The board's sounds on the speakers; the glides and missile flights keep their time on the
// clock as they do without a screen.
class ScenarioScreen final : public HeadlessScreen {
  public:
    ScenarioScreen(Scheduler& scheduler, FrontendPlatform& platform);
    void PlayClickSound() override;
    void PlayNotAvailableSound() override;
    void PlayOutOfAmmoSound() override {}
    void PlayRadarDetectionSound() override {}
    void PlaySound(BattleSound) override {}
    void PlaySelectionSound(SelectionSound) override {}

  private:
    FrontendPlatform& platform_;
};

// The match's camera is the board view's: a target the match asks for is glided to. The match
// speaks of positions in the design's units (a hundredth of a cell), the view in the board's.
class ScenarioCamera final : public TurnCamera {
  public:
    explicit ScenarioCamera(BoardView& view) : view_(view) {}
    Vec3 CameraPosition() const override;
    void SetCameraTarget(Vec3 target) override;
    // The board being played, for its units.
    void Follow(GameManager& manager) { manager_ = &manager; }
    float WorldPerDesignUnit() const;

  private:
    BoardView& view_;
    GameManager* manager_ = nullptr;
};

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
    ScenarioHost(FrontendContext& context, Scheduler& scheduler, Interface& ui, SceneTexts& texts,
                 int language);
    ScenarioHost(const ScenarioHost&) = delete;
    ScenarioHost& operator=(const ScenarioHost&) = delete;

    // Chooses the map of that file name in "Maps/" (".txt" may be left off); false when none is
    // listed by that name.
    bool ChooseMap(std::string_view fileName);

    // One frame after the frame's input: the debug keys, the camera, the board's sprites.
    void Frame(double seconds);
    // Whether the board is drawn this frame: a board stands, and no covered hand-over hides it.
    bool ShowsBoard() const { return showsBoard_; }
    // Whether a board stands (chosen for the setup, or played), drawn or not.
    bool HasBoard() { return !manager_.map().board.grid.empty(); }
    const WorldDrawing& drawing() const { return view_.drawing(); }

    // Input the interface left unused: the match's keys, then the camera and the taps on the
    // board.
    void TakeInput(const UiEvent& event);
    // In a running match the arrow keys move the camera (the pad's d-pad still moves between
    // the controls), unless a name is typed or a list is open. True when taken.
    bool TakeCameraKey(const UiEvent& event);
    void TakeGesture(const Gesture& gesture) { view_.TakeGesture(gesture, Screen()); }
    // The "Fire3" and bumper buttons, released; false for the others.
    bool TakePadButton(PadButton button);

    GameManager& manager() { return manager_; }
    BoardView& view() { return view_; }

  private:
    Vec2 Screen() const;
    bool MatchRunning() const { return manager_.hasStartedTheGame; }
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

    FrontendContext& context_;
    Interface& ui_;
    BoardView view_;
    ScenarioScreen screen_;
    ScenarioCamera camera_{view_};
    ScenarioMenuLoader menuLoader_;
    GameManager manager_;
    ActionMenuButtons actionMenu_;
    bool boardPending_ = false;  // a map was chosen; its board is shown whole once built
    bool topPanelWasShown_ = false;
    float lastCoverAlpha_ = 0.0f;
    bool coverLifting_ = false;
    bool showsBoard_ = false;
    // The debug victory keys, pressed this frame.
    bool pressedP_ = false;
    bool pressedO_ = false;
};

}  // namespace hexfront
