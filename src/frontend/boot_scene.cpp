#include "frontend/boot_scene.h"

#include "match/settings/settings_readers.h"
#include "platform/tween.h"
#include "texts/system_language.h"
#include "ui/theme.h"

namespace hexfront {
namespace {

constexpr const char* kLogoPicture = "images/boot_logo.svg";
constexpr float kLogoSide = 520.0f;
constexpr float kTitleFont = 132.0f;
constexpr Vec2 kShadowOffset{10.0f, 12.0f};

}  // namespace

BootScene::BootScene(FrontendContext& context) : Scene(context), settings_(context.settings) {
    Backdrop& black = ui_.root().Add<Backdrop>("background", Color{0.0f, 0.0f, 0.0f, 1.0f});
    Fill(black);

    logoShadow_ = &black.Add<Image>("logoShadow", kLogoPicture);
    logo_ = &black.Add<Image>("logo", kLogoPicture);
    for (Image* picture : {logoShadow_, logo_}) {
        Place(*picture, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, -110.0f}, {kLogoSide, kLogoSide});
        picture->alpha = 0.0f;
    }
    logoShadow_->position = {kShadowOffset.x, -110.0f + kShadowOffset.y};
    // Shadows on black would not show: these glow in the game's brass instead.
    logoShadow_->color = {0.91f, 0.68f, 0.22f, 0.55f};

    titleShadow_ =
        &AddText(black, &texts_, "titleShadow", "gameTitle", kTitleFont, {1400.0f, 170.0f});
    title_ = &AddText(black, &texts_, "title", "gameTitle", kTitleFont, {1400.0f, 170.0f});
    for (Text* text : {titleShadow_, title_}) {
        Place(*text, {0.5f, 0.5f}, {0.5f, 0.0f}, {0.0f, 200.0f}, text->size);
        text->alpha = 0.0f;
    }
    titleShadow_->position = {kShadowOffset.x * 0.6f, 200.0f + kShadowOffset.y * 0.6f};
    titleShadow_->color = {0.91f, 0.68f, 0.22f, 0.55f};
    title_->color = Theme{}.text;

    // The logo takes its time; the player is told it need not be waited for.
    Text& hint =
        AddText(black, &texts_, "skipHint", "skipHint", Theme{}.fontSmall, {1400.0f, 56.0f});
    Place(hint, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -48.0f}, hint.size);
    hint.color = Theme{}.textMuted;
}

void BootScene::Start() {
    FrontendPlatform& platform = context_.platform;
    platform.SetRunInBackground(false);
    platform.SetFrameRateCap(60);
    platform.SetNeverSleep(true);
    const SettingsFields window = RunBootSettings(settings_, display_);
    // A player who plays in a window finds it at the size they chose last time.
    if (const std::optional<ScreenSize> size = ResolutionOfEntry(window.currentResolution);
        size && !window.isFullScreen) {
        display_.SetScreenSize(size->width, size->height, false);
    }
    // The title is a text like any other. The boot step stores no language (the main menu does
    // on the first start), so it only reads the stored one or the system's.
    const int language = settings_.Has(kLanguage)
                             ? settings_.Read(kLanguage)
                             : DetectSystemLanguage(context_.platformLocales, ProcessEnvironment());
    context_.texts.CheckLanguage(language);
    context_.texts.RefreshAllTranslatedTexts();
    // The boot step reads only the window settings, but a player who turned the effects down
    // should not hear the intro at full volume: the stored value is read, nothing is written.
    platform.SetGroupVolume(VolumeGroup::Effects, settings_.Read(kSoundFxVolume));
    scheduler_.Start(LogoSequence());
}

Task BootScene::LogoSequence() {
    co_await WaitSeconds(0.2);
    context_.platform.Play(kIntroSound, false);
    co_await WaitSeconds(0.2);
    TweenTo(scheduler_, logo_->tween, logo_->alpha, 1.0f, 3.5, Ease::QuartIn);
    co_await WaitSeconds(3.5);
    PingPong(scheduler_, logoShadow_->tween, logoShadow_->alpha, 1.0f, 0.2, Ease::Linear, 1);
    PingPong(scheduler_, titleShadow_->tween, titleShadow_->alpha, 1.0f, 0.2, Ease::Linear, 1);
    co_await WaitSeconds(0.1);
    TweenTo(scheduler_, title_->tween, title_->alpha, 1.0f, 0.1);
    co_await WaitSeconds(2.5);
    const TaskHandle logoFade =
        TweenTo(scheduler_, logo_->tween, logo_->alpha, 0.0f, 3.0, Ease::QuartIn);
    TweenTo(scheduler_, title_->tween, title_->alpha, 0.0f, 3.0, Ease::QuartIn);
    co_await logoFade;
    co_await WaitSeconds(0.5);
    GoToMainMenu();
}

void BootScene::OnAnyPress() {
    GoToMainMenu();
}

void BootScene::GoToMainMenu() {
    if (leaving_) {
        return;
    }
    leaving_ = true;
    context_.scenes.LoadScene(kMainMenuSceneName);
}

}  // namespace hexfront
