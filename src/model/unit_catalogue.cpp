/*
 * Holds the fixed values of every unit kind in one table built at compile time, one row per kind,
 * and gives access to it as a whole or by id. The lookup is a binary search, so the rows must stay
 * in rising id order; a new row belongs at its sorted place, not simply at the end of its faction.
 * The size of the array follows from the rows, so no count has to be kept. Ids have gaps, for
 * instance between 15 and 20, and therefore can't serve as positions in the table.
 */
#include "model/unit_catalogue.h"

#include <algorithm>
#include <array>

namespace hexfront {
namespace {

using enum TypeOfUnit;
using enum UnitRole;
// The three faction constants serve two columns: the faction a kind belongs to, and the price
// array its slot number points into. The slot is a column of its own and can't be worked out from
// the id: the USA bomber has id 33, 13 after the first USA row, but slot 14.
constexpr auto kGer = Faction::Germany;
constexpr auto kUsa = Faction::USA;
constexpr auto kSov = Faction::Soviet;
// An empty faction marks the naval kinds, 40 to 44, which belong to no single faction. Their price
// array still has to be named, and those rows name the German one, with slots 16 to 20.
constexpr std::optional<Faction> kAll = std::nullopt;
// These values get short names instead of a third `using enum`, because `TransportKind` has an
// `infantry` of its own, which would clash with the bare `infantry` of the class column. In the
// table, `kNo` goes with a capacity of 0, and the kinds that carry something have a capacity of 2.
constexpr auto kNo = TransportKind::none;
constexpr auto kInf = TransportKind::infantry;
constexpr auto kGnd = TransportKind::groundUnits;

// clang-format off
constexpr std::array kKinds = {
//           id  name key              faction class       role              sight moves range   fuel def ammo  vsI vsL vsH vsA vsN  carries cap radar price array+slot
    UnitKind{ 0, "infantry",           kGer, infantry,   infantryGunner,   2, 2, 0, 1,   0, 0,  10, 6,  2,  1,  0, 0,  kNo, 0, 0, kGer,  0},
    UnitKind{ 1, "infantryAT",         kGer, infantry,   infantryAT,       2, 2, 0, 1,   0, 0,   9, 2,  6,  7,  0, 3,  kNo, 0, 0, kGer,  1},
    UnitKind{ 2, "infantryElite",      kGer, infantry,   infantryElite,    2, 2, 0, 1,   0, 0,   8, 7,  4,  3,  0, 1,  kNo, 0, 0, kGer,  2},
    UnitKind{ 3, "infantryEng",        kGer, infantry,   infantryEngineer, 2, 2, 0, 1,   0, 0,   0, 3,  1,  0,  0, 0,  kNo, 0, 0, kGer,  3},
    UnitKind{ 4, "lrv",                kGer, lightArmor, lrv,              3, 5, 0, 1,  70, 0,  14, 3,  2,  1,  0, 1,  kNo, 0, 0, kGer,  4},
    UnitKind{ 5, "apc",                kGer, lightArmor, apc,              2, 4, 0, 1,  60, 0,  15, 4,  3,  1,  0, 1,  kInf, 2, 0, kGer,  5},
    UnitKind{ 6, "artillery",          kGer, heavyArmor, artillery,        3, 4, 2, 3,  70, 0,  13, 3,  4,  5,  0, 5,  kNo, 0, 0, kGer,  6},
    UnitKind{ 7, "mlrs",               kGer, lightArmor, mlrs,             3, 4, 2, 4,  70, 0,  13, 6,  4,  3,  0, 5,  kNo, 0, 0, kGer,  7},
    UnitKind{ 8, "aav",                kGer, lightArmor, aa,               3, 4, 0, 2,  60, 0,  16, 2,  3,  2,  8, 5,  kNo, 0, 6, kGer,  8},
    UnitKind{ 9, "lightTank",          kGer, heavyArmor, tank,             2, 3, 0, 1,  55, 0,  15, 5,  4,  3,  0, 3,  kNo, 0, 0, kGer,  9},
    UnitKind{10, "mediumTank",         kGer, heavyArmor, tank,             2, 3, 0, 1,  55, 2,  15, 4,  8,  7,  0, 5,  kNo, 0, 0, kGer, 10},
    UnitKind{11, "heavyTank",          kGer, heavyArmor, tank,             2, 3, 0, 1,  55, 5,  15, 3, 10,  9,  0, 7,  kNo, 0, 0, kGer, 11},
    UnitKind{12, "fighter",            kGer, aircraft,   fighter,          4, 6, 0, 1,  40, 0,   8, 2,  2,  2,  9, 1,  kNo, 0, 6, kGer, 12},
    UnitKind{13, "attackPlane",        kGer, aircraft,   attackPlane,      4, 6, 0, 0,  45, 1,  10, 6,  8,  8,  3, 7,  kNo, 0, 0, kGer, 13},
    UnitKind{14, "bomber",             kGer, aircraft,   bomber,           4, 5, 0, 0,  50, 0,   6, 8,  8,  8,  0, 8,  kNo, 0, 6, kGer, 14},
    UnitKind{15, "airTransport",       kGer, aircraft,   airTransport,     3, 6, 0, 0,  60, 0,   0, 0,  0,  0,  0, 0,  kInf, 2, 0, kGer, 15},
    UnitKind{20, "infantry",           kUsa, infantry,   infantryGunner,   2, 2, 0, 1,   0, 0,  12, 5,  3,  1,  0, 0,  kNo, 0, 0, kUsa,  0},
    UnitKind{21, "infantryAT",         kUsa, infantry,   infantryAT,       2, 2, 0, 1,   0, 0,   9, 2,  7,  5,  0, 3,  kNo, 0, 0, kUsa,  1},
    UnitKind{22, "infantryElite",      kUsa, infantry,   infantryElite,    2, 2, 0, 1,   0, 0,   8, 7,  4,  3,  0, 1,  kNo, 0, 0, kUsa,  2},
    UnitKind{23, "infantryEng",        kUsa, infantry,   infantryEngineer, 2, 2, 0, 1,   0, 0,   0, 3,  1,  0,  0, 0,  kNo, 0, 0, kUsa,  3},
    UnitKind{24, "lrv",                kUsa, lightArmor, lrv,              3, 5, 0, 1,  65, 0,  14, 3,  2,  1,  0, 1,  kNo, 0, 0, kUsa,  4},
    UnitKind{25, "apc",                kUsa, lightArmor, apc,              2, 4, 0, 1,  60, 0,  15, 4,  3,  1,  0, 1,  kInf, 2, 0, kUsa,  5},
    UnitKind{26, "artillery",          kUsa, heavyArmor, artillery,        3, 4, 2, 3,  70, 0,  13, 2,  5,  5,  0, 5,  kNo, 0, 0, kUsa,  6},
    UnitKind{27, "mlrs",               kUsa, heavyArmor, mlrs,             3, 4, 2, 4,  70, 0,  12, 6,  4,  3,  0, 5,  kNo, 0, 0, kUsa,  7},
    UnitKind{28, "aav",                kUsa, lightArmor, aa,               3, 4, 0, 2,  60, 0,  16, 2,  3,  2,  7, 5,  kNo, 0, 6, kUsa,  8},
    UnitKind{29, "lightTank",          kUsa, heavyArmor, tank,             2, 3, 0, 1,  55, 0,  15, 6,  4,  2,  0, 2,  kNo, 0, 0, kUsa,  9},
    UnitKind{30, "mediumTank",         kUsa, heavyArmor, tank,             2, 3, 0, 1,  55, 1,  15, 3,  7,  6,  0, 5,  kNo, 0, 0, kUsa, 10},
    UnitKind{31, "tankDestroyer",      kUsa, heavyArmor, tank,             2, 3, 0, 1,  55, 1,  15, 3, 10,  9,  0, 7,  kNo, 0, 0, kUsa, 11},
    UnitKind{32, "fighter",            kUsa, aircraft,   fighter,          4, 6, 0, 1,  40, 0,   8, 3,  3,  2, 10, 1,  kNo, 0, 6, kUsa, 12},
    UnitKind{33, "bomber",             kUsa, aircraft,   bomber,           4, 5, 0, 0,  50, 0,   6, 9, 10,  9,  0, 8,  kNo, 0, 6, kUsa, 14},
    UnitKind{34, "airTransport",       kUsa, aircraft,   airTransport,     3, 6, 0, 0,  60, 0,   0, 0,  0,  0,  0, 0,  kInf, 2, 0, kUsa, 15},
    UnitKind{40, "airCarrier",         kAll, naval,      aircraftCarrier,  3, 2, 0, 1, 120, 2, 120, 0,  0,  0,  0, 0,  kNo, 0, 0, kGer, 16},
    UnitKind{41, "battleship",         kAll, naval,      battleship,       3, 3, 0, 3, 110, 3,  30, 5,  7,  7,  4, 7,  kNo, 0, 0, kGer, 17},
    UnitKind{42, "submarine",          kAll, naval,      submarine,        2, 3, 0, 1,  80, 0,  28, 0,  0,  0,  0, 7,  kNo, 0, 0, kGer, 18},
    UnitKind{43, "destroyer",          kAll, naval,      destroyer,        3, 4, 0, 2,  70, 1,  28, 4,  3,  3,  6, 4,  kNo, 0, 0, kGer, 19},
    UnitKind{44, "landerTransport",    kAll, naval,      landerTransport,  2, 4, 0, 1,  60, 0,   0, 0,  0,  0,  0, 0,  kGnd, 2, 0, kGer, 20},
    UnitKind{50, "infantry",           kSov, infantry,   infantryGunner,   2, 2, 0, 1,   0, 0,  10, 4,  2,  1,  0, 0,  kNo, 0, 0, kSov,  0},
    UnitKind{51, "infantryEng",        kSov, infantry,   infantryEngineer, 2, 2, 0, 1,   0, 0,   0, 3,  1,  0,  0, 0,  kNo, 0, 0, kSov,  3},
    UnitKind{52, "lrv",                kSov, lightArmor, lrv,              3, 5, 0, 1,  65, 0,  14, 3,  2,  1,  0, 1,  kNo, 0, 0, kSov,  4},
    UnitKind{53, "apc",                kSov, lightArmor, apc,              2, 4, 0, 1,  60, 0,  15, 3,  2,  1,  0, 1,  kInf, 2, 0, kSov,  5},
    UnitKind{54, "mlrs",               kSov, lightArmor, mlrs,             3, 4, 2, 4,  70, 0,  13, 5,  4,  3,  0, 5,  kNo, 0, 0, kSov,  7},
    UnitKind{55, "aav",                kSov, lightArmor, aa,               3, 4, 0, 2,  60, 0,  16, 2,  3,  2,  7, 5,  kNo, 0, 6, kSov,  8},
    UnitKind{56, "lightTank",          kSov, heavyArmor, tank,             2, 3, 0, 1,  55, 0,  15, 4,  3,  3,  0, 3,  kNo, 0, 0, kSov,  9},
    UnitKind{57, "mediumTank",         kSov, heavyArmor, tank,             2, 3, 0, 1,  55, 2,  15, 3,  7,  7,  0, 5,  kNo, 0, 0, kSov, 10},
    UnitKind{58, "fighter",            kSov, aircraft,   fighter,          4, 6, 0, 1,  40, 0,   8, 1,  2,  2,  8, 1,  kNo, 0, 6, kSov, 12},
    UnitKind{59, "groundAttackPlane",  kSov, aircraft,   diveBomber,       4, 6, 0, 1,  45, 2,  10, 5,  7,  7,  3, 5,  kNo, 0, 0, kSov, 14},
};
// clang-format on

}  // namespace

// The span looks straight into the constant table, so it stays valid for the whole run and costs
// no copy. Its order is by id, which places the naval kinds between the USA and the Soviet ones.
std::span<const UnitKind> AllUnitKinds() {
    return kKinds;
}

// Gives null for an id without a row, so callers must test the result before using it. A found
// pointer leads into the constant table and stays valid for the whole run. The ids are also relied
// on outside this table: `SpawnerUnitID` computes them by fixed offsets, turning index 30 into 51,
// so renumbering a row here changes what spawners ask for.
const UnitKind* FindUnitKind(int unitId) {
    // Finds the first row whose id is not below the wanted one, which need not be a match: 17
    // stops at the row of id 20, and 60 runs past the last row.
    const auto it = std::lower_bound(kKinds.begin(), kKinds.end(), unitId,
                                     [](const UnitKind& kind, int id) { return kind.id < id; });
    // The end test has to come first, since there is no row to read past the last one. The id
    // comparison then turns away the gaps, so 17 gives null instead of the row of 20.
    return it != kKinds.end() && it->id == unitId ? &*it : nullptr;
}

}  // namespace hexfront
