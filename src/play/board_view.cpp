#include "play/board_view.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <variant>

#include "presentation/world_builder.h"

namespace hexfront {
namespace {

// The board fills this share of the screen when it is shown whole.
constexpr float kBoardMargin = 1.08f;
// An arrow key moves the board by this share of the screen's height; a wheel notch zooms by
// this factor.
constexpr float kKeyPanShare = 0.1f;
constexpr float kWheelZoom = 1.15f;
// A pointer that travelled further than this between press and release dragged the board.
constexpr float kTapSlopPixels = 12.0f;
// The camera closes this share of the way to its target in about a third of a second, and stops
// following once it is this close (world units).
constexpr float kFollowSeconds = 0.1f;
constexpr float kFollowArrived = 0.5f;

}  // namespace

BoardView::BoardView() {
    drawing_.pictures = &table_;
}

void BoardView::ShowWholeBoard(const BoardRegistry& board, Vec2 screen) {
    const HexLayout& layout = board.layout;
    Vec2 low{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Vec2 high{std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
    for (const auto& cell : board.grid) {
        if (!cell->IsPartOfMap) {
            continue;
        }
        const Vec2 at = layout.ToWorld(cell->myPoint);
        low = {std::min(low.x, at.x), std::min(low.y, at.y)};
        high = {std::max(high.x, at.x), std::max(high.y, at.y)};
    }
    if (low.x > high.x) {
        return;  // a board without cells: the camera stays where it is
    }
    Camera& camera = drawing_.camera;
    camera.position = {(low.x + high.x) / 2, (low.y + high.y) / 2};
    const float aspect = screen.y > 0.0f ? screen.x / screen.y : 1.0f;
    const float halfWidth = (high.x - low.x + layout.cellWidth) / 2;
    const float halfHeight = (high.y - low.y + layout.cellHeight) / 2;
    camera.orthographicSize = std::max(halfHeight, halfWidth / aspect) * kBoardMargin;
    camera.targetZoom = camera.orthographicSize;
    target_.reset();
}

void BoardView::Redraw(const BoardRegistry& board) {
    drawing_.sprites.clear();
    BuildWorldSprites(board, {}, pictures_, {}, drawing_.sprites);
}

void BoardView::Update(double seconds) {
    Camera& camera = drawing_.camera;
    camera.Update(seconds);
    if (!target_) {
        return;
    }
    const float share = 1.0f - std::exp(-static_cast<float>(seconds) / kFollowSeconds);
    camera.position.x += (target_->x - camera.position.x) * share;
    camera.position.y += (target_->y - camera.position.y) * share;
    if (std::hypot(target_->x - camera.position.x, target_->y - camera.position.y) <
        kFollowArrived) {
        camera.position = *target_;
        target_.reset();
    }
}

void BoardView::MoveBoard(Vec2 pixels, Vec2 screen) {
    Camera& camera = drawing_.camera;
    const float perUnit = camera.PixelsPerUnit(screen);
    if (perUnit > 0.0f) {
        // The board follows the pointer; the screen's y points down, the world's up.
        camera.position.x -= pixels.x / perUnit;
        camera.position.y += pixels.y / perUnit;
        target_.reset();
    }
}

void BoardView::ZoomBy(float factor) {
    Camera& camera = drawing_.camera;
    camera.orthographicSize /= factor;
    camera.targetZoom = camera.orthographicSize;
}

std::optional<Vec2> BoardView::TakeInput(const UiEvent& event, Vec2 screen) {
    if (const auto* key = std::get_if<KeyEvent>(&event)) {
        const float step = screen.y * kKeyPanShare;
        switch (key->key) {
            case UiKey::Left:
                MoveBoard({step, 0.0f}, screen);
                break;
            case UiKey::Right:
                MoveBoard({-step, 0.0f}, screen);
                break;
            case UiKey::Up:
                MoveBoard({0.0f, step}, screen);
                break;
            case UiKey::Down:
                MoveBoard({0.0f, -step}, screen);
                break;
            default:
                break;
        }
    } else if (const auto* wheel = std::get_if<WheelEvent>(&event)) {
        // A notch toward the screen brings the board closer.
        ZoomBy(std::pow(kWheelZoom, wheel->amount));
    } else if (const auto* down = std::get_if<PointerDownEvent>(&event)) {
        presses_[down->pointer] = Press{down->position, down->position};
    } else if (const auto* move = std::get_if<PointerMoveEvent>(&event)) {
        const auto found = presses_.find(move->pointer);
        if (found != presses_.end()) {
            Press& press = found->second;
            press.moved =
                press.moved || std::hypot(move->position.x - press.from.x,
                                          move->position.y - press.from.y) > kTapSlopPixels;
            // A finger's drag reaches the camera as a gesture; the mouse drags it here.
            if (move->pointer == kMousePointer && press.moved) {
                MoveBoard({move->position.x - press.last.x, move->position.y - press.last.y},
                          screen);
            }
            press.last = move->position;
        }
    } else if (const auto* up = std::get_if<PointerUpEvent>(&event)) {
        const auto found = presses_.find(up->pointer);
        if (found != presses_.end()) {
            const Press press = found->second;
            presses_.erase(found);
            const bool tapped = up->button == PointerButton::Primary && !press.moved &&
                                std::hypot(up->position.x - press.from.x,
                                           up->position.y - press.from.y) <= kTapSlopPixels;
            if (tapped) {
                return drawing_.camera.ScreenToWorld(up->position, screen);
            }
        }
    }
    return std::nullopt;
}

void BoardView::TakeGesture(const Gesture& gesture, Vec2 screen) {
    if (gesture.kind == GestureKind::Drag) {
        MoveBoard(gesture.delta, screen);
        // The finger that drags is no tap.
        for (auto& [pointer, press] : presses_) {
            press.moved = true;
        }
    } else if (gesture.kind == GestureKind::Pinch && gesture.scale > 0.0f) {
        ZoomBy(gesture.scale);
    }
}

}  // namespace hexfront
