/*
 * Builds one button per menu action up front, all hidden, then on each Follow call shows those the
 * command state asks for and stacks them under the framed cell. A click goes the other way, as a
 * Press order dispatched to the map last passed to Follow. The table below drives both passes, so
 * its order is the stacking order from top to bottom.
 */
#include "play/action_menu_buttons.h"

#include <string>
#include <string_view>

#include "frontend/scene_texts.h"
#include "presentation/camera.h"
#include "turns/map_generator.h"
#include "ui/interface.h"
#include "ui/widgets.h"

namespace hexfront {
namespace {

struct ActionLook {
    ActionButton action;
    std::string_view name;
    std::string_view textKey;
};

constexpr ActionLook kActions[] = {
    {ActionButton::SelectBase, "SelectBase", "selectHQ"},
    {ActionButton::SelectGroundUnit, "SelectGroundUnit", "selectGroundUnit"},
    {ActionButton::SelectAirUnit, "SelectAirUnit", "selectAirUnit"},
    {ActionButton::SelectNavalUnit, "SelectNavalUnit", "selectNavalUnit"},
    {ActionButton::MoveToPlace, "MoveToPlace", "moveTo"},
    {ActionButton::CancelAction, "CancelAction", "cancelAction"},
    {ActionButton::EnterAirUnit, "EnterAirUnit", "enterAirAPC"},
    {ActionButton::EnterGroundUnit, "EnterGroundUnit", "enterAPC"},
    {ActionButton::EnterNavalUnit, "EnterNavalUnit", "enterNaval"},
    {ActionButton::SwapPosition, "SwapPosition", "swapPos"},
    {ActionButton::AttackGroundUnit, "AttackGroundUnit", "attack"},
    {ActionButton::AttackAirUnit, "AttackAirUnit", "attackAir"},
    {ActionButton::RepairUnit, "RepairUnit", "repairVehicle"},
    {ActionButton::CruiseMissile, "CruiseMissile", "guidedMissileAbility"},
};
// Keeps the table as long as buttons_, which is indexed by the action's value and not by its row
// here.
static_assert(std::size(kActions) == kActionButtonCount);

constexpr Vec2 kButtonSize{300.0f, 52.0f};
constexpr float kButtonGap = 6.0f;
// The first button's top sits this far below the cell's centre, in screen pixels per cell.
constexpr float kDropShareOfCell = 0.4f;

}  // namespace

ActionMenuButtons::ActionMenuButtons(Element& parent, SceneTexts& texts)
    : menu_(parent.Add("ActionMenu")) {
    // The menu element spans its whole parent, so it must let the pointer through to what lies
    // beneath.
    menu_.blocksPointer = false;
    menu_.anchorMin = {0.0f, 0.0f};
    menu_.anchorMax = {1.0f, 1.0f};
    for (const ActionLook& look : kActions) {
        Button& button = menu_.Add<Button>(std::string(look.name));
        button.size = kButtonSize;
        button.pivot = {0.5f, 0.0f};
        texts.Bind(button.label(), std::string(look.textKey));
        // The handler keeps this object's address, so the object must stay in place while its
        // buttons can be clicked. Before the first Follow there is no map and a click does
        // nothing.
        button.onClick = [this, action = look.action] {
            if (map_ != nullptr) {
                map_->Dispatch(PlayerOrder::Press(action));
            }
        };
        buttons_[static_cast<std::size_t>(look.action)] = &button;
    }
    menu_.SetVisible(false);
}

void ActionMenuButtons::Follow(MapGenerator& map, const Camera& camera, Vec2 screen,
                               bool boardShown) {
    // Kept even when the menu ends up hidden, so the map must outlive any later click.
    map_ = &map;
    const ActionMenu& menu = map.commands.Unit_Action_Options;
    // A screen without area also hides the menu, which keeps the divisions by its width and height
    // below from dividing by zero.
    const bool shown = boardShown && menu.menuShown && screen.x > 0.0f && screen.y > 0.0f;
    if (menu_.IsVisible() != shown) {
        menu_.SetVisible(shown);
    }
    if (!shown) {
        return;
    }
    const Vec2 cell = camera.WorldToScreen(map.board.layout.ToWorld(menu.framedCell), screen);
    // A cell drawn 100 pixels wide puts the first button 40 pixels below its centre.
    const float drop = camera.PixelsPerUnit(screen) * map.board.layout.cellWidth * kDropShareOfCell;
    float y = cell.y + drop;
    const float scale = menu_.ui() != nullptr ? menu_.ui()->Scale() : 1.0f;
    for (const ActionLook& look : kActions) {
        Button& button = *buttons_[static_cast<std::size_t>(look.action)];
        const bool on = menu.IsShown(look.action);
        if (button.IsVisible() != on) {
            button.SetVisible(on);
        }
        if (!on) {
            continue;
        }
        // Anchored to the point on the screen, in shares of the screen (y down).
        button.anchorMin = button.anchorMax = {cell.x / screen.x, y / screen.y};
        // The anchor alone places the button, its top centre on the point because of the pivot.
        button.position = {};
        // Only shown buttons advance y, so hidden ones leave no gap. The step is 58 pixels at
        // scale 1 and 116 at scale 2.
        y += (kButtonSize.y + kButtonGap) * scale;
    }
    if (menu_.ui() != nullptr) {
        menu_.ui()->MarkLayoutDirty();  // the camera moves the menu without the interface knowing
    }
}

}  // namespace hexfront
