/*
 * Runs the main menu: the constructor builds the panels, and Start loads the settings, installs
 * the built-in maps and starts three tasks for the music, the opening fade and the moving
 * backdrop. Button presses then swap panels by showing and hiding what was built. A choice that
 * leads to another scene is written to the settings store first, and the scene change follows.
 * leaving_ lets only one such change begin, and cover_ hides the menu at both ends of its life.
 */
#include "frontend/main_menu_scene.h"

#include "frontend/builtin_documents.h"
#include "frontend/sound_fades.h"
#include "match/settings/settings_readers.h"
#include "platform/log.h"
#include "platform/tween.h"
#include "ui/panel_animation.h"
#include "ui/theme.h"

namespace hexfront {
namespace {

constexpr const char* kCrestPicture = "images/menu/Crest.svg";
constexpr const char* kLogoPicture = "images/boot_logo.svg";
constexpr const char* kBandPicture = "images/cover_band.svg";
constexpr Color kCoverTextColour{0.5f, 0.5f, 0.5f, 1.0f};
constexpr Color kCoverImageColour{0.1698113f, 0.1913179f, 0.2264151f, 1.0f};
constexpr float kMenuTop = 120.0f;  // the panels sit a little below the middle, under the title

// Buttons stacked from the top of a panel, below its heading when it has one.
// What the player is told of each problem with the settings or the data folder.
const char* NoticeKey(SettingsProblem problem) {
    switch (problem) {
        case SettingsProblem::DamagedFileKept:
            return "errorDamagedSettings";
        case SettingsProblem::PathIsAFolder:
            return "errorSettingsFolder";
        case SettingsProblem::DataFolderReadOnly:
            return "errorDataFolderReadOnly";
        case SettingsProblem::DataFolderIsAFile:
            return "errorDataFolderIsAFile";
    }
    // A problem without a case above gets the general message about saving the settings.
    return "errorSaveSettings";
}

std::string MenuIcon(const char* name) {
    return std::string("images/menu/") + name + ".svg";
}

// Slots are one button height plus one gap apart: slot 0 starts at top, and slot 2 starts two such
// steps further down.
Vec2 StackSlot(int index, float top) {
    return {0.0f, top + static_cast<float>(index) * (look::kButtonHeight + look::kGap)};
}

void PlaceInStack(Button& button, int index, float top) {
    Place(button, {0.5f, 0.0f}, {0.5f, 0.0f}, StackSlot(index, top), button.size);
}

}  // namespace

MainMenuScene::MainMenuScene(FrontendContext& context)
    : Scene(context),
      settings_(context.settings),
      options_(OptionsScene::MainMenu, settings_, fields_, display_, *this) {
    Build();
}

MainMenuScene::~MainMenuScene() {
    // The theme belongs to the menu; the play scene brings its own music.
    context_.platform.Stop(kThemeSound);
}

// Runs once, from the constructor, so Start and the press handlers can use the element pointers
// without null checks.
void MainMenuScene::Build() {
    Element& root = ui_.root();
    backdrop_ = &root.Add<MenuBackdrop>("backdrop");
    Fill(*backdrop_);
    BuildTitle(root);
    BuildMainButtons(root);
    BuildScenarioButtons(root);
    BuildCampaignPanel(root);
    optionsScreen_ =
        std::make_unique<OptionsScreen>(root, texts_, options_, fields_, OptionsScene::MainMenu);
    // Closing from inside the options screen takes the same path as Escape, so the title and the
    // version label come back either way.
    optionsScreen_->onClose = [this] { PressCloseOptions(); };
    BuildExitQuestion(root);
    BuildSaves(root);
    BuildNotice(root);
    BuildCover(root);
}

void MainMenuScene::BuildSaves(Element& root) {
    saves_ =
        std::make_unique<SavesPanel>(root, context_.store, context_.texts, SavesPanelUse::load);
    saves_->onClick = [this] { Click(); };
    saves_->onLoad = [this](const std::string& name) {
        for (const SaveEntry& entry : saves_->entries) {
            // An entry without a summary has no save number to resume, so choosing one does
            // nothing here.
            if (entry.name == name && entry.summary) {
                ResumeSave(entry.summary->description.saveNumber);
            }
        }
    };
    // Undoes the hiding done in PressLoad. The replay list below brings back the scenario buttons
    // instead, because it is opened from that panel.
    saves_->onClose = [this] {
        mainButtons_->SetVisible(true);
        titleBlock_->SetVisible(true);
    };

    // The same panel class serves for replays. Only the folder, the element name, the title and
    // the handlers differ from the list of saves.
    replays_ = std::make_unique<SavesPanel>(root, context_.store, context_.texts,
                                            SavesPanelUse::load, kReplaysFolder);
    replays_->Panel.name = "ReplaysPanel";
    // The cast is unchecked: it relies on SavesPanel having a child named "title" that is a Text,
    // so a change there must be matched here.
    texts_.Bind(*static_cast<Text*>(replays_->Panel.Child("title")), "watchReplay");
    replays_->onClick = [this] { Click(); };
    replays_->onLoad = [this](const std::string& name) {
        Click();
        (void)settings_.Store(kReplayToWatch, ReplayNumberOf(name));  // failures are logged
        // The replay number is stored by now, ready for the next scene to read. This way out uses
        // neither the cover nor the music fade; the destructor stops the theme.
        if (!leaving_) {
            leaving_ = true;
            context_.scenes.LoadScene(kReplayWatchSceneName);
        }
    };
    replays_->onClose = [this] { scenarioButtons_->SetVisible(true); };
}

void MainMenuScene::PressWatchReplay() {
    Click();
    replays_->Open();
    if (replays_->entries.empty()) {
        // The message is looked up at each press, so it comes in the language loaded at that
        // moment.
        replays_->message.SetText(context_.texts.GetLocalizedValue("noReplay"));
    }
    scenarioButtons_->SetVisible(false);
}

void MainMenuScene::BuildTitle(Element& root) {
    Element& title = root.Add<Element>("titleBlock");
    titleBlock_ = &title;
    Place(title, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 36.0f}, {1400.0f, 260.0f});
    // The block is 1400 by 260 and mostly empty, so it must not catch the pointer over elements it
    // overlaps.
    title.blocksPointer = false;
    Image& crest = title.Add<Image>("crest", kCrestPicture);
    Place(crest, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 0.0f}, {120.0f, 120.0f});
    crest.blocksPointer = false;
    Text& name = AddText(title, &texts_, "title", "gameTitle", 100.0f, {1400.0f, 116.0f});
    Place(name, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 118.0f}, name.size);
    name.color = Theme{}.text;
    Text& subtitle =
        AddText(title, &texts_, "subtitle", "gameSubtitle", Theme{}.fontBody, {1400.0f, 48.0f});
    Place(subtitle, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 230.0f}, subtitle.size);
    subtitle.color = Theme{}.accent;

    // Which build this is, for a player who reports a problem.
    Element& version = root.Add<Element>("versionLabel");
    versionLabel_ = &version;
    Place(version, {1.0f, 1.0f}, {1.0f, 1.0f}, {-24.0f, -24.0f}, {300.0f, 44.0f});
    version.blocksPointer = false;
    Text& word =
        AddText(version, &texts_, "versionWord", "version", Theme{}.fontSmall, {180.0f, 44.0f});
    // The number takes the last 100 units on the right and the word ends 112 units in, which
    // leaves 12 between them.
    Place(word, {1.0f, 0.5f}, {1.0f, 0.5f}, {-112.0f, 0.0f}, word.size);
    word.align = TextAlign::Right;
    // With no text table and no key, this text stays out of the translated ones; its content is
    // set directly below.
    Text& number =
        AddText(version, nullptr, "versionNumber", {}, Theme{}.fontSmall, {100.0f, 44.0f});
    Place(number, {1.0f, 0.5f}, {1.0f, 0.5f}, {}, number.size);
    number.align = TextAlign::Left;
    number.SetText(HEXFRONT_VERSION);
    for (Text* part : {&word, &number}) {
        part->color = Theme{}.textMuted;
    }
}

void MainMenuScene::BuildMainButtons(Element& root) {
    // Six buttons fill the room under the title: a tight frame, set a little lower than the
    // other panels so it clears the title on a 1080-line screen.
    constexpr int kButtons = 6;
    constexpr float kPadding = 20.0f;
    // Six rows have five gaps between them, so the last row's gap is taken off again, and the
    // padding counts once above and once below. For a button height h and a gap g this gives 6h +
    // 5g + 40.
    const float height =
        kButtons * (look::kButtonHeight + look::kGap) - look::kGap + 2.0f * kPadding;
    mainButtons_ = &AddPanel(root, "mainButtons", {look::kButtonWidth + 112.0f, height});
    mainButtons_->position = {0.0f, kMenuTop + 24.0f};
    const Vec2 size{look::kButtonWidth, look::kButtonHeight};
    struct Entry {
        const char* name;
        const char* key;
        const char* icon;
        void (MainMenuScene::*press)();
    };
    // The order of the rows is the order of the buttons on screen, from the top down.
    const Entry entries[] = {
        {"continueMatch", "continueMatch", "Icon_Continue", &MainMenuScene::PressContinue},
        {"campaign", "campaign", "Icon_Campaign", &MainMenuScene::PressCampaign},
        {"playScenario", "playScenario", "Icon_Scenario", &MainMenuScene::PressPlayScenarios},
        {"loadMatch", "loadMatch", "Icon_Load", &MainMenuScene::PressLoad},
        {"options", "options", "Icon_Options", &MainMenuScene::PressOptions},
        {"exit", "exit", "Icon_Exit", &MainMenuScene::PressExit},
    };
    // kButtons sets the panel's height, so a row added to the table without raising it must not
    // compile.
    static_assert(std::size(entries) == kButtons);
    int index = 0;
    for (const Entry& entry : entries) {
        // The member pointer is copied into the lambda because entries is a local array, gone by
        // the time a button can be pressed.
        Button& button = AddMenuButton(*mainButtons_, texts_, entry.name, entry.key, size,
                                       [this, press = entry.press] { (this->*press)(); });
        AddButtonIcon(button, MenuIcon(entry.icon));
        PlaceInStack(button, index++, kPadding);
    }
    // Stays hidden until RevealMenu has faded the cover away.
    mainButtons_->SetVisible(false);
}

void MainMenuScene::BuildScenarioButtons(Element& root) {
    scenarioButtons_ = &AddPanel(root, "scenarioButtons", {look::kButtonWidth + 112.0f, 690.0f});
    scenarioButtons_->position = {0.0f, kMenuTop};
    AddHeading(*scenarioButtons_, texts_, "playScenario");
    const Vec2 size{look::kButtonWidth, look::kButtonHeight};
    const auto add = [&](const char* name, const char* key, const char* icon, int slot, float top,
                         std::function<void()> press) {
        Button& button =
            AddMenuButton(*scenarioButtons_, texts_, name, key, size, std::move(press));
        AddButtonIcon(button, MenuIcon(icon));
        PlaceInStack(button, slot, top);
    };
    add("scenarioMode", "scenarioBattle", "Icon_Scenario", 0, 136.0f,
        [this] { PressAdvanceToScenario(kModeScenario); });
    add("mapEditorMode", "mapEditor", "Icon_Editor", 1, 136.0f,
        [this] { PressAdvanceToScenario(kModeMapEditor); });
    add("watchReplay", "watchReplay", "Icon_Replay", 2, 136.0f, [this] { PressWatchReplay(); });
    // The top is one gap lower than for the other slots, so this button stands two gaps below the
    // replay button instead of one.
    add("backToMainMenu", "back", "Icon_Back", 3, 136.0f + look::kGap,
        [this] { PressBackToMainMenu(); });
    scenarioButtons_->SetVisible(false);
}

void MainMenuScene::BuildCampaignPanel(Element& root) {
    campaignPanel_ = &AddPanel(root, "campaignPanel", {1240.0f, 700.0f});
    campaignPanel_->position = {0.0f, kMenuTop + 60.0f};
    AddHeading(*campaignPanel_, texts_, "chooseSide");
    const Vec2 sideSize{540.0f, 112.0f};
    // The sides are numbered here: 0 is the alliance and 1 the coalition. RefreshCampaignSelection
    // and the stored kFactionSelection value use the same numbers.
    allianceButton_ = &AddMenuButton(*campaignPanel_, texts_, "allianceButton", "alliance",
                                     sideSize, [this] { SelectFaction(0); });
    coalitionButton_ = &AddMenuButton(*campaignPanel_, texts_, "coalitionButton", "coalition",
                                      sideSize, [this] { SelectFaction(1); });
    // Both buttons are anchored at the panel's middle, one by its right edge and one by its left.
    // Half a gap on each side makes one full gap between them.
    Place(*allianceButton_, {0.5f, 0.0f}, {1.0f, 0.0f}, {-look::kGap * 0.5f, 140.0f}, sideSize);
    Place(*coalitionButton_, {0.5f, 0.0f}, {0.0f, 0.0f}, {look::kGap * 0.5f, 140.0f}, sideSize);
    AddButtonIcon(*allianceButton_, MenuIcon("Icon_Alliance"));
    AddButtonIcon(*coalitionButton_, MenuIcon("Icon_Coalition"));
    AddMark(*allianceButton_);
    AddMark(*coalitionButton_);

    // No key is given because the text depends on the side; RefreshCampaignSelection binds it once
    // one is chosen.
    sideDescription_ = &AddText(*campaignPanel_, nullptr, "sideDescription", {}, Theme{}.fontBody,
                                {1100.0f, 240.0f});
    Place(*sideDescription_, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 290.0f}, sideDescription_->size);
    sideDescription_->wrap = true;
    comingSoon_ = &AddText(*campaignPanel_, &texts_, "comingSoon", "comingSoon", Theme{}.fontBody,
                           {1100.0f, 60.0f});
    Place(*comingSoon_, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 380.0f}, comingSoon_->size);
    comingSoon_->color = Theme{}.textMuted;

    // As wide as the side buttons: the longest "start" of the nine languages needs it.
    const Vec2 size{sideSize.x, look::kButtonHeight};
    Button& back = AddMenuButton(*campaignPanel_, texts_, "closeCampaign", "back", size,
                                 [this] { CloseCampaignPanel(); });
    AddButtonIcon(back, MenuIcon("Icon_Back"));
    Place(back, {0.5f, 1.0f}, {1.0f, 1.0f}, {-look::kGap * 0.5f, -48.0f}, size);
    startCampaign_ = &AddMenuButton(*campaignPanel_, texts_, "startCampaign", "startCampaign", size,
                                    [this] { PressAdvanceToScenario(kModeCampaign); });
    Place(*startCampaign_, {0.5f, 1.0f}, {0.0f, 1.0f}, {look::kGap * 0.5f, -48.0f}, size);
    campaignPanel_->SetVisible(false);
}

void MainMenuScene::BuildExitQuestion(Element& root) {
    exitShade_ = &AddModalShade(root, "exitShade");
    // The panel is a child of its shade, so the shade has to be visible for the question to
    // appear.
    exitQuestion_ = &AddPanel(*exitShade_, "exitQuestion", {980.0f, 420.0f});
    exitQuestion_->position = {0.0f, kMenuTop};
    Text& question = AddText(*exitQuestion_, &texts_, "question", "exitQuestion",
                             Theme{}.fontHeading, {860.0f, 180.0f});
    Place(question, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 48.0f}, question.size);
    question.wrap = true;
    const Vec2 size{380.0f, look::kButtonHeight};
    Button& yes =
        AddMenuButton(*exitQuestion_, texts_, "exitYes", "yes", size, [this] { PressExitYes(); });
    Place(yes, {0.5f, 1.0f}, {1.0f, 1.0f}, {-look::kGap * 0.5f, -48.0f}, size);
    Button& no =
        AddMenuButton(*exitQuestion_, texts_, "exitNo", "no", size, [this] { PressExitNo(); });
    Place(no, {0.5f, 1.0f}, {0.0f, 1.0f}, {look::kGap * 0.5f, -48.0f}, size);
    exitQuestion_->SetVisible(false);
}

void MainMenuScene::BuildNotice(Element& root) {
    noticeShade_ = &AddModalShade(root, "noticeShade");
    notice_ = &AddPanel(*noticeShade_, "notice", {1100.0f, 560.0f});
    AddHeading(*notice_, texts_, "errorTitle");
    // ShowNextProblem binds this text anew for each problem, so one notice panel serves them all.
    noticeText_ = &AddText(*notice_, nullptr, "noticeText", {}, Theme{}.fontBody, {980.0f, 220.0f});
    Place(*noticeText_, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 130.0f}, noticeText_->size);
    noticeText_->wrap = true;
    // Where the files are, so the player knows what to look at.
    Text& folder =
        AddText(*notice_, nullptr, "noticeFolder", {}, Theme{}.fontSmall, {980.0f, 48.0f});
    Place(folder, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 356.0f}, folder.size);
    folder.color = Theme{}.textMuted;
    folder.SetText(context_.store.Folder().Root().string());
    const Vec2 size{380.0f, look::kButtonHeight};
    Button& ok =
        AddMenuButton(*notice_, texts_, "noticeOk", "ok", size, [this] { PressNoticeOk(); });
    Place(ok, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -40.0f}, size);
}

void MainMenuScene::BuildCover(Element& root) {
    // Starts opaque and visible, so the menu is covered from the first frame until RevealMenu
    // fades it in.
    cover_ = &root.Add<Backdrop>("cover", Color{0.0f, 0.0f, 0.0f, 1.0f});
    Fill(*cover_);
    coverImages_[0] = &cover_->Add<Image>("coverLogo", kLogoPicture);
    Place(*coverImages_[0], {0.5f, 0.5f}, {0.5f, 1.0f}, {0.0f, -40.0f}, {300.0f, 300.0f});
    coverImages_[1] = &cover_->Add<Image>("coverBand", kBandPicture);
    Place(*coverImages_[1], {0.5f, 0.5f}, {0.5f, 0.0f}, {0.0f, 120.0f}, {900.0f, 60.0f});
    coverText_ =
        &AddText(*cover_, &texts_, "coverText", "loading", Theme{}.fontHeading, {900.0f, 70.0f});
    Place(*coverText_, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 40.0f}, coverText_->size);
    coverText_->color = kCoverTextColour;
    for (Image* image : coverImages_) {
        image->color = kCoverImageColour;
        image->blocksPointer = false;
    }
    // The opening fade uses the plain black cover; GoToScenario shows these parts when the player
    // leaves. The casts give the braced list the single element type that the loop needs.
    for (Element* part : {static_cast<Element*>(coverText_), static_cast<Element*>(coverImages_[0]),
                          static_cast<Element*>(coverImages_[1])}) {
        part->SetVisible(false);
    }
}

void MainMenuScene::Start() {
    FrontendPlatform& platform = context_.platform;
    (void)settings_.CheckSaving();  // a refusal is told to the player once the menu shows
    settings_.Load(kFirstTime, fields_.firstTime);
    // The returned report can be dropped here, since the function has already logged its problems
    // and totals.
    InstallBuiltInDocuments(context_.resources, context_.store);
    platform.SetRunInBackground(true);
    // The fields must be filled before ApplyMainMenuSettings receives them and before the theme's
    // task reads the music volume from them.
    LoadSettingsKeys(settings_, kMainMenuKeys, fields_);
    fields_.language = StartLanguage(settings_);
    optionsScreen_->RefreshLanguageNames();
    optionsScreen_->OfferResolutionsFor(platform.DisplaySize());
    ApplyMainMenuSettings(settings_, display_, fields_);
    // The three tasks run side by side: the menu is revealed after about one second, while the
    // theme is still waiting to start.
    scheduler_.Start(StartTheme());
    scheduler_.Start(RevealMenu());
    scheduler_.Start(AnimateBackdrop());
}

Task MainMenuScene::AnimateBackdrop() {
    // The menu's own clock: the sum of its frame steps.
    for (;;) {
        backdrop_->SetTime(scheduler_.Now());
        // The loop has no end of its own, so it must hand control back here each round or the
        // frame would never finish.
        co_await NextFrame();
    }
}

Task MainMenuScene::StartTheme() {
    co_await WaitSeconds(1.5);
    // The volume is read after the wait, so the fade uses what fields_ holds then. It begins about
    // 1.5 seconds in and reaches full volume at about 5.5.
    co_await FadeInSound(scheduler_, context_.platform, kThemeSound, 4.0, fields_.musicFxVolume,
                         true);
}

Task MainMenuScene::RevealMenu() {
    cover_->alpha = 1.0f;
    co_await TweenTo(scheduler_, cover_->tween, cover_->alpha, 0.0f, 1.0);
    // Fading to zero is not enough: OnEscape ignores the key while the cover is visible, so the
    // cover must also be hidden.
    cover_->SetVisible(false);
    mainButtons_->SetVisible(true);
    ShowNextProblem();
}

void MainMenuScene::ShowNextProblem() {
    // Takes one problem per call, and PressNoticeOk calls again after closing the notice. Two
    // waiting problems thus give two notices in turn, and the chain ends when nothing is returned.
    const std::optional<SettingsProblem> problem = settings_.TakeProblemToShow();
    if (!problem) {
        return;
    }
    texts_.Bind(*noticeText_, NoticeKey(*problem));
    noticeShade_->SetVisible(true);
    OpenPanel(*notice_);
}

void MainMenuScene::PressNoticeOk() {
    Click();
    // The shade is the notice's parent, so it is hidden in the callback; hiding it at once would
    // take the closing panel off the screen with it.
    ClosePanel(*notice_, [this] {
        noticeShade_->SetVisible(false);
        ShowNextProblem();
    });
}

void MainMenuScene::Click() {
    display_.PlayClick();
}

void MainMenuScene::PressCampaign() {
    Click();
    OpenPanel(*campaignPanel_);
    ClosePanel(*mainButtons_);
    // Closing the panel does not clear factionSelection, so a side chosen earlier is shown as
    // chosen again.
    RefreshCampaignSelection();
}

void MainMenuScene::SelectFaction(int side) {
    factionSelection = side;
    RefreshCampaignSelection();
}

void MainMenuScene::RefreshCampaignSelection() {
    Element* allianceMark = allianceButton_->Child("mark");
    Element* coalitionMark = coalitionButton_->Child("mark");
    // -1 means that no side is chosen. Hiding the start button in that state keeps a campaign from
    // being started without a side.
    if (factionSelection == -1) {
        startCampaign_->SetVisible(false);
        comingSoon_->SetVisible(false);
        sideDescription_->SetVisible(false);
        allianceMark->SetVisible(false);
        coalitionMark->SetVisible(false);
        return;
    }
    allianceMark->SetVisible(factionSelection == 0);
    coalitionMark->SetVisible(factionSelection != 0);
    texts_.Bind(*sideDescription_, factionSelection == 0 ? "allianceDesc" : "coalitionDesc");
    sideDescription_->SetVisible(true);
    startCampaign_->SetVisible(true);
    comingSoon_->SetVisible(false);
}

void MainMenuScene::CloseCampaignPanel() {
    Click();
    OpenPanel(*mainButtons_);
    ClosePanel(*campaignPanel_);
}

void MainMenuScene::PressPlayScenarios() {
    Click();
    OpenPanel(*scenarioButtons_);
    ClosePanel(*mainButtons_);
}

void MainMenuScene::PressBackToMainMenu() {
    Click();
    OpenPanel(*mainButtons_);
    ClosePanel(*scenarioButtons_);
}

void MainMenuScene::PressAdvanceToScenario(int mode) {
    Click();
    // The flag is set before the task starts, so a second press during the fade of about two
    // seconds cannot start another one. It is not cleared again, as the scene is on its way out.
    if (!leaving_) {
        leaving_ = true;
        scheduler_.Start(GoToScenario(mode));
    }
}

// The next scene learns the choice through the settings store, so both values are written before
// anything else. For modes other than the campaign, the faction may still be -1.
Task MainMenuScene::GoToScenario(int mode) {
    (void)settings_.Store(kFactionSelection, factionSelection);  // failures are logged
    (void)settings_.Store(kTypeOfGame, mode);
    // The alphas go to zero before the parts become visible, so nothing flashes up at full
    // strength before its fade.
    cover_->alpha = 0.0f;
    cover_->SetVisible(true);
    coverText_->alpha = 0.0f;
    for (Image* image : coverImages_) {
        image->alpha = 0.0f;
        image->SetVisible(true);
    }
    coverText_->SetVisible(true);
    // Not awaited, so the cover darkens while the steps below go on.
    TweenTo(scheduler_, cover_->tween, cover_->alpha, 1.0f, 2.0);
    // The theme leaves with the light rather than being cut off by the next scene.
    scheduler_.Start(
        FadeOutSound(scheduler_, context_.platform, kThemeSound, 2.0, fields_.musicFxVolume));
    co_await WaitSeconds(0.25);
    const TaskHandle textFade =
        TweenTo(scheduler_, coverText_->tween, coverText_->alpha, 1.0f, 2.0);
    for (Image* image : coverImages_) {
        TweenTo(scheduler_, image->tween, image->alpha, 1.0f, 2.0);
    }
    // Waiting for the text is enough: the images start with it and take as long. The cover and the
    // theme finish at about 2 seconds, the text at 0.25 + 2 = 2.25, and only then is the next
    // scene asked for.
    co_await textFade;
    context_.scenes.LoadScene(kGameplaySceneName);
}

void MainMenuScene::PressOptions() {
    optionsScreen_->Open();
    // The options logic decides whether the main buttons show, so its view is read after Open.
    mainButtons_->SetVisible(options_.view.mainMenuButtonsShown);
    // The panel is tall; on a 16:9 screen it needs the title's room, and the corner's.
    titleBlock_->SetVisible(false);
    versionLabel_->SetVisible(false);
}

void MainMenuScene::PressOptions(int tab) {
    // The logic changes tab first, and Show then brings the screen into line with it.
    options_.PressOptions(tab);
    optionsScreen_->Show();
}

void MainMenuScene::PressCloseOptions() {
    // The title and the label return through the callback, because they need the room that the
    // closing panel still takes up.
    optionsScreen_->Close([this] {
        titleBlock_->SetVisible(true);
        versionLabel_->SetVisible(true);
    });
    mainButtons_->SetVisible(options_.view.mainMenuButtonsShown);
}

void MainMenuScene::PressContinue() {
    // Asks the folder directly, so the list need not have been opened. Neither branch plays the
    // click itself, because both paths do so further on. The entry returned must have a summary,
    // as its save number is read from there.
    if (const std::optional<SaveEntry> newest = saves_->folder.Newest()) {
        ResumeSave(newest->summary->description.saveNumber);
    } else {
        PressLoad();  // it says there is none
    }
}

void MainMenuScene::PressLoad() {
    Click();
    saves_->Open();
    if (saves_->entries.empty()) {
        saves_->message.SetText(context_.texts.GetLocalizedValue("noSavedMatch"));
    }
    mainButtons_->SetVisible(false);
    // The list is tall; on a 16:9 screen it needs the title's room.
    titleBlock_->SetVisible(false);
}

void MainMenuScene::ResumeSave(int saveNumber) {
    (void)settings_.Store(kResumeSaveNumber, saveNumber);  // failures are logged
    PressAdvanceToScenario(kModeScenario);
}

void MainMenuScene::PressExit() {
    Click();
    exitShade_->SetVisible(true);
    OpenPanel(*exitQuestion_);
    mainButtons_->SetVisible(false);
}

void MainMenuScene::PressExitYes() {
    context_.scenes.Quit();
}

void MainMenuScene::PressExitNo() {
    Click();
    ClosePanel(*exitQuestion_, [this] { exitShade_->SetVisible(false); });
    mainButtons_->SetVisible(true);
}

void MainMenuScene::OnEscape() {
    // While the cover is visible the menu is either not yet revealed or already being left, so
    // there is nothing to back out of.
    if (leaving_ || cover_->IsVisible()) {
        return;
    }
    // Back out of whatever is open, one step at a time; from the main buttons, ask to leave.
    if (notice_->IsShown()) {
        // The order matters: a notice opens while the main buttons are still visible, so testing
        // those first would bring up the exit question beneath it. The main buttons therefore come
        // last.
        PressNoticeOk();
    } else if (options_.view.isOpen) {
        PressCloseOptions();
    } else if (exitQuestion_->IsVisible()) {
        PressExitNo();
    } else if (saves_->IsOpen()) {
        saves_->PressClose();
    } else if (replays_->IsOpen()) {
        replays_->PressClose();
    } else if (campaignPanel_->IsVisible()) {
        CloseCampaignPanel();
    } else if (scenarioButtons_->IsVisible()) {
        PressBackToMainMenu();
    } else if (mainButtons_->IsVisible()) {
        PressExit();
    }
}

float MainMenuScene::OnScreenWidthChanged(int width) {
    // The base class works out the scale. It is kept in fields_ before the video page is
    // refreshed, and the same value goes back to the caller.
    fields_.uiScale = Scene::OnScreenWidthChanged(width);
    options_.RefreshVideoPage();
    optionsScreen_->Show();
    return fields_.uiScale;
}

void MainMenuScene::ReloadLanguage(int language) {
    context_.texts.ReloadLanguage(language);
}

}  // namespace hexfront
