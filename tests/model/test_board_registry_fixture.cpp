/*
 * Checks the text format that the board tests are written in, so that a misread picture shows up
 * here and not as a puzzling failure elsewhere. One test reads back the terrain of each cell, the
 * other feeds in wrong texts and looks for the reason in the error.
 */
#include <gtest/gtest.h>

#include <string>

#include "fixtures/board_fixture.h"

namespace hexfront {
namespace {

TEST(BoardFixtureText, PaintsEachTokenOnItsCellTopRowFirst) {
    auto built = testing::BuildBoardFixture(R"(
         f h
        H m w
         r b
    )");
    ASSERT_TRUE(built.ok()) << built.error();
    testing::BoardFixture& f = built.value();
    EXPECT_TRUE(f.Cell({-1, 1}).hasForest);
    EXPECT_TRUE(f.Cell({0, 1}).hasHill);
    EXPECT_TRUE(f.Cell({-1, 0}).hasHill && f.Cell({-1, 0}).hasForest);
    EXPECT_TRUE(f.Cell({0, 0}).isMountain);
    EXPECT_TRUE(f.Cell({1, 0}).hasRiver);
    EXPECT_TRUE(f.Cell({0, -1}).hasRoad && !f.Cell({0, -1}).hasRiver);
    EXPECT_TRUE(f.Cell({1, -1}).hasBridge);
    // The road and the bridge both enter the road list, while the river cell does not.
    EXPECT_EQ(f.board.roads.listOfRoads.size(), 2u);

    // A single token makes a board of side 1. The hole still has a cell object, only marked as
    // outside the map.
    auto holed = testing::BuildBoardFixture("x");
    ASSERT_TRUE(holed.ok()) << holed.error();
    EXPECT_FALSE(holed.value().Cell({0, 0}).IsPartOfMap);
}

TEST(BoardFixtureText, AWrongLineIsNamedWithItsReason) {
    const std::string board = " . .\n. . .\n . .\n";
    // Each text has one mistake, so the reason found can only come from that line.
    const struct {
        std::string text;
        std::string reason;
    } cases[] = {
        {" . .\n. . .\n", "odd number of rows"},
        {" . .\n. .\n . .\n", "needs 3 cells"},
        {board + "tower 0,0", "unknown line"},
        {board + "base 5,5 type=0", "point"},
        {board + "base 0,0 type=9", "no base type"},
        {board + "base 0,0 colour=2", "unknown option"},
        {board + "unit 0,0 kind=tank", "takes a number"},
        {board + "unit 0,0 kind=9\nunit 0,0 kind=0", "surface slot is taken"},
        {board + "unit 0,0 kind=0 in=nothing", "no transport"},
        {board + "player 9 human", "from 1 to 8"},
        {board + "turn", "one number"},
    };
    for (const auto& c : cases) {
        auto built = testing::BuildBoardFixture(c.text);
        ASSERT_FALSE(built.ok()) << c.text;
        EXPECT_NE(built.error().find(c.reason), std::string::npos)
            << c.text << "\ngave: " << built.error();
    }
}

}  // namespace
}  // namespace hexfront
