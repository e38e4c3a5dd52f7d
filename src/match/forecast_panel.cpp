/*
 * Turns an attack forecast into localized text and shows it in a small corner panel. ForecastText
 * builds the whole string from the forecast and both units' current health, and Show puts it into
 * the text element before making the panel visible. Hide changes visibility alone and leaves the
 * text as it was, so a caller of Shown should ask IsShown whether the player sees it.
 */
#include "match/forecast_panel.h"

#include <cmath>
#include <cstdio>

#include "platform/text_lookup.h"
#include "ui/element.h"
#include "ui/widgets.h"

namespace hexfront {
namespace {

constexpr float kForecastFont = 26.0f;

std::string Percent(double chance) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%.0f%%", std::round(chance * 100.0));
    return buffer;
}

std::string HealthChange(int now, double expected) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%d > %.1f", now, expected);
    return buffer;
}

}  // namespace

std::string ForecastText(const AttackForecast& forecast, int attackerHealth, int defenderHealth,
                         const TextLookup& texts) {
    std::string text = texts.GetLocalizedValue("forecastTarget") + " " +
                       HealthChange(defenderHealth, forecast.expectedDefenderHealth) + "\n" +
                       texts.GetLocalizedValue("forecastYours") + " " +
                       HealthChange(attackerHealth, forecast.expectedAttackerHealth) + "\n" +
                       texts.GetLocalizedValue("forecastDestroys") + " " +
                       Percent(forecast.chanceDefenderDestroyed) + "\n";
    // Without an answer one line replaces the two chances, so the text has four lines instead of
    // five.
    if (forecast.canStrikeBack) {
        text += texts.GetLocalizedValue("forecastLoses") + " " +
                Percent(forecast.chanceAttackerDestroyed) + "\n" +
                texts.GetLocalizedValue("forecastAnswer") + " " +
                Percent(forecast.chanceStruckBack);
    } else {
        text += texts.GetLocalizedValue("forecastNoAnswer");
    }
    return text;
}

ForecastPanel::ForecastPanel(Element& parent, const TextLookup& texts)
    : panel_(parent.Add<Panel>("ForecastPanel")), text_(panel_.Add<Text>("text")), texts_(texts) {
    // In the bottom right corner over the end-turn and threat overlay buttons, wide enough for
    // its five lines in every language.
    panel_.anchorMin = panel_.anchorMax = {1.0f, 1.0f};
    panel_.position = {-236.0f, -286.0f};
    panel_.size = {440.0f, 210.0f};
    text_.anchorMin = {0.05f, 0.05f};
    text_.anchorMax = {0.95f, 0.95f};
    text_.align = TextAlign::Left;
    text_.wrap = true;
    text_.fontSize = kForecastFont;
    // The panel lies over buttons, so it must let the pointer through to them.
    panel_.blocksPointer = false;
    panel_.SetVisible(false);
}

void ForecastPanel::Show(const AttackForecast& forecast, int attackerHealth, int defenderHealth) {
    text_.SetText(ForecastText(forecast, attackerHealth, defenderHealth, texts_));
    panel_.SetVisible(true);
}

void ForecastPanel::Hide() {
    panel_.SetVisible(false);
}

bool ForecastPanel::IsShown() const {
    return panel_.IsVisible();
}

const std::string& ForecastPanel::Shown() const {
    return text_.GetText();
}

}  // namespace hexfront
