#pragma once
// A match without a screen: the board controller with its panels, screen, speakers and camera
// kept as plain data, on a clock that the driver steps. Tests and simulations build a board (or
// load a map document), fill the player slots, start the match, then play it order by order
// and step the clock until the board is quiet again.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "mapdoc/map_document.h"
#include "model/board_registry.h"
#include "model/unit_prices.h"
#include "platform/random.h"
#include "platform/result.h"
#include "platform/task.h"
#include "rules/battle_sink.h"
#include "rules/match_options.h"
#include "rules/presentation_sink.h"
#include "turns/map_generator.h"
#include "turns/match_replay.h"
#include "turns/saved_match.h"

namespace hexfront {

class TextLookup;

// The panels' state as the player would see it.
class HeadlessPanels : public MatchPanels {
  public:
    enum class RecruitPanel { none, headquarters, airstrip, harbor };

    bool IsScorePanelOpen() const override { return false; }
    void RefreshScorePanel() override {}
    void RefreshUnitsInfoPanel() override { ++unitPanelRefreshes; }
    void RefreshTopPanel() override { ++topPanelRefreshes; }
    void ShowEndTurnButton(bool shown) override { endTurnButtonShown = shown; }
    bool IsEndTurnButtonShown() const override { return endTurnButtonShown; }
    void ShowTurnText(bool shown) override { turnTextShown = shown; }
    void SetTurnText(const std::string& text, Color colour) override;
    void SetInfoPlayerTurnPanel(HandOver kind, int playerNumber) override;
    void CloseHandOverBanner() override { bannerOpen = false; }
    void SetUnitsInfoPanel(bool shown) override;
    void OpenRecruitUnitsHQPanel(Location& base) override;
    void OpenRecruitUnitsAirstripPanel(Location& base) override;
    void OpenRecruitUnitsHarborPanel(Location& base) override;
    bool IsRecruitPanelOpen() const override { return recruitPanel != RecruitPanel::none; }
    void CloseRecruitPanel() override;
    void ToggleOptionsPanel() override { optionsPanelOpen = !optionsPanelOpen; }
    void SetDefeat() override { ++defeats; }
    void SetVictory() override { ++victories; }
    void HideOneLineTooltip() override { ++tooltipHides; }
    bool IsHandOverCoverShown() const override { return coverShown; }
    void PressStartTurnOfHumanPlayer() override;

    struct Announcement {
        HandOver kind;
        int player;
    };

    bool endTurnButtonShown = false;
    bool turnTextShown = false;
    std::string turnText;
    Color turnTextColour{};
    std::vector<std::string> turnTexts;  // every computer turn's line, in order
    std::vector<Announcement> announcements;
    bool bannerOpen = false;
    bool coverShown = false;
    bool unitPanelShown = false;
    int unitPanelRefreshes = 0;
    int topPanelRefreshes = 0;
    RecruitPanel recruitPanel = RecruitPanel::none;
    const Location* recruitPanelBase = nullptr;
    bool optionsPanelOpen = false;
    int defeats = 0;
    int victories = 0;
    int tooltipHides = 0;
};

// The screen and the speakers: glides and missile flights take their time on the clock; every
// sound is kept by name, in order.
class HeadlessScreen : public PresentationSink, public BattleSink, public CommandSounds {
  public:
    explicit HeadlessScreen(Scheduler& scheduler) : scheduler_(scheduler) {}

    TaskHandle GlideUnitTo(UnitCharacter& unit, Vec3 position, double seconds) override;
    void SetMovingAnimation(UnitCharacter&, bool) override {}
    void SetMovingSounds(UnitCharacter&, MovingSound) override {}
    void SetUnitSprites(UnitCharacter&) override {}
    void RefreshActionPointsDisplay(UnitCharacter&) override {}
    void HideOrderPanels() override {}
    void PlayRadarDetectionSound() override { sounds.emplace_back("radarDetection"); }
    void PlayClickSound() override { sounds.emplace_back("click"); }
    void PlayNotAvailableSound() override { sounds.emplace_back("notAvailable"); }
    void PlayOutOfAmmoSound() override { sounds.emplace_back("outOfAmmo"); }

    void PlayEffect(PoolEffect, HexPoint, float) override {}
    void PlaySound(BattleSound) override { sounds.emplace_back("battle"); }
    void ShowHitNumber(const UnitCharacter&, const FloatingNumber&) override {}
    void ShowHealNumber(const UnitCharacter& unit, const FloatingNumber& number) override;
    void PlayFigureState(UnitCharacter&, int, std::string_view) override {}
    void ShowMuzzleFlash(UnitCharacter&) override {}
    TaskHandle FireCruiseMissile(const UnitCharacter&, Vec3, float timeFactor, int) override;
    void PlayRepairAnimation(UnitCharacter&, std::string_view) override {}
    void SetRoadTiles() override {}

    void PlaySelectionSound(SelectionSound sound) override;

    // How many times a sound was played since the last `sounds.clear()`.
    int Count(std::string_view sound) const;

    std::vector<std::string> sounds;
    // Every heal number shown: the unit and the amount.
    std::vector<std::pair<const UnitCharacter*, std::string>> healNumbers;

  private:
    static Task Wait(double seconds);
    Scheduler& scheduler_;
};

class HeadlessCamera : public TurnCamera {
  public:
    Vec3 CameraPosition() const override { return position; }
    // The headless camera is where it is sent at once.
    void SetCameraTarget(Vec3 target) override;

    Vec3 position{};
    std::vector<Vec3> targets;
};

class HeadlessKillStore : public KillCounterStore {
  public:
    void StoreKillCounter(LifetimeKillCounter, int) override {}
};

// A real screen for the match's pictures and battle effects, in place of the headless one.
struct MatchScreen {
    PresentationSink* presentation = nullptr;
    BattleSink* battle = nullptr;
};

class HeadlessMatch {
  public:
    // Frames the driver steps at most while it waits for the board to be quiet.
    static constexpr int kSettleFrames = 60 * 600;

    // The board may be empty when a map document is loaded afterwards. The board controller
    // makes its computer players with `computers`; without it they do nothing. The match shows
    // on `shownOn` where it names a screen, else on the headless one.
    HeadlessMatch(BoardRegistry board, const TextLookup& texts, std::uint64_t seed,
                  MatchOptions options = {}, const ComputerSideFactory& computers = {},
                  MatchScreen shownOn = {});
    ~HeadlessMatch();
    HeadlessMatch(const HeadlessMatch&) = delete;
    HeadlessMatch& operator=(const HeadlessMatch&) = delete;

    // Replaces the board by the one the document describes; the player slots stay.
    Status LoadDocument(MapDocument document);
    // Replaces the board and the match by the saved one, which goes on where it was saved: at a
    // human's turn, or with the turn change between two computer turns, which then runs as the
    // driver steps the clock. A board that cannot be built is refused.
    Status Resume(const SavedMatch& saved);
    // Reads the saved match at that path of the store and resumes it; a document refused leaves
    // the match as it was.
    Status Resume(const KeyValueStore& store, std::string_view relativePath);
    // Plays a replay: its starting match, then each of its orders with the clock run until the
    // board is quiet. An order the match refuses means the replay is not this match's.
    Status Replay(const MatchReplay& replay);
    // The match as it stands, for a save; only sound at a human's turn or between computer
    // turns.
    SavedMatch Capture() const;

    // Fills slot `number` (1-8), growing the slot list; the slot plays.
    PlayerInfo& Slot(int number, bool human, int team = 0);

    // The match-start steps, then the clock runs until the first human may act.
    bool Start(const std::vector<std::string>& setupRowNames = {});

    // An order, then the clock runs until the board is quiet; false when the match refused it.
    bool Give(const PlayerOrder& order);
    bool Click(HexPoint p) { return Give(PlayerOrder::ClickCell(p)); }
    bool Press(ActionButton button) { return Give(PlayerOrder::Press(button)); }
    bool EndTurn() { return Give(PlayerOrder::Of(PlayerOrderKind::nextTurn)); }
    // Runs the clock until no task is left; false when it did not come to rest.
    bool Settle(int maxFrames = kSettleFrames);

    // The orders the match took, in order.
    const std::vector<PlayerOrder>& OrdersTaken() const { return ordersTaken_; }

    BoardRegistry& board() { return generator->board; }
    MapGenerator& map() { return *generator; }
    const ActionMenu& menu() const { return generator->commands.Unit_Action_Options; }

    Scheduler scheduler;
    MatchOptions options;
    UnitPrices prices;
    GameRandom random;
    GameRandom cosmetic;
    HeadlessPanels panels;
    HeadlessScreen screen{scheduler};
    HeadlessCamera camera;
    HeadlessKillStore killStore;
    LifetimeKills lifetimeKills;

  private:
    const TextLookup& texts_;
    std::vector<PlayerOrder> ordersTaken_;
    bool canChangeMap_ = true;

  public:
    std::unique_ptr<MapGenerator> generator;
};

}  // namespace hexfront
