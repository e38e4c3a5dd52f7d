#pragma once
// The computer players' shopping lists, one row per situation and one column per faction
// (Germany, USA, Soviet). A list with repeated kinds is drawn by a uniform pick of one entry, so
// the repeats weigh more. Each function gives an empty list for a faction outside the three.

#include <vector>

namespace hexfront {

using UnitList = std::vector<int>;

// Headquarters.
const UnitList& HeadquartersSavingList(int faction);
const UnitList& HeadquartersAirTransportNearList(int faction);
const UnitList& HeadquartersList(int faction, int difficulty);
// Airstrip, when an easy player is short of credits.
const UnitList& AirstripSavingList(int faction);
// Airstrip otherwise: whether the player wants air transports, and how many he has.
const UnitList& AirstripList(int faction, int difficulty, bool airTransportPriority,
                             int airTransports);
// Harbour.
const UnitList& HarborSavingList(int faction);
const UnitList& HarborList(int faction);

// What a headquarters, an airstrip or a harbour answers to a seen enemy kind.
const UnitList& GroundAnswerTo(int enemyId, int faction, int difficulty);
const UnitList& AirAnswerTo(int enemyId, int faction);
const UnitList& NavalAnswerTo(int enemyId, int faction);

}  // namespace hexfront
