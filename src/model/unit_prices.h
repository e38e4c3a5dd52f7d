#pragma once
// The price of each unit kind, in credits: three faction arrays built once when a match
// controller starts and never changed during play.

#include <array>

namespace hexfront {

inline constexpr int kPriceSlots = 21;

class UnitPrices {
  public:
    using PriceArray = std::array<int, kPriceSlots>;

    PriceArray GermanyUnitsCost{};
    PriceArray USAUnitsCost{};
    PriceArray SovietsUnitsCost{};

    UnitPrices() { SetCosts(); }

    // Fills the three arrays.
    void SetCosts();
    // The price of a kind. Naval kinds cost the German prices whatever the buyer's faction; a
    // number that names no kind costs the cheapest German infantry.
    int GetPrice(int unitID) const;
};

}  // namespace hexfront
