/*
 * Builds the selected unit's panel once, in the constructor, and then only changes texts,
 * pictures, places and visibility; the rows of carried units are the exception, being made when
 * first needed and then kept. A refresh copies the unit's figures out of the subject, decides
 * which lines and buttons apply, closes the gaps between the lines and last fills the rows.
 * Nothing here changes the board: hovering and pressing a row go out through the callbacks, which
 * are looked up when the event comes. The deploy marker must be set after a refresh, because
 * refreshing clears it.
 */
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

constexpr Vec2 kPanelSize{640.0f, 440.0f};
// Each figure stands at the right end of its line, its name at the left end.
constexpr Vec2 kStatSize{296.0f, 34.0f};
constexpr float kStatFont = 28.0f;
constexpr float kLabelFont = 24.0f;
constexpr float kLabelWidth = 180.0f;
constexpr float kHealthFont = 22.0f;
// Two columns of four lines under the name, the health and the experience.
constexpr float kLeftColumn = 164.0f;
constexpr float kRightColumn = 476.0f;
constexpr float kFirstLine = 152.0f;
// A line is 34 high, so the step leaves 2 between lines. The fourth stands at 152 + 3 * 36 = 260
// and ends at 277, clear of the attack row, which begins at 304 - 20 = 284.
constexpr float kLineStep = 36.0f;
// The attack values, each beside the icon of the class it is against.
constexpr float kAttackLine = 304.0f;
constexpr Vec2 kAttackSize{50.0f, 40.0f};
constexpr float kAttackIcon = 36.0f;
constexpr float kAttackIconGap = 6.0f;
constexpr float kFirstAttack = 190.0f;
constexpr float kAttackStep = 98.0f;
constexpr Vec2 kButtonSize{104.0f, 48.0f};
constexpr float kRowHeight = 40.0f;
constexpr float kRowWidth = 320.0f;
constexpr int kMaxVeterancy = 5;

constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color kLabelColour{0.66f, 0.67f, 0.62f, 1.0f};
// The health bar's fill is a plain white picture tinted with the badge colours.
constexpr const char* kPlainFill = "ui/match/Fill.svg";
constexpr const char* kDeployMarker = "ui/match/DeployMarker.svg";
constexpr Color kBadgeGreen{0.0f, 0.5f, 0.0f, 1.0f};
constexpr Color kBadgeOrange{1.0f, 0.5f, 0.0f, 1.0f};
constexpr Color kBadgeRed{1.0f, 0.0f, 0.0f, 1.0f};

// The class icons by `GetTypeOfUnitInIntFormat`, and the veterancy pictures of levels 1 to 5.
constexpr const char* kClassIcons[] = {"Icon_HeavyArmor", "Icon_LightArmor", "Icon_Infantry",
                                       "Icon_Aircraft", "Icon_Naval"};
// The attack values' order: against infantry, light armour, heavy armour, aircraft, ships.
constexpr const char* kAttackIconOrder[] = {"Icon_Infantry", "Icon_LightArmor", "Icon_HeavyArmor",
                                            "Icon_Aircraft", "Icon_Naval"};
// The class number must be 0 to 4, the places in kClassIcons; a new class needs a picture there
// first. The attack row keeps its own order, in which infantry and heavy armour change places.
std::string ClassIcon(const UnitCharacter& unit) {
    return BattlefieldPicture(kClassIcons[unit.GetTypeOfUnitInIntFormat()]);
}

Vec2 StatAt(float column, int line) {
    return {column, kFirstLine + kLineStep * static_cast<float>(line)};
}

// The value's place: the icon and the value together stand centred on their cell.
Vec2 AttackAt(int against) {
    // For infantry, place 0, the value's centre is 190 + 42 / 2 = 211, so its box spans 186 to
    // 236. The icon takes 144 to 180, and the pair from 144 to 236 is centred on 190.
    return {kFirstAttack + kAttackStep * static_cast<float>(against) +
                (kAttackIcon + kAttackIconGap) / 2.0f,
            kAttackLine};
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
    // Other classes get their bare defence. A cell off the board adds nothing, and the type of a
    // base on the cell goes into the cell's answer, with nullopt standing for no base. Defence 1
    // on a cell giving 2 makes 3.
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

// Goes by the points themselves and not by their share of the maximum: 6 is orange for a unit that
// can have 6 as for one that can have 20.
Color HealthBadgeColour(int health) {
    if (health > 6) {
        return kBadgeGreen;
    }
    return health >= 4 ? kBadgeOrange : kBadgeRed;
}

// A minimum of 0 or 1 still reaches the neighbours, so only the maximum is written: 1 and 3 give
// 3, while 2 and 4 give 2-4.
std::string AttackRangeText(const UnitCharacter& unit) {
    const std::string maximum = std::to_string(unit.MaxAttackRange);
    return unit.MinAttackRange >= 2 ? std::to_string(unit.MinAttackRange) + "-" + maximum : maximum;
}

// Members are initialised in the order the class declares them, whatever the order here: the
// callbacks come before the hover handlers that refer to them, the panel before the lines put into
// it, and texts_ last. That is why the initialisers use the parameter texts and not texts_. A new
// member built inside another must be declared after it.
UnitPanel::UnitPanel(Element& parent, const TextLookup& texts)
    : UnitInfoPanel(AddPlaced<Panel>(parent, "UnitInfoPanel", {0.0f, 1.0f},
                                     {kPanelSize.x / 2 + 10.0f, -kPanelSize.y / 2}, kPanelSize)),
      UnitInfo_Picture(AddPlaced<Element>(UnitInfoPanel, "UnitInfo_Picture", {0.0f, 0.0f},
                                          {74.0f, 70.0f}, {124.0f, 124.0f})),
      UnitInfo_UnitName(AddPlaced<Text>(UnitInfoPanel, "UnitInfo_UnitName", {0.0f, 0.0f},
                                        {370.0f, 30.0f}, {400.0f, 40.0f})),
      UnitInfo_Health(AddPlaced<Panel>(UnitInfoPanel, "UnitInfo_Health", {0.0f, 0.0f},
                                       {370.0f, 70.0f}, {400.0f, 26.0f})),
      healthFill(UnitInfo_Health.Add<Image>("fill", kPlainFill)),
      healthValue(UnitInfo_Health.Add<Text>("value")),
      UnitInfo_TypeOfUnit(AddPlaced<Image>(UnitInfoPanel, "UnitInfo_TypeOfUnit", {1.0f, 0.0f},
                                           {-36.0f, 32.0f}, {48.0f, 48.0f})),
      UnitInfo_Veterancy(AddPlaced<Image>(UnitInfoPanel, "UnitInfo_Veterancy", {1.0f, 0.0f},
                                          {-36.0f, 88.0f}, {48.0f, 48.0f})),
      UnitInfo_Experience(StatLine("UnitInfo_Experience", {370.0f, 108.0f}, {400.0f, 32.0f},
                                   texts.GetLocalizedValue("statExperience"), 2)),
      UnitInfo_Moves(StatLine("UnitInfo_Moves", StatAt(kLeftColumn, 0), kStatSize,
                              texts.GetLocalizedValue("statMoves"), 3)),
      UnitInfo_Sight(StatLine("UnitInfo_Sight", StatAt(kLeftColumn, 1), kStatSize,
                              texts.GetLocalizedValue("statSight"), 4)),
      UnitInfo_AttackRange(StatLine("UnitInfo_AttackRange", StatAt(kLeftColumn, 2), kStatSize,
                                    texts.GetLocalizedValue("statRange"), 5)),
      UnitInfo_Fuel(StatLine("UnitInfo_Fuel", StatAt(kRightColumn, 0), kStatSize,
                             texts.GetLocalizedValue("statFuel"), 7)),
      UnitInfo_Ammo(StatLine("UnitInfo_Ammo", StatAt(kRightColumn, 1), kStatSize,
                             texts.GetLocalizedValue("statAmmo"), 6)),
      UnitInfo_Transport(StatLine("UnitInfo_Transport", StatAt(kRightColumn, 2), kStatSize,
                                  texts.GetLocalizedValue("statCargo"), 8)),
      UnitInfo_Radar(StatLine("UnitInfo_Radar", StatAt(kRightColumn, 3), kStatSize,
                              texts.GetLocalizedValue("statRadar"), 9)),
      UnitInfo_AttackVsInfantry(AttackLine("UnitInfo_AttackVsInfantry", 0, 10)),
      UnitInfo_AttackVsLightArmor(AttackLine("UnitInfo_AttackVsLightArmor", 1, 11)),
      UnitInfo_AttackVsHeavyArmor(AttackLine("UnitInfo_AttackVsHeavyArmor", 2, 12)),
      UnitInfo_AttackVsAircraft(AttackLine("UnitInfo_AttackVsAircraft", 3, 13)),
      UnitInfo_AttackVsNaval(AttackLine("UnitInfo_AttackVsNaval", 4, 14)),
      UnitInfo_Cover(StatLine("UnitInfo_Cover", StatAt(kLeftColumn, 3), kStatSize,
                              texts.GetLocalizedValue("statCover"), 15)),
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
    Text& attack =
        AddPlaced<Text>(UnitInfoPanel, "UnitInfo_AttackCaption", {0.0f, 0.0f}, {80.0f, kAttackLine},
                        {124.0f, kAttackSize.y}, texts.GetLocalizedValue("statAttack"));
    attack.fontSize = kLabelFont;
    attack.align = TextAlign::Left;
    attack.color = kLabelColour;
    // The column is as tall as the panel however few rows it has, so it must let the pointer
    // through to what lies behind its empty part; the rows are buttons and take it themselves.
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

// The handlers hold a reference to the callback member and this panel's address. The callbacks can
// therefore be set or replaced after construction, but this object must stay in place for as long
// as its elements get the pointer.
void UnitPanel::ExplainOnHover(Element& element, std::function<void(int)>& show, int tooltip) {
    // A negative number marks an element with nothing to explain, as the cruise missile button
    // with its -1.
    if (tooltip < 0) {
        return;
    }
    element.AddBehaviour<TooltipOnHover>(
        [&show, tooltip] {
            // The callback may still be empty when the pointer comes, and calling an empty
            // std::function throws.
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

Text& UnitPanel::StatLine(const char* name, Vec2 centre, Vec2 size, std::string label,
                          int tooltip) {
    // The centre given here is final only for the experience; PackStatLines moves the other lines
    // at each refresh.
    Text& line = AddPlaced<Text>(UnitInfoPanel, name, {0.0f, 0.0f}, centre, size);
    // A text lets the pointer through; these take it so that they can explain themselves.
    line.blocksPointer = true;
    line.fontSize = kStatFont;
    line.align = TextAlign::Right;
    // The figure's name goes and comes with it.
    Text& caption = AddPlaced<Text>(line, "label", {0.0f, 0.5f}, {kLabelWidth / 2.0f, 0.0f},
                                    {kLabelWidth, size.y}, std::move(label));
    caption.fontSize = kLabelFont;
    caption.align = TextAlign::Left;
    caption.color = kLabelColour;
    ExplainOnHover(line, onOneLineTooltip, tooltip);
    return line;
}

Text& UnitPanel::AttackLine(const char* name, int against, int tooltip) {
    Text& line = AddPlaced<Text>(UnitInfoPanel, name, {0.0f, 0.0f}, AttackAt(against), kAttackSize);
    line.blocksPointer = true;
    line.fontSize = kStatFont;
    line.align = TextAlign::Left;
    // The icon stands just left of its value, so that no value reads as the next icon's.
    Image& icon =
        AddPlaced<Image>(line, "icon", {0.0f, 0.5f}, {-kAttackIconGap - kAttackIcon / 2.0f, 0.0f},
                         {kAttackIcon, kAttackIcon}, BattlefieldPicture(kAttackIconOrder[against]));
    icon.blocksPointer = false;
    ExplainOnHover(line, onOneLineTooltip, tooltip);
    return line;
}

// The place across is a share of the panel's width: 0.1 puts the centre at 64 and 0.9 at 576. What
// a press does is not set here; onClick is left to the panel's user.
Button& UnitPanel::ActionButton(const char* name, float x, std::string label, int tooltip) {
    Button& button = AddPlaced<Button>(UnitInfoPanel, name, {x, 1.0f}, {0.0f, -36.0f}, kButtonSize,
                                       std::move(label));
    ExplainOnHover(button, onSmallTooltip, tooltip);
    return button;
}

// Makes the missing rows up to the index, which must not be negative, and keeps them for later
// transports, so the number of rows only grows. A reference returned here is good only until the
// next growth, since push_back may move the vector's entries.
CarriedUnitRow& UnitPanel::RowAt(int index) {
    while (static_cast<int>(rows.size()) <= index) {
        const int i = static_cast<int>(rows.size());
        Button& row =
            AddPlaced<Button>(UnitInfo_TransportUnits, "row" + std::to_string(i), {0.5f, 0.0f},
                              {0.0f, kRowHeight * (0.5f + i)}, {kRowWidth, kRowHeight - 4.0f});
        // The row's number is copied into the handler, as the local is gone by the time of a
        // press. It names a place in unitsOnTransport, so the press means whichever unit the last
        // refresh put there.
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

// With a unit, this leaves the panel's visibility alone, so a hidden panel stays hidden until
// SetUnitsInfoPanel shows it. Without one it must return early, as everything below,
// RefreshCarriedUnits included, reads the unit without asking.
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
    // At least 1, so that the share below never divides by zero; the text still gives the maximum
    // as the unit reports it.
    const int maxHealth = std::max(1, unit.GetMaxHealth());
    // The right end of the fill as a share of the bar: 7 of 10 gives 0.7, or 280 of its 400. The
    // clamp keeps 12 of 10 at the full width and a negative health at none.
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
    // Has to follow every ShowLine above, as it places the lines by their visibility.
    PackStatLines();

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

void UnitPanel::PackStatLines() {
    // Left, right, then the next line down: the lines a unit has stand together at the top.
    int place = 0;
    for (Text* line : {&UnitInfo_Moves, &UnitInfo_Sight, &UnitInfo_AttackRange, &UnitInfo_Cover,
                       &UnitInfo_Fuel, &UnitInfo_Ammo, &UnitInfo_Transport, &UnitInfo_Radar}) {
        if (line->IsVisible()) {
            line->position = StatAt(place % 2 == 0 ? kLeftColumn : kRightColumn, place / 2);
            ++place;
        }
    }
}

// Fills the rows from the board and needs a selected unit, which the caller has checked. The list
// and the rows match place by place, since a press reports only the row's number.
void UnitPanel::RefreshCarriedUnits(const UnitPanelSubject& subject) {
    const UnitCharacter& transport = *subject.selectedUnit;
    // Emptied before the test, so that a unit without cargo, or another player's transport, leaves
    // no old passengers behind and hides the column.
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
        // Fetched anew each time round, because making a further row can move the earlier entries.
        CarriedUnitRow& row = RowAt(i);
        row.row.SetVisible(true);
        row.typeOfUnit.image = ClassIcon(passenger);
        row.moves.SetText(std::to_string(passenger.NumberOfMoves));
        row.health.SetText(std::to_string(passenger.currentHealth));
        row.badge.color = HealthBadgeColour(passenger.currentHealth);
        row.health.color = kWhite;
        row.name.SetText(passenger.GetName(texts_));
        ShowVeterancy(row.veterancy, passenger);
        // A refresh takes back the choice, as the same row may now hold another unit;
        // ShowDeployMarker has to be called again after it.
        row.deploy.SetVisible(false);
    }
    // Rows left over from a fuller transport are hidden and kept: after three passengers, one
    // passenger leaves rows 1 and 2 hidden.
    for (std::size_t i = static_cast<std::size_t>(carried); i < rows.size(); ++i) {
        rows[i].row.SetVisible(false);
    }
}

// An index with no row, such as -1, clears every marker. Only rows already made are touched, so
// the refresh that fills them has to come first.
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
