/*
 * Builds the turn panels inside a parent element, hidden at first, and fills them from the board
 * on request. The top panel is refreshed for the human player whose turn the board names, and the
 * hand-over shows a banner with or without a black cover behind it. Cover fades run as scheduler
 * tasks owned by the TurnPanels object, so they continue after the call that started them and end
 * with the object. The class keeps only references to its elements.
 */
#include "match/turn_panels.h"

#include <array>
#include <iterator>
#include <string>
#include <type_traits>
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
    // The range check comes before the cast, since a negative number would turn into a huge index.
    return faction >= 0 && faction < static_cast<int>(std::size(kEmblems))
               ? kEmblems[static_cast<std::size_t>(faction)]
               : std::string{};
}

// The top panel is one row: the faction's icon, the income, the credits and the turn (its word
// above its number, in a smaller text so that both fit the row's height).
constexpr float kTopPanelHeight = 80.0f;
constexpr float kTopGap = 16.0f;
constexpr float kTopIconSide = 56.0f;
constexpr float kTopIncomeWidth = 380.0f;
constexpr float kTopCreditsWidth = 220.0f;
constexpr float kTopTurnWidth = 120.0f;
// Four cells need five gaps, one before each cell and one after the last: 776 + 80 = 856.
constexpr float kTopPanelWidth =
    kTopIconSide + kTopIncomeWidth + kTopCreditsWidth + kTopTurnWidth + 5.0f * kTopGap;
constexpr float kTopFont = 28.0f;
constexpr float kTopTurnFont = 24.0f;
constexpr Vec2 kEndTurnSize{300.0f, 72.0f};

// The cells of the top panel from left to right, each as wide as `width`.
template <typename T>
T& InTopPanel(Element& panel, std::string name, int cell, float width) {
    // These widths place the cells and must agree with the widths the constructor passes in. Cell
    // 3 starts at 16 + (56 + 16) + (380 + 16) + (220 + 16) = 720 and ends at 840, one gap short of
    // the panel's right edge.
    constexpr std::array<float, 4> kWidths{kTopIconSide, kTopIncomeWidth, kTopCreditsWidth,
                                           kTopTurnWidth};
    float x = kTopGap;
    for (int c = 0; c < cell; ++c) {
        x += kWidths[static_cast<std::size_t>(c)] + kTopGap;
    }
    const float height = cell == 0 ? kTopIconSide : kTopPanelHeight - 8.0f;
    T& element = AddPlaced<T>(panel, std::move(name), {0.0f, 0.5f}, {x, 0.0f}, {width, height});
    // With the pivot on the left edge, x is where the cell begins, not its middle.
    element.pivot = {0.0f, 0.5f};
    if constexpr (std::is_same_v<T, Text>) {
        element.fontSize = cell == 3 ? kTopTurnFont : kTopFont;
    }
    return element;
}

// The task keeps references to the scheduler and the element, so both must outlive it. An element
// faded to zero is hidden only after the tween has ended.
Task FadeElement(Scheduler& scheduler, Element& element, float to, double seconds) {
    co_await TweenTo(scheduler, element.tween, element.alpha, to, seconds);
    if (to <= 0.0f) {
        element.SetVisible(false);
    }
}

}  // namespace

// Members are initialised in the order the header declares them, so a panel must be declared
// before the elements placed in it. The button captions are looked up once here, through the
// parameter, because texts_ is set last.
TurnPanels::TurnPanels(Element& parent, Scheduler& scheduler, const TextLookup& texts)
    : PlayerTopInfoPanel(AddPlaced<Panel>(parent, "PlayerTopInfoPanel", {0.5f, 0.0f}, {0.0f, 56.0f},
                                          {kTopPanelWidth, kTopPanelHeight})),
      topFaction(InTopPanel<Image>(PlayerTopInfoPanel, "faction", 0, kTopIconSide)),
      income(InTopPanel<Text>(PlayerTopInfoPanel, "income", 1, kTopIncomeWidth)),
      credits(InTopPanel<Text>(PlayerTopInfoPanel, "credits", 2, kTopCreditsWidth)),
      turn(InTopPanel<Text>(PlayerTopInfoPanel, "turn", 3, kTopTurnWidth)),
      ButtonEndTurn(
          AddPlaced<Button>(parent, "ButtonEndTurn", {1.0f, 1.0f},
                            {-16.0f - kEndTurnSize.x / 2.0f, -16.0f - kEndTurnSize.y / 2.0f},
                            kEndTurnSize, texts.GetLocalizedValue("endTurn"))),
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
    ButtonEndTurn.label().fontSize = kTopFont;
    CurrentPlayerTurnPanel.anchorMin = cover.anchorMin = {0.0f, 0.0f};
    CurrentPlayerTurnPanel.anchorMax = cover.anchorMax = {1.0f, 1.0f};
    // This container spans the whole parent and is never hidden by this class, so it must not take
    // the pointer from what lies beneath it.
    CurrentPlayerTurnPanel.blocksPointer = false;
    // The member is typed as Element, but it was added as a Panel above, which is what makes the
    // cast valid.
    static_cast<Panel&>(cover).drawFrame = false;
    cover.color = Color{0.0f, 0.0f, 0.0f, 1.0f};
    cover.SetVisible(false);
    banner.SetVisible(false);
    PlayerTopInfoPanel.SetVisible(false);
    ButtonEndTurn.SetVisible(false);
    TurnText.SetVisible(false);
}

TurnPanels::~TurnPanels() {
    // A running fade refers to the cover and the scheduler and must not resume once the panels are
    // gone.
    scheduler_.StopOwner(this);
}

void TurnPanels::ShowTopPanel(bool shown) {
    PlayerTopInfoPanel.SetVisible(shown);
}

void TurnPanels::RefreshTopPanel(const BoardRegistry& board) {
    const int player = board.currentHumanPlayerIndexTurn;
    const PlayerInfo* info = board.GetPlayerInfo(player);
    // Without a player record the panel keeps its former contents.
    if (info == nullptr) {
        return;
    }
    const std::string turnWord = texts_.GetLocalizedValue("turn");
    topFaction.image = FactionIcon(info->faction);
    // The income rule is given one less than the player number that GetPlayerInfo takes: player 2
    // is passed as 1.
    income.SetText("Credits +" + std::to_string(GetTotalCreditsToGetNextTurn(board, player - 1)) +
                   "/" + turnWord);
    credits.SetText("$ " + std::to_string(info->currentCredits));
    turn.SetText(turnWord + "\n" + std::to_string(board.turnCounter));
}

void TurnPanels::SetInfoPlayerTurnPanel(HandOver kind, const BoardRegistry& board,
                                        int playerNumber) {
    // For an unknown player the banner still opens, with the name, colour and emblem it had
    // before.
    if (const PlayerInfo* info = board.GetPlayerInfo(playerNumber)) {
        bannerName.SetText(info->playerName);
        bannerName.color = board.GetPlayerColor(playerNumber);
        bannerFaction.image = FactionIcon(info->faction);
    }
    if (kind == HandOver::covered) {
        // Made transparent before it is shown, so the black does not flash up ahead of the fade.
        cover.alpha = 0.0f;
        cover.SetVisible(true);
        scheduler_.Start(FadeElement(scheduler_, cover, 1.0f, kHandOverCoverFadeInSeconds), this);
    } else {
        cover.SetVisible(false);
    }
    // Only the covered hand-over offers the button; an open one is ended through
    // CloseHandOverBanner, which leaves the cover alone.
    startTurn.SetVisible(kind == HandOver::covered);
    OpenPanelOneSided(banner);
}

void TurnPanels::CloseHandOverBanner() {
    ClosePanelOneSided(banner);
}

bool TurnPanels::IsHandOverCoverShown() const {
    // Stays true during the fade-out too, because the cover is hidden at its end.
    return cover.IsVisible();
}

void TurnPanels::PressStartTurnOfHumanPlayer() {
    scheduler_.Start(FadeElement(scheduler_, cover, 0.0f, kHandOverCoverFadeOutSeconds), this);
    ClosePanelOneSided(banner);
}

// Changes only the words and colour; the line's visibility is left as it is.
void TurnPanels::SetTurnText(const std::string& text, Color colour) {
    TurnText.SetText(text);
    TurnText.color = colour;
}

}  // namespace hexfront
