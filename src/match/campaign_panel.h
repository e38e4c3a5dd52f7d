#pragma once
// The campaign in the play scene: the mission selection panel (the tutorials, the alliance's and
// the coalition's missions each under its tab, with won marks, locks and a selection marker; the
// chosen mission's picture, name, story and objectives; the difficulty and the start button), the
// line-up a mission starts with, the stored progress, the recruit limits of the mission being
// played, and its panels inside the match (objectives, tutorial help, campaign complete).

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "match/campaign_missions.h"
#include "match/campaign_tutorial.h"
#include "platform/task.h"

namespace hexfront {

class Button;
class Dropdown;
class Element;
class Image;
class KeyValueStore;
class Panel;
class PlayerSlots;
class SettingsStore;
class Text;
class TextLookup;

inline constexpr double kTutorialDelaySeconds = 1.5;

// One entry of a mission list ("tutorial0", "alliance1", "coalition1", ...), with its "won",
// "lock" and "marker" pictures.
struct MissionEntry {
    std::string mapName;
    int indexOfFile = -1;
    Button* button = nullptr;
    Element* won = nullptr;
    Element* lock = nullptr;
    Element* marker = nullptr;
};

class CampaignPanel {
  public:
    // The mission panel ("SelectMissionsFromCampaignPanel") and the match's campaign panels are
    // built inside `parent`; the progress is read from the settings.
    CampaignPanel(Element& parent, Scheduler& scheduler, const TextLookup& texts,
                  const KeyValueStore& store, SettingsStore& settings, int side,
                  std::function<void()> click);
    ~CampaignPanel();
    CampaignPanel(const CampaignPanel&) = delete;
    CampaignPanel& operator=(const CampaignPanel&) = delete;

    // ---- The mission selection panel -----------------------------------------------------------
    void RefreshPlayMissionsPanel();
    void RefreshForAllianceMissions();
    void RefreshForCoalitionMissions();
    void PressAllianceTab();
    void PressCoalitionTab();
    void PressLoadFileFromCampaignSelection(MissionEntry& entry);
    void PressLoadGameFromCampaignSelection(const std::string& mapName, int indexOfMission);
    void RefreshMissionSelectInformation();
    // Every playing computer slot takes the difficulty the panel shows.
    void OnChangeDifficultyCampaignSettings(PlayerSlots& slots) const;
    // The mission's line-up in the setup rows; false when its map cannot seat anyone.
    bool RefreshAfterSelectionMapOnCampaign(PlayerSlots& slots, int startingCredits);
    bool HasMissionSelected() const { return FindCampaignMission(indexOfMissionSelected); }

    // ---- The mission being played --------------------------------------------------------------
    // The recruit panels ask this before they show their offer (the human's panels only).
    void SetUnitsLimitationsByMission() {
        recruitLimits.SetUnitsLimitationsByMission(indexOfMissionSelected);
    }
    void RefreshObjectives();
    // 1.5 seconds after the first turn: the help panel of a tutorial.
    Task CheckTutorials();
    void CloseTutorials();
    // A won mission goes into the record at once; the last mission of a side shows the
    // campaign-complete panel the first time it is won.
    void RecordVictory();
    void PressCloseVictoryCampaign();

    std::vector<int> missionsCompleted;
    int indexOfMissionSelected = -1;
    std::string mapStringSelectedOnCampaign;
    // The side chosen in the main menu (0 alliance, 1 coalition); the mission start overwrites
    // it with the human's faction.
    int factionSelection = 0;
    // The last progress write that failed, in the player's language; empty when none.
    std::string progressProblem;
    CampaignRecruitLimits recruitLimits;

    Panel& SelectMissionsFromCampaignPanel;
    Panel& backdrop;
    Element& TutorialList;
    Button& AllianceTab;
    Element& AllianceList;
    Button& CoalitionTab;
    Element& CoalitionList;
    Element& Description;
    Image& background;
    Text& name;
    Text& description;
    Text& objectives;
    Dropdown& difficulty;
    Button& ButtonStartMission;
    std::vector<MissionEntry> tutorialEntries;
    std::vector<MissionEntry> allianceEntries;
    std::vector<MissionEntry> coalitionEntries;

    ObjectivesBox objectivesBox;
    std::array<std::unique_ptr<TutorialScript>, 3> tutorials;
    Element& VictoryMissionPanel;
    Image& campaignCompleteSprites;
    Text& victoryText;

  private:
    void RefreshForSideMissions(std::vector<MissionEntry>& entries);
    void SetDifficultyTexts();
    void ShowSide(bool alliance);
    std::vector<MissionEntry>& BuildList(Element& list, const char* prefix, CampaignSide side,
                                         std::vector<MissionEntry>& entries);
    Task LoadGameFromCampaignSelection(std::string mapName, int indexOfMission);

    Scheduler& scheduler_;
    const TextLookup& texts_;
    const KeyValueStore& store_;
    SettingsStore& settings_;
    std::function<void()> click_;
};

// Every text key of the missions and the tutorial help pages, for the key check.
std::vector<std::string_view> CampaignTextKeys();

}  // namespace hexfront
