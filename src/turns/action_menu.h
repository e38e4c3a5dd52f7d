#pragma once
// The small action menu that opens over a clicked cell, as plain interface state: whether it is
// shown, where, which of its buttons are shown and which icon each shows, and the frame drawn on
// the cell it belongs to. The command state fills it; the screen only draws it.

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

#include "model/model_types.h"
#include "platform/hex_grid.h"
#include "rules/presentation_sink.h"

namespace hexfront {

class UnitCharacter;

enum class ActionButton : int {
    SelectBase,
    SelectGroundUnit,
    SelectAirUnit,
    SelectNavalUnit,
    MoveToPlace,
    CancelAction,
    EnterAirUnit,
    EnterGroundUnit,
    EnterNavalUnit,
    SwapPosition,
    AttackGroundUnit,
    AttackAirUnit,
    RepairUnit,
    // The unit panel never shows its cruise missile button, so the menu offers it instead.
    CruiseMissile,
};
inline constexpr std::size_t kActionButtonCount = 14;

// The menu icons (`typeOfUnitsIconsActionSprites`).
enum class ActionIcon : int {
    infantry = 0,
    lightArmor = 1,
    heavyArmor = 2,
    aircraft = 3,
    naval = 4,
    headquarters = 5,
    airstrip = 6,
    harbor = 7,
};

// The icon of a unit's class.
ActionIcon IconOfUnit(const UnitCharacter& unit);
// The icon of a base type that has one (headquarters, airstrip, harbor).
std::optional<ActionIcon> IconOfBase(int locationType);

// The menu sits this far below the centre of its cell.
inline constexpr float kActionMenuDrop = 50.0f;

struct ActionButtonState {
    bool shown = false;
    std::optional<ActionIcon> icon;
};

class ActionMenu {
  public:
    void Show(ActionButton button, std::optional<ActionIcon> icon = std::nullopt);
    void Hide(ActionButton button);
    void HideAllButtons();
    bool IsShown(ActionButton button) const { return At(button).shown; }
    std::optional<ActionIcon> IconOf(ActionButton button) const { return At(button).icon; }
    // The shown buttons in menu order.
    std::vector<ActionButton> ShownButtons() const;

    // Opens the menu under the cell centre and frames the cell.
    void OpenAt(HexPoint cell, Vec2 cellCentre);
    // Hides the menu and the frame; the buttons stay as they were until the next click.
    void Close();

    bool menuShown = false;
    Vec2 position{};
    // The frame on the cell the menu belongs to (`hexTileSelectionForAction`).
    bool frameShown = false;
    HexPoint framedCell{};

  private:
    const ActionButtonState& At(ActionButton button) const {
        return buttons_[static_cast<std::size_t>(button)];
    }
    std::array<ActionButtonState, kActionButtonCount> buttons_{};
};

// The presentation the rules talk to during a match: a human order (a move, an exit from a
// transport) closes the action menu and its frame, then the screen's own presentation hears of it.
class MenuClosingPresentation : public PresentationSink {
  public:
    MenuClosingPresentation(PresentationSink& screen, ActionMenu& menu)
        : screen_(screen), menu_(menu) {}

    TaskHandle GlideUnitTo(UnitCharacter& unit, Vec3 position, double seconds) override {
        return screen_.GlideUnitTo(unit, position, seconds);
    }
    void SetMovingAnimation(UnitCharacter& unit, bool moving) override {
        screen_.SetMovingAnimation(unit, moving);
    }
    void SetMovingSounds(UnitCharacter& unit, MovingSound sound) override {
        screen_.SetMovingSounds(unit, sound);
    }
    void SetUnitSprites(UnitCharacter& unit) override { screen_.SetUnitSprites(unit); }
    void RefreshActionPointsDisplay(UnitCharacter& unit) override {
        screen_.RefreshActionPointsDisplay(unit);
    }
    void HideOrderPanels() override {
        menu_.Close();
        screen_.HideOrderPanels();
    }
    void PlayRadarDetectionSound() override { screen_.PlayRadarDetectionSound(); }
    void PlayClickSound() override { screen_.PlayClickSound(); }
    void PlayNotAvailableSound() override { screen_.PlayNotAvailableSound(); }
    void PlayOutOfAmmoSound() override { screen_.PlayOutOfAmmoSound(); }

  private:
    PresentationSink& screen_;
    ActionMenu& menu_;
};

}  // namespace hexfront
