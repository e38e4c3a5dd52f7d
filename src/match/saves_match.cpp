#include "match/saves_match.h"

#include <utility>

#include "mapdoc/board_builder.h"
#include "match/game_manager.h"
#include "match/settings/settings_store.h"
#include "rules/presentation_sink.h"
#include "ui/widgets.h"

namespace hexfront {

MatchSaves::MatchSaves(GameManager& manager, Element& parent, const KeyValueStore& store,
                       const TextLookup& texts, PresentationSink& sounds)
    : panel(parent, store, texts, SavesPanelUse::save),
      manager_(manager),
      texts_(texts),
      sounds_(sounds),
      store_(store) {
    panel.onSave = [this](const std::string& name) { return SaveAs(name); };
    panel.onClick = [this] { sounds_.PlayClickSound(); };
    panel.onRefused = [this] { sounds_.PlayNotAvailableSound(); };
}

bool MatchSaves::CanSaveNow() const {
    const MapGenerator& map = manager_.map();
    const PlayerInfo* player = map.board.GetPlayerInfo(map.board.currentHumanPlayerIndexTurn);
    return manager_.hasStartedTheGame && manager_.canChangeMap && !IsResuming() &&
           !manager_.endOfMatch.IsEndPanelOpen() && !map.sequencer.IsSequencing() &&
           map.CanDoAnyPlayerAction() && map.CanContinueStartingTurn() && player != nullptr &&
           player->WillPlay && player->isHumanPlayer;
}

SavedMatch MatchSaves::Capture() const {
    SavedMatch saved = CaptureMatch(manager_.map(), manager_.currentTypeOfGame);
    const ScenarioMap* chosen = manager_.ChosenMap();
    saved.description.mapName = chosen != nullptr ? chosen->fileName : mapName;
    saved.campaignMission = campaignMission;
    return saved;
}

std::string MatchSaves::SaveAs(const std::string& name) {
    if (!CanSaveNow()) {
        return "saveNotNow";
    }
    if (!panel.folder.Save(name, Capture())) {
        return "saveNotWritten";
    }
    return {};
}

void MatchSaves::AutosaveWhenTurnBegins() {
    // One save per turn, however often it is announced. The match controller's tasks stop
    // before its board goes, and this one works on the board.
    autosaving_.Stop();
    autosaving_ = manager_.scheduler.Start(AutosaveOnceBegun(), &manager_);
}

Task MatchSaves::AutosaveOnceBegun() {
    // The turn has begun once the turn change has run to its end and the board stands; a match
    // that ends on the way is not saved.
    co_await WaitUntil([this] {
        const MapGenerator& map = manager_.map();
        return manager_.endOfMatch.IsEndPanelOpen() || !manager_.hasStartedTheGame ||
               (manager_.canChangeMap && !map.sequencer.IsSequencing() &&
                map.CanContinueStartingTurn());
    });
    if (CanSaveNow()) {
        if (panel.folder.Autosave(Capture())) {
            ++autosaves;
        }
        KeepReplay();
    }
}

void MatchSaves::KeepReplay() {
    MapGenerator& map = manager_.map();
    // A board that hands its orders to nobody is a new one: a new match, whose replay starts
    // here.
    if (!map.orders.onOrderTaken) {
        replay = MatchReplay{Capture(), 0, {}};
        replay->start.description.savedAt = CurrentDate();
        replayPath = NextReplayPath(store_);
        map.orders.onOrderTaken = [this](const PlayerOrder& order) {
            replay->orders.push_back(order);
        };
    }
    // A replay that cannot be written is no reason to stop the match; the next turn tries again.
    (void)WriteMatchReplayFile(store_, replayPath, *replay);
}

void MatchSaves::KeepReplayOfTheEnd() {
    // Only the replay of this board: after another round or a restart its hook is gone.
    if (replay && manager_.map().orders.onOrderTaken) {
        (void)WriteMatchReplayFile(store_, replayPath, *replay);
    }
}

bool MatchSaves::HasHumanEnemyOnThisDevice() const {
    const BoardRegistry& board = manager_.map().board;
    const PlayerInfo* current = board.GetPlayerInfo(board.currentHumanPlayerIndexTurn);
    if (current == nullptr) {
        return false;
    }
    for (const PlayerInfo& other : board.playersInfo) {
        if (&other != current && other.WillPlay && other.isHumanPlayer &&
            BoardRegistry::IsMyEnemy(*current, other)) {
            return true;
        }
    }
    return false;
}

void MatchSaves::PressResume(const std::string& name) {
    if (IsResuming() || manager_.hasStartedTheGame) {
        sounds_.PlayNotAvailableSound();
        return;
    }
    resuming_ = manager_.scheduler.Start(Resume(name), &manager_);
}

void MatchSaves::RefuseResume(std::string reason) {
    problem = std::move(reason);
    if (!panel.IsOpen()) {
        panel.Open();
    }
    panel.ShowMessage("saveNotLoaded");
}

bool MatchSaves::ResumeChosenInTheMainMenu(SettingsStore& settings) {
    const int number = settings.Read(kResumeSaveNumber);
    if (number == kResumeSaveNumber.fallback) {
        return false;
    }
    (void)settings.Store(kResumeSaveNumber, kResumeSaveNumber.fallback);  // failures are logged
    const std::optional<SaveEntry> chosen = panel.folder.FindNumber(number);
    if (!chosen) {
        RefuseResume("no save numbered " + std::to_string(number) + " in " +
                     std::string(kSavesFolder));
        return false;
    }
    PressResume(chosen->name);
    return true;
}

Task MatchSaves::Resume(std::string name) {
    // Read and checked whole before anything changes.
    Result<SavedMatch> read = panel.folder.Read(name);
    if (!read) {
        RefuseResume(read.error());
        co_return;
    }
    SavedMatch saved = std::move(read).value();
    co_await WaitUntil([this] { return manager_.canChangeMap; });
    if (manager_.hasStartedTheGame) {
        co_return;
    }
    manager_.canChangeMap = false;
    MapGenerator& map = manager_.map();
    map.commands.DeselectPreviousSelectedCharacter();
    map.StopTasksOnTheBoard();
    // The chosen map's board, if any, gives way to the saved one.
    manager_.currentSlotToLoadFileSelected = -1;
    manager_.setupOptions.options = saved.options;
    BoardBuilder builder(map.board, manager_.scheduler, manager_.random, manager_.cosmetic, texts_,
                         manager_.canChangeMap);
    builder.options.currentTypeOfGame = saved.mode;
    builder.BuildLoadedDocument(saved.board);
    co_await WaitUntil([&builder] { return !builder.IsBuilding(); });

    if (Status restored = RestoreMatch(saved, map); !restored) {
        manager_.canChangeMap = true;
        RefuseResume(SavedMatchPath(name).value_or(name) + ": " + restored.error());
        co_return;
    }
    problem.clear();
    mapName = saved.description.mapName;
    campaignMission = saved.campaignMission;
    manager_.currentTypeOfGame = saved.mode;
    manager_.hasStartedTheGame = true;
    manager_.SelectScenariosPanel.SetVisible(false);
    manager_.setupOptions.ButtonShowHideMap.SetVisible(false);
    manager_.setupOptions.ButtonStartGame.SetVisible(false);
    manager_.turnPanels.ShowTopPanel(true);
    manager_.RefreshTopPanel();
    manager_.endOfMatch.ButtonScore.SetVisible(saved.mode == TypeOfGame::scenario);
    panel.Close();
    if (HasHumanEnemyOnThisDevice()) {
        // The board shows this player's sight, but only once he is the one at the screen.
        manager_.turnPanels.SetInfoPlayerTurnPanel(HandOver::covered, map.board,
                                                   map.board.currentHumanPlayerIndexTurn);
    }
    manager_.music.Start();
    manager_.canChangeMap = true;
}

}  // namespace hexfront
