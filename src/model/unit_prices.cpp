/*
 * Holds the price tables and finds a kind's price through its catalogue row, which names both the
 * array and the slot.
 */
#include "model/unit_prices.h"

#include <cstddef>

#include "model/unit_catalogue.h"

namespace hexfront {

void UnitPrices::SetCosts() {
    // A slot is a position in these lists, so inserting or reordering a price shifts what
    // catalogue rows pay.
    GermanyUnitsCost = {125,  220, 350, 350,  275,  450,  650,  700,  500,  600, 850,
                        1100, 900, 950, 1250, 1000, 2200, 2400, 1300, 1600, 700};
    USAUnitsCost = {125, 220, 350, 350,  250,  450,  600,  750,  500,  550, 775,
                    800, 925, 950, 1250, 1000, 2200, 2400, 1300, 1600, 700};
    SovietsUnitsCost = {80,  185, 350, 325,  250,  400,  550,  650,  400,  450, 550,
                        700, 850, 900, 1250, 1000, 2200, 2400, 1300, 1600, 700};
}

int UnitPrices::GetPrice(int unitID) const {
    const UnitKind* kind = FindUnitKind(unitID);
    if (kind == nullptr) {
        return GermanyUnitsCost[0];
    }
    // `priceSlot` must lie in 0 to 20. Slot 0 costs 125 in the German array and 80 in the Soviet
    // one.
    const auto slot = static_cast<std::size_t>(kind->priceSlot);
    switch (kind->priceArray) {
        case Faction::USA:
            return USAUnitsCost[slot];
        case Faction::Soviet:
            return SovietsUnitsCost[slot];
        case Faction::Germany:
            break;
    }
    return GermanyUnitsCost[slot];
}

}  // namespace hexfront
