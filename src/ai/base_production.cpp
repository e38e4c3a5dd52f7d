/*
 * Chooses and buys units for the bases of a computer player. AssignTasks writes its decision into
 * the base's `possibleUnitToRecruit`, `currentTask` and `taskPriority`, and a later ExecuteTask
 * reads those fields back, so the base itself carries the plan between the two. An enemy in sight
 * is answered first, then a poor easy player picks cheaply, then the ordinary lists apply.
 * ExecuteTask checks slot and credits afresh, because both may have changed since the decision.
 */
#include "ai/base_production.h"

#include "ai/production_tables.h"
#include "model/board_registry.h"
#include "model/player_info.h"
#include "model/unit_prices.h"
#include "platform/random.h"
#include "rules/recruit.h"

namespace hexfront {

namespace {

// The first two values belong to `currentTask`, the other two to `taskPriority`. kDoNothing and
// kRecruitNow are both 1, so a value means nothing until you know which field it came from.
constexpr int kRecruit = 0;
constexpr int kDoNothing = 1;
constexpr int kRecruitNow = 1;
constexpr int kRecruitSometimes = 2;
// An easy player poorer than a light tank only buys from the cheap lists.
constexpr int kSavingPriceKind = 9;
constexpr int kRichCredits = 1500;
constexpr int kVeryRichCredits = 1750;

// Both passes test this first, which lets their closing `else` branches stand for the one kind of
// base not yet named.
bool IsProducingBase(const Location& base) {
    return base.isHeadquarters() || base.isAirstrip() || base.isHarbor();
}

}  // namespace

bool BaseSlotIsFree(const BoardRegistry& board, const Location& base) {
    if (base.isAirstrip()) {
        return !board.HasAirUnitHere(base.myPoint);
    }
    // The surface slot holds ground units and ships alike.
    return !board.HasGroundUnitHere(base.myPoint);
}

int GetLRVUnit(int faction) {
    switch (faction) {
        case 0:
            return 4;
        case 1:
            return 24;
        case 2:
            return 52;
        default:
            return 0;
    }
}

BaseProduction::BaseProduction(BoardRegistry& board, const UnitPrices& prices, RecruitPart& recruit,
                               GameRandom& random)
    : board_(board), prices_(prices), recruit_(recruit), random_(random) {}

// Does not test for an empty list; PickFromList does that before calling here.
int BaseProduction::PickFrom(const std::vector<int>& list) {
    return random_.Pick(list);
}

// On an empty list the base keeps its older `possibleUnitToRecruit`. Callers must therefore turn a
// false result into kDoNothing, or ExecuteTask could buy that stale unit.
bool BaseProduction::PickFromList(Location& base, const std::vector<int>& list) {
    if (list.empty()) {
        return false;
    }
    base.possibleUnitToRecruit = PickFrom(list);
    return true;
}

// Only the ground answer depends on difficulty; the air and naval ones go by faction and enemy
// kind alone.
int BaseProduction::GetPossibleUnitToRecruitGround(const PlayerInfo& thisPlayer, int faction,
                                                   int id_enemy_onSight) {
    return PickFrom(GroundAnswerTo(id_enemy_onSight, faction, thisPlayer.cpuDifficlty));
}

int BaseProduction::GetPossibleUnitToRecruitAir(int faction, int id_enemy_onSight) {
    return PickFrom(AirAnswerTo(id_enemy_onSight, faction));
}

int BaseProduction::GetPossibleUnitToRecruitNaval(int faction, int id_enemy_onSight) {
    return PickFrom(NavalAnswerTo(id_enemy_onSight, faction));
}

void BaseProduction::AssignTasks(Location& base) {
    const PlayerInfo* player = board_.GetPlayerInfo(base.belongToPlayer);
    if (player == nullptr || !IsProducingBase(base)) {
        return;
    }
    const int d = player->cpuDifficlty;
    const int faction = player->faction;
    const bool slotFree = BaseSlotIsFree(board_, base);

    // With the slot taken, a seen enemy is ignored and the decision falls through to the credit
    // rules below.
    if (!base.listOfEnemyUnitsOnSight.empty() && slotFree) {
        // One enemy drawn at random is answered, not the nearest or strongest, so a kind seen in
        // numbers is the likelier one to be countered.
        const int enemy = random_.Pick(base.listOfEnemyUnitsOnSight)->UNIT_ID;
        if (base.isHeadquarters()) {
            base.possibleUnitToRecruit = GetPossibleUnitToRecruitGround(*player, faction, enemy);
        } else if (base.isAirstrip()) {
            base.possibleUnitToRecruit = GetPossibleUnitToRecruitAir(faction, enemy);
        } else {
            base.possibleUnitToRecruit = GetPossibleUnitToRecruitNaval(faction, enemy);
        }
        base.currentTask = kRecruit;
        base.taskPriority = kRecruitNow;
        return;
    }

    // Credits equal to the price do not count as poor. This branch always returns, so a poor easy
    // player never reaches the ordinary lists, even when nothing was picked.
    if (player->currentCredits < prices_.GetPrice(kSavingPriceKind) && d == kDifficultyEasy) {
        bool picked = false;
        if (slotFree) {
            if (base.isHeadquarters()) {
                picked = PickFromList(base, HeadquartersSavingList(faction));
            } else if (base.isAirstrip()) {
                picked = PickFromList(base, AirstripSavingList(faction));
            } else {
                picked = PickFromList(base, HarborSavingList(faction));
            }
        }
        base.currentTask = picked ? kRecruit : kDoNothing;
        base.taskPriority = kRecruitNow;
        return;
    }

    // Drawn before the other tests, so one number is used whatever the credits or difficulty.
    // Moving it behind them would shift later results from the same random source.
    const bool chance = random_.Range(0, 3) == 0;
    // For an easy player the draw decides up to and including 1500 credits; from 1501 on it always
    // picks. Higher difficulties always pick.
    if (chance || player->currentCredits > kRichCredits || d > kDifficultyEasy) {
        // Leaves all three fields as they were, so an earlier choice survives and can still be
        // bought if the slot is free when ExecuteTask runs.
        if (!slotFree) {
            return;
        }
        bool picked = false;
        if (base.isHeadquarters()) {
            // A nearby air transport replaces the usual list altogether, and difficulty then plays
            // no part.
            picked = PickFromList(base, board_.HasNearbyAirTransport(base)
                                            ? HeadquartersAirTransportNearList(faction)
                                            : HeadquartersList(faction, d));
        } else if (base.isHarbor()) {
            picked = PickFromList(base, HarborList(faction));
        } else {
            picked = PickFromList(base, AirstripList(faction, d, player->AirTransportPriority(),
                                                     player->GetNumberOfAirTransportUnits()));
        }
        if (!picked) {
            base.currentTask = kDoNothing;
            base.taskPriority = kRecruitNow;
            return;
        }
        base.currentTask = kRecruit;
        // At 1750 credits a player below hard gets kRecruitSometimes, at 1751 kRecruitNow.
        base.taskPriority = player->currentCredits > kVeryRichCredits || d == kDifficultyHard
                                ? kRecruitNow
                                : kRecruitSometimes;
        return;
    }

    base.currentTask = kDoNothing;
    base.taskPriority = kRecruitNow;
}

// The task is not cleared after a purchase, so a further call passes through the same checks
// again.
void BaseProduction::ExecuteTask(Location& base) {
    PlayerInfo* player = board_.GetPlayerInfo(base.belongToPlayer);
    if (player == nullptr || !IsProducingBase(base) || base.currentTask != kRecruit) {
        return;
    }
    if (base.taskPriority == kRecruitSometimes) {
        // Drawn anew on each call, so a choice that fails here stays assigned and may succeed next
        // time.
        if (random_.Range(0, 4) != 0) {
            return;
        }
    } else if (base.taskPriority != kRecruitNow) {
        return;
    }
    if (!BaseSlotIsFree(board_, base)) {
        return;
    }
    const int d = player->cpuDifficlty;
    const int unitID = base.possibleUnitToRecruit;
    const bool affordable = player->currentCredits >= prices_.GetPrice(unitID);

    if (base.isHarbor()) {
        // The gamble is drawn only when a hard player cannot pay. Harbours return here, before the
        // early scout rule.
        if (affordable || (d == kDifficultyHard && random_.Range(0, 2) == 0)) {
            Recruit(base, *player, unitID);
        }
        return;
    }
    // A hard player left with next to nothing early on always gets a scout, whatever it costs.
    constexpr int kEarlyTurns = 2;
    // This replaces the unit chosen by AssignTasks and skips the affordability test.
    if (base.isHeadquarters() && player->listOfUnits.size() <= 1 &&
        board_.turnCounter <= kEarlyTurns && d == kDifficultyHard) {
        Recruit(base, *player, GetLRVUnit(player->faction));
        return;
    }
    if (affordable || (d == kDifficultyHard && random_.Range(0, 3) == 0)) {
        Recruit(base, *player, unitID);
    }
}

// Checks nothing itself; ExecuteTask must have settled slot and price. With 300 credits and a
// price of 500 the player is left at -200.
void BaseProduction::Recruit(Location& base, PlayerInfo& player, int unitID) {
    // Computer players may buy on credit: the price is taken even into debt.
    player.currentCredits -= prices_.GetPrice(unitID);
    recruit_.RecruitUnit(unitID, base.myPoint, base.belongToPlayer);
}

}  // namespace hexfront
