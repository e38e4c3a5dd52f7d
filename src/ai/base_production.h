#pragma once
// What a computer player's headquarters, airstrips and harbours buy. Each producing base
// decides in two passes a turn (before and after its player's units act): an answer to an enemy
// it sees, a cheap pick when an easy player is short of credits, or a pick from its faction's
// lists weighted by difficulty; then buys it when the credits (or, on hard, a gamble on credit)
// allow and its slot on the cell is free.

#include <vector>

namespace hexfront {

class BoardRegistry;
class GameRandom;
class Location;
class PlayerInfo;
class RecruitPart;
class UnitPrices;

// Whether nothing stands in the slot the base recruits into: the surface for a headquarters
// (ships count), the air for an airstrip, the surface for a harbour.
bool BaseSlotIsFree(const BoardRegistry& board, const Location& base);

// The faction's light reconnaissance vehicle; the German infantry for an unknown faction.
int GetLRVUnit(int faction);

class BaseProduction {
  public:
    BaseProduction(BoardRegistry& board, const UnitPrices& prices, RecruitPart& recruit,
                   GameRandom& random);

    // Sets the base's `possibleUnitToRecruit`, `currentTask` and `taskPriority`, or leaves them.
    void AssignTasks(Location& base);
    // Buys the chosen unit when the task, the priority draw, the slot and the credits allow.
    void ExecuteTask(Location& base);

    // The answers to a seen enemy of kind `id_enemy_onSight`.
    int GetPossibleUnitToRecruitGround(const PlayerInfo& thisPlayer, int faction,
                                       int id_enemy_onSight);
    int GetPossibleUnitToRecruitAir(int faction, int id_enemy_onSight);
    int GetPossibleUnitToRecruitNaval(int faction, int id_enemy_onSight);

  private:
    int PickFrom(const std::vector<int>& list);
    // A pick into `possibleUnitToRecruit`; false when the base has no list to pick from.
    bool PickFromList(Location& base, const std::vector<int>& list);
    void Recruit(Location& base, PlayerInfo& player, int unitID);

    BoardRegistry& board_;
    const UnitPrices& prices_;
    RecruitPart& recruit_;
    GameRandom& random_;
};

}  // namespace hexfront
