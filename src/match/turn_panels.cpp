#include "match/turn_panels.h"

#include <iterator>
#include <string>
#include <utility>

#include "match/placed.h"
#include "model/board_registry.h"
#include "platform/task.h"
#include "platform/text_lookup.h"
#include "platform/tween.h"
#include "rules/income.h"
#include "ui/panel_animation.h"
#include "ui/widgets.h"

namespace hexfront {

namespace {

// The faction's emblem by faction number (Germany, USA, Soviet); none for another number.
std::string FactionIcon(int faction) {
    constexpr const char* kEmblems[] = {"ui/match/Faction_Germany.svg", "ui/match/Faction_USA.svg",
                                        "ui/match/Faction_Soviet.svg"};
    return faction >= 0 && faction < static_cast<int>(std::size(kEmblems))
               ? kEmblems[static_cast<std::size_t>(faction)]
               : std::string{};
}

Task FadeElement(Scheduler& scheduler, Element& element, float to, double seconds) {
    co_await TweenTo(scheduler, element.tween, element.alpha, to, seconds);
    if (to <= 0.0f) {
        element.SetVisible(false);
    }
}

}  // namespace

TurnPanels::TurnPanels(Element& parent, Scheduler& scheduler, const TextLookup& texts)
    : PlayerTopInfoPanel(AddPlaced<Panel>(parent, "PlayerTopInfoPanel", {0.5f, 0.0f}, {0.0f, 40.0f},
                                          {720.0f, 72.0f})),
      topFaction(
          AddPlaced<Image>(PlayerTopInfoPanel, "faction", {0.05f, 0.5f}, {}, {56.0f, 56.0f})),
      income(AddPlaced<Text>(PlayerTopInfoPanel, "income", {0.3f, 0.5f}, {}, {240.0f, 56.0f})),
      credits(AddPlaced<Text>(PlayerTopInfoPanel, "credits", {0.62f, 0.5f}, {}, {180.0f, 56.0f})),
      turn(AddPlaced<Text>(PlayerTopInfoPanel, "turn", {0.88f, 0.5f}, {}, {120.0f, 64.0f})),
      ButtonEndTurn(AddPlaced<Button>(parent, "ButtonEndTurn", {1.0f, 1.0f}, {-120.0f, -60.0f},
                                      {200.0f, 72.0f}, texts.GetLocalizedValue("endTurn"))),
      TurnText(AddPlaced<Text>(parent, "TurnText", {0.5f, 0.0f}, {0.0f, 130.0f}, {720.0f, 48.0f})),
      CurrentPlayerTurnPanel(parent.Add("CurrentPlayerTurnPanel")),
      cover(CurrentPlayerTurnPanel.Add<Panel>("cover")),
      banner(
          AddPlaced<Panel>(CurrentPlayerTurnPanel, "banner", {0.5f, 0.5f}, {}, {900.0f, 200.0f})),
      bannerName(AddPlaced<Text>(banner, "name", {0.5f, 0.35f}, {}, {700.0f, 72.0f})),
      bannerFaction(AddPlaced<Image>(banner, "faction", {0.08f, 0.5f}, {}, {96.0f, 96.0f})),
      startTurn(AddPlaced<Button>(banner, "startTurn", {0.5f, 0.8f}, {}, {240.0f, 56.0f},
                                  texts.GetLocalizedValue("startTurn"))),
      scheduler_(scheduler),
      texts_(texts) {
    CurrentPlayerTurnPanel.anchorMin = cover.anchorMin = {0.0f, 0.0f};
    CurrentPlayerTurnPanel.anchorMax = cover.anchorMax = {1.0f, 1.0f};
    CurrentPlayerTurnPanel.blocksPointer = false;
    static_cast<Panel&>(cover).drawFrame = false;
    cover.color = Color{0.0f, 0.0f, 0.0f, 1.0f};
    cover.SetVisible(false);
    banner.SetVisible(false);
    PlayerTopInfoPanel.SetVisible(false);
    ButtonEndTurn.SetVisible(false);
    TurnText.SetVisible(false);
}

TurnPanels::~TurnPanels() {
    scheduler_.StopOwner(this);
}

void TurnPanels::ShowTopPanel(bool shown) {
    PlayerTopInfoPanel.SetVisible(shown);
}

void TurnPanels::RefreshTopPanel(const BoardRegistry& board) {
    const int player = board.currentHumanPlayerIndexTurn;
    const PlayerInfo* info = board.GetPlayerInfo(player);
    if (info == nullptr) {
        return;
    }
    const std::string turnWord = texts_.GetLocalizedValue("turn");
    topFaction.image = FactionIcon(info->faction);
    income.SetText("Credits +" + std::to_string(GetTotalCreditsToGetNextTurn(board, player - 1)) +
                   "/" + turnWord);
    credits.SetText("$ " + std::to_string(info->currentCredits));
    turn.SetText(turnWord + "\n" + std::to_string(board.turnCounter));
}

void TurnPanels::SetInfoPlayerTurnPanel(HandOver kind, const BoardRegistry& board,
                                        int playerNumber) {
    if (const PlayerInfo* info = board.GetPlayerInfo(playerNumber)) {
        bannerName.SetText(info->playerName);
        bannerName.color = board.GetPlayerColor(playerNumber);
        bannerFaction.image = FactionIcon(info->faction);
    }
    if (kind == HandOver::covered) {
        cover.alpha = 0.0f;
        cover.SetVisible(true);
        scheduler_.Start(FadeElement(scheduler_, cover, 1.0f, kHandOverCoverFadeInSeconds), this);
    } else {
        cover.SetVisible(false);
    }
    startTurn.SetVisible(kind == HandOver::covered);
    OpenPanelOneSided(banner);
}

void TurnPanels::CloseHandOverBanner() {
    ClosePanelOneSided(banner);
}

bool TurnPanels::IsHandOverCoverShown() const {
    return cover.IsVisible();
}

void TurnPanels::PressStartTurnOfHumanPlayer() {
    scheduler_.Start(FadeElement(scheduler_, cover, 0.0f, kHandOverCoverFadeOutSeconds), this);
    ClosePanelOneSided(banner);
}

void TurnPanels::SetTurnText(const std::string& text, Color colour) {
    TurnText.SetText(text);
    TurnText.color = colour;
}

}  // namespace hexfront
