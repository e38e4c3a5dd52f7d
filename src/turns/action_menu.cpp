/*
 * Keeps the state of the action menu and picks the icons for units and bases. Buttons live in an
 * array indexed by ActionButton, apart from the menu's own visibility and position, so filling the
 * buttons and opening the menu are separate steps.
 */
#include "turns/action_menu.h"

#include <vector>

#include "model/unit_character.h"

namespace hexfront {
namespace {

// By `TypeOfUnit`: heavy armour, light armour, infantry, aircraft, naval.
constexpr ActionIcon kClassIcons[] = {ActionIcon::heavyArmor, ActionIcon::lightArmor,
                                      ActionIcon::infantry, ActionIcon::aircraft,
                                      ActionIcon::naval};

}  // namespace

ActionIcon IconOfUnit(const UnitCharacter& unit) {
    const auto index = static_cast<std::size_t>(unit.typeOfUnit.Get());
    // A negative class becomes a huge index after the cast, so it too fails the bound check and
    // gets the infantry icon.
    return index < std::size(kClassIcons) ? kClassIcons[index] : ActionIcon::infantry;
}

std::optional<ActionIcon> IconOfBase(int locationType) {
    switch (static_cast<LocationType>(locationType)) {
        case LocationType::headquarters:
            return ActionIcon::headquarters;
        case LocationType::airstrip:
            return ActionIcon::airstrip;
        case LocationType::harbor:
            return ActionIcon::harbor;
        default:
            return std::nullopt;
    }
}

void ActionMenu::Show(ActionButton button, std::optional<ActionIcon> icon) {
    ActionButtonState& state = buttons_[static_cast<std::size_t>(button)];
    state.shown = true;
    // Without a new icon the button keeps the one from an earlier Show, since hiding leaves icons
    // alone.
    if (icon) {
        state.icon = icon;
    }
}

void ActionMenu::Hide(ActionButton button) {
    buttons_[static_cast<std::size_t>(button)].shown = false;
}

void ActionMenu::HideAllButtons() {
    for (ActionButtonState& state : buttons_) {
        state.shown = false;
    }
}

std::vector<ActionButton> ActionMenu::ShownButtons() const {
    std::vector<ActionButton> shown;
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        if (buttons_[i].shown) {
            shown.push_back(static_cast<ActionButton>(i));
        }
    }
    return shown;
}

void ActionMenu::OpenAt(HexPoint cell, Vec2 cellCentre) {
    menuShown = true;
    // World y grows upwards here: a centre at y 120 puts the menu at y 70.
    position = Vec2{cellCentre.x, cellCentre.y - kActionMenuDrop};
    frameShown = true;
    framedCell = cell;
}

void ActionMenu::Close() {
    menuShown = false;
    frameShown = false;
}

}  // namespace hexfront
