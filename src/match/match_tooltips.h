#pragma once
// The two tooltips of a running match. The one-line tooltip names what the pointer is on: a line
// of the unit panel (health, moves, attack values, ...) or an action of the board. The
// title-and-description tooltip explains a unit of a recruit panel or a button of the unit panel.
// Both follow the pointer at their offset and never take it; each part shows its tooltip when the
// pointer enters an element and hides it when the pointer leaves.

#include <functional>
#include <string>

#include "platform/hex_grid.h"
#include "ui/element.h"

namespace hexfront {

class BoardRegistry;
class TextLookup;
class Tooltip;
class UnitCharacter;

// One-line tooltip numbers with a meaning of their own (the others follow the unit panel's lines
// and the board's actions in the order the tooltip's table gives).
inline constexpr int kTooltipSelectBase = 20;
inline constexpr int kTooltipNextAvailableUnit = 33;
// Title-and-description numbers past the unit kinds.
inline constexpr int kTooltipCapture = 100;
inline constexpr int kTooltipAircraftCarrier = 115;
inline constexpr int kTooltipFuel = 116;
inline constexpr int kTooltipAmmo = 117;
inline constexpr int kTooltipBuildRoad = 118;

// What the one-line tooltip reads about the board: the selected unit and the cell it was chosen
// on, for the current player.
struct TooltipSubject {
    const BoardRegistry& board;
    const UnitCharacter* selectedUnit;
    HexPoint selectedTile;
};

class TooltipOneLine {
  public:
    // "TooltipOneLine", in `overlay`.
    TooltipOneLine(Element& overlay, const TextLookup& texts);
    ~TooltipOneLine();
    TooltipOneLine(const TooltipOneLine&) = delete;
    TooltipOneLine& operator=(const TooltipOneLine&) = delete;

    // Fills the tooltip for number n and shows it at the pointer. A number without a text for
    // this unit (a veteran line of a recruit, a number past the table) keeps the text it had.
    void SetTooltip(int tipNumber, const TooltipSubject& subject);
    void Hide();
    bool IsShown() const;
    std::string Text() const;

    int tooltipNumber = -1;
    float distanceX = 24.0f;
    float distanceY = 32.0f;
    Tooltip& panel;

  private:
    std::string KeyOf(int tipNumber, const TooltipSubject& subject) const;

    Element& overlay_;
    const TextLookup& texts_;
};

class TooltipSmall {
  public:
    // "TooltipSmall", in `overlay`.
    TooltipSmall(Element& overlay, const TextLookup& texts);
    ~TooltipSmall();
    TooltipSmall(const TooltipSmall&) = delete;
    TooltipSmall& operator=(const TooltipSmall&) = delete;

    // n: a unit kind (its name and description), or 100-118 for an ability or a button. An
    // unknown number keeps the text it had.
    void SetTooltip(int tipNumber);
    void Hide();
    bool IsShown() const;

    int tooltipNumber = -1;
    float distanceX = 24.0f;
    float distanceY = 32.0f;
    std::string title;
    std::string description;
    Tooltip& panel;

  private:
    Element& overlay_;
    const TextLookup& texts_;
};

// Calls `enter` when the pointer comes onto the element and `exit` when it leaves or the element
// is hidden: how the panels show their tooltips.
class TooltipOnHover : public Behaviour {
  public:
    TooltipOnHover(std::function<void()> enter, std::function<void()> exit)
        : enter_(std::move(enter)), exit_(std::move(exit)) {}
    void OnPointerEnter(Element&) override { enter_(); }
    void OnPointerExit(Element&) override { exit_(); }
    void OnHidden(Element& element) override {
        if (element.IsHovered()) {
            exit_();
        }
    }

  private:
    std::function<void()> enter_;
    std::function<void()> exit_;
};

}  // namespace hexfront
