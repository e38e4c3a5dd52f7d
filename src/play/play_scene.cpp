/*
 * Builds the backdrop, options screen, exit question and black cover, then in Start hosts either a
 * match or the map editor as the settings say. At most one of scenario_ and editor_ is set, and
 * both are null until Start, so the input handlers test them first. PlayScenario passes each
 * frame's time to the match, and input goes to whichever host exists, but only while the options
 * are closed. The options panel calls back through the private OptionsSceneHooks, and its view
 * holds the flags that the buttons and the exit question follow.
 */
#include "play/play_scene.h"

#include <utility>

#include "frontend/builtin_documents.h"
#include "frontend/main_menu_scene.h"
#include "match/settings/settings_readers.h"
#include "platform/log.h"
#include "platform/tween.h"
#include "ui/panel_animation.h"
#include "ui/theme.h"

namespace hexfront {
namespace {

constexpr const char* kBackgroundPicture = "images/menu_background.svg";

}  // namespace

// options_ is handed settings_ and fields_, so both must stay declared before it in the class. It
// also gets this scene as its hooks while the scene is still being built.
PlayScene::PlayScene(FrontendContext& context, std::optional<std::string> scenarioMap)
    : Scene(context),
      scenarioMap_(std::move(scenarioMap)),
      settings_(context.settings),
      options_(OptionsScene::PlayScene, settings_, fields_, display_, *this) {
    Element& root = ui_.root();
    background_ = &root.Add<Image>("background", kBackgroundPicture);
    Fill(*background_);
    // The picture fills the screen; if it blocked the pointer, presses meant for the board would
    // stop here and not reach OnUnusedInput.
    background_->blocksPointer = false;
    // Darker than the menu: the board lies here once a map is chosen.
    background_->color = {0.55f, 0.58f, 0.56f, 1.0f};
    // The match's panels are put at -1, so -2 keeps the picture beneath them as well as beneath
    // the scene's own panels.
    background_->sortingOrder = -2;
    optionsScreen_ =
        std::make_unique<OptionsScreen>(root, texts_, options_, fields_, OptionsScene::PlayScene);
    optionsScreen_->onClose = [this] { PressCloseOptions(); };
    Button& leave = AddMenuButton(optionsScreen_->footer(), texts_, "leaveMatch", "exitToMainMenu",
                                  {look::kButtonWidth * 0.7f, look::kButtonHeight},
                                  [this] { PressExitToMainMenu(); });
    Place(leave, {0.0f, 0.5f}, {0.0f, 0.5f}, {}, leave.size);
    saveMatch_ = &AddMenuButton(optionsScreen_->footer(), texts_, "optionsSaveMatch", "saveMatch",
                                {look::kButtonWidth * 0.7f, look::kButtonHeight},
                                [this] { options_.PressSaves(); });
    Place(*saveMatch_, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, saveMatch_->size);
    // Hidden until PressOptions copies the current flag from options_.view; the two mission
    // buttons below work the same way.
    saveMatch_->SetVisible(false);
    const Vec2 corner{460.0f, 76.0f};
    restartMission_ =
        &AddMenuButton(optionsScreen_->panel(), texts_, "optionsRestartMission", "restartMission",
                       corner, [this] { options_.PressRestartMission(); });
    Place(*restartMission_, {0.0f, 0.0f}, {0.0f, 0.0f}, {40.0f, 24.0f}, corner);
    returnToMissions_ = &AddMenuButton(optionsScreen_->panel(), texts_, "optionsReturnToMissions",
                                       "returnToMissions", corner,
                                       [this] { options_.PressReturnToMissionsSelected(); });
    Place(*returnToMissions_, {1.0f, 0.0f}, {1.0f, 0.0f}, {-40.0f, 24.0f}, corner);
    for (Button* action : {restartMission_, returnToMissions_}) {
        action->label().fontSize = Theme{}.fontSmall;
        action->SetVisible(false);
    }
    BuildExitQuestion(root);
    cover_ = &root.Add<Backdrop>("cover", Color{0.0f, 0.0f, 0.0f, 1.0f});
    Fill(*cover_);
}

void PlayScene::BuildExitQuestion(Element& root) {
    exitQuestion_ = &AddPanel(root, "exitMatchPanel", {980.0f, 420.0f});
    Text& question = AddText(*exitQuestion_, &texts_, "question", "exitMatchQuestion",
                             Theme{}.fontHeading, {860.0f, 180.0f});
    Place(question, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 48.0f}, question.size);
    question.wrap = true;
    const Vec2 size{380.0f, look::kButtonHeight};
    Button& yes = AddMenuButton(*exitQuestion_, texts_, "exitMatchYes", "yes", size,
                                [this] { PressExitMatchYes(); });
    // Yes hangs by its right edge and No by its left, each half of kGap from the panel's middle,
    // so the pair stays centred with exactly one kGap between. Two widths of 380 leave 220 of the
    // panel's 980 for that gap and the margins.
    Place(yes, {0.5f, 1.0f}, {1.0f, 1.0f}, {-look::kGap * 0.5f, -48.0f}, size);
    Button& no = AddMenuButton(*exitQuestion_, texts_, "exitMatchNo", "no", size,
                               [this] { PressExitMatchNo(); });
    Place(no, {0.5f, 1.0f}, {0.0f, 1.0f}, {look::kGap * 0.5f, -48.0f}, size);
    exitQuestion_->SetVisible(false);
}

// Both key groups are loaded before the mode is tested, and the language is set before HostMatch
// hands it to the match.
void PlayScene::Start() {
    LoadSettingsKeys(settings_, kPlaySceneKeys, fields_);
    fields_.language = StartLanguage(settings_);
    optionsScreen_->RefreshLanguageNames();
    LoadSettingsKeys(settings_, kModeKeys, fields_);
    ApplyPlaySceneSettings(fields_, display_);
    // A map from the command line wins over the stored mode: with scenarioMap_ set and typeOfGame
    // at kModeMapEditor, both tests fail on scenarioMap_ and the last branch hosts a scenario
    // without logging an error.
    if (!scenarioMap_ && fields_.typeOfGame == kModeMapEditor) {
        // The board lies where the backdrop was.
        background_->SetVisible(false);
        editor_ = std::make_unique<EditorHost>(context_, texts_, scheduler_, ui_.root());
    } else if (!scenarioMap_ && fields_.typeOfGame == kModeCampaign) {
        HostMatch(TypeOfGame::campaign);
    } else {
        if (!scenarioMap_ && fields_.typeOfGame != kModeScenario) {
            Log::Error("The settings ask for an unknown kind of game (" +
                       std::to_string(fields_.typeOfGame) + "); the scenario list opens instead");
        }
        HostMatch(TypeOfGame::scenario);
    }
    scheduler_.Start(RevealScene());
}

void PlayScene::HostMatch(TypeOfGame mode) {
    if (scenarioMap_) {
        // Straight from the command line, the menu has not put the built-in maps in place.
        InstallBuiltInDocuments(context_.resources, context_.store);
    }
    scenario_ = std::make_unique<ScenarioHost>(context_, ui_, texts_, fields_.language, mode);
    GameManager& manager = scenario_->manager();
    // OnEscape sends a running match an escape order instead of opening the options itself; this
    // callback is how the match asks for them.
    manager.onToggleOptionsPanel = [this] { ToggleOptions(); };
    if (scenarioMap_) {
        // ChooseMap accepts the name with or without ".txt". When nothing matches, the scene
        // carries on with no map chosen.
        if (!scenario_->ChooseMap(*scenarioMap_)) {
            Log::Error("There is no map \"" + *scenarioMap_ +
                       "\" in the maps folder that can be played; choose one from the list");
        }
    } else {
        // "Continue" and "Load" in the main menu chose a save: that match goes on here.
        (void)manager.saves.ResumeChosenInTheMainMenu(settings_);
    }
    scheduler_.Start(PlayScenario());
}

// Runs without an end of its own and uses scenario_ unchecked, so HostMatch creates the host
// before starting it. Frame gets the time since the previous pass: clock readings of 10.00 and
// 10.02 give 0.02 seconds.
Task PlayScene::PlayScenario() {
    double last = scheduler_.Now();
    while (true) {
        co_await NextFrame();
        const double now = scheduler_.Now();
        scenario_->Frame(now - last);
        last = now;
        // Under a covered hand-over the screen stays black, not the menu's picture.
        background_->SetVisible(!scenario_->HasBoard());
    }
}

// The editor's drawing is returned whenever the editor exists. A match can have a board that is
// not in sight, as behind the hand-over cover, and then this returns null.
const WorldDrawing* PlayScene::World() const {
    if (editor_) {
        return &editor_->World();
    }
    return scenario_ != nullptr && scenario_->ShowsBoard() ? &scenario_->drawing() : nullptr;
}

void PlayScene::OnUnusedInput(const UiEvent& event) {
    if (options_.view.isOpen || leaving_) {
        return;
    }
    if (scenario_ != nullptr) {
        scenario_->TakeInput(event);
    } else if (editor_) {
        editor_->OnUnusedInput(event);
    }
}

// Gives the match's camera the arrow keys before the interface sees them. True means the key was
// used; other keys return false and take the normal way.
bool PlayScene::TakeBeforeInterface(const UiEvent& event) {
    return scenario_ != nullptr && !options_.view.isOpen && scenario_->TakeCameraKey(event);
}

void PlayScene::OnGesture(const Gesture& gesture) {
    if (scenario_ != nullptr && !options_.view.isOpen) {
        scenario_->TakeGesture(gesture);
    }
}

// Only a release is offered to the match. Presses, and releases the match does not take, go on to
// the base scene.
void PlayScene::OnPadButton(PadButton button, bool released) {
    if (released && scenario_ != nullptr && !options_.view.isOpen &&
        scenario_->TakePadButton(button)) {
        return;
    }
    Scene::OnPadButton(button, released);
}

void PlayScene::ToggleOptions() {
    if (options_.view.isOpen) {
        PressCloseOptions();
    } else {
        PressOptions();
    }
}

Task PlayScene::RevealScene() {
    co_await TweenTo(scheduler_, cover_->tween, cover_->alpha, 0.0f, 1.0);
    // OnEscape tests whether the cover is visible, not its alpha, so a cover merely faded to 0
    // would go on swallowing Escape.
    cover_->SetVisible(false);
}

bool PlayScene::IsMatchRunning() const {
    return scenario_ != nullptr && scenario_->manager().saves.CanSaveNow();
}

// Needs a hosted match, since scenario_ is not tested here. The options close first because the
// match gets no board input while they are open.
void PlayScene::OpenSaves() {
    PressCloseOptions();
    scenario_->manager().saves.panel.Open();
}

bool PlayScene::IsCampaignMatchRunning() const {
    return scenario_ != nullptr && scenario_->manager().currentTypeOfGame == TypeOfGame::campaign &&
           scenario_->manager().hasStartedTheGame;
}

// The options close only if the manager accepts the restart; on a refusal they stay open and the
// caller gets false. ReturnToMissions keeps the same rule.
bool PlayScene::RestartMission() {
    if (!scenario_->manager().PressRestartMission()) {
        return false;
    }
    PressCloseOptions();
    return true;
}

bool PlayScene::ReturnToMissions() {
    if (!scenario_->manager().PressReturnToMissionsSelected()) {
        return false;
    }
    PressCloseOptions();
    return true;
}

void PlayScene::PressOptions() {
    optionsScreen_->Open();
    // Read after Open, so the buttons follow the view as it stands at this opening.
    saveMatch_->SetVisible(options_.view.savesButtonShown);
    restartMission_->SetVisible(options_.view.extraMatchActionsShown);
    returnToMissions_->SetVisible(options_.view.extraMatchActionsShown);
    if (editor_) {
        editor_->SetShown(false);
    }
}

void PlayScene::PressCloseOptions() {
    optionsScreen_->Close();
    // The question is a child of the root, not of the options screen, so its visibility has to be
    // set separately.
    exitQuestion_->SetVisible(options_.view.exitQuestionShown);
    if (editor_) {
        editor_->SetShown(true);
    }
}

void PlayScene::PressExitToMainMenu() {
    display_.PlayClick();
    OpenPanel(*exitQuestion_);
    options_.view.exitQuestionShown = true;
}

void PlayScene::PressExitMatchYes() {
    display_.PlayClick();
    if (!leaving_) {
        // Nothing here sets this back, so a second press only clicks, and Escape and board input
        // stay shut until the scene is gone.
        leaving_ = true;
        context_.scenes.LoadScene(kMainMenuSceneName);
    }
}

void PlayScene::PressExitMatchNo() {
    display_.PlayClick();
    ClosePanel(*exitQuestion_);
    options_.view.exitQuestionShown = false;
}

// One Escape does one thing: the first case that applies uses it up. An open saves panel comes
// before the briefing, and both come before the match's own handling.
void PlayScene::OnEscape() {
    if (leaving_ || cover_->IsVisible()) {
        return;
    }
    if (scenario_ != nullptr && scenario_->manager().saves.panel.IsOpen()) {
        scenario_->manager().saves.panel.PressClose();
        return;
    }
    if (scenario_ != nullptr && scenario_->manager().briefing.Skip()) {
        return;
    }
    // In a running match Escape first closes a recruit panel or cancels the unit's pending
    // action; the board controller opens the options only when neither was open.
    if (scenario_ != nullptr && scenario_->manager().hasStartedTheGame) {
        scenario_->manager().map().Dispatch(PlayerOrder::Of(PlayerOrderKind::escape));
    } else {
        // Reached in the editor and before a match has started, where there is no running match to
        // take the order.
        ToggleOptions();
    }
}

void PlayScene::ReloadLanguage(int language) {
    context_.texts.ReloadLanguage(language);
}

}  // namespace hexfront
