/*
 * Resets a player's setup row and answers counts from the player's own lists of units and bases.
 * The counts are taken afresh at each call and follow every pointer in the list, so the lists must
 * hold live objects.
 */
#include "model/player_info.h"

#include <algorithm>

#include "model/location.h"
#include "model/unit_character.h"

namespace hexfront {

void PlayerInfo::ResetPlayerInfo() {
    WillPlay = false;
    playerName = kDefaultPlayerName;
    cpuDifficlty = 0;
    faction = 0;
    currentColor = 0;
    startingPos = 0;
    team = 0;
}

void PlayerInfo::SetListOfEnemyUnitsOnSight(const std::vector<UnitCharacter*>& list) {
    for (UnitCharacter* unit : list) {
        // The search covers units added earlier in this same call, so a repeat within the given
        // list is dropped too.
        if (std::find(listOfEnemyUnitsOnSight.begin(), listOfEnemyUnitsOnSight.end(), unit) ==
            listOfEnemyUnitsOnSight.end()) {
            listOfEnemyUnitsOnSight.push_back(unit);
        }
    }
}

int PlayerInfo::GetNumberOfAirTransports() const {
    return static_cast<int>(
        std::count_if(listOfUnits.begin(), listOfUnits.end(),
                      [](const UnitCharacter* u) { return u->IsAirTransport(); }));
}

int PlayerInfo::GetNumberOfHQs() const {
    return static_cast<int>(std::count_if(listOfBases.begin(), listOfBases.end(),
                                          [](const Location* l) { return l->isHeadquarters(); }));
}

bool PlayerInfo::AirTransportPriority() const {
    int ground = 0;
    int stuck = 0;
    for (const UnitCharacter* unit : listOfUnits) {
        if (unit->IsGroundUnit()) {
            ++ground;
            if (unit->couldNotFindAGoodAction) {
                ++stuck;
            }
        }
    }
    // The half is rounded down: with 5 ground units, 2 stuck ones are enough.
    if (ground <= 2 || stuck < ground / 2) {
        return false;
    }
    // One headquarters still passes with 3 transports and fails with 4; without headquarters only
    // a count of 0 passes.
    return 3 * GetNumberOfHQs() >= GetNumberOfAirTransports();
}

}  // namespace hexfront
