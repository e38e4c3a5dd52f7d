/*
 * Checks how a Location derives its income, name key, properties, picture and draw orders from its
 * type number, and how its tints react to owner and fog. A table drives one parameterised test for
 * the types 0 to 5, and a separate test covers numbers outside that range. The type must be stored
 * in the location before SetLocationAccordingToType is called, because that call reads it. A
 * random generator is passed along, and for cities the tests look at which picture variant comes
 * out.
 */
#include <gtest/gtest.h>

#include <string>

#include "fixtures/board_fixture.h"
#include "model/location.h"
#include "platform/random.h"

namespace hexfront {
namespace {

struct TypeCase {
    int type;
    int income;
    const char* nameKey;
    bool hq, airstrip, city, bunker, harbor, strategic;
};

class LocationTypes : public ::testing::TestWithParam<TypeCase> {};

TEST_P(LocationTypes, TypeFixesIncomeNameAndProperties) {
    const TypeCase& c = GetParam();
    testing::FixtureTexts texts;
    // The text is stored under the expected key only, so GetName can return it only by asking for
    // that key.
    texts.Set(c.nameKey, std::string("name of ") + c.nameKey);
    GameRandom cosmetic(7);
    Location base;
    // The three draw orders are offsets from this value, which is why it is set before the type is
    // applied.
    base.myLayerOrder = 100;
    base.locationType = c.type;
    base.SetLocationAccordingToType(cosmetic);

    EXPECT_EQ(base.locationType, c.type);
    EXPECT_EQ(base.creditsIncome, c.income);
    EXPECT_EQ(base.GetName(texts), std::string("name of ") + c.nameKey);
    EXPECT_EQ(base.isHeadquarters(), c.hq);
    EXPECT_EQ(base.isAirstrip(), c.airstrip);
    EXPECT_EQ(base.isCity(), c.city);
    EXPECT_EQ(base.isFortifiedBunker(), c.bunker);
    // Type 3 answers to two properties, fortified bunker and power plant, so both are compared
    // with the same column.
    EXPECT_EQ(base.isPowerPlant(), c.bunker);
    EXPECT_EQ(base.isHarbor(), c.harbor);
    EXPECT_EQ(base.IsStrategicPoint(), c.strategic);

    EXPECT_TRUE(base.view.pictureShown);
    EXPECT_EQ(base.GetImageOfLocation().locationType, c.type);
    // From the layer order 100 this gives 100 - 5 = 95 for the picture, 100 - 4 = 96 for the
    // details and 100 - 6 = 94 for the tint.
    EXPECT_EQ(base.view.pictureOrder, 95);
    EXPECT_EQ(base.view.detailsOrder, 96);
    EXPECT_EQ(base.view.tintOrder, 94);
}

INSTANTIATE_TEST_SUITE_P(
    EveryType, LocationTypes,
    ::testing::Values(TypeCase{0, 80, "hqLarge", true, false, false, false, false, false},
                      TypeCase{1, 80, "airstrip", false, true, false, false, false, false},
                      TypeCase{2, 85, "city", false, false, true, false, false, false},
                      TypeCase{3, 50, "powerPlant", false, false, false, true, false, false},
                      TypeCase{4, 100, "harbor", false, false, false, false, true, false},
                      TypeCase{5, 150, "strategicPoint", false, false, false, false, false, true}));

TEST(Location, UnknownTypeHasNoNameAndLoadingItChangesNothing) {
    testing::FixtureTexts texts;
    GameRandom cosmetic(7);
    // -1 and 6 are the neighbours of the valid range 0 to 5.
    for (const int type : {-1, 6, 42}) {
        Location base;
        base.locationType = type;
        // 12 is not the income of any known type, so a location that was changed by mistake would
        // show it.
        base.creditsIncome = 12;
        base.SetLocationAccordingToType(cosmetic);
        EXPECT_EQ(base.GetName(texts), "") << type;
        EXPECT_EQ(base.creditsIncome, 12) << type;
        EXPECT_FALSE(base.view.pictureShown) << type;
    }
}

TEST(Location, CitiesTakeEachOfTheirThreePictures) {
    GameRandom cosmetic(3);
    bool seen[kCityPictures] = {};
    // The cities share one generator, so each takes the next draws. If the three pictures are
    // equally likely, missing one in 60 tries has a chance far below one in a million.
    for (int i = 0; i < 60; ++i) {
        Location city;
        city.SetCity(cosmetic);
        const int variant = city.GetImageOfLocation().variant;
        // These must stop the test on failure, since variant is used as an index into seen just
        // below.
        ASSERT_GE(variant, 0);
        ASSERT_LT(variant, kCityPictures);
        seen[variant] = true;
    }
    EXPECT_TRUE(seen[0] && seen[1] && seen[2]);
}

TEST(Location, OwnerTintKeepsTheColourAtFixedOpacityAndFogTintsThePicture) {
    Location base;
    base.SetHQ();
    base.SetPlayerColor({0.2f, 0.4f, 0.6f, 1.0f});
    EXPECT_TRUE(base.view.ownerTintShown);
    // Red, green and blue pass through, while the given opacity 1.0 is replaced by 0.77.
    EXPECT_EQ(base.view.ownerTint, (Color{0.2f, 0.4f, 0.6f, 0.77f}));

    const Color grey{0.5f, 0.5f, 0.5f, 1.0f};
    base.NotSeen(grey);
    EXPECT_EQ(base.view.pictureTint, grey);
    base.SetSeen();
    // Seeing the base again puts the picture back to the default colour. The fog works on
    // pictureTint, which is separate from ownerTint.
    EXPECT_EQ(base.view.pictureTint, Color{});
}

}  // namespace
}  // namespace hexfront
