/*
 * Turns tooltip numbers into dictionary text and shows it in panels added to an overlay.
 * TooltipOneLine looks up a single line, for some numbers from the selected unit or tile, while
 * TooltipSmall shows a title with a description for a unit kind or an ability. In both, SetTooltip
 * records the number, finds the text, passes on the distances and shows the panel. A number that
 * yields no text leaves the earlier words in place.
 */
#include "match/match_tooltips.h"

#include <array>
#include <string_view>

#include "model/board_registry.h"
#include "model/unit_catalogue.h"
#include "model/unit_character.h"
#include "platform/text_lookup.h"
#include "ui/tooltip.h"

namespace hexfront {
namespace {

// The one-line texts by number; empty where the text depends on the unit or the cell, or where
// the number has none.
constexpr std::array<std::string_view, 34> kOneLineKeys{
    "health",
    "",
    "",
    "movePoints",
    "sight",
    "attackRange",
    "ammo",
    "fuel",
    "transCapacity",
    "radarRange",
    "attackVsInfantry",
    "attackVsLightArmor",
    "attackVsHeavyArmor",
    "attackVsAircraft",
    "attackVsNaval",
    "cover",
    "",
    "",
    "",
    "",
    "",
    "selectGroundUnit",
    "selectAirUnit",
    "moveTo",
    "cancelAction",
    "enterAPC",
    "attack",
    "swapPos",
    "enterAirAPC",
    "repairVehicle",
    "attackAir",
    "enterNaval",
    "selectNavalUnit",
    "nextAvailableChar",
};

// By `GetTypeOfUnitInIntFormat`.
constexpr std::array<std::string_view, 5> kClassKeys{"heavyArmor", "lightArmor", "infantry",
                                                     "aircraft", "naval"};

// Title keys of the abilities and buttons, from 100.
constexpr int kFirstAbilityTip = 100;
// The position is the number: 100 is "capture" and 118 is "buildRoad". Inserting a key in the
// middle renumbers those after it.
constexpr std::array<std::string_view, 19> kAbilityKeys{
    "capture",
    "repair",
    "placeMine",
    "swapToMedic",
    "swapToGun",
    "healthAbility",
    "guidedMissileAbility",
    "bombardArea",
    "smokeScreenAbility",
    "evacuateTip",
    "airCarrier",
    "battleship",
    "destroyer",
    "submarine",
    "landerTransport",
    "aircraftCarrierAbility",
    "buttonfuel",
    "buttonammo",
    "buildRoad",
};

constexpr int kMaxVeterancy = 5;

// The overlay holds the element and the tooltip class keeps a reference, so each destructor
// removes its panel and the overlay must outlive both.
Tooltip& AddTooltip(Element& overlay, std::string name) {
    return overlay.Add<Tooltip>(std::move(name));
}

}  // namespace

TooltipOneLine::TooltipOneLine(Element& overlay, const TextLookup& texts)
    : panel(AddTooltip(overlay, "TooltipOneLine")), overlay_(overlay), texts_(texts) {}

TooltipOneLine::~TooltipOneLine() {
    overlay_.Remove(panel);
}

// Returns the localized text, not the key, and an empty string when there is nothing to say. The
// range check comes first and covers the special cases too, so a number handled in the switch must
// also lie within the table.
std::string TooltipOneLine::KeyOf(int tipNumber, const TooltipSubject& subject) const {
    if (tipNumber < 0 || tipNumber >= static_cast<int>(kOneLineKeys.size())) {
        return {};
    }
    const UnitCharacter* unit = subject.selectedUnit;
    switch (tipNumber) {
        case 1:
            return unit == nullptr
                       ? std::string{}
                       : texts_.GetLocalizedValue("typeUnit") + ": " +
                             texts_.GetLocalizedValue(kClassKeys[static_cast<std::size_t>(
                                 unit->GetTypeOfUnitInIntFormat())]);
        case 2:
            // Levels 1 to 5 have a text of their own: level 3 reads "veterancy3". A unit at level
            // 0 gets none.
            if (unit == nullptr || unit->veterancyLevel < 1 ||
                unit->veterancyLevel > kMaxVeterancy) {
                return {};
            }
            return texts_.GetLocalizedValue("veterancy" + std::to_string(unit->veterancyLevel));
        case kTooltipSelectBase: {
            const Location* base = subject.board.GetLocationWithPoint(subject.selectedTile);
            // Only a base of the human player whose turn it is gets a text; an empty tile or
            // another side's base gives none.
            if (base == nullptr ||
                base->belongToPlayer != subject.board.currentHumanPlayerIndexTurn) {
                return {};
            }
            // The first match wins, so a headquarters is named as such before the other kinds are
            // tried. A base of no listed kind gives an empty text.
            const char* key = base->isHeadquarters() ? "selectHQ"
                              : base->isAirstrip()   ? "selectAirstrip"
                              : base->isHarbor()     ? "selectHarbor"
                                                     : nullptr;
            return key == nullptr ? std::string{} : texts_.GetLocalizedValue(key);
        }
        default: {
            // Number 23 gives "moveTo"; number 17 has an empty entry and so no text.
            const std::string_view key = kOneLineKeys[static_cast<std::size_t>(tipNumber)];
            return key.empty() ? std::string{} : texts_.GetLocalizedValue(key);
        }
    }
}

void TooltipOneLine::SetTooltip(int tipNumber, const TooltipSubject& subject) {
    tooltipNumber = tipNumber;
    std::string text = KeyOf(tipNumber, subject);
    // tooltipNumber has already changed by now, so it can name a tip whose text is not the one on
    // the panel.
    if (text.empty()) {
        text = panel.text().GetText();
    }
    panel.SetValues(distanceX, distanceY);
    panel.Show(std::move(text));
}

void TooltipOneLine::Hide() {
    panel.Hide();
}

bool TooltipOneLine::IsShown() const {
    return panel.IsVisible();
}

std::string TooltipOneLine::Text() const {
    return panel.text().GetText();
}

TooltipSmall::TooltipSmall(Element& overlay, const TextLookup& texts)
    : panel(AddTooltip(overlay, "TooltipSmall")), overlay_(overlay), texts_(texts) {}

TooltipSmall::~TooltipSmall() {
    overlay_.Remove(panel);
}

void TooltipSmall::SetTooltip(int tipNumber) {
    tooltipNumber = tipNumber;
    std::string_view key;
    // Unit kinds are tried first, so a number the catalogue knows is taken as a unit even if it
    // falls in the ability range.
    if (const UnitKind* kind = FindUnitKind(tipNumber)) {
        key = kind->nameKey;
    } else if (tipNumber >= kFirstAbilityTip &&
               tipNumber < kFirstAbilityTip + static_cast<int>(kAbilityKeys.size())) {
        key = kAbilityKeys[static_cast<std::size_t>(tipNumber - kFirstAbilityTip)];
    }
    if (!key.empty()) {
        title = texts_.GetLocalizedValue(key);
        // The description's key is the title's key with "Desc" added, so "capture" needs
        // "captureDesc" in the dictionary as well.
        description = texts_.GetLocalizedValue(std::string(key) + "Desc");
    }
    // The distances are passed on at every call, so a changed value takes effect the next time the
    // tooltip is set.
    panel.SetValues(distanceX, distanceY);
    panel.Show(title + "\n" + description);
}

void TooltipSmall::Hide() {
    panel.Hide();
}

bool TooltipSmall::IsShown() const {
    return panel.IsVisible();
}

}  // namespace hexfront
