/*
 * Builds and drives two in-match panels, a paged help panel and a fold-out objectives box. The
 * help panel keeps its pages as children and shows one at a time: a turn hides whatever shows,
 * moves current, then shows the page at that index. The objectives box folds through one routine
 * that keeps its flag, arrow angle and visibility in step. Both start hidden, and each button
 * press runs the click callback first.
 */
#include "match/campaign_tutorial.h"

#include <string>
#include <utility>

#include "match/placed.h"
#include "platform/text_lookup.h"
#include "ui/panel_animation.h"
#include "ui/widgets.h"

namespace hexfront {

namespace {

constexpr Vec2 kHelpPanelSize{760.0f, 560.0f};
constexpr Vec2 kHelpButtonSize{180.0f, 56.0f};

}  // namespace

// The buttons are placed inside panel, so panel has to be initialised first; its earlier
// declaration in the class ensures that.
TutorialScript::TutorialScript(Element& parent, std::string_view name, const TextLookup& texts,
                               std::vector<Page> pageList, std::function<void()> click)
    : panel(AddPlaced<Panel>(parent, std::string(name), {0.5f, 0.5f}, {}, kHelpPanelSize)),
      previous(AddPlaced<Button>(panel, "previous", {0.2f, 1.0f}, {0.0f, -44.0f}, kHelpButtonSize,
                                 texts.GetLocalizedValue("previous"))),
      next(AddPlaced<Button>(panel, "next", {0.8f, 1.0f}, {0.0f, -44.0f}, kHelpButtonSize,
                             texts.GetLocalizedValue("next"))),
      click_(std::move(click)) {
    for (std::size_t i = 0; i < pageList.size(); ++i) {
        Element& page = AddPlaced<Element>(panel, "page" + std::to_string(i), {0.5f, 0.0f},
                                           {0.0f, 250.0f}, {720.0f, 460.0f});
        AddPlaced<Image>(page, "picture", {0.5f, 0.0f}, {0.0f, 150.0f}, {480.0f, 270.0f},
                         std::string(pageList[i].picture));
        Text& text = AddPlaced<Text>(page, "text", {0.5f, 1.0f}, {0.0f, -70.0f}, {680.0f, 130.0f},
                                     texts.GetLocalizedValue(pageList[i].textKey));
        text.wrap = true;
        // Page 0 alone starts visible, and the loop further down derives current from these flags.
        page.SetVisible(i == 0);
        pages.push_back(&page);
    }
    Button& close =
        AddPlaced<Button>(panel, "close", {1.0f, 0.0f}, {-36.0f, 36.0f}, {48.0f, 48.0f});
    close.icon = "ui/close.svg";
    // The handlers capture this, so the script has to stay at its address while its buttons can be
    // pressed.
    close.onClick = [this] { PressClose(); };
    previous.onClick = [this] { PressPrevious(); };
    next.onClick = [this] { PressNext(); };
    // The panel opens on the page that shows.
    for (std::size_t i = 0; i < pages.size(); ++i) {
        if (pages[i]->IsVisible()) {
            current = static_cast<int>(i);
            break;
        }
    }
    previous.SetVisible(false);
    next.SetVisible(true);
    panel.SetVisible(false);
}

// Leaves current alone; both callers then set it and show the new page.
void TutorialScript::HideShowingPages() {
    for (Element* page : pages) {
        if (page->IsVisible()) {
            page->SetVisible(false);
        }
    }
}

void TutorialScript::PressNext() {
    click_();
    previous.SetVisible(true);
    next.SetVisible(true);
    HideShowingPages();
    // With three pages, current 0 moves to 1 because 1 < 2; from 1 the test 2 < 2 fails, so it
    // lands on 2 and next disappears.
    if (current + 1 < PageCount() - 1) {
        ++current;
    } else {
        current = PageCount() - 1;
        next.SetVisible(false);
    }
    // Without pages the branch above leaves -1, which must not become an index.
    if (current >= 0) {
        pages[static_cast<std::size_t>(current)]->SetVisible(true);
    }
}

void TutorialScript::PressPrevious() {
    click_();
    previous.SetVisible(true);
    next.SetVisible(true);
    HideShowingPages();
    // Pages 0 and 1 both lead to 0, where previous disappears; from 2 it steps to 1 and both
    // buttons stay.
    if (current <= 1) {
        current = 0;
        previous.SetVisible(false);
    } else {
        --current;
    }
    if (current < PageCount()) {
        pages[static_cast<std::size_t>(current)]->SetVisible(true);
    }
}

void TutorialScript::PressClose() {
    click_();
    ClosePanel(panel);
}

ObjectivesBox::ObjectivesBox(Element& parent, std::function<void()> click)
    : ButtonObjectives(AddPlaced<Button>(parent, "ButtonObjectives", {0.0f, 0.0f}, {60.0f, 130.0f},
                                         {96.0f, 56.0f})),
      arrow(AddPlaced<Image>(ButtonObjectives, "arrow", {1.0f, 0.5f}, {-12.0f, 0.0f},
                             {16.0f, 16.0f}, "ui/arrow_down.svg")),
      box(AddPlaced<Panel>(parent, "ObjectivesBox", {0.0f, 0.0f}, {230.0f, 260.0f},
                           {440.0f, 200.0f})),
      text(AddPlaced<Text>(box, "text", {0.5f, 0.5f}, {}, {410.0f, 180.0f})),
      click_(std::move(click)) {
    text.wrap = true;
    ButtonObjectives.onClick = [this] { PressObjectives(); };
    ButtonObjectives.SetVisible(false);
    box.SetVisible(false);
}

// Every fold goes through here, so PressObjectives can toggle from objectivesOpen. The angle is
// only stored; the arrow image is not touched.
void ObjectivesBox::Show(bool open) {
    objectivesOpen = open;
    arrowRotation = open ? kObjectivesArrowOpen : 0.0f;
    box.SetVisible(open);
}

void ObjectivesBox::RefreshObjectives(const std::string& objectives) {
    ButtonObjectives.SetVisible(true);
    if (!objectives.empty()) {
        text.SetText(objectives);
    }
    Show(true);
}

void ObjectivesBox::PressObjectives() {
    click_();
    Show(!objectivesOpen);
}

// Folds the box as well, so it cannot stay open without the button that closes it.
void ObjectivesBox::Hide() {
    ButtonObjectives.SetVisible(false);
    Show(false);
}

}  // namespace hexfront
