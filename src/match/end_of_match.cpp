/*
 * Shows how a match ended and maintains the score table. Victory and defeat meet in ShowOutcome,
 * which opens the panel, sets title and pictures, starts a delayed fanfare on a win, fills the
 * table and picks the exit buttons for the mode. The constructor builds the score rows under fixed
 * names and each refresh finds them again by those names, so the two must agree. The table also
 * toggles on its own through isDisplayingScores. The fanfare is a scheduler task owned by this
 * object, and the destructor stops it.
 */
#include "match/end_of_match.h"

#include <string>
#include <utility>

#include "match/placed.h"
#include "match/settings/display_audio.h"
#include "model/board_registry.h"
#include "platform/task.h"
#include "platform/text_lookup.h"
#include "ui/panel_animation.h"
#include "ui/widgets.h"

namespace hexfront {

namespace {

constexpr const char* kVictoryImage = "ui/match/Mission_Victory.svg";
constexpr const char* kDefeatImage = "ui/match/Mission_Defeat.svg";
constexpr float kScoreRowHeight = 40.0f;
// The end panel stands in the lower half of the screen, under the score table that opens with
// it; its three exits side by side, each wide enough for its longest name on two lines.
constexpr Vec2 kExitButtonSize{300.0f, 80.0f};
// The width has to hold three exits centred at 1/6, 1/2 and 5/6: at 1000 the centres lie about 333
// apart, which leaves some 33 between buttons 300 wide.
constexpr Vec2 kEndPanelSize{1000.0f, 440.0f};
constexpr Vec2 kScoreButtonSize{240.0f, 56.0f};
constexpr float kButtonFont = 28.0f;

// The coroutine keeps a reference and a view across the wait, so the audio object and the
// characters of the name must still exist when it resumes. The names passed in are string
// literals, which do.
Task PlayFanfare(AudioPlayback& audio, std::string_view fanfare) {
    co_await WaitSeconds(kFanfareDelaySeconds);
    audio.Play(fanfare, false);
}

}  // namespace

// The title, pictures and exits are children of MissionEndStatusPanel, so that member has to stay
// declared before them. The score table and its button hang on parent instead and show or hide
// independently of the end panel.
EndOfMatch::EndOfMatch(Element& parent, Scheduler& scheduler, const TextLookup& texts,
                       AudioPlayback& audio, EndOfMatchExits exits)
    : MissionEndStatusPanel(AddPlaced<Panel>(parent, "MissionEndStatusPanel", {0.5f, 1.0f},
                                             {0.0f, -40.0f - kEndPanelSize.y / 2.0f},
                                             kEndPanelSize)),
      title(AddPlaced<Text>(MissionEndStatusPanel, "title", {0.5f, 0.0f}, {0.0f, 48.0f},
                            {kEndPanelSize.x - 80.0f, 64.0f})),
      status0(AddPlaced<Image>(MissionEndStatusPanel, "status0", {0.0f, 0.5f}, {80.0f, 0.0f},
                               {120.0f, 120.0f})),
      status1(AddPlaced<Image>(MissionEndStatusPanel, "status1", {1.0f, 0.5f}, {-80.0f, 0.0f},
                               {120.0f, 120.0f})),
      first(AddPlaced<Button>(MissionEndStatusPanel, "first", {1.0f / 6.0f, 1.0f}, {0.0f, -64.0f},
                              kExitButtonSize)),
      second(AddPlaced<Button>(MissionEndStatusPanel, "second", {0.5f, 1.0f}, {0.0f, -64.0f},
                               kExitButtonSize)),
      third(AddPlaced<Button>(MissionEndStatusPanel, "third", {5.0f / 6.0f, 1.0f}, {0.0f, -64.0f},
                              kExitButtonSize)),
      ScorePanelToDisplay(AddPlaced<Panel>(parent, "ScorePanelToDisplay", {1.0f, 0.0f},
                                           {-220.0f, 260.0f}, {420.0f, 380.0f})),
      ButtonScore(AddPlaced<Button>(parent, "ButtonScore", {1.0f, 0.0f},
                                    {-16.0f - kScoreButtonSize.x / 2.0f, 40.0f}, kScoreButtonSize)),
      scheduler_(scheduler),
      texts_(texts),
      audio_(audio) {
    for (Button* exit : {&first, &second, &third}) {
        exit->label().fontSize = kButtonFont;
        exit->label().wrap = true;
    }
    first.label().SetText(texts.GetLocalizedValue("anotherRound"));
    first.onClick = std::move(exits.anotherRound);
    second.label().SetText(texts.GetLocalizedValue("returnToMissions"));
    second.onClick = std::move(exits.returnToMissions);
    third.label().SetText(texts.GetLocalizedValue("exitToMainMenu"));
    third.onClick = std::move(exits.exitToMainMenu);
    MissionEndStatusPanel.SetVisible(false);

    // Row centres run from 40 for slot 0 to 320 for slot 7, so the last row ends at 340 inside the
    // panel's height of 380. More slots would need a taller panel.
    for (int slot = 0; slot < 8; ++slot) {
        Element& row = AddPlaced<Element>(
            ScorePanelToDisplay, "ScoreRow" + std::to_string(slot), {0.5f, 0.0f},
            {0.0f, 40.0f + kScoreRowHeight * static_cast<float>(slot)}, {400.0f, kScoreRowHeight});
        AddPlaced<Text>(row, "name", {0.0f, 0.5f}, {110.0f, 0.0f}, {220.0f, kScoreRowHeight})
            .fontSize = kButtonFont;
        AddPlaced<Text>(row, "kills", {0.7f, 0.5f}, {}, {60.0f, kScoreRowHeight});
        AddPlaced<Text>(row, "losses", {0.9f, 0.5f}, {}, {60.0f, kScoreRowHeight});
    }
    ScorePanelToDisplay.SetVisible(false);
    // The label stands left of the arrow.
    Text& scoreLabel = ButtonScore.label();
    scoreLabel.SetText(texts.GetLocalizedValue("score"));
    scoreLabel.fontSize = kButtonFont;
    scoreLabel.pivot = {0.0f, 0.5f};
    scoreLabel.position = {16.0f, 0.0f};
    scoreLabel.size = {-56.0f, 0.0f};
    AddPlaced<Image>(ButtonScore, "arrow", {1.0f, 0.5f}, {-24.0f, 0.0f}, {16.0f, 16.0f},
                     "ui/arrow_down.svg");
    ButtonScore.SetVisible(false);
}

bool EndOfMatch::IsEndPanelOpen() const {
    return MissionEndStatusPanel.IsVisible();
}

// The fanfare was started with this as its owner, so the same pointer finds it here. The scheduler
// has to outlive this object.
EndOfMatch::~EndOfMatch() {
    scheduler_.StopOwner(this);
}

// The score table is not a child of this panel and keeps its current state.
void EndOfMatch::CloseEndPanel() {
    ClosePanel(MissionEndStatusPanel);
}

void EndOfMatch::SetVictory(TypeOfGame mode, const BoardRegistry& board) {
    ShowOutcome(true, mode, board);
}

void EndOfMatch::SetDefeat(TypeOfGame mode, const BoardRegistry& board) {
    ShowOutcome(false, mode, board);
}

void EndOfMatch::ShowOutcome(bool victory, TypeOfGame mode, const BoardRegistry& board) {
    // A panel that already shows is not opened a second time; its title, pictures and buttons are
    // still updated below.
    if (!MissionEndStatusPanel.IsVisible()) {
        OpenPanel(MissionEndStatusPanel);
    }
    title.SetText(texts_.GetLocalizedValue(victory ? "missionCompleted" : "missionFailed"));
    status0.image = status1.image = victory ? kVictoryImage : kDefeatImage;
    // The fanfare is slot 1's, whoever won: on a shared screen it is the first player's match.
    if (victory && !board.playersInfo.empty()) {
        const int faction = board.playersInfo.front().faction;
        // The faction indexes the fanfare table, so anything outside 0 to 2 plays nothing instead
        // of reading past its end.
        if (faction >= 0 && faction < static_cast<int>(std::size(kVictoryFanfares))) {
            scheduler_.Start(PlayFanfare(audio_, kVictoryFanfares[faction]), this);
        }
    }
    ShowScorePanel(board);
    const bool campaign = mode == TypeOfGame::campaign;
    first.SetVisible(!campaign);
    second.SetVisible(campaign);
    third.SetVisible(!campaign);
}

// Relies on isDisplayingScores, which the two methods below set together with the visibility;
// showing the table by another route would make the next press go the wrong way.
void EndOfMatch::PressScoreButton(const BoardRegistry& board) {
    if (isDisplayingScores) {
        HideScorePanel();
    } else {
        ShowScorePanel(board);
    }
}

// Refills the rows on each opening, so the figures are those of the board at that moment. The
// arrow angle is only stored.
void EndOfMatch::ShowScorePanel(const BoardRegistry& board) {
    scoreArrowRotation = kScoreArrowOpen;
    ScorePanelToDisplay.SetVisible(true);
    RefreshScorePanel(board);
    isDisplayingScores = true;
}

void EndOfMatch::HideScorePanel() {
    scoreArrowRotation = 0.0f;
    ScorePanelToDisplay.SetVisible(false);
    isDisplayingScores = false;
}

void EndOfMatch::RefreshScorePanel(const BoardRegistry& board) {
    // Everything is hidden first, so rows beyond the current number of slots do not keep showing
    // old players.
    for (const auto& child : ScorePanelToDisplay.Children()) {
        child->SetVisible(false);
    }
    for (std::size_t i = 0; i < board.playersInfo.size(); ++i) {
        Element* row = ScorePanelToDisplay.Child("ScoreRow" + std::to_string(i));
        // Rows exist for eight slots; a ninth entry finds none and ends the loop.
        if (row == nullptr) {
            break;
        }
        const PlayerInfo& player = board.playersInfo[i];
        // The casts and the unchecked lookups depend on the constructor having given each row Text
        // children with exactly these names.
        auto& name = static_cast<Text&>(*row->Child("name"));
        name.SetText(player.playerName);
        // Player numbers count from 1 while the slots count from 0, so slot 0 takes the colour of
        // player 1.
        name.color = board.GetPlayerColor(static_cast<int>(i) + 1);
        static_cast<Text&>(*row->Child("kills")).SetText(std::to_string(player.kills));
        static_cast<Text&>(*row->Child("losses")).SetText(std::to_string(player.losses));
        // A slot that does not play leaves a gap, because the rows keep their fixed places.
        row->SetVisible(player.WillPlay);
    }
}

}  // namespace hexfront
