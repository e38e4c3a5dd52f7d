// The forecast panel over an attack target.

#include <gtest/gtest.h>

#include "match/forecast_panel.h"
#include "match_test_support.h"
#include "rules/attack_forecast.h"

namespace hexfront::testing {
namespace {

// The middle row runs from x = -2 to 2, so its fourth cell, the f, is (1,0), where the riflemen
// stand next to the tank at (0,0).
constexpr std::string_view kDuel = R"(
      . . .
     . . . .
    . . . f .
     . . . .
      . . .
    base -2,0 type=0 owner=1
    base 0,-2 type=0 owner=2
    start -2,0
    start 0,-2
    unit 0,0 kind=9 owner=1 label=tank
    unit 1,0 kind=20 owner=2 label=rifles
)";

// Leaves each test with the match started and the tank at (0,0) clicked, because a forecast needs
// a selected attacker.
class ForecastPanelTest : public MatchTest {
  protected:
    ForecastPanelTest() {
        InstallBoard("Duel", kDuel);
        Open();
        Choose("Duel.txt");
        EXPECT_TRUE(ui.Press("ButtonStartGame"));
        Settle();
        manager->map().Dispatch(PlayerOrder::ClickCell({0, 0}));
        Settle();
    }
    BoardRegistry& Board() { return manager->map().board; }
};

TEST_F(ForecastPanelTest, HoveringATargetShowsTheExactOdds) {
    ASSERT_NE(manager->map().commands.selectedUnit, nullptr);
    const UnitCharacter& tank = *Board().GetUnitGroundWithPoint({0, 0});
    const UnitCharacter& rifles = *Board().GetUnitGroundWithPoint({1, 0});
    manager->ShowAttackForecast({1, 0});
    ASSERT_TRUE(manager->forecastPanel.IsShown());
    // The riflemen stand in the forest: their cover counts.
    const AttackForecast expected =
        ForecastAttack(tank, 0, rifles, 1, manager->map().Context().options.unlimitedAmmo);
    // The expected text is built with the same rule and formatter, so this checks which units,
    // cover and ammo option the panel passes on, not the odds themselves.
    EXPECT_EQ(manager->forecastPanel.Shown(),
              ForecastText(expected, tank.currentHealth, rifles.currentHealth, keys));

    // An empty cell, or no unit selected: nothing to tell.
    manager->ShowAttackForecast({-1, 0});
    // The panel was showing just before, so the empty cell must hide it, not merely fail to open
    // it.
    EXPECT_FALSE(manager->forecastPanel.IsShown());
    manager->map().commands.DeselectPreviousSelectedCharacter();
    // The same target gave a forecast earlier; only the missing selection makes the difference
    // now.
    manager->ShowAttackForecast({1, 0});
    EXPECT_FALSE(manager->forecastPanel.IsShown());
}

// The values sit on rounding edges: health 3.25 is told as 3.2, while chances of 0.125 and 0.875,
// that is 12.5 and 87.5 percent, become 13% and 88%. The call takes the attacker's health first,
// 10 and then 6, but the text tells the target's line first.
TEST(ForecastText, TellsHealthAndChances) {
    AttackForecast forecast;
    forecast.expectedDefenderHealth = 3.25;
    forecast.expectedAttackerHealth = 9.5;
    forecast.chanceDefenderDestroyed = 0.125;
    forecast.canStrikeBack = true;
    forecast.chanceAttackerDestroyed = 0.0;
    forecast.chanceStruckBack = 0.875;
    const KeysAsTexts texts;
    EXPECT_EQ(ForecastText(forecast, 10, 6, texts),
              texts.GetLocalizedValue("forecastTarget") + " 6 > 3.2\n" +
                  texts.GetLocalizedValue("forecastYours") + " 10 > 9.5\n" +
                  texts.GetLocalizedValue("forecastDestroys") + " 13%\n" +
                  texts.GetLocalizedValue("forecastLoses") + " 0%\n" +
                  texts.GetLocalizedValue("forecastAnswer") + " 88%");
    // The chance of 0.875 is still set, so the flag alone must switch the text to the no-answer
    // line.
    forecast.canStrikeBack = false;
    EXPECT_NE(
        ForecastText(forecast, 10, 6, texts).find(texts.GetLocalizedValue("forecastNoAnswer")),
        std::string::npos);
}

}  // namespace
}  // namespace hexfront::testing
