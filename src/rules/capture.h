#pragma once
// The end of a capture: a unit that began taking a base and stayed on it until its owner's next
// turn hands the base to its owner. (Starting a capture belongs to the walk.)

#include "rules/combat.h"

namespace hexfront {

class Location;
class UnitCharacter;

class CapturePart {
  public:
    explicit CapturePart(const ActionParts& parts);

    // The base passes to the unit's owner, takes his colour and sight, and may end the match.
    void GetCaptured(Location& location, UnitCharacter& unit);
    // At the start of the owner's turn: completes the capture when the unit is still capturing
    // and a base stands on its cell. True when a base changed hands.
    bool CompleteCapture(UnitCharacter& unit);

  private:
    ActionParts parts_;
};

}  // namespace hexfront
