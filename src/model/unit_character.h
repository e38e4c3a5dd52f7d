#pragma once
// One piece on the board. The kind (`UNIT_ID`) fixes the starting statistics, the class, the name
// and the price; the object is created once and reused when its unit is destroyed. Everything a
// player sees of a unit (which sprite group is shown, tint, facing, drawing order, effects) is
// plain data here that the renderer reads.

#include <cstdint>
#include <string>
#include <vector>

#include "model/model_types.h"
#include "model/unit_place.h"
#include "platform/hex_grid.h"

namespace hexfront {

class GameRandom;
class TextLookup;
class Location;

// What the screen shows of a unit; rules and animations write it, the renderer only reads it.
struct UnitView {
    bool spriteGroupShown = false;  // the root group of the unit's own kind
    int drawingOrder = 0;           // body sprites draw here (cell order, +20 for aircraft)
    Color tint{};                   // owner colour
    bool selectionShown = false;
    bool damageEffectShown = false;
    bool heavyDamageEffectShown = false;
    bool capturingEffectShown = false;
    float scale = 1.0f;  // sprite scale; shrinks to 0 on death, back to 1 when the object is reused
};

class UnitCharacter {
  public:
    // Identity and owner
    std::string UNIT_ID_INTERNAL;
    std::int32_t UNIT_ID = 0;
    Watched<std::int32_t> belongToPlayer{this, 0};  // player number, 0 = nobody

    // Statistics (current value and its maximum are separate; maxima before veterancy)
    std::int32_t LineOfSight = 2;
    std::int32_t NumberOfAttacks = 1;
    std::int32_t MaxNumberOfAttacks = 1;
    std::int32_t NumberOfMoves = 1;
    std::int32_t MaxNumberOfMoves = 1;
    std::int32_t MinAttackRange = 1;
    std::int32_t MaxAttackRange = 1;
    std::int32_t currentFuel = 0;
    std::int32_t maxFuel = 0;
    std::int32_t currentHealth = 0;
    std::int32_t maxHealth = 0;
    std::int32_t currentDefense = 0;
    std::int32_t currentAmmo = 0;
    std::int32_t maxAmmo = 0;
    bool isTransportOfInfantry = false;
    bool isTransportOfGroundUnits = false;
    bool isTransportOfAirUnits = false;
    bool isRadar = false;
    std::int32_t radarRange = 0;
    std::int32_t currentTroopsTransporting = 0;
    std::int32_t maxTroopsTransport = 0;
    std::int32_t veterancyLevel = 0;
    std::int32_t currentxp = 0;
    std::int32_t promotionsLeft = 0;
    std::int32_t attackVsInfantry = 0;
    std::int32_t attackVsLightArmor = 0;
    std::int32_t attackVsHeavyArmor = 0;
    std::int32_t attackVsAircraft = 0;
    std::int32_t attackVsNaval = 0;
    Watched<TypeOfUnit> typeOfUnit{this, TypeOfUnit::heavyArmor};

    // Place on the board
    WatchedPoint myPoint{this};
    std::int32_t numberInGrid = 0;
    std::int32_t myLayerOrder = 0;  // the drawing order of the unit's cell
    std::int32_t facingSide = 0;
    std::int32_t facingDirection = 0;

    // Turn state
    Watched<bool> isUnitGroupActive{this, false};
    bool canAction = false;
    bool isCapturingLocation = false;
    bool justSpawned = false;
    Watched<bool> isBeingTransported{this, false};
    std::string myTransport_ID_INTERNAL;

    // Line of sight
    std::vector<UnitCharacter*> listOfEnemyUnitsOnSight;
    std::vector<HexPoint> pointsWithVisibility;

    // Computer player state
    std::int32_t currentTask = 0;
    std::int32_t taskPriority = 0;
    bool isFallingBackToBaseToHealAndRearm = false;
    const Location* LocationToRaid = nullptr;
    bool canPassToTheNextUnit = false;
    // The steps of the unit's action still running (model/unit_action.h).
    std::int32_t actionStepsRunning = 0;
    bool couldNotFindAGoodAction = false;
    std::int32_t transportWillTransportHowMany = 0;
    bool isTransportingToAttack = false;

    // Presentation handshakes
    bool willSetOutOfSight = false;
    bool hasFinishedAttackAnimations = false;

    UnitView view;
    // Kept by the board's indexes.
    UnitIndexEntry indexEntry;

    // Turns the object into a fresh unit of the kind. An unknown kind changes only the identity
    // and status flags; the statistics stay what they were. `random` is the rule source, used by
    // the transports' load choice.
    void SetNewUnit(int IdOfUnit, GameRandom& random);
    // Draws a new 6-character identity.
    void SetInternalID(GameRandom& random);

    // The localized name of the kind; empty for a kind without a name.
    std::string GetName(const TextLookup& texts) const;
    // `typeOfUnit` as an index into the five class icons: 1-4 as they are, anything else 0.
    int GetTypeOfUnitInIntFormat() const;

    // Class predicates on `typeOfUnit`
    bool IsGroundUnit() const;
    bool IsVehicle() const;
    bool IsInfantry() const;
    // Inline: every occupancy question sorts the units on a cell into their slots by these.
    bool IsAirUnit() const { return typeOfUnit == TypeOfUnit::aircraft; }
    bool IsNavalUnit() const { return typeOfUnit == TypeOfUnit::naval; }

    // Kind predicates on `UNIT_ID`
    bool IsInfantryGunner() const;
    bool IsInfantryAT() const;
    bool IsInfantryElite() const;
    bool IsInfantryEngineer() const;
    bool IsLRV() const;
    bool IsAPC() const;
    bool IsGroundTransport() const;
    bool IsArtillery() const;
    bool IsMLRS() const;
    bool IsAA() const;
    bool IsTank() const;
    bool IsFighter() const;
    bool IsAttackPlane() const;
    bool IsBomber() const;
    bool IsDiveBomber() const;
    bool IsAirTransport() const;
    bool IsAircraftCarrier() const;
    bool IsBattleship() const;
    bool IsSubmarine() const;
    bool IsDestroyer() const;
    bool IsLanderTransport() const;

    // Veterancy-adjusted values; every rule reads these, never the stored base values.
    int GetAttackVsInfantry() const;
    int GetAttackVsLightArmor() const;
    int GetAttackVsHeavyArmor() const;
    int GetAttackVsAircraft() const;
    int GetAttackVsNaval() const;
    int GetMaxHealth() const;
    int GetDefense() const;
    int GetMaxNumberOfMoves() const;

    // A unit bought during play cannot act in the turn it was bought.
    void SetUnitStartingValues();
    // The units on the map when a match starts.
    void SetUnitsStartFromTheBeginningOfGame();

    // Drawing order of the unit's bodies from its cell's order.
    void SetLayerOrder();
    void SetLayerOrder(int value);
    int GetLayerOrderValue() const { return myLayerOrder; }
};

}  // namespace hexfront
