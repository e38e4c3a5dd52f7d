#pragma once
// The campaign's missions as data: their maps, texts, line-ups and recruit limits, the stored
// progress ("missionsCompleted", the indices of won missions joined by ";") and which mission a
// player may start. The alliance plays the indices 0 to 11 (three tutorials, then nine
// missions); the coalition plays its eight missions under indices from 20 on, so that no stored
// alliance index can ever be read as a coalition win and the record stays one list.

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace hexfront {

enum class CampaignSide { tutorial, alliance, coalition };

inline constexpr int kFirstAllianceMission = 3;
inline constexpr int kLastAllianceMission = 11;
inline constexpr int kFirstCoalitionMission = 20;
inline constexpr int kLastCoalitionMission = 27;
inline constexpr std::string_view kCampaignFolder = "Campaign";

struct CampaignMission {
    int index = 0;
    CampaignSide side = CampaignSide::tutorial;
    std::string_view mapName;  // in "Campaign/"
    std::string_view nameKey;
    std::string_view descKey;
    std::string_view objectivesKey;
    int humanFaction = 0;
    int humanColour = 0;
    int computerFaction = 0;
    int computerColour = 3;
    // The coalition plays copies of the alliance's maps from the other side: the human takes the
    // map's last slot (its last start position and the army placed there).
    bool humanTakesLastStart = false;
    // The picture at the head of the description block; none for the tutorials.
    std::string_view background;
    // Unit kinds the human may not recruit.
    std::span<const int> removedUnits;
};

// Every mission in list order: tutorials, the alliance, the coalition.
std::span<const CampaignMission> AllCampaignMissions();
// The mission of an index, or null for an index no mission has.
const CampaignMission* FindCampaignMission(int index);
// The missions of one side, in list order.
std::vector<const CampaignMission*> MissionsOfSide(CampaignSide side);

// The stored progress read as far as it parses: every piece between ";" that is a decimal
// integer, in order; the other pieces are skipped.
std::vector<int> SetMissionsFromString(std::string_view text);
// The list as it is stored: "3;4;4", empty for no mission.
std::string MissionsToString(const std::vector<int>& missions);

bool IsMissionCompleted(const std::vector<int>& missionsCompleted, int index);
// Tutorials and the first mission of each side are always open; any other mission opens when
// the one before it on its side is won.
bool IsMissionUnlocked(const std::vector<int>& missionsCompleted, int index);

// The recruit panels' kinds of base, and what each offers a faction before any mission limit.
enum class RecruitPanelKind { ground, air, naval };
std::span<const int> FullRecruitOffer(int faction, RecruitPanelKind panel);

// What the human's recruit panels may offer in the mission being played. Every refresh restores
// the full offer and removes the mission's units again, so a limit never outlives its mission.
class CampaignRecruitLimits {
  public:
    // In the campaign with a mission index; outside it (-1) nothing is removed.
    void SetUnitsLimitationsByMission(int missionIndex);
    bool IsOffered(int faction, RecruitPanelKind panel, int unitId) const;
    bool IsRemoved(int unitId) const;
    std::vector<int> OfferedUnits(int faction, RecruitPanelKind panel) const;

  private:
    std::vector<int> removed_;
};

}  // namespace hexfront
