// The catalogue read back through the unit and the price list, and the kind predicates.

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "model/unit_catalogue.h"
#include "model/unit_character.h"
#include "model/unit_prices.h"
#include "platform/random.h"

namespace hexfront {
namespace {

// One row of expected values. The first five columns are compared with a unit that became the
// kind, the price with the separate price list.
struct KeyColumns {
    int id;
    TypeOfUnit type;
    int moves;
    int minRange;
    int maxRange;
    int price;
};

using enum TypeOfUnit;
// A copy of a few columns of the design's table, to catch a row typed into the wrong place.
const std::vector<KeyColumns> kExpected = {
    {0, infantry, 2, 0, 1, 125},    {1, infantry, 2, 0, 1, 220},    {2, infantry, 2, 0, 1, 350},
    {3, infantry, 2, 0, 1, 350},    {4, lightArmor, 5, 0, 1, 275},  {5, lightArmor, 4, 0, 1, 450},
    {6, heavyArmor, 4, 2, 3, 650},  {7, lightArmor, 4, 2, 4, 700},  {8, lightArmor, 4, 0, 2, 500},
    {9, heavyArmor, 3, 0, 1, 600},  {10, heavyArmor, 3, 0, 1, 850}, {11, heavyArmor, 3, 0, 1, 1100},
    {12, aircraft, 6, 0, 1, 900},   {13, aircraft, 6, 0, 0, 950},   {14, aircraft, 5, 0, 0, 1250},
    {15, aircraft, 6, 0, 0, 1000},  {20, infantry, 2, 0, 1, 125},   {21, infantry, 2, 0, 1, 220},
    {22, infantry, 2, 0, 1, 350},   {23, infantry, 2, 0, 1, 350},   {24, lightArmor, 5, 0, 1, 250},
    {25, lightArmor, 4, 0, 1, 450}, {26, heavyArmor, 4, 2, 3, 600}, {27, heavyArmor, 4, 2, 4, 750},
    {28, lightArmor, 4, 0, 2, 500}, {29, heavyArmor, 3, 0, 1, 550}, {30, heavyArmor, 3, 0, 1, 775},
    {31, heavyArmor, 3, 0, 1, 800}, {32, aircraft, 6, 0, 1, 925},   {33, aircraft, 5, 0, 0, 1250},
    {34, aircraft, 6, 0, 0, 1000},  {40, naval, 2, 0, 1, 2200},     {41, naval, 3, 0, 3, 2400},
    {42, naval, 3, 0, 1, 1300},     {43, naval, 4, 0, 2, 1600},     {44, naval, 4, 0, 1, 700},
    {50, infantry, 2, 0, 1, 80},    {51, infantry, 2, 0, 1, 325},   {52, lightArmor, 5, 0, 1, 250},
    {53, lightArmor, 4, 0, 1, 400}, {54, lightArmor, 4, 2, 4, 650}, {55, lightArmor, 4, 0, 2, 400},
    {56, heavyArmor, 3, 0, 1, 450}, {57, heavyArmor, 3, 0, 1, 550}, {58, aircraft, 6, 0, 1, 850},
    {59, aircraft, 6, 0, 1, 1250},
};

TEST(UnitCatalogue, EveryKindReadsBackItsRowThroughTheUnitAndThePriceList) {
    // The loop below visits only the expected rows, so a kind added to the catalogue but not to
    // the copy would go unnoticed without this size check. It is an ASSERT because the row
    // comparison means little once the two tables differ in length.
    ASSERT_EQ(AllUnitKinds().size(), kExpected.size());
    GameRandom random(7);
    const UnitPrices prices;
    for (const KeyColumns& row : kExpected) {
        SCOPED_TRACE(row.id);
        UnitCharacter unit;
        unit.SetNewUnit(row.id, random);
        EXPECT_EQ(unit.typeOfUnit, row.type);
        EXPECT_EQ(unit.MaxNumberOfMoves, row.moves);
        // Becoming a kind also fills the moves left for the turn, so both the maximum and the
        // current number must equal the column.
        EXPECT_EQ(unit.NumberOfMoves, row.moves);
        EXPECT_EQ(unit.MinAttackRange, row.minRange);
        EXPECT_EQ(unit.MaxAttackRange, row.maxRange);
        // The price is found by kind number alone, without the unit, so this line catches a price
        // list whose slots have shifted against the catalogue.
        EXPECT_EQ(prices.GetPrice(row.id), row.price);
    }
}

TEST(UnitCatalogue, FindsEveryKindAndNothingInTheGaps) {
    std::set<int> found;
    // The range runs past both ends and through the gaps, 16 to 19, 35 to 39 and 45 to 49, where
    // the lookup must return null.
    for (int id = -5; id <= 70; ++id) {
        if (const UnitKind* kind = FindUnitKind(id)) {
            // A lookup that computes a position could return a neighbouring row, so the row must
            // carry the number that was asked for.
            EXPECT_EQ(kind->id, id);
            found.insert(id);
        }
    }
    // The expected set is built from the copied table and not from AllUnitKinds, so the catalogue
    // is not compared with itself. Comparing whole sets catches both a missing kind and an extra
    // one.
    std::set<int> expected;
    for (const KeyColumns& row : kExpected) {
        expected.insert(row.id);
    }
    EXPECT_EQ(found, expected);
}

TEST(UnitCatalogue, KindPredicatesAnswerForExactlyTheirKinds) {
    using Predicate = bool (UnitCharacter::*)() const;
    // Pairs a predicate with the full set of kinds it must accept; the name serves only to
    // identify the case in a failure message.
    struct Case {
        const char* name;
        Predicate predicate;
        std::set<int> ids;
    };
    const std::vector<Case> cases = {
        {"IsInfantryGunner", &UnitCharacter::IsInfantryGunner, {0, 20, 50}},
        {"IsInfantryAT", &UnitCharacter::IsInfantryAT, {1, 21}},
        {"IsInfantryElite", &UnitCharacter::IsInfantryElite, {2, 22}},
        {"IsInfantryEngineer", &UnitCharacter::IsInfantryEngineer, {3, 23, 51}},
        {"IsLRV", &UnitCharacter::IsLRV, {4, 24, 52}},
        {"IsAPC", &UnitCharacter::IsAPC, {5, 25, 53}},
        {"IsGroundTransport", &UnitCharacter::IsGroundTransport, {5, 25, 53}},
        {"IsArtillery", &UnitCharacter::IsArtillery, {6, 26}},
        {"IsMLRS", &UnitCharacter::IsMLRS, {7, 27, 54}},
        {"IsAA", &UnitCharacter::IsAA, {8, 28, 55}},
        {"IsTank", &UnitCharacter::IsTank, {9, 10, 11, 29, 30, 31, 56, 57}},
        {"IsFighter", &UnitCharacter::IsFighter, {12, 32, 58}},
        {"IsAttackPlane", &UnitCharacter::IsAttackPlane, {13}},
        {"IsBomber", &UnitCharacter::IsBomber, {14, 33}},
        {"IsDiveBomber", &UnitCharacter::IsDiveBomber, {59}},
        {"IsAirTransport", &UnitCharacter::IsAirTransport, {15, 34}},
        {"IsAircraftCarrier", &UnitCharacter::IsAircraftCarrier, {40}},
        {"IsBattleship", &UnitCharacter::IsBattleship, {41}},
        {"IsSubmarine", &UnitCharacter::IsSubmarine, {42}},
        {"IsDestroyer", &UnitCharacter::IsDestroyer, {43}},
        {"IsLanderTransport", &UnitCharacter::IsLanderTransport, {44}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::set<int> answered;
        UnitCharacter unit;
        // Only UNIT_ID is changed, without SetNewUnit, so the predicates must decide from the
        // number alone and not from class or attack values. The range includes numbers that name
        // no kind, for which every predicate listed here must answer false.
        for (int id = -3; id <= 64; ++id) {
            unit.UNIT_ID = id;
            // The parentheses around the member access are required, because a call binds more
            // tightly than the .* operator.
            if ((unit.*c.predicate)()) {
                answered.insert(id);
            }
        }
        EXPECT_EQ(answered, c.ids);
    }
}

TEST(UnitCatalogue, ClassPredicatesFollowTheClass) {
    // Expected answers for one class. A vehicle or infantry unit is also a ground unit, so more
    // than one flag can be true in a row.
    struct Case {
        TypeOfUnit type;
        bool ground, vehicle, infantry, air, naval;
        int iconIndex;
    };
    // The last row uses a number outside the five classes: every predicate says no, yet the icon
    // index is 0, the same as for heavy armour. An index of 0 therefore does not prove the class.
    const std::vector<Case> cases = {
        {heavyArmor, true, true, false, false, false, 0},
        {lightArmor, true, true, false, false, false, 1},
        {TypeOfUnit::infantry, true, false, true, false, false, 2},
        {aircraft, false, false, false, true, false, 3},
        {naval, false, false, false, false, true, 4},
        {static_cast<TypeOfUnit>(9), false, false, false, false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        UnitCharacter unit;
        // Only the class is set and UNIT_ID keeps its default, so these predicates must not depend
        // on the kind number.
        unit.typeOfUnit = c.type;
        EXPECT_EQ(unit.IsGroundUnit(), c.ground);
        EXPECT_EQ(unit.IsVehicle(), c.vehicle);
        EXPECT_EQ(unit.IsInfantry(), c.infantry);
        EXPECT_EQ(unit.IsAirUnit(), c.air);
        EXPECT_EQ(unit.IsNavalUnit(), c.naval);
        EXPECT_EQ(unit.GetTypeOfUnitInIntFormat(), c.iconIndex);
    }
}

TEST(UnitPrices, OddKindsFallBackAndSharedKindsUseTheirSlot) {
    const UnitPrices prices;
    struct Case {
        int id;
        int price;
    };
    // 16 and 60 name no kind; 59 is slot 14 of the Soviet list, not slot 9; 33 and 34 skip the
    // missing American attack plane; naval kinds cost the German slots 16-20 for everybody.
    const std::vector<Case> cases = {{16, 125}, {60, 125},  {-1, 125},  {1000, 125}, {59, 1250},
                                     {58, 850}, {33, 1250}, {34, 1000}, {40, 2200},  {44, 700}};
    // A number without a kind gets 125, which is also the price of kind 0, so a caller cannot tell
    // from the price that the kind was unknown. Both -1 and 1000 must be caught before they are
    // used as a position in the list.
    for (const Case& c : cases) {
        EXPECT_EQ(prices.GetPrice(c.id), c.price) << c.id;
    }
}

}  // namespace
}  // namespace hexfront
