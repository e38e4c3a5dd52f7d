#pragma once
// The panel of the selected unit: its picture, name, class, health, moves, sight, range, fuel,
// ammunition, transport room, radar, attack values, cover, veterancy and experience, each
// figure with its name or, for the attack values, the icon of the class it is against; the rows of
// the units it carries, each with its health on a coloured badge; and the buttons of what the
// unit may do now (capture, launch from the carrier, build a road, refuel, restock). Beside it
// stand the buttons that cycle through the player's own units.

#include <functional>
#include <string>
#include <vector>

#include "platform/color.h"
#include "platform/hex_grid.h"

namespace hexfront {

class BoardRegistry;
class Button;
class Element;
class Image;
class Text;
class TextLookup;
class UnitCharacter;
struct MatchOptions;

// The colour of a carried unit's health badge: green above 6, orange from 4 to 6, red below.
Color HealthBadgeColour(int health);
// "max", or "min-max" when the unit cannot fire at its neighbours.
std::string AttackRangeText(const UnitCharacter& unit);

// What the panel reads: the board, the match options and the selected unit (none hides it).
struct UnitPanelSubject {
    const BoardRegistry& board;
    const MatchOptions& options;
    const UnitCharacter* selectedUnit;
    // Whether the selected unit could capture the base it stands on now.
    bool canCapture = false;
};

// One row of a carried unit.
struct CarriedUnitRow {
    Button& row;
    Image& typeOfUnit;
    Text& moves;
    Image& badge;
    Text& health;
    Text& name;
    Image& veterancy;
    Image& deploy;
};

class UnitPanel {
  public:
    // Built inside `parent`: "UnitInfoPanel" with the lines named "UnitInfo_..." (a picture,
    // texts, the health bar "UnitInfo_Health" with its "fill" and "value", the class icon, the
    // veterancy picture), the rows "UnitInfo_TransportUnits/row0", "row1", ... and the buttons
    // "UnitInfo_Button..."; beside it "ButtonPreviousUnit" and "ButtonNextUnit".
    UnitPanel(Element& parent, const TextLookup& texts);
    UnitPanel(const UnitPanel&) = delete;
    UnitPanel& operator=(const UnitPanel&) = delete;

    // Shows or hides the panel; showing refreshes it.
    void SetUnitsInfoPanel(bool shown, const UnitPanelSubject& subject);
    void RefreshUnitsInfoPanel(const UnitPanelSubject& subject);
    // The cycling buttons show while the player may end his turn.
    void ShowCyclingButtons(bool shown);
    // Marks the carried unit chosen to be put down, and no other.
    void ShowDeployMarker(int index);

    // Pointer on a line or button: the one-line tooltip number or the title-and-description
    // number it explains; and the pointer leaving it.
    std::function<void(int)> onOneLineTooltip;
    std::function<void(int)> onSmallTooltip;
    std::function<void()> onTooltipEnd;
    // A press on carried unit row `index`.
    std::function<void(int)> onCarriedUnitPressed;

    Element& UnitInfoPanel;
    Element& UnitInfo_Picture;  // the unit kind's layers, in its owner's colour
    Text& UnitInfo_UnitName;
    Element& UnitInfo_Health;
    Element& healthFill;
    Text& healthValue;
    Image& UnitInfo_TypeOfUnit;
    Image& UnitInfo_Veterancy;
    Text& UnitInfo_Experience;
    Text& UnitInfo_Moves;
    Text& UnitInfo_Sight;
    Text& UnitInfo_AttackRange;
    Text& UnitInfo_Fuel;
    Text& UnitInfo_Ammo;
    Text& UnitInfo_Transport;
    Text& UnitInfo_Radar;
    Text& UnitInfo_AttackVsInfantry;
    Text& UnitInfo_AttackVsLightArmor;
    Text& UnitInfo_AttackVsHeavyArmor;
    Text& UnitInfo_AttackVsAircraft;
    Text& UnitInfo_AttackVsNaval;
    Text& UnitInfo_Cover;
    Element& UnitInfo_TransportUnits;
    Button& UnitInfo_ButtonCapture;
    Button& UnitInfo_ButtonAircraftCarrier;
    Button& UnitInfo_ButtonBuildRoad;
    Button& UnitInfo_ButtonCruiseMissile;
    Button& UnitInfo_ButtonRestockAmmo;
    Button& UnitInfo_ButtonRefillFuel;
    Button& ButtonPreviousUnit;
    Button& ButtonNextUnit;

    // The units the selected transport carries, in the board's order: row i is unitsOnTransport[i].
    std::vector<const UnitCharacter*> unitsOnTransport;
    std::vector<CarriedUnitRow> rows;

  private:
    // A figure at the right of its line with its name at the left, explained by tooltip number.
    Text& StatLine(const char* name, Vec2 centre, Vec2 size, std::string label, int tooltip);
    // An attack value beside the icon of the class it is against (0 infantry to 4 ships).
    Text& AttackLine(const char* name, int against, int tooltip);
    Button& ActionButton(const char* name, float x, std::string label, int tooltip);
    CarriedUnitRow& RowAt(int index);
    // The shown figures, in their order, two to a line.
    void PackStatLines();
    void RefreshCarriedUnits(const UnitPanelSubject& subject);
    void ExplainOnHover(Element& element, std::function<void(int)>& show, int tooltip);

    const TextLookup& texts_;
};

}  // namespace hexfront
