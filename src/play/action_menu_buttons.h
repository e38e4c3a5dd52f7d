#pragma once
// The unit's action menu on screen: the buttons the command state shows for a clicked cell
// (select, move, attack, board, swap, repair, cancel, the cruise missile), stacked under that
// cell where it is on the screen, each giving its order through the board controller's door.
// Their element names are the actions' names ("ActionMenu/AttackGroundUnit").

#include <array>

#include "turns/action_menu.h"

namespace hexfront {

class Button;
class Camera;
class Element;
class MapGenerator;
class SceneTexts;

class ActionMenuButtons {
  public:
    ActionMenuButtons(Element& parent, SceneTexts& texts);

    // Follows the menu's state and the camera; hidden while the board is not shown.
    void Follow(MapGenerator& map, const Camera& camera, Vec2 screen, bool boardShown);

  private:
    Element& menu_;
    std::array<Button*, kActionButtonCount> buttons_{};
    MapGenerator* map_ = nullptr;
};

}  // namespace hexfront
