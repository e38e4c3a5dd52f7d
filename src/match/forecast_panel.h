#pragma once
// The small panel that tells, before an attack is ordered, what it will most likely do: the
// health both units can expect after the strike and the answer, and the chance of each outcome.

#include <string>

#include "rules/attack_forecast.h"

namespace hexfront {

class Element;
class Text;
class TextLookup;

// The panel's text for the forecast, one line each: the target's and the attacker's health now
// and as expected, then the chances of destroying, of being destroyed and of an answer.
std::string ForecastText(const AttackForecast& forecast, int attackerHealth, int defenderHealth,
                         const TextLookup& texts);

class ForecastPanel {
  public:
    // Built inside `parent` as "ForecastPanel" with its "text"; hidden.
    ForecastPanel(Element& parent, const TextLookup& texts);

    void Show(const AttackForecast& forecast, int attackerHealth, int defenderHealth);
    void Hide();
    bool IsShown() const;
    const std::string& Shown() const;

  private:
    Element& panel_;
    Text& text_;
    const TextLookup& texts_;
};

}  // namespace hexfront
