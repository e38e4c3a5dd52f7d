#pragma once
// One player slot of a match: who plays it, how, with what faction, colour, position and team,
// its credits and counters, and the lists a computer player rebuilds at the start of its turn.

#include <cstdint>
#include <string>
#include <vector>

namespace hexfront {

class Location;
class UnitCharacter;

inline constexpr const char* kDefaultPlayerName = "player";

// The computer players' difficulties, as `cpuDifficlty` stores them.
inline constexpr int kDifficultyEasy = 0;
inline constexpr int kDifficultyNormal = 1;
inline constexpr int kDifficultyHard = 2;
// The level beyond hard: it plays by its own plans, but wherever the rules read the level as a
// number (the income bonus, the lists of hard) it counts as hard.
inline constexpr int kDifficultyGeneral = 3;

// The level as the rules read it.
constexpr int RulesDifficulty(int cpuDifficlty) {
    return cpuDifficlty > kDifficultyHard ? kDifficultyHard : cpuDifficlty;
}

class PlayerInfo {
  public:
    bool WillPlay = false;
    bool isHumanPlayer = false;
    std::string playerName = kDefaultPlayerName;
    std::int32_t cpuDifficlty = 0;
    std::int32_t faction = 0;
    std::int32_t currentColor = 0;
    std::int32_t startingPos = 0;
    std::int32_t team = 0;  // 0 = no team
    std::int32_t currentCredits = 0;
    float xPosCamera = 0.0f;
    float yPosCamera = 0.0f;
    std::int32_t kills = 0;
    std::int32_t losses = 0;
    bool isSecondRecruitRound = false;
    std::vector<UnitCharacter*> listOfUnits;
    std::vector<Location*> listOfBases;
    std::vector<UnitCharacter*> listOfEnemyUnitsOnSight;

    // Back to an empty setup row; credits, counters and lists stay.
    void ResetPlayerInfo();
    // Adds the units not yet in the list, in their order.
    void SetListOfEnemyUnitsOnSight(const std::vector<UnitCharacter*>& list);

    int GetNumberOfAirTransports() const;
    int GetNumberOfAirTransportUnits() const { return GetNumberOfAirTransports(); }
    int GetNumberOfHQs() const;
    // Whether a computer player should buy an air transport: enough ground units, at least half
    // of them stuck, and not already more transports than three per headquarters.
    bool AirTransportPriority() const;
};

}  // namespace hexfront
