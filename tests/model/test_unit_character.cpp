// A unit's life: becoming a kind, its identity, its name, veterancy and the start of play.

#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <string>
#include <vector>

#include "model/unit_character.h"
#include "platform/random.h"
#include "platform/text_lookup.h"

namespace hexfront {
namespace {

// Knows a few unit names and nothing else, like a half-translated language.
class FewNames : public TextLookup {
  public:
    // Keys match exactly, and any other key returns the not-found marker, so a test can tell a
    // translated name from one that has no text.
    std::string GetLocalizedValue(std::string_view key) const override {
        if (key == "heavyTank") {
            return "Heavy tank";
        }
        if (key == "groundAttackPlane") {
            return "Ground attack plane";
        }
        return std::string(kLocalizedTextNotFound);
    }
};

// A veteran heavy tank that has been through a few fights.
UnitCharacter WornHeavyTank(GameRandom& random) {
    UnitCharacter unit;
    // The layer order is set before SetNewUnit because that call derives the drawing order from
    // it. The worn values below must come after the call, since becoming a known kind would reset
    // them.
    unit.myLayerOrder = 100;
    unit.SetNewUnit(11, random);
    unit.currentHealth = 3;
    unit.currentFuel = 12;
    unit.currentAmmo = 2;
    unit.veterancyLevel = 4;
    unit.currentxp = 9;
    unit.isRadar = true;
    unit.isTransportOfInfantry = true;
    unit.isUnitGroupActive = false;
    unit.isBeingTransported = true;
    unit.justSpawned = false;
    // No transport chooses 7, as they pick 1 or 2, so finding it later proves that the field was
    // left alone.
    unit.transportWillTransportHowMany = 7;
    unit.view.spriteGroupShown = true;
    return unit;
}

// An unknown number still goes into UNIT_ID and resets the flags, but the stats of the previous
// kind stay. The unit is then a mix: the new number with the old health, attacks and class.
TEST(UnitSetNewUnit, UnknownKindChangesOnlyIdentityFlagsAndDrawingOrder) {
    for (const int id : {16, 35, 45, 60, -1}) {
        SCOPED_TRACE(id);
        GameRandom random(1);
        UnitCharacter unit = WornHeavyTank(random);
        unit.typeOfUnit = TypeOfUnit::aircraft;  // so the drawing order visibly follows the class
        // With the class set to aircraft the drawing order must come out as 40 + 20 = 60. A value
        // of 40 would mean that the class was ignored, and 100 or 120 that the old layer order was
        // used.
        unit.myLayerOrder = 40;
        // A full copy taken just before the call, so the checks below compare with what the unit
        // really had and not with repeated numbers.
        const UnitCharacter before = unit;

        unit.SetNewUnit(id, random);

        EXPECT_EQ(unit.UNIT_ID, id);
        EXPECT_EQ(unit.currentDefense, 0);
        EXPECT_FALSE(unit.isTransportOfInfantry);
        EXPECT_TRUE(unit.isUnitGroupActive);
        EXPECT_TRUE(unit.justSpawned);
        EXPECT_FALSE(unit.isBeingTransported);
        EXPECT_FALSE(unit.view.spriteGroupShown);
        EXPECT_EQ(unit.view.drawingOrder, 60);
        // Everything else is what the tank had.
        EXPECT_EQ(unit.currentHealth, before.currentHealth);
        EXPECT_EQ(unit.maxHealth, before.maxHealth);
        EXPECT_EQ(unit.currentFuel, before.currentFuel);
        EXPECT_EQ(unit.currentAmmo, before.currentAmmo);
        EXPECT_EQ(unit.veterancyLevel, before.veterancyLevel);
        EXPECT_EQ(unit.currentxp, before.currentxp);
        EXPECT_EQ(unit.attackVsLightArmor, before.attackVsLightArmor);
        EXPECT_EQ(unit.MaxNumberOfMoves, before.MaxNumberOfMoves);
        EXPECT_EQ(unit.isRadar, before.isRadar);
        EXPECT_EQ(unit.typeOfUnit, before.typeOfUnit);
        EXPECT_EQ(unit.transportWillTransportHowMany, 7);
    }
}

// The same object becomes three kinds in a row, so a field that one kind sets and the next forgets
// to clear shows up as a leftover.
TEST(UnitSetNewUnit, KnownKindStartsFreshWhateverTheObjectWasBefore) {
    GameRandom random(2);
    UnitCharacter unit = WornHeavyTank(random);
    unit.SetNewUnit(8, random);  // the German anti-air vehicle

    EXPECT_EQ(unit.currentHealth, 10);
    EXPECT_EQ(unit.maxHealth, 10);
    EXPECT_EQ(unit.currentFuel, 60);
    EXPECT_EQ(unit.currentAmmo, 16);
    EXPECT_EQ(unit.NumberOfAttacks, 1);
    EXPECT_EQ(unit.veterancyLevel, 0);
    EXPECT_EQ(unit.currentxp, 0);
    EXPECT_EQ(unit.currentDefense, 0);
    EXPECT_EQ(unit.attackVsAircraft, 8);
    // The radar range is written, but radar stays off until a saved record turns it on.
    EXPECT_EQ(unit.radarRange, 6);
    EXPECT_FALSE(unit.isRadar);
    EXPECT_FALSE(unit.isTransportOfInfantry);
    EXPECT_EQ(unit.maxTroopsTransport, 0);
    // A ground unit is drawn at its layer order itself, here the 100 given in WornHeavyTank.
    EXPECT_EQ(unit.view.drawingOrder, 100);

    unit.SetNewUnit(44, random);
    EXPECT_TRUE(unit.isTransportOfGroundUnits);
    EXPECT_EQ(unit.maxTroopsTransport, 2);
    EXPECT_EQ(unit.currentDefense, 0);
    // The anti-air vehicle left a radar range of 6 in this object, so 0 shows that the lander
    // overwrote it.
    EXPECT_EQ(unit.radarRange, 0);

    unit.SetNewUnit(12, random);
    EXPECT_EQ(unit.view.drawingOrder, 120);  // aircraft draw above their cell's ground units
}

TEST(UnitSetNewUnit, TransportsChooseTheirLoadAndOtherKindsKeepIt) {
    for (const int id : {5, 15, 25, 34, 53}) {
        SCOPED_TRACE(id);
        // The fixed seed makes the draws the same in each run. With an even choice between two
        // loads, 64 units leave practically no chance of seeing only one of them.
        GameRandom random(static_cast<std::uint64_t>(id));
        std::set<int> seen;
        for (int i = 0; i < 64; ++i) {
            UnitCharacter unit;
            unit.SetNewUnit(id, random);
            EXPECT_TRUE(unit.isTransportOfInfantry);
            seen.insert(unit.transportWillTransportHowMany);
        }
        EXPECT_EQ(seen, (std::set<int>{1, 2}));
    }
    GameRandom random(3);
    UnitCharacter lander;
    // The lander replaces the 5 with a fixed load of 2. Turning into a heavy tank, which is no
    // transport, then leaves that 2 in place, so the field means nothing unless the unit is a
    // transport.
    lander.transportWillTransportHowMany = 5;
    lander.SetNewUnit(44, random);
    EXPECT_EQ(lander.transportWillTransportHowMany, 2);
    lander.SetNewUnit(11, random);
    EXPECT_EQ(lander.transportWillTransportHowMany, 2);
}

// A draw moves the generator on and shifts every later result taken from it. An added draw for
// another kind would therefore change the outcome of games that start from the same seed.
TEST(UnitSetNewUnit, OnlyTransportsDrawFromTheRuleRandom) {
    GameRandom random(11);
    // A twin with the same seed that is never used; equal states at the end prove that no draw
    // took place.
    GameRandom untouched(11);
    UnitCharacter unit;
    for (int id = -2; id < 62; ++id) {
        // These five kinds pick their load at random. The lander, 44, is not excluded, because its
        // load is fixed and must cost no draw.
        if (id != 5 && id != 15 && id != 25 && id != 34 && id != 53) {
            unit.SetNewUnit(id, random);
        }
    }
    EXPECT_EQ(random.GetState(), untouched.GetState());
}

TEST(UnitInternalId, SixCharactersDrawnInOrderFromTheAlphabet) {
    // It holds 33 characters: a to s, then y, w, u and z, then the ten digits. The order matters,
    // because a drawn number is used directly as a position in it.
    const std::string alphabet = "abcdefghijklmnopqrsywuz0123456789";
    GameRandom random(99);
    // Same seed as the first generator, so repeating the draws here predicts the identifier
    // character by character.
    GameRandom replay(99);
    UnitCharacter unit;
    unit.SetInternalID(random);
    ASSERT_EQ(unit.UNIT_ID_INTERNAL.size(), 6u);
    std::string expected;
    for (int i = 0; i < 6; ++i) {
        // The upper bound of Range is exclusive: 33 itself would lie just past the last character,
        // at position 32.
        expected.push_back(alphabet[static_cast<std::size_t>(replay.Range(0, 33))]);
    }
    EXPECT_EQ(unit.UNIT_ID_INTERNAL, expected);

    std::set<char> used;
    // 400 identifiers give 2400 characters, about 73 for each of the 33, so a character that never
    // turns up points to a wrong bound and not to chance.
    for (int i = 0; i < 400; ++i) {
        unit.SetInternalID(random);
        ASSERT_EQ(unit.UNIT_ID_INTERNAL.size(), 6u);
        used.insert(unit.UNIT_ID_INTERNAL.begin(), unit.UNIT_ID_INTERNAL.end());
    }
    EXPECT_EQ(used, std::set<char>(alphabet.begin(), alphabet.end()));
}

TEST(UnitName, LooksTheKindsKeyUp) {
    const FewNames texts;
    UnitCharacter unit;
    unit.UNIT_ID = 11;
    EXPECT_EQ(unit.GetName(texts), "Heavy tank");
    unit.UNIT_ID = 59;
    EXPECT_EQ(unit.GetName(texts), "Ground attack plane");
    unit.UNIT_ID = 0;
    // Kind 0 exists but its key has no text here, and the marker must be passed on unchanged.
    EXPECT_EQ(unit.GetName(texts), kLocalizedTextNotFound);
    unit.UNIT_ID = 16;
    EXPECT_EQ(unit.GetName(texts), "");
}

// The getters add the bonus to the stored value when asked. For health the total is +2 from level
// 1 and +5 from level 4, so 10 becomes 12 and then 15; attack gets +2 from level 2 and +3 at level
// 5. Levels outside 1 to 5 give nothing.
TEST(UnitVeterancy, BonusesByLevel) {
    struct Case {
        int level;
        int maxHealth, defense, moves, attack, zeroAttack;
    };
    // Base values: 10 health, 0 defence, 4 moves, an attack of 5 and an attack of 0.
    const std::vector<Case> cases = {
        {0, 10, 0, 4, 5, 0}, {1, 12, 1, 4, 5, 0}, {2, 12, 1, 4, 7, 0},  {3, 12, 1, 6, 7, 0},
        {4, 15, 2, 6, 7, 0}, {5, 15, 2, 6, 8, 0}, {-1, 10, 0, 4, 5, 0}, {6, 10, 0, 4, 5, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        UnitCharacter unit;
        unit.maxHealth = 10;
        unit.currentDefense = 0;
        unit.MaxNumberOfMoves = 4;
        unit.attackVsInfantry = unit.attackVsLightArmor = unit.attackVsHeavyArmor = 5;
        unit.attackVsNaval = 5;
        // An attack of 0 means the unit cannot hurt that class, so veterancy must not raise it: at
        // level 5 the others go from 5 to 8 and this one stays 0.
        unit.attackVsAircraft = 0;
        unit.veterancyLevel = c.level;
        EXPECT_EQ(unit.GetMaxHealth(), c.maxHealth);
        EXPECT_EQ(unit.GetDefense(), c.defense);
        EXPECT_EQ(unit.GetMaxNumberOfMoves(), c.moves);
        EXPECT_EQ(unit.GetAttackVsInfantry(), c.attack);
        EXPECT_EQ(unit.GetAttackVsLightArmor(), c.attack);
        EXPECT_EQ(unit.GetAttackVsHeavyArmor(), c.attack);
        EXPECT_EQ(unit.GetAttackVsNaval(), c.attack);
        EXPECT_EQ(unit.GetAttackVsAircraft(), c.zeroAttack);
        // The stored values stay base values.
        EXPECT_EQ(unit.maxHealth, 10);
    }
}

// Adding even a small bonus to the largest int would overflow, so the getters must stop at the
// maximum instead of wrapping to a negative number.
TEST(UnitVeterancy, BonusOnTheLargestStoredValueStaysTheLargest) {
    constexpr int kMax = std::numeric_limits<int>::max();
    for (int level = 1; level <= 5; ++level) {
        SCOPED_TRACE(level);
        UnitCharacter unit;
        unit.maxHealth = unit.currentDefense = unit.MaxNumberOfMoves = kMax;
        unit.attackVsInfantry = unit.attackVsLightArmor = unit.attackVsHeavyArmor = kMax;
        unit.attackVsAircraft = unit.attackVsNaval = kMax;
        unit.veterancyLevel = level;
        EXPECT_EQ(unit.GetMaxHealth(), kMax);
        EXPECT_EQ(unit.GetDefense(), kMax);
        EXPECT_EQ(unit.GetMaxNumberOfMoves(), kMax);
        for (int attack :
             {unit.GetAttackVsInfantry(), unit.GetAttackVsLightArmor(),
              unit.GetAttackVsHeavyArmor(), unit.GetAttackVsAircraft(), unit.GetAttackVsNaval()}) {
            EXPECT_EQ(attack, kMax);
        }
    }
}

TEST(UnitStart, BoughtUnitsWaitAndMapUnitsAreReady) {
    GameRandom random(4);
    UnitCharacter unit;
    unit.SetNewUnit(9, random);
    // These fields are set to the opposite of what is expected, so the checks after
    // SetUnitStartingValues show a real reset and not a default.
    unit.canAction = true;
    unit.isCapturingLocation = true;
    unit.view.damageEffectShown = unit.view.capturingEffectShown = true;

    unit.SetUnitStartingValues();
    EXPECT_FALSE(unit.canAction);
    EXPECT_EQ(unit.NumberOfMoves, 0);
    EXPECT_EQ(unit.NumberOfAttacks, 0);
    EXPECT_FALSE(unit.isCapturingLocation);
    EXPECT_FALSE(unit.view.damageEffectShown);
    EXPECT_FALSE(unit.view.capturingEffectShown);
    EXPECT_TRUE(unit.justSpawned);

    // The second call runs on the unit that was just made to wait, so it has to undo that state,
    // as for a unit placed on the map before play.
    unit.SetUnitsStartFromTheBeginningOfGame();
    EXPECT_TRUE(unit.canAction);
    EXPECT_FALSE(unit.justSpawned);
}

// These are the values before the object becomes a kind; a zero in moves or attacks would make a
// bare unit look as if it had already acted.
TEST(UnitConstruction, NewObjectDefaults) {
    const UnitCharacter unit;
    EXPECT_EQ(unit.MaxNumberOfMoves, 1);
    EXPECT_EQ(unit.NumberOfMoves, 1);
    EXPECT_EQ(unit.MinAttackRange, 1);
    EXPECT_EQ(unit.MaxAttackRange, 1);
    EXPECT_EQ(unit.LineOfSight, 2);
    EXPECT_EQ(unit.NumberOfAttacks, 1);
    EXPECT_EQ(unit.MaxNumberOfAttacks, 1);
    EXPECT_TRUE(unit.listOfEnemyUnitsOnSight.empty());
    EXPECT_TRUE(unit.pointsWithVisibility.empty());
}

}  // namespace
}  // namespace hexfront
