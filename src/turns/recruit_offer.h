#pragma once
// What a human player may buy where: the units his headquarters, airstrip, harbour or aircraft
// carrier offers, by his faction. The recruit panels show exactly this offer and the recruit
// orders accept nothing else, so a replayed order can never buy what no panel showed.

#include <optional>
#include <span>

namespace hexfront {

class Location;

enum class RecruitSource { headquarters, airstrip, harbor, aircraftCarrier };

// The source a base recruits from; none for a base that recruits nothing (cities, bunkers,
// strategic points).
std::optional<RecruitSource> RecruitSourceOf(const Location& base);

// The unit kinds offered, in the panel's order; empty for a faction without units.
std::span<const int> RecruitOffer(RecruitSource source, int faction);
bool IsOffered(RecruitSource source, int faction, int unitID);

}  // namespace hexfront
