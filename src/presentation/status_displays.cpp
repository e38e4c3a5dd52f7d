#include "presentation/status_displays.h"

namespace hexfront {
namespace {

// The row of counters sits lower on ground units and higher on aircraft, whose pictures fly
// above their cell; the veterancy badge and the warnings sit above the row, on either side.
constexpr float kGroundRow = -2.6f;
constexpr float kAirRow = 16.4f;
constexpr float kGroundBadges = 44.0f;
constexpr float kAirBadges = 63.0f;
constexpr float kMovesX = -37.2f;
constexpr float kPassengersX = 28.2f;
constexpr float kVeterancyX = -35.0f;
constexpr float kWarningsX = 35.0f;
constexpr float kWarningsGap = 22.0f;  // the ammunition sign stands below the fuel sign
// The player symbol sits on the health badge's upper right corner.
constexpr Vec2 kSymbolFromHealth{8.0f, 12.0f};

bool IsTransport(const UnitCharacter& unit) {
    return unit.isTransportOfInfantry || unit.isTransportOfGroundUnits ||
           unit.isTransportOfAirUnits;
}

}  // namespace

SupplyWarning LowSupplyWarning(int current, int maximum, bool unlimited) {
    if (unlimited || maximum <= 0) {
        return SupplyWarning::hidden;
    }
    if (current <= 0) {
        return SupplyWarning::empty;
    }
    return current <= maximum / 5 ? SupplyWarning::low : SupplyWarning::hidden;
}

Color WarningColour(SupplyWarning warning) {
    return warning == SupplyWarning::empty ? kEmptySupplyColour : kLowSupplyColour;
}

StatusDisplays StatusDisplaysOf(const UnitCharacter& unit, const DisplayRules& rules) {
    StatusDisplays d;
    const bool air = unit.IsAirUnit();
    const float row = air ? kAirRow : kGroundRow;
    const float badges = air ? kAirBadges : kGroundBadges;
    d.healthAt = {0.0f, row};
    d.symbolAt = {d.healthAt.x + kSymbolFromHealth.x, d.healthAt.y + kSymbolFromHealth.y};
    d.movesAt = {kMovesX, row};
    d.passengersAt = {kPassengersX, row};
    d.veterancyAt = {kVeterancyX, badges};
    d.fuelAt = {kWarningsX, badges};
    d.ammoAt = {kWarningsX, badges - kWarningsGap};
    if (unit.currentHealth <= 0 || !unit.isUnitGroupActive || unit.isBeingTransported) {
        return d;
    }
    d.healthShown = true;
    d.health = unit.currentHealth;
    d.symbol = PlayerSymbolOfSlot(unit.belongToPlayer);
    d.veterancyLevel = unit.veterancyLevel > 0 ? unit.veterancyLevel : 0;
    // Infantry walks: it has no fuel to run out of.
    d.fuel = unit.IsInfantry()
                 ? SupplyWarning::hidden
                 : LowSupplyWarning(unit.currentFuel, unit.maxFuel, rules.unlimitedFuel);
    d.ammo = LowSupplyWarning(unit.currentAmmo, unit.maxAmmo, rules.unlimitedAmmunition);
    if (unit.belongToPlayer == rules.currentHumanPlayer) {
        d.movesShown = true;
        d.moves = unit.NumberOfMoves;
        d.passengersShown = IsTransport(unit);
        d.passengers = unit.currentTroopsTransporting;
    }
    return d;
}

}  // namespace hexfront
