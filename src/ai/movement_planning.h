#pragma once
// The movement side of the computer players' decisions: which base a unit goes for, which cell
// it aims at around a base, a transport or a waiting soldier, whether it can get there by land
// or by sea, and where a transport puts its passengers down. Every query is a plain function of
// the board at the moment of the call; the only state is the rule random source they draw from.

#include <string>
#include <vector>

#include "platform/hex_grid.h"
#include "rules/movement_costs.h"

namespace hexfront {

class BoardRegistry;
class GameRandom;
class Location;
class MovementPart;
class UnitCharacter;

// Air transports and the lander: the kinds that wait for a load before setting off.
bool IsLoadWaitingTransport(const UnitCharacter& unit);
// Such a transport with at least the load it waits for on board.
bool IsLoadedTransport(const BoardRegistry& board, const UnitCharacter& unit);

class MovementPlanner {
  public:
    MovementPlanner(BoardRegistry& board, const MovementPart& movement, GameRandom& random);

    // ---- Reachability ------------------------------------------------------------------------
    // By land from the unit's cell (or another cell): a path under the unit's ground costs, or
    // else a path of single steps to some free neighbour of the goal. Occupied cells block.
    bool CanGetToTheDestination(const UnitCharacter& unit, HexPoint thisPoint) const;
    bool CanGetToTheDestinationFrom(const UnitCharacter& unit, HexPoint fromPoint,
                                    HexPoint thisPoint) const;
    bool CanGetToTheNavalDestination(const UnitCharacter& unit, HexPoint thisPoint) const;
    // The neighbours of `goal` a unit of that class may enter and can reach from `fromPoint`
    // step by step, in neighbour order: the cells to approach a goal it cannot stand on.
    std::vector<HexPoint> ReachableNeighboursOf(MovementClass movement, HexPoint fromPoint,
                                                HexPoint goal) const;
    // May a unit of that class enter the cell now (terrain and occupancy).
    bool IsAccessibleFor(MovementClass movement, HexPoint cell) const;

    // ---- Bases -------------------------------------------------------------------------------
    const Location* GetNearestBaseToRaid(const UnitCharacter& thisUnit);
    const Location* GetRandomBaseToRaid(const UnitCharacter& thisUnit);
    const Location* GetNearestBaseToRaidForNaval(const UnitCharacter& thisUnit);
    const Location* GetNearestOwnedBaseToDefend(const UnitCharacter& thisUnit) const;
    const Location* GetNearestOwnedHeadquarters(const UnitCharacter& thisUnit);
    bool HasAtLeast1OwnedBaseAt(const UnitCharacter& thisUnit, int minDistance) const;
    // Not the player's and not a team mate's; unowned bases are foreign to everybody.
    bool IsForeignBase(int player, const Location& base) const;

    // ---- Cells -------------------------------------------------------------------------------
    static HexPoint ReturnPointWithLessDistance(HexPoint fromPoint,
                                                const std::vector<HexPoint>& listOfPoints);
    HexPoint GetEmptyOfGroundUnitsNeighbourPoint(HexPoint thisPoint);
    HexPoint GetEmptyOfNavalUnitsNeighbourPoint(HexPoint thisPoint);
    HexPoint GetEmptyOfNavalUnitsNeighbourPointButNearLand(HexPoint thisPoint);
    bool PointIsNearLand(HexPoint thisPoint) const;
    HexPoint GetEmptyOfAirUnitsNeighbourPoint(HexPoint thisPoint);

    // ---- Transports --------------------------------------------------------------------------
    bool IsMyTransportAirTransport(const std::string& myTranportInternalID) const;
    bool IsMyTransportGroundOrNavalTransport(const std::string& myTranportInternalID) const;
    HexPoint GetNearestPointWithGroundUnitWhoWantsToEmbark(const UnitCharacter& thisUnit) const;
    HexPoint GetNearestPointWithInfantryUnitWhoWantsToEmbark(const UnitCharacter& thisUnit) const;
    HexPoint GetBestPointToGetNearTheUnit(HexPoint fromPoint, HexPoint toPoint) const;
    HexPoint GetBestPointToEnterHovercraftTransport(const UnitCharacter& thisUnit);
    HexPoint GetBestPointNearLandToDropHoverTransport(const UnitCharacter& thisUnit,
                                                      HexPoint toPoint) const;
    std::vector<HexPoint> GetBestEmptyPointForAirTransportToUnloadGroundUnits(
        HexPoint fromPoint) const;
    bool GetListOfPointsToPossibleExitAirTransport(HexPoint thisPoint,
                                                   std::vector<HexPoint>& listToReturn);

    // ---- Order of a player's units -----------------------------------------------------------
    // Loaded transports first, then every other unit, then the transports still waiting for a
    // load; each group keeps the order it had.
    void SortListOfUnitsByPriority(std::vector<UnitCharacter*>& thisList) const;

  private:
    // Ground units and ships draw a coin on equal distances; aircraft take the later base.
    enum class TieRule { coin, later, laterOnZero };
    template <typename Pred>
    const Location* NearestBase(const UnitCharacter& unit, TieRule tie, Pred consider) const;
    bool Reaches(MovementClass movement, HexPoint fromPoint, HexPoint goal) const;
    HexPoint NearestWaitingUnit(const UnitCharacter& thisUnit, bool infantryOnly) const;
    template <typename Accessible>
    HexPoint FirstShuffledNeighbour(HexPoint thisPoint, Accessible accessible);

    BoardRegistry& board_;
    const MovementPart& movement_;
    GameRandom& random_;
};

}  // namespace hexfront
