/*
 * Builds the campaign's mission selection and carries the chosen mission through to its recorded
 * win. Pressing an entry stores its map name and index; the description, the player rows, the
 * objectives and the tutorial pages are all derived from these two, so a selection has to come
 * before them. The list of won missions is read from the settings on construction, decides which
 * entries are marked or locked, and grows when a victory is recorded. The list is then written
 * back, and the first win of a side's last mission opens the victory panel.
 */
#include "match/campaign_panel.h"

#include <algorithm>
#include <utility>

#include "match/placed.h"
#include "match/player_slots.h"
#include "match/settings/settings_store.h"
#include "platform/key_value_store.h"
#include "platform/log.h"
#include "platform/text_lookup.h"
#include "ui/dropdown.h"
#include "ui/panel_animation.h"
#include "ui/theme.h"
#include "ui/widgets.h"

namespace hexfront {

namespace {

// The distance from one row to the next. Entries are 46 high, which leaves a gap of 6 between
// them.
constexpr float kEntryHeight = 52.0f;
// Wide enough for the longest mission name of every language in the small font, between the
// marker on the left and the won mark or lock on the right.
constexpr Vec2 kEntrySize{720.0f, 46.0f};
constexpr float kListWidth = 760.0f;
// The lists are placed by their middle: 420 with a width of 760 puts their left edge at 40. The
// tab positions are worked out from the same two constants, so they follow when the lists are
// moved.
constexpr float kListCentre = 420.0f;
constexpr float kEntryFont = 28.0f;
// Room kept free at the two ends of an entry: the marker's picture stands within the left 40, the
// won mark and the lock within the right 48.
constexpr float kLabelLeft = 40.0f;
constexpr float kLabelRight = 48.0f;
constexpr Vec2 kTabSize{260.0f, 56.0f};
constexpr Vec2 kVictoryPanelSize{1000.0f, 560.0f};
// A position in the options that SetDifficultyTexts fills in: 0 is easy, 1 normal, 2 hard.
constexpr int kDefaultCampaignDifficulty = 1;

// The help pages of each tutorial: what it teaches, in the order a newcomer meets it.
const std::array<std::vector<TutorialScript::Page>, 3>& TutorialPages() {
    // Built on the first call and kept, so the returned reference and views of the page texts stay
    // valid. A tutorial's place here is also its mission index, which CheckTutorials relies on.
    static const std::array<std::vector<TutorialScript::Page>, 3> pages = {{
        {{"tut1_help1", "images/campaign/Help_Select.svg"},
         {"tut1_help2", "images/campaign/Help_Move.svg"},
         {"tut1_help3", "images/campaign/Help_Attack.svg"}},
        {{"tut2_help1", "images/campaign/Help_Capture.svg"},
         {"tut2_help2", "images/campaign/Help_Income.svg"},
         {"tut2_help3", "images/campaign/Help_Recruit.svg"}},
        {{"tut3_help1", "images/campaign/Help_Harbor.svg"},
         {"tut3_help2", "images/campaign/Help_Board.svg"},
         {"tut3_help3", "images/campaign/Help_Unload.svg"}},
    }};
    return pages;
}

// Makes one row of a mission list. The returned entry only points at elements added below the
// list, so it must not be used once they are gone.
MissionEntry MakeEntry(Element& list, const std::string& name, const CampaignMission& mission,
                       int row, const TextLookup& texts) {
    MissionEntry entry;
    entry.mapName = std::string(mission.mapName);
    entry.indexOfFile = mission.index;
    // Row 0 stands at 30 and row 2 at 30 + 2 * 52 = 134 from the top of the list.
    entry.button = &AddPlaced<Button>(list, name, {0.5f, 0.0f}, {0.0f, 30.0f + kEntryHeight * row},
                                      kEntrySize, texts.GetLocalizedValue(mission.nameKey));
    Text& label = entry.button->label();
    label.fontSize = kEntryFont;
    label.align = TextAlign::Left;
    label.pivot = {0.0f, 0.5f};
    label.position = {kLabelLeft, 0.0f};
    // The negative width takes both margins, 40 + 48 = 88, off the room the button gives its
    // label.
    label.size = {-(kLabelLeft + kLabelRight), 0.0f};
    entry.won = &AddPlaced<Image>(*entry.button, "won", {1.0f, 0.5f}, {-24.0f, 0.0f},
                                  {32.0f, 32.0f}, "ui/check.svg");
    // The lock takes the same spot as the won mark. Both are switched by the refresh methods as
    // the progress changes.
    entry.lock = &AddPlaced<Image>(*entry.button, "lock", {1.0f, 0.5f}, {-24.0f, 0.0f},
                                   {32.0f, 32.0f}, "images/campaign/Campaign_Lock.svg");
    entry.marker = &AddPlaced<Image>(*entry.button, "marker", {0.0f, 0.5f}, {14.0f, 0.0f},
                                     {16.0f, 32.0f}, "images/campaign/Campaign_Marker.svg");
    // Nothing counts as won or chosen while the entry is being built. The stored progress is
    // applied by a later refresh.
    entry.won->SetVisible(false);
    entry.marker->SetVisible(false);
    // Tutorials and each side's first mission are never locked.
    entry.lock->SetVisible(!IsMissionUnlocked({}, mission.index));
    return entry;
}

}  // namespace

// Gathers the keys of the missions and of the help pages, whose texts come from tables rather than
// from literals at the call. Keys that this panel asks for directly, such as "startMission", are
// not included. The views point into static tables and stay valid.
std::vector<std::string_view> CampaignTextKeys() {
    std::vector<std::string_view> keys;
    for (const CampaignMission& mission : AllCampaignMissions()) {
        keys.insert(keys.end(), {mission.nameKey, mission.descKey, mission.objectivesKey});
    }
    for (const auto& pages : TutorialPages()) {
        for (const TutorialScript::Page& page : pages) {
            keys.push_back(page.textKey);
        }
    }
    return keys;
}

// Members are initialised in the order of their declaration, whatever this list says.
// objectivesBox therefore has to be declared before click_, as it is handed click, which click_
// then moves from. Likewise the selection panel must come before everything placed on it,
// Description before its texts, and VictoryMissionPanel before its picture and text.
CampaignPanel::CampaignPanel(Element& parent, Scheduler& scheduler, const TextLookup& texts,
                             const KeyValueStore& store, SettingsStore& settings, int side,
                             std::function<void()> click)
    : factionSelection(side),
      SelectMissionsFromCampaignPanel(parent.Add<Panel>("SelectMissionsFromCampaignPanel")),
      backdrop(SelectMissionsFromCampaignPanel.Add<Panel>("backdrop")),
      TutorialList(AddPlaced<Panel>(SelectMissionsFromCampaignPanel, "TutorialList", {0.0f, 0.0f},
                                    {kListCentre, 200.0f}, {kListWidth, 200.0f})),
      AllianceTab(AddPlaced<Button>(SelectMissionsFromCampaignPanel, "AllianceTab", {0.0f, 0.0f},
                                    {kListCentre - kListWidth / 2.0f + kTabSize.x / 2.0f, 340.0f},
                                    kTabSize, texts.GetLocalizedValue("alliance"))),
      AllianceList(AddPlaced<Panel>(SelectMissionsFromCampaignPanel, "AllianceList", {0.0f, 0.0f},
                                    {kListCentre, 620.0f}, {kListWidth, 500.0f})),
      CoalitionTab(
          AddPlaced<Button>(SelectMissionsFromCampaignPanel, "CoalitionTab", {0.0f, 0.0f},
                            {kListCentre - kListWidth / 2.0f + kTabSize.x * 1.5f + 20.0f, 340.0f},
                            kTabSize, texts.GetLocalizedValue("coalition"))),
      CoalitionList(AddPlaced<Panel>(SelectMissionsFromCampaignPanel, "CoalitionList", {0.0f, 0.0f},
                                     {kListCentre, 620.0f}, {kListWidth, 500.0f})),
      Description(AddPlaced<Panel>(SelectMissionsFromCampaignPanel, "Description", {1.0f, 0.5f},
                                   {-520.0f, -40.0f}, {960.0f, 820.0f})),
      background(AddPlaced<Image>(Description, "background", {0.5f, 0.0f}, {0.0f, 190.0f},
                                  {900.0f, 340.0f})),
      name(AddPlaced<Text>(Description, "name", {0.5f, 0.0f}, {0.0f, 400.0f}, {900.0f, 50.0f})),
      description(AddPlaced<Text>(Description, "description", {0.5f, 0.0f}, {0.0f, 530.0f},
                                  {900.0f, 200.0f})),
      objectives(AddPlaced<Text>(Description, "objectives", {0.5f, 0.0f}, {0.0f, 700.0f},
                                 {900.0f, 130.0f})),
      // Both wide enough for their longest word in any language.
      difficulty(AddPlaced<Dropdown>(SelectMissionsFromCampaignPanel, "difficulty", {1.0f, 1.0f},
                                     {-625.0f, -60.0f}, {270.0f, 56.0f})),
      ButtonStartMission(AddPlaced<Button>(SelectMissionsFromCampaignPanel, "startMission",
                                           {1.0f, 1.0f}, {-250.0f, -60.0f}, {440.0f, 64.0f},
                                           texts.GetLocalizedValue("startMission"))),
      objectivesBox(parent, click),
      // Over the end-of-match panel, as wide and a little taller, so it covers it until closed.
      VictoryMissionPanel(AddPlaced<Panel>(parent, "VictoryMissionPanel", {0.5f, 1.0f},
                                           {0.0f, -20.0f - kVictoryPanelSize.y / 2.0f},
                                           kVictoryPanelSize)),
      campaignCompleteSprites(AddPlaced<Image>(VictoryMissionPanel, "campaignCompleteSprites",
                                               {0.5f, 0.0f}, {0.0f, 175.0f}, {580.0f, 270.0f},
                                               "images/campaign/Campaign_Complete.svg")),
      victoryText(AddPlaced<Text>(VictoryMissionPanel, "text", {0.5f, 1.0f}, {0.0f, -160.0f},
                                  {kVictoryPanelSize.x - 80.0f, 130.0f})),
      scheduler_(scheduler),
      texts_(texts),
      store_(store),
      settings_(settings),
      click_(std::move(click)) {
    // Anchors at 0 and 1 tie the panel and its backdrop to the edges of their parent, so both
    // follow its size.
    SelectMissionsFromCampaignPanel.anchorMin = {0.0f, 0.0f};
    SelectMissionsFromCampaignPanel.anchorMax = {1.0f, 1.0f};
    backdrop.anchorMin = {0.0f, 0.0f};
    backdrop.anchorMax = {1.0f, 1.0f};
    SelectMissionsFromCampaignPanel.drawFrame = false;
    backdrop.color = Color{0.0f, 0.0f, 0.0f, 1.0f};
    // Puts the black fill behind the lists and the description, which are its siblings.
    backdrop.sortingOrder = -1;
    for (Button* tab : {&AllianceTab, &CoalitionTab}) {
        Image& mark =
            AddPlaced<Image>(*tab, "mark", {0.5f, 1.0f}, {0.0f, -6.0f}, {kTabSize.x - 40.0f, 8.0f},
                             "images/campaign/Campaign_Tab.svg");
        // The bar lies on top of the tab and must let the pointer through, or presses on it would
        // miss the button.
        mark.blocksPointer = false;
    }
    description.wrap = true;
    objectives.wrap = true;
    name.fontSize = 34.0f;

    // The click handlers set in BuildList keep references into these three vectors, so each is
    // filled once here and must not grow afterwards.
    BuildList(TutorialList, "tutorial", CampaignSide::tutorial, tutorialEntries);
    BuildList(AllianceList, "alliance", CampaignSide::alliance, allianceEntries);
    BuildList(CoalitionList, "coalition", CampaignSide::coalition, coalitionEntries);
    AllianceTab.onClick = [this] { PressAllianceTab(); };
    CoalitionTab.onClick = [this] { PressCoalitionTab(); };
    difficulty.SetValue(kDefaultCampaignDifficulty, false);

    // The pages are indexed without a check, so tutorials may not hold more than the three sets
    // there are. The scripts get click_, because the parameter click has already been moved from.
    for (std::size_t i = 0; i < tutorials.size(); ++i) {
        tutorials[i] = std::make_unique<TutorialScript>(
            parent, "TutorialPanel" + std::to_string(i + 1), texts, TutorialPages()[i], click_);
    }
    // A second layer of the panel's fill, so nothing of the end-of-match panel shows through.
    Panel& backing = VictoryMissionPanel.Add<Panel>("backing");
    // Stretched over the whole victory panel, drawn behind its contents and transparent to the
    // pointer, so that the picture, the text and the close button are unaffected.
    backing.anchorMin = {0.0f, 0.0f};
    backing.anchorMax = {1.0f, 1.0f};
    backing.blocksPointer = false;
    backing.sortingOrder = -1;
    victoryText.wrap = true;
    Button& close = AddPlaced<Button>(VictoryMissionPanel, "close", {0.5f, 1.0f}, {0.0f, -48.0f},
                                      {280.0f, 60.0f}, texts.GetLocalizedValue("close"));
    close.onClick = [this] { PressCloseVictoryCampaign(); };
    VictoryMissionPanel.SetVisible(false);
    SelectMissionsFromCampaignPanel.SetVisible(false);

    // With nothing stored the list stays empty, which leaves the tutorials and the first mission
    // of each side open.
    if (const std::optional<std::string> stored = settings_.ReadMissionsCompleted()) {
        missionsCompleted = SetMissionsFromString(*stored);
    }
}

CampaignPanel::~CampaignPanel() {
    // Tasks are started with this panel as their owner and use its members. They are stopped here
    // so that none resumes after the panel is gone.
    scheduler_.StopOwner(this);
}

// Fills one list with its side's missions in table order, then connects the buttons. The prefix
// and a number name the elements.
std::vector<MissionEntry>& CampaignPanel::BuildList(Element& list, const char* prefix,
                                                    CampaignSide side,
                                                    std::vector<MissionEntry>& entries) {
    int row = 0;
    for (const CampaignMission* mission : MissionsOfSide(side)) {
        // Only the name depends on this number: tutorials count from 0 ("tutorial0"), the two
        // sides from 1 ("alliance1"). The position on screen uses row, which starts at 0 for all.
        const int number = side == CampaignSide::tutorial ? row : row + 1;
        entries.push_back(MakeEntry(list, prefix + std::to_string(number), *mission, row, texts_));
        ++row;
    }
    // A second pass on purpose: the handlers capture references to the entries, and a push_back
    // that moves the vector's storage would leave earlier ones dangling. The captured this also
    // means that the panel must stay at its address.
    for (MissionEntry& entry : entries) {
        entry.button->onClick = [this, &entry] { PressLoadFileFromCampaignSelection(entry); };
    }
    return entries;
}

// ---- The mission selection panel ----------------------------------------------------------------

void CampaignPanel::SetDifficultyTexts() {
    // The order of the options is the meaning of the dropdown's value, which is passed on
    // unchanged as the computer's difficulty.
    difficulty.SetOptions({texts_.GetLocalizedValue("easy"), texts_.GetLocalizedValue("normal"),
                           texts_.GetLocalizedValue("hard")});
}

// Both lists occupy the same place, so exactly one of them may be visible.
void CampaignPanel::ShowSide(bool alliance) {
    AllianceList.SetVisible(alliance);
    CoalitionList.SetVisible(!alliance);
    // The chosen side's tab carries the bar; both stay pressable, so neither looks switched off.
    AllianceTab.Child("mark")->SetVisible(alliance);
    CoalitionTab.Child("mark")->SetVisible(!alliance);
}

// Brings the panel back to the state before a choice: the description, the difficulty and the
// start button stay hidden until a mission is picked, then the marks and locks are brought in line
// with missionsCompleted.
void CampaignPanel::RefreshPlayMissionsPanel() {
    backdrop.SetVisible(true);
    Description.SetVisible(false);
    difficulty.SetVisible(false);
    ButtonStartMission.SetVisible(false);
    for (MissionEntry& entry : tutorialEntries) {
        // Set both ways, unlike the marks of the two sides, which are only switched on. Tutorials
        // need no lock handling since they are always open.
        entry.won->SetVisible(IsMissionCompleted(missionsCompleted, entry.indexOfFile));
    }
    // The list of the side chosen in the main menu comes first; the other is one tab away.
    ShowSide(factionSelection != 1);
    RefreshForAllianceMissions();
    RefreshForCoalitionMissions();
    SetDifficultyTexts();
}

// Applies the progress to one side's entries. With 3 and 4 won, the alliance's missions 3, 4 and 5
// can be pressed and 6 onwards stay locked.
void CampaignPanel::RefreshForSideMissions(std::vector<MissionEntry>& entries) {
    for (MissionEntry& entry : entries) {
        if (IsMissionCompleted(missionsCompleted, entry.indexOfFile)) {
            entry.won->SetVisible(true);
        }
        const bool open = IsMissionUnlocked(missionsCompleted, entry.indexOfFile);
        if (open) {
            // A lock once opened stays open while the panel lives.
            entry.lock->SetVisible(false);
        }
        // This is what keeps a locked mission from being chosen: the press handler itself does not
        // look at the progress.
        entry.button->interactable = open;
    }
}

void CampaignPanel::RefreshForAllianceMissions() {
    RefreshForSideMissions(allianceEntries);
}

void CampaignPanel::RefreshForCoalitionMissions() {
    RefreshForSideMissions(coalitionEntries);
}

void CampaignPanel::PressAllianceTab() {
    click_();
    ShowSide(true);
}

void CampaignPanel::PressCoalitionTab() {
    click_();
    ShowSide(false);
}

// Handles a press on an entry of any of the three lists.
void CampaignPanel::PressLoadFileFromCampaignSelection(MissionEntry& entry) {
    // An entry without a map changes nothing, not even the marker.
    if (entry.mapName.empty()) {
        return;
    }
    // The choice is shared by all three lists, so the old marker may sit in another list than the
    // new one. Clearing them all leaves a single marker.
    for (auto* list : {&tutorialEntries, &allianceEntries, &coalitionEntries}) {
        for (MissionEntry& other : *list) {
            other.marker->SetVisible(false);
        }
    }
    PressLoadGameFromCampaignSelection(entry.mapName, entry.indexOfFile);
    entry.marker->SetVisible(true);
}

void CampaignPanel::PressLoadGameFromCampaignSelection(const std::string& mapName,
                                                       int indexOfMission) {
    // Started with this as the owner, so that the destructor can stop it.
    scheduler_.Start(LoadGameFromCampaignSelection(mapName, indexOfMission), this);
}

// The map name is taken by value, so the coroutine's frame holds its own copy and does not depend
// on the caller's string.
Task CampaignPanel::LoadGameFromCampaignSelection(std::string mapName, int indexOfMission) {
    click_();
    mapStringSelectedOnCampaign = std::move(mapName);
    // Must be set before the refresh below, which looks the mission up by this index.
    indexOfMissionSelected = indexOfMission;
    RefreshMissionSelectInformation();
    // All the work is done before this wait, and nothing follows it.
    co_await NextFrame();
}

void CampaignPanel::RefreshMissionSelectInformation() {
    SetDifficultyTexts();
    difficulty.SetVisible(true);
    ButtonStartMission.SetVisible(true);
    Description.SetVisible(true);
    const CampaignMission* mission = FindCampaignMission(indexOfMissionSelected);
    // For an index without a mission the controls above are already visible, while the picture and
    // texts keep their last contents.
    if (mission == nullptr) {
        return;
    }
    // The tutorials show no picture: their help pages have their own.
    background.image = std::string(mission->background);
    background.SetVisible(!mission->background.empty());
    name.SetText(texts_.GetLocalizedValue(mission->nameKey));
    description.SetText(texts_.GetLocalizedValue(mission->descKey));
    objectives.SetText(texts_.GetLocalizedValue(mission->objectivesKey));
}

// Copies the dropdown's value to each playing computer row, into both its data and its own
// dropdown so that the two agree. Human rows and unused rows are left alone.
void CampaignPanel::OnChangeDifficultyCampaignSettings(PlayerSlots& slots) const {
    for (SetupRow& row : slots.PlayersList) {
        if (row.info.WillPlay && !row.info.isHumanPlayer) {
            row.info.cpuDifficlty = difficulty.Value();
            row.difficulty->SetValue(difficulty.Value(), false);
        }
    }
}

// Turns the chosen mission and its map into filled player rows. Returns false when the map yields
// no player, for instance when it cannot be read; the rows have been reset and hidden by then.
bool CampaignPanel::RefreshAfterSelectionMapOnCampaign(PlayerSlots& slots, int startingCredits) {
    static const CampaignMission kUnknown{};
    const CampaignMission* found = FindCampaignMission(indexOfMissionSelected);
    // A copy, because the human's faction may be replaced below. For an unknown index the defaults
    // of CampaignMission apply: computer faction 0 in colour 3, and the human not in the last
    // slot.
    CampaignMission lineUp = found != nullptr ? *found : kUnknown;
    if (found == nullptr) {
        lineUp.humanFaction = factionSelection;
    }
    factionSelection = lineUp.humanFaction;
    // Done before the rows are filled, so that rows beyond this map's number of players stay
    // hidden.
    slots.ResetAndHideRows();

    int players = 0;
    const std::string path = std::string(kCampaignFolder) + "/" + mapStringSelectedOnCampaign;
    if (const Result<KeyValueDocument> document = store_.Open(path)) {
        // A map that opens but lacks the number counts as having no players, just like one that
        // cannot be opened.
        players = document->GetInt("numberOfPlayers").value_or(0);
    } else {
        Log::Error("The mission map \"" + path + "\" cannot be read: " + document.error());
    }
    // The loop below indexes the rows by slot, so the map's number may not exceed the rows there
    // are. A negative number is stored as 0 on the next line.
    players = std::min(players, kNumberOfSetupRows);
    slots.numberOfPlayers = std::max(players, 0);
    if (players <= 0) {
        return false;
    }
    for (int slot = 0; slot < players; ++slot) {
        SetupRow& row = slots.PlayersList[static_cast<std::size_t>(slot)];
        PlayerInfo& info = row.info;
        // The coalition plays the alliance's maps from the last start position, with the army
        // the map gives that position.
        const bool human =
            lineUp.humanTakesLastStart ? slot == players - 1 : slot < slots.numberOfHumanPlayers;
        // On a map for two with humanTakesLastStart set, slot 0 becomes the computer and slot 1
        // the human, with start position 2.
        row.row->SetVisible(true);
        info.WillPlay = true;
        info.isHumanPlayer = human;
        row.typeIcon = human ? kHumanIcon : kComputerIcon;
        // All computer players of a mission share one colour and one faction.
        info.currentColor = human ? lineUp.humanColour : lineUp.computerColour;
        info.faction = human ? factionSelection : lineUp.computerFaction;
        // The human's row keeps the difficulty it had, which is still shown in its dropdown below.
        if (!human) {
            info.cpuDifficlty = difficulty.Value();
        }
        info.currentCredits = startingCredits;
        // Slots count from 0, start positions from 1.
        info.startingPos = slot + 1;
        // No alliances in a mission: every player fights every other.
        info.team = 0;
        row.faction->SetValue(info.faction, false);
        row.difficulty->SetValue(info.cpuDifficlty, false);
    }
    return true;
}

// ---- The mission being played -------------------------------------------------------------------

void CampaignPanel::RefreshObjectives() {
    const CampaignMission* mission = FindCampaignMission(indexOfMissionSelected);
    // Without a known mission the box gets an empty text, so the objectives of an earlier mission
    // do not linger.
    objectivesBox.RefreshObjectives(
        mission != nullptr ? texts_.GetLocalizedValue(mission->objectivesKey) : std::string());
}

Task CampaignPanel::CheckTutorials() {
    co_await WaitSeconds(kTutorialDelaySeconds);
    // Read after the wait, so the mission selected at that moment counts. Only indices that are
    // also places in tutorials open a page panel: 1 opens the second, 3 opens none. The test for
    // negative values has to precede the cast.
    if (indexOfMissionSelected >= 0 &&
        indexOfMissionSelected < static_cast<int>(tutorials.size())) {
        OpenPanel(tutorials[static_cast<std::size_t>(indexOfMissionSelected)]->panel);
    }
}

// Hides every tutorial panel whether it is open or not, so the caller need not know which one was
// shown.
void CampaignPanel::CloseTutorials() {
    for (const auto& tutorial : tutorials) {
        tutorial->panel.SetVisible(false);
    }
}

// Adds the win to the list, stores the list and, at the end of a side's campaign, opens the
// victory panel.
void CampaignPanel::RecordVictory() {
    const CampaignMission* mission = FindCampaignMission(indexOfMissionSelected);
    const bool lastOfSide = mission != nullptr && (mission->index == kLastAllianceMission ||
                                                   mission->index == kLastCoalitionMission);
    // Has to be worked out before the index is added below, otherwise no win would ever count as
    // the first.
    const bool firstTime = !IsMissionCompleted(missionsCompleted, indexOfMissionSelected);
    // Repeated wins are added again, as in "3;4;4". The lookups only ask whether an index is
    // present, so duplicates do no harm.
    missionsCompleted.push_back(indexOfMissionSelected);
    // The settings store writes the whole document beside the old one and swaps it in, so a
    // crash while saving keeps the progress that was there.
    if (const Status saved = settings_.StoreMissionsCompleted(MissionsToString(missionsCompleted));
        !saved) {
        // The win stays in missionsCompleted even if saving fails, so the next mission still opens
        // in this panel. The message is kept until a later save succeeds.
        progressProblem = texts_.GetLocalizedValue("errorSaveProgress");
    } else {
        progressProblem.clear();
    }
    // Winning 11 or 27 again does not bring the panel back. lastOfSide also implies that mission
    // is not null, which the line below depends on. A failed save does not hold the panel back.
    if (lastOfSide && firstTime) {
        victoryText.SetText(texts_.GetLocalizedValue(
            mission->side == CampaignSide::coalition ? "coalitionComplete" : "allianceComplete"));
        OpenPanel(VictoryMissionPanel);
    }
}

void CampaignPanel::PressCloseVictoryCampaign() {
    click_();
    VictoryMissionPanel.SetVisible(false);
}

}  // namespace hexfront
