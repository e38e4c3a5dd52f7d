/*
 * Builds one frame holding a panel of unit buttons per faction and recruiting place, and turns a
 * button press into a recruit order. The Open methods record where recruiting happens, pick the
 * panel matching the place and the current player's faction, and then refresh pictures, prices and
 * offered units. A press reaches PressRecruitUnit through the onRecruitPressed callback, so
 * whoever sets that callback supplies the map. The recorded place and the carrier flag link
 * opening to ordering, so an Open call has to come before a press.
 */
#include "match/recruit_panels.h"

#include <algorithm>

#include "match/match_tooltips.h"
#include "match/placed.h"
#include "match/settings/display_audio.h"
#include "match/unit_picture.h"
#include "model/board_registry.h"
#include "model/unit_catalogue.h"
#include "model/unit_prices.h"
#include "platform/text_lookup.h"
#include "rules/presentation_sink.h"
#include "turns/map_generator.h"
#include "ui/panel_animation.h"
#include "ui/theme.h"
#include "ui/widgets.h"

namespace hexfront {
namespace {

// Shares the value -1 with kEveryFaction but has its own use: an empty slot, or the faction when
// there is no current player.
constexpr int kNone = -1;
constexpr int kEveryFaction = -1;
// Six slots with their gaps take 6 * 240 + 5 * 10 = 1490 of the 1500 an inner panel is wide, and
// two rows take 2 * 280 + 20 = 580 of its 600. Changing the frame, slot or gap size means checking
// this sum again.
constexpr Vec2 kFrameSize{1540.0f, 720.0f};
// A slot holds the unit's name on up to three lines of small text above its picture, and the
// price below it: the longest names of every language fit.
constexpr Vec2 kSlotSize{240.0f, 280.0f};
constexpr float kNameHeight = 72.0f;
constexpr float kNameFont = 20.0f;
constexpr float kPriceFont = 24.0f;
constexpr int kSlotsPerRow = 6;
constexpr Vec2 kPictureSize{128.0f, 128.0f};
constexpr float kNameLine = 0.68f;

// Static description of one panel: the position in unitOfSlot is the button's slot and the value
// is the unit kind it recruits.
struct PanelLayout {
    const char* name;
    RecruitSource source;
    int faction;
    std::array<int, kRecruitSlots> unitOfSlot;
};

// The ground panels share one slot pattern by kind of unit (infantry first, the heaviest tank
// last), so a Soviet headquarters leaves the slots of the kinds it lacks empty.
constexpr PanelLayout kLayouts[] = {
    {"RecruitUnitsGermanyPanel",
     RecruitSource::headquarters,
     0,
     {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
    {"RecruitAirUnitsGermanyPanel",
     RecruitSource::airstrip,
     0,
     {12, 13, 14, 15, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone}},
    {"RecruitUnitsUSAPanel",
     RecruitSource::headquarters,
     1,
     {20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31}},
    {"RecruitAirUnitsUSAPanel",
     RecruitSource::airstrip,
     1,
     {32, 33, 34, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone}},
    {"RecruitUnitsSovietPanel",
     RecruitSource::headquarters,
     2,
     {50, kNone, kNone, 51, 52, 53, kNone, 54, 55, 56, 57, kNone}},
    {"RecruitAirUnitsSovietPanel",
     RecruitSource::airstrip,
     2,
     {58, 59, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone}},
    {"RecruitUnitsNavalPanel",
     RecruitSource::harbor,
     kEveryFaction,
     {40, 41, 42, 43, 44, kNone, kNone, kNone, kNone, kNone, kNone, kNone}},
};

// The carrier launches from the airstrip's panel.
RecruitSource PanelSourceOf(RecruitSource source) {
    // Serves only to find the panel. The offer is still looked up under the carrier's own source,
    // so a carrier may show fewer units on the same buttons.
    return source == RecruitSource::aircraftCarrier ? RecruitSource::airstrip : source;
}

const PlayerInfo* CurrentPlayer(const BoardRegistry& board) {
    return board.GetPlayerInfo(board.currentHumanPlayerIndexTurn);
}

}  // namespace

std::string_view RecruitSoundName(TypeOfUnit type) {
    switch (type) {
        case TypeOfUnit::infantry:
            return "recruitInfantry";
        case TypeOfUnit::aircraft:
            return "recruitAircraft";
        default:
            return "recruitMotor";  // vehicles and ships alike
    }
}

// The title and the close button are created inside RecruitUnitsPanel, so that member has to be
// declared before them: members are initialized in the order of their declaration.
RecruitPanels::RecruitPanels(Element& parent, const TextLookup& texts,
                             const RecruitServices& services)
    : RecruitUnitsPanel(
          AddPlaced<Panel>(parent, "RecruitUnitsPanel", {0.5f, 0.5f}, {}, kFrameSize)),
      title(AddPlaced<Text>(RecruitUnitsPanel, "title", {0.5f, 0.0f}, {0.0f, 40.0f},
                            {700.0f, 56.0f})),
      close(AddPlaced<Button>(RecruitUnitsPanel, "close", {1.0f, 0.0f}, {-48.0f, 40.0f},
                              {56.0f, 56.0f})),
      texts_(texts),
      services_(services) {
    close.icon = "ui/close.svg";
    close.onClick = [this] { CloseRecruitUnitsPanel(); };
    for (const PanelLayout& layout : kLayouts) {
        Element& panel = AddPlaced<Element>(RecruitUnitsPanel, layout.name, {0.5f, 0.55f}, {},
                                            {kFrameSize.x - 40.0f, kFrameSize.y - 120.0f});
        panel.blocksPointer = false;
        RecruitButtonPanel& buttons = panels.emplace_back(
            RecruitButtonPanel{panel, layout.source, layout.faction, layout.unitOfSlot});
        for (int slot = 0; slot < kRecruitSlots; ++slot) {
            const int unitID = layout.unitOfSlot[static_cast<std::size_t>(slot)];
            // Six slots to a row: slot 7 is column 1, row 1, and its centre lies at x = 240 * 1.5
            // + 10 = 370 and y = 280 * 1.5 + 20 = 440.
            const float column = static_cast<float>(slot % kSlotsPerRow);
            const float row = static_cast<float>(slot / kSlotsPerRow);
            Button& button = AddPlaced<Button>(panel, "slot" + std::to_string(slot), {0.0f, 0.0f},
                                               {kSlotSize.x * (column + 0.5f) + 10.0f * column,
                                                kSlotSize.y * (row + 0.5f) + 20.0f * row},
                                               kSlotSize);
            buttons.slots[static_cast<std::size_t>(slot)] = &button;
            // An empty slot keeps a hidden button so that slot numbers and places still match. It
            // gets no "picture" or "price" child, which is why the refresh must skip it too.
            if (unitID == kNone) {
                button.SetVisible(false);
                continue;
            }
            // The kind's picture above its name, the price at the foot.
            AddPlaced<Element>(button, "picture", {0.5f, 0.0f}, {0.0f, 86.0f}, kPictureSize)
                .blocksPointer = false;
            button.label().anchorMin = {0.0f, kNameLine};
            button.label().anchorMax = {1.0f, kNameLine};
            button.label().size.y = 24.0f;
            if (const UnitKind* kind = FindUnitKind(unitID)) {
                button.label().SetText(texts.GetLocalizedValue(kind->nameKey));
            }
            Text& name = button.label();
            name.anchorMax = {1.0f, 0.0f};
            name.pivot = {0.5f, 0.0f};
            name.position = {0.0f, 4.0f};
            name.size = {-2.0f * Theme{}.padding, kNameHeight};
            name.fontSize = kNameFont;
            name.wrap = true;
            AddPlaced<Text>(button, "price", {0.5f, 1.0f}, {0.0f, -28.0f},
                            {kSlotSize.x - 16.0f, 40.0f})
                .fontSize = kPriceFont;
            button.onClick = [this, unitID] {
                // Tested at the time of the press, so the callback can be set after construction;
                // without one the button does nothing.
                if (onRecruitPressed) {
                    onRecruitPressed(unitID);
                }
            };
            // The hover handlers keep a reference to the tooltip, not to this object, so the
            // tooltip has to outlive the buttons.
            TooltipSmall& tooltip = services_.tooltip;
            button.AddBehaviour<TooltipOnHover>([&tooltip, unitID] { tooltip.SetTooltip(unitID); },
                                                [&tooltip] { tooltip.Hide(); });
        }
        panel.SetVisible(false);
    }
    RecruitUnitsPanel.SetVisible(false);
}

void RecruitPanels::OpenRecruitUnitsHQPanel(Location& base, const BoardRegistry& board) {
    Open(RecruitSource::headquarters, &base, board, "groundUnitsDeploy");
}

void RecruitPanels::OpenRecruitUnitsAirstripPanel(Location& base, const BoardRegistry& board) {
    Open(RecruitSource::airstrip, &base, board, "airUnitsDeploy");
}

void RecruitPanels::OpenRecruitUnitsHarborPanel(Location& base, const BoardRegistry& board) {
    Open(RecruitSource::harbor, &base, board, "navalUnitsDeploy");
}

void RecruitPanels::OpenRecruitUnitsFromAircraftCarrierPanel(const BoardRegistry& board) {
    Open(RecruitSource::aircraftCarrier, nullptr, board, "airUnitsDeploy");
}

void RecruitPanels::Open(RecruitSource source, const Location* base, const BoardRegistry& board,
                         const char* titleKey) {
    // Hiding all the panels first leaves at most one visible, which ShownPanel relies on.
    for (RecruitButtonPanel& buttons : panels) {
        buttons.panel.SetVisible(false);
    }
    auxLocation = base;
    // Must be set before the refresh at the end, which reads it to choose between the airstrip's
    // and the carrier's offer.
    OpenedFromAircraftCarrierUnit = source == RecruitSource::aircraftCarrier;
    const PlayerInfo* player = CurrentPlayer(board);
    const int faction = player == nullptr ? kNone : player->faction;
    const auto shown = std::find_if(panels.begin(), panels.end(), [&](const auto& buttons) {
        return buttons.source == PanelSourceOf(source) &&
               (buttons.faction == kEveryFaction || buttons.faction == faction);
    });
    // With no panel for this faction, or nothing on offer there, only the refusal sound plays and
    // the frame is not opened.
    if (shown == panels.end() || RecruitOffer(source, faction).empty()) {
        services_.presentation.PlayNotAvailableSound();
        return;
    }
    // The faction must be stored before the refresh, because the harbour panel has none of its own
    // and takes this one.
    openSource = source;
    openFaction = faction;
    shown->panel.SetVisible(true);
    title.SetText(texts_.GetLocalizedValue(titleKey));
    OpenPanel(RecruitUnitsPanel);
    RefreshUnitsRecruitPriceAndColor(board);
}

// Goes through every panel, hidden ones included, so it can be called again whenever credits or
// ownership change. Without a current player the credits count as 0.
void RecruitPanels::RefreshUnitsRecruitPriceAndColor(const BoardRegistry& board) {
    const PlayerInfo* player = CurrentPlayer(board);
    const int credits = player == nullptr ? 0 : player->currentCredits;
    const Color colour = board.GetPlayerColor(board.currentHumanPlayerIndexTurn);
    for (RecruitButtonPanel& buttons : panels) {
        // Airstrip buttons stand for the carrier's offer while the frame was opened from a
        // carrier.
        const RecruitSource source =
            buttons.source == RecruitSource::airstrip && OpenedFromAircraftCarrierUnit
                ? RecruitSource::aircraftCarrier
                : buttons.source;
        const int faction = buttons.faction == kEveryFaction ? openFaction : buttons.faction;
        for (int slot = 0; slot < kRecruitSlots; ++slot) {
            const int unitID = buttons.unitOfSlot[static_cast<std::size_t>(slot)];
            Button& button = *buttons.slots[static_cast<std::size_t>(slot)];
            if (unitID == kNone) {
                continue;
            }
            ShowUnitPicture(*button.Child("picture"), unitID, colour);
            const int price = services_.prices.GetPrice(unitID);
            Text& priceText = *static_cast<Text*>(button.Child("price"));
            priceText.SetText("$ " + std::to_string(price));
            // A price equal to the credits is still affordable. The colour is the only sign of a
            // lack of money here: the button stays visible and can be pressed.
            priceText.color = credits >= price ? kAffordablePrice : kUnaffordablePrice;
            // An unset missionAllows means no restriction; once set, it can only take units away
            // from the offer.
            button.SetVisible(IsOffered(source, faction, unitID) &&
                              (!missionAllows || missionAllows(unitID)));
        }
    }
}

// Builds an order from the recorded place and hands it to the map, whose answer decides what
// happens next. For a carrier the place is the unit selected at the moment of the press; otherwise
// it is the location given on opening.
void RecruitPanels::PressRecruitUnit(int unitID, MapGenerator& map) {
    services_.presentation.PlayClickSound();
    const UnitCharacter* carrier = map.commands.selectedUnit;
    const bool fromCarrier = OpenedFromAircraftCarrierUnit;
    const bool hasPlace = fromCarrier ? carrier != nullptr : auxLocation != nullptr;
    // Testing hasPlace first keeps the null pointers from being read. The empty order made in that
    // case is not dispatched, because the condition below stops at !hasPlace.
    const PlayerOrder order =
        !hasPlace ? PlayerOrder{}
        : fromCarrier
            ? PlayerOrder::Recruit(PlayerOrderKind::carrierRecruit, carrier->myPoint, unitID)
            : PlayerOrder::Recruit(PlayerOrderKind::recruitUnit, auxLocation->myPoint, unitID);
    // A refused order leaves the frame open, so the player can choose another unit.
    if (!hasPlace || !map.Dispatch(order)) {
        services_.presentation.PlayNotAvailableSound();
        return;
    }
    CloseFrame();
    // Recruiting from a carrier plays no unit sound here.
    if (!fromCarrier) {
        if (const UnitKind* kind = FindUnitKind(unitID)) {
            services_.audio.Play(RecruitSoundName(kind->typeOfUnit), false);
        }
    }
    services_.tooltip.Hide();
}

// Hides the tooltip at once and again in the callback given to ClosePanel, which covers one raised
// by the pointer in between. The callback captures the tooltip alone, so it does not depend on
// this object.
void RecruitPanels::CloseFrame() {
    TooltipSmall& tooltip = services_.tooltip;
    ClosePanel(RecruitUnitsPanel, [&tooltip] { tooltip.Hide(); });
    tooltip.Hide();
}

// The close button's way out, with a click sound. PressRecruitUnit has already played that sound
// and therefore calls CloseFrame directly.
void RecruitPanels::CloseRecruitUnitsPanel() {
    services_.presentation.PlayClickSound();
    CloseFrame();
}

// Drops the frame without sound or ClosePanel and clears the recorded place, so no pointer to a
// location is kept. A press after this is refused until a panel is opened again.
void RecruitPanels::Forget() {
    RecruitUnitsPanel.SetVisible(false);
    auxLocation = nullptr;
    OpenedFromAircraftCarrierUnit = false;
}

bool RecruitPanels::IsOpen() const {
    return RecruitUnitsPanel.IsVisible();
}

const RecruitButtonPanel* RecruitPanels::ShownPanel() const {
    // The frame is asked first because closing it leaves the inner panel's own visibility set
    // until the next Open.
    if (!IsOpen()) {
        return nullptr;
    }
    for (const RecruitButtonPanel& buttons : panels) {
        if (buttons.panel.IsVisible()) {
            return &buttons;
        }
    }
    return nullptr;
}

}  // namespace hexfront
