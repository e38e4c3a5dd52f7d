/*
 * Fills a unit from its catalogue row and answers questions about it afterwards. SetNewUnit copies
 * the row's statistics into the object, while the kind predicates look the row up again through
 * `UNIT_ID` and the class predicates read the stored `typeOfUnit`. The veterancy getters work out
 * their bonuses on each call and leave the stored base values alone, so a promotion needs no
 * rewrite of the statistics. The drawing order is derived from `myLayerOrder` and the class, so it
 * has to be recomputed after either changes.
 */
#include "model/unit_character.h"

#include <cstddef>
#include <limits>
#include <string_view>

#include "model/unit_catalogue.h"
#include "platform/random.h"
#include "platform/text_lookup.h"

namespace hexfront {
namespace {

// The identity alphabet in its stored order: t, v and x are left out.
constexpr std::string_view kInternalIdAlphabet = "abcdefghijklmnopqrsywuz0123456789";
// The alphabet has 33 characters, so six places give 33^6, about 1.29 billion, identities.
constexpr int kInternalIdLength = 6;

// Aircraft draw above the ground units of their cell.
constexpr int kAircraftLayerRaise = 20;

// A number that names no kind has no role, so every predicate built on this answers false for it.
bool HasRole(int unitId, UnitRole role) {
    const UnitKind* kind = FindUnitKind(unitId);
    return kind != nullptr && kind->role == role;
}

// A bonus on a stored value; a map document may hold any number there, so the sum stops at the
// largest value instead of wrapping round.
int WithBonus(int base, int bonus) {
    // The limit is tested by subtraction because `base + bonus` could itself overflow. With a
    // bonus of 2, a base of 2147483646 is above 2147483645 and yields 2147483647. The bonus must
    // not be negative, or the subtraction would overflow instead.
    return base > std::numeric_limits<int>::max() - bonus ? std::numeric_limits<int>::max()
                                                          : base + bonus;
}

// A base of zero or less comes back unchanged, so veterancy never gives a unit an attack against a
// class it cannot hurt. A base of 4 stays 4 at levels 0 and 1, becomes 6 at levels 2 to 4 and 7 at
// level 5; a level outside that range adds nothing.
int AttackWithVeterancy(int base, int veterancyLevel) {
    if (base <= 0) {
        return base;
    }
    if (veterancyLevel >= 2 && veterancyLevel <= 4) {
        return WithBonus(base, 2);
    }
    return veterancyLevel == 5 ? WithBonus(base, 3) : base;
}

}  // namespace

// Watched fields call this after storing their new value, so the watcher already reads the new
// state. A unit without a watcher changes silently.
void NotifyUnitPlaceChanged(UnitCharacter& unit) {
    if (unit.indexEntry.watcher != nullptr) {
        unit.indexEntry.watcher->UnitPlaceChanged(unit);
    }
}

// Owner, cell and internal identity are not touched, so a reused object keeps them until the
// caller sets them. Activity, carried state and class are watched fields: the watcher may be told
// of each change while the rest of the unit is still half filled.
void UnitCharacter::SetNewUnit(int IdOfUnit, GameRandom& random) {
    view.spriteGroupShown = false;

    UNIT_ID = IdOfUnit;
    // Defense and the transport flags are cleared before the look-up, so an unknown kind ends with
    // 0 and false here, while its other statistics keep their old values.
    currentDefense = 0;
    isTransportOfInfantry = false;
    isTransportOfGroundUnits = false;
    isTransportOfAirUnits = false;
    isUnitGroupActive = true;
    justSpawned = true;
    isBeingTransported = false;

    if (const UnitKind* kind = FindUnitKind(IdOfUnit)) {
        typeOfUnit = kind->typeOfUnit;
        LineOfSight = kind->lineOfSight;
        MaxNumberOfMoves = NumberOfMoves = kind->maxMoves;
        MinAttackRange = kind->minAttackRange;
        MaxAttackRange = kind->maxAttackRange;
        maxFuel = currentFuel = kind->maxFuel;
        currentDefense = kind->defense;
        maxAmmo = currentAmmo = kind->maxAmmo;
        attackVsInfantry = kind->vsInfantry;
        attackVsLightArmor = kind->vsLightArmor;
        attackVsHeavyArmor = kind->vsHeavyArmor;
        attackVsAircraft = kind->vsAircraft;
        attackVsNaval = kind->vsNaval;
        isTransportOfInfantry = kind->transport == TransportKind::infantry;
        isTransportOfGroundUnits = kind->transport == TransportKind::groundUnits;
        maxTroopsTransport = kind->transportCapacity;
        radarRange = kind->radarRange;

        NumberOfAttacks = MaxNumberOfAttacks = 1;
        currentHealth = maxHealth = 10;
        // At level 0 the veterancy getters return exactly the base values copied above.
        veterancyLevel = 0;
        currentxp = 0;
        promotionsLeft = 0;
        currentTroopsTransporting = 0;
        isRadar = false;

        // A computer transport sets off with this many passengers: the infantry carriers with
        // one or two, the landing craft always full.
        if (kind->transport == TransportKind::infantry) {
            // The upper bound is excluded, so this gives 1 or 2. Only infantry carriers draw a
            // number, so the kind decides whether the random sequence advances.
            transportWillTransportHowMany = random.Range(1, 3);
        } else if (kind->transport == TransportKind::groundUnits) {
            transportWillTransportHowMany = 2;
        }
    }

    // Must follow the assignment of `typeOfUnit`, because the aircraft raise depends on the class.
    SetLayerOrder();
}

void UnitCharacter::SetInternalID(GameRandom& random) {
    // The object is reused, so without this the new characters would be appended to the old
    // identity.
    UNIT_ID_INTERNAL.clear();
    for (int i = 0; i < kInternalIdLength; ++i) {
        const int at = random.Range(0, static_cast<int>(kInternalIdAlphabet.size()));
        UNIT_ID_INTERNAL.push_back(kInternalIdAlphabet[static_cast<std::size_t>(at)]);
    }
}

std::string UnitCharacter::GetName(const TextLookup& texts) const {
    const UnitKind* kind = FindUnitKind(UNIT_ID);
    return kind == nullptr ? std::string() : texts.GetLocalizedValue(kind->nameKey);
}

// Relies on the numeric values of `TypeOfUnit`; renumbering that enum would change which icon a
// class gets.
int UnitCharacter::GetTypeOfUnitInIntFormat() const {
    const int value = static_cast<int>(typeOfUnit.Get());
    return value >= 1 && value <= 4 ? value : 0;
}

bool UnitCharacter::IsGroundUnit() const {
    return IsVehicle() || IsInfantry();
}
bool UnitCharacter::IsVehicle() const {
    return typeOfUnit == TypeOfUnit::heavyArmor || typeOfUnit == TypeOfUnit::lightArmor;
}
bool UnitCharacter::IsInfantry() const {
    return typeOfUnit == TypeOfUnit::infantry;
}

// This and the following kind predicates store no role of their own, so a changed `UNIT_ID` takes
// effect on the next call.
bool UnitCharacter::IsInfantryGunner() const {
    return HasRole(UNIT_ID, UnitRole::infantryGunner);
}
bool UnitCharacter::IsInfantryAT() const {
    return HasRole(UNIT_ID, UnitRole::infantryAT);
}
bool UnitCharacter::IsInfantryElite() const {
    return HasRole(UNIT_ID, UnitRole::infantryElite);
}
bool UnitCharacter::IsInfantryEngineer() const {
    return HasRole(UNIT_ID, UnitRole::infantryEngineer);
}
bool UnitCharacter::IsLRV() const {
    return HasRole(UNIT_ID, UnitRole::lrv);
}
bool UnitCharacter::IsAPC() const {
    return HasRole(UNIT_ID, UnitRole::apc);
}
// The APCs are the only ground transports.
bool UnitCharacter::IsGroundTransport() const {
    return IsAPC();
}
bool UnitCharacter::IsArtillery() const {
    return HasRole(UNIT_ID, UnitRole::artillery);
}
bool UnitCharacter::IsMLRS() const {
    return HasRole(UNIT_ID, UnitRole::mlrs);
}
bool UnitCharacter::IsAA() const {
    return HasRole(UNIT_ID, UnitRole::aa);
}
bool UnitCharacter::IsTank() const {
    return HasRole(UNIT_ID, UnitRole::tank);
}
bool UnitCharacter::IsFighter() const {
    return HasRole(UNIT_ID, UnitRole::fighter);
}
bool UnitCharacter::IsAttackPlane() const {
    return HasRole(UNIT_ID, UnitRole::attackPlane);
}
bool UnitCharacter::IsBomber() const {
    return HasRole(UNIT_ID, UnitRole::bomber);
}
bool UnitCharacter::IsDiveBomber() const {
    return HasRole(UNIT_ID, UnitRole::diveBomber);
}
bool UnitCharacter::IsAirTransport() const {
    return HasRole(UNIT_ID, UnitRole::airTransport);
}
bool UnitCharacter::IsAircraftCarrier() const {
    return HasRole(UNIT_ID, UnitRole::aircraftCarrier);
}
bool UnitCharacter::IsBattleship() const {
    return HasRole(UNIT_ID, UnitRole::battleship);
}
bool UnitCharacter::IsSubmarine() const {
    return HasRole(UNIT_ID, UnitRole::submarine);
}
bool UnitCharacter::IsDestroyer() const {
    return HasRole(UNIT_ID, UnitRole::destroyer);
}
bool UnitCharacter::IsLanderTransport() const {
    return HasRole(UNIT_ID, UnitRole::landerTransport);
}

int UnitCharacter::GetAttackVsInfantry() const {
    return AttackWithVeterancy(attackVsInfantry, veterancyLevel);
}
int UnitCharacter::GetAttackVsLightArmor() const {
    return AttackWithVeterancy(attackVsLightArmor, veterancyLevel);
}
int UnitCharacter::GetAttackVsHeavyArmor() const {
    return AttackWithVeterancy(attackVsHeavyArmor, veterancyLevel);
}
int UnitCharacter::GetAttackVsAircraft() const {
    return AttackWithVeterancy(attackVsAircraft, veterancyLevel);
}
int UnitCharacter::GetAttackVsNaval() const {
    return AttackWithVeterancy(attackVsNaval, veterancyLevel);
}

// A stored maximum of 10 reads as 12 at levels 1 to 3 and as 15 at levels 4 and 5. Only the
// maximum grows; `currentHealth` is not raised here.
int UnitCharacter::GetMaxHealth() const {
    if (veterancyLevel >= 1 && veterancyLevel <= 3) {
        return WithBonus(maxHealth, 2);
    }
    return veterancyLevel == 4 || veterancyLevel == 5 ? WithBonus(maxHealth, 5) : maxHealth;
}

// Unlike the attack values, a defense of 0 also receives the bonus: it reads as 1 at levels 1 to 3
// and as 2 at levels 4 and 5.
int UnitCharacter::GetDefense() const {
    if (veterancyLevel >= 1 && veterancyLevel <= 3) {
        return WithBonus(currentDefense, 1);
    }
    return veterancyLevel == 4 || veterancyLevel == 5 ? WithBonus(currentDefense, 2)
                                                      : currentDefense;
}

// The bonus starts only at level 3: a base of 5 stays 5 at level 2 and reads as 7 from level 3 to
// 5.
int UnitCharacter::GetMaxNumberOfMoves() const {
    return veterancyLevel >= 3 && veterancyLevel <= 5 ? WithBonus(MaxNumberOfMoves, 2)
                                                      : MaxNumberOfMoves;
}

// Has to run after SetNewUnit, which fills both counters to their maximum. The maxima themselves
// stay.
void UnitCharacter::SetUnitStartingValues() {
    canAction = false;
    NumberOfMoves = 0;
    NumberOfAttacks = 0;
    isCapturingLocation = false;
    view.damageEffectShown = false;
    view.heavyDamageEffectShown = false;
    view.capturingEffectShown = false;
}

// Moves and attacks are left as they are, so the full counters from SetNewUnit remain usable at
// once.
void UnitCharacter::SetUnitsStartFromTheBeginningOfGame() {
    canAction = true;
    justSpawned = false;
}

void UnitCharacter::SetLayerOrder() {
    view.drawingOrder = myLayerOrder + (IsAirUnit() ? kAircraftLayerRaise : 0);
}

// Only stores the cell's order; `view.drawingOrder` follows when the overload without arguments
// runs. A cell order of 5 then gives 5, or 25 for an aircraft.
void UnitCharacter::SetLayerOrder(int value) {
    myLayerOrder = value;
}

}  // namespace hexfront
