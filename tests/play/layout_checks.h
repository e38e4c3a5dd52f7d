#pragma once
// What the layout tests check on a screen, whatever measures its texts: every shown control
// inside the window, every shown text inside its control (wrapped where it wraps), every entry of
// a shown drop-down inside its caption; and the walk through the front end's screens.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "frontend/builtin_documents.h"
#include "frontend/main_menu_scene.h"
#include "match/settings/settings_keys.h"
#include "model/location.h"
#include "play/play_scene.h"
#include "play_test_support.h"
#include "ui/dropdown.h"
#include "ui/scroll_list.h"
#include "ui/text_field.h"
#include "ui/widgets.h"

namespace hexfront::testing {

struct WindowSize {
    int width;
    int height;
};

inline std::string Describe(const UiRect& r) {
    return std::to_string(static_cast<int>(r.x)) + "," + std::to_string(static_cast<int>(r.y)) +
           " " + std::to_string(static_cast<int>(r.w)) + "x" +
           std::to_string(static_cast<int>(r.h));
}

inline bool Overlap(const UiRect& a, const UiRect& b) {
    const UiRect both = Intersect(a, b);
    return both.w > 0.5f && both.h > 0.5f;
}

// Full screen, then a window on a desktop of that size less its bars.
inline constexpr WindowSize kWindowSizes[] = {
    {1024, 768},  {1024, 700},  {1366, 768},  {1366, 700},  {1920, 1080}, {1920, 1017},
    {2560, 1440}, {2560, 1377}, {3840, 2160}, {3840, 2097}, {1280, 800}};

inline std::string SizeName(const ::testing::TestParamInfo<WindowSize>& size) {
    return std::to_string(size.param.width) + "x" + std::to_string(size.param.height);
}

// The controls and texts of the screen shown, measured with `measure` (which should be the one
// the screen was laid out with, or a stricter one).
class FitCheck {
  public:
    explicit FitCheck(const TextMeasurer& measure) : measure_(measure) {}

    // Without a window, only the texts are checked.
    void Screen(Interface& ui, std::optional<WindowSize> window, const std::string& screen) const {
        SCOPED_TRACE(screen);
        ui.Layout();
        const UiRect inside = window
                                  ? UiRect{-0.5f, -0.5f, static_cast<float>(window->width) + 1.0f,
                                           static_cast<float>(window->height) + 1.0f}
                                  : UiRect{-1.0e6f, -1.0e6f, 2.0e6f, 2.0e6f};
        int controls = 0;
        std::function<void(const Element&, const UiRect&)> visit = [&](const Element& element,
                                                                       const UiRect& view) {
            if (!element.IsShown()) {
                return;
            }
            const UiRect r = element.ScreenRect();
            // A list shows only what is scrolled into its view.
            if (!Overlap(r, view) || Intersect(r, view).h < r.h - 1.0f) {
                return;
            }
            if (IsControl(element) && !r.IsEmpty()) {
                ++controls;
                EXPECT_TRUE(r.x >= inside.x && r.y >= inside.y && r.Right() <= inside.Right() &&
                            r.Bottom() <= inside.Bottom())
                    << element.Path() << " at " << Describe(r) << " leaves the window";
            }
            if (const auto* text = dynamic_cast<const Text*>(&element)) {
                Fits(*text, text->GetText());
            }
            if (const auto* dropdown = dynamic_cast<const Dropdown*>(&element)) {
                const auto* caption = dynamic_cast<const Text*>(dropdown->Child("caption"));
                for (const std::string& option : dropdown->Options()) {
                    Fits(*caption, option);
                }
            }
            const bool scrolls = dynamic_cast<const ScrollList*>(&element) != nullptr;
            for (const auto& child : element.Children()) {
                visit(*child, scrolls ? r : view);
            }
        };
        visit(ui.root(), UiRect{-1.0e6f, -1.0e6f, 2.0e6f, 2.0e6f});
        EXPECT_GT(controls, 0) << "nothing shown";
    }

    void Fits(const Text& text, const std::string& content) const {
        if (content.empty()) {
            return;
        }
        const UiRect r = text.ScreenRect();
        const float px = text.FontSize() * text.PixelScale().y;
        std::vector<std::string> lines;
        if (text.wrap) {
            lines = WrapText(measure_, content, px, r.w);
        } else {
            std::size_t start = 0;
            for (std::size_t end; (end = content.find('\n', start)) != std::string::npos;
                 start = end + 1) {
                lines.push_back(content.substr(start, end - start));
            }
            lines.push_back(content.substr(start));
        }
        const float widest = WidestLine(measure_, lines, px);
        EXPECT_LE(widest, r.w + 1.0f)
            << text.Path() << " \"" << content << "\" is " << widest << " wide in " << Describe(r);
        // A line's letters need its size; the spacing only lies between lines.
        const float tall = px + measure_.LineHeight(px) * static_cast<float>(lines.size() - 1);
        EXPECT_LE(tall, r.h + 1.0f)
            << text.Path() << " \"" << content << "\" is " << tall << " tall in " << Describe(r);
    }

  private:
    static bool IsControl(const Element& element) {
        return dynamic_cast<const Button*>(&element) != nullptr ||
               dynamic_cast<const Panel*>(&element) != nullptr ||
               dynamic_cast<const Dropdown*>(&element) != nullptr ||
               dynamic_cast<const TextField*>(&element) != nullptr ||
               dynamic_cast<const Toggle*>(&element) != nullptr;
    }

    const TextMeasurer& measure_;
};

// The program in a window of that size, full screen on a desktop as wide.
inline void UseWindow(FrontEnd& app, WindowSize window) {
    app.platform.screenWidth = window.width;
    app.director.SetScreenPixels(
        {static_cast<float>(window.width), static_cast<float>(window.height)});
}

// Opens the main menu in a window of that size and shows each of its screens in turn: the main
// buttons, the scenario buttons, the campaign's side, the options' three tabs, the list of
// saves and the exit question, calling `check` with the name of each.
inline void WalkTheMainMenu(FrontEnd& app, WindowSize window,
                            const std::function<void(const std::string&)>& check) {
    UseWindow(app, window);
    app.Load(kMainMenuSceneName);
    app.RunSeconds(1.1);
    const auto settle = [&] { app.RunSeconds(0.3); };

    check("main buttons");
    ASSERT_TRUE(app.Press("playScenario"));
    settle();
    check("scenario buttons");
    ASSERT_TRUE(app.Press("backToMainMenu"));
    settle();
    ASSERT_TRUE(app.Press("campaign"));
    settle();
    ASSERT_TRUE(app.Press("allianceButton"));
    check("campaign side");
    ASSERT_TRUE(app.Press("closeCampaign"));
    settle();
    ASSERT_TRUE(app.Press("options"));
    settle();
    for (const char* tab : {"tabGeneral", "tabVideo", "tabAudio"}) {
        ASSERT_TRUE(app.Press(tab));
        check(tab);
    }
    ASSERT_TRUE(app.Press("closeOptions"));
    settle();
    ASSERT_TRUE(app.Press("loadMatch"));
    settle();
    check("saves list");
    ASSERT_TRUE(app.Press("closeSaves"));
    settle();
    ASSERT_TRUE(app.Press("exit"));
    settle();
    check("exit question");
}

// The play scene's setup of the eight-player map, in that language and window.
inline void OpenTheEightPlayerSetup(FrontEnd& app, int language, WindowSize window) {
    ASSERT_TRUE(app.Settings().Store(kLanguage, language));
    UseWindow(app, window);
    InstallBuiltInDocuments(app.resources, app.store);
    app.director.PlayScenario("8P - Total War");
    app.director.ChangeSceneIfAsked();
    app.RunSeconds(2.0);
    ASSERT_NE(static_cast<PlayScene&>(app.scene()).scenario(), nullptr);
}

// From the setup of the eight-player map on: starts the match and shows, on the first human's
// turn, the top panel, a unit's panel, a recruit panel, the saves panel and the end panel with
// the score, calling `check` with the name of each and `apart` with the blocks of each that
// must not cover each other.
inline void WalkTheRunningMatch(
    FrontEnd& app, const std::function<void(const std::string&)>& check,
    const std::function<void(const std::string&, const std::vector<const Element*>&)>& apart) {
    GameManager& manager = static_cast<PlayScene&>(app.scene()).scenario()->manager();
    ASSERT_TRUE(app.Press("ButtonStartGame"));
    app.RunSeconds(3.0);
    BoardRegistry& board = manager.map().board;
    ASSERT_EQ(board.currentHumanPlayerIndexTurn, 1);
    ASSERT_TRUE(app.Shown("PlayerTopInfoPanel"));
    check("top panel");
    apart("bottom corner",
          {&app.Find("PlayerTopInfoPanel"), &app.Find("ButtonScore"), &app.Find("ButtonEndTurn"),
           &app.Find("ButtonPreviousUnit"), &app.Find("ButtonNextUnit")});

    const UnitCharacter* unit = nullptr;
    for (const auto& candidate : board.listOfUnitsCharacters) {
        if (candidate->isUnitGroupActive && candidate->belongToPlayer == 1) {
            unit = candidate.get();
            break;
        }
    }
    ASSERT_NE(unit, nullptr);
    const MatchOptions options = manager.setupOptions.options;
    manager.unitInfo.SetUnitsInfoPanel(true, UnitPanelSubject{board, options, unit});
    check("unit panel");
    apart("unit panel", {&app.Find("UnitInfoPanel"), &app.Find("PlayerTopInfoPanel"),
                         &app.Find("ButtonEndTurn")});
    manager.unitInfo.SetUnitsInfoPanel(false, UnitPanelSubject{board, options, nullptr});

    Location* headquarters = nullptr;
    for (const auto& location : board.listOfLocations) {
        if (location->belongToPlayer == 1) {
            headquarters = location.get();
            break;
        }
    }
    ASSERT_NE(headquarters, nullptr);
    manager.recruitPanels.OpenRecruitUnitsHQPanel(*headquarters, board);
    app.RunSeconds(0.5);
    ASSERT_TRUE(manager.recruitPanels.IsOpen());
    check("recruit panel");

    manager.saves.panel.Open();
    app.RunSeconds(0.5);
    check("saves panel");
    manager.saves.panel.Close();

    manager.endOfMatch.SetVictory(TypeOfGame::scenario, board);
    manager.endOfMatch.ShowScorePanel(board);
    app.RunSeconds(1.0);
    ASSERT_TRUE(manager.endOfMatch.IsEndPanelOpen());
    check("end panel");
    apart("end panel", {&app.Find("MissionEndStatusPanel"), &app.Find("ScorePanelToDisplay"),
                        &app.Find("ButtonScore")});
}

}  // namespace hexfront::testing
