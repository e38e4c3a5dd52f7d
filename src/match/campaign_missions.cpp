/*
 * Keeps the campaign missions and the recruit offers as compile-time tables and answers queries
 * over them. Lookups go by a mission's stored index, not by its place in the table, and hand out
 * pointers and spans into static data, so callers may keep them. Progress is a plain list of won
 * indices: text is parsed into it, written back from it, and searched to decide which mission is
 * open. The recruit limits start from a faction's full offer and subtract the units that the
 * chosen mission names, so the mission must be set before the offers are asked for.
 */
#include "match/campaign_missions.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace hexfront {

namespace {

// Tutorial 2 teaches recruiting with riflemen, rocket teams, elite squads and the scout car.
constexpr int kTutorial2Limits[] = {23, 25, 26, 27, 28, 29, 30, 31};
// Tutorial 3 adds the personnel carrier and, at sea, only the landing craft.
constexpr int kTutorial3Limits[] = {23, 26, 27, 28, 29, 30, 31, 40, 41, 43};
// Unit ids are matched against the offers of the mission's human faction. Mission1 is played with
// faction 0, so of its ground units 0 to 11 only 0, 1, 3, 4 and 5 stay on offer.
constexpr int kAlliance1Limits[] = {2, 6, 7, 8, 9, 10, 11};
constexpr int kAlliance2Limits[] = {2, 11};
constexpr int kAlliance3Limits[] = {27, 31};
constexpr int kAlliance4Limits[] = {27, 31, 40};
// The coalition's first battles are fought before its heavy armour and its rockets arrive.
constexpr int kCoalition1Limits[] = {54, 56, 57, 59};
constexpr int kCoalition2Limits[] = {54, 57};
// One list serves all panels at once: for faction 0, 11 is taken from the ground offer and 14 from
// the air offer.
constexpr int kCoalition3Limits[] = {11, 14};
constexpr int kCoalition4Limits[] = {11, 40};

// The initialisers are positional, so their order must follow the fields of CampaignMission. The
// four numbers after the text keys are human faction, human colour, computer faction and computer
// colour: Mission1's 0, 0, 2, 3 sets faction 0 in colour 0 against faction 2 in colour 3. Table
// order is also list order on screen. Place and index part ways after the alliance: index 20
// stands at place 12.
constexpr std::array kMissions = std::to_array<CampaignMission>({
    {0,
     CampaignSide::tutorial,
     "Tutorial1",
     "tut1_name",
     "tut1_desc",
     "tut1_objectives",
     1,
     0,
     0,
     3,
     false,
     "",
     {}},
    {1, CampaignSide::tutorial, "Tutorial2", "tut2_name", "tut2_desc", "tut2_objectives", 1, 0, 0,
     3, false, "", kTutorial2Limits},
    {2, CampaignSide::tutorial, "Tutorial3", "tut3_name", "tut3_desc", "tut3_objectives", 1, 0, 0,
     3, false, "", kTutorial3Limits},
    {3, CampaignSide::alliance, "Mission1", "alliance_m1_Name", "alliance_m1_Desc",
     "alliance_m1_Objectives", 0, 0, 2, 3, false, "images/campaign/Campaign_Mission1.svg",
     kAlliance1Limits},
    {4, CampaignSide::alliance, "Mission2", "alliance_m2_Name", "alliance_m2_Desc",
     "alliance_m2_Objectives", 0, 1, 2, 3, false, "images/campaign/Campaign_Mission2.svg",
     kAlliance2Limits},
    {5, CampaignSide::alliance, "Mission3", "alliance_m3_Name", "alliance_m3_Desc",
     "alliance_m3_Objectives", 1, 2, 0, 3, false, "images/campaign/Campaign_Mission3.svg",
     kAlliance3Limits},
    {6, CampaignSide::alliance, "Mission4", "alliance_m4_Name", "alliance_m4_Desc",
     "alliance_m4_Objectives", 1, 2, 0, 3, false, "images/campaign/Campaign_Mission4.svg",
     kAlliance4Limits},
    {7,
     CampaignSide::alliance,
     "Mission5",
     "alliance_m5_Name",
     "alliance_m5_Desc",
     "alliance_m5_Objectives",
     2,
     3,
     0,
     1,
     false,
     "images/campaign/Campaign_Mission5.svg",
     {}},
    {8,
     CampaignSide::alliance,
     "Mission6",
     "alliance_m6_Name",
     "alliance_m6_Desc",
     "alliance_m6_Objectives",
     2,
     3,
     0,
     1,
     false,
     "images/campaign/Campaign_Mission6.svg",
     {}},
    {9,
     CampaignSide::alliance,
     "Mission7",
     "alliance_m7_Name",
     "alliance_m7_Desc",
     "alliance_m7_Objectives",
     1,
     1,
     0,
     3,
     false,
     "images/campaign/Campaign_Mission7.svg",
     {}},
    {10,
     CampaignSide::alliance,
     "Mission8",
     "alliance_m8_Name",
     "alliance_m8_Desc",
     "alliance_m8_Objectives",
     1,
     1,
     0,
     3,
     false,
     "images/campaign/Campaign_Mission8.svg",
     {}},
    {11,
     CampaignSide::alliance,
     "Mission9",
     "alliance_m9_Name",
     "alliance_m9_Desc",
     "alliance_m9_Objectives",
     2,
     3,
     0,
     1,
     false,
     "images/campaign/Campaign_Mission9.svg",
     {}},
    // The coalition fights the alliance's battles from the other side, on copies of their maps
    // whose armies are weighed for that side.
    {20, CampaignSide::coalition, "Coalition1", "coalition_m1_Name", "coalition_m1_Desc",
     "coalition_m1_Objectives", 2, 3, 0, 0, true, "images/campaign/Campaign_Mission1.svg",
     kCoalition1Limits},
    {21, CampaignSide::coalition, "Coalition2", "coalition_m2_Name", "coalition_m2_Desc",
     "coalition_m2_Objectives", 2, 3, 0, 1, true, "images/campaign/Campaign_Mission2.svg",
     kCoalition2Limits},
    {22, CampaignSide::coalition, "Coalition3", "coalition_m3_Name", "coalition_m3_Desc",
     "coalition_m3_Objectives", 0, 3, 1, 2, true, "images/campaign/Campaign_Mission3.svg",
     kCoalition3Limits},
    {23, CampaignSide::coalition, "Coalition4", "coalition_m4_Name", "coalition_m4_Desc",
     "coalition_m4_Objectives", 0, 3, 1, 2, true, "images/campaign/Campaign_Mission4.svg",
     kCoalition4Limits},
    {24,
     CampaignSide::coalition,
     "Coalition5",
     "coalition_m5_Name",
     "coalition_m5_Desc",
     "coalition_m5_Objectives",
     0,
     1,
     2,
     3,
     true,
     "images/campaign/Campaign_Mission5.svg",
     {}},
    {25,
     CampaignSide::coalition,
     "Coalition6",
     "coalition_m6_Name",
     "coalition_m6_Desc",
     "coalition_m6_Objectives",
     0,
     1,
     2,
     3,
     true,
     "images/campaign/Campaign_Mission6.svg",
     {}},
    {26,
     CampaignSide::coalition,
     "Coalition7",
     "coalition_m7_Name",
     "coalition_m7_Desc",
     "coalition_m7_Objectives",
     0,
     3,
     1,
     1,
     true,
     "images/campaign/Campaign_Mission7.svg",
     {}},
    {27,
     CampaignSide::coalition,
     "Coalition8",
     "coalition_m8_Name",
     "coalition_m8_Desc",
     "coalition_m8_Objectives",
     0,
     3,
     1,
     1,
     true,
     "images/campaign/Campaign_Mission8.svg",
     {}},
});

// The order of ids in these lists is the order in which OfferedUnits returns them.
constexpr int kGermanGround[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
constexpr int kGermanAir[] = {12, 13, 14, 15};
constexpr int kUsaGround[] = {20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31};
constexpr int kUsaAir[] = {32, 33, 34};
constexpr int kSovietGround[] = {50, 51, 52, 53, 54, 55, 56, 57};
constexpr int kSovietAir[] = {58, 59};
// The submarine is never offered at a harbour.
constexpr int kGermanNaval[] = {41, 43, 44};
constexpr int kUsaNaval[] = {40, 41, 43, 44};
constexpr int kSovietNaval[] = {43, 44};

// The spans only refer to the arrays above, which live as long as the program.
struct FactionOffer {
    std::span<const int> ground;
    std::span<const int> air;
    std::span<const int> naval;
};

// The place in this array is the faction number used by the missions, so entries may not be
// reordered on their own.
constexpr std::array<FactionOffer, 3> kOffers = {{
    {kGermanGround, kGermanAir, kGermanNaval},
    {kUsaGround, kUsaAir, kUsaNaval},
    {kSovietGround, kSovietAir, kSovietNaval},
}};

}  // namespace

std::span<const CampaignMission> AllCampaignMissions() {
    return kMissions;
}

// A search rather than direct indexing, because the indices 12 to 19 belong to no mission. Those
// and -1 give null.
const CampaignMission* FindCampaignMission(int index) {
    for (const CampaignMission& mission : kMissions) {
        if (mission.index == index) {
            return &mission;
        }
    }
    return nullptr;
}

std::vector<const CampaignMission*> MissionsOfSide(CampaignSide side) {
    std::vector<const CampaignMission*> missions;
    for (const CampaignMission& mission : kMissions) {
        if (mission.side == side) {
            missions.push_back(&mission);
        }
    }
    return missions;
}

// Cuts one piece off the front per pass. "3;x;;5" gives 3 and 5, and an empty text gives an empty
// list. Duplicates are kept.
std::vector<int> SetMissionsFromString(std::string_view text) {
    std::vector<int> missions;
    while (!text.empty()) {
        // Without a further ";" find returns npos, and the minimum turns that into the rest of the
        // text.
        const std::size_t end = std::min(text.find(';'), text.size());
        const std::string_view piece = text.substr(0, end);
        int value = 0;
        const auto [last, error] =
            std::from_chars(piece.data(), piece.data() + piece.size(), value);
        // The whole piece must be consumed: "4a" parses as 4 but stops before the end, so it is
        // dropped. A number too large for int reports an error and is dropped too.
        if (!piece.empty() && error == std::errc{} && last == piece.data() + piece.size()) {
            missions.push_back(value);
        }
        // Steps over the separator as well. The last piece has none, so the step is capped at the
        // text's length; remove_prefix beyond it would be undefined.
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return missions;
}

// Puts the separator before every number but the first, so nothing trails and
// SetMissionsFromString reads the same list back.
std::string MissionsToString(const std::vector<int>& missions) {
    std::string text;
    for (std::size_t i = 0; i < missions.size(); ++i) {
        if (i > 0) {
            text += ';';
        }
        text += std::to_string(missions[i]);
    }
    return text;
}

bool IsMissionCompleted(const std::vector<int>& missionsCompleted, int index) {
    return std::find(missionsCompleted.begin(), missionsCompleted.end(), index) !=
           missionsCompleted.end();
}

// Looks only at the direct predecessor: with just 5 in the list, 6 is open while 5 itself is not.
// An index that no mission has is never open.
bool IsMissionUnlocked(const std::vector<int>& missionsCompleted, int index) {
    const CampaignMission* mission = FindCampaignMission(index);
    if (mission == nullptr) {
        return false;
    }
    // The first missions need this exception because the rule below would ask for index 2, a
    // tutorial, or for 19, which no mission has.
    if (mission->side == CampaignSide::tutorial || index == kFirstAllianceMission ||
        index == kFirstCoalitionMission) {
        return true;
    }
    // Relies on each side's indices running without gaps.
    return IsMissionCompleted(missionsCompleted, index - 1);
}

std::span<const int> FullRecruitOffer(int faction, RecruitPanelKind panel) {
    // Checked before the cast below, which would turn a negative faction into a huge position. An
    // unknown faction offers nothing.
    if (faction < 0 || faction >= static_cast<int>(kOffers.size())) {
        return {};
    }
    const FactionOffer& offer = kOffers[static_cast<std::size_t>(faction)];
    switch (panel) {
        case RecruitPanelKind::ground:
            return offer.ground;
        case RecruitPanelKind::air:
            return offer.air;
        case RecruitPanelKind::naval:
            return offer.naval;
    }
    return {};
}

void CampaignRecruitLimits::SetUnitsLimitationsByMission(int missionIndex) {
    // Cleared first, so an index without a mission leaves no limits from the mission before.
    removed_.clear();
    if (const CampaignMission* mission = FindCampaignMission(missionIndex)) {
        removed_.assign(mission->removedUnits.begin(), mission->removedUnits.end());
    }
}

// Knows neither faction nor panel: a removed id such as 43, which stands in all three naval lists,
// is removed for every faction.
bool CampaignRecruitLimits::IsRemoved(int unitId) const {
    return std::find(removed_.begin(), removed_.end(), unitId) != removed_.end();
}

// The unit must stand in this very panel's list and not be removed. With index 4 set, faction 0's
// ground panel offers 3 but not 2, and its air panel offers neither.
bool CampaignRecruitLimits::IsOffered(int faction, RecruitPanelKind panel, int unitId) const {
    const std::span<const int> full = FullRecruitOffer(faction, panel);
    return std::find(full.begin(), full.end(), unitId) != full.end() && !IsRemoved(unitId);
}

// Filters the full offer and keeps its order. In the third tutorial faction 1's naval list 40, 41,
// 43, 44 shrinks to 44 alone.
std::vector<int> CampaignRecruitLimits::OfferedUnits(int faction, RecruitPanelKind panel) const {
    std::vector<int> offered;
    for (const int unitId : FullRecruitOffer(faction, panel)) {
        if (IsOffered(faction, panel, unitId)) {
            offered.push_back(unitId);
        }
    }
    return offered;
}

}  // namespace hexfront
