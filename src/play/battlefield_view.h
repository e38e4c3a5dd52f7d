#pragma once
// The battlefield as the scenes with a match show it: the battlefield screen's sprites drawn with
// the battle's pictures, seen through the screen's camera, and the player's hands on that camera.
// The arrow keys step it, a drag of the mouse or a finger carries the board along, the wheel or a
// pinch zooms. A press that travels no further than a few pixels before it is let go is a tap
// on the board, given back to the scene as the world point under it. While the minimap shows, a
// press or a drag on it sends the camera there and is no tap on the board.

#include <map>
#include <optional>
#include <string_view>

#include "match/settings/display_audio.h"
#include "presentation/battlefield_screen.h"
#include "presentation/minimap.h"
#include "presentation/world_drawing.h"
#include "presentation/world_pictures.h"
#include "turns/command_state.h"
#include "ui/ui_types.h"

namespace hexfront {

class SettingsStore;

// The look of the board in the player's palette ("playerPalette"): the owner colours it gives.
WorldLook PaletteLook(const BoardRegistry& board, const SettingsStore& settings);

// A pointer that travels further than this between press and release drags the board.
inline constexpr float kTapSlopPixels = 12.0f;

// The battlefield's sounds played from the sound bank, by the names it knows them by; silent
// until it is given the speakers.
class BankSpeakers final : public BattlefieldSpeakers, public CommandSounds {
  public:
    void PlayBattleSound(BattleSound sound) override;
    void PlayMovingSound(int unitId, MovingSound terrain) override;
    void PlayScreenSound(ScreenSound sound) override;
    void PlaySelectionSound(SelectionSound sound) override;

    AudioPlayback* audio = nullptr;

  private:
    void Play(std::string_view name);
};

class BattlefieldView {
  public:
    explicit BattlefieldView(BattlefieldScreen& screen);
    BattlefieldView(const BattlefieldView&) = delete;
    BattlefieldView& operator=(const BattlefieldView&) = delete;

    const WorldDrawing& drawing() const { return drawing_; }
    // The camera the board was last drawn with, in world units.
    const Camera& camera() const { return drawing_.camera; }

    // The camera over every cell of the board, on a screen of that size, and zoomed out no
    // further than that.
    void ShowWholeBoard(const BoardRegistry& board, Vec2 screen);
    // The camera over that world point at once, with no glide left over.
    void LookAt(Vec2 world);
    // The sprites of this frame, as the screen shows the board now, in that look (the owner
    // colours of the player's palette, the overlays' shades).
    void Redraw(const WorldLook& look = {});
    // The world point the mouse rests over while no button is down, if it is over the board.
    std::optional<Vec2> Hovered() const { return hovered_; }
    // The minimap of this frame over that board, or none when `shown` is false; it keeps the
    // `clearBelow` pixels at the bottom of the screen free.
    void RedrawMinimap(const BoardRegistry& board, Vec2 screen, bool shown,
                       float clearBelow = 0.0f);
    const Minimap& minimap() const { return minimap_; }

    // Input the interface left unused. Gives the world point of a tap on the board, if it was
    // one.
    std::optional<Vec2> TakeInput(const UiEvent& event, Vec2 screen);
    void TakeGesture(const Gesture& gesture, Vec2 screen);

  private:
    // A drag: the camera moves so the board moves by that many pixels (screen y down).
    void MoveBoard(Vec2 pixels, Vec2 screen);
    // A key: the camera moves by that much in the design's units (y up).
    void PanBy(Vec2 designUnits);
    // Brings the board closer by that many wheel notches (negative moves it away).
    void ZoomBy(float notches);
    // A press or a drag on the minimap: the camera goes over that point. False when the minimap
    // does not show there (nor holds that pointer).
    bool TakeMinimapPointer(const UiEvent& event);

    struct Press {
        Vec2 from;
        Vec2 last;
        bool moved = false;
    };
    std::map<int, Press> presses_;  // the pointers down over the board
    std::optional<Vec2> hovered_;
    BattlefieldScreen& screen_;
    PictureTable table_;
    WorldPictures pictures_{table_};
    WorldDrawing drawing_;
    Minimap minimap_;
    std::optional<int> minimapPointer_;  // the pointer pressed on the minimap, until it lifts
};

}  // namespace hexfront
