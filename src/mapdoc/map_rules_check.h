#pragma once
// A map document checked against the board's own rules before any board is touched: the records
// are built into a board of their own and every rule the simulation holds a match to is asked of
// it. What breaks a rule is refused; a passenger whose transport is not on the map is set down on
// its transport's cell when it may stand there, since nothing the map maker placed is lost.

#include <string>
#include <vector>

#include "mapdoc/map_document.h"

namespace hexfront {

struct MapRulesCheck {
    std::vector<std::string> refusals;  // each names the record (or the object) and the rule
    std::vector<std::string> repairs;   // each names the record and what was done to it
};

// Checks a document whose records were read without a problem; repairs are made in `document`.
MapRulesCheck CheckMapRules(MapDocument& document);

}  // namespace hexfront
