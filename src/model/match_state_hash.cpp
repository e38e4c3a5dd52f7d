/*
 * Feeds selected fields of the board, one number at a time, into a running hash. The result
 * depends on the order of the feeding, so the order of fields and of the board's lists is part of
 * it: the same units listed differently hash differently.
 */
#include "model/match_state_hash.h"

#include <string_view>

#include "model/board_registry.h"

namespace hexfront {

namespace {

// 64-bit FNV-1a.
class StateHash {
  public:
    void Add(std::int64_t value) {
        // Bytes are taken by shifting, lowest first, so the machine's byte order plays no part.
        // The value 258 feeds 2, then 1, then six zeros.
        for (int i = 0; i < 8; ++i) {
            hash_ ^= static_cast<std::uint64_t>(value >> (8 * i)) & 0xffU;
            hash_ *= 0x100000001b3ULL;
        }
    }
    void Add(std::string_view text) {
        Add(static_cast<std::int64_t>(text.size()));
        for (const char c : text) {
            Add(static_cast<std::int64_t>(c));
        }
    }
    std::uint64_t Value() const { return hash_; }

  private:
    std::uint64_t hash_ = 0xcbf29ce484222325ULL;
};

}  // namespace

std::uint64_t HashMatchState(const BoardRegistry& board) {
    StateHash h;
    h.Add(board.turnCounter);
    h.Add(board.currentHumanPlayerIndexTurn);
    for (const PlayerInfo& player : board.playersInfo) {
        for (const int value : {player.currentCredits, player.kills, player.losses}) {
            h.Add(value);
        }
    }
    for (const auto& unit : board.listOfUnitsCharacters) {
        // The flag goes in for inactive objects too, so their position in the list counts, but
        // their leftover fields are skipped and cannot make equal matches differ.
        h.Add(unit->isUnitGroupActive ? 1 : 0);
        if (!unit->isUnitGroupActive) {
            continue;
        }
        h.Add(unit->UNIT_ID_INTERNAL);
        h.Add(unit->myTransport_ID_INTERNAL);
        for (const int value :
             {unit->UNIT_ID, unit->belongToPlayer.Get(), unit->myPoint.x, unit->myPoint.y,
              unit->currentHealth, unit->NumberOfMoves, unit->NumberOfAttacks, unit->currentFuel,
              unit->currentAmmo, unit->currentxp, unit->veterancyLevel, unit->currentTask,
              unit->isBeingTransported ? 1 : 0, unit->isCapturingLocation ? 1 : 0,
              unit->justSpawned ? 1 : 0}) {
            h.Add(value);
        }
    }
    for (const auto& base : board.listOfLocations) {
        for (const int value : {base->locationType, base->belongToPlayer, base->myPoint.x,
                                base->myPoint.y, base->possibleUnitToRecruit}) {
            h.Add(value);
        }
    }
    return h.Value();
}

}  // namespace hexfront
