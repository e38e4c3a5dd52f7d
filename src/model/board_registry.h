#pragma once
// The board's registry: the cells, every unit, base, spawner and start position on them, the
// player slots, and the queries every rule asks about what stands on a cell and who is whose
// enemy. Queries answer in list order; the first match wins. What stands on a cell comes from
// the occupancy index, which the units' own fields keep in step.
//
// Objects live in the lists by unique_ptr, so their addresses stay put while the lists grow:
// rules may hold pointers to them until the object is removed or the board cleared. Unit objects
// are pooled: a destroyed unit only turns inactive and its object serves the next recruit.

#include <memory>
#include <string>
#include <vector>

#include "model/location.h"
#include "model/model_types.h"
#include "model/occupancy_index.h"
#include "model/player_info.h"
#include "model/player_start_pos.h"
#include "model/spawner_point.h"
#include "model/unit_character.h"
#include "model/walkable_cell.h"
#include "platform/hex_grid.h"
#include "platform/result.h"

namespace hexfront {

class GameRandom;
class TextLookup;

// The ten player colours of the setup, indexed by `PlayerInfo::currentColor`.
std::vector<Color> DefaultPlayerColors();

// A unit stands on its cell when it is active and not carried.
inline bool IsPresentOnCell(const UnitCharacter& unit, HexPoint p) {
    return unit.myPoint == p && unit.isUnitGroupActive && !unit.isBeingTransported;
}

class BoardRegistry {
  public:
    BoardRegistry();
    BoardRegistry(BoardRegistry&&) = default;
    BoardRegistry& operator=(BoardRegistry&&) = default;

    // ---- Cells -------------------------------------------------------------------------------
    HexBoardShape shape;
    HexLayout layout;
    int mapWidth = 0;  // 0 while there is no board
    // The cells in numbering order; `shape` maps a point to its number.
    std::vector<std::unique_ptr<WalkableCell>> grid;
    // Road, road-end and border lists, kept in step by the cell painters.
    RoadLists roads;

    // Replaces whatever board there was by the plain cells of a hexagon of that side: points,
    // numbers, row drawing orders and the border list. A side below 1 is refused.
    Status CreateCells(int side);
    // Forgets the cells and destroys every unit, base, spawner and start position. The player
    // slots and the turn counter stay.
    void ClearBoard();
    bool HasBoard() const { return !grid.empty(); }
    WalkableCell* GetCellWithPoint(HexPoint p) const;

    // ---- Lists -------------------------------------------------------------------------------
    std::vector<std::unique_ptr<UnitCharacter>> listOfUnitsCharacters;
    std::vector<std::unique_ptr<Location>> listOfLocations;
    std::vector<std::unique_ptr<SpawnerPoint>> listOfUnitSpawners;
    std::vector<std::unique_ptr<PlayerStartPos>> listOfPlayerStartPos;
    std::vector<PlayerInfo> playersInfo;  // slot index = player number - 1
    int turnCounter = 1;
    int currentHumanPlayerIndexTurn = 1;
    std::vector<Color> playerPossibleColors;
    // What the editor shows as the player count ("Players 3").
    std::string playerCountText;

    // The slot of a player number, or none for 0 and numbers without a slot.
    PlayerInfo* GetPlayerInfo(int playerNumber);
    const PlayerInfo* GetPlayerInfo(int playerNumber) const;
    // The colour of a player's slot, white for a number or colour index without an entry.
    Color GetPlayerColor(int playerNumber) const;

    // ---- Bases -------------------------------------------------------------------------------
    bool HasLocationWithPoint(HexPoint p) const { return GetLocationWithPoint(p) != nullptr; }
    Location* GetLocationWithPoint(HexPoint p) const;
    bool HasCity(HexPoint p) const;
    bool HasHarbor(HexPoint p) const;
    bool HasFortifiedBunker(HexPoint p) const;
    bool HasPowerPlant(HexPoint p) const { return HasFortifiedBunker(p); }
    bool HasHeadquarters(HexPoint p) const;
    bool HasAirstrip(HexPoint p) const;
    bool HasHarborInPoint(const WalkableCell& cell) const { return HasHarbor(cell.myPoint); }
    bool HasHarborInPoint(HexPoint p) const { return HasHarbor(p); }
    bool HasPlayerHQWithPoint(HexPoint p) const;
    bool HasPlayerAirstripWithPoint(HexPoint p) const;
    bool HasPlayerHarborWithPoint(HexPoint p) const;
    bool HasPlayerCityOrPowerPlantWithPoint(HexPoint p) const;
    bool HasPlayerBunker(HexPoint p) const;
    bool HasHarborWithPointThatBelongsToAndSamePoint(const UnitCharacter& unit, HexPoint p) const;
    bool HasAirstripAndBelongsToPlayer(const UnitCharacter& unit) const;
    // A base on p that neither the player (the current one by default) nor an ally owns.
    bool HasLocationButNotBelongToPlayer(HexPoint p) const;
    bool HasLocationButNotBelongToPlayer(int player, HexPoint p) const;
    bool PointCanBuildRoad(HexPoint p) const;

    // Editor: each resets the cell's terrain and puts a new base of the type on it. They do not
    // look for a base already there; remove it first. Nothing happens off the board.
    Location* AddHQ(HexPoint p, GameRandom& cosmetic);
    Location* AddAirstrip(HexPoint p, GameRandom& cosmetic);
    Location* AddCity(HexPoint p, GameRandom& cosmetic);
    Location* AddFortifiedBunker(HexPoint p, GameRandom& cosmetic);
    Location* AddHarbor(HexPoint p, GameRandom& cosmetic);
    Location* AddStrategicPoint(HexPoint p, GameRandom& cosmetic);
    // Any type by number, as the map loader reads it; an unknown type adds nothing.
    Location* AddLocation(int locationType, HexPoint p, GameRandom& cosmetic);
    void RemoveLocationHere(HexPoint p);

    // ---- Spawners ----------------------------------------------------------------------------
    SpawnerPoint* AddUnitSpawner(HexPoint p, GameRandom& cosmetic);
    void RemoveSpawnerHere(HexPoint p);
    SpawnerPoint* GetSpawnerWithPoint(HexPoint p) const;
    bool HasSpawnerWithThePoint(HexPoint p) const { return GetSpawnerWithPoint(p) != nullptr; }
    void DisableImagesOfAllSpawners();

    // ---- Start positions ---------------------------------------------------------------------
    // The cell keeps its terrain. The editor refuses a ninth marker before calling this.
    PlayerStartPos* AddPlayerStatPos(HexPoint p, const TextLookup& texts);
    void RemovePlayerStartPosHere(HexPoint p, const TextLookup& texts);
    // Numbers the markers 1..n in list order and writes their labels and the player count.
    void RefreshPlayerCount(const TextLookup& texts);
    int GetNumberOfPlayerPos() const { return static_cast<int>(listOfPlayerStartPos.size()); }
    PlayerStartPos* GetPlayerStartPosWithPoint(HexPoint p) const;
    bool HasPlayerStartWithPoint(HexPoint p) const {
        return GetPlayerStartPosWithPoint(p) != nullptr;
    }
    // The marker the current player starts on, or none.
    PlayerStartPos* GetPlayerStartPosOfMainPlayer() const;
    // The first slot, playing or not, on start position n; -1 when none.
    int GetIndexOfPlayerInfoWithStartingPos(int n) const;
    void DisableAllPlayerStartPos();

    // ---- Units on cells ----------------------------------------------------------------------
    // Which units stand on each cell, brought in step with the unit list first.
    const OccupancyIndex& Occupancy() const {
        if (occupancy_ == nullptr || !occupancy_->InStepWith(shape, listOfUnitsCharacters)) {
            RefileUnits();
        }
        return *occupancy_;
    }
    // Air queries match aircraft; ground queries every other class (ships too); naval ships.
    bool HasAirUnitHere(HexPoint p) const { return GetUnitAirWithPoint(p) != nullptr; }
    bool HasAirUnitHere(HexPoint p, UnitCharacter*& unit) const;
    bool HasGroundUnitHere(HexPoint p) const { return GetUnitGroundWithPoint(p) != nullptr; }
    bool HasGroundUnitHere(HexPoint p, UnitCharacter*& unit) const;
    bool HasNavalUnitHere(HexPoint p) const { return GetUnitNavalWithPoint(p) != nullptr; }
    bool HasNavalUnitHere(HexPoint p, UnitCharacter*& unit) const;
    bool HasAnyUnitHere(HexPoint p) const { return GetAnyUnitWithPoint(p) != nullptr; }
    UnitCharacter* GetUnitAirWithPoint(HexPoint p) const;
    UnitCharacter* GetUnitGroundWithPoint(HexPoint p) const;
    UnitCharacter* GetUnitNavalWithPoint(HexPoint p) const;
    UnitCharacter* GetAnyUnitWithPoint(HexPoint p) const;
    bool HasPlayerAirUnitHere(HexPoint p) const;
    bool HasPlayerGroundUnitHere(HexPoint p) const;
    bool HasPlayerNavalUnitHere(HexPoint p) const;
    // Counts the current player's units carried in a transport on p as well.
    bool HasAnyPlayerUnitHere(HexPoint p) const;
    // Only units standing on p; returns the first.
    bool HasAnyPlayerUnitHere(HexPoint p, UnitCharacter*& unit) const;
    // An enemy on p of that class that `selected` can fire at.
    bool HasAirEnemyHere(const UnitCharacter& selected, HexPoint p) const;
    bool HasGroundEnemyHere(const UnitCharacter& selected, HexPoint p) const;
    // Whether the first ship on the unit's cell is its owner's (any ship, not only carriers).
    bool HasAircraftCarrierSameTeamHere(const UnitCharacter& unit) const;

    // ---- Transports --------------------------------------------------------------------------
    std::vector<UnitCharacter*> GetUnitsOnTransport(const UnitCharacter& transport) const;
    bool TransportHasRoom(const UnitCharacter& transport) const;
    bool IsThisUnitNeighbourOfThis(const UnitCharacter& a, const UnitCharacter& b) const;
    bool HasSameTeamTransportGroundReady(const UnitCharacter& unit, HexPoint p) const;
    bool HasSameTeamNavalTransportGroundReady(const UnitCharacter& unit, HexPoint p) const;
    bool HasSameTeamTransportAirReady(const UnitCharacter& unit, HexPoint p) const;
    // Around the unit (neighbours in order, then its own cell), a transport of its owner with
    // room: an aircraft for infantry, a ship or a ground vehicle for ground units.
    bool HasNearbyAirTransport(const UnitCharacter& unit, UnitCharacter*& transport) const;
    bool HasNearbyHovercraftTransport(const UnitCharacter& unit, UnitCharacter*& transport) const;
    bool HasNearbyAPCTransport(const UnitCharacter& unit, UnitCharacter*& transport) const;
    bool HasNearbyAirTransport(const Location& base, UnitCharacter*& transport) const;
    bool HasNearbyAirTransport(const Location& base) const;

    // ---- Editing units -----------------------------------------------------------------------
    // Puts a new unit of the kind on p: in the air slot for an aircraft, else in the surface
    // slot, replacing whatever stood in that slot. Nothing happens off the board.
    UnitCharacter* AddUnit(int unitID, HexPoint p, GameRandom& random);
    // Removes the aircraft on p, or else the first other unit there. A removed or replaced
    // transport takes its passengers along.
    void RemoveUnit(HexPoint p);
    // Removes that unit and whatever it carries.
    void DestroyUnitAndPassengers(const UnitCharacter& unit);

    // ---- Unit object pool --------------------------------------------------------------------
    bool NoActivatedCharacterGroups() const;
    // Reactivates the first inactive object and returns it, or none.
    UnitCharacter* ReturnNoActivatedCharacterGroups();
    // What recruitment uses: an inactive object brought back, or else a new one appended.
    UnitCharacter* TakeUnitObjectFromPool();

    // ---- Teams -------------------------------------------------------------------------------
    int TeamOfPlayer(int playerNumber) const;
    // The one enemy rule: both owned, different players, not sharing a non-zero team.
    bool OwnersAreEnemies(int owner, int targetOwner) const;
    // The ally rule: the owner is someone and shares the reference player's non-zero team.
    bool OwnerIsAllyOf(int referencePlayer, int owner) const;
    bool IsMyEnemy(const UnitCharacter& unit, const UnitCharacter& target) const;
    bool IsMyEnemy(const Location& base, const UnitCharacter& target) const;
    bool IsEnemyOfPlayer(int player, const UnitCharacter& target) const;
    // Two different player slots.
    static bool IsMyEnemy(const PlayerInfo& a, const PlayerInfo& b);
    bool UnitCharacterAlliedToCurrentPlayerPlaying(const UnitCharacter& unit) const;
    bool LocationAlliedToCurrentPlayerPlaying(const Location& base) const;
    bool UnitCharacterAlliedToThisCharacter(const UnitCharacter& a, const UnitCharacter& b) const;
    bool LocationBelongsToAlly(const Location& base) const;
    bool LocationBelongsToAlly(int player, const Location& base) const;
    // Only a unit with no attack against aircraft cannot fire at an aircraft.
    static bool CanTargetThisUnit(const UnitCharacter& attacker, const UnitCharacter& target);

    // ---- Distance and neighbours -------------------------------------------------------------
    static int RealDistanceFromPoints(HexPoint a, HexPoint b) { return HexDistance(a, b); }
    // East, NorthEast, NorthWest, West, SouthWest, SouthEast; points off the board are skipped,
    // holes are not.
    HexNeighbours GetNeighbours(HexPoint p) const { return shape.Neighbours(p); }

  private:
    // Files a unit just appended to the list without refiling the others.
    UnitCharacter* AppendUnit(std::unique_ptr<UnitCharacter> unit);
    void RefileUnits() const;
    mutable std::unique_ptr<OccupancyIndex> occupancy_;
    template <typename Pred>
    Location* FirstLocationOn(HexPoint p, Pred pred) const;
    template <typename Pred>
    bool HasOwnedLocationOn(HexPoint p, int owner, Pred pred) const;
    template <typename Pred>
    UnitCharacter* FirstPresentUnitOn(HexPoint p, Pred pred) const;
    // The first present unit of the current player on p that also passes pred.
    template <typename Pred>
    UnitCharacter* FirstPresentUnitOfPlayer(HexPoint p, Pred pred) const;
    template <typename T>
    T* PlaceOnResetCell(std::vector<std::unique_ptr<T>>& list, HexPoint p, GameRandom& cosmetic);
    bool HasReadyTransport(const UnitCharacter& unit, const UnitCharacter* transport,
                           bool carriesGroundUnits, bool alsoOwnCell) const;
    template <typename SlotQuery>
    bool ScanNearbyTransport(HexPoint centre, int owner, bool carriesGroundUnits, SlotQuery query,
                             UnitCharacter*& transport) const;
};

}  // namespace hexfront
