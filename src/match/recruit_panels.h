#pragma once
// The recruit panels: one frame with a title, a close button and one button panel per faction and
// class (ground units at a headquarters, aircraft at an airstrip or a carrier, ships at a
// harbour). Each button shows its unit's price, in red when the player cannot pay it, and shows
// only the units the place offers. A press buys the unit through the board's one door for orders.

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "model/model_types.h"
#include "turns/recruit_offer.h"

namespace hexfront {

class AudioPlayback;
class BoardRegistry;
class Button;
class Element;
class Location;
class MapGenerator;
class PresentationSink;
class Text;
class TextLookup;
class TooltipSmall;
class UnitPrices;

inline constexpr int kRecruitSlots = 12;
inline constexpr Color kAffordablePrice{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color kUnaffordablePrice{1.0f, 0.0f, 0.0f, 1.0f};

// The sound of a new unit by its class, by the names the sound bank gives them.
std::string_view RecruitSoundName(TypeOfUnit type);

// One button panel: which unit each slot carries (-1 for an empty slot).
struct RecruitButtonPanel {
    Element& panel;
    RecruitSource source;  // the carrier shows the airstrip's panel
    int faction;           // -1: every faction (the harbour's)
    std::array<int, kRecruitSlots> unitOfSlot;
    std::array<Button*, kRecruitSlots> slots{};
};

// What a press of a unit button works with.
struct RecruitServices {
    const UnitPrices& prices;
    PresentationSink& presentation;  // the click and the refusal
    AudioPlayback& audio;            // the new unit's sound
    TooltipSmall& tooltip;
};

class RecruitPanels {
  public:
    // Built inside `parent`: "RecruitUnitsPanel" with "title", "close" and the button panels
    // "RecruitUnitsGermanyPanel", "RecruitAirUnitsGermanyPanel", "RecruitUnitsUSAPanel",
    // "RecruitAirUnitsUSAPanel", "RecruitUnitsSovietPanel", "RecruitAirUnitsSovietPanel" and
    // "RecruitUnitsNavalPanel", each with buttons "slot0".."slot11" that hold a "price".
    RecruitPanels(Element& parent, const TextLookup& texts, const RecruitServices& services);
    RecruitPanels(const RecruitPanels&) = delete;
    RecruitPanels& operator=(const RecruitPanels&) = delete;

    // The openers: an own base of the current player, or his selected aircraft carrier. A
    // faction without units opens nothing and gives the refusal sound.
    void OpenRecruitUnitsHQPanel(Location& base, const BoardRegistry& board);
    void OpenRecruitUnitsAirstripPanel(Location& base, const BoardRegistry& board);
    void OpenRecruitUnitsHarborPanel(Location& base, const BoardRegistry& board);
    void OpenRecruitUnitsFromAircraftCarrierPanel(const BoardRegistry& board);
    // Prices, their colours and the offer for the credits of the player whose turn it is.
    void RefreshUnitsRecruitPriceAndColor(const BoardRegistry& board);
    // Buys the unit at the open place; the frame closes when the board took the order, and
    // stays open with the refusal sound when it did not.
    void PressRecruitUnit(int unitID, MapGenerator& map);
    // The close button, Escape and the match's exits.
    void CloseRecruitUnitsPanel();
    // At once, without a sound: the board it was opened on is going away.
    void Forget();
    bool IsOpen() const;
    // The button panel shown, or null.
    const RecruitButtonPanel* ShownPanel() const;

    // Set by the match controller: a unit button was pressed.
    std::function<void(int unitID)> onRecruitPressed;
    // The campaign's mission may keep units from the human; empty outside it.
    std::function<bool(int unitID)> missionAllows;

    Element& RecruitUnitsPanel;
    Text& title;
    Button& close;
    std::vector<RecruitButtonPanel> panels;
    // The base whose panel is open (recruits appear on its cell), or none for the carrier's.
    const Location* auxLocation = nullptr;
    bool OpenedFromAircraftCarrierUnit = false;
    // The source and the faction of the open panel.
    RecruitSource openSource = RecruitSource::headquarters;
    int openFaction = 0;

  private:
    void CloseFrame();
    void Open(RecruitSource source, const Location* base, const BoardRegistry& board,
              const char* titleKey);

    const TextLookup& texts_;
    RecruitServices services_;
};

}  // namespace hexfront
