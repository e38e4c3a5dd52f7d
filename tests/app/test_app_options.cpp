/*
 * Checks how command line arguments become an AppOptions or an error message. ParseAppOptions
 * returns a Result, so the tests look at ok() before they read the options or the error. Texts for
 * --press are kept as typed; ParseKeyPress and ParseCellPress turn them into keys and cells and
 * are tested on their own. The options for watching a match and for a scenario depend on each
 * other, and the table of refusals holds those rules.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/app_options.h"

namespace hexfront {
namespace {

TEST(AppOptions, NoArgumentsOpensTheDefaultWindowUntilClosed) {
    const Result<AppOptions> options = ParseAppOptions({});
    ASSERT_TRUE(options.ok());
    EXPECT_EQ(options->width, 1280);
    EXPECT_EQ(options->height, 800);
    // Left empty rather than filled with a default, so an option that was not given can be told
    // from one that was.
    EXPECT_FALSE(options->frames.has_value());
    EXPECT_FALSE(options->screenshot.has_value());
    EXPECT_FALSE(options->dataDir.has_value());
    EXPECT_FALSE(options->assetsDir.has_value());
    EXPECT_FALSE(options->grayscale.has_value());
    EXPECT_EQ(options->scene, "Loading");
    EXPECT_TRUE(options->presses.empty());
    EXPECT_FALSE(options->windowed);
}

// A value is one whole argument, the space in "/tmp/hf data" included. --verbose and --windowed
// take none, and a repeated --press adds to the list in the order given.
TEST(AppOptions, ReadsEveryOptionWithItsValue) {
    const Result<AppOptions> options = ParseAppOptions(
        {"--data-dir",  "/tmp/hf data", "--assets",     "assets",    "--width",  "1024",
         "--height",    "640",          "--screenshot", "out.png",   "--frames", "5",
         "--grayscale", "0.25",         "--verbose",    "--scene",   "MainMenu", "--press",
         "options",     "--press",      "tabVideo",     "--windowed"});
    ASSERT_TRUE(options.ok()) << options.error();
    EXPECT_EQ(options->dataDir, std::filesystem::path("/tmp/hf data"));
    EXPECT_EQ(options->assetsDir, std::filesystem::path("assets"));
    EXPECT_EQ(options->width, 1024);
    EXPECT_EQ(options->height, 640);
    EXPECT_EQ(options->screenshot, std::filesystem::path("out.png"));
    // The count given here wins over the single frame that --screenshot asks for on its own.
    EXPECT_EQ(options->frames, 5);
    // -1 lies outside the accepted range of 0 to 1, so a missing value fails the check instead of
    // being read from an empty optional.
    EXPECT_FLOAT_EQ(options->grayscale.value_or(-1.0f), 0.25f);
    EXPECT_TRUE(options->verbose);
    EXPECT_EQ(options->scene, "MainMenu");
    EXPECT_EQ(options->presses, (std::vector<std::string>{"options", "tabVideo"}));
    EXPECT_TRUE(options->windowed);
}

TEST(AppOptions, AScreenshotAloneDrawsOneFrame) {
    const Result<AppOptions> options = ParseAppOptions({"--screenshot", "a.png"});
    ASSERT_TRUE(options.ok());
    EXPECT_EQ(options->frames, 1);
}

// To the parser --help is a flag like others: the result is ok, and showing AppUsage is up to the
// caller.
TEST(AppOptions, HelpIsRecognisedAmongOtherOptions) {
    const Result<AppOptions> options = ParseAppOptions({"--width", "800", "--help"});
    ASSERT_TRUE(options.ok());
    EXPECT_TRUE(options->help);
    EXPECT_NE(AppUsage("hexfront").find("--screenshot FILE"), std::string::npos);
}

TEST(AppOptions, VersionAndPathsAnswerWithoutAWindow) {
    const Result<AppOptions> version = ParseAppOptions({"--version"});
    ASSERT_TRUE(version.ok());
    EXPECT_TRUE(version->version);
    EXPECT_FALSE(version->paths);
    // Other options still count beside --paths: the directory from --data-dir is kept.
    const Result<AppOptions> paths = ParseAppOptions({"--data-dir", "/tmp/elsewhere", "--paths"});
    ASSERT_TRUE(paths.ok());
    EXPECT_TRUE(paths->paths);
    EXPECT_EQ(paths->dataDir, std::filesystem::path("/tmp/elsewhere"));
    // The package, the man page and the metainfo file all take their version from the build.
    EXPECT_EQ(AppVersionLine().rfind("hexfront ", 0), 0u);
    // The rfind above can match only at position 0, so it tests the start of the line; this check
    // makes sure that something follows the name.
    EXPECT_GT(AppVersionLine().size(), std::string("hexfront ").size());
    const std::string usage = AppUsage("hexfront");
    EXPECT_NE(usage.find("--version"), std::string::npos);
    EXPECT_NE(usage.find("--paths"), std::string::npos);
}

TEST(AppOptions, RefusesBadArgumentsWithAMessageNamingThem) {
    struct Case {
        std::vector<std::string> args;
        std::string expected;  // part of the message
    };
    // "1024px" starts with a number but must be read to its end. 99999999999 does not fit a 32-bit
    // integer and is refused, not cut down. Comparisons with nan are false, so a plain test for
    // below 0 or above 1 would let it through. "P+" leaves an empty name after the plus.
    // HEXFRONT_TEST_MAP has to name an existing map, or its rows would fail on the file before
    // they reach their own rule.
    const std::vector<Case> cases = {
        {{"--fullscreen"}, "unknown option \"--fullscreen\""},
        {{"game.map"}, "unknown option \"game.map\""},
        {{"--width"}, "--width needs a value"},
        {{"--screenshot", ""}, "--screenshot needs a value"},
        {{"--width", "wide"}, "--width needs a whole number"},
        {{"--width", "1024px"}, "not \"1024px\""},
        {{"--height", "100"}, "from 320 to 16384"},
        {{"--height", "99999999999"}, "--height needs a whole number"},
        {{"--frames", "0"}, "--frames needs a whole number from 1"},
        {{"--frames", "-3"}, "--frames"},
        {{"--grayscale", "1.5"}, "--grayscale needs a number from 0 to 1"},
        {{"--grayscale", "-0.1"}, "--grayscale"},
        {{"--grayscale", "nan"}, "--grayscale"},
        {{"--scene", "Credits"}, "--scene needs Loading, MainMenu or Gameplay, not \"Credits\""},
        {{"--press"}, "--press needs a value"},
        {{"--watch", "/no/such/map", "--players", "cpu:hard:0,cpu:easy:1"},
         "there is none at \"/no/such/map\""},
        {{"--watch", HEXFRONT_TEST_MAP}, "--watch needs --players"},
        {{"--players", "cpu:hard:0,cpu:easy:1"}, "--players and --seed go with --watch"},
        {{"--watch", HEXFRONT_TEST_MAP, "--players", "cpu:hard:0"}, "2 to 8 players"},
        {{"--watch", HEXFRONT_TEST_MAP, "--players", "me:hard:0,cpu:easy:1"}, "cpu"},
        {{"--watch", HEXFRONT_TEST_MAP, "--players", "cpu:hard:0,cpu:easy:1", "--seed", "x"},
         "--seed needs a whole number"},
        {{"--press", "key:Z"}, "knows no key \"Z\""},
        {{"--press", "key:P+"}, "knows no key \"\""},
        {{"--press", "cell:3"}, "--press cell: needs two whole numbers X,Y, not \"3\""},
        {{"--press", "cell:1,two"}, "needs two whole numbers"},
        {{"--press", "cell:1,2,3"}, "needs two whole numbers"},
        {{"--press", "cell:,2"}, "needs two whole numbers"},
        {{"--press", "cell:1.5,2"}, "needs two whole numbers"},
        {{"--scenario", "../settings.txt"}, "--scenario needs the name of a map"},
        {{"--scenario", "Maps/Big Lake"}, "--scenario needs the name of a map"},
        {{"--scenario", ".."}, "--scenario needs the name of a map"},
        {{"--scenario", "a\\b"}, "--scenario needs the name of a map"},
        {{"--scenario", "Big Lake", "--watch", HEXFRONT_TEST_MAP, "--players",
          "cpu:hard:0,cpu:easy:1"},
         "one at a time"},
    };
    for (const Case& c : cases) {
        const Result<AppOptions> options = ParseAppOptions(c.args);
        ASSERT_FALSE(options.ok()) << c.args.front();
        // Looks for a part of the message, so the wording around it can change without touching
        // the table.
        EXPECT_NE(options.error().find(c.expected), std::string::npos)
            << "message was: " << options.error();
    }
}

// A player reads as kind, difficulty, faction and an optional team: "cpu:normal:2:1" gives
// difficulty 1, faction 2 and team 1.
TEST(AppOptions, AWatchedMatchTakesItsMapPlayersAndSeed) {
    const Result<AppOptions> options =
        ParseAppOptions({"--watch", HEXFRONT_TEST_MAP, "--players", "cpu:hard:0,cpu:normal:2:1",
                         "--seed", "42", "--frames", "300"});
    ASSERT_TRUE(options.ok()) << options.error();
    ASSERT_TRUE(options->watch);
    EXPECT_EQ(options->watch->map, HEXFRONT_TEST_MAP);
    ASSERT_EQ(options->watch->players.size(), 2u);
    EXPECT_EQ(options->watch->players[1].difficulty, 1);
    EXPECT_EQ(options->watch->players[1].faction, 2);
    EXPECT_EQ(options->watch->players[1].team, 1);
    EXPECT_EQ(options->watch->seed, 42u);
    EXPECT_EQ(options->frames, 300);
}

// Spaces, dash and ending are kept. The name has to be a bare one: the refusals above turn away
// slashes, backslashes and "..".
TEST(AppOptions, AScenarioTakesTheMapsFileNameAsItStands) {
    const Result<AppOptions> options = ParseAppOptions({"--scenario", "2P - Big Lake Battle.txt"});
    ASSERT_TRUE(options.ok()) << options.error();
    EXPECT_EQ(options->scenario, "2P - Big Lake Battle.txt");
    EXPECT_FALSE(options->watch);
}

// ParseKeyPress gets the part after "key:" and splits it at the plus, keeping the order.
// ParseAppOptions refuses unknown keys but stores the text with its prefix, not the keys.
TEST(AppOptions, AKeyPressNamesTheKeysOfOneFrame) {
    const Result<std::vector<UiKey>> keys = ParseKeyPress("P+O");
    ASSERT_TRUE(keys.ok()) << keys.error();
    EXPECT_EQ(*keys, (std::vector<UiKey>{UiKey::P, UiKey::O}));
    const Result<AppOptions> options = ParseAppOptions({"--press", "key:Space"});
    ASSERT_TRUE(options.ok()) << options.error();
    EXPECT_EQ(options->presses, (std::vector<std::string>{"key:Space"}));
}

// Whether the board has the cell is known only once a match runs: any two numbers are taken.
TEST(AppOptions, ACellPressNamesTheCellsTwoCoordinates) {
    const Result<HexPoint> cell = ParseCellPress("-2,13");
    ASSERT_TRUE(cell.ok()) << cell.error();
    // Written with parentheses, since a comma inside braces would split the macro's arguments.
    EXPECT_EQ(*cell, HexPoint(-2, 13));
    const Result<AppOptions> options =
        ParseAppOptions({"--press", "cell:0,0", "--press", "cell:400,-400"});
    ASSERT_TRUE(options.ok()) << options.error();
    EXPECT_EQ(options->presses, (std::vector<std::string>{"cell:0,0", "cell:400,-400"}));
}

// Both ends belong to each range: 320 to 16384 for the sizes, 0 to 1 for grayscale and 1 to
// 1000000 for frames.
TEST(AppOptions, AcceptsTheLimitsOfEachRange) {
    const Result<AppOptions> smallest =
        ParseAppOptions({"--width", "320", "--height", "320", "--grayscale", "0", "--frames", "1"});
    ASSERT_TRUE(smallest.ok()) << smallest.error();
    const Result<AppOptions> largest = ParseAppOptions(
        {"--width", "16384", "--height", "16384", "--grayscale", "1", "--frames", "1000000"});
    ASSERT_TRUE(largest.ok()) << largest.error();
    EXPECT_FLOAT_EQ(largest->grayscale.value_or(-1.0f), 1.0f);
}

}  // namespace
}  // namespace hexfront
