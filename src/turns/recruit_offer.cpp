/*
 * Answers what a buyer may recruit from fixed tables of unit ids. A base is first mapped to its
 * source, then source and faction pick one list, and the membership test searches that same list,
 * so the offer shown and the offer accepted cannot differ.
 */
#include "turns/recruit_offer.h"

#include <algorithm>
#include <array>

#include "model/location.h"

namespace hexfront {
namespace {

constexpr int kFactions = 3;

// One row per source, one column per faction (Germany, USA, Soviet). The submarine is never
// offered, and the air transport does not take off from a carrier.
constexpr std::array<int, 12> kGermanyGround{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
constexpr std::array<int, 12> kUsaGround{20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31};
constexpr std::array<int, 8> kSovietGround{50, 51, 52, 53, 54, 55, 56, 57};
constexpr std::array<int, 4> kGermanyAir{12, 13, 14, 15};
constexpr std::array<int, 3> kUsaAir{32, 33, 34};
constexpr std::array<int, 2> kSovietAir{58, 59};
constexpr std::array<int, 3> kGermanyCarrier{12, 13, 14};
constexpr std::array<int, 2> kUsaCarrier{32, 33};
constexpr std::array<int, 3> kGermanyNaval{41, 43, 44};
constexpr std::array<int, 4> kUsaNaval{40, 41, 43, 44};
constexpr std::array<int, 2> kSovietNaval{43, 44};

// Indexed by the numeric value of RecruitSource, so the rows must keep the enumerators' order. The
// spans only point at the arrays above, which last as long as the program.
const std::array<std::array<std::span<const int>, kFactions>, 4> kOffers{{
    {kGermanyGround, kUsaGround, kSovietGround},
    {kGermanyAir, kUsaAir, kSovietAir},
    {kGermanyNaval, kUsaNaval, kSovietNaval},
    {kGermanyCarrier, kUsaCarrier, kSovietAir},
}};

}  // namespace

std::optional<RecruitSource> RecruitSourceOf(const Location& base) {
    if (base.isHeadquarters()) {
        return RecruitSource::headquarters;
    }
    if (base.isAirstrip()) {
        return RecruitSource::airstrip;
    }
    if (base.isHarbor()) {
        return RecruitSource::harbor;
    }
    return std::nullopt;
}

std::span<const int> RecruitOffer(RecruitSource source, int faction) {
    // Without this check a faction of -1 or 3 would index outside the row. The empty span makes
    // IsOffered false for every unit id.
    if (faction < 0 || faction >= kFactions) {
        return {};
    }
    return kOffers[static_cast<std::size_t>(source)][static_cast<std::size_t>(faction)];
}

bool IsOffered(RecruitSource source, int faction, int unitID) {
    const std::span<const int> offer = RecruitOffer(source, faction);
    return std::find(offer.begin(), offer.end(), unitID) != offer.end();
}

}  // namespace hexfront
