/*
 * Hands a location to the unit capturing it, then lets sight, the end-of-match search and the top
 * panel follow. CompleteCapture checks that the capture still stands, and GetCaptured carries it
 * out.
 */
#include "rules/capture.h"

#include "model/board_registry.h"
#include "rules/match_options.h"
#include "rules/sight.h"

namespace hexfront {

CapturePart::CapturePart(const ActionParts& parts) : parts_(parts) {}

void CapturePart::GetCaptured(Location& location, UnitCharacter& unit) {
    unit.isCapturingLocation = false;
    unit.view.capturingEffectShown = false;
    // The owner must change before the calls below, so that they run with the location already in
    // its new hands.
    location.belongToPlayer = unit.belongToPlayer;
    location.SetPlayerColor(parts_.board.GetPlayerColor(unit.belongToPlayer));
    if (parts_.options.hasFogOfwar) {
        parts_.sight.SetLineOfSightForThisLocation(location);
    }
    parts_.hooks.endOfMatch.SearchForEndGame();
    parts_.hooks.panels.RefreshTopPanel();
}

bool CapturePart::CompleteCapture(UnitCharacter& unit) {
    if (!unit.isCapturingLocation || !unit.isUnitGroupActive) {
        return false;
    }
    Location* location = parts_.board.GetLocationWithPoint(unit.myPoint);
    if (location == nullptr) {
        return false;
    }
    GetCaptured(*location, unit);
    return true;
}

}  // namespace hexfront
