// Who is whose enemy and ally. Team 0 means no team: a player without a team is everyone's enemy
// and nobody's ally, not even his own. A neutral owner (0) is nobody's enemy.

#include "model/board_registry.h"

namespace hexfront {

// A number without a player gives 0, so such an owner counts as a player without a team.
int BoardRegistry::TeamOfPlayer(int playerNumber) const {
    const PlayerInfo* player = GetPlayerInfo(playerNumber);
    return player == nullptr ? 0 : player->team;
}

bool BoardRegistry::OwnersAreEnemies(int owner, int targetOwner) const {
    // Equal owners must be ruled out before the teams are read, or a player without a team would
    // be his own enemy.
    if (owner == 0 || targetOwner == 0 || owner == targetOwner) {
        return false;
    }
    const int team = TeamOfPlayer(owner);
    // Testing one side for 0 is enough: if only the target has no team, the numbers differ anyway,
    // as with 2 against 0.
    return team == 0 || team != TeamOfPlayer(targetOwner);
}

bool BoardRegistry::OwnerIsAllyOf(int referencePlayer, int owner) const {
    const int team = TeamOfPlayer(referencePlayer);
    // The reference player's own things count as allied once he has a team, since his team equals
    // itself.
    return team != 0 && owner != 0 && TeamOfPlayer(owner) == team;
}

bool BoardRegistry::IsMyEnemy(const UnitCharacter& unit, const UnitCharacter& target) const {
    return OwnersAreEnemies(unit.belongToPlayer, target.belongToPlayer);
}

bool BoardRegistry::IsMyEnemy(const Location& base, const UnitCharacter& target) const {
    return OwnersAreEnemies(base.belongToPlayer, target.belongToPlayer);
}

bool BoardRegistry::IsEnemyOfPlayer(int player, const UnitCharacter& target) const {
    return OwnersAreEnemies(player, target.belongToPlayer);
}

// Goes by teams alone, without the owner checks of `OwnersAreEnemies`: a player without a team
// compared with himself gives true.
bool BoardRegistry::IsMyEnemy(const PlayerInfo& a, const PlayerInfo& b) {
    return a.team == 0 || b.team == 0 || a.team != b.team;
}

bool BoardRegistry::UnitCharacterAlliedToCurrentPlayerPlaying(const UnitCharacter& unit) const {
    return OwnerIsAllyOf(currentHumanPlayerIndexTurn, unit.belongToPlayer);
}

bool BoardRegistry::LocationAlliedToCurrentPlayerPlaying(const Location& base) const {
    return OwnerIsAllyOf(currentHumanPlayerIndexTurn, base.belongToPlayer);
}

bool BoardRegistry::UnitCharacterAlliedToThisCharacter(const UnitCharacter& a,
                                                       const UnitCharacter& b) const {
    return OwnerIsAllyOf(a.belongToPlayer, b.belongToPlayer);
}

bool BoardRegistry::LocationBelongsToAlly(const Location& base) const {
    return OwnerIsAllyOf(currentHumanPlayerIndexTurn, base.belongToPlayer);
}

bool BoardRegistry::LocationBelongsToAlly(int player, const Location& base) const {
    return OwnerIsAllyOf(player, base.belongToPlayer);
}

// Only an air target can be refused, and only when the attacker's value against aircraft is 0 or
// less; range and ownership play no part here.
bool BoardRegistry::CanTargetThisUnit(const UnitCharacter& attacker, const UnitCharacter& target) {
    return !(attacker.attackVsAircraft <= 0 && target.IsAirUnit());
}

}  // namespace hexfront
