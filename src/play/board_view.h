#pragma once
// The battlefield on screen, as the scenes with a board show it: the board's sprites drawn from
// its view state with the battlefield's pictures, and the free camera over it. The arrow keys or
// a drag (mouse or finger) move the camera, the wheel or a pinch zooms, and a target the match
// asks for (the next human's side of the board) is approached smoothly. A press and release
// that did not move is a tap on the board, told to the scene.

#include <map>
#include <optional>

#include "model/board_registry.h"
#include "presentation/world_drawing.h"
#include "presentation/world_pictures.h"
#include "ui/ui_types.h"

namespace hexfront {

class BoardView {
  public:
    BoardView();
    BoardView(const BoardView&) = delete;
    BoardView& operator=(const BoardView&) = delete;

    const WorldDrawing& drawing() const { return drawing_; }
    Camera& camera() { return drawing_.camera; }

    // The camera over every cell of the board, on a screen of that size.
    void ShowWholeBoard(const BoardRegistry& board, Vec2 screen);
    // The board's sprites as its view state stands now.
    void Redraw(const BoardRegistry& board);
    // One frame of the camera: the zoom eases, the camera nears its target.
    void Update(double seconds);
    // The camera glides there; moving the board by hand lets the target go.
    void FollowTo(Vec2 world) { target_ = world; }
    const std::optional<Vec2>& Target() const { return target_; }

    // Input the interface left unused. Returns the world point of a tap on the board, if it was
    // one.
    std::optional<Vec2> TakeInput(const UiEvent& event, Vec2 screen);
    void TakeGesture(const Gesture& gesture, Vec2 screen);

  private:
    // Moves the camera so the board moves by that many pixels (screen y down).
    void MoveBoard(Vec2 pixels, Vec2 screen);
    // Brings the board closer by that factor (below 1 moves it away).
    void ZoomBy(float factor);

    struct Press {
        Vec2 from;
        Vec2 last;
        bool moved = false;
    };
    std::map<int, Press> presses_;  // the pointers down over the board
    std::optional<Vec2> target_;
    PictureTable table_;
    WorldPictures pictures_{table_};
    WorldDrawing drawing_;
};

}  // namespace hexfront
