#pragma once
// The maps that ship with the game: the campaign's missions and the scenario maps. The main menu
// copies each into the player's data folder when it is missing there ("Campaign/Tutorial1",
// "Maps/4P - Total Mess"), byte for byte from the resource of the same name under the assets'
// "campaign/" and "maps/" folders. A document already in the data folder is never touched, so a
// player's own maps stay as they are and a deleted built-in map comes back at the next start.

#include <array>
#include <string_view>

#include "platform/key_value_store.h"
#include "platform/resources.h"

namespace hexfront {

inline constexpr std::array kCampaignDocuments = std::to_array<std::string_view>({
    "Tutorial1",  "Tutorial2",  "Tutorial3",  "Mission1",   "Mission2",
    "Mission3",   "Mission4",   "Mission5",   "Mission6",   "Mission7",
    "Mission8",   "Mission9",   "Coalition1", "Coalition2", "Coalition3",
    "Coalition4", "Coalition5", "Coalition6", "Coalition7", "Coalition8",
});

inline constexpr std::array kScenarioMaps = std::to_array<std::string_view>({
    "2P - Battle of the Three Lakes",
    "2P - Big Lake Battle",
    "2P - Destroyed City",
    "2P - Mountain Pass",
    "2P - Full Battlefront",
    "2P - Snowy Passage",
    "2P - Take Small Town",
    "3P - Battle for the Island",
    "3P - Bunkers at the Center",
    "3P - Deadly Triangle",
    "3P - Injustice for One",
    "4P - Across the Winter",
    "4P - Desert Attack",
    "4P - Dueling Islands",
    "4P - Intense City Battle",
    "4P - Roads to Victory",
    "4P - Total Mess",
    "4P - Plaza Battle",
    "4P - Battle Lake",
    "4P - Center Island Airfields",
    "4P - Rough Terrain",
    "5P - Star Map",
    "5P - City Complex",
    "5P - Black Forest",
    "5P - Battle of the Mountain",
    "6P - Decisive Battle",
    "6P - River Crossing",
    "6P - Scatter Islands",
    "8P - Total War",
});

struct InstallReport {
    int installed = 0;  // copied this time
    int present = 0;    // already in the data folder, left alone
    int missing = 0;    // not shipped with this build (or unreadable), so not installed
    int failed = 0;     // could not be written
};

// Installs the campaign documents, then the scenario maps. Problems are logged; nothing stops.
InstallReport InstallBuiltInDocuments(const Resources& resources, const KeyValueStore& store);

}  // namespace hexfront
