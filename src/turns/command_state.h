#pragma once
// The grammar of a human player's orders: what a click on a cell means with the current
// selection and what stands there (select a unit, move at once, open an own base's recruit
// panel, or open the action menu with the commands that apply), the menu's commands, and the
// orders of the unit panel that start a mode of the board (unloading, cruise missile, capture).

#include <optional>

#include "platform/hex_grid.h"
#include "platform/task.h"
#include "rules/match_hooks.h"
#include "rules/movement.h"
#include "turns/action_menu.h"

namespace hexfront {

class BoardRegistry;
class CombatPart;
class Location;
class MatchPanels;
class PresentationSink;
class SupplyPart;
class TargetSetsPart;
class TransportPart;
class UnitCharacter;
class UnitWalker;
struct MatchOptions;

// The sound a unit makes when it is selected; ships make none.
enum class SelectionSound {
    selectInfantry,
    selectCarSmall,
    selectCarMedium,
    selectTank,
    selectPlane
};
std::optional<SelectionSound> SelectionSoundOf(const UnitCharacter& unit);

class CommandSounds {
  public:
    virtual ~CommandSounds() = default;
    virtual void PlaySelectionSound(SelectionSound sound) = 0;
};

// What the command state works with, owned by the board controller.
struct CommandParts {
    BoardRegistry& board;
    const MatchOptions& options;
    MovementPart& movement;
    TargetSetsPart& targets;
    UnitWalker& walker;
    CombatPart& combat;
    TransportPart& transport;
    SupplyPart& supply;
    MatchPanels& panels;
    PresentationSink& presentation;
    CommandSounds& sounds;
    Scheduler& scheduler;
    ActionMenu& menu;  // the board controller keeps it, so the presentation can close it too
};

class CommandState : public CommandView, public SelectionControl {
  public:
    explicit CommandState(const CommandParts& parts);
    ~CommandState() override;
    CommandState(const CommandState&) = delete;
    CommandState& operator=(const CommandState&) = delete;

    // ---- Clicks and selection ----------------------------------------------------------------
    void SetClickAction(HexPoint p);
    void SelectThisUnit(UnitCharacter& unit);
    void DeselectPreviousSelectedCharacter() override;
    bool SelectedUnitIsBelongsToPlayer() const;
    void SetOptionsActionsForUnit(HexPoint p);

    UnitCharacter* SelectedUnit() const override { return selectedUnit; }
    void SetPossibleTargetPointsFrom(UnitCharacter& unit) override;

    // ---- The action menu ---------------------------------------------------------------------
    // A press of a shown button of the open menu; false when the menu or the button is not
    // shown (nothing happens then).
    bool PressActionButton(ActionButton button);
    // One frame later the menu, its frame and the one-line tooltip are hidden.
    void ActionCancel() override;
    void ActionSelectBase();
    void ActionSelectGroundUnit();
    void ActionSelectAirUnit();
    void ActionSelectNavalUnit();
    void ActionSwapPositions();
    void ActionMoveTo();
    void ActionAttackGroundUnit();
    void ActionAttackAirUnit();
    void EnterGroundTransport();
    void EnterAirTransport();
    void EnterNavalTransport();
    void ActionRepairVehicle();
    // Escape closes an open menu instead of opening the options; true when it did.
    bool CancelMenuWithEscape();
    bool IsMenuOpen() const { return Unit_Action_Options.menuShown; }

    // ---- Orders of the unit panel ------------------------------------------------------------
    // Chooses carried unit `index` of the selected transport for unloading: the next click on
    // one of the marked cells puts it down there.
    void PressUnitOnTransport(int index);
    void PressCruiseMissile();
    // The selected unit starts taking the base it stands on; refused unless it is an own ground
    // or naval unit on a base the player does not own.
    void PressCaptureLocation();
    bool CanCaptureHere(const UnitCharacter& unit) const;
    // Units that carry cruise missiles: the battleships.
    static bool CanFireCruiseMissile(const UnitCharacter& unit);

    UnitCharacter* selectedUnit = nullptr;
    HexPoint selectedTile{};
    bool isToSwapAGroundUnit = false;
    bool isToSwapAAirUnit = false;
    bool isToSwapANavalUnit = false;  // ships swap through the surface flag; this stays false
    bool isDeployingFromTransport = false;
    int indexOfUnitInTransportToDeploy = 0;
    ActionMenu& Unit_Action_Options;

  private:
    // Rows of the click table that build the menu; true when one of them set menu-shown.
    bool BuildMenuFor(UnitCharacter& selected, HexPoint p);
    void ClickInDeployMode(UnitCharacter& transport, HexPoint p);
    void OwnBasesAndPlainMoves(HexPoint p);
    // Opens the recruit panel of a headquarters, airstrip or harbour; false for other bases.
    bool OpenRecruitPanelOf(Location& base);
    bool IsAccessibleFor(const UnitCharacter& unit, HexPoint p) const;
    // A unit of the current player standing on p in that layer.
    UnitCharacter* OwnUnitOn(HexPoint p, bool air) const;
    UnitCharacter* OwnNavalUnitOn(HexPoint p) const;
    bool CanSwapWith(const UnitCharacter& selected, const UnitCharacter* other) const;
    bool HasAmmunitionToAttack(const UnitCharacter& unit) const;
    void CloseMenu();
    static Task HideMenuNextFrame(ActionMenu& menu, MatchPanels& panels);

    CommandParts parts_;
};

}  // namespace hexfront
