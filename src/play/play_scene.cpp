#include "play/play_scene.h"

#include "frontend/main_menu_scene.h"
#include "match/settings/settings_readers.h"
#include "platform/tween.h"
#include "ui/panel_animation.h"
#include "ui/theme.h"

namespace hexfront {
namespace {

constexpr const char* kBackgroundPicture = "images/menu_background.svg";

const char* NoticeKeyOfMode(int mode) {
    switch (mode) {
        case kModeMapEditor:
            return "mapEditorNotYetPlayable";
        case kModeCampaign:
            return "campaignNotYetPlayable";
        default:
            return "scenarioNotYetPlayable";
    }
}

}  // namespace

PlayScene::PlayScene(FrontendContext& context)
    : Scene(context),
      settings_(context.settings),
      options_(OptionsScene::PlayScene, settings_, fields_, display_, *this) {
    Element& root = ui_.root();
    Image& background = root.Add<Image>("background", kBackgroundPicture);
    Fill(background);
    background.blocksPointer = false;
    // Darker than the menu: the board will lie here.
    background.color = {0.55f, 0.58f, 0.56f, 1.0f};
    BuildNotice(root);
    optionsScreen_ =
        std::make_unique<OptionsScreen>(root, texts_, options_, fields_, OptionsScene::PlayScene);
    optionsScreen_->onClose = [this] { PressCloseOptions(); };
    Button& leave = AddMenuButton(optionsScreen_->footer(), texts_, "leaveMatch", "exitToMainMenu",
                                  {look::kButtonWidth * 0.7f, look::kButtonHeight},
                                  [this] { PressExitToMainMenu(); });
    Place(leave, {0.0f, 0.5f}, {0.0f, 0.5f}, {}, leave.size);
    BuildExitQuestion(root);
    cover_ = &root.Add<Backdrop>("cover", Color{0.0f, 0.0f, 0.0f, 1.0f});
    Fill(*cover_);
}

void PlayScene::BuildNotice(Element& root) {
    notice_ = &AddPanel(root, "notice", {1180.0f, 560.0f});
    AddHeading(*notice_, texts_, "notYetPlayable");
    noticeText_ =
        &AddText(*notice_, nullptr, "noticeText", {}, Theme{}.fontBody, {1060.0f, 220.0f});
    Place(*noticeText_, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 140.0f}, noticeText_->size);
    noticeText_->wrap = true;
    Button& back =
        AddMenuButton(*notice_, texts_, "noticeBack", "exitToMainMenu",
                      {look::kButtonWidth, look::kButtonHeight}, [this] { PressExitMatchYes(); });
    Place(back, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -48.0f}, back.size);
    notice_->SetVisible(false);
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
    Place(yes, {0.5f, 1.0f}, {1.0f, 1.0f}, {-look::kGap * 0.5f, -48.0f}, size);
    Button& no = AddMenuButton(*exitQuestion_, texts_, "exitMatchNo", "no", size,
                               [this] { PressExitMatchNo(); });
    Place(no, {0.5f, 1.0f}, {0.0f, 1.0f}, {look::kGap * 0.5f, -48.0f}, size);
    exitQuestion_->SetVisible(false);
}

void PlayScene::Start() {
    LoadSettingsKeys(settings_, kPlaySceneKeys, fields_);
    fields_.language = StartLanguage(settings_);
    optionsScreen_->RefreshLanguageNames();
    LoadSettingsKeys(settings_, kModeKeys, fields_);
    ApplyPlaySceneSettings(fields_, display_);
    if (fields_.typeOfGame == kModeMapEditor) {
        // The board lies where the backdrop was.
        ui_.root().FindDescendant("background")->SetVisible(false);
        editor_ = std::make_unique<EditorHost>(context_, texts_, scheduler_, ui_.root());
    } else {
        texts_.Bind(*noticeText_, NoticeKeyOfMode(fields_.typeOfGame));
        notice_->SetVisible(true);
    }
    scheduler_.Start(RevealScene());
}

Task PlayScene::RevealScene() {
    co_await TweenTo(scheduler_, cover_->tween, cover_->alpha, 0.0f, 1.0);
    cover_->SetVisible(false);
}

void PlayScene::PressOptions() {
    optionsScreen_->Open();
    notice_->SetVisible(false);
    if (editor_) {
        editor_->SetShown(false);
    }
}

void PlayScene::PressCloseOptions() {
    optionsScreen_->Close();
    exitQuestion_->SetVisible(options_.view.exitQuestionShown);
    notice_->SetVisible(editor_ == nullptr);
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
        leaving_ = true;
        context_.scenes.LoadScene(kMainMenuSceneName);
    }
}

void PlayScene::PressExitMatchNo() {
    display_.PlayClick();
    ClosePanel(*exitQuestion_);
    options_.view.exitQuestionShown = false;
}

void PlayScene::OnEscape() {
    if (leaving_ || cover_->IsVisible()) {
        return;
    }
    if (options_.view.isOpen) {
        PressCloseOptions();
    } else {
        PressOptions();
    }
}

void PlayScene::OnUnusedInput(const UiEvent& event) {
    if (editor_ && !options_.view.isOpen && !leaving_) {
        editor_->OnUnusedInput(event);
    }
}

void PlayScene::ReloadLanguage(int language) {
    context_.texts.ReloadLanguage(language);
}

}  // namespace hexfront
