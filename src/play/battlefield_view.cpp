#include "play/battlefield_view.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <variant>

#include "audio/sound_names.h"
#include "match/settings/settings_keys.h"
#include "match/settings/settings_store.h"
#include "platform/task.h"

namespace hexfront {
namespace {

// The board fills this share of the screen when it is shown whole.
constexpr float kBoardMargin = 1.08f;
// An arrow key moves the board by this share of the screen's height; a wheel notch or a pinch
// zooms by this share of the size the whole board is shown at.
constexpr float kKeyPanShare = 0.1f;
constexpr float kZoomShare = 0.08f;
// Fingers twice as far apart as before are this many wheel notches.
constexpr float kPinchNotches = 10.0f;

}  // namespace

WorldLook PaletteLook(const BoardRegistry& board, const SettingsStore& settings) {
    WorldLook look;
    look.ownerColours =
        OwnerColoursOf(board, PlayerPaletteFromSetting(settings.Read(kPlayerPalette)));
    return look;
}

void BankSpeakers::Play(std::string_view name) {
    if (audio != nullptr) {
        audio->Play(name, false);
    }
}

void BankSpeakers::PlayBattleSound(BattleSound sound) {
    Play(SoundNameOf(sound));
}

void BankSpeakers::PlayMovingSound(int unitId, MovingSound terrain) {
    if (const UnitKind* kind = FindUnitKind(unitId)) {
        if (const std::optional<std::string_view> set = MovingSoundSetOf(kind->role, terrain)) {
            Play(*set);
        }
    }
}

void BankSpeakers::PlayScreenSound(ScreenSound sound) {
    // In the order of ScreenSound.
    static constexpr std::string_view kNames[] = {kClickSoundName, kNotAvailableSoundName,
                                                  kOutOfAmmoSoundName, kRadarDetectionSoundName};
    Play(kNames[static_cast<std::size_t>(sound)]);
}

void BankSpeakers::PlaySelectionSound(SelectionSound sound) {
    Play(SoundNameOf(sound));
}

BattlefieldView::BattlefieldView(BattlefieldScreen& screen) : screen_(screen) {
    drawing_.pictures = &table_;
}

void BattlefieldView::ShowWholeBoard(const BoardRegistry& board, Vec2 screen) {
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
    // The camera works in the design's units, a hundredth of a cell.
    const float du = WorldPerDesignUnit(board);
    CameraRTS& camera = screen_.camera;
    camera.worldPerDesignUnit = du;
    camera.mapWidth = std::max(1, board.mapWidth);
    const Vec2 centre = layout.ToWorld({0, 0});
    camera.boardCentre = {centre.x / du, centre.y / du};
    camera.follow.target = {(low.x + high.x) / 2 / du, (low.y + high.y) / 2 / du};
    camera.follow.Snap();
    const float aspect = screen.y > 0.0f ? screen.x / screen.y : 1.0f;
    const float halfWidth = (high.x - low.x + layout.cellWidth) / 2;
    const float halfHeight = (high.y - low.y + layout.cellHeight) / 2;
    const float whole = std::max(halfHeight, halfWidth / aspect) * kBoardMargin / du;
    // Zoomed out at most to the whole board (or the usual limit on a small one).
    camera.cameraOrthoValue = whole;
    camera.maxZoom = std::max(CameraRTS::kMaxZoom, whole);
    camera.zoomFactor = whole * kZoomShare;
    camera.orthographicSize = whole;
    camera.targetZoom = whole;
    drawing_.camera = camera.View();
}

void BattlefieldView::LookAt(Vec2 world) {
    CameraRTS& camera = screen_.camera;
    camera.follow.target = {world.x / camera.worldPerDesignUnit,
                            world.y / camera.worldPerDesignUnit};
    camera.follow.Snap();
    drawing_.camera = camera.View();
}

void BattlefieldView::Redraw(const WorldLook& look) {
    screen_.Draw(pictures_, look, drawing_.sprites);
    drawing_.camera = screen_.camera.View();
}

void BattlefieldView::RedrawMinimap(const BoardRegistry& board, Vec2 screen, bool shown,
                                    float clearBelow) {
    if (!shown) {
        drawing_.minimap = {};
        minimapPointer_.reset();
        return;
    }
    minimap_.Refresh(board, screen, clearBelow);
    drawing_.minimap.picture = &minimap_.picture();
    drawing_.minimap.area = minimap_.Area();
    drawing_.minimap.cameraFrame = minimap_.CameraFrame(drawing_.camera, screen);
    drawing_.minimap.frameThickness = std::max(1.0f, std::round(screen.y / 540.0f));
}

bool BattlefieldView::TakeMinimapPointer(const UiEvent& event) {
    const auto lookAt = [this](Vec2 point) { LookAt(minimap_.WorldAt(point)); };
    if (const auto* down = std::get_if<PointerDownEvent>(&event)) {
        if (drawing_.minimap.picture == nullptr || !minimap_.Covers(down->position)) {
            return false;
        }
        minimapPointer_ = down->pointer;
        lookAt(down->position);
        return true;
    }
    if (const auto* move = std::get_if<PointerMoveEvent>(&event)) {
        if (minimapPointer_ != move->pointer) {
            return false;
        }
        lookAt(move->position);
        return true;
    }
    if (const auto* up = std::get_if<PointerUpEvent>(&event)) {
        if (minimapPointer_ != up->pointer) {
            return false;
        }
        minimapPointer_.reset();
        return true;
    }
    return false;
}

void BattlefieldView::MoveBoard(Vec2 pixels, Vec2 screen) {
    // The board follows the pointer; the screen's y points down, the world's up.
    CameraRTS& camera = screen_.camera;
    const float perPixel = screen.y > 0.0f ? 2.0f * camera.orthographicSize / screen.y : 0.0f;
    camera.Drag({pixels.x * perPixel, -pixels.y * perPixel});
    drawing_.camera = camera.View();
}

void BattlefieldView::PanBy(Vec2 designUnits) {
    screen_.camera.MoveBy(designUnits);
    drawing_.camera = screen_.camera.View();
}

void BattlefieldView::ZoomBy(float notches) {
    CameraRTS& camera = screen_.camera;
    camera.HandleZoom(notches);
    // The notch answers in the frame it comes; the rest of the ease follows frame by frame.
    camera.EaseZoom(Scheduler::kFixedStep);
    drawing_.camera = camera.View();
}

std::optional<Vec2> BattlefieldView::TakeInput(const UiEvent& event, Vec2 screen) {
    if (TakeMinimapPointer(event)) {
        return std::nullopt;
    }
    if (const auto* key = std::get_if<KeyEvent>(&event)) {
        // A key carries the camera the key's way by a share of the screen.
        const float step = 2.0f * screen_.camera.orthographicSize * kKeyPanShare;
        switch (key->key) {
            case UiKey::Left:
                PanBy({-step, 0.0f});
                break;
            case UiKey::Right:
                PanBy({step, 0.0f});
                break;
            case UiKey::Up:
                PanBy({0.0f, step});
                break;
            case UiKey::Down:
                PanBy({0.0f, -step});
                break;
            default:
                break;
        }
    } else if (const auto* wheel = std::get_if<WheelEvent>(&event)) {
        // A notch toward the screen brings the board closer.
        ZoomBy(wheel->amount);
    } else if (const auto* down = std::get_if<PointerDownEvent>(&event)) {
        presses_[down->pointer] = Press{down->position, down->position};
    } else if (const auto* move = std::get_if<PointerMoveEvent>(&event)) {
        if (move->pointer == kMousePointer) {
            hovered_ =
                presses_.empty()
                    ? std::optional<Vec2>(drawing_.camera.ScreenToWorld(move->position, screen))
                    : std::nullopt;
        }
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
            screen_.camera.EndDrag();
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

void BattlefieldView::TakeGesture(const Gesture& gesture, Vec2 screen) {
    if (gesture.kind == GestureKind::Drag) {
        if (minimapPointer_) {
            return;  // the finger drags on the minimap, which moves the camera itself
        }
        MoveBoard(gesture.delta, screen);
        // The finger that drags is no tap.
        for (auto& [pointer, press] : presses_) {
            press.moved = true;
        }
    } else if (gesture.kind == GestureKind::Pinch && gesture.scale > 0.0f) {
        // Fingers apart bring the board closer.
        ZoomBy(std::log2(gesture.scale) * kPinchNotches);
    } else if (gesture.kind == GestureKind::Swipe) {
        screen_.camera.EndDrag();
    }
}

}  // namespace hexfront
