/*
 * Answers which unit kinds a computer player may buy, as lists of kind numbers chosen by building,
 * faction, difficulty and, for the answer functions, the enemy kind seen. The fixed lists go
 * through Column, which picks the faction's entry; the ground and air answers go through Answer,
 * which first finds the row for the enemy. The tables are function-local statics, built at the
 * first call and never changed, and the callers get references into them, so a result stays valid
 * without being copied.
 */
#include "ai/production_tables.h"

#include <algorithm>
#include <array>

#include "model/player_info.h"

namespace hexfront {

namespace {

constexpr int kFactions = 3;
using ByFaction = std::array<UnitList, kFactions>;

// The range is checked before the cast, so faction -1 or 3 gets the shared empty list instead of
// an index outside the array.
const UnitList& Column(const ByFaction& row, int faction) {
    static const UnitList kNothing;
    return faction >= 0 && faction < kFactions ? row[static_cast<std::size_t>(faction)] : kNothing;
}

// A row of an answer table: the enemy kinds it covers, the lists for easy and normal, and the
// lists for hard where they differ (an empty column means the same as easy and normal).
struct AnswerRow {
    UnitList enemies;
    ByFaction lists;
    ByFaction hardLists;
};

// The first row naming the enemy settles the answer; an enemy in no row gets the fallback. For
// example, GroundAnswerTo for enemy 5 and faction 0 gives {1, 1, 9, 10, 11} below hard and {1, 9,
// 9, 10, 10, 11, 11} on hard, while enemy 4 has empty hard columns and gets {1, 9, 10, 11} at each
// level.
const UnitList& Answer(const std::vector<AnswerRow>& table, const ByFaction& otherwise, int enemyId,
                       int faction, int difficulty) {
    for (const AnswerRow& row : table) {
        if (std::find(row.enemies.begin(), row.enemies.end(), enemyId) == row.enemies.end()) {
            continue;
        }
        const UnitList& hard = Column(row.hardLists, faction);
        return difficulty >= kDifficultyHard && !hard.empty() ? hard : Column(row.lists, faction);
    }
    return Column(otherwise, faction);
}

// The answer tables copy this list when they are first built, so the first call to GroundAnswerTo
// or AirAnswerTo has to come after this file's globals are initialised.
const UnitList kGermanAndUsaAircraft{12, 13, 14, 15, 32, 33, 34};

}  // namespace

const UnitList& HeadquartersSavingList(int faction) {
    // With a uniform pick, {0, 0, 0, 1} yields kind 0 three times in four.
    static const ByFaction row{UnitList{0, 0, 0, 1}, UnitList{20, 20, 20, 21}, UnitList{50}};
    return Column(row, faction);
}

const UnitList& HeadquartersAirTransportNearList(int faction) {
    static const ByFaction row{UnitList{0, 0, 1, 2}, UnitList{20, 20, 21}, UnitList{50}};
    return Column(row, faction);
}

const UnitList& HeadquartersList(int faction, int difficulty) {
    static const ByFaction normal{
        UnitList{0, 1, 2, 4, 5, 6, 7, 8, 9, 10, 11},
        UnitList{20, 21, 24, 25, 26, 27, 28, 29, 30, 31},
        UnitList{50, 50, 50, 52, 53, 54, 54, 54, 55, 55, 56, 56, 57, 57, 57, 57}};
    // Copies the third column from the normal table, which therefore has to be declared first. For
    // faction 0 the repeats raise kind 10 from 1 entry in 11 to 2 in 16.
    static const ByFaction hard{
        UnitList{0, 0, 1, 2, 4, 5, 6, 6, 7, 7, 8, 9, 10, 10, 11, 11},
        UnitList{20, 20, 21, 24, 25, 26, 26, 27, 27, 28, 29, 30, 30, 31, 31}, normal[2]};
    return Column(difficulty >= kDifficultyHard ? hard : normal, faction);
}

const UnitList& AirstripSavingList(int faction) {
    static const ByFaction row{UnitList{12, 13, 14}, UnitList{32, 33}, UnitList{58, 59}};
    return Column(row, faction);
}

const UnitList& AirstripList(int faction, int difficulty, bool airTransportPriority,
                             int airTransports) {
    static const ByFaction plain{UnitList{12, 13, 14}, UnitList{32, 33}, UnitList{58, 59, 59}};
    static const ByFaction plainEasy{plain[0], plain[1], UnitList{58, 59}};
    static const ByFaction fewTransports{UnitList{12}, UnitList{32}, UnitList{58}};
    static const ByFaction manyTransports{plain[0], plain[1], UnitList{58}};
    // The number of transports counts only when they are wanted, and the difficulty only when they
    // are not. With the priority set, a player with 0 or 1 transports gets a list of a single
    // kind, so the pick is certain.
    if (!airTransportPriority) {
        return Column(difficulty == 0 ? plainEasy : plain, faction);
    }
    return Column(airTransports < 2 ? fewTransports : manyTransports, faction);
}

const UnitList& HarborSavingList(int faction) {
    static const ByFaction row{UnitList{41, 41, 41, 43, 43, 43, 44, 44, 44},
                               UnitList{40, 41, 41, 41, 43, 43, 43, 44, 44, 44},
                               UnitList{43, 43, 43, 44, 44, 44}};
    return Column(row, faction);
}

const UnitList& HarborList(int faction) {
    // The first two columns are copies of the saving lists, so a change there shows up here too;
    // only the third differs, with kind 43 in 4 entries of 6 instead of 3 of 6.
    static const ByFaction row{HarborSavingList(0), HarborSavingList(1),
                               UnitList{43, 43, 43, 43, 44, 44}};
    return Column(row, faction);
}

const UnitList& GroundAnswerTo(int enemyId, int faction, int difficulty) {
    // No enemy kind stands in two rows, so the order of the rows does not matter as long as that
    // holds. Kinds in no row, such as 0, 20 and 50, get the fallback below.
    static const std::vector<AnswerRow> table{
        {{1, 21}, {UnitList{0, 4, 5, 2}, UnitList{20, 24, 25}, UnitList{50, 53, 54, 55}}, {}},
        {{2, 3, 22, 23, 51},
         {UnitList{0, 4, 5}, UnitList{20, 24, 25}, UnitList{50, 53, 54, 55}},
         {}},
        {{4, 8, 24, 28, 52, 55},
         {UnitList{1, 9, 10, 11}, UnitList{21, 29, 30, 31}, UnitList{56, 57}},
         {}},
        {{5, 25, 53},
         {UnitList{1, 1, 9, 10, 11}, UnitList{21, 21, 29, 30, 31}, UnitList{56, 57}},
         {UnitList{1, 9, 9, 10, 10, 11, 11}, UnitList{21, 29, 29, 30, 30, 31, 31},
          UnitList{56, 57, 57}}},
        {{6, 7, 26, 27, 54},
         {UnitList{1, 6, 7, 9, 10}, UnitList{21, 26, 27, 29, 30}, UnitList{54, 54, 54, 57, 57}},
         {}},
        {{9, 29, 56},
         {UnitList{1, 9, 10}, UnitList{21, 29, 30}, UnitList{56, 56, 57, 57}},
         {UnitList{1, 9, 9, 10, 11}, UnitList{21, 29, 29, 30, 31}, UnitList{56, 57, 57, 57}}},
        {{10, 30, 57},
         {UnitList{1, 9, 10}, UnitList{21, 29, 30}, UnitList{56, 56, 57, 57}},
         {UnitList{1, 10, 10, 11, 11}, UnitList{21, 30, 30, 31, 31}, UnitList{56, 57, 57, 57}}},
        {{11, 31},
         {UnitList{1, 9, 10, 11}, UnitList{21, 29, 30, 31}, UnitList{57, 56, 57, 57}},
         {UnitList{1, 10, 11, 11}, UnitList{21, 30, 31, 31}, UnitList{57}}},
        {kGermanAndUsaAircraft, {UnitList{8}, UnitList{28}, UnitList{55}}, {}},
    };
    static const ByFaction otherwise{UnitList{0, 0, 4, 5, 2}, UnitList{20, 24, 25},
                                     UnitList{50, 52, 53}};
    static const UnitList kUnknownFaction{20};
    // Checked before the lookup, because Column would give an empty list; an unknown faction gets
    // {20} here.
    if (faction < 0 || faction >= kFactions) {
        return kUnknownFaction;
    }
    return Answer(table, otherwise, enemyId, faction, difficulty);
}

const UnitList& AirAnswerTo(int enemyId, int faction) {
    static const std::vector<AnswerRow> table{
        {{4, 5, 6, 7, 8, 9, 10, 11, 24, 25, 26, 27, 28, 29, 30, 31},
         {UnitList{13, 14}, UnitList{33}, UnitList{59}},
         {}},
        {kGermanAndUsaAircraft, {UnitList{12}, UnitList{32}, UnitList{58}}, {}},
    };
    static const ByFaction otherwise{UnitList{12, 13, 14}, UnitList{32, 33}, UnitList{59}};
    static const UnitList kUnknownFaction{24};
    if (faction < 0 || faction >= kFactions) {
        return kUnknownFaction;
    }
    // Neither row has hard lists, so the difficulty passed here cannot change the answer.
    return Answer(table, otherwise, enemyId, faction, 0);
}

const UnitList& NavalAnswerTo(int enemyId, int faction) {
    constexpr int kBattleship = 41;
    static const UnitList kBattleships{41};
    static const UnitList kDestroyers{43};
    static const ByFaction otherwise{UnitList{41, 41, 41, 43, 43, 43},
                                     UnitList{40, 41, 41, 41, 43, 43, 43}, kDestroyers};
    const bool westernNavy = faction == 0 || faction == 1;
    if (enemyId == kBattleship) {
        return westernNavy ? kBattleships : kDestroyers;
    }
    // Column is asked only for factions 0 to 2; an unknown faction gets {43} rather than an empty
    // list.
    return westernNavy || faction == 2 ? Column(otherwise, faction) : kDestroyers;
}

}  // namespace hexfront
