/*
 * Runs one scene: it passes input through the scene's hooks and the interface, and each frame
 * advances the tasks and then lets the interface finish. Input goes to the press hook, the early
 * hook, the interface, and last the hook for unused events. The nested display class forwards
 * option changes to the platform, and it sends the interface scale to this scene's own interface
 * too, so both stay equal.
 */
#include "frontend/scene.h"

#include <variant>

#include "match/settings/settings_store.h"
#include "texts/localization_loading.h"

namespace hexfront {

Scene::Scene(FrontendContext& context)
    : context_(context), ui_(scheduler_, context.measurer), texts_(context.texts) {
    // The starting width counts as already followed, so the first frame does not take it for a
    // resize and overwrite the stored scale.
    ui_.SetScreenSize(context.screenPixels.x, context.screenPixels.y);
    ui_.SetMinimumArea(kDesignArea);
    followedWidth_ = static_cast<int>(context.screenPixels.x);
}

// Members are destroyed only after this body, and the interface goes before the scheduler, which
// is declared ahead of it.
Scene::~Scene() {
    // Tasks first: none may resume into an interface that is going.
    scheduler_.StopAll();
}

int Scene::StartLanguage(SettingsStore& settings) {
    const int language = context_.texts.FirstLanguageCheck(settings, context_.platformLocales);
    scheduler_.Start(StartLocatization(context_.texts, language));
    context_.texts.RefreshAllTranslatedTexts();
    return language;
}

void Scene::HandleInput(const UiEvent& event) {
    const bool press =
        std::holds_alternative<PointerDownEvent>(event) || std::holds_alternative<KeyEvent>(event);
    if (press) {
        OnAnyPress();
    }
    if (TakeBeforeInterface(event)) {
        return;
    }
    const bool used = ui_.Handle(event);
    if (!used) {
        OnUnusedInput(event);
    }
    // An unused Escape reaches both OnUnusedInput and OnEscape; one the interface used reaches
    // neither.
    if (const auto* key = std::get_if<KeyEvent>(&event);
        key != nullptr && key->key == UiKey::Escape && !used) {
        OnEscape();
    }
}

void Scene::OnPadButton(PadButton button, bool released) {
    if (button == PadButton::Jump && released) {
        OnEscape();
    }
}

float Scene::OnScreenWidthChanged(int width) {
    const float scale = InterfaceScaleForWidth(width);
    display_.SetInterfaceScale(scale);
    (void)context_.settings.Store(kUiScale, scale);  // failures are logged
    return scale;
}

void Scene::Frame(double seconds) {
    // The width is compared before the tick, so tasks and the late update already work with the
    // new scale.
    if (const int width = static_cast<int>(ui_.ScreenSize().x); width != followedWidth_) {
        followedWidth_ = width;
        OnScreenWidthChanged(width);
    }
    scheduler_.Tick(seconds);
    ui_.LateUpdate();
}

int Scene::Display::ScreenWidth() const {
    return scene_.context_.platform.ScreenWidth();
}
void Scene::Display::SetVSync(bool on) {
    scene_.context_.platform.SetVSync(on);
}
void Scene::Display::SetFullScreen(bool on) {
    scene_.context_.platform.SetFullScreen(on);
}
void Scene::Display::SetScreenSize(int width, int height, bool fullScreen) {
    scene_.context_.platform.SetScreenSize(width, height, fullScreen);
}
void Scene::Display::SetInterfaceScale(float scale) {
    (void)scene_.ui_.SetScale(scale);  // a refused scale is logged by the interface
    scene_.context_.platform.SetInterfaceScale(scale);
}
void Scene::Display::SetGrayScaleStrength(float strength) {
    scene_.context_.platform.SetGrayScaleStrength(strength);
}
void Scene::Display::SetGroupVolume(VolumeGroup group, float volume) {
    scene_.context_.platform.SetGroupVolume(group, volume);
}
void Scene::Display::PlayClick() {
    scene_.context_.platform.PlayClick();
}

}  // namespace hexfront
