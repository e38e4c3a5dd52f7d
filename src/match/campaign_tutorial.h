#pragma once
// The campaign's panels inside a match: the tutorial help panels (a few pages, each a picture of
// the control it teaches and a short text, turned with a previous and a next button), the
// objectives box that folds out under its arrow, and the campaign-complete panel shown when the
// last mission of a side is won.

#include <functional>
#include <string_view>
#include <vector>

namespace hexfront {

class Button;
class Element;
class Image;
class Text;
class TextLookup;

inline constexpr float kObjectivesArrowOpen = 180.0f;

// One tutorial's help panel. Its pages are children "page0", "page1", ... of the panel, each with
// a "picture" and a "text"; the buttons are "previous", "next" and "close".
class TutorialScript {
  public:
    struct Page {
        std::string_view textKey;
        std::string_view picture;
    };

    TutorialScript(Element& parent, std::string_view name, const TextLookup& texts,
                   std::vector<Page> pages, std::function<void()> click);

    void PressNext();
    void PressPrevious();
    void SetNextTutorial() { PressNext(); }
    void PressClose();
    int PageCount() const { return static_cast<int>(pages.size()); }

    Element& panel;
    std::vector<Element*> pages;
    Button& previous;
    Button& next;
    int current = 0;

  private:
    void HideShowingPages();
    std::function<void()> click_;
};

// The in-match objectives: an arrow button ("ButtonObjectives" with its "arrow") and the box
// ("box" with its "text") that it folds out.
class ObjectivesBox {
  public:
    ObjectivesBox(Element& parent, std::function<void()> click);

    // Opens the box with the mission's objectives; an empty text keeps the box's text.
    void RefreshObjectives(const std::string& text);
    void PressObjectives();
    void Hide();

    Button& ButtonObjectives;
    Image& arrow;
    float arrowRotation = 0.0f;
    Element& box;
    Text& text;
    bool objectivesOpen = false;

  private:
    void Show(bool open);
    std::function<void()> click_;
};

}  // namespace hexfront
