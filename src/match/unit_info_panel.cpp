#include "match/unit_info_panel.h"

#include <algorithm>
#include <optional>
#include <string>

#include "match/match_tooltips.h"
#include "match/placed.h"
#include "match/unit_picture.h"
#include "model/board_registry.h"
#include "model/unit_character.h"
#include "model/unit_pictures.h"
#include "platform/text_lookup.h"
#include "rules/match_options.h"
#include "turns/player_orders.h"
#include "ui/widgets.h"

namespace hexfront {
namespace {

constexpr Vec2 kPanelSize{560.0f, 420.0f};
constexpr Vec2 kStatSize{96.0f, 32.0f};
// The figures are small texts, so that each fits its line.
constexpr float kStatFont = 26.0f;
constexpr float kHealthFont = 22.0f;
constexpr Vec2 kButtonSize{104.0f, 48.0f};
constexpr float kRowHeight = 40.0f;
constexpr float kRowWidth = 320.0f;
constexpr int kMaxVeterancy = 5;

constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
// The health bar's fill is a plain white picture tinted with the badge colours.
constexpr const char* kPlainFill = "ui/match/Fill.svg";
constexpr const char* kDeployMarker = "ui/match/DeployMarker.svg";
constexpr Color kBadgeGreen{0.0f, 0.5f, 0.0f, 1.0f};
constexpr Color kBadgeOrange{1.0f, 0.5f, 0.0f, 1.0f};
constexpr Color kBadgeRed{1.0f, 0.0f, 0.0f, 1.0f};

// The class icons by `GetTypeOfUnitInIntFormat`, and the veterancy pictures of levels 1 to 5.
std::string ClassIcon(const UnitCharacter& unit) {
    constexpr const char* kIcons[] = {"Icon_HeavyArmor", "Icon_LightArmor", "Icon_Infantry",
                                      "Icon_Aircraft", "Icon_Naval"};
    return BattlefieldPicture(kIcons[unit.GetTypeOfUnitInIntFormat()]);
}

bool ShowVeterancy(Image& picture, const UnitCharacter& unit) {
    const bool shown = unit.veterancyLevel >= 1 && unit.veterancyLevel <= kMaxVeterancy;
    if (shown) {
        picture.image = BattlefieldPicture("Veterancy" + std::to_string(unit.veterancyLevel));
    }
    picture.SetVisible(shown);
    return shown;
}

std::string OutOf(int value, int maximum) {
    return std::to_string(value) + "/" + std::to_string(maximum);
}

void ShowLine(Text& line, bool shown, const std::string& text = {}) {
    line.SetVisible(shown);
    if (shown) {
        line.SetText(text);
    }
}

bool IsTransport(const UnitCharacter& unit) {
    return unit.isTransportOfInfantry || unit.isTransportOfGroundUnits ||
           unit.isTransportOfAirUnits;
}

// The defence, with the cover of its cell for infantry.
int CoverOf(const UnitCharacter& unit, const BoardRegistry& board) {
    int cover = unit.GetDefense();
    if (unit.IsInfantry()) {
        if (const WalkableCell* cell = board.GetCellWithPoint(unit.myPoint)) {
            const Location* base = board.GetLocationWithPoint(unit.myPoint);
            cover += cell->GetCoverFromTile(
                base == nullptr ? std::nullopt : std::optional<int>(base->locationType));
        }
    }
    return cover;
}

}  // namespace

Color HealthBadgeColour(int health) {
    if (health > 6) {
        return kBadgeGreen;
    }
    return health >= 4 ? kBadgeOrange : kBadgeRed;
}

std::string AttackRangeText(const UnitCharacter& unit) {
    const std::string maximum = std::to_string(unit.MaxAttackRange);
    return unit.MinAttackRange >= 2 ? std::to_string(unit.MinAttackRange) + "-" + maximum : maximum;
}

UnitPanel::UnitPanel(Element& parent, const TextLookup& texts)
    : UnitInfoPanel(
          AddPlaced<Panel>(parent, "UnitInfoPanel", {0.0f, 1.0f}, {290.0f, -220.0f}, kPanelSize)),
      UnitInfo_Picture(AddPlaced<Element>(UnitInfoPanel, "UnitInfo_Picture", {0.0f, 0.0f},
                                          {62.0f, 50.0f}, {112.0f, 112.0f})),
      UnitInfo_UnitName(AddPlaced<Text>(UnitInfoPanel, "UnitInfo_UnitName", {0.5f, 0.0f},
                                        {40.0f, 24.0f}, {360.0f, 36.0f})),
      UnitInfo_Health(AddPlaced<Panel>(UnitInfoPanel, "UnitInfo_Health", {0.5f, 0.0f},
                                       {40.0f, 64.0f}, {300.0f, 24.0f})),
      healthFill(UnitInfo_Health.Add<Image>("fill", kPlainFill)),
      healthValue(UnitInfo_Health.Add<Text>("value")),
      UnitInfo_TypeOfUnit(AddPlaced<Image>(UnitInfoPanel, "UnitInfo_TypeOfUnit", {1.0f, 0.0f},
                                           {-36.0f, 28.0f}, {40.0f, 40.0f})),
      UnitInfo_Veterancy(AddPlaced<Image>(UnitInfoPanel, "UnitInfo_Veterancy", {1.0f, 0.0f},
                                          {-36.0f, 72.0f}, {40.0f, 40.0f})),
      UnitInfo_Experience(StatLine("UnitInfo_Experience", 0.12f, 112.0f, 2)),
      UnitInfo_Moves(StatLine("UnitInfo_Moves", 0.12f, 148.0f, 3)),
      UnitInfo_Sight(StatLine("UnitInfo_Sight", 0.37f, 148.0f, 4)),
      UnitInfo_AttackRange(StatLine("UnitInfo_AttackRange", 0.62f, 148.0f, 5)),
      UnitInfo_Fuel(StatLine("UnitInfo_Fuel", 0.12f, 184.0f, 7)),
      UnitInfo_Ammo(StatLine("UnitInfo_Ammo", 0.37f, 184.0f, 6)),
      UnitInfo_Transport(StatLine("UnitInfo_Transport", 0.62f, 184.0f, 8)),
      UnitInfo_Radar(StatLine("UnitInfo_Radar", 0.87f, 184.0f, 9)),
      UnitInfo_AttackVsInfantry(StatLine("UnitInfo_AttackVsInfantry", 0.12f, 220.0f, 10)),
      UnitInfo_AttackVsLightArmor(StatLine("UnitInfo_AttackVsLightArmor", 0.31f, 220.0f, 11)),
      UnitInfo_AttackVsHeavyArmor(StatLine("UnitInfo_AttackVsHeavyArmor", 0.5f, 220.0f, 12)),
      UnitInfo_AttackVsAircraft(StatLine("UnitInfo_AttackVsAircraft", 0.69f, 220.0f, 13)),
      UnitInfo_AttackVsNaval(StatLine("UnitInfo_AttackVsNaval", 0.88f, 220.0f, 14)),
      UnitInfo_Cover(StatLine("UnitInfo_Cover", 0.87f, 148.0f, 15)),
      UnitInfo_TransportUnits(AddPlaced<Element>(UnitInfoPanel, "UnitInfo_TransportUnits",
                                                 {1.0f, 0.0f}, {10.0f, 0.0f},
                                                 {kRowWidth, kPanelSize.y})),
      UnitInfo_ButtonCapture(ActionButton("UnitInfo_ButtonCapture", 0.1f,
                                          texts.GetLocalizedValue("capture"), kTooltipCapture)),
      UnitInfo_ButtonAircraftCarrier(ActionButton("UnitInfo_ButtonAircraftCarrier", 0.3f,
                                                  texts.GetLocalizedValue("aircraftCarrierAbility"),
                                                  kTooltipAircraftCarrier)),
      UnitInfo_ButtonBuildRoad(ActionButton("UnitInfo_ButtonBuildRoad", 0.5f,
                                            texts.GetLocalizedValue("buildRoad"),
                                            kTooltipBuildRoad)),
      UnitInfo_ButtonCruiseMissile(ActionButton("UnitInfo_ButtonCruiseMissile", 0.5f,
                                                texts.GetLocalizedValue("guidedMissileAbility"),
                                                -1)),
      UnitInfo_ButtonRestockAmmo(ActionButton("UnitInfo_ButtonRestockAmmo", 0.7f,
                                              texts.GetLocalizedValue("buttonammo"), kTooltipAmmo)),
      UnitInfo_ButtonRefillFuel(ActionButton("UnitInfo_ButtonRefillFuel", 0.9f,
                                             texts.GetLocalizedValue("buttonfuel"), kTooltipFuel)),
      ButtonPreviousUnit(AddPlaced<Button>(parent, "ButtonPreviousUnit", {1.0f, 1.0f},
                                           {-448.0f, -52.0f}, {72.0f, 72.0f}, "<")),
      ButtonNextUnit(AddPlaced<Button>(parent, "ButtonNextUnit", {1.0f, 1.0f}, {-368.0f, -52.0f},
                                       {72.0f, 72.0f}, ">")),
      texts_(texts) {
    healthFill.anchorMin = {0.0f, 0.0f};
    healthFill.anchorMax = {1.0f, 1.0f};
    healthFill.pivot = {0.0f, 0.5f};
    healthFill.color = kBadgeGreen;
    healthValue.anchorMin = {0.0f, 0.0f};
    healthValue.anchorMax = {1.0f, 1.0f};
    healthValue.fontSize = kHealthFont;
    // The rows stand in a column beside the panel, from its top down.
    UnitInfo_TransportUnits.pivot = {0.0f, 0.0f};
    UnitInfo_TransportUnits.blocksPointer = false;
    ExplainOnHover(UnitInfo_Health, onOneLineTooltip, 0);
    ExplainOnHover(UnitInfo_TypeOfUnit, onOneLineTooltip, 1);
    ExplainOnHover(UnitInfo_Veterancy, onOneLineTooltip, 2);
    // The cycling buttons stand left of the end-turn button in the bottom right corner.
    ExplainOnHover(ButtonNextUnit, onOneLineTooltip, kTooltipNextAvailableUnit);
    ExplainOnHover(ButtonPreviousUnit, onOneLineTooltip, kTooltipNextAvailableUnit);
    UnitInfo_ButtonCruiseMissile.SetVisible(false);
    UnitInfoPanel.SetVisible(false);
    ShowCyclingButtons(false);
}

void UnitPanel::ExplainOnHover(Element& element, std::function<void(int)>& show, int tooltip) {
    if (tooltip < 0) {
        return;
    }
    element.AddBehaviour<TooltipOnHover>(
        [&show, tooltip] {
            if (show) {
                show(tooltip);
            }
        },
        [this] {
            if (onTooltipEnd) {
                onTooltipEnd();
            }
        });
}

Text& UnitPanel::StatLine(const char* name, float x, float y, int tooltip) {
    Text& line = AddPlaced<Text>(UnitInfoPanel, name, {x, 0.0f}, {0.0f, y}, kStatSize);
    // A text lets the pointer through; these take it so that they can explain themselves.
    line.blocksPointer = true;
    line.fontSize = kStatFont;
    ExplainOnHover(line, onOneLineTooltip, tooltip);
    return line;
}

Button& UnitPanel::ActionButton(const char* name, float x, std::string label, int tooltip) {
    Button& button = AddPlaced<Button>(UnitInfoPanel, name, {x, 1.0f}, {0.0f, -36.0f}, kButtonSize,
                                       std::move(label));
    ExplainOnHover(button, onSmallTooltip, tooltip);
    return button;
}

CarriedUnitRow& UnitPanel::RowAt(int index) {
    while (static_cast<int>(rows.size()) <= index) {
        const int i = static_cast<int>(rows.size());
        Button& row =
            AddPlaced<Button>(UnitInfo_TransportUnits, "row" + std::to_string(i), {0.5f, 0.0f},
                              {0.0f, kRowHeight * (0.5f + i)}, {kRowWidth, kRowHeight - 4.0f});
        row.onClick = [this, i] {
            if (onCarriedUnitPressed) {
                onCarriedUnitPressed(i);
            }
        };
        Image& badge = AddPlaced<Image>(row, "badge", {0.22f, 0.5f}, {}, {40.0f, 32.0f},
                                        BattlefieldPicture("Display_Health"));
        Text& health = badge.Add<Text>("health");
        health.anchorMin = {0.0f, 0.0f};
        health.anchorMax = {1.0f, 1.0f};
        rows.push_back(CarriedUnitRow{
            row, AddPlaced<Image>(row, "type", {0.05f, 0.5f}, {}, {32.0f, 32.0f}),
            AddPlaced<Text>(row, "moves", {0.13f, 0.5f}, {}, {48.0f, 32.0f}), badge, health,
            AddPlaced<Text>(row, "name", {0.55f, 0.5f}, {}, {130.0f, 32.0f}),
            AddPlaced<Image>(row, "veterancy", {0.85f, 0.5f}, {}, {32.0f, 32.0f}),
            AddPlaced<Image>(row, "deploy", {0.95f, 0.5f}, {}, {28.0f, 28.0f}, kDeployMarker)});
    }
    return rows[static_cast<std::size_t>(index)];
}

void UnitPanel::SetUnitsInfoPanel(bool shown, const UnitPanelSubject& subject) {
    UnitInfoPanel.SetVisible(shown && subject.selectedUnit != nullptr);
    if (UnitInfoPanel.IsVisible()) {
        RefreshUnitsInfoPanel(subject);
    }
}

void UnitPanel::RefreshUnitsInfoPanel(const UnitPanelSubject& subject) {
    const UnitCharacter* selected = subject.selectedUnit;
    if (selected == nullptr) {
        UnitInfoPanel.SetVisible(false);
        return;
    }
    const UnitCharacter& unit = *selected;
    const MatchOptions& options = subject.options;
    const bool own = unit.belongToPlayer == subject.board.currentHumanPlayerIndexTurn;

    ShowUnitPicture(UnitInfo_Picture, unit.UNIT_ID,
                    subject.board.GetPlayerColor(unit.belongToPlayer));
    UnitInfo_UnitName.SetText(unit.GetName(texts_));
    const int maxHealth = std::max(1, unit.GetMaxHealth());
    healthFill.anchorMax = {
        std::clamp(static_cast<float>(unit.currentHealth) / static_cast<float>(maxHealth), 0.0f,
                   1.0f),
        1.0f};
    healthValue.SetText(OutOf(unit.currentHealth, unit.GetMaxHealth()));
    UnitInfo_TypeOfUnit.image = ClassIcon(unit);
    ShowVeterancy(UnitInfo_Veterancy, unit);
    UnitInfo_Experience.SetText(std::to_string(unit.currentxp));
    UnitInfo_Moves.SetText(OutOf(unit.NumberOfMoves, unit.GetMaxNumberOfMoves()));
    UnitInfo_Sight.SetText(std::to_string(unit.LineOfSight));
    UnitInfo_AttackRange.SetText(AttackRangeText(unit));
    ShowLine(UnitInfo_Fuel, !options.unlimitedFuel && !unit.IsInfantry(),
             OutOf(unit.currentFuel, unit.maxFuel));
    ShowLine(UnitInfo_Ammo, !options.unlimitedAmmo, OutOf(unit.currentAmmo, unit.maxAmmo));
    ShowLine(UnitInfo_Transport, IsTransport(unit),
             OutOf(static_cast<int>(subject.board.GetUnitsOnTransport(unit).size()),
                   unit.maxTroopsTransport));
    ShowLine(UnitInfo_Radar, unit.isRadar, std::to_string(unit.radarRange));
    UnitInfo_AttackVsInfantry.SetText(std::to_string(unit.GetAttackVsInfantry()));
    UnitInfo_AttackVsLightArmor.SetText(std::to_string(unit.GetAttackVsLightArmor()));
    UnitInfo_AttackVsHeavyArmor.SetText(std::to_string(unit.GetAttackVsHeavyArmor()));
    UnitInfo_AttackVsAircraft.SetText(std::to_string(unit.GetAttackVsAircraft()));
    UnitInfo_AttackVsNaval.SetText(std::to_string(unit.GetAttackVsNaval()));
    const int cover = CoverOf(unit, subject.board);
    ShowLine(UnitInfo_Cover, cover >= 1, "+ " + std::to_string(cover));

    UnitInfo_ButtonCapture.SetVisible(subject.canCapture);
    UnitInfo_ButtonAircraftCarrier.SetVisible(own && unit.IsAircraftCarrier());
    UnitInfo_ButtonBuildRoad.SetVisible(own && unit.IsInfantryEngineer() &&
                                        subject.board.PointCanBuildRoad(unit.myPoint));
    // The cruise missile is offered in the battleship's action menu instead.
    UnitInfo_ButtonCruiseMissile.SetVisible(false);
    UnitInfo_ButtonRestockAmmo.SetVisible(own && CanRestockAmmo(unit, options));
    UnitInfo_ButtonRefillFuel.SetVisible(own && CanRefillFuel(unit, options));
    RefreshCarriedUnits(subject);
}

void UnitPanel::RefreshCarriedUnits(const UnitPanelSubject& subject) {
    const UnitCharacter& transport = *subject.selectedUnit;
    unitsOnTransport.clear();
    if (transport.belongToPlayer == subject.board.currentHumanPlayerIndexTurn &&
        IsTransport(transport)) {
        for (const UnitCharacter* passenger : subject.board.GetUnitsOnTransport(transport)) {
            unitsOnTransport.push_back(passenger);
        }
    }
    const int carried = static_cast<int>(unitsOnTransport.size());
    UnitInfo_TransportUnits.SetVisible(carried > 0);
    for (int i = 0; i < carried; ++i) {
        const UnitCharacter& passenger = *unitsOnTransport[static_cast<std::size_t>(i)];
        CarriedUnitRow& row = RowAt(i);
        row.row.SetVisible(true);
        row.typeOfUnit.image = ClassIcon(passenger);
        row.moves.SetText(std::to_string(passenger.NumberOfMoves));
        row.health.SetText(std::to_string(passenger.currentHealth));
        row.badge.color = HealthBadgeColour(passenger.currentHealth);
        row.health.color = kWhite;
        row.name.SetText(passenger.GetName(texts_));
        ShowVeterancy(row.veterancy, passenger);
        row.deploy.SetVisible(false);
    }
    for (std::size_t i = static_cast<std::size_t>(carried); i < rows.size(); ++i) {
        rows[i].row.SetVisible(false);
    }
}

void UnitPanel::ShowDeployMarker(int index) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        rows[i].deploy.SetVisible(static_cast<int>(i) == index);
    }
}

void UnitPanel::ShowCyclingButtons(bool shown) {
    ButtonPreviousUnit.SetVisible(shown);
    ButtonNextUnit.SetVisible(shown);
}

}  // namespace hexfront
