#pragma once
// Riding in transports: boarding an APC, the lander or an air transport, unloading one
// passenger onto a cell, and the one-cell glides in and out. A passenger is linked to its
// transport by the transport's identity string, so the link survives saving and loading; the
// passenger list is never stored but found on the board each time.

#include "platform/task.h"
#include "platform/tween.h"
#include "rules/combat.h"

namespace hexfront {

class BoardRegistry;
class ComputerUnitActions;
class UnitCharacter;
class UnitWalker;

// The boarding orders a player is offered for his selected unit and a clicked cell: infantry
// into an APC next to it or an air transport next to it or over it, any ground unit onto the
// lander next to it. Only the unit's own transports with room count; allies' never do.
bool CanEnterGroundTransport(const BoardRegistry& board, const UnitCharacter& unit, HexPoint cell);
bool CanEnterAirTransport(const BoardRegistry& board, const UnitCharacter& unit, HexPoint cell);
bool CanEnterNavalTransport(const BoardRegistry& board, const UnitCharacter& unit, HexPoint cell);

class TransportPart {
  public:
    TransportPart(const ActionParts& parts, UnitWalker& walker, ComputerUnitActions& computer);

    // Boards the transport on p: the first surface unit there (an APC or the lander), or the
    // aircraft. Nothing happens when no transport of the unit's owner stands there any more.
    TaskHandle EnterThisGroundTransport(UnitCharacter& unit, HexPoint thisPoint);
    TaskHandle EnterThisAirTransport(UnitCharacter& unit, HexPoint thisPoint);
    // The glide into the transport's cell; the unit's moves are gone for this turn.
    Task MoveCharacterToEnter(UnitCharacter& unit, HexPoint thisPoint);

    // Whether the player may start unloading passenger `index` of the transport: it needs a
    // move left (a unit that boarded this turn has none). A refusal sounds.
    bool CanStartDeploying(const UnitCharacter& transport, int index);
    // Unloads passenger `index` onto p: out of an APC or an air transport in a one-move step,
    // off the lander by an ordinary move that pays the terrain (a passenger that cannot make
    // that step stays aboard, with the refusal sound). False for a passenger index the
    // transport does not have.
    bool DeployUnitFromTransport(UnitCharacter& transport, int index, HexPoint thisPoint);
    // 1 when the passenger's exit step started, 0 when it cannot move out (it then stays on the
    // transport's cell).
    int MoveOutToDeployFromAirTransport(UnitCharacter& unit, HexPoint thisPoint);
    Task MoveCharacterToExit(UnitCharacter& unit, HexPoint thisPoint);

  private:
    TaskHandle Board(UnitCharacter& unit, UnitCharacter* transport, HexPoint thisPoint);
    void UpdateSight(UnitCharacter& unit, bool evenWithoutFog);
    void TakePlaceOn(UnitCharacter& unit, HexPoint point);

    ActionParts parts_;
    UnitWalker& walker_;
    ComputerUnitActions& computer_;
};

}  // namespace hexfront
