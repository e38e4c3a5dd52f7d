/*
 * Drives a match by stepping a clock and records what it shows as plain data. HeadlessMatch lends
 * its scheduler, panels, screen and camera to the board controller it creates, and these note the
 * calls made on them. Each order is dispatched and the clock then runs until no task is left, so
 * waits such as glides finish before the next order. Loading a document swaps the board inside the
 * same controller, and resuming and replaying build on that.
 */
#include "turns/headless_match.h"

#include <algorithm>
#include <utility>

#include "mapdoc/board_builder.h"

namespace hexfront {

// ---- Panels ------------------------------------------------------------------------------------

void HeadlessPanels::SetTurnText(const std::string& text, Color colour) {
    turnText = text;
    turnTextColour = colour;
    turnTexts.push_back(text);
}

// Every announcement opens the banner, but only a covered hand-over raises the cover. Closing the
// banner leaves the cover up; PressStartTurnOfHumanPlayer takes both away.
void HeadlessPanels::SetInfoPlayerTurnPanel(HandOver kind, int playerNumber) {
    announcements.push_back({kind, playerNumber});
    bannerOpen = true;
    coverShown = kind == HandOver::covered;
}

void HeadlessPanels::PressStartTurnOfHumanPlayer() {
    coverShown = false;
    bannerOpen = false;
}

// Showing the panel counts as a refresh, even if it was already open; hiding it does not.
void HeadlessPanels::SetUnitsInfoPanel(bool shown) {
    unitPanelShown = shown;
    if (shown) {
        ++unitPanelRefreshes;
    }
}

void HeadlessPanels::OpenRecruitUnitsHQPanel(Location& base) {
    recruitPanel = RecruitPanel::headquarters;
    recruitPanelBase = &base;
}

void HeadlessPanels::OpenRecruitUnitsAirstripPanel(Location& base) {
    recruitPanel = RecruitPanel::airstrip;
    recruitPanelBase = &base;
}

void HeadlessPanels::OpenRecruitUnitsHarborPanel(Location& base) {
    recruitPanel = RecruitPanel::harbor;
    recruitPanelBase = &base;
}

void HeadlessPanels::CloseRecruitPanel() {
    recruitPanel = RecruitPanel::none;
    recruitPanelBase = nullptr;
}

// ---- Screen and speakers -----------------------------------------------------------------------

Task HeadlessScreen::Wait(double seconds) {
    co_await WaitSeconds(seconds);
}

// The unit itself is not moved here; the task only takes up the time, so that whoever waits on the
// handle goes on after the same delay as with a real glide.
TaskHandle HeadlessScreen::GlideUnitTo(UnitCharacter&, Vec3, double seconds) {
    return scheduler_.Start(Wait(seconds), this);
}

// The flight lasts a tenth of the factor in seconds: a factor of 5 waits 0.5 s.
TaskHandle HeadlessScreen::FireCruiseMissile(const UnitCharacter&, Vec3, float timeFactor, int) {
    return scheduler_.Start(Wait(timeFactor * 0.1), this);
}

void HeadlessScreen::ShowHealNumber(const UnitCharacter& unit, const FloatingNumber& number) {
    healNumbers.emplace_back(&unit, number.text);
}

void HeadlessScreen::PlaySelectionSound(SelectionSound sound) {
    // Indexed by the enumerator's value, so the names must keep the order of SelectionSound; a new
    // sound without a name here would read past the end.
    constexpr const char* kNames[] = {"selectInfantry", "selectCarSmall", "selectCarMedium",
                                      "selectTank", "selectPlane"};
    sounds.emplace_back(kNames[static_cast<int>(sound)]);
}

int HeadlessScreen::Count(std::string_view sound) const {
    return static_cast<int>(std::count(sounds.begin(), sounds.end(), sound));
}

void HeadlessCamera::SetCameraTarget(Vec3 target) {
    targets.push_back(target);
    position = target;
}

// ---- The match ---------------------------------------------------------------------------------

HeadlessMatch::HeadlessMatch(BoardRegistry board, const TextLookup& texts, std::uint64_t seed,
                             MatchOptions matchOptions, const ComputerSideFactory& computers,
                             MatchScreen shownOn)
    : options(matchOptions),
      random(seed),
      cosmetic(seed ^ 0x636f736d65746963ULL),
      texts_(texts),
      generator(std::make_unique<MapGenerator>(
          std::move(board),
          MatchContext{options, prices, scheduler, random, cosmetic, texts,
                       shownOn.presentation != nullptr ? *shownOn.presentation : screen,
                       shownOn.battle != nullptr ? *shownOn.battle : screen, panels, camera, screen,
                       lifetimeKills, killStore},
          computers)) {
    // The hook holds this, which stays valid because the match cannot be copied. It is set once,
    // as the controller lives on when a document replaces its board.
    generator->orders.onOrderTaken = [this](const PlayerOrder& order) {
        ordersTaken_.push_back(order);
    };
}

HeadlessMatch::~HeadlessMatch() {
    // The controller goes first, while the members it refers to still exist. Stopping the
    // remaining tasks next keeps them from outliving the panels and screen.
    generator.reset();
    scheduler.StopAll();
}

Status HeadlessMatch::LoadDocument(MapDocument document) {
    // The selection, its highlights and whatever runs on the units belong to the board that is
    // about to go.
    generator->commands.DeselectPreviousSelectedCharacter();
    generator->StopTasksOnTheBoard();
    BoardBuilder builder(generator->board, scheduler, random, cosmetic, texts_, canChangeMap_);
    builder.BuildLoadedDocument(std::move(document));
    // The builder works through tasks on the scheduler and must stay in scope while the clock
    // runs. If it is still building after kSettleFrames, 36,000 frames, the load fails.
    if (!scheduler.RunUntil([&] { return !builder.IsBuilding(); }, kSettleFrames)) {
        return Status::Failure("the board was still being built");
    }
    return Status::Ok();
}

Status HeadlessMatch::Resume(const SavedMatch& saved) {
    // The order is options, board, then the saved state, which RestoreMatch puts onto the board
    // just built.
    options = saved.options;
    if (Status built = LoadDocument(saved.board); !built) {
        return built;
    }
    return RestoreMatch(saved, *generator);
}

Status HeadlessMatch::Resume(const KeyValueStore& store, std::string_view relativePath) {
    // The file is read completely before anything is changed, so an unreadable one returns its
    // status with the match untouched.
    const Result<SavedMatch> saved = ReadSavedMatchFile(store, relativePath);
    return saved ? Resume(saved.value()) : saved.status();
}

Status HeadlessMatch::Replay(const MatchReplay& replay) {
    if (Status resumed = Resume(replay.start); !resumed) {
        return resumed;
    }
    // Stops at the first refused order, with the earlier ones already played. The number in the
    // message counts from 0.
    for (std::size_t i = 0; i < replay.orders.size(); ++i) {
        if (!Give(replay.orders[i])) {
            return Status::Failure("order " + std::to_string(i) +
                                   " of the replay was refused: it is not this match's");
        }
    }
    return Status::Ok();
}

SavedMatch HeadlessMatch::Capture() const {
    return CaptureMatch(*generator);
}

// Numbers outside the range are clamped, so 0 fills slot 1. Filling slot 5 of a list of two adds
// slots 3 and 4 with their default values. The reference points into the list, so a later call
// that makes it grow can invalidate it.
PlayerInfo& HeadlessMatch::Slot(int number, bool human, int team) {
    std::vector<PlayerInfo>& slots = generator->board.playersInfo;
    const auto size = static_cast<std::size_t>(std::clamp(number, 1, kMaxPlayerStartPositions));
    if (slots.size() < size) {
        slots.resize(size);
    }
    PlayerInfo& slot = slots[size - 1];
    slot.WillPlay = true;
    slot.isHumanPlayer = human;
    slot.team = team;
    return slot;
}

bool HeadlessMatch::Start(const std::vector<std::string>& setupRowNames) {
    MatchStartSetup setup;
    setup.setupRowNames = setupRowNames;
    generator->StartMatch(setup);
    return Settle();
}

// The answer tells only whether the order was taken, not whether the board came to rest; call
// Settle to learn that. The clock runs after a refused order too.
bool HeadlessMatch::Give(const PlayerOrder& order) {
    const bool taken = generator->Dispatch(order);
    Settle();
    return taken;
}

// RunUntil gives no value when the frame limit is reached first, which becomes false here. Every
// task on the scheduler counts, including the screen's waits.
bool HeadlessMatch::Settle(int maxFrames) {
    return scheduler.RunUntil([this] { return scheduler.RunningCount() == 0; }, maxFrames)
        .has_value();
}

}  // namespace hexfront
