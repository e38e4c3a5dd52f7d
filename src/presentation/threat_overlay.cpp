/*
 * Keeps a list of cell tints in step with the board. InspectCell only notes which enemy was
 * clicked; the shades change at the next Follow, which rechecks that enemy, gathers the inputs,
 * and rebuilds threats, reach and tints together when the inputs differ from those of the last
 * build.
 */
#include "presentation/threat_overlay.h"

#include <algorithm>
#include <utility>

#include "model/match_state_hash.h"
#include "rules/match_options.h"
#include "turns/map_generator.h"

namespace hexfront {

Color ThreatShade(int enemies) {
    Color shade = kThreatShade;
    // Alpha grows from 0.22 for one enemy to 0.33 for two and 0.44 for three; four reach the cap
    // of 0.55, and more look the same.
    shade.a = std::min(kThreatShadeMost,
                       kThreatShade.a + kThreatShadeStep * static_cast<float>(enemies - 1));
    return shade;
}

ThreatOverlay::Inputs ThreatOverlay::InputsOf(const MapGenerator& map, bool shown,
                                              const UnitCharacter* enemy) {
    const MatchOptions& options = map.Context().options;
    Inputs inputs;
    inputs.matchState = HashMatchState(map.board);
    inputs.seenCells.reserve(map.board.grid.size());
    // A cell coming into sight may show an enemy, or lose one.
    for (const auto& cell : map.board.grid) {
        inputs.seenCells.push_back(cell->view.fogTint == Color{} ? 1 : 0);
    }
    inputs.enemy = enemy;
    inputs.shown = shown;
    inputs.fogOfWar = options.hasFogOfwar;
    inputs.seeAllUnits = options.seeAllUnits;
    return inputs;
}

void ThreatOverlay::InspectCell(const MapGenerator& map, HexPoint cell) {
    const ThreatMap threats(map.board, map.Context().options, map.sight, map.movement);
    inspected_ = nullptr;
    inspectedBy_ = map.board.currentHumanPlayerIndexTurn;
    for (const auto& unit : map.board.listOfUnitsCharacters) {
        if (unit->myPoint == cell && !map.sight.IsOnFriendlySide(*unit) && threats.IsSeen(*unit)) {
            inspected_ = unit.get();
            return;
        }
    }
}

const UnitCharacter* ThreatOverlay::StillInspected(const MapGenerator& map,
                                                   const ThreatMap& threats) {
    // The click belongs to the human who made it, so a change of player drops it, as does the unit
    // joining that side or going out of sight.
    if (inspected_ != nullptr &&
        (inspectedBy_ != map.board.currentHumanPlayerIndexTurn ||
         map.sight.IsOnFriendlySide(*inspected_) || !threats.IsSeen(*inspected_))) {
        inspected_ = nullptr;
    }
    return inspected_;
}

void ThreatOverlay::Follow(const MapGenerator& map, bool boardInSight) {
    if (!boardInSight) {
        // Nothing of the last human's knowledge waits to show for the next one.
        built_ = false;
        inspected_ = nullptr;
        threats_.clear();
        rangeOf_ = nullptr;
        range_ = {};
        tints_.clear();
        return;
    }
    const ThreatMap threatMap(map.board, map.Context().options, map.sight, map.movement);
    const UnitCharacter* enemy = StillInspected(map, threatMap);
    Inputs inputs = InputsOf(map, shown, enemy);
    // built_ is tested too because hiding the board clears the shades but leaves inputs_ as it
    // was; equal inputs alone would then keep the board unshaded once it is back in sight.
    if (built_ && inputs == inputs_) {
        return;
    }
    built_ = true;
    inputs_ = std::move(inputs);
    threats_ = shown ? threatMap.Build() : std::map<HexPoint, int>{};
    rangeOf_ = enemy;
    range_ = enemy != nullptr ? threatMap.ReachOf(*enemy) : UnitReach{};
    tints_.clear();
    for (const auto& [cell, enemies] : threats_) {
        tints_.push_back({cell, ThreatShade(enemies)});
    }
    for (const HexPoint cell : range_.moveCells) {
        tints_.push_back({cell, kEnemyMoveShade});
    }
    for (const HexPoint cell : range_.attackCells) {
        // A cell the enemy can both enter and fire on keeps just the move shade, so the two
        // colours never stack.
        if (std::find(range_.moveCells.begin(), range_.moveCells.end(), cell) ==
            range_.moveCells.end()) {
            tints_.push_back({cell, kEnemyFireShade});
        }
    }
}

}  // namespace hexfront
