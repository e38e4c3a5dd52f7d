#pragma once
// The catalogue of unit kinds: one row per `UNIT_ID` with the starting values that SetNewUnit
// writes, the name key, the kind's role (behind the kind predicates) and its price slot.

#include <optional>
#include <span>
#include <string_view>

#include "model/model_types.h"

namespace hexfront {

// What a kind is, behind the kind predicates of a unit. Each kind has exactly one role.
enum class UnitRole {
    infantryGunner,
    infantryAT,
    infantryElite,
    infantryEngineer,
    lrv,
    apc,
    artillery,
    mlrs,
    aa,
    tank,
    fighter,
    attackPlane,
    bomber,
    diveBomber,
    airTransport,
    aircraftCarrier,
    battleship,
    submarine,
    destroyer,
    landerTransport,
};

// Which passengers a kind carries.
enum class TransportKind { none, infantry, groundUnits };

struct UnitKind {
    int id = 0;
    std::string_view nameKey;
    std::optional<Faction> faction;  // none: open to every faction
    TypeOfUnit typeOfUnit = TypeOfUnit::heavyArmor;
    UnitRole role = UnitRole::infantryGunner;
    int lineOfSight = 0;
    int maxMoves = 0;
    int minAttackRange = 0;
    int maxAttackRange = 0;
    int maxFuel = 0;
    int defense = 0;
    int maxAmmo = 0;
    int vsInfantry = 0;
    int vsLightArmor = 0;
    int vsHeavyArmor = 0;
    int vsAircraft = 0;
    int vsNaval = 0;
    TransportKind transport = TransportKind::none;
    int transportCapacity = 0;
    int radarRange = 0;
    // The price is read from this faction's price array at this slot.
    Faction priceArray = Faction::Germany;
    int priceSlot = 0;
};

// Every kind, in ascending `UNIT_ID`.
std::span<const UnitKind> AllUnitKinds();
// The row of a kind, or nothing for a number that names no kind.
const UnitKind* FindUnitKind(int unitId);

}  // namespace hexfront
