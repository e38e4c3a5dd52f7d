// The orders of the unit panel and the recruit panels: buying at a base or from a carrier, the
// refuel and restock buttons, the engineer's road and the cycling through one's own units. Each
// is an order through the board's one door, refused without a change where the match does not
// allow it, and a replay of them plays the same match again.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixtures/board_fixture.h"
#include "model/match_state_hash.h"
#include "model/unit_prices.h"
#include "platform/data_folder.h"
#include "platform/key_value_store.h"
#include "support/temp_dir.h"
#include "turns/headless_match.h"
#include "turns/match_replay.h"
#include "turns/recruit_offer.h"

namespace hexfront {
namespace {

using K = PlayerOrderKind;

// A USA player with a headquarters, an airstrip and a harbour, a carrier at sea, an engineer on
// open ground and an APC with a rider; a Soviet neighbour with a headquarters of his own.
constexpr const char* kBases = R"(
      w w w
     w w . .
    . . . . .
     . . . .
      . . .
    player 1 human faction=1 credits=2000
    player 2 human faction=2 credits=300
    base 0,0 type=0 owner=1
    base 1,0 type=1 owner=1
    base 0,1 type=4 owner=1
    base 0,-2 type=0 owner=2
    unit -1,1 kind=40 owner=1 label=carrier
    unit 2,-1 kind=23 owner=1 label=engineer
    unit -2,0 kind=25 owner=1 label=apc
    unit -2,0 kind=20 owner=1 label=rider in=apc
)";

// These cells repeat positions written in kBases; moving a base or the carrier there means
// changing them here too.
constexpr HexPoint kHQ{0, 0};
constexpr HexPoint kAirstrip{1, 0};
constexpr HexPoint kHarbor{0, 1};
constexpr HexPoint kEnemyHQ{0, -2};
constexpr HexPoint kCarrier{-1, 1};

// A match on kBases plus further board lines, with the seed fixed at 5. The constructor moves the
// board out of the fixture, so the board is read through match.board() from then on, while labels
// still lead to the same units through the fixture. fixture has to be declared before match,
// because members are built in that order and match is built from it.
struct Game {
    explicit Game(const std::string& extra = {}, MatchOptions options = {})
        : fixture(testing::BoardFromText(std::string(kBases) + extra)),
          match(std::move(fixture.board), fixture.texts, 5, options) {}
    int Credits(int player) { return match.board().GetPlayerInfo(player)->currentCredits; }
    UnitCharacter& Unit(std::string_view label) { return fixture.Unit(label); }
    // Looks for an active unit by cell and kind, since a ground unit and an aircraft may share a
    // cell and the cell alone would not tell them apart. Gives nullptr when there is none.
    const UnitCharacter* UnitOfKindOn(HexPoint p, int kind) {
        for (const auto& unit : match.board().listOfUnitsCharacters) {
            if (unit->isUnitGroupActive && unit->UNIT_ID == kind && unit->myPoint == p) {
                return unit.get();
            }
        }
        return nullptr;
    }

    testing::BoardFixture fixture;
    HeadlessMatch match;
};

PlayerOrder Recruit(HexPoint p, int unitID) {
    return PlayerOrder::Recruit(K::recruitUnit, p, unitID);
}
// The cell is fixed to the carrier's starting place, so this helper fits only while the carrier
// has not moved.
PlayerOrder FromCarrier(int unitID) {
    return PlayerOrder::Recruit(K::carrierRecruit, kCarrier, unitID);
}

TEST(PanelOrders, ABaseSellsWhatItOffersWhenThereIsRoomAndMoney) {
    struct Case {
        const char* what;
        PlayerOrder order;
        std::string extra;  // what else stands on the board
        bool taken;
    };
    // Room is judged by layer: an aircraft over a base blocks another aircraft but not a ground
    // unit. For example, kind 29 is sold at the headquarters under kind 32, while kind 33 is
    // refused at the airstrip where kind 32 already stands.
    const std::vector<Case> cases = {
        {"infantry at the headquarters", Recruit(kHQ, 20), "", true},
        {"a ground unit on the headquarters", Recruit(kHQ, 20), "unit 0,0 kind=29 owner=1\n",
         false},
        {"an aircraft over the headquarters leaves it room", Recruit(kHQ, 29),
         "unit 0,0 kind=32 owner=1\n", true},
        {"another faction's tank", Recruit(kHQ, 9), "", false},
        {"an aircraft at the headquarters", Recruit(kHQ, 32), "", false},
        {"a fighter at the airstrip", Recruit(kAirstrip, 32), "", true},
        {"an aircraft over the airstrip", Recruit(kAirstrip, 33), "unit 1,0 kind=32 owner=1\n",
         false},
        {"a tank on the airstrip leaves the air free", Recruit(kAirstrip, 33),
         "unit 1,0 kind=29 owner=1\n", true},
        {"a destroyer at the harbour", Recruit(kHarbor, 43), "", true},
        {"a submarine is never sold", Recruit(kHarbor, 42), "", false},
        {"a ground unit on the harbour", Recruit(kHarbor, 43), "unit 0,1 kind=20 owner=1\n", false},
        {"the enemy's headquarters", Recruit(kEnemyHQ, 50), "", false},
        {"a cell without a base", Recruit({1, 1}, 20), "", false},
        {"a fighter from the carrier", FromCarrier(32), "", true},
        {"an aircraft already on the carrier", FromCarrier(33), "unit -1,1 kind=32 owner=1\n",
         false},
        {"the air transport from the carrier", FromCarrier(34), "", false},
        {"a carrier order on the headquarters", PlayerOrder::Recruit(K::carrierRecruit, kHQ, 32),
         "", false},
    };
    // A new match for each row keeps one purchase from using up the money or the room of the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Game game(c.extra);
        ASSERT_TRUE(game.match.Start());
        const int before = game.Credits(1);
        const std::size_t units = game.match.board().listOfUnitsCharacters.size();
        EXPECT_EQ(game.match.Give(c.order), c.taken);
        if (c.taken) {
            // The order's index carries the unit kind, so it serves both to look up the price and
            // to find the bought unit, which has to stand on the cell at once.
            EXPECT_EQ(game.Credits(1), before - game.match.prices.GetPrice(c.order.index));
            EXPECT_NE(game.UnitOfKindOn(c.order.cell, c.order.index), nullptr);
        } else {
            EXPECT_EQ(game.Credits(1), before);
            EXPECT_EQ(game.match.board().listOfUnitsCharacters.size(), units);
            // A refused order must stay out of the list too, because a replay gives back each
            // listed order and expects it to be taken.
            EXPECT_TRUE(game.match.OrdersTaken().empty());
        }
    }
}

TEST(PanelOrders, APlayerWhoCannotPayBuysNothing) {
    Game game;
    ASSERT_TRUE(game.match.Start());
    game.match.board().GetPlayerInfo(1)->currentCredits = 300;
    const int tankPrice = game.match.prices.GetPrice(29);
    // Guards the test itself: if the price fell to 300 or less, the refusal below would no longer
    // show a lack of money.
    ASSERT_GT(tankPrice, 300);
    EXPECT_FALSE(game.match.Give(Recruit(kHQ, 29)));
    EXPECT_EQ(game.Credits(1), 300);
    EXPECT_EQ(game.UnitOfKindOn(kHQ, 29), nullptr);
}

TEST(PanelOrders, TheHarbourOfferFollowsTheFaction) {
    // begin and end come from two separate calls, so RecruitOffer has to refer to the same lasting
    // list for the same arguments rather than build a new container each time.
    EXPECT_EQ(std::vector<int>(RecruitOffer(RecruitSource::harbor, 0).begin(),
                               RecruitOffer(RecruitSource::harbor, 0).end()),
              (std::vector<int>{41, 43, 44}));
    EXPECT_EQ(std::vector<int>(RecruitOffer(RecruitSource::harbor, 1).begin(),
                               RecruitOffer(RecruitSource::harbor, 1).end()),
              (std::vector<int>{40, 41, 43, 44}));
    EXPECT_EQ(std::vector<int>(RecruitOffer(RecruitSource::harbor, 2).begin(),
                               RecruitOffer(RecruitSource::harbor, 2).end()),
              (std::vector<int>{43, 44}));
    EXPECT_TRUE(RecruitOffer(RecruitSource::headquarters, 3).empty());
}

TEST(PanelOrders, RefuelAndRestockFillTheSelectedOwnUnitAndEndItsTurn) {
    Game game;
    ASSERT_TRUE(game.match.Start());
    UnitCharacter& apc = game.Unit("apc");
    apc.currentFuel = 10;
    // Nothing selected: nothing to fill.
    EXPECT_FALSE(game.match.Give(PlayerOrder::Of(K::refillFuel)));
    // Supply orders carry no cell; they act on the selected unit, hence the click first.
    ASSERT_TRUE(game.match.Click(apc.myPoint));
    ASSERT_EQ(game.match.map().commands.selectedUnit, &apc);
    // Full ammunition has nothing to restock.
    EXPECT_FALSE(game.match.Give(PlayerOrder::Of(K::restockAmmo)));
    EXPECT_TRUE(game.match.Give(PlayerOrder::Of(K::refillFuel)));
    EXPECT_EQ(apc.currentFuel, apc.maxFuel);
    EXPECT_EQ(apc.NumberOfMoves, 0);
    EXPECT_FALSE(apc.canAction);
    // Full again: a second press is refused.
    EXPECT_FALSE(game.match.Give(PlayerOrder::Of(K::refillFuel)));
}

TEST(PanelOrders, UnlimitedSuppliesAndInfantryHaveNothingToRefill) {
    MatchOptions unlimited;
    unlimited.unlimitedFuel = true;
    unlimited.unlimitedAmmo = true;
    Game game({}, unlimited);
    ASSERT_TRUE(game.match.Start());
    UnitCharacter& apc = game.Unit("apc");
    // Both supplies are run down so that the refusals come from the unlimited options and not from
    // full stocks.
    apc.currentFuel = 10;
    apc.currentAmmo = 1;
    ASSERT_TRUE(game.match.Click(apc.myPoint));
    EXPECT_FALSE(game.match.Give(PlayerOrder::Of(K::refillFuel)));
    EXPECT_FALSE(game.match.Give(PlayerOrder::Of(K::restockAmmo)));

    Game limited;
    ASSERT_TRUE(limited.match.Start());
    UnitCharacter& engineer = limited.Unit("engineer");
    // Fuel of 0 out of 10 leaves room to refill, so the refusal rests on the kind of unit and not
    // on its fuel.
    engineer.currentFuel = 0;
    engineer.maxFuel = 10;
    ASSERT_TRUE(limited.match.Click(engineer.myPoint));
    EXPECT_FALSE(limited.match.Give(PlayerOrder::Of(K::refillFuel)));
}

TEST(PanelOrders, CyclingWrapsOverTheOwnUnitsOnTheBoardAndBringsTheCamera) {
    Game game;
    ASSERT_TRUE(game.match.Start());
    CommandState& commands = game.match.map().commands;
    // In board order: the carrier, the engineer, the APC; its rider is inside it.
    ASSERT_TRUE(game.match.Give(PlayerOrder::Of(K::nextUnit)));
    // With nothing selected, the first step lands on the engineer, the second in board order.
    const UnitCharacter* first = commands.selectedUnit;
    ASSERT_NE(first, nullptr);
    std::vector<const UnitCharacter*> seen{first};
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(game.match.Give(PlayerOrder::Of(K::nextUnit)));
        seen.push_back(commands.selectedUnit);
    }
    // Four steps over three units show the wrap: engineer, APC, carrier, engineer. The rider does
    // not appear, although it belongs to the same player.
    EXPECT_EQ(seen,
              (std::vector<const UnitCharacter*>{&game.Unit("engineer"), &game.Unit("apc"),
                                                 &game.Unit("carrier"), &game.Unit("engineer")}));
    // Previous from the first of the list is the last.
    ASSERT_TRUE(game.match.Give(PlayerOrder::Of(K::previousUnit)));
    ASSERT_EQ(commands.selectedUnit, &game.Unit("carrier"));
    ASSERT_TRUE(game.match.Give(PlayerOrder::Of(K::previousUnit)));
    EXPECT_EQ(commands.selectedUnit, &game.Unit("apc"));
    const Vec2 world = game.match.board().layout.ToWorld(game.Unit("apc").myPoint);
    EXPECT_FLOAT_EQ(game.match.camera.position.x, world.x);
    // The camera sits above the unit's cell by kCameraRaise, so only y differs from the cell's
    // world position.
    EXPECT_FLOAT_EQ(game.match.camera.position.y, world.y + kCameraRaise);
}

TEST(PanelOrders, ARecordedMatchOfPanelOrdersReplaysWhole) {
    Game game;
    ASSERT_TRUE(game.match.Start());
    // The starting state is captured after Start and before the first order, because the orders
    // are played on top of it; a later capture would apply the early ones twice. The seed repeats
    // the 5 given by Game.
    MatchReplay replay{game.match.Capture(), 5, {}};
    HeadlessMatch& match = game.match;
    ASSERT_TRUE(match.Give(Recruit(kHQ, 20)));
    // The purchase does not need this selection, as the table of cases buys from the carrier with
    // nothing selected; the click puts one more kind of order into the record.
    ASSERT_TRUE(match.Click(kCarrier));
    ASSERT_TRUE(match.Give(FromCarrier(32)));
    ASSERT_TRUE(match.Give(PlayerOrder::Of(K::nextUnit)));
    // The road order acts on the selected unit, so the engineer is picked here after the cycling
    // has moved the selection.
    ASSERT_TRUE(match.Click(game.Unit("engineer").myPoint));
    ASSERT_TRUE(match.Give(PlayerOrder::Of(K::buildRoad)));
    ASSERT_TRUE(match.Give(PlayerOrder::Of(K::previousUnit)));
    ASSERT_TRUE(match.EndTurn());
    replay.orders = match.OrdersTaken();

    testing::TempDir folder;
    DataFolder data(folder.path());
    KeyValueStore store(data);
    ASSERT_TRUE(WriteMatchReplayFile(store, "Saves/replay.json", replay).ok());
    const Result<MatchReplay> read = ReadMatchReplayFile(store, "Saves/replay.json");
    ASSERT_TRUE(read.ok()) << read.error();
    EXPECT_EQ(read->orders, replay.orders);

    testing::FixtureTexts texts;
    // Seed 999 differs from the recorded 5, so agreeing hashes do not come from a shared starting
    // seed.
    HeadlessMatch blank(BoardRegistry{}, texts, 999);
    ASSERT_TRUE(blank.Replay(read.value()).ok());
    EXPECT_EQ(HashMatchState(blank.board()), HashMatchState(match.board()));
}

}  // namespace
}  // namespace hexfront
