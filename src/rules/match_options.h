#pragma once
// The match options the rules of play read. The match controller owns and sets them; the rules
// get a reference and never change them.

namespace hexfront {

struct MatchOptions {
    bool unlimitedFuel = false;
    bool unlimitedAmmo = false;
    bool hasFogOfwar = true;
    // A board-wide switch for watching a match: no unit is ever hidden and no base tinted, while
    // the terrain still shows what the current side sees. Off in normal play.
    bool seeAllUnits = false;
};

}  // namespace hexfront
