/*
 * Checks the bookkeeping of one player: what a reset clears, how sighted enemies are collected,
 * and when the player should favour buying air transports. The last of these is tested with an
 * Army, which builds a player from four counts and owns the units and bases that the player's
 * lists point to. The counting methods read those lists, so the same helper serves both tests.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "model/location.h"
#include "model/player_info.h"
#include "model/unit_character.h"
#include "platform/random.h"

namespace hexfront {
namespace {

TEST(PlayerInfo, ResetClearsTheSetupRowButKeepsCreditsCountersAndLists) {
    UnitCharacter unit;
    PlayerInfo player;
    // The fields get values other than those expected after the reset, so each check below can
    // tell cleared from untouched.
    player.WillPlay = true;
    player.isHumanPlayer = true;
    player.playerName = "Anna";
    player.cpuDifficlty = 2;
    player.faction = 1;
    player.currentColor = 4;
    player.startingPos = 3;
    player.team = 2;
    player.currentCredits = 900;
    player.kills = 5;
    player.losses = 1;
    player.listOfUnits.push_back(&unit);

    player.ResetPlayerInfo();

    EXPECT_FALSE(player.WillPlay);
    EXPECT_EQ(player.playerName, "player");
    EXPECT_EQ(player.cpuDifficlty, 0);
    EXPECT_EQ(player.faction, 0);
    EXPECT_EQ(player.currentColor, 0);
    EXPECT_EQ(player.startingPos, 0);
    EXPECT_EQ(player.team, 0);
    // Credits, kills, losses and the unit list lie outside what a reset touches, so a caller that
    // wants them cleared must do that separately.
    EXPECT_EQ(player.currentCredits, 900);
    EXPECT_EQ(player.kills, 5);
    EXPECT_EQ(player.losses, 1);
    EXPECT_EQ(player.listOfUnits.size(), 1u);
}

TEST(PlayerInfo, EnemiesOnSightAreAddedOnceInTheirOrder) {
    UnitCharacter a, b, c;
    PlayerInfo player;
    player.SetListOfEnemyUnitsOnSight({&b, &a});
    // Only c is new here, and it is listed twice. The known units keep their places, which gives
    // b, a, c and not the order of this second call.
    player.SetListOfEnemyUnitsOnSight({&a, &c, &c, &b});
    EXPECT_EQ(player.listOfEnemyUnitsOnSight, (std::vector<UnitCharacter*>{&b, &a, &c}));
}

// A player with that many ground units (of which `stuck` found nothing to do), headquarters and
// other bases, and air transports.
struct Army {
    // The player stores plain pointers into these objects. Holding each one in a unique_ptr keeps
    // its address fixed while the vector grows.
    std::vector<std::unique_ptr<UnitCharacter>> units;
    std::vector<std::unique_ptr<Location>> bases;
    PlayerInfo player;

    // Builds the lists in a fixed pattern. The kinds alternate, so three ground units are of kinds
    // 0, 9 and 0, and the first `stuck` of them are marked as having found no good action.
    Army(int ground, int stuck, int hqs, int airTransports) {
        GameRandom random(5);
        auto add = [&](int kind, bool stuckUnit) {
            units.push_back(std::make_unique<UnitCharacter>());
            units.back()->SetNewUnit(kind, random);
            units.back()->couldNotFindAGoodAction = stuckUnit;
            player.listOfUnits.push_back(units.back().get());
        };
        for (int i = 0; i < ground; ++i) {
            add(i % 2 == 0 ? 0 : 9, i < stuck);  // infantry and tanks
        }
        for (int i = 0; i < airTransports; ++i) {
            add(15, true);  // stuck aircraft must not count as stuck ground units
        }
        add(12, true);  // a fighter: neither ground nor transport
        for (int i = 0; i < hqs; ++i) {
            bases.push_back(std::make_unique<Location>());
            bases.back()->SetHQ();
            player.listOfBases.push_back(bases.back().get());
        }
        // One airstrip is added in each army, so the list of bases is one longer than the number
        // of headquarters and the count has to look at the type.
        bases.push_back(std::make_unique<Location>());
        bases.back()->SetAirstrip();
        player.listOfBases.push_back(bases.back().get());
    }
};

TEST(PlayerInfo, CountsAirTransportsAndHeadquarters) {
    Army army(3, 0, 2, 4);
    // The army also holds three ground units and the fighter, none of which may be counted. The
    // two methods must agree.
    EXPECT_EQ(army.player.GetNumberOfAirTransports(), 4);
    EXPECT_EQ(army.player.GetNumberOfAirTransportUnits(), 4);
    EXPECT_EQ(army.player.GetNumberOfHQs(), 2);
}

// Three conditions must hold together: more than two ground units, at least half of them stuck
// with the half rounded down, and not too many transports. For 3 units the half is 1, so 1 stuck
// is enough; for 4 it is 2, so 1 is not. With one headquarters 3 existing transports still allow
// another and 4 do not, while without headquarters a single one is already too many.
TEST(PlayerInfo, AirTransportPriority) {
    const struct {
        int ground, stuck, hqs, airTransports;
        bool expected;
    } cases[] = {
        {2, 2, 1, 0, false},                       // two ground units are never enough
        {0, 0, 1, 0, false}, {3, 1, 1, 0, true},   // 1 stuck is not below 3 / 2
        {3, 0, 1, 0, false}, {4, 1, 1, 0, false},  // 1 stuck is below 4 / 2
        {4, 2, 0, 0, true},                        // no headquarters and no transport yet
        {4, 2, 0, 1, false}, {4, 4, 1, 3, true},   // three transports per headquarters
        {4, 4, 1, 4, false},
    };
    for (const auto& c : cases) {
        Army army(c.ground, c.stuck, c.hqs, c.airTransports);
        EXPECT_EQ(army.player.AirTransportPriority(), c.expected)
            << c.ground << " ground, " << c.stuck << " stuck, " << c.hqs << " HQs, "
            << c.airTransports << " air transports";
    }
}

}  // namespace
}  // namespace hexfront
